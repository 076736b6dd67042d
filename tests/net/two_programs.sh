#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two korbalt programs on one X display play one game over the loopback, with screenshots.
# Usage: xvfb-run -a -s "-screen 0 1320x520x24" tests/net/two_programs.sh build/bin OUTDIR
# Each program runs from its own copy of the program folder with "Netz"/"Port" 47123.
set -e
BIN=$(realpath "$1"); OUT=$(realpath "${2:-.}")
WORK=$(mktemp -d)
for d in a b; do cp -r "$BIN" "$WORK/$d"; printf '[Netz]\r\nPort=47123\r\nAdresse=127.0.0.1\r\n' > "$WORK/$d/korbalt.INI"; done
cd "$WORK"
./a/korbalt & A=$!
sleep 3
./b/korbalt & B=$!
sleep 3
big() { for w in $(xdotool search --onlyvisible --pid $1); do if xwininfo -id $w | grep -q "Width: 4[0-9][0-9]"; then echo $w; return; fi; done; }
WA=$(big $A); WB=$(big $B); echo "A=$WA B=$WB"
xdotool windowmove $WA 0 0; xdotool windowmove $WB 660 0
sleep 1
click() { xdotool mousemove --window $1 $2 $3 click 1; sleep 0.7; }
drop() { click $1 $((29 + 50 * ($2 - 1))) 332; }
click $WA 374 35   # btnNetz on A: listening
click $WB 374 35   # btnNetz on B
import -window root "$OUT"/shot1.png
click $WB 579 35   # verbinden on B
sleep 1
import -window root "$OUT"/shot2.png
xdotool type --delay 40 127.0.0.1; xdotool key Return
sleep 2
import -window root "$OUT"/shot3.png
for c in 1 2 1 2 1 2; do
  if [ $c = 1 ]; then drop $WB 1; else drop $WA 2; fi
done
# a chat line from A
click $WA 450 370
xdotool type --delay 30 "gut gespielt"; xdotool key Return
sleep 1
drop $WB 1   # four in a row in column 1
sleep 1
import -window root "$OUT"/shot4.png
kill $A $B
rm -rf "$WORK"
