#!/usr/bin/env bash
# Plays the game in a real window, on a machine that may have no sound: by keys all the way from the consent
# panel into the city, and by mouse from the menu.
# Usage: xvfb-run window.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
data=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT
# Keeps the game's connectivity probe on this machine.
export http_proxy=http://127.0.0.1:9 no_proxy= NO_PROXY=

# The city's manager notes its first start in the stored settings.
in_city() { ./playtest --data-dir "$1" <<<"get FirstTimeCutScenePlayed" | grep -q '"value": *1'; }

# Holds the input until the city has loaded, then plays on in it for a moment.
play() {
    local folder=$data/$1 window
    ./lirra --data-dir "$folder" --size 640x360 "${@:2}" 2>"$data/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lirra Robot$')
    xdotool windowfocus --sync "$window"
    for _ in $(seq 120); do
        "$1" "$window"
        in_city "$folder" && break
    done
    "$1" "$window"
    kill $game
    wait $game
    in_city "$folder" || { echo "$1 did not reach the city"; exit 1; }
    if grep '^error' "$data/log"; then exit 1; fi
}

by_keys() { xdotool key Return keydown w sleep 1 keyup w; }

# The menu's play button, then the stick.
by_mouse() {
    xdotool mousemove --window "$1" 163 225 click 1 sleep .5
    xdotool mousemove --window "$1" 85 280 mousedown 1 mousemove --window "$1" 85 220 sleep 1 mouseup 1
}

play by_keys
play by_mouse --scene MainMenu
