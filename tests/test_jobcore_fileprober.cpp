// Probing a file: path parts, rejected extensions, output names, and the run
// of the encoder, here a stand-in script that prints a normalised probe text.
#include "jobcore/fileprober.h"
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char *const h264AacProbe = "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '%1':\n"
                                 "  Duration: 00:00:04.00, start: 0.000000, bitrate: 234 kb/s\n"
                                 "  Stream #0:0(und): Video: h264, yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 tbr, 12800 tbn\n"
                                 "  Stream #0:1(und): Audio: aac (LC), 44100 Hz, mono, fltp, 96 kb/s\n";

// A program folder whose "mrqenc" checks that it was called as "-i" PATH,
// notes the path it ran for, and writes probe.txt (with PATH for %1) to standard error
// in two pieces, the second after a pause.
class StandInEncoder {
public:
    StandInEncoder()
    {
        QFile script(folder.filePath("mrqenc"));
        script.open(QIODevice::WriteOnly);
        // sed uses '|' as its separator so the slashes in a path do not end the pattern. "head -c
        // 100" and "tail -c +101" split the text at byte 100 with no gap or overlap between the
        // two pieces.
        script.write("#!/bin/sh\n"
                     "[ \"$1\" = -i ] && [ $# -eq 2 ] || exit 2\n"
                     "here=$(dirname \"$0\")\n"
                     "echo \"$2\" >> \"$here/ran\"\n"
                     "text=$(sed \"s|%1|$2|\" \"$here/probe.txt\")\n"
                     "printf '%s\\n' \"$text\" | head -c 100 >&2\n"
                     "sleep 0.3\n"
                     "printf '%s\\n' \"$text\" | tail -c +101 >&2\n");
        script.close();
        // The owner's execute bit is needed for the script to be started by its path.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    // probe.txt is overwritten on each call. It must exist before a run, or sed reads nothing and
    // the run prints an empty text.
    void setProbeText(const QByteArray &text)
    {
        QFile probe(folder.filePath("probe.txt"));
        probe.open(QIODevice::WriteOnly);
        probe.write(text);
    }
    // The "ran" file appears only with the first run, so it shows whether the encoder was started
    // at all.
    bool ran() const { return QFile::exists(folder.filePath("ran")); }
    // The paths it was run for, in the order the runs began.
    QStringList runs() const
    {
        QFile ran(folder.filePath("ran"));
        ran.open(QIODevice::ReadOnly);
        // Each run appends its path and a newline; SkipEmptyParts drops the empty piece after the
        // last newline.
        return QString::fromUtf8(ran.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};
}

class FileProberTest : public QObject {
    Q_OBJECT
private slots:
    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("folder");
        // The suffix is what follows the last dot, with its case kept. The folder keeps its
        // trailing slash.
        QTest::newRow("upper-case extension kept") << "/video/clip.MP4" << "clip.MP4" << "MP4" << "/video/";
        QTest::newRow("several dots") << "/v/a.b.avi" << "a.b.avi" << "avi" << "/v/";
        // Only '/' separates folders, so "x\y.mp4" is one name.
        QTest::newRow("backslash is a name character") << "/v/x\\y.mp4" << "x\\y.mp4" << "mp4" << "/v/";
        QTest::newRow("no extension") << "/v/README" << "README" << "" << "/v/";
        QTest::newRow("bare name") << "clip.mp4" << "clip.mp4" << "mp4" << "";
    }
    void pathParts()
    {
        QFETCH(QString, path);
        ProbeStrings info;
        // The preset folder shows that splitInputPath overwrites it, even with an empty folder for
        // a bare name.
        info.inputFolder = "/previous/";
        splitInputPath(path, info);
        QTEST(info.inputFileName, "name");
        QTEST(info.sourceSuffix, "suffix");
        QTEST(info.inputFolder, "folder");
    }

    void rejectedExtensions_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("rejected");
        // The check ignores case: "JPG" and "Png" are rejected. "jpeg" is accepted although "JPG"
        // is not, and an empty suffix is rejected.
        QTest::newRow("JPG") << "JPG" << true;
        QTest::newRow("txt") << "txt" << true;
        QTest::newRow("Png") << "Png" << true;
        QTest::newRow("none") << "" << true;
        QTest::newRow("docx") << "docx" << true;
        QTest::newRow("mp4") << "mp4" << false;
        QTest::newRow("MP3") << "MP3" << false;
        QTest::newRow("jpeg") << "jpeg" << false;
    }
    void rejectedExtensions()
    {
        QFETCH(QString, suffix);
        QTEST(isRejectedExtension(suffix), "rejected");
    }

    void outputNameAndFolder()
    {
        // Only the last extension is replaced, by the format in lower case: "a.b.avi" becomes
        // "a.b.mp4".
        QCOMPARE(outputFileNameFor("clip.MP4", "MP4"), "clip.mp4");
        QCOMPARE(outputFileNameFor("a.b.avi", "MP4"), "a.b.mp4");
        QCOMPARE(outputFolderFromText("/out"), "/out/");
        QCOMPARE(outputFolderFromText("/out/"), "/out/");
        // A '/' is added after any text that lacks one, even after a backslash path. An empty text
        // stays empty.
        QCOMPARE(outputFolderFromText("D:\\out"), "D:\\out/");
        QCOMPARE(outputFolderFromText(""), "");
    }

