// Why a file is not added to the job list: each kind of bad file, probed by
// the real encoder, gets its own reason.
#include "jobcore/fileprober.h"
#include "jobcore/notaddedreason.h"
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <unistd.h>

namespace {

// Returns true only when the file opened and every byte went in. An empty array writes zero of
// zero bytes, so it still succeeds and leaves an empty file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    // -nostdin keeps the encoder from waiting on the terminal and -y lets it overwrite. The given
    // arguments follow these fixed ones.
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    // Fails when the encoder cannot start, runs past 60 seconds or exits with an error, so a
    // missing encoder fails the setup rather than a later row.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

} // namespace

class NotAddedReasonTest : public QObject {
    Q_OBJECT
    QTemporaryDir files;

    // Every fixture lives in one temporary folder that is removed with the test object.
    QString path(const QString &name) const { return files.filePath(name); }
    // "café.mp4" with its "é" in Latin-1: a media file whose name is not UTF-8.
    QByteArray latin1Name() const { return QFile::encodeName(files.path()) + "/caf\xe9.mp4"; }

private slots:
    void initTestCase()
    {
        QVERIFY(writeFile(path("empty.mp4"), QByteArray()));
        // The 4096 bytes follow a fixed formula and are the same on each run: byte 0 is 13 and
        // byte 1 is 7932 % 251 = 151.
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QVERIFY(writeFile(path("noise.mp4"), noise));
        QVERIFY(writeFile(path("letter.avi"), "Dear reader,\nthis is no video.\n"));
        QVERIFY(writeFile(path("notes.txt"), "notes"));
        QVERIFY(writeFile(path("locked.mp4"), "locked"));
        // The owner may write but not read, so opening it for reading fails unless the process
        // runs as the superuser.
        QVERIFY(QFile::setPermissions(path("locked.mp4"), QFileDevice::WriteOwner));
        QVERIFY(writeFile(path("words.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHello\n"));
        // The encoder turns the subtitle text into a container that holds a subtitle stream only.
        QVERIFY(runFfmpeg({"-i", path("words.srt"), path("subtitles.mkv")}));
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=s=64x48:d=2", "-c:v", "mpeg4", path("whole.mp4")}));
        // The name gives the encoder no extension to take its format from, so -f mp3 names the
        // format.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=d=1", "-f", "mp3", path("song")}));
        QFile whole(path("whole.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Only the first half of the bytes is copied, so the file is neither empty nor a non-media
        // file, and the probe has to find it damaged.
        QVERIFY(writeFile(path("cut.mp4"), whole.read(whole.size() / 2))); // its index is at the end
        // Names that hold the replacement character as valid UTF-8 text.
        QVERIFY(writeFile(path("empty \uFFFD.mp4"), QByteArray()));
        // The link points at gone.mp4, which is never created, so the link's name exists but its
        // target does not.
        QVERIFY(QFile::link(path("gone.mp4"), path("dangling \uFFFD.mp4")));
        // A QString path cannot hold the Latin-1 byte, so the copy is made under a plain name and
        // then renamed with raw bytes through the C call.
        QVERIFY(QFile::copy(path("whole.mp4"), path("latin1.tmp")));
        QCOMPARE(::rename(QFile::encodeName(path("latin1.tmp")).constData(), latin1Name().constData()), 0);
    }
    void cleanupTestCase() { unlink(latin1Name().constData()); } // the folder's removal cannot name it

    void reasons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("zero bytes") << "empty.mp4" << "The file is empty.";
        QTest::newRow("random bytes named .mp4") << "noise.mp4" << "It is not a media file.";
        QTest::newRow("text named .avi") << "letter.avi" << "It is not a media file.";
        QTest::newRow("text file") << "notes.txt" << "It is not a media file.";
        QTest::newRow("an MP3 without extension")
            << "song" << "It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.";
        QTest::newRow("MP4 cut before its index") << "cut.mp4" << "The file cannot be read: it is damaged or incomplete.";
        QTest::newRow("subtitles only") << "subtitles.mkv" << "It holds no sound or picture to convert.";
        QTest::newRow("gone") << "gone.mp4" << "The file cannot be read: it is not there.";
        // The file on disk holds the byte 0xE9, which decodes as the replacement character. This
        // row passes the name in that decoded form.
        QTest::newRow("a name not UTF-8, as a drop names it")
            << "caf\uFFFD.mp4" << "Its name is not valid UTF-8 text: rename the file to add it.";
        // These names hold a real replacement character and exist as written, so they must get the
        // same reason as plain names: the character alone cannot select the UTF-8 reason.
        QTest::newRow("zero bytes, named with a replacement character") << "empty \uFFFD.mp4" << "The file is empty.";
        QTest::newRow("a link to nothing, named with a replacement character")
            << "dangling \uFFFD.mp4" << "The file cannot be read: it is not there.";
        // The folder's own path, which exists but is not a file.
        QTest::newRow("a folder") << "." << "It is not a regular file.";
        // The superuser can read any file, so the locked file would open and this row is left out.
        if (geteuid() != 0)
            QTest::newRow("not to be read") << "locked.mp4" << "The file cannot be read: it may not be opened.";
    }
    void reasons()
    {
        QFETCH(QString, name);
        const QString file = path(name);
        // Only a regular file is handed to the encoder probe. Folders, links to nothing and names
        // that do not resolve get their reason from the path with empty probe text.
        const QString probeText = QFileInfo(file).isFile() ? FileProber(builtProgramFolder()).runEncoderProbe(file) : QString();
        QTEST(notAddedReason(file, probeText), "reason");
    }

    // The reason is told in the user's language.
    void reasonInGerman()
    {
        QTranslator german;
        // APP_DIR names the folder that holds the compiled translations. If the file is not there,
        // the load fails and so does the test.
        QVERIFY(german.load(qEnvironmentVariable("APP_DIR") + "/language/lang_DE.qm"));
        // The translator is removed before the check, so a failing check does not leave German
        // installed for the later tests.
        QCoreApplication::installTranslator(&german);
        // Empty probe text is enough here, because the missing extension gives the reason without
        // any probe.
        const QString reason = notAddedReason(path("song"), QString());
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(reason.startsWith("Die Datei hat keine Dateiendung."), qPrintable(reason));
    }

    // Such a name cannot be held as text, so it cannot be probed: it is
    // reported beside the files that can.
    void nameThatIsNotUtf8IsReported()
    {
        QTemporaryDir folder;
        // Two bytes that are not UTF-8, each of which decodes to its own replacement character, as
        // the path comparison below shows.
        const QByteArray invalidName = QFile::encodeName(folder.path()) + "/caf\xe9 \xff.mp4";
        QVERIFY(writeFile(folder.filePath("normal.mp4"), "x"));
        // fopen takes the raw bytes, which a QString path could not hold.
        FILE *raw = fopen(invalidName.constData(), "w");
        QVERIFY(raw);
        fclose(raw);
        // normal.mp4 sits beside it so the count shows that only the badly named file is reported.
        const QList<NotAddedFile> reported = filesWithUnreadableNamesIn(folder.path());
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().path, folder.filePath(QString("caf\uFFFD \uFFFD.mp4")));
        QCOMPARE(reported.first().reason, QString("Its name is not valid UTF-8 text: rename the file to add it."));
        unlink(invalidName.constData()); // the folder's removal cannot name it
    }
};

QTEST_GUILESS_MAIN(NotAddedReasonTest)
#include "test_jobcore_notaddedreason.moc"
