#!/usr/bin/env bash
# Time from process start to the window shown, for the utility and for an
# empty Qt window, under Xvfb: each program is started, xdotool is asked in a
# tight loop whether its window is mapped, and the program is ended. Prints
# the medians of RUNS starts and their ratio.
# Needs: xvfb, xdotool; a build in build/ (cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sqlite3 "$work/cfg.mdb" "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);
    INSERT INTO config (Options) VALUES ('other'), ('Courier'), ('12'), ('000 1' || char(20) || '1' || char(11) || '1' || char(14) || '1' || char(11) || '0');"

export WORK=$work RUNS=$runs ROOT=$PWD
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    measure() { # program title
        local times=()
        for _ in $(seq "$RUNS"); do
            local start end
            start=$(date +%s%N)
            (cd "$WORK" && exec "$1") 2>/dev/null & local pid=$!
            until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do :; done
            end=$(date +%s%N)
            kill $pid; wait $pid 2>/dev/null || true
            times+=($(( (end - start) / 1000 )))
        done
        printf "%s\n" "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p"
    }
    empty=$(measure "$ROOT/build/bench/empty_window" "Empty Qt Window")
    varnel=$(measure "$ROOT/build/varnel" "Events Print Setting")
    echo "empty Qt window: median ${empty} us to shown"
    echo "varnel:          median ${varnel} us to shown"
    awk -v a="$varnel" -v b="$empty" "BEGIN { printf \"ratio: %.2f\n\", a / b }"
'
