#!/bin/sh
# The whole-process start-up figure: a new game started and quit at once, as a
# player types it, against the sqlite3 shell reading every row of every table of
# kvDatabase.sqlite once. Both run RUNS times in a fresh folder that already holds
# the game's files; the averages and their ratio are printed.
#   bench/whole_process.sh [GAME_BINARY] [RUNS]    (defaults: build/korvanthellis, 20)
set -eu
game=$(realpath "${1:-build/korvanthellis}")
runs=${2:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf '7\n\n' | "$game" >/dev/null 2>&1 || true   # writes kvDatabase.sqlite and kvSave.sqlite
read_all=""
for table in $(sqlite3 kvDatabase.sqlite "Select name From sqlite_master Where type = 'table'"); do
    read_all="$read_all Select * From $table;"
done
now() { date +%s%N; }
start=$(now)
i=0
while [ "$i" -lt "$runs" ]; do
    printf '1\nAda\n1\n1\n31\n102\n7\n\n\n' | "$game" >/dev/null 2>&1
    i=$((i + 1))
done
middle=$(now)
i=0
while [ "$i" -lt "$runs" ]; do
    sqlite3 kvDatabase.sqlite "$read_all" >/dev/null
    i=$((i + 1))
done
stop=$(now)
game_us=$(( (middle - start) / runs / 1000 ))
read_us=$(( (stop - middle) / runs / 1000 ))
echo "new game then quit: ${game_us} us; sqlite3 reading every row: ${read_us} us; ratio $(awk "BEGIN { printf \"%.2f\", $game_us / $read_us }")"
