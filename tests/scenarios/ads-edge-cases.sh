#!/usr/bin/env bash
# Edge cases of the mediation from real scenes, each in its own run with its own shipped file:
# the built-in orders reach only admob and fb; a rectangle that fails three ids gives up once;
# the probe's decisions turning the AdMob banner, rectangle and video off, or all ads off.
set -u
config="$(dirname "$RESCUEBOT")/rescuebot-config"
export RESCUEBOT_CONFIG_PASS=Pw7tkLzu3Nvb0Qa
mkdir -p "$DATA/streaming"
shipped() {
    printf '<Config><ADDIDs %s/></Config>' "$1" > "$DATA/plain.xml"
    "$config" encrypt "$DATA/plain.xml" "$DATA/streaming/Data.xml" >/dev/null || exit 1
}
run() {  # NAME: runs $DATA/NAME.scn offline on the phone profile with a trace
    "$RESCUEBOT" run --script "$DATA/$1.scn" --data "$DATA/$1" --streaming "$DATA/streaming" \
        --offline --platform android --trace "$DATA/$1.jsonl" $2 >"$DATA/$1.err" 2>&1 \
        || { echo "$1: run failed"; cat "$DATA/$1.err"; exit 1; }
}
level_start='pref Mode 1
pref-str Mode_Name City
pref CurrentLevel 3
pref LevelLock 3
scene 1
wait 0.5
scene 4
wait 0.5
click skipbutton
click InstructionPannel
wait 1'

# No order attributes: the built-in orders. AdMob's interstitial fails all three ids, so the
# pause walk passes over every key the built-in start order holds up to "fb".
shipped 'FbInter_ID="fb-inter"'
cat > "$DATA/builtin.scn" <<SCN
ad admob interstitial nofill
ad admob interstitial nofill
ad admob interstitial nofill
$level_start
expect state AdOrder.0 == admob,unity,applovin,irns,fb,adcolony
click pauseBt
wait 3.1
ad-close
SCN
run builtin ""
answers=$(grep -o '"key":"[^"]*","answer":"[^"]*"' "$DATA/builtin.jsonl" | tr '\n' ' ')
want='"key":"admob","answer":"not ready" "key":"unity","answer":"unknown key" "key":"applovin","answer":"not ready" "key":"irns","answer":"not ready" "key":"fb","answer":"shown" '
[ "$answers" = "$want" ] || { echo "built-in order walk: $answers"; exit 1; }

# A rectangle screen whose three AdMob ids fail: one give-up message, no fourth request.
shipped 'FbBaner_ID="" AdmbRec_ID="r1" AdmbRec_2ID="r2" AdmbRec_3ID="r3"'
cat > "$DATA/rectangle.scn" <<SCN
ad admob rectangle nofill
ad admob rectangle nofill
ad admob rectangle nofill
ad fb rectangle nofill
ad fb rectangle nofill
ad fb rectangle nofill
$level_start
click pauseBt
wait 3.1
ad-close
wait 3
expect state Adscaller.checkisrectangle == false
expect state Adscaller.checkingrecad == false
SCN
run rectangle ""
gaveup=$(grep -c 'HandleFailedToReceivereccAd event received with message: ' "$DATA/rectangle.jsonl")
[ "$gaveup" -eq 1 ] || { echo "rectangle give-up logged $gaveup times"; exit 1; }
loads=$(grep -c '"network":"admob","format":"rectangle","what":"load"' "$DATA/rectangle.jsonl")
[ "$loads" -eq 3 ] || { echo "rectangle loads: $loads, expected 3"; exit 1; }

# The probe at the menu decides "ap" for a fast device: no AdMob banner, rectangle or video
# from then on, while interstitials still load.
shipped 'ADPF_AdOrder="ap,ap,ap,ap,ap"'
cat > "$DATA/checkab.scn" <<'SCN'
scene 1
wait 12
expect state AdIDs.Check_AB == false
expect state AdIDs.Check_FB == true
click showvideo
wait 2
expect state Adscaller.checkisvideo == false
expect state Adscaller.checkisinterstitial == true
SCN
run checkab "--fps-probe 40"
! grep -q '"network":"admob","format":"video","what":"load"' "$DATA/checkab.jsonl" \
    || { echo "a video was requested with Check_AB off"; exit 1; }

# "all": every ad off for the rest of the run; the walks record "ads off" and nothing loads.
shipped 'ADPF_AdOrder="all,all,all,all,all"'
cat > "$DATA/adsoff.scn" <<'SCN'
scene 1
wait 12
expect state AdIDs.is_AdsOff == true
click showvideo
wait 2
SCN
run adsoff "--fps-probe 40"
grep -q '"moment":"show_AD_Video","list":3,"position":0,"key":"","answer":"ads off"' "$DATA/adsoff.jsonl" \
    || { echo "no ads-off walk record"; exit 1; }
! grep -q '"network":"admob","format":"video","what":"load"' "$DATA/adsoff.jsonl" \
    || { echo "a video was requested with ads off"; exit 1; }
