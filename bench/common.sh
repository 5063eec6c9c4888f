# What every benchmark script starts with; sourced right after "set -euo pipefail".
#   root, build, app   the source tree, its build folder and the program folder laid out there
#   work               a scratch folder, removed when the script ends
# A script that sets bench_on_two_cores=1 before sourcing this file runs, with
# everything it starts, on two cores ($BENCH_CPUS, default the first two).
if [[ -n "${bench_on_two_cores:-}" && -z "${BENCH_PINNED:-}" ]]; then
    BENCH_PINNED=1 exec taskset -c "${BENCH_CPUS:-0,1}" "$0" "$@"
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
app="$build/app"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Stops the script unless every named file is there and runnable.
require_built() { # FILE...
    local needed
    for needed in "$@"; do
        [[ -x "$needed" ]] || { echo "build first: $needed is missing" >&2; exit 1; }
    done
}

# Brings a benchmark driver up to date and prints its path; a driver that does
# not build stops the script with the compiler's words.
bench_driver() { # TARGET
    cmake --build "$build" --target "$1" >"$work/driver-build.log" 2>&1 || { cat "$work/driver-build.log" >&2; exit 1; }
    echo "$build/bench/$1"
}

# ffmpeg, quiet, overwriting its output.
ff() { ffmpeg -hide_banner -nostdin -loglevel error -y "$@"; }

# Runs the two commands RUNS times each, taking turns at going first, so that
# a change in the machine's load falls on both alike.
take_turns() { # RUNS FIRST SECOND
    local turn
    for ((turn = 0; turn < $1; turn++)); do
        if ((turn % 2)); then "$3"; "$2"; else "$2"; "$3"; fi
    done
}

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'
}

# Lays out a private program folder in $work/app: the built one's items, with
# its own settings and tmp; the settings' home and runtime folder live in $work too.
private_program_folder() {
    local item
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/app/tmp"
    chmod 700 "$XDG_RUNTIME_DIR"
    for item in "$app"/*; do
        case "$(basename "$item")" in zozidezor.ini | tmp) ;; *) ln -s "$item" "$work/app/" ;; esac
    done
}
