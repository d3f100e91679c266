#!/bin/sh
# The program's exit status as a script meets it: a refused number ends the run at once with the
# usage (status 2, no match played), a screenshot that cannot be written is status 1, and a run
# whose screenshot is written is status 0.
bin="$1"
fail() { echo "$1"; exit 1; }
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
for args in "--seconds -5" "--seconds nan" "--frames -3" "--bots -1" "--bots 2147483648" "--edit-terrain -1" "--edit-terrain x"; do
    # --frames 30 first: a number taken by mistake still ends the run (with status 0, a failure here).
    # shellcheck disable=SC2086
    out=$("$bin" --headless --match --players 0 --bots 2 --data-dir "$dir" --frames 30 $args 2>&1)
    status=$?
    [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
    echo "$out" | grep -q "usage:" || fail "$args: no usage in: $out"
    echo "$out" | grep -q "summary:" && fail "$args: a match was played"
done
"$bin" --headless --frames 2 --data-dir "$dir" --screenshot /no/such/folder/shot.png >/dev/null 2>&1
status=$?
[ "$status" -eq 1 ] || fail "an unwritable screenshot: status $status, not 1"
"$bin" --headless --frames 2 --data-dir "$dir" --screenshot "$dir/shot.png" >/dev/null 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a written screenshot: status $status, not 0"
[ -s "$dir/shot.png" ] || fail "the screenshot was not written"
exit 0
