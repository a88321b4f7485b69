# A player's terminal shows the game's errors, not its debug log: the vehicle selection's
# "initialized PlayerPrefManager" reaches stderr only with --log, and stdout never.
set -u
"$RESCUEBOT" --help | grep -q '^  play' || exit 0
for flag in "" --log; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 120 \
        "$RESCUEBOT" play --data "$DATA/d" --scene QN_VehicleSelection --screenshot "$DATA/shot.png" \
        --after 0.5 $flag >"$DATA/out" 2>"$DATA/err" || { echo "play $flag failed: $(cat "$DATA/err")"; exit 1; }
    ! grep -q "initialized PlayerPrefManager" "$DATA/out" || { echo "the debug log reached stdout with '$flag'"; exit 1; }
    if [ -z "$flag" ]; then
        ! grep -q "initialized PlayerPrefManager" "$DATA/err" || { echo "the debug log reached stderr unasked"; exit 1; }
    else
        grep -q "initialized PlayerPrefManager" "$DATA/err" || { echo "--log did not echo the debug log"; exit 1; }
    fi
done
