# A settings write that fails mid-run (here: the file size limit is hit) is reported with
# exit 2, never an abort.
set -u
script=$DATA/big.scn
{ echo 'scene RunnerDemo'; printf 'pref-str Big %0200000d\n' 0; echo 'expect scene == RunnerDemo'; } >"$script"
mkdir "$DATA/d"
err=$( (trap '' XFSZ; ulimit -f 64; "$RESCUEBOT" run --script "$script" --data "$DATA/d") 2>&1)
status=$?
[ "$status" -eq 2 ] || { echo "exit $status: $err"; exit 1; }
grep -q 'rescuebot run: stored settings .*cannot store "Big"' <<<"$err" || { echo "message: $err"; exit 1; }
