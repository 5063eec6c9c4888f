#pragma once
// The device categories and, for each, the output formats the settings dialog
// keeps a job's choice in. Category index 1, "General Audio", is the category
// of sound alone. The texts are shown untranslated.
#include <QString>
#include <QStringList>

constexpr int audioOnlyCategory = 1;

// The fifteen categories, "General Video" first.
QStringList deviceCategories();

// The category's formats, each ending in its extension as "(*.mp4)"; none for
// a text that names no category (compared exactly).
QStringList outputFormatsOf(const QString &category);
