# The quit prompt: a 3 s loading panel, the prompt with the rate-us stars, "No" back to the
# menu, and "Yes" ends the game (the trace says "quit" and the rest of the script never runs).
set -u
script=$(mktemp --suffix=.scn); trace=$(mktemp --suffix=.jsonl)
trap 'rm -f "$script" "$trace"' EXIT
cat >"$script" <<'SCN'
# The frame rate was measured on an earlier run, so the menu shows at once.
pref GM_FPS_D 60
scene 1
wait 0.1
click ExitBt
expect inactive Canvas/MainMenuPanal
expect active LoadingPanal
wait 2.9
expect inactive ExitPanal
wait 0.2
expect inactive LoadingPanal
expect active ExitPanal
click ActivateStars(2)
expect active ThanksText
expect inactive submitButton
click ActivateStars(4)
expect active submitButton
click ExitNo
expect active Canvas/MainMenuPanal
expect inactive ExitPanal
click ExitBt
wait 3.1
click Quit
expect scene == 99
SCN
"$RESCUEBOT" run --script "$script" --data "$DATA" --trace "$trace" --analytics || { echo "the run did not end at quit"; exit 1; }
grep -q '"k":"quit"' "$trace" || { echo "no quit in the trace"; exit 1; }
grep -q '"text":"MainMenu_Exit_No"' "$trace" || { echo "no MainMenu_Exit_No event"; exit 1; }
