# Level 8's car choice: beside the selected car stand the table's second and third cars,
# with stand-ins when the selected car is one of them.
set -u
script=$(mktemp --suffix=.scn)
trap 'rm -f "$script"' EXIT
choice() {  # selected car, expected second, expected third
    cat >"$script" <<SCN
pref Mode 3
pref CurrentLevel3 8
pref CurrentStuntCar $1
scene 4
wait 0.5
expect state StuntGameManager.mainCar == $1
expect state StuntGameManager.drivingCar2 == $2
expect state StuntGameManager.drivingCar3 == $3
expect active pickCarText
expect active blockCollider
expect active PlayerCanvas
expect inactive dummyCar1
SCN
    "$RESCUEBOT" run --script "$script" --data "$DATA" || { echo "car choice with car $1 failed"; exit 1; }
}
choice 6 5 7
choice 5 0 6
