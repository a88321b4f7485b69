#!/usr/bin/env bash
# The runner's ad commands: a plan line is checked before the game starts (a network or
# format the stand-ins do not know is a script error), and ending an ad when none is on
# screen fails the run at that line. The ad store reads as a fresh process holds it.
set -u
cat > "$DATA/plan.scn" <<'SCN'
scene RunnerDemo
ad admob banner fill 2
ad fb interstitial nofill
ad unityad rewardedVideo fill 0.5
expect state AdIDs.checkFull_Pause == false
expect state AdIDs.Check_AB == true
expect state AdIDs.Iconlist.size == 0
expect state AdOrder.3.size == 0
ad-close
SCN
"$RESCUEBOT" run --script "$DATA/plan.scn" --data "$DATA" 2>"$DATA/err"
status=$?
[ "$status" -eq 1 ] || { echo "plan run: exit $status, expected 1"; cat "$DATA/err"; exit 1; }
grep -q "line 9: ad-close: no ad is on screen" "$DATA/err" || { cat "$DATA/err"; exit 1; }

for bad in "ad applovin video fill" "ad admob native fill" "ad fb video maybe" "ad admob banner fill -1" "ad-skip now"; do
    printf 'scene RunnerDemo\n%s\n' "$bad" > "$DATA/bad.scn"
    "$RESCUEBOT" run --script "$DATA/bad.scn" --data "$DATA" 2>/dev/null
    status=$?
    [ "$status" -eq 2 ] || { echo "'$bad': exit $status, expected 2"; exit 1; }
done
