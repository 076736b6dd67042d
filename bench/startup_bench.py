#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time of the programs as whole processes: the median over N runs of

  window   launch of `korbalt` to its first shown and painted window (the program prints a
           line then and ends, see window/startup_probe.h), with the default table;
  cli      wall time of `korbalt-cli move -` (a book move: nearly all of it is start-up).

  bench/startup_bench.py build/bin                      # 10 runs each
  bench/startup_bench.py build/bin --runs 20 --vs OLD/bin   # two program folders in turn

A folder whose korbalt has no start-up probe (a build from before it) is timed for the
command-line tool only.

The window runs on Qt's offscreen platform unless QT_QPA_PLATFORM is set (for instance
under xvfb-run). Each folder is used as it is: its settings file decides the table size.
"""

import argparse
import os
import statistics
import subprocess
import sys
import threading
import time

PROBE_VARIABLE = "KORBALT_STARTUP_PROBE"
PROBE_SUPPORT = b"KORBALT_STARTUP_PROBE"  # the variable's name is in every korbalt that has the probe
PROBE_LINE = b"korbalt: window shown"
TIMEOUT_S = 60


def window_run(folder):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env[PROBE_VARIABLE] = "1"
    start = time.perf_counter()
    process = subprocess.Popen([os.path.join(folder, "korbalt")], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env)
    timer = threading.Timer(TIMEOUT_S, process.kill)
    timer.start()
    try:
        for line in process.stdout:
            if line.strip() == PROBE_LINE:
                return time.perf_counter() - start
        return None  # ended, or killed, without the probe's line
    finally:
        timer.cancel()
        process.kill()
        process.wait()


def has_probe(folder):
    with open(os.path.join(folder, "korbalt"), "rb") as program:
        return PROBE_SUPPORT in program.read()


def cli_run(folder):
    start = time.perf_counter()
    subprocess.run([os.path.join(folder, "korbalt-cli"), "move", "-"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True, timeout=TIMEOUT_S)
    return time.perf_counter() - start


def summary(name, seconds):
    ms = [s * 1000 for s in seconds]
    return f"{name:<40} median {statistics.median(ms):8.1f} ms   min {min(ms):8.1f}   max {max(ms):8.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="program folder holding korbalt and korbalt-cli (build/bin)")
    parser.add_argument("--vs", help="a second program folder, run in turn with the first")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--only", choices=["window", "cli"])
    args = parser.parse_args()

    folders = [args.folder] + ([args.vs] if args.vs else [])
    probes = [("window", window_run), ("cli", cli_run)]
    if args.only:
        probes = [p for p in probes if p[0] == args.only]
    for name, run in probes:
        timed = [f for f in folders if name != "window" or has_probe(f)]
        for folder in set(folders) - set(timed):
            print(f"{folder}/korbalt has no start-up probe: window not timed")
        for folder in timed:
            if run(folder) is None:  # one warm-up each: the files come into the page cache
                sys.exit(f"{folder}/korbalt did not show its window")
        times = {folder: [] for folder in timed}
        for _ in range(args.runs):
            for folder in timed:
                seconds = run(folder)
                if seconds is None:
                    sys.exit(f"{folder}/korbalt did not show its window")
                times[folder].append(seconds)
        for folder in timed:
            label = ("start to shown window" if name == "window" else "korbalt-cli move -") + f" ({folder})"
            print(summary(label, times[folder]))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
