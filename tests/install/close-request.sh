#!/usr/bin/env bash
# The window's close request, sent as a window manager sends it, in a window run under xvfb-run: a
# plain run ends there, a kiosk run plays on to its last second; a window destroyed from outside ends
# either as a close; the system's request to end (SIGHUP,
# SIGTERM) ends either with status 0 and the store written.
#   close-request.sh GAME CLOSE_WINDOW
set -euo pipefail
game="$1"
closeWindow="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "close request: $*" >&2; exit 1; }

# endsAt NAME FLAGS...: plays 4 s, asks to close after the first second; prints the game time at the end.
endsAt() {
    local name="$1"
    shift
    xvfb-run -a -s "-screen 0 1280x720x24" sh -c \
        '"$0" "$@" & game=$!; sleep 1; "$CLOSE_WINDOW"; wait $game' \
        "$game" "$@" --seconds 4 --data-dir "$work/data-$name" --trace "$work/$name.jsonl" --log "$work/$name.log" ||
        fail "the $name run failed: $(cat "$work/$name.log")"
    grep '"event":"prefs_saved"' "$work/$name.jsonl" | tail -1 | grep -o '"t":[0-9.]*' | cut -d: -f2
}
export CLOSE_WINDOW="$closeWindow"

plain="$(endsAt plain --windowed)"
awk -v t="$plain" 'BEGIN { exit !(t < 3) }' || fail "a plain run went on to t=$plain after the close request"

kiosk="$(endsAt kiosk --kiosk)"
awk -v t="$kiosk" 'BEGIN { exit !(t >= 3.99) }' || fail "a kiosk run ended at t=$kiosk"
grep -qx "Kiosk: the close request is ignored" "$work/kiosk.log" || fail "the kiosk run saw no close request"

# A window destroyed from outside ends either run as a close would: status 0, the store saved last.
for mode in --windowed --kiosk; do
    name="destroyed$mode"
    xvfb-run -a -s "-screen 0 1280x720x24" sh -c '"$0" "$@" & game=$!; sleep 1; "$CLOSE_WINDOW" --destroy; wait $game' \
        "$game" "$mode" --seconds 30 --data-dir "$work/data-$name" --trace "$work/$name.jsonl" \
        --log "$work/$name.log" || fail "a destroyed window ended the $mode run with status $?: $(cat "$work/$name.log")"
    grep -q "Window: destroyed from outside; ending the run" "$work/$name.log" || fail "the $mode run did not notice"
    tail -1 "$work/$name.jsonl" | grep -q '"event":"prefs_saved"' || fail "a destroyed window: the $mode run did not save last"
done

for signal in HUP TERM; do
    for mode in --windowed --kiosk; do
        name="signal-$signal$mode"
        xvfb-run -a -s "-screen 0 1280x720x24" sh -c '"$0" "$@" & game=$!; sleep 1; kill -'"$signal"' $game; wait $game' \
            "$game" "$mode" --seconds 30 --data-dir "$work/data-$name" --trace "$work/$name.jsonl" \
            --log "$work/$name.log" || fail "SIG$signal ended the $mode run with status $?"
        grep -q "Run: asked to end ($signal)" "$work/$name.log" || fail "the $mode run did not see SIG$signal"
        tail -1 "$work/$name.jsonl" | grep -q '"event":"prefs_saved"' || fail "SIG$signal: the $mode run did not save last"
    done
done
