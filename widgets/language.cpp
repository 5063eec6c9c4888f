#include "language.h"

#include "settings/settings.h"

#include <QCoreApplication>

namespace {
struct LanguageFiles {
    const char *translation;
    const char *welcomePicture;
};

// Indexed by language - 1.
constexpr LanguageFiles languageFiles[] = {
    {"language/lang_EN.qm", "skins/default/welcome.png"},
    {"language/lang_DE.qm", "skins/default/welcome_de.png"},
    {"language/lang_FR.qm", "skins/default/welcome_fr.png"},
    {"language/lang_JP.qm", "skins/default/welcome_jp.png"},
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

QString welcomeStyleSheet(int language)
{
    const LanguageFiles *files = filesOf(language);
    if (!files)
        return QString();
    return QStringLiteral("QFrame#frameBackPic:disabled{ border-image: url(%1);}")
        .arg(QString::fromLatin1(files->welcomePicture));
}

InstalledTranslation::InstalledTranslation(int language)
{
    const QString file = translationFile(language);
    loaded = !file.isEmpty() && translator.load(file);
    QCoreApplication::installTranslator(&translator);
}

InstalledTranslation::~InstalledTranslation()
{
    QCoreApplication::removeTranslator(&translator);
}

void relabelInSavedLanguage(const std::function<void()> &relabel)
{
    const InstalledTranslation translation(savedLanguage());
    relabel();
}
