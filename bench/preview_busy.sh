#!/usr/bin/env bash
# The preview engine beside ffplay on a busy machine: each plays the same 20 s
# H.264/AAC clips (1080p, 1080p 10-bit, 640x480; a key picture every 250, as
# the encoder gives by default) to their end, headless with the dummy sound
# driver, on two cores of their own (BENCH_CORES, default the last two of the
# machine) kept busy by 4 and then 10 busy loops: twice and five times more
# work than the cores can do. ffplay shows its pictures through SDL's dummy
# video driver in a window of the main window's preview size; a small
# preloaded library notes the time of each picture it presents.
# Each then plays the clip again and seeks while playing, to the 20 places of
# bench/seekplaces.h, each once the picture of the seek before has stood
# 300 ms: the engine by its seek request, ffplay by a right click at that
# place of its window's width, which the preloaded library hands it as if
# the user had clicked. The engine then drags its position knob over the 20
# places of bench/seekplaces.h, a seek request every 40 ms, and releases it.
# For each clip and load, and each player, prints:
#   real time   the stamp of the last picture shown over the wall time from the
#               player's start to it (ffplay's last picture is taken to be the
#               clip's last, which both always show): 1.00 at the sound's pace,
#               less by the time the player takes to open the file and start
#   first       when the first picture came on show, from the player's start
#   seek        the median / the longest time from a seek's request to its
#               first picture on show (the key picture before the place asked for)
#   exact       engine: the median / the longest time from a seek's request
#               to the picture at the place asked for on show
#   drag        engine: the time from the drag's last request to the
#               picture at its place on show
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
# each picture it presents. With BENCH_SEEKS (places in percent) it also hands
# ffplay a right click at each place of its window's width (BENCH_SEEK_WIDTH),
# the first a second after the first picture, each next one 300 ms after the
# picture of the one before, and notes how long each took from the click to
# the first picture presented after ffplay sought; then it hands ffplay a quit.
cat >"$work/presenttimes.c" <<'EOF'
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long now(void)
{
    struct timespec moment;
    clock_gettime(CLOCK_MONOTONIC, &moment);
    return (long long)moment.tv_sec * 1000000 + moment.tv_nsec / 1000;
}

static void note(const char *what, long long value)
{
    fprintf(stderr, "%s %lld\n", what, value);
}

enum { most_places = 64 };
static int places[most_places], place_count, next_place, width;
static long long first_presented, next_seek_at, requested_at;
static int awaited; /* a seek was asked for and its picture is not yet out */
static int sought;  /* ffplay's reading thread has sought since (atomic) */

__attribute__((constructor)) static void started(void)
{
    note("start", now());
    const char *list = getenv("BENCH_SEEKS");
    const char *seek_width = getenv("BENCH_SEEK_WIDTH");
    char *rest;
    width = seek_width ? atoi(seek_width) : 0;
    while (list && place_count < most_places) {
        const long place = strtol(list, &rest, 10);
        if (rest == list)
            break;
        places[place_count++] = (int)place;
        list = rest;
    }
}

int avformat_seek_file(void *context, int stream, long long earliest, long long target, long long latest, int flags)
{
    static int (*seek)(void *, int, long long, long long, long long, int);
    if (!seek)
        seek = (int (*)(void *, int, long long, long long, long long, int))dlsym(RTLD_NEXT, "avformat_seek_file");
    const int result = seek(context, stream, earliest, target, latest, flags);
    __atomic_store_n(&sought, 1, __ATOMIC_RELEASE);
    return result;
}

