#!/usr/bin/env bash
# Runs a test as a screen reader would meet the program: on an X display of its own, with a
# session bus on which the accessibility bus is already up, so that Qt's accessibility bridge
# turns on and hands every accessibility event on. (The offscreen platform has no bridge, and
# Qt drops the events there.) Usage: with_screen_reader_bus.sh <test> [arguments]
set -euo pipefail

work=$(mktemp -d)
xpid=
trap 'kill $xpid 2>/dev/null || true; wait; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Xvfb picks a free display itself, so parallel tests cannot race for one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }

export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
# The bridge only looks for the accessibility bus when it starts, so the bus is asked for first;
# it is on as if a screen reader were running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    exec "$@"' bash "$@"
