// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How large a transposition table the machine can hold.
#pragma once

#include <cstdint>

// Physical memory in bytes: the amount available now, or the total installed. 0 when the
// system does not tell.
uint64_t PhysicalMemoryBytes(bool available);

// Lowers the hash exponent while 8 x 2^exponent bytes exceed memoryBytes, never below 16.
int FitHashExponent(int exponent, uint64_t memoryBytes);

// FitHashExponent against this machine: the available memory when memTest (the "MemTest"
// setting) is on, the total memory otherwise.
int FitHashToMemory(int exponent, bool memTest);

// Memory for a large table: zero-filled, 2 MiB aligned and offered to the system's
// transparent huge pages (one page fault per 2 MiB instead of per 4 KiB) where it has them,
// plain anonymous pages where not. Nothing is touched here: the system supplies each page,
// already zero, on first use, so obtaining even a gigabyte costs microseconds.
// nullptr when the memory cannot be had.
void* AllocateTableMemory(uint64_t bytes);
void ReleaseTableMemory(void* memory, uint64_t bytes);
// Writes into every page of the memory what it holds, so that the system backs it now.
void TouchTableMemory(void* memory, uint64_t bytes);
