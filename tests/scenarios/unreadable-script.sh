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
# Files that are no script at all: refused with the reason, and no raw byte of theirs printed.
mkdir "$DATA/folder.scn"
mkfifo "$DATA/pipe.scn"
head -c 400 "$(command -v bash)" >"$DATA/binary.scn"
printf 'scene \xff\xfe\n' >"$DATA/latin1.scn"
printf 'scene RunnerDemo\n\033[2Jwait 1\n' >"$DATA/escape.scn"
while IFS='|' read -r file want; do
    err=$(timeout 10 "$RESCUEBOT" run --script "$file" --data "$DATA" 2>&1)
    status=$?
    [ "$status" -eq 2 ] || { echo "exit $status for $file"; exit 1; }
    grep -qF "$want" <<<"$err" || { echo "message '$err' lacks '$want'"; exit 1; }
    if LC_ALL=C grep -q '[^[:print:][:space:]]' <<<"$err"; then echo "raw bytes printed for $file"; exit 1; fi
done <<TABLE
/nonexistent.scn|cannot read /nonexistent.scn: No such file or directory
$DATA/folder.scn|cannot read $DATA/folder.scn: it is a folder, not a script
$DATA/pipe.scn|cannot read $DATA/pipe.scn: not a regular file
$DATA/binary.scn|line 1: not a text script: it holds control bytes
$DATA/latin1.scn|line 1: not a text script: it is not UTF-8
$DATA/escape.scn|line 2: not a text script: it holds control bytes
TABLE
exit 0
