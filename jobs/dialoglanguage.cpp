#include "dialoglanguage.h"

#include "shell/settings.h"

#include <QCoreApplication>
#include <QTranslator>

QString languageFileName(int language)
{
    switch (language) {
    case 1: return QStringLiteral("language/lang_EN.qm");
    case 2: return QStringLiteral("language/lang_DE.qm");
    case 3: return QStringLiteral("language/lang_FR.qm");
    case 4: return QStringLiteral("language/lang_JP.qm");
    default: return QString();
    }
}

void installSavedLanguage(QTranslator &translator)
{
    QCoreApplication::removeTranslator(&translator);
    const QString file = languageFileName(savedLanguage());
    if (!file.isEmpty() && translator.load(file))
        QCoreApplication::installTranslator(&translator);
}
