# A damaged save is kept aside and the player is told so once: on the main menu, and on
# stderr when playing, with the path of the kept file. A sound save shows no notice.
set -u
mkdir "$DATA/d" "$DATA/e"
printf 'not a database at all' >"$DATA/d/settings.db"
cp "$DATA/d/settings.db" "$DATA/e/settings.db"
menu=$DATA/menu.scn
cat >"$menu" <<'SCN'
pref GDPRConsentAd 1
pref GM_FPS_D 60
wait-until scene == QN_MainMenu 30
wait 0.1
expect active DamagedSavePanel
click DamagedSavePanel
expect inactive DamagedSavePanel
scene QN_MainMenu
wait 1
expect inactive DamagedSavePanel
SCN
"$RESCUEBOT" run --script "$menu" --data "$DATA/d" || { echo "the notice run failed"; exit 1; }
ls "$DATA/d"/settings.db.damaged-* >/dev/null 2>&1 || { echo "the damaged file was not kept"; exit 1; }
# The save is sound now: no notice.
sed -i 's/^expect active DamagedSavePanel$/expect inactive DamagedSavePanel/; /^click DamagedSavePanel$/d' "$menu"
"$RESCUEBOT" run --script "$menu" --data "$DATA/d" || { echo "a notice over a sound save"; exit 1; }
err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 \
    "$RESCUEBOT" play --data "$DATA/e" --screenshot "$DATA/shot.png" --after 0.2 2>&1 >/dev/null)
grep -q "the damaged file was kept at $DATA/e/settings.db.damaged-" <<<"$err" ||
    { echo "stderr did not name the kept file: $err"; exit 1; }
