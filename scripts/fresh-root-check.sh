#!/usr/bin/env bash
# Shows that the README's two commands work on a fresh Debian 12: builds a
# minimal bookworm root with mmdebstrap (from the Debian mirror this machine is
# configured with), clones the committed HEAD of a repository into it, starts
# the headless ./run there and waits until the main window is up and stays up,
# then runs ./test there. Run it as root, on a Debian machine with mmdebstrap,
# git and x11-utils; it takes about half an hour, more on a busy machine.
#
# Usage: fresh-root-check.sh [REPOSITORY [WORK-FOLDER]]
#   REPOSITORY   a git repository or worktree whose HEAD is checked (default: this one)
#   WORK-FOLDER  where the root and the logs go (default: a new folder in /var/tmp);
#                the root is removed at the end unless KEEP_ROOT=1 is set
#   JOBS         (environment) the processors the root's build and tests may use (default 4)
# Prints each step with its time and ends with status 0 only when both commands passed.
set -euo pipefail

readonly TITLE="Velt TS Converter"
readonly PROJECT=/root/velt
readonly BUILD_MINUTES=90      # ./run's installation and build, at most
readonly WINDOW_SECONDS=120    # from the program's start to its shown main window, at most
readonly STAYS_UP_SECONDS=15

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

step() { # NAME
    step_name="$1"
    step_start=$SECONDS
    echo "== $1 ($(date -u +%H:%M:%S) UTC)"
}

step_done() {
    echo "   $step_name: passed in $(minutes $((SECONDS - step_start)))"
}

minutes() { # SECONDS
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

# The machine's apt source files that name a Debian archive, for the root to use as they are.
debian_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] && grep -Eq '^[^#]*(deb|URIs:).*/debian' "$file" && echo "$file"
    done
    return 0
}

# Runs a command line in the project's clone inside the root, as a fresh login
# would: a plain environment without display, and at most $JOBS processors.
in_root() { # COMMAND-LINE
    taskset -c "0-$((JOBS - 1))" nice -n 10 chroot "$root" \
        env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
        bash -c "cd $PROJECT && $1"
}

# The root's processes share this machine's network, where an X server's
# abstract socket is seen by every other X server: the display numbers below a
# random one are marked as taken in the root, so that ./run's Xvfb does not
# meet one of this machine's.
reserve_low_displays() {
    local first=$((200 + RANDOM % 700)) number
    for ((number = 0; number < first; number++)); do
        : >"$root/tmp/.X$number-lock"
    done
}

# The process id of the running program inside the root, if any.
program_pid() {
    pgrep -x veltconverter | head -n 1
}

# VARIABLE's value in the environment of process PID.
environment_of() { # PID VARIABLE
    tr '\0' '\n' <"/proc/$1/environ" | sed -n "s/^$2=//p"
}

# Whether a window titled $TITLE is mapped on the program's display (Qt
# gives the title to an unmapped helper window as well).
main_window_shown() { # PID
    local window
    local -x DISPLAY XAUTHORITY
    DISPLAY="$(environment_of "$1" DISPLAY)"
    XAUTHORITY="$root$(environment_of "$1" XAUTHORITY)"
    for window in $(xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$TITLE\": .*/\1/p"); do
        xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" && return
    done
    return 1
}

wait_for_program() { # RUN-PID
    local deadline=$((SECONDS + BUILD_MINUTES * 60))
    until [[ -n "$(program_pid)" ]]; do
        kill -0 "$1" 2>/dev/null || { tail -n 30 "$work/run.log" >&2; fail "./run ended before the program started (log: $work/run.log)"; }
        ((SECONDS < deadline)) || fail "./run did not start the program within $BUILD_MINUTES minutes"
        sleep 5
    done
}

wait_for_main_window() { # PROGRAM-PID
    local deadline=$((SECONDS + WINDOW_SECONDS))
    until main_window_shown "$1"; do
        kill -0 "$1" 2>/dev/null || { tail -n 30 "$work/run.log" >&2; fail "the program ended before its main window showed"; }
        ((SECONDS < deadline)) || fail "no window titled \"$TITLE\" showed within $WINDOW_SECONDS s"
        sleep 1
    done
}

check_run() {
    step "./run until the main window shows and stays up"
    reserve_low_displays
    in_root ./run >"$work/run.log" 2>&1 &
    local run_pid=$! program
    wait_for_program "$run_pid"
    program="$(program_pid)"
    wait_for_main_window "$program"
    sleep "$STAYS_UP_SECONDS"
    main_window_shown "$program" || fail "the main window did not stay up for $STAYS_UP_SECONDS s"
    kill "$program"
    wait "$run_pid" || true
    step_done
}

check_test() {
    step "./test"
    if ! in_root ./test >"$work/test.log" 2>&1; then
        grep -A40 "tests passed" "$work/test.log" >&2 || tail -n 40 "$work/test.log" >&2
        fail "./test failed (log: $work/test.log)"
    fi
    grep "tests passed" "$work/test.log"
    step_done
}

# Inside a mount and process namespace of its own: the root's mounts and
# processes end with it.
inside() {
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    check_run
    check_test
}

make_root() {
    step "a minimal Debian 12 root"
    local sources
    mapfile -t sources < <(debian_sources)
    [[ ${#sources[@]} -gt 0 ]] || fail "no Debian archive in this machine's apt sources"
    nice -n 10 mmdebstrap --quiet --mode=root --variant=apt bookworm "$root" "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 ||
        { tail -n 30 "$work/mmdebstrap.log" >&2; fail "mmdebstrap (log: $work/mmdebstrap.log)"; }
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    step_done
}

clone_project() { # REPOSITORY
    local commit
    commit="$(git -C "$1" rev-parse HEAD)"
    git clone --quiet --no-checkout "$1" "$root$PROJECT"
    git -C "$root$PROJECT" checkout --quiet --detach "$commit"
    echo "== project $commit cloned into the root"
}

main() {
    [[ $(id -u) -eq 0 ]] || fail "run as root: the root is made and entered with chroot"
    local tool
    for tool in mmdebstrap git xwininfo unshare chroot; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    local repository="${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
    work="${2:-$(mktemp -d /var/tmp/fresh-root.XXXXXX)}"
    mkdir -p "$work"
    work="$(realpath "$work")"
    root="$work/root"
    [[ ! -e "$root" ]] || fail "$root exists already"
    export JOBS="${JOBS:-4}" work root
    echo "Work folder: $work"
    local started=$SECONDS status=0
    make_root
    clone_project "$repository"
    unshare --mount --pid --fork --mount-proc bash "${BASH_SOURCE[0]}" --inside || status=$?
    [[ "${KEEP_ROOT:-0}" == 1 ]] || rm -rf --one-file-system "$root"
    echo "== total $(minutes $((SECONDS - started))), $([[ $status -eq 0 ]] && echo passed || echo FAILED)"
    return "$status"
}

if [[ "${1:-}" == --inside ]]; then
    inside
else
    main "$@"
fi
