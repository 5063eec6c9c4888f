#!/usr/bin/env bash
# The cost of a setting read and written as the program's actions do, with a
# settings file of a million keys (about 50 MB) against one of the eight keys
# alone. Prints the medians and the ratios large / small.
#   bench/settings_file.sh      (build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver settingsbench)

mkdir -p "$work/small" "$work/large"
printf '[config]\nLanguage=2\nOutput=/media/out\n' >"$work/small/zozidezor.ini"
{
    printf '[config]\nLanguage=2\nOutput=/media/out\n[other]\n'
    awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "key%07d=a value of some forty characters, %d\n", i, i }'
} >"$work/large/zozidezor.ini"
echo "large file: $(du -m "$work/large/zozidezor.ini" | cut -f1) MB"

value() { awk -v key="$1" '$1 == key {print $2}' <<<"$2"; }
small=$(cd "$work/small" && "$driver")
large=$(cd "$work/large" && "$driver")
for key in first_read_ms read_median_ms write_median_ms write_and_read_median_ms; do
    a=$(value "$key" "$large")
    b=$(value "$key" "$small")
    awk -v k="$key" -v a="$a" -v b="$b" 'BEGIN {printf "%-16s large %10.3f  small %8.3f  ratio %8.1f\n", k, a, b, a / b}'
done
