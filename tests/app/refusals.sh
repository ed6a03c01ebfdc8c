#!/usr/bin/env bash
# A program that cannot start says why in one line, and fails. Usage: refusals.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local words=$1 said status=0
    shift
    said=$(timeout 60 env "$@" 2>&1 >/dev/null <<<"shot $data/shot.png") || status=$?
    if [[ $status != [12] || $said == *$'\n'* || $said != *"$words"* ]]; then
        echo "$*: expected one line about \"$words\", got status $status and: $said"
        exit 1
    fi
}

for program in ./lirra ./playtest; do
    refuses --speed $program --speed 3
    refuses --size $program --size 1280
    refuses --size $program --size 0x0
    refuses --adverts $program --adverts many
    refuses Nowhere $program --scene Nowhere
    refuses font LIRRA_FONT_DIR="$data" $program
done
refuses display ./lirra
refuses OpenGL __EGL_VENDOR_LIBRARY_DIRS="$data" ./playtest
