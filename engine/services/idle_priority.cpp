// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/idle_priority.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

ThreadPriority LowerToIdlePriority() {
#if defined(__linux__)
  sched_param param{};
  if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0) return ThreadPriority::Idle;
  // A container may forbid the idle class; the niceness of a single thread is set by its id.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  return setpriority(PRIO_PROCESS, thread, 19) == 0 ? ThreadPriority::Lowest : ThreadPriority::Unchanged;
#elif defined(_WIN32)
  return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE) ? ThreadPriority::Idle : ThreadPriority::Unchanged;
#else
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_OTHER);
  return pthread_setschedparam(pthread_self(), SCHED_OTHER, &param) == 0 ? ThreadPriority::Lowest
                                                                         : ThreadPriority::Unchanged;
#endif
}
