/*
 * Gives the shared opponent, time and blink variables their starting values.
 */
#include "move_computation.h"

OpponentKind OpponentMode = OpponentKind::PlayerEngine;
uint32_t TimePerMove = 1000;
bool InfiniteTime = false;
std::atomic<uint8_t> WinBlinkRunning{0};

void ComputeMove() {}
