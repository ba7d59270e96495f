#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# Runs a command against a virtual X server of its own: Xvfb takes the first
# free display number itself, so tests running side by side each get one.
# The server is ended by its process id when the command ends.
# Usage: on-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb named no display within 10 s" >&2; exit 1; }

# Places are laid out in twips and turned into pixels through the logical
# DPI; fixing it keeps the pixels where a test computes them.
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
    DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$@"
