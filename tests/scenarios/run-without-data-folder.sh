# A run without --data plays in a fresh temporary folder, removed at exit: the player's own
# saved game is neither read nor written.
set -u
export HOME=$DATA/home TMPDIR=$DATA/tmp
unset XDG_DATA_HOME
mkdir -p "$HOME/.local/share/rescuebot" "$TMPDIR"
script=$DATA/coins.scn
printf 'pref Coins 1800\nscene RunnerDemo\nexpect pref Coins == 1800\n' >"$script"
"$RESCUEBOT" run --script "$script" || { echo "the run failed"; exit 1; }
[ -z "$(ls -A "$HOME/.local/share/rescuebot")" ] || { echo "the run wrote into the player's folder"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "the temporary folder was left behind: $(ls "$TMPDIR")"; exit 1; }
# A second run starts from nothing: the first run's coins are gone with its folder.
printf 'scene RunnerDemo\nexpect pref Coins == 0\n' >"$script"
"$RESCUEBOT" run --script "$script" || { echo "a second run saw the first run's coins"; exit 1; }
