# Every command line answers --help on stdout with exit 0 and names a mistake on stderr with
# exit 2: the option and the text for a bad number, the word for an unknown command.
set -u
fails=0
# exit | stream the text is on | text | arguments
while IFS='|' read -r want stream text args; do
    [ -z "$want" ] && continue
    # shellcheck disable=SC2086
    "$RESCUEBOT" $args >"$DATA/out" 2>"$DATA/err"
    got=$?
    if [ "$got" -ne "$want" ] || ! grep -qF -- "$text" "$DATA/$stream"; then
        echo "rescuebot $args: exit $got (want $want), $stream lacks '$text':"
        cat "$DATA/out" "$DATA/err"
        fails=1
    fi
done <<'TABLE'
0|out|run|--help
0|out|--seed N|run --help
0|out|--streaming DIR|run --help
0|out|--offline|run --help
0|out|--time-share F|autoplay --help
0|out|--skip-cutscenes|autoplay --help
2|err|unknown command 'jump'|jump
2|err|rescuebot run: --seed: 'abc' is not a number|run --script x.scn --seed abc
2|err|--seed: '-3' is not a number|run --script x.scn --seed -3
2|err|--seed: '99999999999999999999999' is out of range|run --script x.scn --seed 99999999999999999999999
2|err|--script is required|run --seed 4
2|err|--platform|run --script x.scn --platform ios
2|err|--frobnicate|run --script x.scn --frobnicate
2|err|--levels: 'x' is not a number|autoplay --levels x
2|err|--time-share: '0.8x' is not a number|autoplay --time-share 0.8x
2|err|--mode is city, jungle, stunt or all, not 'sea'|autoplay --mode sea
TABLE
# The window's command exists only where the window was built.
if "$RESCUEBOT" --help | grep -q '^  play'; then
    "$RESCUEBOT" play --help | grep -qF -- '--screenshot FILE' || { echo "play --help lacks --screenshot"; fails=1; }
    "$RESCUEBOT" play --size 12x 2>&1 | grep -qF -- "--size: '' is not a number" || { echo "play --size 12x"; fails=1; }
fi
exit $fails
