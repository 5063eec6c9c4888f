#!/usr/bin/env bash
# The cost of going through mrqenc: a probe and a short conversion, each run
# through build/app/mrqenc and as the same ffmpeg command run directly; then
# the probe of a WAV file and of raw H.264 streams of about 20 MB and 200 MB,
# which state no length, with the length mrqenc gives against the true one;
# then a trim of 2 s at 40 s of a 60 s 720p clip in MP4, Matroska and MPEG-TS,
# and one of 10 s at 19:45 of a 20-minute recording in MP4, Matroska,
# MPEG-TS, MPEG-PS and AVI with B-pictures, and its sound alone for 60 s from
# 10:00 in MPEG-TS and MPEG-PS (where mrqenc tells ffmpeg's progress from the
# output's own filters), cut by mrqenc after decoding
# against ffmpeg's own seek before the input (fast, though in a program or
# transport stream it cuts other pictures than the range's); the search for
# the seek of a trim from 1:00 to the end of that recording against ffmpeg's
# own seek to 1:00; and a 10 s clip merged with 10 s from 19:10 of it, against
# the plain ffmpeg merge with that input sought.
# Prints the median times of several interleaved runs and their ratio (mrqenc / ffmpeg).
#   bench/mrqenc.sh [runs]      (default 9; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
encoder="${MRQENC:-$app/mrqenc}" # MRQENC: another build to compare
runs="${1:-9}"
require_built "$encoder"

cd "$work"
mkdir x264 && cp "$root/data/x264/libx264-superfast.ffpreset" x264/
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
    -f lavfi -i sine=duration=3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest input.mp4

# Wall time of one run in milliseconds.
run_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Runs the two commands (separated by "--") in turn, so that both see the same
# load on the machine, and prints the medians and their ratio.
compare() {
    local name="$1"
    shift
    local through=() direct=()
    while [[ "$1" != "--" ]]; do through+=("$1"); shift; done
    shift
    direct=("$@")
    local through_times=() direct_times=()
    for ((i = 0; i < runs; i++)); do
        through_times+=("$(run_ms "${through[@]}")")
        direct_times+=("$(run_ms "${direct[@]}")")
    done
    local t d
    t=$(printf '%s\n' "${through_times[@]}" | median)
    d=$(printf '%s\n' "${direct_times[@]}" | median)
    awk -v n="$name" -v t="$t" -v d="$d" \
        'BEGIN {printf "%-20s mrqenc %6d ms   ffmpeg %6d ms   ratio %.3f\n", n, t, d, t / d}'
}

compare probe "$encoder" -i input.mp4 -- ffmpeg -hide_banner -nostdin -i input.mp4

compare convert "$encoder" -i input.mp4 -vf scale=320:240,mp=eq2=1.0:1:0:1 -y -b:v 500K \
    -vcodec libx264 -fpre x264/libx264-superfast.ffpreset -threads 0 -acodec libfaac -ab 96K out1.mp4 -- \
    ffmpeg -hide_banner -nostdin -y -i input.mp4 -vf scale=320:240 -b:v 500k \
    -vcodec libx264 -preset superfast -threads 0 -acodec aac -b:a 96k -map '0:V:0?' -map '0:a:0?' out2.mp4

compare_probe() { # NAME FILE
    compare "$1" "$encoder" -i "$2" -- ffmpeg -hide_banner -nostdin -i "$2"
}

# The length in seconds that mrqenc's probe states for FILE.
probed_seconds() { # FILE
    "$encoder" -i "$1" 2>&1 | awk -F'[ :,]+' '/Duration:/ {print $3 * 3600 + $4 * 60 + $5; exit}'
}

ff -f lavfi -i sine=duration=60 -c:a pcm_s16le tone.wav
compare_probe "probe wav" tone.wav

# Noise keeps the stream large; streams joined byte by byte are one longer stream.
ff -f lavfi -i "testsrc=size=640x480:rate=25:duration=20,noise=alls=30:allf=t" -c:v libx264 -preset ultrafast \
    -pix_fmt yuv420p -f h264 raw20.h264
for ((i = 0; i < 10; i++)); do cat raw20.h264; done >raw200.h264
for stream in "raw20.h264 20" "raw200.h264 200"; do
    set -- $stream
    compare_probe "probe $(($(stat -c %s "$1") >> 20)) MB raw" "$1"
    awk -v p="$(probed_seconds "$1")" -v t="$2" \
        'BEGIN {printf "%-10s probed %.2f s of %d s   error %.2f %%\n", "", p, t, (p - t) * 100 / t}'
