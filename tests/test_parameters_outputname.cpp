// The output file name and path a job gets once a profile's extension is
// applied: one rule for both, on the file name only. And the name proposed
// for a new user-defined profile.
#include "parameters/outputname.h"
#include "parameters/profileproposal.h"

#include <QTest>

class OutputNameTest : public QObject {
    Q_OBJECT
private slots:
    void takesTheExtension_data()
    {
        QTest::addColumn<QString>("nameOrPath");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name with two dots") << "clip.part1.avi" << "MP4" << "clip.part1.mp4";
        QTest::newRow("path with two dots") << "/out/clip.part1.avi" << "MP4" << "/out/clip.part1.mp4";
        QTest::newRow("dot in a folder, none in the name") << "/out.d/clip" << "mp3" << "/out.d/clip.mp3";
        QTest::newRow("dot in a folder and the name") << "/out.d/clip.avi" << "mp3" << "/out.d/clip.mp3";
        QTest::newRow("name without a dot") << "clip" << "MP4" << "clip.mp4";
        QTest::newRow("leading dot only") << ".hidden" << "mp3" << ".hidden.mp3";
        QTest::newRow("leading dot and extension") << "/out/.hidden.mkv" << "mp3" << "/out/.hidden.mp3";
        QTest::newRow("empty extension keeps the old") << "/out/clip.avi" << "" << "/out/clip.avi";
        QTest::newRow("backslash is part of the name") << "/out/a\\b.c.avi" << "mp4" << "/out/a\\b.c.mp4";
    }
    void takesTheExtension()
    {
        QFETCH(QString, nameOrPath);
        QFETCH(QString, extension);
        QTEST(withOutputExtension(nameOrPath, extension), "expected");
    }

    void proposedProfileNameIsFree()
    {
        const QStringList existing = {"X", "X(1)", "X(2)", "x(3)"};
        const auto taken = [&existing](const QString &name) { return existing.contains(name); };
        QCOMPARE(proposeProfileName("X", taken), QString("X(3)"));
        QCOMPARE(proposeProfileName("Y", taken), QString("Y(1)"));
        QCOMPARE(proposeProfileName("X", [](const QString &) { return true; }), QString());
    }
};

QTEST_MAIN(OutputNameTest)
#include "test_parameters_outputname.moc"
