#!/usr/bin/env bash
# Starts the program (run it under run_on_x_server.sh) and checks from outside
# it, through the window manager's stacking list, that the welcome box is the
# topmost window as long as it shows once the main frame has shown, and
# that it closes by itself (about five seconds after start).
#   welcome_box_on_top.sh PATH_TO_TESSALINE
set -euo pipefail
app=$1

"$app" &
app_pid=$!
trap 'kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true' EXIT

# The first window of that exact name, as a hexadecimal id like the stacking list's.
window_of() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || return 1
    [ -n "$id" ] && printf '0x%x\n' "$id"
}
topmost() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/ //g' | tr ',' '\n' | tail -n 1
}
wait_for() {
    for _ in $(seq 100); do window_of "$1" && return 0; sleep 0.1; done
    echo "FAIL: no window named \"$1\" appeared" >&2
    return 1
}

welcome=$(wait_for "Welcome to Tessaline")
frame=$(wait_for "Tessaline")
started=$(date +%s%N)
elapsed_ms() { echo $(( ($(date +%s%N) - started) / 1000000 )); }

# Every half second while the box shows: it is the topmost window (checked
# again when it is not, since it may have closed in between).
checks=0
while window_of "Welcome to Tessaline" >/dev/null; do
    top=$(topmost)
    if [ "$((top))" -ne "$((welcome))" ] && window_of "Welcome to Tessaline" >/dev/null; then
        echo "FAIL: $(elapsed_ms) ms after the main frame showed the topmost window is $top," \
             "not the welcome box $welcome (main frame $frame)" >&2
        exit 1
    fi
    checks=$((checks + 1))
    [ "$(elapsed_ms)" -lt 10000 ] || { echo "FAIL: the welcome box still shows after 10 s" >&2; exit 1; }
    sleep 0.5
done
shown=$(elapsed_ms)
echo "the welcome box was on top at each of $checks looks and closed $shown ms after the main frame showed"
[ "$checks" -ge 2 ] || { echo "FAIL: the welcome box closed too soon to be seen" >&2; exit 1; }
kill -0 "$app_pid" || { echo "FAIL: the program ended" >&2; exit 1; }
