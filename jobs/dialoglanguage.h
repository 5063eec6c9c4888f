#pragma once
// Relabelling of the job list's dialogs: the translation of the saved interface
// language stays installed until the dialog relabels itself again.
#include <QString>

class QTranslator;

// "language/lang_EN.qm" ... "language/lang_JP.qm" for 1 to 4, empty otherwise.
QString languageFileName(int language);

// Loads the translation of the saved language into 'translator' and installs it
// in the application in place of its earlier installation; with no language
// saved (or no file) it stays uninstalled and the source texts apply.
void installSavedLanguage(QTranslator &translator);
