# What every benchmark script starts with; sourced right after "set -euo pipefail".
#   root, build, app   the source tree, its build folder and the program folder laid out there
#   work               a scratch folder, removed when the script ends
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

# Brings a benchmark driver up to date and prints its path.
bench_driver() { # TARGET
    cmake --build "$build" --target "$1" >/dev/null
    echo "$build/bench/$1"
}

# ffmpeg, quiet, overwriting its output.
ff() { ffmpeg -hide_banner -nostdin -loglevel error -y "$@"; }

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'
}
