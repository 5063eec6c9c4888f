#!/usr/bin/env bash
# Figures of how the code is laid out: methods per class, decisions on a
# Parameter, files per main-window form widget, slots named after form widgets,
# tests that call a slot by name and the files naming every parameter. Run
# from the repository's root.
set -u
sources="arguments settings devices platform jobcore widgets jobs catalogue player parameters editor playback shell"

# Member functions defined (in .cpp or inline in a header), with their class.
# shellcheck disable=SC2086
tags=$(ctags -R -f - --languages=C++ --langmap=C++:+.h --kinds-C++=f --fields=+s $sources)
methods_of() {  # class
    awk -F'\t' -v c="class:$1" '$0 ~ c"(\t|$)" {print $1}' <<< "$tags" | wc -l
}
echo "== member functions per class"
for c in MainWindow nextPlayer settingDialog ComboBox; do printf '%-14s %s\n' "$c" "$(methods_of "$c")"; done

# A switch whose cases are Parameters, and a chain of comparisons with
# Parameters (lines no more than two apart), each count as one decision.
echo "== decisions on a Parameter (switches and if-chains)"
# shellcheck disable=SC2086
find $sources -name '*.cpp' -o -name '*.h' | sort | xargs awk '
    FNR == 1 { pendingSwitch = 0; lastComparison = -10 }
    /switch *\(/ { pendingSwitch = 1 }
    /case +Parameter::/ && pendingSwitch { decisions++; pendingSwitch = 0 }
    /[=!]= *Parameter::|Parameter::[A-Za-z]+ *[=!]=/ {
        if (FNR - lastComparison > 2) decisions++
        lastComparison = FNR
    }
    END { print decisions + 0 }'

echo "== main-window form widgets: files in shell/ touching each"
# A file touches a widget when it names it on the form, or when it names the
# struct the window hands the widget over in (or a struct nested in that one).
widgets=$(grep -oE 'name="[A-Za-z_0-9]+"' shell/MainWindowForm.ui | sed 's/name="//;s/"//' | sort -u)
# The dialogs' own forms (about, exit, ...) reuse some names: their files are left out.
files=$(grep -L -E '#include "ui_[A-Za-z]+\.h"' shell/*.cpp shell/*.h; grep -l '#include "ui_MainWindowForm.h"' shell/*.cpp)
struct_defined() { grep -rqE "^struct $1 \{" $sources; }
# The struct types a struct's members have, found recursively.
nested_structs() {
    local type=$1 member
    echo "$type"
    for member in $(sed -n "/^struct $type {/,/^};/p" $(grep -rlE "^struct $type \{" $sources) \
                    | grep -oE '^ +[A-Z][A-Za-z]+ +[a-zA-Z]+( =|;)' | awk '{print $1}' | sort -u); do
        struct_defined "$member" && nested_structs "$member"
    done
}
# "Type widget..." pairs: each handing-over struct with the form widgets it is given.
handovers=$(awk '
    /^[A-Z][A-Za-z]+ [a-z][A-Za-z]+\(const MainWindowForm &form/ { type = $1; inBuilder = 1 }
    inBuilder { while (match($0, /form\.[A-Za-z_0-9]+/)) { names[type] = names[type] " " substr($0, RSTART + 5, RLENGTH - 5); $0 = substr($0, RSTART + RLENGTH) } }
    inBuilder && /^}/ { inBuilder = 0 }
    /[A-Z][A-Za-z]+Widgets\{/ && !inBuilder {
        line = $0; match(line, /[A-Z][A-Za-z]+Widgets\{/); type = substr(line, RSTART, RLENGTH - 1)
        while (match(line, /ui->[A-Za-z_0-9]+/)) { names[type] = names[type] " " substr(line, RSTART + 4, RLENGTH - 4); line = substr(line, RSTART + RLENGTH) }
    }
    END { for (t in names) print t names[t] }' shell/mainwindow.cpp)
# The files naming each handing-over struct or a struct nested in it.
declare -A typeFiles
while read -r type rest; do
    pattern=$(nested_structs "$type" | sort -u | paste -sd'|')
    typeFiles[$type]=$(grep -lE "\b($pattern)\b" $files 2>/dev/null)
done <<< "$handovers"
touching_files() {  # widget: the files in shell/ touching it
    local widget=$1 type rest
    {
        grep -lE "(ui|form)(->|\.)$widget\b" $files 2>/dev/null
        while read -r type rest; do
            [[ " $rest " == *" $widget "* ]] && echo "${typeFiles[$type]}"
        done <<< "$handovers"
    } | grep -v '^$' | sort -u
}
for w in $widgets; do
    n=$(touching_files "$w" | wc -l)
    echo "$n $w"
done > /tmp/code-figures-touches.$$
awk '$1 > 0' /tmp/code-figures-touches.$$ | sort -rn | head -12 | awk '{printf "%3d %s\n", $1, $2}'
awk '$1>0{t++} $1>1{s++} END{print "form names used in shell/: " t ", touched by more than one file: " s}' /tmp/code-figures-touches.$$
rm -f /tmp/code-figures-touches.$$

echo "== slots named after a form widget (on_<widget>_<signal>), declared"
# shellcheck disable=SC2086
grep -rhoE '\bvoid on_[A-Za-z0-9]+_[a-zA-Z]+\(' --include=*.h $sources | wc -l

echo "== tests calling a slot by name (invokeMethod with a name, not a member pointer or lambda)"
grep -nE 'invokeMethod\([^,]+, *[^&[ ]' tests/*.cpp tests/*.h tests/support/*.h 2>/dev/null \
    | awk -F: '{files[$1]++; calls++} END {print calls + 0 " calls in " length(files) " files"}'

echo "== files naming all nine parameters (where a new parameter has to be added)"
parameters="VSize VBitrate VframeRate Vaspect Vcodec Acodec ASamplerate ABitrate AChannels"
# shellcheck disable=SC2086
find $sources -name '*.cpp' -o -name '*.h' -o -name '*.ui' | sort | while read -r file; do
    named=0
    for parameter in $parameters; do grep -qw "$parameter" "$file" && named=$((named + 1)); done
    [ "$named" -eq 9 ] && echo "    $file"
done
