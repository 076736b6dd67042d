#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Processor time of each thread of a korbalt-cli run, read from /proc while it runs.

On a machine shared with other work, wall time says how large a share the run was given, not
what its threads would do on free cores. The busiest thread's time says that: with a core per
thread the run cannot end sooner, and ends about then when the work is spread evenly.

    bench/thread_times.py build/bin/korbalt-cli INPUT [OPTIONS AND COMMAND...]

runs the command once with --threads 1 and once without (one thread per core) and prints,
for each, the wall time, the processor time of all threads and of the busiest one, and the
ratio one thread's processor time / the busiest thread's time of the threaded run.
"""
import os
import subprocess
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")


def thread_times(pid):
    times = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return times
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            times[tid] = (int(fields[11]) + int(fields[12])) / TICK  # utime + stime
        except (FileNotFoundError, ProcessLookupError, IndexError):
            pass
    return times


def run(program, input_path, arguments):
    seen = {}
    start = time.monotonic()
    with open(input_path) as stdin:
        process = subprocess.Popen([program] + arguments, stdin=stdin, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while process.poll() is None:
            for tid, seconds in thread_times(process.pid).items():
                seen[tid] = max(seen.get(tid, 0), seconds)
            time.sleep(0.02)
    wall = time.monotonic() - start
    return wall, sorted(seen.values(), reverse=True)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    program, input_path, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    one_wall, one = run(program, input_path, ["--threads", "1"] + arguments)
    all_wall, every = run(program, input_path, arguments)
    for name, wall, threads in (("one thread", one_wall, one), ("all threads", all_wall, every)):
        shown = " ".join(f"{t:.2f}" for t in threads if t > 0)
        print(f"{name:12s} wall {wall:7.2f} s  processor {sum(threads):7.2f} s  busiest thread {threads[0]:7.2f} s"
              f"  (threads: {shown})")
    print(f"one thread's processor time / busiest thread of all: {sum(one) / every[0]:.2f}"
          f"  (the last 20 ms of each thread are not seen)")


if __name__ == "__main__":
    main()
