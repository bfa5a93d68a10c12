#!/usr/bin/env bash
# The pictures of docs/CUES.md: what a child who cannot read is shown, at the four window shapes the
# game is tried at (4:3, 16:9, a 19.5:9 phone, 21:9). Each picture is one subject, the four shapes
# in a grid: every cooking step waiting for its first move, the serving step left alone for 10 s,
# the balloon title, and the coin pop-up after a tap on its pay row with too few coins (played with
# the mouse in a real window under Xvfb).
#   tools/cue-shots.sh [GAME]        (default build/debug/noodle-kitchen; needs xvfb-run, xdotool,
#                                      ImageMagick)
set -euo pipefail
game="${1:-build/debug/noodle-kitchen}"
out="docs/cues"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shapes=(1024x768 1280x720 2340x1080 2560x1080)
mkdir -p "$out"

# grid NAME FILES...: the four shapes two by two, small enough to keep in the repository.
grid() {
    local name="$1"
    shift
    montage "${@/#/$work/}" -tile 2x2 -geometry 960x540+6+6 -background '#888888' "$work/$name-grid.png"
    convert "$work/$name-grid.png" -resize 1300x -colors 200 "PNG8:$out/$name.png"
}

shots() {  # shots NAME SCENE TIME
    local files=()
    for shape in "${shapes[@]}"; do
        "$game" --headless --scene "$2" --size "$shape" --seconds "$(awk -v t="$3" 'BEGIN { print t + 0.2 }')" \
            --data-dir "$work/data-$1-$shape" --screenshot "$3:$work/$1-$shape.png" --log /dev/null
        files+=("$1-$shape.png")
    done
    grid "$1" "${files[@]}"
}

shots mixing MixingScene 2.5
shots dough MakingScene 2.5
shots boiling FryScene 2.5
shots vegetable VegetableCutScene 2.5
shots meat MeatCutScene 2.5
shots sauce CookingScene 2.5
shots serving TopingScene 2.5
shots serving-alone-10s TopingScene 10.5
shots title Title 3

# The coin pop-up: the coin lock tapped, then its pay row, with no coins.
files=()
for shape in "${shapes[@]}"; do
    w="${shape%x*}" h="${shape#*x}"
    at() { awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN { u = w / 12.4; if (h / 7 < u) u = h / 7;
        printf "%d %d", w / 2 + x * u, h / 2 - y * u }'; }
    xvfb-run -a -s "-screen 0 ${shape}x24" sh -c '
        "$0" --fullscreen --size "$1" --scene Selection --seconds 9 --data-dir "$2" --log /dev/null & game=$!
        sleep 3; xdotool mousemove $3 $4 click 1; sleep 1; xdotool mousemove $5 $6 click 1; sleep 0.25
        import -window root "$7"; wait $game' \
        "$game" "$shape" "$work/data-coins-$shape" $(at 2.8 -1.9) $(at 0 0.22) "$work/coins-$shape.png"
    files+=("coins-$shape.png")
done
grid coin-popup-too-few "${files[@]}"
