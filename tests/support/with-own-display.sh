#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own, with a window manager, and takes both
# down again. For tests whose windows must keep the keyboard focus (a box that closes when it
# loses it, a popup menu): on a display shared with other test programs run in parallel, their
# windows take the focus away at any moment. Without Xvfb the program runs on whatever display
# it was given (its window tests skip themselves when there is none).
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
    exec "$@"
fi

# Xvfb picks a free display number itself and writes it once it accepts connections.
coproc server { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null; }
server_pid=$server_PID
number=""
read -r -t 20 number <&"${server[0]}" || true
if [[ -z $number ]]; then
    echo "with-own-display: Xvfb did not start" >&2
    kill "$server_pid" 2>/dev/null
    exit 1
fi
export DISPLAY=":$number"

manager_pid=""
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    manager_pid=$!
    # Ready once it has announced itself on the root window. The framework must not connect
    # before: it looks up the window manager's names once, when it connects, and a window made
    # with a name it found missing ends the program with an X error. On a busy machine that
    # can take a few seconds.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
fi

"$@"
status=$?

[[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null
kill "$server_pid" 2>/dev/null
wait 2>/dev/null
exit $status
