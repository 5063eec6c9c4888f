#!/usr/bin/env bash
# Figures of how the code is laid out: methods per class, switches on Parameter,
# files per main-window form widget. Run from the repository's root.
set -u
methods_of() {  # class: member functions defined (in .cpp or inline in a header)
    ctags -R -f - --languages=C++ --langmap=C++:+.h --kinds-C++=f --fields=+s \
        arguments settings devices platform jobcore widgets jobs catalogue player parameters editor playback shell \
        | awk -F'\t' -v c="class:$1" '$0 ~ c"(\t|$)" {print $1}' | wc -l
}
echo "== member functions per class"
for c in MainWindow nextPlayer ComboBox settingDialog; do printf '%-14s %s\n' "$c" "$(methods_of "$c")"; done
echo "== switch statements on a Parameter"
grep -rnE 'switch \((parameter|p|param|which)\)' --include=*.cpp arguments settings devices platform jobcore widgets jobs catalogue player parameters editor playback shell | wc -l
echo "== main-window form widgets: files in shell/ touching each"
widgets=$(grep -oE 'name="[A-Za-z_0-9]+"' shell/MainWindowForm.ui | sed 's/name="//;s/"//' | sort -u)
# The dialogs' own forms (about, exit, ...) reuse some names: their files are left out.
files=$(grep -L -E '#include "ui_[A-Za-z]+\.h"' shell/*.cpp shell/*.h; grep -l '#include "ui_MainWindowForm.h"' shell/*.cpp)
total=0; shared=0
for w in $widgets; do
    n=$(grep -lE "(ui|form)(->|\.)$w\b" $files 2>/dev/null | wc -l)
    [ "$n" -gt 0 ] || continue
    total=$((total+1)); [ "$n" -gt 1 ] && shared=$((shared+1))
    printf '%3d %s\n' "$n" "$w"
done | sort -rn | head -12
for w in $widgets; do
    n=$(grep -lE "(ui|form)(->|\.)$w\b" $files 2>/dev/null | wc -l)
    echo "$n"
done | awk '$1>0{t++} $1>1{s++} END{print "form names used in shell/: " t ", touched by more than one file: " s}'