void SDL_RenderPresent(SDL_Renderer *renderer)
{
    static void (*present)(SDL_Renderer *);
    if (!present)
        present = (void (*)(SDL_Renderer *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const long long moment = now();
    note("present", moment);
    if (!first_presented) {
        first_presented = moment;
        next_seek_at = moment + 1000000;
    }
    if (awaited && __atomic_load_n(&sought, __ATOMIC_ACQUIRE)) {
        note("seek_shown", moment - requested_at);
        awaited = 0;
        next_seek_at = moment + 300000;
    }
    present(renderer);
}

int SDL_PeepEvents(SDL_Event *events, int count, SDL_eventaction action, Uint32 first_type, Uint32 last_type)
{
    static int (*peep)(SDL_Event *, int, SDL_eventaction, Uint32, Uint32);
    if (!peep)
        peep = (int (*)(SDL_Event *, int, SDL_eventaction, Uint32, Uint32))dlsym(RTLD_NEXT, "SDL_PeepEvents");
    const int got = peep(events, count, action, first_type, last_type);
    if (got || action != SDL_GETEVENT || count < 1 || !place_count || !first_presented || awaited || now() < next_seek_at)
        return got;
    SDL_zero(events[0]);
    if (next_place == place_count) {
        events[0].type = SDL_QUIT;
        return 1;
    }
    events[0].type = SDL_MOUSEBUTTONDOWN;
    events[0].button.button = SDL_BUTTON_RIGHT;
    events[0].button.state = SDL_PRESSED;
    events[0].button.x = (width * places[next_place++] + 50) / 100;
    __atomic_store_n(&sought, 0, __ATOMIC_RELEASE);
    awaited = 1;
    requested_at = now();
    return 1;
}
EOF
cc -shared -fPIC -O2 $(pkg-config --cflags sdl2) -o "$work/presenttimes.so" "$work/presenttimes.c" -ldl
# The places the engine seeks to, which ffplay is clicked at.
seek_places=$("$driver" seek-places)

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
# Each prints "seek_median_ms M seek_max_ms X exact_median_ms E exact_max_ms Y
# drag_ms D" (ffplay, which does not seek to the picture asked for, 0 for the
# last three); a run that did not finish its seeks counts as 10 s for each.
did_not_finish="seek_median_ms 10000 seek_max_ms 10000 exact_median_ms 10000 exact_max_ms 10000 drag_ms 10000"
seek_engine() { # CLIP
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy taskset -c "$cores" "$driver" "$1" seeks || echo "$did_not_finish"
}
seek_ffplay() { # CLIP
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/presenttimes.so" BENCH_SEEKS="$seek_places" \
        BENCH_SEEK_WIDTH=395 timeout 120 taskset -c "$cores" \
        ffplay -hide_banner -x 395 -y 351 "$1" 2>"$work/ffplay.log" >/dev/null || true
    awk -v seeks="$(wc -w <<<"$seek_places")" -v failed="$did_not_finish" '$1 == "seek_shown" { took[n++] = $2 / 1000 }
        END { if (n < seeks) { print failed; exit }
              for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (took[j] < took[i]) { t = took[i]; took[i] = took[j]; took[j] = t }
              printf "seek_median_ms %.0f seek_max_ms %.0f exact_median_ms 0 exact_max_ms 0 drag_ms 0\n",
                  (n % 2 ? took[(n - 1) / 2] : (took[n / 2 - 1] + took[n / 2]) / 2), took[n - 1] }' \
        "$work/ffplay.log"
}

# The worst of the runs: the lowest real-time ratio, the longest hold, the
# largest distance, the fewest pictures shown, the latest first picture, the
# longest median and longest seek, to the first picture and to the exact one,
# and the longest drag.
worst() {
    awk '{ if (NR == 1 || $2 < ratio) ratio = $2; if ($4 > hold) hold = $4; if ($6 > distance) distance = $6; if (NR == 1 || $8 < shown) shown = $8
           if ($10 > first) first = $10; if ($12 > seek) seek = $12; if ($14 > longest) longest = $14
           if ($16 > exact) exact = $16; if ($18 > exactLongest) exactLongest = $18; if ($20 > drag) drag = $20 }
         END { print ratio, hold, distance, shown, first, seek, longest, exact + 0, exactLongest + 0, drag + 0 }'
}

for loops in 4 10; do
    start_busy_loops "$loops"
    for clip in "${clips[@]}"; do
        name=${clip%%:*}
        engine_runs=()
        ffplay_runs=()
        engine_turn() { engine_runs+=("$(play_engine "$work/$name.mp4") $(seek_engine "$work/$name.mp4")"); }
        ffplay_turn() { ffplay_runs+=("$(play_ffplay "$work/$name.mp4") $(seek_ffplay "$work/$name.mp4")"); }
        take_turns "$runs" engine_turn ffplay_turn
        read -r e_ratio e_hold e_distance e_shown e_first e_seek e_longest e_exact e_exact_longest e_drag \
            < <(printf '%s\n' "${engine_runs[@]}" | worst)
        read -r f_ratio f_hold f_distance f_shown f_first f_seek f_longest _ < <(printf '%s\n' "${ffplay_runs[@]}" | worst)
        awk -v name="$name" -v load="$((loops / 2))x" \
            -v er="$e_ratio" -v eh="$e_hold" -v ed="$e_distance" -v es="$e_shown" -v ef="$e_first" -v esm="$e_seek" -v esx="$e_longest" \
            -v eem="$e_exact" -v eex="$e_exact_longest" -v edr="$e_drag" \
            -v fr="$f_ratio" -v fh="$f_hold" -v fd="$f_distance" -v fs="$f_shown" -v ff="$f_first" -v fsm="$f_seek" -v fsx="$f_longest" '
            function over(a, b) { return b > 0 ? a / b : 0 }
            BEGIN {
            printf "%-12s %s busy  engine: real time %.2f  first %5.0f ms  seek %5.0f/%5.0f ms  exact %5.0f/%5.0f ms  drag %5.0f ms" \
                   "  hold %5.0f ms  distance %5.0f ms  shown %4d" \
                   "  |  ffplay: real time %.2f  first %5.0f ms  seek %5.0f/%5.0f ms  hold %5.0f ms  distance %5.0f ms  shown %4d" \
                   "  |  engine/ffplay: real time %.2f  first %.2f  seek %.2f/%.2f  hold %.2f  distance %.2f\n",
                name, load, er, ef, esm, esx, eem, eex, edr, eh, ed, es, fr, ff, fsm, fsx, fh, fd, fs,
                over(er, fr), over(ef, ff), over(esm, fsm), over(esx, fsx), over(eh, fh), over(ed, fd) }'
    done
    stop_busy_loops
done
