#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Korbalt's exact scores beside the public reference solvers, band by band, one core.

Runs `korbalt-cli --threads 1 score` and the reference programs as whole processes over the
same position files, in turn (ours, then each reference, then ours again...), and prints per
band the processor time (user + sys of the child) of each, less each program's start-up (its
median time on one quick end-game position: loading, the table's memory), and the ratios
ours / reference. With --rounds N each band runs N times per program, and the medians count. Every line of every program must be the same
(the same scores); a band whose lines differ is reported and the run exits 1.

The references are built outside the project:
  --pons PATH       Pascal Pons' c4solver (reads "MOVES" lines, prints "MOVES SCORE";
                    -a: the score of every column)
  --bitbully PATH   a driver of BitBully with the same input and output (a small main around
                    BitBully::mtdf, or scoreMoves with -a)
  --c4 PATH         a driver of Christophe Steininger's parallel solver c4 with the same input
                    and output (a small main around Solver::solve_strong; its thread count is
                    a constant of its settings.h, so build one per count)
Any may be left out. A program that ends by writing "solve-cpu: SECONDS" on standard error
(a driver that times its own loop over the lines, after building its table) is taken at its
word instead: the start-up of the references (clearing tables of 40 to 64 MiB) varies by tens
of milliseconds from run to run, more than a whole end-game set costs them. Bands: the public sets (--sets DIR, optionally the first --set-lines
of each) and positions of 4-14, 15-24 and 25-34 discs from a seeded generator of our own.

  bench/vs_references.py --korbalt build/bin/korbalt-cli --pons /tmp/refs/c4solver \
      --bitbully /tmp/refs/bitbully-solve --sets /work/shared/testsets
  ... --columns           the score of every column (`score`, `-a`) instead of the position's
  ... --bands gen:15-24:400 --bands set:Test_L2_R2:200   only these bands
  ... --threads 2 --wall  korbalt-cli with two analysis threads, and wall time instead of
                          processor time (for the programs that time themselves too: the
                          whole process's elapsed time less its start-up)
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 7, 6


def has_four(cells, player, column, row):
    for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            c, r = column + sign * dc, row + sign * dr
            while 0 <= c < WIDTH and 0 <= r < HEIGHT and cells.get((c, r)) == player:
                run += 1
                c, r = c + sign * dc, r + sign * dr
        if run >= 4:
            return True
    return False


def can_win_at_once(cells, heights, player):
    return any(heights[c] < HEIGHT and has_four(cells, player, c, heights[c]) for c in range(WIDTH))


def random_position(rng, discs):
    """Uniform random moves; no four on the board and none the side to move can make at once."""
    while True:
        cells, heights, moves = {}, [0] * WIDTH, []
        ok = True
        for ply in range(discs):
            player = ply % 2
            column = rng.choice([c for c in range(WIDTH) if heights[c] < HEIGHT])
            if has_four(cells, player, column, heights[column]):
                ok = False
                break
            cells[(column, heights[column])] = player
            heights[column] += 1
            moves.append(column + 1)
        if ok and not can_win_at_once(cells, heights, discs % 2):
            return "".join(map(str, moves))


def generated_band(low, high, count, seed):
    rng = random.Random(seed)
    return [random_position(rng, rng.randint(low, high)) for _ in range(count)]


def run_timed(command, text, wall=False):
    """Processor time (user + sys) of the child, or its elapsed time with `wall`, its output,
    and the processor time it reports itself."""
    with tempfile.TemporaryFile() as source, tempfile.TemporaryFile() as sink, tempfile.TemporaryFile() as errors:
        source.write(text.encode())
        source.seek(0)
        began = time.monotonic()
        process = subprocess.Popen(command, stdin=source, stdout=sink, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.monotonic() - began
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            sys.exit(f"{command[0]} exited with {process.returncode}")
        sink.seek(0)
        errors.seek(0)
        own = [float(line.split()[1]) for line in errors.read().decode().splitlines() if line.startswith("solve-cpu:")]
        if wall:
            return elapsed, sink.read().decode(), None
        return usage.ru_utime + usage.ru_stime, sink.read().decode(), own[-1] if own else None


def normalise(output):
    return [" ".join(line.split()) for line in output.splitlines() if line.strip()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--korbalt", required=True)
    parser.add_argument("--before", help="an older korbalt-cli, run the same way beside the others")
    parser.add_argument("--pons")
    parser.add_argument("--bitbully")
    parser.add_argument("--c4")
    parser.add_argument("--threads", type=int, default=1, help="korbalt-cli's analysis threads")
    parser.add_argument("--wall", action="store_true", help="elapsed time instead of processor time")
    parser.add_argument("--sets", help="folder of the public test sets")
    parser.add_argument("--set-lines", type=int, default=0, help="only the first N lines of each set")
    parser.add_argument("--bands", action="append",
                        help="set:NAME[:LINES] or gen:LOW-HIGH:COUNT (repeatable; default: all)")
    parser.add_argument("--seed", type=int, default=35)
    parser.add_argument("--rounds", type=int, default=1, help="runs of each program per band, alternating")
    parser.add_argument("--columns", action="store_true", help="the score of every column")
    args = parser.parse_args()

    bands = args.bands or (
        [f"set:{name}" for name in ("Test_L3_R1", "Test_L2_R1", "Test_L2_R2", "Test_L1_R1")]
        + ["gen:25-34:1000", "gen:15-24:300", "gen:4-14:40"])
    positions = []
    for band in bands:
        kind, _, rest = band.partition(":")
        if kind == "set":
            name, _, lines = rest.partition(":")
            limit = int(lines) if lines else args.set_lines
            with open(os.path.join(args.sets, name)) as f:
                lines_of_set = [line.split()[0] for line in f if line.strip()]
            positions.append((name, lines_of_set[:limit] if limit else lines_of_set))
        else:
            span, _, count = rest.partition(":")
            low, high = map(int, span.split("-"))
            positions.append((f"{low}-{high} discs", generated_band(low, high, int(count), args.seed * 100 + low)))

    programs = [("korbalt", [args.korbalt, "--no-userbook", "--threads", str(args.threads), "score"]
                 + ([] if args.columns else ["--position"]))]
    if args.before:
        programs.append(("before", [args.before] + programs[0][1][1:]))
    if args.pons:
        programs.append(("pons", [args.pons] + (["-a"] if args.columns else [])))
    if args.bitbully:
        programs.append(("bitbully", [args.bitbully] + (["-a"] if args.columns else [])))
    if args.c4:
        programs.append(("c4", [args.c4] + (["-a"] if args.columns else [])))

    quick = generated_band(34, 34, 1, args.seed)[0] + "\n"
    startup = {name: statistics.median(run_timed(command, quick, args.wall)[0] for _ in range(5)) for name, command in programs}
    reports = {name: run_timed(command, quick, args.wall)[2] is not None for name, command in programs}
    print(f"start-up ({'wall' if args.wall else 'processor'} s): " + ", ".join(
        f"{n} {s:.3f}" + (" (times itself)" if reports[n] else "") for n, s in startup.items()))
    ours_names = [n for n, _ in programs if n in ("korbalt", "before")]
    refs = [n for n, _ in programs if n not in ours_names]
    pairs = [(a, b) for a in ours_names for b in refs]
    print(f"{'band':<14}{'positions':>10}" + "".join(f"{n + ' s':>12}" for n, _ in programs)
          + "".join(f"{a[:3] + '/' + b:>14}" for a, b in pairs) + "  lines")
    differ = False
    for name, lines in positions:
        text = "".join(line + "\n" for line in lines)
        runs = {n: [] for n, _ in programs}
        outputs = {}
        for _ in range(args.rounds):
            for n, command in programs:
                cpu, out, own = run_timed(command, text, args.wall)
                runs[n].append(own if own is not None else cpu - startup[n])
                outputs[n] = normalise(out)
        seconds = {n: max(statistics.median(runs[n]), 0.0) for n in runs}
        same = all(outputs[n] == outputs["korbalt"] for n in outputs)
        differ |= not same
        print(f"{name:<14}{len(lines):>10}" + "".join(f"{seconds[n]:>12.3f}" for n, _ in programs)
              + "".join(f"{(seconds[a] / seconds[b] if seconds[b] > 0 else float('nan')):>14.2f}" for a, b in pairs)
              + ("  same" if same else "  DIFFER"), flush=True)
        if not same:
            for n in outputs:
                for a, b in zip(outputs["korbalt"], outputs[n]):
                    if a != b:
                        print(f"    korbalt: {a}\n    {n}: {b}")
                        break
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
