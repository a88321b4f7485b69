#!/usr/bin/env bash
# The real start-up scene on the phone profile, with the two online files on a loopback
# server: the chain ends "globalcomplete", the native banner shows, and the main menu's hook
# then shows an interstitial through the stand-ins. Every mediation walk is in the trace.
set -u
config="$(dirname "$RESCUEBOT")/rescuebot-config"
export RESCUEBOT_CONFIG_PASS=Pw7tkLzu3Nvb0Qa
mkdir -p "$DATA/www" "$DATA/streaming"
python3 "$SCENARIOS/../support/loopback-file-server.py" "$DATA/www" "$DATA/port" 60 10 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -s "$DATA/port" ] && break; sleep 0.1; done
port=$(cat "$DATA/port")
encrypt() { printf '<Config>%s</Config>' "$2" > "$DATA/plain.xml"; "$config" encrypt "$DATA/plain.xml" "$1" >/dev/null || exit 1; }
encrypt "$DATA/streaming/Data.xml" "<ADDIDs AO_UR=\"http://127.0.0.1:$port/account.xml\" GO_UR=\"http://127.0.0.1:$port/global.xml\" Inster_StartAdOrder=\"fb\"/>"
encrypt "$DATA/www/account.xml" '<ADDIDs Inster_StartAdOrder="fb,admob"/>'
encrypt "$DATA/www/global.xml" '<ADDIDs CheckAdmb="true" Inster_StartAdOrder="admob,fb" AdmbInter_ID="global-inter" FbInter_ID="global-fb-inter"/>'
cat > "$DATA/chain.scn" <<'SCN'
pref GDPRConsentAd 1
wait 1
expect log localcomplete
wait 3
expect log Accountcomplete
expect log globalcomplete
expect state AdIDs.is_ParsingDone == true
expect state AdIDs.AdmobInter == global-inter
expect state AdOrder.0 == admob,fb
expect active Canvas/NativeBan
# The loader left before its start-up interstitial was due: none came on screen.
expect state Adscaller.checkisinterstitial == true
wait 16
expect scene == QN_MainMenu
wait 0.1
expect log HandleInterstitialOpened admob event received
ad-close
wait 0.1
expect log HandleInterstitialClosed admob event received
SCN
"$RESCUEBOT" run --script "$DATA/chain.scn" --data "$DATA" --streaming "$DATA/streaming" \
    --platform android --trace "$DATA/trace.jsonl" || { echo "chain run failed"; exit 1; }
grep -q '"moment":"on_levelselection","list":0,"position":0,"key":"admob","answer":"shown"' "$DATA/trace.jsonl" \
    || { echo "no walk record of the menu's interstitial"; grep '"moment"' "$DATA/trace.jsonl"; exit 1; }
grep -q '"network":"admob","format":"interstitial","what":"on screen"' "$DATA/trace.jsonl" \
    || { echo "the AdMob interstitial never came on screen"; exit 1; }
