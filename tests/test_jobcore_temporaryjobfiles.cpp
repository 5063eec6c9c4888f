// The names a job reserves in tmp/: always in a real folder, never through a link.
#include "jobcore/temporaryjobfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TemporaryJobFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Each case: what is planted before the reservation, and the names it gets.
    void reservationNeverGoesThroughALink_data()
    {
        // planted is the path inside the program folder where a symbolic link into a second,
        // outside folder is made before reserving; an empty path plants nothing.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("reserved");
        QTest::newRow("nothing, tmp missing") << "" << "tmp/avsifile0.ad";
        QTest::newRow("tmp a link to the outside folder") << "tmp" << "tmp/avsifile0.ad";
        QTest::newRow("a link at the first name") << "tmp/avsifile0.ad" << "tmp/avsifile1.ad";
    }
    void reservationNeverGoesThroughALink()
    {
        QFETCH(QString, planted);
        QFETCH(QString, reserved);
        QTemporaryDir program;
        QTemporaryDir outside;
        if (!planted.isEmpty()) {
            QDir(program.path()).mkpath(QFileInfo(planted).path());
            // A link in place of tmp points at the outside folder itself; a link at a file name
            // points at a file that does not yet exist there.
            const QString target = planted == "tmp" ? outside.path() : outside.filePath("made-through-a-link");
            QVERIFY(QFile::link(target, program.filePath(planted)));
        }
        // The first reserved name must be a real file, not a link; tmp must not be a link
        // afterwards; and the outside folder must still be empty, so nothing was written through a
        // link.
        const QStringList names = reserveTemporaryJobNames(temporaryJobFolder(program.path()));
        QCOMPARE(names.value(0), program.filePath(reserved));
        QVERIFY(QFileInfo(names.value(0)).isFile() && !QFileInfo(names.value(0)).isSymLink());
        QVERIFY(!QFileInfo(program.filePath("tmp")).isSymLink());
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void aFileInPlaceOfTmpGivesNoNames()
    {
        QTemporaryDir program;
        QFile file(program.filePath("tmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A plain file named tmp gives two null names and is left in place.
        QCOMPARE(reserveTemporaryJobNames(temporaryJobFolder(program.path())), QStringList({QString(), QString()}));
        QVERIFY(QFileInfo(program.filePath("tmp")).isFile());
    }
};

QTEST_GUILESS_MAIN(TemporaryJobFilesTest)
#include "test_jobcore_temporaryjobfiles.moc"
