#!/usr/bin/env bash
# Runs check-includes.sh over a small tree that breaks the layers in each way it
# knows, beside includes that keep them, and fails unless exactly the breaks
# are reported.
set -euo pipefail
checker="$(dirname "$0")/check-includes.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

# FILE|LINE WRITTEN INTO IT|WHAT THE CHECKER SAYS ABOUT IT (empty: nothing)
cases=(
    'jobcore/up.cpp|#include "jobs/jobrow.h"|jobcore includes jobs/jobrow.h (upward)'
    'jobs/side.cpp|#include "catalogue/model.h"|jobs includes catalogue/model.h (sideways)'
    'settings/up.h|#include "platform/desktop.h"|settings includes platform/desktop.h (upward)'
    'jobcore/widget.cpp|#include <QtWidgets/QWidget>|jobcore is Qt Core only but includes <QtWidgets/QWidget>'
    'platform/gui.cpp|#include <QDesktopServices>|platform is Qt Core only but includes <QDesktopServices>'
    'devices/qt.cpp|#include <QString>|devices is plain C++ but includes <QString>'
    'devices/up.h|#include "jobcore/jobarguments.h"|devices includes jobcore/jobarguments.h (upward)'
    'devices/side.cpp|#include "settings/settings.h"|devices includes settings/settings.h (sideways)'
    'devices/own.cpp|#include <string>|'
    'arguments/qt.cpp|#include <QStringList>|arguments is plain C++ but includes <QStringList>'
    'arguments/up.h|#include "jobcore/jobarguments.h"|arguments includes jobcore/jobarguments.h (upward)'
    'arguments/down.cpp|#include "devices/textutil.h"|'
    'devices/up2.h|#include "arguments/grammar.h"|devices includes arguments/grammar.h (upward)'
    'jobcore/grammar.cpp|#include "arguments/argumentlist.h"|'
    'jobcore/rules.cpp|#include "devices/devicepreset.h"|'
    'editor/form.cpp|#include "ui_MainWindowForm.h"|editor uses the form MainWindowForm.ui, which is not its own'
    'parameters/dialog.ui|   <header>shell/mainwindow.h</header>|parameters includes shell/mainwindow.h (upward)'
    'jobcore/down.cpp|#include "platform/desktop.h"|'
    'jobcore/core.cpp|#include <QString>|'
    'jobcore/module.cpp|#include <QtCore/QObject>|'
    'shell/down.cpp|#include "jobcore/jobarguments.h"|'
    'shell/widget.cpp|#include <QtWidgets/QWidget>|'
    'shell/form.cpp|#include "ui_MainWindowForm.h"|'
    'editor/own.cpp|#include "own.h"|'
    'platform/regularfile/qt.cpp|#include <QString>|platform/regularfile is plain C++ but includes <QString>'
    'platform/regularfile/up.h|#include "platform/ownfiles.h"|platform/regularfile includes platform/ownfiles.h (upward)'
    'platform/regularfile/own.cpp|#include <sys/stat.h>|'
    'platform/down.cpp|#include "platform/regularfile/regularfile.h"|'
    'playback/down.cpp|#include "platform/regularfile/regularfile.h"|'
)

mkdir -p "$tree/qtcore"
touch "$tree/qtcore/QString" "$tree/qtcore/QObject"
mkdir -p "$tree/shell"
touch "$tree/shell/MainWindowForm.ui"
for entry in "${cases[@]}"; do
    IFS='|' read -r file line _ <<<"$entry"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$line" >>"$tree/$file"
done

status=0
report="$("$checker" "$tree" "$tree/qtcore")" || status=$?
failed=0
if ((status != 1)); then
    echo "the checker ended with $status, expected 1"
    failed=1
fi
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$entry"
    if [[ -n "$expected" ]]; then
        grep -qxF "$file:1: $expected" <<<"$report" || { echo "not reported: $file: $expected"; failed=1; }
    elif grep -q "^$file:" <<<"$report"; then
        echo "reported though it keeps the layers: $file: $line"
        failed=1
    fi
done
if ((failed)); then
    echo "--- the checker said:"
    echo "$report"
fi
exit "$failed"
