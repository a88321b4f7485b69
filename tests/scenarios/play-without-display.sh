# A game played by hand with no display, or one that cannot be opened, ends at once with
# exit 2 and "no display: ..."; a screenshot is still drawn without one.
set -u
"$RESCUEBOT" --help | grep -q '^  play' || exit 0
while IFS='|' read -r env want; do
    # shellcheck disable=SC2086
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $env SDL_AUDIODRIVER=dummy \
        timeout 20 "$RESCUEBOT" play --data "$DATA/d" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || { echo "exit $status with '$env': $err"; exit 1; }
    grep -qF "rescuebot play: no display: $want" <<<"$err" || { echo "with '$env': $err"; exit 1; }
done <<'TABLE'
|neither DISPLAY nor WAYLAND_DISPLAY is set
SDL_VIDEODRIVER=offscreen|SDL_VIDEODRIVER=offscreen shows the game nowhere
DISPLAY=:97|cannot open the display :97
TABLE
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 120 \
    "$RESCUEBOT" play --data "$DATA/d" --screenshot "$DATA/shot.png" --after 0.2 >/dev/null 2>&1 ||
    { echo "a screenshot without a display failed"; exit 1; }
[ -s "$DATA/shot.png" ] || { echo "no screenshot written"; exit 1; }
