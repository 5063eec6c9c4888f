// The reason a failed job shows: from how the encoder ended and what it said,
// in the chosen language.
#include "jobcore/failurereason.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <csignal>

namespace {

// The header stands in front of most rows, so the reader has to look past ffmpeg's stream lines.
// The output name is the hidden converting file, not the folder.
const QByteArray openingHeader = "Input #0, matroska,webm, from 'tiny.mkv':\n"
                                 "  Duration: 00:00:02.00, start: 0.000000, bitrate: 40 kb/s\n"
                                 "Output #0, avi, to '/out/.tiny.converting-x1.avi':\n"
                                 "    Metadata:\n"
                                 "      encoder         : Lavc59.37.100 aac\n";

} // namespace

class FailureReasonTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds: stderr text, how the encoder ended (EncoderEnd as an int), its exit code
    // (the signal number when it crashed), the job's frame size, and the reason expected in
    // English and in German.
    void reason_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("frameSize");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const int exited = int(EncoderEnd::Exited);
        // A Crashed end carries the signal in the exit code. SIGKILL is named in the reason, and
        // the output text is not consulted for it.
        QTest::newRow("killed") << openingHeader + "frame=  10 time=00:00:00.40 bitrate= 1.0kbits/s\r" << int(EncoderEnd::Crashed)
                                << int(SIGKILL) << "320x240" << "The encoder ended unexpectedly (signal SIGKILL)."
                                << "Der Encoder wurde unerwartet beendet (Signal SIGKILL).";
        // The error sits on a line begun by a progress report ending in "\r", and more lines
        // follow it. The reason still comes from "No space left on device" and names the job's
        // output folder /out, not the hidden file.
        QTest::newRow("disk full behind a progress report")
            << openingHeader + "size=       0kB time=00:00:00.00 bitrate=N/A speed=N/A    Error writing trailer of "
                               "/out/.tiny.converting-x1.avi: No space left on device\r"
                               "size=      24kB time=00:00:03.00 bitrate=  65.1kbits/s speed=13.4x\n"
                               "video:0kB audio:24kB subtitle:0kB other streams:0kB global headers:0kB muxing "
                               "overhead: 0.9%\n"
                               "Error closing file /out/.tiny.converting-x1.avi: No space left on device\n"
            << exited << 1 << "320x240" << "No space left on the device of the folder /out."
            << "Kein Speicherplatz mehr auf dem Datenträger des Ordners /out.";
        // The codec name comes from the "[wmv2 @ ...]" tag, and the size from the job's frame size
        // 1x1. The later libmp3lame line does not take over.
        QTest::newRow("too small")
            << openingHeader + "[wmv2 @ 0x556c48eb5f00] width must be multiple of 2\n"
                               "Error initializing output stream 0:0 -- Error while opening encoder for output stream "
                               "#0:0 - maybe incorrect parameters such as bit_rate, rate, width or height\n"
                               "[libmp3lame @ 0x556c48ee9840] 5 frames left in the queue on closing\n"
                               "Conversion failed!\n"
            << exited << 1 << "1x1" << "The picture (1x1) is too small for the codec wmv2."
            << "Das Bild (1x1) ist zu klein für den Codec wmv2.";
        // A refusal that is not about smallness quotes the codec's own words untranslated, so the
        // German row keeps the English message.
        QTest::newRow("a size the codec refuses")
            << openingHeader + "[h263p @ 0x555a927b4f00] width and height must be a multiple of 4\n"
                               "Error initializing output stream 0:0 -- Error while opening encoder for output stream "
                               "#0:0 - maybe incorrect parameters such as bit_rate, rate, width or height\n"
                               "Conversion failed!\n"
            << exited << 1 << "318x238"
            << "The codec h263p cannot take these settings: width and height must be a multiple of 4"
            << "Der Codec h263p nimmt diese Einstellungen nicht an: width and height must be a multiple of 4";
        // The encoder name is taken from between the quotes of "Unknown encoder".
        QTest::newRow("unknown codec") << openingHeader + "Unknown encoder 'libfdk_aac'\n" << exited << 1 << ""
                                       << "This system has no encoder named libfdk_aac."
                                       << "Dieses System hat keinen Encoder namens libfdk_aac.";
        // Lines led by "mrqenc:" come from the adapter. The warning is passed over and the "input
        // file missing" line decides, keeping its quoted file name.
        QTest::newRow("missing input, said by the adapter")
            << QByteArray("mrqenc: warning: odd size\n"
                          "mrqenc: input file missing: \"a.mp4\"\n"
                          "Error while decoding stream #0:0: input file missing (mrqenc)\n")
            << exited << 1 << "" << "The input file \"a.mp4\" is missing or cannot be read."
            << "Die Eingabedatei \"a.mp4\" fehlt oder kann nicht gelesen werden.";
        // The adapter's line comes after ffmpeg's final statistics and still decides over them.
        QTest::newRow("no picture written, said by the adapter after ffmpeg's statistics")
            << openingHeader + "frame=    0 fps=0.0 q=0.0 Lsize=       1kB time=00:00:01.00 bitrate=   8.2kbits/s\n"
                               "video:0kB audio:16kB subtitle:0kB other streams:0kB global headers:0kB muxing "
                               "overhead: 4.1%\n"
                               "mrqenc: the output holds no picture, though its source has pictures\n"
                               "Error while decoding stream #0:0: the output holds no picture, though its source has "
                               "pictures (mrqenc)\n"
            << exited << 1 << "" << "The converted file holds no picture, though its source has pictures."
            << "Die konvertierte Datei enthält kein Bild, obwohl ihre Quelle Bilder hat.";
        // An adapter line with an unknown reason is quoted after its "mrqenc: " lead is dropped.
        QTest::newRow("an adapter reason it does not know, under the lead")
            << QByteArray("mrqenc: something new\n") << exited << 1 << "" << "The encoder reported: something new"
            << "Der Encoder meldete: something new";
        // "Conversion failed!" and the Qavg line come later but are passed over. The quoted line
        // loses its "[matroska @ ...]" tag.
        QTest::newRow("ffmpeg's last error line, not its last line")
            << openingHeader + "[matroska @ 0x55d0c0a1b2c0] Error parsing the packet\n"
                               "[aac @ 0x55d0c0a1b2c1] Qavg: 61182.508\n"
                               "Conversion failed!\n"
            << exited << 1 << "" << "The encoder reported: Error parsing the packet"
            << "Der Encoder meldete: Error parsing the packet";
        // Here the whole line is quoted, path included, with no header before it.
        QTest::newRow("input replaced by something else, under the lead")
            << QByteArray("/media/clip.mp4: Invalid data found when processing input\n") << exited << 1 << ""
            << "The encoder reported: /media/clip.mp4: Invalid data found when processing input"
            << "Der Encoder meldete: /media/clip.mp4: Invalid data found when processing input";
        // ffmpeg exits normally with 255 after catching signal 15. The reason is still the signal
        // (SIGTERM), not the exit code.
        QTest::newRow("TERM caught by ffmpeg, which then exits")
            << openingHeader + "frame=  10 time=00:00:00.40 bitrate= 1.0kbits/s\r"
                               "Exiting normally, received signal 15.\n"
                               "video:1kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB muxing "
                               "overhead: 1.2%\n"
            << exited << 255 << "320x240" << "The encoder ended unexpectedly (signal SIGTERM)."
            << "Der Encoder wurde unerwartet beendet (Signal SIGTERM).";
        QTest::newRow("no stream to write") << openingHeader + "Output file #0 does not contain any stream\n" << exited
                                            << 1 << "" << "The source has no sound or picture to write into this output."
                                            << "Die Quelle hat weder Ton noch Bild für diese Ausgabe.";
        // With no recognised line and a nonzero exit, the reason falls back to the exit code.
        QTest::newRow("silent exit code") << QByteArray("frame=  10 time=00:00:00.40 bitrate= 1.0kbits/s\r") << exited
                                          << 3 << "" << "The encoder ended with the code 3."
                                          << "Der Encoder endete mit dem Code 3.";
        // An exit code of 0 with nothing recognised gives an empty reason in both languages.
        QTest::newRow("nothing said") << QByteArray("frame=  10 time=00:00:00.40 bitrate= 1.0kbits/s\r") << exited << 0
                                      << "" << "" << "";
    }
    void reason()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, end);
        QFETCH(int, exitCode);
        QFETCH(QString, frameSize);
        // The job gives the reader how the encoder ended, the exit code, the output folder "/out"
        // and the frame size, which is empty in rows whose reason does not use it.
        const FailedJob job{EncoderEnd(end), exitCode, "/out", frameSize};
        FailureReasonReader reader;
        reader.startJob();
        // Split anywhere: a line cut between two chunks is judged whole.
        reader.feed(output.left(output.size() / 2 + 3));
        // The cut lies at half the size plus three bytes. For the 48-byte progress line of "silent
        // exit code", the first chunk ends at byte 27, right after "time=00:00:00.40".
        reader.feed(output.mid(output.size() / 2 + 3));
        const ReasonText reason = reader.reason(job);
        QTEST(reason.text(), "english");

        // The reason keeps no language of its own: it reads in the one in force.
        QTranslator german;
        // The German catalogue is loaded from the folder named by APP_DIR, and the row fails if it
        // cannot be loaded.
        QVERIFY(german.load(qEnvironmentVariable("APP_DIR") + "/language/lang_DE.qm"));
        QCoreApplication::installTranslator(&german);
        // The same ReasonText object now yields German, so the text is translated when text() is
        // called, not when the reason is made.
        QTEST(reason.text(), "german");
        // Removing the translator lets the next row start in English again.
        QCoreApplication::removeTranslator(&german);
    }
};

QTEST_GUILESS_MAIN(FailureReasonTest)
#include "test_jobcore_failurereason.moc"
