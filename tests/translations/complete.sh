#!/bin/sh
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
#
# The .ts files are complete: lupdate over the sources, run as the
# varnel_lupdate target runs it, changes none of them, and none holds an
# unfinished, vanished or obsolete entry or an empty translation.
#
# complete.sh LUPDATE [LUPDATE OPTIONS...] -- TS FILES... -- SOURCES...
set -eu

lupdate=$1
shift
options=
while [ "$1" != -- ]; do
    options="$options $1"
    shift
done
shift
ts_files=
while [ "$1" != -- ]; do
    ts_files="$ts_files $1"
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
copies=
for ts in $ts_files; do
    cp "$ts" "$work/"
    copies="$copies $work/$(basename "$ts")"
done
# shellcheck disable=SC2086 # the lists are split on purpose
"$lupdate" $options "$@" -ts $copies >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
}
for ts in $ts_files; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name is not up to date with the sources (cmake --build build --target varnel_lupdate):"
        diff -u "$ts" "$work/$name" || true
        status=1
    fi
    if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts"; then
        echo "$name has entries without a finished translation (above)"
        status=1
    fi
done
exit $status
