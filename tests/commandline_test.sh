#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# The program's answers that need no display: --help and --version, a wrong
# command line, and no display or one that cannot be reached, each with its
# exit status and, for the failures, exactly one line on standard error.
# Usage: commandline_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number that no X server has.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done

failures=0
# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN [ENV...] -- [ARGUMENT...]
# An empty pattern means that stream stays empty; a stderr pattern must match
# its one and only line.
check() {
    local name=$1 want_status=$2 out_pattern=$3 err_pattern=$4
    shift 4
    local environment=()
    while [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    shift
    local status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VARNEL_STORE LC_ALL=C.UTF-8 \
        LANGUAGE= "${environment[@]}" timeout 20 "$program" "$@" >"$work/out" 2>"$work/err") || status=$?
    local problem=
    if [ "$status" -ne "$want_status" ]; then
        problem="exit status $status, not $want_status"
    elif [ -z "$out_pattern" ] && [ -s "$work/out" ]; then
        problem="it printed on standard output"
    elif [ -n "$out_pattern" ] && ! grep -Eq -- "$out_pattern" "$work/out"; then
        problem="standard output lacks /$out_pattern/"
    elif [ -z "$err_pattern" ] && [ -s "$work/err" ]; then
        problem="it printed on standard error"
    elif [ -n "$err_pattern" ] && { [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -Eq -- "$err_pattern" "$work/err"; }; then
        problem="standard error is not the one line /$err_pattern/"
    fi
    if [ -n "$problem" ]; then
        printf 'FAIL %s: %s\n--- stdout\n%s\n--- stderr\n%s\n' "$name" "$problem" "$(cat "$work/out")" \
            "$(cat "$work/err")" >&2
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

check "--help" 0 '^Usage: .*varnel \[options\]$' '' -- --help
check "--help lists --version" 0 '--version' '' -- --help
check "-h" 0 '^Usage: ' '' -- -h
check "--help-all" 0 '^Usage: ' '' -- --help-all
check "--version" 0 "^varnel $version\$" '' -- --version
check "unknown option" 2 '' "^varnel: Unknown option 'frobnicate'\\.\$" -- --frobnicate
check "an argument" 2 '' '^varnel: unexpected argument "cfg.mdb"; the program takes none$' -- cfg.mdb
check "no display" 1 '' '^varnel: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set$' --
check "a display that cannot be reached" 1 '' \
    "^varnel: the window cannot be opened: the display that DISPLAY=:$free_display names cannot be reached\$" \
    DISPLAY=":$free_display" --
check "no display, in German" 1 '' '^varnel: .*DISPLAY.*WAYLAND_DISPLAY' LANGUAGE=de --
if grep -q 'no display to open' "$work/err"; then
    echo "FAIL no display, in German: the line is in English" >&2
    failures=$((failures + 1))
fi
check "--version with a display that cannot be reached" 0 "^varnel $version\$" '' DISPLAY=":$free_display" -- --version

[ "$failures" -eq 0 ]
