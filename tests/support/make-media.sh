#!/usr/bin/env bash
# Makes the small media fixtures of a test run into the folder given as $1.
# Every file comes from ffmpeg's lavfi sources; nothing is committed.
set -euo pipefail
out="$1"
mkdir -p "$out"
cd "$out"
stamp="$(md5sum "${BASH_SOURCE[0]}" | cut -d" " -f1)"
[[ -f .complete && "$(cat .complete)" == "$stamp" ]] && exit 0

ff() { ffmpeg -hide_banner -nostdin -loglevel error -y "$@"; }
video="testsrc=size=320x240:rate=25:duration=4"
tone="sine=frequency=440:sample_rate=44100:duration=4"

ff -f lavfi -i "$video" -f lavfi -i "$tone" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 96k -shortest h264_aac.mp4
ff -f lavfi -i "$video" -f lavfi -i "$tone" -c:v mpeg4 -q:v 5 -c:a libmp3lame -b:a 128k -shortest mpeg4_mp3.avi
ff -f lavfi -i "$tone" -c:a libmp3lame -b:a 128k audio.mp3
ff -f lavfi -i "$tone" -c:a pcm_s16le audio.wav
ff -f lavfi -i "testsrc=size=720x576:rate=25:duration=2" -f lavfi -i "sine=duration=2" -vf setsar=16/15 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest pal_16x15.mp4
ff -f lavfi -i "testsrc=size=720x576:rate=25:duration=1" -vf setsar=64/45 -c:v libx264 -preset ultrafast -pix_fmt yuv420p pal_64x45.mp4
ff -f lavfi -i "$video" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -color_primaries bt709 -color_trc bt709 -colorspace bt709 bt709.mp4
ff -f lavfi -i "$video" -c:v libx264 -preset ultrafast -pix_fmt yuv420p video_only.mp4
ff -f lavfi -i "color=c=red:size=64x64:duration=1" -frames:v 1 cover.png
ff -i audio.mp3 -i cover.png -map 0 -map 1 -c copy -id3v2_version 3 -disposition:v attached_pic -metadata title="DAR 16:9 at 128 kb/s" cover.mp3
for rate in 30 25 24; do
    ff -f lavfi -i "testsrc=size=320x240:rate=$rate:duration=2" -f lavfi -i "sine=duration=2" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest "rate_$rate.mp4"
done
ff -f lavfi -i "testsrc=size=1440x1080:rate=25:duration=1" -vf setsar=4/3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p anamorphic_16x9.mp4
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=1" -c:v libx264 -preset ultrafast -pix_fmt yuv422p10le ten_bit_422.mp4
# The preview engine's clips: each picture's grey level tells its number (2 N + 16),
# lossless in Matroska, nearly so in MPEG-TS (which starts its clock above 0).
numbered="color=c=black:size=64x48:rate=25:duration=4,format=yuv420p,geq=lum='2*N+16':cb=128:cr=128"
ff -f lavfi -i "$numbered" -f lavfi -i "$tone" -c:v ffv1 -c:a pcm_s16le frame_numbers.mkv
ff -i frame_numbers.mkv -c:v mpeg2video -g 1 -q:v 1 -c:a mp2 -f mpegts frame_numbers.ts
ff -f lavfi -i "$numbered" -c:v ffv1 frame_numbers_no_sound.mkv
# Two pictures with their sound: fewer than a playback's start queues.
ff -i frame_numbers.mkv -t 0.08 -c copy two_pictures.mkv
ff -i frame_numbers.mkv -c copy -output_ts_offset 10 frame_numbers_from_10s.mkv
# H.264 with a key picture only at the start, as most cameras write within a few seconds.
ff -f lavfi -i "$numbered" -f lavfi -i "$tone" -c:v libx264 -preset ultrafast -qp 0 -g 250 -pix_fmt yuv420p -c:a aac frame_numbers_one_key.mp4
# A recording whose sound starts two seconds after its pictures.
ff -f lavfi -i "$numbered" -itsoffset 2 -f lavfi -i "sine=duration=2" -c:v ffv1 -c:a pcm_s16le frame_numbers_sound_from_2s.mkv
# And one whose sound misses its second second.
ff -f lavfi -i "$numbered" -f lavfi -i "$tone" -af "aselect='not(between(t,1,2))'" -c:v ffv1 -c:a pcm_s16le frame_numbers_sound_gap.mkv
# A recording whose sound stops after its first second while its pictures go on.
ff -f lavfi -i "$numbered" -f lavfi -i "sine=duration=1" -c:v ffv1 -c:a pcm_s16le frame_numbers_sound_1s.mkv
ff -f lavfi -i "testsrc=size=320x240:rate=30:duration=2" -f lavfi -i "sine=duration=2" -ac 6 -c:v libx264 -preset ultrafast -pix_fmt yuv420p10le -c:a aac -shortest tenbit_51.mp4
# Pictures turned by their display matrix (the mov muxer's "rotate" flag),
# each showing upright a white mark in its top-left corner; 270 is the -90 of
# a phone held upright.
mark="drawbox=x=0:y=0:w=72:h=72:color=white:t=fill"
portrait="color=c=black:size=360x640:rate=25:duration=1,$mark"
landscape="color=c=black:size=640x360:rate=25:duration=1,$mark"
for turn in "90 $portrait transpose=1" "270 $portrait transpose=2" "180 $landscape hflip,vflip"; do
    read -r degrees upright stored <<< "$turn"
    ff -f lavfi -i "$upright" -vf "$stored" -c:v libx264 -preset ultrafast -pix_fmt yuv420p stored.mp4
    ff -i stored.mp4 -c copy -metadata:s:v rotate="$degrees" -f mov "rotated_$degrees.mov"
