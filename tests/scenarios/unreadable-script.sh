# Scripts that cannot be read end with status 2 and the line, before the game starts.
set -u
check() {
    local body=$1 want=$2
    local script; script=$(mktemp --suffix=.scn)
    printf '%b' "$body" >"$script"
    local err; err=$("$RESCUEBOT" run --script "$script" --data "$DATA" 2>&1)
    local status=$?
    rm -f "$script"
    [ "$status" -eq 2 ] || { echo "exit $status for: $body"; exit 1; }
    grep -q "$want" <<<"$err" || { echo "message '$err' lacks '$want'"; exit 1; }
}
check 'scene RunnerDemo\njump 3\n' 'line 2'
check 'wait\n' 'line 1'
check 'scene RunnerDemo\n\n# comment\nwait soon\n' 'line 4'
check 'expect state X ~= 3\n' 'line 1'
check 'expect sky blue\n' 'unknown condition'
check 'pref Coins 1.5\n' 'line 1'
"$RESCUEBOT" run --script /nonexistent.scn --data "$DATA" 2>/dev/null
[ $? -eq 2 ] || { echo "a missing script must be exit 2"; exit 1; }
exit 0
