#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# On X11 a middle click pastes the primary selection into a text box, even
# one without the focus. The program on a store of its own, a real X server
# and real clicks: a middle click pastes into the font-name box, which shows
# that the selection and the clicks arrive, but it changes no width box, and
# Save writes the options text as it was.
# Usage (on a display, see on-xvfb.sh): middleclick-widths.sh VARNEL
set -euo pipefail
varnel=$(realpath "$1")

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Separator "|" printed, widths 30, 11, 14 and 11.
sqlite3 "$work/cfg.mdb" "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);
    INSERT INTO config (Options) VALUES ('other'), ('Courier'), ('12'),
        ('011|1' || char(30) || '1' || char(11) || '1' || char(14) || '1' || char(11) || '0');"
record() { # record number: its Options as hex
    sqlite3 "$work/cfg.mdb" "SELECT hex(Options) FROM config ORDER BY rowid LIMIT 1 OFFSET $(($1 - 1))"
}
options_before=$(record 4)

(cd "$work" && exec "$varnel") >"$work/varnel.log" 2>&1 &
pids+=($!)
varnel_pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Events Print Setting$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$varnel_pid" 2>/dev/null || { echo "varnel ended early:" >&2; cat "$work/varnel.log" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "varnel showed no window within 30 s" >&2; exit 1; }

printf 7777 | xclip -quiet -selection primary -i 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ "$(xclip -o -selection primary 2>/dev/null)" = 7777 ] && break
    sleep 0.1
done
[ "$(xclip -o -selection primary 2>/dev/null)" = 7777 ] || { echo "the primary selection was not set" >&2; exit 1; }

# Centres of the controls in pixels at 96 DPI (15 twips a pixel), from the
# window's layout in twips.
click() { # button x y
    xdotool mousemove --sync --window "$window" "$2" "$3" click "$1"
}
click 2 384 97 # PrintFontName: Frame2 at 4440, 1080; the box at 240, 240, 2175 x 285
for x in 48 192 352 496; do
    click 2 "$x" 233 # NumCaratteri(i): CampoFrm(i) at 240, 2400, 4800, 6960 and 2520; the box at 240, 840, 495 x 285
done
click 1 528 88 # Registra at 7320, 1080, 1215 x 495

for _ in $(seq 300); do
    [[ $(record 2) == *37373737* ]] && break
    kill -0 "$varnel_pid" 2>/dev/null || { echo "varnel ended early:" >&2; cat "$work/varnel.log" >&2; exit 1; }
    sleep 0.1
done
font=$(sqlite3 "$work/cfg.mdb" "SELECT Options FROM config ORDER BY rowid LIMIT 1 OFFSET 1")
[[ $font == *7777* ]] || { echo "the middle click pasted nothing into the font-name box (it holds \"$font\"), or Save wrote nothing" >&2; exit 1; }
options_after=$(record 4)
if [ "$options_after" != "$options_before" ]; then
    echo "a middle click changed a width: the options text was $options_before and Save wrote $options_after (hex)" >&2
    exit 1
fi
echo "font name after the middle click: $font; options text unchanged: $options_after"
