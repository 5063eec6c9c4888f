// The laid-out program folder and the test fixtures are what every other test stands on.
#include "testmedia.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void installationDataIsLaidOut_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("style sheet") << "skin.qss";
        QTest::newRow("encoder preset") << "x264/libx264-superfast.ffpreset";
        QTest::newRow("main window skin") << "skins/default/main_bg.png";
        QTest::newRow("profiles folder") << "profiles";
        QTest::newRow("language folder") << "language";
        QTest::newRow("images folder") << "images";
    }
    void installationDataIsLaidOut()
    {
        QFETCH(QString, item);
        QVERIFY2(QFileInfo::exists(QDir(builtProgramFolder()).filePath(item)), qPrintable(item));
    }

    // The media libraries come with the playback library when the preview
    // first plays, not with the program's start.
    void theProgramStartsWithoutTheMediaLibraries()
    {
        const QDir folder(builtProgramFolder());
        QVERIFY(QFileInfo(folder.filePath("libveltplayback.so")).isFile());
        QProcess readelf;
        readelf.start("readelf", {"--dynamic", folder.filePath("veltconverter")});
        QVERIFY(readelf.waitForFinished(60000));
        const QString dynamicSection = QString::fromUtf8(readelf.readAllStandardOutput());
        QVERIFY(dynamicSection.contains("libQt6Core"));
        for (const char *library : {"libavformat", "libavcodec", "libavutil", "libswscale", "libswresample", "libSDL2"})
            QVERIFY2(!dynamicSection.contains(library), library);
    }

    void skinPicturesAreRealImages()
    {
        const QImage skin(QDir(builtProgramFolder()).filePath("skins/default/main_bg.png"));
        // A strip: the window stretches its middle across its width.
        QCOMPARE(skin.size(), QSize(64, 640));
        QVERIFY(skin.hasAlphaChannel());
        QCOMPARE(qAlpha(skin.pixel(0, 0)), 0);   // rounded corner is cut out
    }

    void fixturesExist()
    {
        for (const char *name : {"h264_aac.mp4", "mpeg4_mp3.avi", "audio.mp3", "audio.wav", "pal_16x15.mp4",
                                 "bt709.mp4", "video_only.mp4", "cover.mp3", "truncated.mp4", "notes.txt", "not_media.mp4"})
            QVERIFY2(QFileInfo(mediaPath(name)).size() > 0, name);
    }

    void scratchFolderIsPrivateWorkingDirectory()
    {
        const QString before = QDir::currentPath();
        {
            ScratchProgramFolder scratch;
            QCOMPARE(QDir::currentPath(), QDir(scratch.path()).canonicalPath());
            QVERIFY(QFileInfo("skin.qss").exists());
            QVERIFY(QFileInfo("tmp").isDir() && !QFileInfo("tmp").isSymLink());
        }
        QCOMPARE(QDir::currentPath(), before);
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "test_program_folder.moc"
