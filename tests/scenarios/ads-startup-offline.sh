#!/usr/bin/env bash
# The chain's two other ends from the real start-up scene: offline, the shipped file is
# applied and the adapters start at once without "localcomplete"; with an account address
# where nothing listens, the download error starts the adapters with the local ids.
set -u
config="$(dirname "$RESCUEBOT")/rescuebot-config"
export RESCUEBOT_CONFIG_PASS=Pw7tkLzu3Nvb0Qa
cat > "$DATA/offline.scn" <<'SCN'
pref GDPRConsentAd 1
wait 1
expect state AdOrder.0 == admob,fb,unityad,myinster
expect state AdIDs.is_ParsingDone == false
expect state ReaderXMLController.is_Available_adscallerobj == true
expect state Adscaller.pausecount == 0
SCN
"$RESCUEBOT" run --script "$DATA/offline.scn" --data "$DATA" --offline 2>"$DATA/err" \
    || { echo "offline run failed"; cat "$DATA/err"; exit 1; }
! grep -q localcomplete "$DATA/err"

mkdir -p "$DATA/streaming"
# Port 1 on loopback: nothing listens there, the connection is refused at once.
printf '<Config><ADDIDs AO_UR="http://127.0.0.1:1/account.xml" GO_UR="http://127.0.0.1:1/global.xml" FbInter_ID="local-fb"/></Config>' > "$DATA/plain.xml"
"$config" encrypt "$DATA/plain.xml" "$DATA/streaming/Data.xml" >/dev/null || exit 1
cat > "$DATA/refused.scn" <<'SCN'
pref GDPRConsentAd 1
wait 2
expect log localcomplete
expect log filenotfound
expect state AdIDs.is_ParsingDone == false
expect state AdIDs.FB_InterId == local-fb
expect state ReaderXMLController.is_Available_adscallerobj == true
expect state Adscaller.pausecount == 0
expect inactive Canvas/NativeBan
SCN
"$RESCUEBOT" run --script "$DATA/refused.scn" --data "$DATA" --streaming "$DATA/streaming" 2>"$DATA/err" \
    || { echo "refused run failed"; cat "$DATA/err"; exit 1; }