    void probeArrivingInPiecesIsParsedWhole()
    {
        StandInEncoder encoder;
        encoder.setProbeText(h264AacProbe);
        ProbeStrings info;
        // The output format AVI is what turns h264_aac.mp4 into the output name h264_aac.avi.
        info.outputFormat = "AVI";
        const QString path = mediaPath("h264_aac.mp4");
        // probeFile fills info from the text that arrived in two pieces with a pause between them.
        // It returns the verdict together with that text.
        const ProbeOutcome outcome = FileProber(encoder.path()).probeFile(path, "/out", info);

        QVERIFY(outcome.verdict.probeHasVideo);
        QVERIFY(!outcome.verdict.probeAudioOnly);
        QVERIFY(outcome.encoderText.contains("from '" + path + "'"));
        QCOMPARE(info.sourceVideoCodec, "h264");
        // "96 kb/s" on the audio stream becomes "96", and "Duration: 00:00:04.00" becomes "4".
        QCOMPARE(info.sourceAudioBitrate, "96");
        QCOMPARE(info.durationSeconds, "4");
        QCOMPARE(info.inputFileName, "h264_aac.mp4");
        QCOMPARE(info.outputFolder, "/out/");
        QCOMPARE(info.outputFileName, "h264_aac.avi");
    }

    void fileNameTextIsUtf8()
    {
        StandInEncoder encoder;
        encoder.setProbeText(h264AacProbe);
        ProbeStrings info;
        const QString path = QString::fromUtf8("/videos/Vidéo 日本.mp4");
        const ProbeOutcome outcome = FileProber(encoder.path()).probeFile(path, "", info);
        // The path comes back inside the script's text, so the encoder is given the path as UTF-8
        // and its output is read back as UTF-8.
        QVERIFY(outcome.encoderText.contains(path));
        QVERIFY(outcome.verdict.isMedia());
    }

    // Files probed side by side are taken in the order given, each with its
    // own text, also when taken before its run has ended; every file is
    // probed once, and only those probeFile would run the encoder for.
    void probesAheadComeBackInOrder()
    {
        StandInEncoder encoder;
        encoder.setProbeText(h264AacProbe);
        QTemporaryDir files;
        QStringList paths;
        for (const QString name : {"a.mp4", "b.mkv", "notes.txt", "c.avi", "d.mp3", "e.wav"}) {
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            paths << file.fileName();
        }
        // The prober is also given a folder named like a video and a path that is never created.
        // Neither is rejected by its extension.
        QVERIFY(QDir(files.path()).mkdir("folder.mp4"));
        paths << files.filePath("folder.mp4") << files.filePath("gone.mp4");
        FileProber prober(encoder.path());
        // The paths are handed over ahead of time. The probeFile calls below must still come back
        // in list order, each with its own file's text.
        prober.probeAhead(paths, 2);
        for (const QString &path : paths) {
            ProbeStrings info;
            const ProbeOutcome outcome = prober.probeFile(path, "/out", info);
            // Only notes.txt comes back without text. The folder and the missing file are still
            // run, since the script never checks that its path exists.
            QCOMPARE(outcome.encoderText.isEmpty(), path.endsWith(".txt"));
            if (!outcome.encoderText.isEmpty())
                QVERIFY2(outcome.encoderText.contains("from '" + path + "'"), qPrintable(outcome.encoderText));
        }
        QStringList probed = paths;
        // Entry 2 is notes.txt, the one path probeFile does not run the encoder for.
        probed.removeAt(2);
        QStringList runs = encoder.runs();
        // Equal counts mean no file was run twice. Sorting then compares the runs as a set,
        // because runs begun ahead may start in any order.
        QCOMPARE(runs.size(), probed.size());
        std::sort(runs.begin(), runs.end());
        std::sort(probed.begin(), probed.end());
        QCOMPARE(runs, probed);
    }

    void rejectedExtensionRunsNothing()
    {
        StandInEncoder encoder;
        encoder.setProbeText(h264AacProbe);
        ProbeStrings info;
        const ProbeOutcome outcome = FileProber(encoder.path()).probeFile(mediaPath("notes.txt"), "/out", info);
        QVERIFY(!outcome.verdict.isMedia());
        QVERIFY(outcome.encoderText.isEmpty());
        // No "ran" file exists, so the script was never started, yet the file name is still split
        // into info.
        QVERIFY(!encoder.ran());
        QCOMPARE(info.inputFileName, "notes.txt");
    }

    void failureTextIsNoMedia()
    {
        StandInEncoder encoder;
        encoder.setProbeText("[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55c4cb73d880] moov atom not found\n"
                             "%1: Invalid data found when processing input\n");
        ProbeStrings info;
        info.outputFormat = "MP4";
        const ProbeOutcome outcome = FileProber(encoder.path()).probeFile(mediaPath("truncated.mp4"), "/out", info);
        // The encoder did run, but a text with no streams gives no media. That text is still
        // returned so it can be shown.
        QVERIFY(encoder.ran());
        QVERIFY(!outcome.verdict.isMedia());
        QVERIFY(outcome.encoderText.contains("Invalid data"));
    }

    void missingEncoderIsNoMedia()
    {
        // The empty folder has no mrqenc, so starting the encoder fails.
        QTemporaryDir emptyProgramFolder;
        ProbeStrings info;
        info.outputFormat = "MP4";
        const ProbeOutcome outcome =
            FileProber(emptyProgramFolder.path()).probeFile(mediaPath("h264_aac.mp4"), "/out", info);
        QVERIFY(!outcome.verdict.isMedia());
        // The output name is set even though the file is not media: format MP4 gives h264_aac.mp4.
        QCOMPARE(info.outputFileName, "h264_aac.mp4");
    }

    void emptyPathChangesNothing()
    {
        ProbeStrings info;
        info.inputFileName = "kept.mp4";
        // A default FileProber with an empty path gives no media and leaves info as it was.
        QVERIFY(!FileProber().probeFile("", "/out", info).verdict.isMedia());
        QCOMPARE(info.inputFileName, "kept.mp4");
    }
};

QTEST_GUILESS_MAIN(FileProberTest)
#include "test_jobcore_fileprober.moc"
