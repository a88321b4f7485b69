# The level bot drives every stunt track headless, from the dive or the car choice to the
# finish line: each must be won within 90% of its time limit.
set -u
out=$("$RESCUEBOT" autoplay --mode stunt --time-share 0.9 --data "$DATA")
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "autoplay exited $status"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c '^stunt [0-9]*: passed  used')" -eq 15 ] || { echo "not 15 tracks passed"; exit 1; }
[ "$(printf '%s\n' "$out" | tail -n 1)" = "15 passed, 0 failed" ] || { echo "no summary line"; exit 1; }
