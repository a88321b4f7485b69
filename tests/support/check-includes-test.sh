#!/usr/bin/env bash
# The include check itself: on a small tree with one bad include per rule it must report
# exactly the expected lines and fail.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
fixture=$here/fixtures/include-wall
out=$(python3 "$here/../scripts/check-includes" "$fixture")
rc=$?
if [ "$rc" -ne 1 ]; then
    echo "check-includes exited $rc on the bad tree, expected 1"
    exit 1
fi
diff <(echo "$out") "$fixture/expected.txt" || { echo "check-includes reported other lines than expected"; exit 1; }
