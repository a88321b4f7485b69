# A level won with more of its time limit than allowed counts as failed: the line says so,
# the summary counts it and the run exits 1; the player's data folder is left alone by
# default (a fresh temporary one is used).
set -u
out=$("$RESCUEBOT" autoplay --mode city --levels 3 --time-share 0.05)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "autoplay exited $status, expected 1"; exit 1; }
printf '%s\n' "$out" | grep -q '^city 3: failed: too slow: over 5% of the time limit  used [0-9.]* s of [0-9]* s' ||
    { echo "no too-slow line"; exit 1; }
[ "$(printf '%s\n' "$out" | tail -n 1)" = "0 passed, 1 failed" ] || { echo "no summary line"; exit 1; }
"$RESCUEBOT" autoplay --levels 0-15 >/dev/null 2>&1
[ $? -eq 2 ] || { echo "a bad level range is not refused with 2"; exit 1; }
