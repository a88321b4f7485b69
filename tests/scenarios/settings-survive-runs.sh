# Settings written by one run are read by the next run with the same data folder.
set -u
first=$(mktemp --suffix=.scn); second=$(mktemp --suffix=.scn)
trap 'rm -f "$first" "$second"' EXIT
cat >"$first" <<'SCN'
pref Coins 1800
pref-str Mode_Name City Mode
scene RunnerDemo
click Count
expect pref DemoClicks == 1
SCN
cat >"$second" <<'SCN'
scene RunnerDemo
expect pref Coins == 1800
expect pref-str Mode_Name == City Mode
expect pref DemoClicks == 1
expect pref NeverWritten == 0
SCN
"$RESCUEBOT" run --script "$first" --data "$DATA" || { echo "first run failed"; exit 1; }
"$RESCUEBOT" run --script "$second" --data "$DATA" || { echo "second run did not see the settings"; exit 1; }
