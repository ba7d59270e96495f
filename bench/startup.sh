#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# Time from process start to the window shown, for the utility, for an empty
# Qt window and for that window with one label, under Xvfb: the programs are
# started in turns, xev reports the moment the X server maps each one's
# window, and the program is ended. Prints the medians of RUNS starts each and
# the utility's ratios. Then the memory each holds at idle, a second after its
# window was shown: the medians of MEM_RUNS starts (5 unless set) of its
# resident set (VmRSS) and of its proportional share (Pss), which counts the
# shared libraries by the share each process has of them.
# Needs: xvfb, x11-utils (xev); a build in build/ (cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
mem_runs=${MEM_RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sqlite3 "$work/cfg.mdb" "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);
    INSERT INTO config (Options) VALUES ('other'), ('Courier'), ('12'), ('000 1' || char(20) || '1' || char(11) || '1' || char(14) || '1' || char(11) || '0');"

unset VARNEL_STORE # the store made above, even where the environment names a server
export WORK=$work RUNS=$runs MEM_RUNS=$mem_runs ROOT=$PWD
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    # xev reports every window the X server maps, so no polling loop takes
    # the processor from the program being timed.
    mkfifo "$WORK/events"
    stdbuf -oL xev -root -event substructure >"$WORK/events" & watcher=$!
    exec 3<"$WORK/events"
    sleep 1 # time for xev to start listening
    # One start: prints microseconds from start to window shown, or fails
    # when the program ended first (Xvfb now and then refuses a connection).
    # With MEMORY set it prints instead the kB resident and proportional a
    # second after the window was shown, when the program has gone idle.
    once() { # program [argument]
        local start end pid line result
        start=$(date +%s%N)
        (cd "$WORK" && exec "$@") 2>/dev/null & pid=$!
        while read -r -t 20 line <&3; do
            case $line in MapNotify*) break ;; esac
        done
        end=$(date +%s%N)
        result=$(( (end - start) / 1000 ))
        if [ -n "${MEMORY:-}" ]; then
            sleep 1
            result="$(awk "/^VmRSS:/ { print \$2 }" /proc/$pid/status 2>/dev/null) $(awk "/^Pss:/ { print \$2 }" /proc/$pid/smaps_rollup 2>/dev/null)"
        fi
        kill $pid 2>/dev/null || return 1
        wait $pid 2>/dev/null || true
        case $line in MapNotify*) ;; *) return 1 ;; esac
        echo "$result"
    }
    # The programs take turns, so that whatever else the machine does
    # falls on both alike.
    empty_times=() label_times=() varnel_times=() failures=0
    while [ ${#varnel_times[@]} -lt "$RUNS" ]; do
        if e=$(once "$ROOT/build/bench/empty_window") \
            && l=$(once "$ROOT/build/bench/empty_window" --label) \
            && v=$(once "$ROOT/build/varnel"); then
            empty_times+=("$e")
            label_times+=("$l")
            varnel_times+=("$v")
        elif [ $(( failures += 1 )) -gt 5 ]; then
            echo "a program showed no window" >&2
            exit 1
        fi
    done
    median() { printf "%s\n" "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
    empty=$(median "${empty_times[@]}")
    label=$(median "${label_times[@]}")
    varnel=$(median "${varnel_times[@]}")
    echo "empty Qt window:          median ${empty} us to shown"
    echo "the same with one label:  median ${label} us to shown"
    echo "varnel:                   median ${varnel} us to shown"
    awk -v v="$varnel" -v e="$empty" -v l="$label" \
        "BEGIN { printf \"varnel / empty window: %.2f\nvarnel / window with one label: %.2f\n\", v / e, v / l }"

    export MEMORY=1
    empty_rss=() empty_pss=() varnel_rss=() varnel_pss=() failures=0
    while [ ${#varnel_rss[@]} -lt "$MEM_RUNS" ]; do
        if e=$(once "$ROOT/build/bench/empty_window") && v=$(once "$ROOT/build/varnel"); then
            empty_rss+=("${e% *}") empty_pss+=("${e#* }")
            varnel_rss+=("${v% *}") varnel_pss+=("${v#* }")
        elif [ $(( failures += 1 )) -gt 5 ]; then
            echo "a program showed no window" >&2
            exit 1
        fi
    done
    er=$(median "${empty_rss[@]}") ep=$(median "${empty_pss[@]}")
    vr=$(median "${varnel_rss[@]}") vp=$(median "${varnel_pss[@]}")
    echo "empty Qt window at idle:  median ${er} kB resident, ${ep} kB proportional"
    echo "varnel at idle:           median ${vr} kB resident, ${vp} kB proportional"
    awk -v vr="$vr" -v er="$er" -v vp="$vp" -v ep="$ep" \
        "BEGIN { printf \"varnel / empty window at idle: %.2f resident, %.2f proportional\n\", vr / er, vp / ep }"
    kill $watcher
'
