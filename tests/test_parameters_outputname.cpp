// The Output File text a job shows once a profile's extension is applied.
#include "parameters/outputname.h"

#include <QtTest>

class OutputNameTest : public QObject {
    Q_OBJECT
private slots:
    void nameTakesTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cut at the first dot") << "clip.part1.avi" << "MP4" << "clip.mp4";
        QTest::newRow("name without a dot") << "clip" << "MP4" << "clip.mp4";
        QTest::newRow("empty name") << "" << "MP4" << ".mp4";
        QTest::newRow("empty extension") << "clip.avi" << "" << "clip.";
        QTest::newRow("dot first") << ".hidden.mkv" << "mp3" << ".mp3";
    }
    void nameTakesTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QTEST(outputNameWithExtension(name, extension), "expected");
    }
};

QTEST_MAIN(OutputNameTest)
#include "test_parameters_outputname.moc"
