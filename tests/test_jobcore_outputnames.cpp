// Output names beside long source names: the hidden name the encoder writes
// under and the final name it takes both stay within the file system's limit of
// 255 bytes of UTF-8, whole characters only, and never replace one another.
#include "jobcore/outputnames.h"
#include "jobcore/pendingoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A name the file system takes: within the limit, and every character whole
// (a cut surrogate pair or sequence does not survive the round trip).
bool isWholeNameWithinLimit(const QString &name)
{
    const QByteArray bytes = name.toUtf8();
    return bytes.size() <= 255 && QString::fromUtf8(bytes) == name && !name.contains(QChar::ReplacementCharacter);
}

} // namespace

class OutputNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesStayWithinTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "clip.mp4";
        QTest::newRow("250 bytes") << QString(246, 'a') + ".mp4";
        QTest::newRow("255 bytes") << QString(251, 'a') + ".mp4";
        QTest::newRow("two-byte letters") << QString(130, QChar(0xe9)) + ".mkv";
        QTest::newRow("three-byte letters") << QString(85, QChar(0x65e5)) + ".mp4";
        QTest::newRow("four-byte letters after one byte") << "a" + QString::fromUtf8("\xf0\x9f\x98\x80").repeated(63) + ".mp4";
        QTest::newRow("no extension") << QString(260, 'b');
    }
    void namesStayWithinTheLimit()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QString extension = name.contains('.') ? name.mid(name.lastIndexOf('.')) : QString();
        const QString stem = name.left(name.size() - extension.size());

        // Three jobs of the same output name, one after another: each writes
        // under a hidden name and ends under a name of its own.
        QStringList finalNames;
        for (int job = 0; job < 3; ++job) {
            PendingOutput output;
            QVERIFY(output.begin(path));
            const QString hidden = QFileInfo(output.temporaryPath()).fileName();
            QVERIFY2(isWholeNameWithinLimit(hidden), qPrintable(hidden));
            QVERIFY(hidden.startsWith('.') && hidden.contains(".converting-") && hidden.endsWith(extension));
            QVERIFY(stem.startsWith(hidden.mid(1, hidden.indexOf(".converting-") - 1)));

            const QString finalName = QFileInfo(output.commit().path).fileName();
            QVERIFY2(isWholeNameWithinLimit(finalName), qPrintable(finalName));
            QVERIFY(finalName.endsWith(extension));
            finalNames << finalName;
        }
        if (name.toUtf8().size() <= 255)
            QCOMPARE(finalNames.first(), name);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        QVERIFY(finalNames.at(0) != finalNames.at(1) && finalNames.at(1) != finalNames.at(2)
                && finalNames.at(0) != finalNames.at(2));
    }

    // A symbolic link whose target is gone still holds its name: the output
    // takes the next free name, leaves the link as it was and keeps no hidden
    // file behind.
    void aDanglingLinkHoldsItsName()
    {
        QTemporaryDir folder;
        const QString link = folder.filePath("clip.mp4");
        QVERIFY(QFile::link(folder.filePath("gone.mp4"), link));
        PendingOutput output;
        QVERIFY(output.begin(link));
        QCOMPARE(QFileInfo(output.commit().path).fileName(), QString("clip1.mp4"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), folder.filePath("gone.mp4"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"clip.mp4", "clip1.mp4"}));
    }

    // Every taken name is passed over, however many numbered ones there are
    // and whatever holds them ("NAME/" a folder, "NAME@" a link to nothing).
    void freePathPassesOverEveryTakenName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("free");
        QTest::newRow("nothing taken") << QStringList() << "clip.mp4";
        QTest::newRow("the name") << QStringList{"clip.mp4"} << "clip1.mp4";
        QTest::newRow("the name and two numbered") << QStringList{"clip.mp4", "clip1.mp4", "clip2.mp4"} << "clip3.mp4";
        QTest::newRow("a folder and a link among them")
            << QStringList{"clip.mp4", "clip1.mp4/", "clip2.mp4@", "clip3.mp4"} << "clip4.mp4";
        QTest::newRow("a gap") << QStringList{"clip.mp4", "clip1.mp4", "clip3.mp4"} << "clip2.mp4";
    }
    void freePathPassesOverEveryTakenName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, free);
        QTemporaryDir folder;
        for (const QString &name : taken) {
            if (name.endsWith('/'))
                QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
            else if (name.endsWith('@'))
                QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath(name.chopped(1))));
            else
                QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        }
        QCOMPARE(freeOutputPath(folder.filePath("clip.mp4")), folder.filePath(free));
    }

    // A number past nine keeps its digits whole: the stem gives way instead.
    void numberedNamesKeepTheirNumber()
    {
        const QString name = QString(251, 'a') + ".mp4";
        QCOMPARE(fileNameWithNumber(name, 12), QString(249, 'a') + "12.mp4");
        QCOMPARE(fileNameWithNumber("clip.mp4", 3), QString("clip3.mp4"));
    }
};

QTEST_GUILESS_MAIN(OutputNamesTest)
#include "test_jobcore_outputnames.moc"
