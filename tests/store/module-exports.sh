#!/bin/sh
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# A module of the program (the server store's, by default) exports its entry
# and nothing else: no member of its classes, no copy of what the program has
# too.
# Usage: module-exports.sh MODULE [ENTRY]
set -eu
module=$1
entry=${2:-VarnelStoreModule}
exported=$(nm -D --defined-only "$module" | awk '{ print $3 }')
if [ "$exported" != "$entry" ]; then
    echo "the module exports more than its entry:" >&2
    echo "$exported" >&2
    exit 1
fi
