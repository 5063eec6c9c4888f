#include "language.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
struct LanguageFiles {
    const char *translation;
    const char *welcomePicture;
    const char *qtTranslation;
    const char *catalogue;
};

// Indexed by language - 1.
constexpr LanguageFiles languageFiles[] = {
    {"language/lang_EN.qm", "skins/default/welcome.png", "qtbase_en.qm", "en"},
    {"language/lang_DE.qm", "skins/default/welcome_de.png", "qtbase_de.qm", "de"},
    {"language/lang_FR.qm", "skins/default/welcome_fr.png", "qtbase_fr.qm", "fr"},
    {"language/lang_JP.qm", "skins/default/welcome_jp.png", "qtbase_ja.qm", "ja"},
};

const LanguageFiles *filesOf(int language)
{
    if (language < int(Language::English) || language > int(Language::Japanese))
        return nullptr;
    return &languageFiles[language - 1];
}
}

QString translationFile(int language)
{
    const LanguageFiles *files = filesOf(language);
    return files ? QString::fromLatin1(files->translation) : QString();
}

QString qtTranslationFile(int language)
{
    const LanguageFiles *files = filesOf(language);
    if (!files)
        return QString();
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + '/' + QString::fromLatin1(files->qtTranslation);
}

QString catalogueLanguage(int language)
{
    const LanguageFiles *files = filesOf(language);
    return QString::fromLatin1(files ? files->catalogue : languageFiles[0].catalogue);
}

QString welcomeStyleSheet(int language)
{
    const LanguageFiles *files = filesOf(language);
    if (!files)
        return QString();
    return QStringLiteral("QFrame#frameBackPic:disabled{ border-image: url(%1);}")
        .arg(QString::fromLatin1(files->welcomePicture));
}

namespace {
// A translation whose file is missing or unreadable is left out: its texts stay English.
void installWhenLoaded(QTranslator &translator, const QString &file)
{
    if (!file.isEmpty() && translator.load(file))
        QCoreApplication::installTranslator(&translator);
}
}

InstalledTranslation::InstalledTranslation(int language)
{
    installWhenLoaded(qtTranslator, qtTranslationFile(language));
    installWhenLoaded(translator, translationFile(language));
}

InstalledTranslation::~InstalledTranslation()
{
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
}

void relabelInSavedLanguage(const std::function<void()> &relabel)
{
    const InstalledTranslation translation(savedLanguage());
    relabel();
}
