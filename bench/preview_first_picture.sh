#!/usr/bin/env bash
# The main preview's first picture on a file cut short beside the same file
# whole: a 5-minute 720p H.264/AAC recording of about 10 Mbit/s in Matroska
# and in AVI, each also cut at 60 % as a crash or a full disk leaves it, its
# index gone (Matroska's cues and AVI's index stand at the end). The engine
# starts each file headless (dummy sound driver) and the time from the start
# to the first picture on show is taken, with the bytes the process read
# until then, first with the file in the page cache, then with the file
# dropped from it before each start, so that it is read from the disk as a
# first Play after a selection reads it. For each, the median of the runs and
# the cut file's figures over the whole file's: a cut file read whole before
# its first picture shows as a ratio of several times the whole file's bytes,
# and of its time as far as the disk is slower than the decoding. The whole
# and the cut file take turns, so that a change of the machine's load falls
# on both alike.
#   bench/preview_first_picture.sh [runs]      (default 5; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${1:-5}"
driver=$(bench_driver enginebench)

ff -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=10" -f lavfi -i "sine=frequency=440:duration=10" \
    -c:v libx264 -preset ultrafast -crf 16 -g 50 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest "$work/part.mp4"
containers=(mkv avi)
for container in "${containers[@]}"; do
    ff -stream_loop 29 -i "$work/part.mp4" -c copy "$work/whole.$container"
    cp "$work/whole.$container" "$work/cut.$container"
    truncate -s $(($(stat -c %s "$work/whole.$container") * 6 / 10)) "$work/cut.$container"
done

# Drops a file from the page cache, so that its next reading goes to the disk.
uncache() { dd if="$1" iflag=nocache count=0 status=none; }

# Starts FILE once, from the page cache (warm) or the disk (cold), and prints its figures.
start_once() { # FILE warm|cold
    if [[ $2 == cold ]]; then uncache "$1"; fi
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$driver" "$1" first
}

for container in "${containers[@]}"; do
    for cache in warm cold; do
        whole="$work/whole.$container" cut="$work/cut.$container"
        start_once "$whole" warm >/dev/null # the libraries into the cache
        start_whole() { start_once "$whole" "$cache" >>"$whole.$cache"; }
        start_cut() { start_once "$cut" "$cache" >>"$cut.$cache"; }
        take_turns "$runs" start_whole start_cut
        whole_ms=$(awk '{print $2}' "$whole.$cache" | median)
        whole_read=$(awk '{print $4}' "$whole.$cache" | median)
        cut_ms=$(awk '{print $2}' "$cut.$cache" | median)
        cut_read=$(awk '{print $4}' "$cut.$cache" | median)
        awk -v name="$container $cache" -v wm="$whole_ms" -v wr="$whole_read" -v cm="$cut_ms" -v cr="$cut_read" 'BEGIN {
            printf "%-9s first picture  whole %7.1f ms %7.1f MB read   cut at 60 %% %7.1f ms %7.1f MB read   ratio %5.2f time %5.2f bytes\n",
                name, wm, wr / 1048576, cm, cr / 1048576, cm / wm, cr / wr }'
    done
done
