# Second run with the same data folder: the notice is skipped and the splash takes 19 s.
set -u
first=$(mktemp --suffix=.scn); second=$(mktemp --suffix=.scn)
trap 'rm -f "$first" "$second"' EXIT
cat >"$first" <<'SCN'
click On_AgreeButton
wait-until scene == 1 25
SCN
cat >"$second" <<'SCN'
expect scene == 0
expect inactive Canvas/PrivacyObj
expect active Canvas/startimage
expect active AddLoder
wait 18.9
expect scene == 0
wait 0.2
expect scene == QN_MainMenu
expect state StartImagecontroller.firstcount == 1
SCN
"$RESCUEBOT" run --script "$first" --data "$DATA" || { echo "first run failed"; exit 1; }
"$RESCUEBOT" run --script "$second" --data "$DATA" || { echo "second run did not skip the notice"; exit 1; }
