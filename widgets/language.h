#pragma once
// The four interface languages: which translation file and welcome picture
// belong to a language index, and translators that put a language in force.
#include <QString>
#include <QTranslator>
#include <functional>

// Language index as stored under /config/Language; any other value means
// "no translation": the texts stay as written in the program.
enum class Language { English = 1, German = 2, French = 3, Japanese = 4 };

// "language/lang_EN.qm" ... "language/lang_JP.qm" for 1 to 4, empty otherwise.
// Relative to the working directory, the program folder.
QString translationFile(int language);

// The language code of the profile catalogue ("en", "de", "fr", "ja") for a
// language index; English for any value outside 1 to 4, whose texts stay as
// written, in English.
QString catalogueLanguage(int language);

// The style sheet that shows the language's welcome picture on the frame
// standing in for the empty job list; empty outside 1 to 4.
QString welcomeStyleSheet(int language);

// Qt's own translation of its dialogs and standard buttons for a language
// ("qtbase_de.qm" ... in Qt's translations folder), empty outside 1 to 4.
QString qtTranslationFile(int language);

// A language's translations, ours and Qt's own (file dialogs, message boxes,
// standard buttons), installed in the application for exactly the object's
// lifetime. Installing one whose files could not be loaded is harmless: it
// translates nothing.
class InstalledTranslation {
public:
    explicit InstalledTranslation(int language);
    ~InstalledTranslation();
    InstalledTranslation(const InstalledTranslation &) = delete;
    InstalledTranslation &operator=(const InstalledTranslation &) = delete;

private:
    QTranslator translator;
    QTranslator qtTranslator;
};

// The relabelling routine of a window: runs 'relabel' (the form's retranslate
// followed by the window's own code-made texts) with the translation of the
// language saved in the settings file installed for that run only, so that a
// window relabels itself correctly whatever translator is in force meanwhile.
void relabelInSavedLanguage(const std::function<void()> &relabel);
