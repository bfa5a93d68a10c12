#!/usr/bin/env bash
# Rebuilds every sound in assets/sounds/ as OGG Vorbis: the synthesised effects and background
# tune from tools/sound-gen/sound_gen.cpp, and the spoken cheers from espeak-ng.
# A developer tool: the game build never runs it, its outputs are committed.
# Running it again writes the same effect files (espeak output is fixed for a given espeak version).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$repo/assets/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

need() {  # need COMMAND PACKAGE...
    local command=$1
    shift
    if ! command -v "$command" >/dev/null; then
        apt-get update -qq
        apt-get install -y "$@"
    fi
}
need g++ g++
need sox sox libsox-fmt-all
need espeak-ng espeak-ng
if ! sox -h | grep -qw vorbis; then
    apt-get install -y libsox-fmt-all
fi

# -R keeps sox repeatable (fixed stream serial numbers), so unchanged sounds stay byte-identical.
# Quality 4 rather than 3: at 3 the codec leaves a small step where bgmusic wraps round.
to_ogg() {  # to_ogg IN.wav OUT.ogg [EFFECT...]
    local in=$1 ogg=$2
    shift 2
    sox -R "$in" -C 4 "$ogg" "$@"
}

g++ -std=c++20 -O2 -Wall -Wextra -o "$work/sound_gen" "$repo/tools/sound-gen/sound_gen.cpp"
"$work/sound_gen" "$work/synth"

mkdir -p "$out"
for wav in "$work"/synth/*.wav; do
    to_ogg "$wav" "$out/$(basename "$wav" .wav).ogg"
done

cheers=("Yummy!" "Great job!" "Well done!" "Super!" "Wow!" "Delicious!" "You did it!" "Awesome!"
        "Hooray!" "So tasty!")
for i in "${!cheers[@]}"; do
    name="v$((i + 1))"
    espeak-ng -v en-us+f3 -p 70 -s 150 -w "$work/$name.wav" "${cheers[$i]}"
    # Trim the silence at each end and fade the cut edge so it cannot click (the end is trimmed
    # and faded while reversed), normalise, and pad 10 ms each side so the codec's smear of the
    # sound lands on silence (sound_gen gives the effects the same margins).
    to_ogg "$work/$name.wav" "$out/$name.ogg" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% fade t 0.02 reverse fade t 0.005 norm -12 pad 0.01 0.01
done

echo "wrote $(ls "$out"/*.ogg | wc -l) sounds to $out"
