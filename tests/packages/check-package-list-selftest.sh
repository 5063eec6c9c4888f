#!/usr/bin/env bash
# Runs check-package-list.sh (with the same arguments) over a copy of the
# package list that leaves out packages whose files are used in each way the
# checker knows, and fails unless each of them is named with its use.
set -euo pipefail
checker="$(dirname "$0")/check-package-list.sh"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT

# PACKAGE LEFT OUT|WHAT THE CHECKER NAMES IT FOR
cases=(
    'libfontconfig-dev|pkg-config module fontconfig'
    'qt6-tools-dev|CMake package Qt6 component LinguistTools'
    'xauth|program xauth'
    'fonts-noto-cjk|font Noto Sans CJK JP'
    'qt6-image-formats-plugins|Qt plugin'
)

left_out=()
for entry in "${cases[@]}"; do
    left_out+=("${entry%%|*}")
done
grep -vxF "${left_out[@]/#/-e}" "$1/scripts/packages.txt" >"$list"

status=0
report="$(PACKAGE_LIST="$list" bash "$checker" "$@")" || status=$?
failed=0
if [[ $status -ne 1 ]]; then
    echo "the checker ended with status $status, not 1"
    failed=1
fi
for entry in "${cases[@]}"; do
    package="${entry%%|*}"
    use="${entry#*|}"
    if ! grep -q "^$use (.*) comes from $package, " <<<"$report"; then
        echo "not named: $package for its $use"
        failed=1
    fi
done
[[ $failed -eq 0 ]] || { echo "The checker said:"; echo "$report"; }
exit $failed
