#!/bin/sh
# The command line's map option as a player meets it: an unknown map, or a number past the map
# list, is an option error (status 2) that names the known maps, and the help lists them.
bin="$1"
fail() { echo "$1"; exit 1; }
for bad in nowhere 99 -1; do
    out=$("$bin" --map "$bad" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "--map $bad: status $status, not 2"
    echo "$out" | grep -q "known maps: .*plain" || fail "--map $bad: the error does not name the maps: $out"
done
"$bin" --help | grep -e "--map" | grep -q plain || fail "--help does not list the map names after --map"
exit 0