done
rm stored.mp4
# A 16:9 DVD picture: 720x480 of 32:27 pixels, with the same mark.
ff -f lavfi -i "color=c=black:size=720x480:rate=25:duration=1,$mark,setsar=32/27" -c:v libx264 -preset ultrafast -pix_fmt yuv420p dvd_32x27.mp4
# What a device profile must bring within its limits: 1080p at 59.94 frames
# per second, 10-bit, 5.1 sound.
ff -f lavfi -i "testsrc2=size=1920x1080:rate=60000/1001:duration=1" -f lavfi -i "sine=frequency=440:duration=1" -af "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0" -c:v libx264 -preset ultrafast -pix_fmt yuv420p10le -c:a aac -shortest device_source.mp4
ff -f lavfi -i "$video" -f lavfi -i "sine=duration=3.5" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac sound_ends_early.mkv
printf '1\n00:00:00,000 --> 00:00:01,000\nNo pictures, no sound.\n' > subtitles_only.srt
ff -i subtitles_only.srt subtitles_only.mkv
head -c 3000 h264_aac.mp4 > truncated.mp4
# A Matroska recording cut short: the first half of the file, without the index
# that Matroska writes at its end.
ff -i h264_aac.mp4 -c copy whole.mkv
head -c "$(( $(stat -c %s whole.mkv) / 2 ))" whole.mkv > cut_short.mkv
rm whole.mkv
# An MP4 with its index at the front, cut short: the index names ten seconds
# of pictures and sound, the file holds about half of them.
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=10" -f lavfi -i "sine=duration=10" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -movflags +faststart whole.mp4
head -c "$(( $(stat -c %s whole.mp4) / 2 ))" whole.mp4 > cut_short.mp4
rm whole.mp4
# A recording of seventeen and a half minutes, whose times pass 16:40 (a
# thousand million microseconds): each picture tells its number below 10000
# in two halves, as the long numbered clips do; B-pictures, a key picture
# every 10 s, its sound throughout. The same streams in four containers, and
# as MPEG-2 in a program stream.
long="color=c=black:size=16x8:rate=25:duration=1050,format=yuv420p"
long+=",geq=lum='2*if(lt(X,W/2),mod(N,100),mod(floor(N/100),100))+16':cb=128:cr=128,scale=64:48:flags=neighbor"
ff -f lavfi -i "$long" -f lavfi -i "sine=duration=1050:sample_rate=22050" -c:v libx264 -preset ultrafast -bf 3 -g 250 -c:a aac -b:a 32k long_numbers.mp4
for container in ts mkv avi; do
    ff -i long_numbers.mp4 -c copy "long_numbers.$container"
done
ff -i long_numbers.mp4 -c:v mpeg2video -q:v 4 -bf 2 -g 250 -c:a mp2 -b:a 64k -f mpeg long_numbers.mpg
printf 'This is not a media file.\n' > notes.txt
head -c 4096 /dev/urandom > not_media.mp4
echo "$stamp" > .complete
