#!/bin/sh
# A run without --seed draws its own: after the first game (always in the city) the random map
# differs between launches, while the same --seed still plays the same map again.
bin="$1"
fail() { echo "$1"; exit 1; }
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
play() { "$bin" --headless --match --players 0 --bots 2 --map 0 --data-dir "$dir" --frames 10 "$@" 2>/dev/null |
    sed -n 's/.* map=\([a-z]*\).*/\1/p'; }
play >/dev/null
maps=""
for i in 1 2 3 4 5 6; do maps="$maps $(play)"; done
distinct=$(echo "$maps" | tr ' ' '\n' | sed '/^$/d' | sort -u | wc -l)
[ "$distinct" -ge 2 ] || fail "six launches without --seed all played the same map:$maps"
a=$(play --seed 7); b=$(play --seed 7)
[ -n "$a" ] && [ "$a" = "$b" ] || fail "--seed 7 played '$a' and then '$b'"
exit 0
