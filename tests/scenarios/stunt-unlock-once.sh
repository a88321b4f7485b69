# A first win of the highest unlocked stunt track unlocks the next and pays its coins; winning
# an earlier track again changes nothing stored.
set -u
script=$(mktemp --suffix=.scn)
trap 'rm -f "$script"' EXIT
win() {  # track, lock before, lock after, coins after
    cat >"$script" <<SCN
pref Mode 3
pref CurrentLevel3 $1
pref LevelLock3 $2
pref Coins 0
scene 4
autopilot on
wait-until active Complete_Pannel 90
expect pref LevelLock3 == $3
expect pref Coins == $4
SCN
    "$RESCUEBOT" run --script "$script" --data "$DATA" || { echo "win of track $1 at lock $2 failed"; exit 1; }
}
win 2 2 3 1800
win 2 5 5 0
