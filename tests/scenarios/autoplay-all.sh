# The level bot plays the whole campaign, City, Jungle and Stunt, headless: every level must be
# won within 80% of its time limit, and the run ends with the summary line.
set -u
out=$("$RESCUEBOT" autoplay --mode all --time-share 0.8 --data "$DATA")
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "autoplay exited $status"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c ': passed  used')" -eq 35 ] || { echo "not 35 levels passed"; exit 1; }
[ "$(printf '%s\n' "$out" | tail -n 1)" = "35 passed, 0 failed" ] || { echo "no summary line"; exit 1; }
