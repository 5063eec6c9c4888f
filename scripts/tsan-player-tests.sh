#!/usr/bin/env bash
# Builds the preview engine's tests with ThreadSanitizer in build-tsan/ and runs
# them headless. Too slow for every ./test run on two cores, so run by hand
# after changing the engine's threads:
#   scripts/tsan-player-tests.sh
# TSAN_BUILD_JOBS=N builds with N jobs at once (else one per processor).
# Run them outside gdb: under gdb, once a test has made a fixture with ffmpeg
# (QProcess starts it as a vfork child), ThreadSanitizer stops seeing the GUI
# thread's locks and reports every variable it shares under a mutex.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-tsan"
tests=(test_player_engine test_playback_packetfifo)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" --parallel "${TSAN_BUILD_JOBS:-$(nproc)}" --target "${tests[@]}"
media="$build/test-media"
"$root/tests/support/make-media.sh" "$media"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TEST_MEDIA_DIR="$media"
# ThreadSanitizer opens the playback module from its own library, whose run
# path does not lead to the program folder as the test programs' run path does.
export LD_LIBRARY_PATH="$build/app"
# The system's libraries are not instrumented: reports must come from our code.
# Some tests make their fixture with ffmpeg once the engine's threads exist.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$root/scripts/tsan-suppressions.txt"
for test in "${tests[@]}"; do
    HOME="$build/test-home/$test" "$build/tests/$test"
done
