#!/usr/bin/env bash
# Plays the game in a real window, on a machine that may have no sound: by keys all the way from the consent
# panel, and by mouse in the street.
# Usage: xvfb-run window.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
data=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT
# Keeps the game's connectivity probe on this machine.
export http_proxy=http://127.0.0.1:9 no_proxy= NO_PROXY=

has_coins() { ./playtest --data-dir "$1" <<<"get SampleCoins" | grep -qv null; }

# Holds the input until the robot has run into a crate, which shows in the saved coins.
play() {
    local folder=$data/$1 window
    ./lirra --data-dir "$folder" --size 640x360 "${@:2}" 2>"$data/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lirra Robot$')
    xdotool windowfocus --sync "$window"
    for _ in $(seq 120); do
        "$1" "$window"
        has_coins "$folder" && break
    done
    kill $game
    wait $game
    has_coins "$folder" || { echo "$1 did not reach a crate"; exit 1; }
    if grep '^error' "$data/log"; then exit 1; fi
}

by_keys() { xdotool key Return keydown w sleep 1 keyup w; }

by_mouse() {
    xdotool mousemove --window "$1" 85 280 mousedown 1 mousemove --window "$1" 85 220 sleep 1 mouseup 1
}

play by_keys
play by_mouse --scene Sample
