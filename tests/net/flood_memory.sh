#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A peer streams valid messages at a window in network mode for a few seconds: once at the
# listening window, once at a window that connected to it. Prints the window's resident
# memory before and at its peak, what the peer got sent and whether the window dropped it.
# Usage: xvfb-run -a -s "-screen 0 800x600x24" tests/net/flood_memory.sh build/bin [SECONDS]
# Needs xdotool and xwininfo (x11-utils); runs the program from a copy of its folder, port 47125.
set -e
BIN=$(realpath "$1"); SECONDS_OF_FLOOD=${2:-5}
PORT=47125
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$BIN" "$WORK/p"
printf '[Netz]\r\nPort=%s\r\nAdresse=127.0.0.1\r\n' $PORT > "$WORK/p/korbalt.INI"

# The peer: a Python socket that writes "Z3" runs as fast as the window takes them.
flood() {  # flood listen|connect PIDFILE
  python3 - "$1" "$2" "$PORT" "$SECONDS_OF_FLOOD" <<'EOF'
import socket, sys, time
mode, pidfile, port, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
def rss():
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"): return int(line.split()[1]) // 1024
if mode == "connect":
    s = socket.create_connection(("127.0.0.1", port))
else:
    server = socket.socket(); server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port)); server.listen(1); server.settimeout(20)
    print("listening", flush=True)
    s, _ = server.accept()
pid = int(open(pidfile).read())
time.sleep(0.5)
before = peak = rss(); sent = 0; dropped = False
chunk = b"Z3" * 32768
s.settimeout(0.1)
end = time.time() + seconds
while time.time() < end:
    try:
        sent += s.send(chunk)
    except socket.timeout:
        pass
    except OSError:
        dropped = True
        break
    peak = max(peak, rss())
time.sleep(0.5)
peak = max(peak, rss())
print(f"{mode}: window RSS {before} MB before, {peak} MB at the peak; peer sent {sent / 2**20:.1f} MB in "
      f"{seconds:.0f} s; {'dropped by the window' if dropped else 'never dropped'}", flush=True)
EOF
}

start_window() {
  (cd "$WORK/p" && exec ./korbalt) &
  PID=$!
  echo $PID > "$WORK/pid"
  for _ in $(seq 50); do
    W=$(xdotool search --onlyvisible --pid $PID 2>/dev/null | head -1) && [ -n "$W" ] && break
    sleep 0.2
  done
  sleep 1
  xdotool windowmove $W 0 0; sleep 0.3
  xdotool mousemove --window $W 374 35 click 1; sleep 1  # btnNetz: network mode, listening
}

# 1. The window listens, the peer connects.
start_window
flood connect "$WORK/pid"
kill $PID; wait $PID 2>/dev/null || true

# 2. The peer listens (the window finds its port taken), the window connects ("verbinden",
# then the address).
flood listen "$WORK/pid" &
FLOOD=$!
sleep 1
start_window
xdotool mousemove --window $W 579 35 click 1; sleep 1
xdotool type --delay 20 127.0.0.1; xdotool key Return
wait $FLOOD
kill $PID; wait $PID 2>/dev/null || true
