#!/usr/bin/env bash
# What a settings file of a million stray keys (about 50 MB) costs a user: the
# main window starts, a folder is added through Add folder and converted
# (offscreen), once with that file and once with one of a few keys. Prints the
# times of each step and their ratios large / small, then, from a run of each
# under strace, how often zozidezor.ini was opened, read and written, and the
# bytes read and written as whole files (bytes / the file's size).
#   bench/settings_scenario.sh      (build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver settingsscenariobench)
require_built "$driver" "$app/mrqenc"
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }
private_program_folder

mkdir -p "$work/folder" "$work/settings"
ff -f lavfi -i "testsrc=size=160x120:rate=25:duration=1" -f lavfi -i "sine=duration=1" \
    -c:v mpeg4 -c:a aac -shortest "$work/folder/clip.mp4"
# The automatic update check is off in both: its own writes, 11 s after the
# start, would fall inside a slow run and not a fast one.
printf '[config]\nLanguage=1\nupdate1=false\n' >"$work/settings/small.ini"
{
    printf '[config]\nLanguage=1\nupdate1=false\n[other]\n'
    awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "key%07d=a value of some forty characters, %d\n", i, i }'
} >"$work/settings/large.ini"
echo "large settings file: $(du -m "$work/settings/large.ini" | cut -f1) MB"

# Runs the scenario with the named settings file (a fresh copy each time),
# under the command given before it, if any; prints the driver's line.
scenario() { # SETTINGS [COMMAND...]
    local settings="$1"
    shift
    cp "$work/settings/$settings.ini" "$work/app/zozidezor.ini"
    rm -rf "$HOME/Documents"
    (cd "$work/app" && APP_DIR="$app" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        "$@" "$driver" "$work/folder" 2>/dev/null) | grep '^start_ms' || { echo "the scenario failed" >&2; exit 1; }
}

# The settings file's system calls in an strace log written with -y (each
# descriptor with its path): opens to read it, the read calls on it, and its
# saves (Qt writes a nameless file in the program folder, then links it over
# the old one) with their write calls; the bytes moved as whole files. A call
# another thread interrupts ends on a "resumed" line of the same process.
count_calls() { # LOG SIZE
    awk -v size="$2" '
        /openat\(.*zozidezor\.ini", O_RDONLY/ && !/ENOENT/ { opens++ }
        /openat\(.*\/app", O_RDWR\|O_CLOEXEC\|O_TMPFILE/ { saves++ }
        /^[0-9]+ +read\([0-9]+<[^>]*\/zozidezor\.ini>/ { reads++; if (/unfinished/) reading[$1] = 1; else bytesRead += $NF }
        /^[0-9]+ +write\([0-9]+<[^>]*\/app\/#[0-9]+>\(deleted\)/ {
            writes++; if (/unfinished/) writing[$1] = 1; else bytesWritten += $NF }
        /<\.\.\. read resumed>/ && reading[$1] { bytesRead += $NF; delete reading[$1] }
        /<\.\.\. write resumed>/ && writing[$1] { bytesWritten += $NF; delete writing[$1] }
        END { printf "opened to read %d, read calls %d (%.1f files); saved %d times, write calls %d (%.1f files)\n",
              opens, reads, bytesRead / size, saves, writes, bytesWritten / size }' "$1"
}

value() { awk -v key="$1" '{ for (i = 1; i < NF; i++) if ($i == key) print $(i + 1) }' <<<"$2"; }
small=$(scenario small)
large=$(scenario large)
echo "small: $small"
echo "large: $large"
for key in start_ms add_folder_ms convert_ms; do
    awk -v k="$key" -v a="$(value "$key" "$large")" -v b="$(value "$key" "$small")" \
        'BEGIN { printf "%-14s large %8d  small %6d  ratio %6.1f\n", k, a, b, a / (b > 0 ? b : 1) }'
done

for settings in small large; do
    scenario "$settings" strace -f -qq -y -e trace=openat,read,write -o "$work/$settings.strace" >/dev/null
    echo "$settings settings file under strace: $(count_calls "$work/$settings.strace" "$(stat -c %s "$work/settings/$settings.ini")")"
done
