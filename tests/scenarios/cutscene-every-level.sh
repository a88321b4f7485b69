# Every rescue level reaches its instruction panel through its own opening, without the skip
# button: a call ending is answered as soon as its button shows, a panel ending is waited
# for. The panel must be up within 90 s of game time from the level's start. Level 4's
# opening alone (62 s to its call button, then a 29.4 s call) is longer and gets 95 s.
set -u
# level scene watched-call-button (none for panel endings)
levels=(
    "0 CutScene4 CutScene4.CallButton"
    "1 CutScene5 CutScene5.CallButton"
    "2 CutScene1 CutScene1.CallButton"
    "3 TowerShockScene -"
    "4 CutScene2 CutScene2.CallButton"
    "5 BombAttackScene -"
    "6 Shooting Shooting.callButton"
    "7 CutScene6 -"
    "8 CutScene3 CutScene3.CallButton"
    "9 CutScene6 -"
    "10 ChaseScene -"
    "11 TigerLionFight -"
    "12 CrocoAccidentScene -"
    "13 DogAccidentScene -"
    "14 BearAccidentScene -"
    "15 ManThings -"
    "16 SheepStuck -"
    "17 DogAttackScene -"
    "18 ElephantAttack -"
    "19 AnimalShootScene -"
)
script=$(mktemp --suffix=.scn); trace=$(mktemp)
trap 'rm -f "$script" "$trace"' EXIT
failed=0
for entry in "${levels[@]}"; do
    read -r level scene button <<<"$entry"
    limit=90
    [ "$level" -eq 4 ] && limit=95
    {
        if [ "$level" -lt 10 ]; then
            echo "pref Mode 1"; echo "pref-str Mode_Name City"; echo "pref CurrentLevel $level"
        else
            echo "pref Mode 2"; echo "pref-str Mode_Name Jungle"; echo "pref CurrentLevel2 $((level - 10))"
        fi
        echo "scene 4"
        echo "wait 0.5"
        echo "expect active $scene"
        echo "expect inactive InstructionPannel"
        if [ "$button" != "-" ]; then
            echo "wait-until state $button == true $limit"
            echo "click CallPannel"
        fi
        echo "wait-until active InstructionPannel $limit"
        echo "expect active InstructionPannel"
    } >"$script"
    if ! "$RESCUEBOT" run --script "$script" --data "$DATA/level$level" --trace "$trace"; then
        echo "level $level ($scene) did not reach its instruction panel"
        failed=1
        continue
    fi
    # The game time of the last expectation: when the panel was found up.
    t=$(grep '"k":"expect"' "$trace" | tail -1 | sed 's/.*"t":\([0-9.]*\).*/\1/')
    echo "level $level ($scene): instruction panel at $t s"
    if ! awk -v t="$t" -v l="$limit" 'BEGIN { exit !(t <= l) }'; then
        echo "level $level ($scene): instruction panel at $t s, over $limit s"
        failed=1
    fi
    if grep -q '"k":"error"' "$trace"; then
        echo "level $level ($scene): errors in the run"
        grep '"k":"error"' "$trace" | head -3
        failed=1
    fi
done
exit $failed
