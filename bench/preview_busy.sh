#!/usr/bin/env bash
# The preview engine beside ffplay on a busy machine: each plays the same 20 s
# H.264/AAC clips (1080p, 1080p 10-bit, 640x480; a key picture every 250, as
# the encoder gives by default) to their end, headless with the dummy sound
# driver, on two cores of their own (BENCH_CORES, default the last two of the
# machine) kept busy by 4 and then 10 busy loops: twice and five times more
# work than the cores can do. ffplay shows its pictures through SDL's dummy
# video driver in a window of the main window's preview size; a small
# preloaded library notes the time of each picture it presents.
# For each clip and load, and each player, prints:
#   real time   the stamp of the last picture shown over the wall time from the
#               player's start to it (ffplay's last picture is taken to be the
#               clip's last, which both always show): 1.00 at the sound's pace,
#               less by the time the player takes to open the file and start
#   first       when the first picture came on show, from the player's start
#   hold        the longest a picture stood on show before the next came
#   distance    the largest distance of a picture to the sound when it came on
#               show (ffplay: the largest A-V its status line gave)
#   shown       the pictures shown, of the clip's 600
# then the engine's figures over ffplay's. Engine and ffplay take turns, so
# that a change of the machine's load falls on both alike.
#   bench/preview_busy.sh [runs]      (default 1; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${1:-1}"
driver=$(bench_driver enginebench)
command -v ffplay >/dev/null || { echo "ffplay is not installed" >&2; exit 1; }
command -v cc >/dev/null || { echo "a C compiler is needed for the presentation timer" >&2; exit 1; }

duration=20
rate=30
clips=(1080p:1920x1080:yuv420p 1080p-10bit:1920x1080:yuv420p10le 480p:640x480:yuv420p)
for clip in "${clips[@]}"; do
    IFS=: read -r name size format <<<"$clip"
    ff -f lavfi -i "testsrc2=size=$size:rate=$rate:duration=$duration" -f lavfi -i "sine=frequency=440:duration=$duration" \
        -c:v libx264 -preset veryfast -pix_fmt "$format" -c:a aac -b:a 128k -shortest "$work/$name.mp4"
done

# Notes on ffplay's standard error the steady time (µs) of its start and of
# each picture it presents.
cat >"$work/presenttimes.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
static void note(const char *what)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(stderr, "%s %lld\n", what, (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
}
__attribute__((constructor)) static void started(void)
{
    note("start");
}
void SDL_RenderPresent(void *renderer)
{
    static void (*present)(void *);
    if (!present)
        present = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    note("present");
    present(renderer);
}
EOF
cc -shared -fPIC -O2 -o "$work/presenttimes.so" "$work/presenttimes.c" -ldl

last_cpu=$(($(nproc) - 1))
cores="${BENCH_CORES:-$((last_cpu > 0 ? last_cpu - 1 : 0)),$last_cpu}"

busy_loops=()
start_busy_loops() { # COUNT
    local loop
    for ((loop = 0; loop < $1; loop++)); do
        taskset -c "$cores" bash -c 'while :; do :; done' &
        busy_loops+=($!)
    done
}
stop_busy_loops() {
    if ((${#busy_loops[@]})); then
        kill "${busy_loops[@]}" 2>/dev/null || true
        wait "${busy_loops[@]}" 2>/dev/null || true
    fi
    busy_loops=()
}
trap 'stop_busy_loops; rm -rf "$work"' EXIT

# Each prints "ratio R hold_ms H distance_ms D shown N first_ms F".
play_engine() { # CLIP
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy taskset -c "$cores" "$driver" "$1" | awk '{
        printf "ratio %.2f hold_ms %.0f distance_ms %.0f shown %d first_ms %.0f\n",
            ($20 > 0 ? $18 / $20 : 0), $16, $6, $2, $22 * 1000 }'
}
play_ffplay() { # CLIP
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/presenttimes.so" taskset -c "$cores" \
        ffplay -hide_banner -autoexit -stats -x 395 -y 351 "$1" 2>"$work/ffplay.log" >/dev/null || true
    tr '\r' '\n' <"$work/ffplay.log" | awk -v span="$(awk -v d="$duration" -v r="$rate" 'BEGIN { print d - 1 / r }')" '
        $1 == "start" { start = $2 }
        $1 == "present" { if (shown++ && $2 - last > hold) hold = $2 - last; if (shown == 1) first = $2; last = $2 }
        /A-V:/ { for (i = 1; i < NF; i++) if ($i == "A-V:" && $(i + 1) ~ /^-?[0-9.]+$/) {
                     d = $(i + 1) < 0 ? -$(i + 1) : $(i + 1); if (d > distance) distance = d } }
        END { printf "ratio %.2f hold_ms %.0f distance_ms %.0f shown %d first_ms %.0f\n",
                  (last > start ? span / ((last - start) / 1e6) : 0), hold / 1000, distance * 1000, shown,
                  (first - start) / 1000 }'
}

# The worst of the runs: the lowest real-time ratio, the longest hold, the
# largest distance, the fewest pictures shown, the latest first picture.
worst() {
    awk '{ if (NR == 1 || $2 < ratio) ratio = $2; if ($4 > hold) hold = $4; if ($6 > distance) distance = $6; if (NR == 1 || $8 < shown) shown = $8
           if ($10 > first) first = $10 }
         END { print ratio, hold, distance, shown, first }'
}

for loops in 4 10; do
    start_busy_loops "$loops"
    for clip in "${clips[@]}"; do
        name=${clip%%:*}
        engine_runs=()
        ffplay_runs=()
        engine_turn() { engine_runs+=("$(play_engine "$work/$name.mp4")"); }
        ffplay_turn() { ffplay_runs+=("$(play_ffplay "$work/$name.mp4")"); }
        take_turns "$runs" engine_turn ffplay_turn
        read -r e_ratio e_hold e_distance e_shown e_first < <(printf '%s\n' "${engine_runs[@]}" | worst)
        read -r f_ratio f_hold f_distance f_shown f_first < <(printf '%s\n' "${ffplay_runs[@]}" | worst)
        awk -v name="$name" -v load="$((loops / 2))x" \
            -v er="$e_ratio" -v eh="$e_hold" -v ed="$e_distance" -v es="$e_shown" -v ef="$e_first" \
            -v fr="$f_ratio" -v fh="$f_hold" -v fd="$f_distance" -v fs="$f_shown" -v ff="$f_first" 'BEGIN {
            printf "%-12s %s busy  engine: real time %.2f  first %5.0f ms  hold %5.0f ms  distance %5.0f ms  shown %4d" \
                   "  |  ffplay: real time %.2f  first %5.0f ms  hold %5.0f ms  distance %5.0f ms  shown %4d" \
                   "  |  engine/ffplay: real time %.2f  hold %.2f  distance %.2f\n",
                name, load, er, ef, eh, ed, es, fr, ff, fh, fd, fs,
                (fr > 0 ? er / fr : 0), (fh > 0 ? eh / fh : 0), (fd > 0 ? ed / fd : 0) }'
    done
    stop_busy_loops
done
