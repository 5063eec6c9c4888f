#!/usr/bin/env bash
# The cost of a profile chooser: the catalogue loaded in the four languages, then
# 100 choosers made as the job list's selection change makes them (offscreen,
# shipped catalogue), against reading the catalogue files afresh, which a chooser
# would cost if it read them itself. Prints the medians and their ratio, and
# counts how often the catalogue files are opened while 4 + 100 choosers are made.
#   bench/catalogue.sh [runs]      (default 5; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver cataloguebench)
runs="${1:-5}"

cp -r "$app/profiles" "$app/images" "$work/"
mkdir -p "$work/skins" && cp -r "$app/skins/default" "$work/skins/"
cd "$work"
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_RUNTIME_DIR="$work/runtime"

choosers=() reads=() languages=()
for ((run = 0; run < runs; run++)); do
    report="$("$driver" time)"
    choosers+=("$(awk '/^chooser_median_ms/ {print $2}' <<<"$report")")
    reads+=("$(awk '/^full_read_median_ms/ {print $2}' <<<"$report")")
    languages+=("$(awk '/^four_languages_ms/ {print $2}' <<<"$report")")
done
chooser=$(printf '%s\n' "${choosers[@]}" | median)
read=$(printf '%s\n' "${reads[@]}" | median)
four=$(printf '%s\n' "${languages[@]}" | median)
echo "catalogue in four languages: ${four} ms"
echo "chooser (selection change):  ${chooser} ms median (target under 10 ms)"
echo "reading the catalogue files: ${read} ms median"
awk -v a="$chooser" -v b="$read" 'BEGIN {printf "ratio chooser / file read: %.3f\n", a / b}'

if command -v strace >/dev/null; then
    strace -f -qq -e trace=openat -o "$work/opens" "$driver" choosers >/dev/null
    template=$(grep -c 'group.tmpl.xml' "$work/opens" || true)
    profiles=$(grep -c '\.format\.xml"' "$work/opens" || true)
    shipped=$(ls "$work/profiles"/*.format.xml | wc -l)
    echo "104 choosers in 4 languages opened group.tmpl.xml ${template} time(s) and profile files ${profiles} time(s) (${shipped} files)"
fi
