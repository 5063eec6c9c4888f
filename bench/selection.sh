#!/usr/bin/env bash
# The selection change between two jobs and the opening of the job's profile
# chooser, each timed to the first paint of the change on the shown main window
# (skin loaded; offscreen and on a virtual X display, Xvfb), with 2 and 1000
# jobs listed, without and with a saved interface language. Each case runs several times, interleaved; the
# medians of the runs' medians are printed, with their ratio to the first case
# of the same invocation (targets: selection under 15 ms, popup under 10 ms).
#   bench/selection.sh [runs] [rounds]    (defaults 5 and 20; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver selectionbench)
runs="${1:-5}"
rounds="${2:-20}"
require_built "$driver" "$app/mrqenc"

mkdir -p "$work/home"
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
    -f lavfi -i sine=frequency=440:duration=3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac \
    -shortest "$work/clip.mp4"

cases=()
for platform in offscreen xcb; do
    for jobs in 2 1000; do
        cases+=("$platform $jobs 0" "$platform $jobs 1")
    done
done
declare -A selection popup
for ((run = 0; run < runs; run++)); do
    for case in "${cases[@]}"; do
        read -r platform jobs language <<<"$case"
        display=()
        [[ $platform == xcb ]] && display=(xvfb-run -a -s "-screen 0 1366x768x24")
        report=$(APP_DIR="$app" HOME="$work/home" QT_QPA_PLATFORM="$platform" SDL_AUDIODRIVER=dummy \
            "${display[@]}" "$driver" "$work/clip.mp4" "$jobs" "$language" "$rounds" 2>"$work/errors") || true
        [[ $report == *popup_ms* ]] || {
            echo "the driver failed: $platform, $jobs jobs, language $language" >&2
            grep -v "This plugin does not support" "$work/errors" | tail -5 >&2
            exit 1
        }
        selection[$case]+="$(awk '/^selection_ms/ {print $2}' <<<"$report") "
        popup[$case]+="$(awk '/^popup_ms/ {print $2}' <<<"$report") "
    done
done

first_selection="" first_popup=""
for case in "${cases[@]}"; do
    read -r platform jobs language <<<"$case"
    s=$(tr ' ' '\n' <<<"${selection[$case]}" | grep . | median)
    p=$(tr ' ' '\n' <<<"${popup[$case]}" | grep . | median)
    first_selection=${first_selection:-$s} first_popup=${first_popup:-$p}
    saved=$([[ $language -eq 0 ]] && echo "no saved language" || echo "saved language $language")
    awk -v x="$platform" -v j="$jobs" -v l="$saved" -v s="$s" -v p="$p" -v fs="$first_selection" -v fp="$first_popup" 'BEGIN {
        printf "%-9s %4d jobs, %-18s selection %6.2f ms (ratio %.2f)   popup %6.2f ms (ratio %.2f)\n", x, j, l, s, s / fs, p, p / fp }'
done
