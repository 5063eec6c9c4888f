// Every translation source is complete: each text has a finished, non-empty
// translation, all four files list the same texts, and those are the texts the
// code and the forms hold now (refreshing the sources would change nothing).
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QStringList translationSources = {"lang_EN.ts", "lang_DE.ts", "lang_FR.ts", "lang_JP.ts"};

QString sourcePath(const QString &fileName)
{
    return QStringLiteral(TRANSLATIONS_SOURCE_DIR "/") + fileName;
}

QDomDocument readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QDomDocument document;
    if (!document.setContent(&file))
        qFatal("%s is not well-formed", qPrintable(file.fileName()));
    return document;
}

bool hasText(const QDomElement &translation)
{
    const QDomNodeList forms = translation.elementsByTagName("numerusform");
    if (forms.isEmpty())
        return !translation.text().isEmpty();
    for (int i = 0; i < forms.size(); ++i) {
        if (forms.at(i).toElement().text().isEmpty())
            return false;
    }
    return true;
}

struct Survey {
    QSet<QString> texts;    // "context | source"
    QStringList problems;
};

Survey survey(const QDomDocument &document)
{
    Survey result;
    const QDomNodeList contexts = document.documentElement().elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString contextName = context.firstChildElement("name").text();
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message")) {
            const QString text = contextName + " | " + message.firstChildElement("source").text();
            const QDomElement translation = message.firstChildElement("translation");
            const QString type = translation.attribute("type");
            if (type == "vanished" || type == "obsolete")
                continue;
            result.texts.insert(text);
            if (translation.isNull() || !type.isEmpty() || !hasText(translation))
                result.problems.append(text);
        }
    }
    return result;
}
}

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("fileName");
        for (const QString &fileName : translationSources)
            QTest::newRow(qPrintable(fileName)) << fileName;
    }

    void everyTextTranslated()
    {
        QFETCH(QString, fileName);
        const Survey found = survey(readDocument(sourcePath(fileName)));
        QVERIFY2(!found.texts.isEmpty(), "no texts at all");
        QVERIFY2(found.problems.isEmpty(),
                 qPrintable("unfinished or empty: " + found.problems.join("; ")));
    }

    // A text added to or removed from the code without refreshing the sources.
    void sourcesMatchTheCode()
    {
        QTemporaryDir refreshed;
        for (const QString &fileName : translationSources)
            QVERIFY(QFile::copy(sourcePath(fileName), refreshed.filePath(fileName)));
        QProcess refresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TRANSLATIONS_DIR", refreshed.path());
        environment.insert("LUPDATE", LUPDATE_PROGRAM);
        refresh.setProcessEnvironment(environment);
        refresh.start(UPDATE_TRANSLATIONS_SCRIPT, {});
        QVERIFY(refresh.waitForFinished(60000));
        QVERIFY2(refresh.exitStatus() == QProcess::NormalExit && refresh.exitCode() == 0,
                 refresh.readAllStandardError().constData());
        for (const QString &fileName : translationSources) {
            const QSet<QString> current = survey(readDocument(sourcePath(fileName))).texts;
            const QSet<QString> wanted = survey(readDocument(refreshed.filePath(fileName))).texts;
            QVERIFY2(current == wanted,
                     qPrintable(fileName + " is not current, run scripts/update-translations.sh; missing: "
                                + QSet<QString>(wanted).subtract(current).values().join("; ") + "; no longer used: "
                                + QSet<QString>(current).subtract(wanted).values().join("; ")));
        }
    }

    void allFilesListTheSameTexts()
    {
        QSet<QString> all;
        QHash<QString, QSet<QString>> perFile;
        for (const QString &fileName : translationSources) {
            perFile[fileName] = survey(readDocument(sourcePath(fileName))).texts;
            all.unite(perFile[fileName]);
        }
        for (const QString &fileName : translationSources) {
            const QStringList missing = QSet<QString>(all).subtract(perFile[fileName]).values();
            QVERIFY2(missing.isEmpty(), qPrintable(fileName + " lacks: " + missing.join("; ")));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
