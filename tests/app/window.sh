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

# Leaving the training yard, and the city's manager at its first start, note it in the stored settings.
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

# Escape closes the week's reward once claimed, and Return goes on; K skips the intro and the training yard.
# Each round mends what the round before went too far with (Escape in the shop goes back to the menu).
by_keys() {
    xdotool key Escape sleep .4 key Return sleep .4 key Return sleep .4 key k
    xdotool keydown w sleep 1 keyup w
}

# In turn: the week's reward closed, Play, the advert closed, the shop's Continue, the modes' Next, the
# advert closed, the yard's skip, then the stick. A click that misses its screen lands on nothing that matters.
by_mouse() {
    local click
    for click in "575 104" "120 198" "566 63" "526 318" "565 323" "566 63" "575 26"; do
        xdotool mousemove --window "$1" $click click 1 sleep .7
    done
    xdotool mousemove --window "$1" 85 280 mousedown 1 mousemove --window "$1" 85 220 sleep 1 mouseup 1
}

play by_keys
play by_mouse --scene MainMenu