done

# A key picture every 10 s, as a camera might write.
ff -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=60" -f lavfi -i sine=duration=60 -c:v libx264 \
    -preset ultrafast -g 250 -bf 3 -pix_fmt yuv420p -c:a aac clip.mp4
ff -i clip.mp4 -c copy clip.mkv
ff -i clip.mp4 -c copy clip.ts
for container in mp4 mkv ts; do
    compare "trim $container" "$encoder" -ss 40 -t 2 -i "clip.$container" -y -vcodec libx264 \
        -fpre x264/libx264-superfast.ffpreset -acodec libfaac -ab 96K "cut1.$container.mp4" -- \
        ffmpeg -hide_banner -nostdin -y -ss 40 -t 2 -i "clip.$container" -vcodec libx264 -preset superfast \
        -acodec aac -b:a 96k -map '0:V:0?' -map '0:a:0?' "cut2.$container.mp4"
done

# Twenty minutes with B-pictures and a key picture every 10 s; as MPEG-2 in a
# program stream, a key picture every 15 pictures, as on a DVD.
ff -f lavfi -i "testsrc=size=640x360:rate=25:duration=1200" -f lavfi -i sine=duration=1200 -c:v libx264 \
    -preset ultrafast -bf 3 -g 250 -pix_fmt yuv420p -c:a aac long.mp4
for container in mkv ts avi; do
    ff -i long.mp4 -c copy "long.$container"
done
ff -i long.mp4 -c:v mpeg2video -q:v 5 -bf 2 -g 15 -c:a mp2 -f vob long.mpg
for container in mp4 mkv ts mpg avi; do
    compare "10 s at 19:45 $container" "$encoder" -ss 1185 -t 10 -i "long.$container" -y -vcodec libx264 \
        -fpre x264/libx264-superfast.ffpreset -acodec libfaac -ab 96K "long1.$container.mp4" -- \
        ffmpeg -hide_banner -nostdin -y -ss 1185 -t 10 -i "long.$container" -vcodec libx264 -preset superfast \
        -acodec aac -b:a 96k -map '0:V:0?' -map '0:a:0?' "long2.$container.mp4"
done
for container in ts mpg; do
    compare "60 s sound at 10:00 $container" "$encoder" -ss 600 -t 60 -i "long.$container" -y -vn \
        -acodec libmp3lame -ab 128K "sound1.$container.mp3" -- \
        ffmpeg -hide_banner -nostdin -y -ss 600 -t 60 -i "long.$container" -vn -acodec libmp3lame -b:a 128k \
        -map '0:a:0?' "sound2.$container.mp3"
done

# How long mrqenc's probe looks for the seek of a trim that runs to the end,
# which it must find without reading the range.
for container in ts mpg; do
    compare "seek to the end $container" "$(dirname "$encoder")/mediaprobe" -seekpoint 60000000 - picture "long.$container" -- \
        ffmpeg -hide_banner -nostdin -ss 60 -i "long.$container" -frames:v 1 -f null -
done

ff -f lavfi -i "testsrc=size=640x360:rate=25:duration=10" -f lavfi -i sine=duration=10 -c:v libx264 -preset ultrafast \
    -pix_fmt yuv420p -c:a aac clip10.mp4
for container in ts mpg mp4 avi; do
    compare "merge with $container" "$encoder" -si -y -vf scale=640:360 -i clip10.mp4 -ss 1150 -t 10 -vf scale=640:360 \
        -i "long.$container" -b:v 500K -vcodec libx264 -fpre x264/libx264-superfast.ffpreset -acodec libfaac -ab 96K \
        -aspect 640:360 "merge1.$container.mp4" -- \
        ffmpeg -hide_banner -nostdin -y -i clip10.mp4 -ss 1150 -t 10 -i "long.$container" -filter_complex \
        "[0:V:0]scale=640:360,setsar=1[v0];[1:V:0]scale=640:360,setsar=1[v1];[v0][0:a:0][v1][1:a:0]concat=n=2:v=1:a=1[v][a]" \
        -map "[v]" -map "[a]" -b:v 500k -vcodec libx264 -preset superfast -acodec aac -b:a 96k "merge2.$container.mp4"
done
