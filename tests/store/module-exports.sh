#!/bin/sh
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# The server-store module exports its entry and nothing else: no member of the
# record sets, no copy of what the program has too.
set -eu
module=$1
exported=$(nm -D --defined-only "$module" | awk '{ print $3 }')
if [ "$exported" != "VarnelStoreModule" ]; then
    echo "the module exports more than its entry:" >&2
    echo "$exported" >&2
    exit 1
fi
