#!/usr/bin/env bash
# Runs one scenario for CTest. A .scn script runs once in a fresh data folder; its leading
# comment lines may say "# exit: N" (the status the run must end with, default 0) and
# "# args: ..." (extra runner flags). A .sh scenario gets RESCUEBOT, DATA and SCENARIOS.
set -uo pipefail
bin=$1
script=$2
export RESCUEBOT=$bin SCENARIOS=$(dirname "$script")
export DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
if [[ $script == *.sh ]]; then
    bash "$script"
    exit $?
fi
want=$(sed -n 's/^# exit: *\([0-9]\+\).*/\1/p' "$script" | head -1)
args=$(sed -n 's/^# args: *//p' "$script" | head -1)
# shellcheck disable=SC2086
"$bin" run --script "$script" --data "$DATA" $args
got=$?
if [ "$got" -ne "${want:-0}" ]; then
    echo "scenario $(basename "$script"): exit $got, expected ${want:-0}"
    exit 1
fi
