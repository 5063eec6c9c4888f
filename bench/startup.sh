#!/usr/bin/env bash
# Start-up: the time from starting the converter to its main window being
# mapped on a virtual X display (Xvfb), against a bare Qt main window started
# the same way in the same invocation. Both run on two cores, in turns; the
# medians are printed with their ratio, with what the converter takes beyond
# its splash's waits (20 ms before each installation item and once more), and
# with what it takes beyond those waits and the bare window's own start.
#   bench/startup.sh [runs]      (default 15; build first with ./test or cmake)
set -euo pipefail
bench_on_two_cores=1
source "$(dirname "$0")/common.sh"
runs="${1:-15}"
require_built "$app/veltconverter"
watcher=$(bench_driver startbench)
bare=$(bench_driver barewindow)
private_program_folder
export SDL_AUDIODRIVER=dummy

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 20 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
cd "$work/app"

mapped_ms() { # TITLE PROGRAM...
    local ms
    ms=$("$watcher" "$@" 2>/dev/null | awk '/^mapped_ms/ {print $2}')
    [[ -n "$ms" ]] || { echo "no window \"$1\" from $2" >&2; exit 1; }
    echo "$ms"
}
program_times=() bare_times=()
run_program() { program_times+=("$(mapped_ms "Velt TS Converter" ./veltconverter)"); }
run_bare() { bare_times+=("$(mapped_ms "Bare window" "$bare" "Bare window")"); }

run_program # the first start warms the caches for both
take_turns "$runs" run_program run_bare
program_times=("${program_times[@]:1}")

waits=$(((8 + 1) * 20))
p=$(printf '%s\n' "${program_times[@]}" | median)
b=$(printf '%s\n' "${bare_times[@]}" | median)
awk -v p="$p" -v b="$b" -v w="$waits" 'BEGIN {
    printf "start-up   converter %6.1f ms   bare Qt window %6.1f ms   ratio %.2f\n", p, b, p / b
    printf "beyond the splash waits (%d ms): %.1f ms (target <= 60)\n", w, p - w
    printf "beyond the splash waits and the bare window: %.1f ms\n", p - w - b
}'
