# A failed expectation ends the run with status 1 and names its line; the trace records it.
set -u
script=$(mktemp --suffix=.scn); trace=$(mktemp)
trap 'rm -f "$script" "$trace"' EXIT
cat >"$script" <<'SCN'
scene RunnerDemo
click Count
expect state DemoCounter.clicks == 1
expect state DemoCounter.clicks == 5
click Count
SCN
err=$("$RESCUEBOT" run --script "$script" --data "$DATA" --trace "$trace" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit $status, expected 1: $err"; exit 1; }
grep -q "line 4" <<<"$err" || { echo "message does not name line 4: $err"; exit 1; }
grep -q "found 1" <<<"$err" || { echo "message does not say what was found: $err"; exit 1; }
grep -q '"k":"expect".*"held":false' "$trace" || { echo "trace lacks the failed expectation"; exit 1; }
if grep -q '"text":"demo click 2"' "$trace"; then echo "the run went on after the failure"; exit 1; fi
exit 0
