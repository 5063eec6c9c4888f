// The probe parser on the encoder's normalised probe text of each fixture kind
// (Debian ffmpeg's "-i" output reduced to the Input, Duration and video/audio
// Stream lines, video lines rebuilt as codec, pixfmt, size, tbr, tbn) and on
// odd texts.
#include "jobcore/probeparser.h"

#include <QTest>

namespace {
// Expected in fixtureKinds_data as duration text 00:00:04, 4 whole seconds, overall bitrate 234
// and aspect 1.333, which is the 4:3 display aspect of 320x240.
const char *const h264AacMp4 = R"(Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/media/h264_aac.mp4':
  Duration: 00:00:04.00, start: 0.000000, bitrate: 234 kb/s
  Stream #0:0(und): Video: h264, yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 tbr, 12800 tbn
  Stream #0:1(und): Audio: aac (LC), 44100 Hz, mono, fltp, 96 kb/s
)";

// The Stream lines carry no (und) tag here, and the profile note after mpeg4 is expected to be
// dropped, leaving the video codec "mpeg4".
const char *const mpeg4Mp3Avi = R"(Input #0, avi, from '/media/mpeg4_mp3.avi':
  Duration: 00:00:04.05, start: 0.000000, bitrate: 367 kb/s
  Stream #0:0: Video: mpeg4 (Simple Profile), yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 tbr, 25 tbn
  Stream #0:1: Audio: mp3 (U[0][0][0] / 0x0055), 44100 Hz, mono, fltp, 128 kb/s
)";

// The row expects aspect 1.333, the DAR 4:3, not the 1.25 that 720 over 576 would give, so square
// pixels are not assumed.
const char *const pal16x15Mp4 = R"(Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/media/pal_16x15.mp4':
  Duration: 00:00:02.00, start: 0.000000, bitrate: 331 kb/s
  Stream #0:0(und): Video: h264, yuv420p, 720x576 [SAR 16:15 DAR 4:3], 25 tbr, 12800 tbn
  Stream #0:1(und): Audio: aac (LC), 44100 Hz, mono, fltp, 69 kb/s
)";

// With no Audio stream line the row expects both audio fields empty.
const char *const bt709Mp4 = R"(Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/media/bt709.mp4':
  Duration: 00:00:04.00, start: 0.000000, bitrate: 131 kb/s
  Stream #0:0(und): Video: h264, yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 tbr, 12800 tbn
)";

// No Video line, so the row expects probeAudioOnly true, probeHasVideo false and every video field
// empty.
const char *const audioMp3 = R"(Input #0, mp3, from '/media/audio.mp3':
  Duration: 00:00:04.05, start: 0.025057, bitrate: 128 kb/s
  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 128 kb/s
)";

// The Duration line has no start field, yet duration and bitrate are still expected as 4 and 705.
const char *const audioWav = R"(Input #0, wav, from '/media/audio.wav':
  Duration: 00:00:04.00, bitrate: 705 kb/s
  Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 44100 Hz, mono, s16, 705 kb/s
)";

// The cover picture and the title metadata are gone after normalisation.
const char *const coverMp3 = R"(Input #0, mp3, from '/media/cover.mp3':
  Duration: 00:00:04.05, start: 0.025056, bitrate: 129 kb/s
  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 128 kb/s
)";

// No Input, Duration or Stream line at all; textsThatAreNoMedia expects it not to count as media,
// and failedProbeKeepsThePreviousDuration parses it after a good probe.
const char *const truncatedMp4 = R"([mov,mp4,m4a,3gp,3g2,mj2 @ 0x55c4cb73d880] moov atom not found
/media/truncated.mp4: Invalid data found when processing input
)";

const char *const notesTxt = "/media/notes.txt: Invalid data found when processing input\n";

// Wraps one Video stream description in an Input line and a ten-minute Duration line, so each
// videoStreamDescriptions row varies only what follows "Video: ".
QString videoLine(const QString &description)
{
    return QStringLiteral("Input #0, matroska,webm, from '/media/clip.mkv':\n"
                          "  Duration: 00:10:00.00, start: 0.000000, bitrate: 2000 kb/s\n"
                          "  Stream #0:0: Video: ")
        + description + '\n';
}
}

class ProbeParserTest : public QObject {
    Q_OBJECT
private slots:
    // Each column holds the string a ProbeStrings field is expected to hold; an empty string means
    // the field must be empty, not that it goes unchecked.
    void fixtureKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("durationSeconds");
        QTest::addColumn<QString>("durationExact");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("frameSize");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<QString>("audioBitrate");

        // durationSeconds and durationExact are both "4" here, so a whole duration is expected
        // without decimals.
        QTest::newRow("h264 + aac mp4") << h264AacMp4 << true << false << "00:00:04" << "4" << "4" << "234"
                                        << "h264" << "320x240" << "1.333" << "25" << "aac" << "96";
        QTest::newRow("mpeg4 + mp3 avi") << mpeg4Mp3Avi << true << false << "00:00:04" << "4" << "4" << "367"
                                         << "mpeg4" << "320x240" << "1.333" << "25" << "mp3" << "128";
        QTest::newRow("PAL with 16:15 pixels") << pal16x15Mp4 << true << false << "00:00:02" << "2" << "2" << "331"
                                               << "h264" << "720x576" << "1.333" << "25" << "aac" << "69";
        QTest::newRow("video without audio") << bt709Mp4 << true << false << "00:00:04" << "4" << "4" << "131"
                                             << "h264" << "320x240" << "1.333" << "25" << "" << "";
        QTest::newRow("mp3") << audioMp3 << false << true << "00:00:04" << "4" << "4" << "128" << "" << "" << ""
                             << "" << "mp3" << "128";
        // Unlike the avi row, where "mp3" loses its parenthesised note, this audio codec is
        // expected with its note kept whole.
        QTest::newRow("wav keeps the codec note") << audioWav << false << true << "00:00:04" << "4" << "4" << "705"
                                                  << "" << "" << "" << ""
                                                  << "pcm_s16le ([1][0][0][0] / 0x0001)" << "705";
        // Expected the same as the plain mp3 apart from the overall bitrate 129, since
        // normalisation leaves the same stream lines.
        QTest::newRow("mp3 with cover art") << coverMp3 << false << true << "00:00:04" << "4" << "4" << "129" << ""
                                            << "" << "" << "" << "mp3" << "128";
    }
    // Each row parses into a fresh ProbeStrings, so no field can carry over from another row; the
    // verdict flags and every expected string are then compared.
    void fixtureKinds()
    {
        QFETCH(QString, text);
        ProbeStrings info;
        const ProbeVerdict verdict = parseProbeOutput(text, info);
        QFETCH(bool, hasVideo);
        QFETCH(bool, audioOnly);
        QCOMPARE(verdict.probeHasVideo, hasVideo);
        QCOMPARE(verdict.probeAudioOnly, audioOnly);
        // Every fixture in the table must count as media, whether it has video or is audio only.
        QVERIFY(verdict.isMedia());
        QTEST(info.durationText, "durationText");
        QTEST(info.durationSeconds, "durationSeconds");
        QTEST(info.durationExact, "durationExact");
        QTEST(info.sourceBitrate, "bitrate");
        QTEST(info.sourceVideoCodec, "videoCodec");
        QTEST(info.sourceFrameSize, "frameSize");
        QTEST(info.sourceAspect, "aspect");
        QTEST(info.sourceFrameRate, "frameRate");
        QTEST(info.sourceAudioCodec, "audioCodec");
        QTEST(info.sourceAudioBitrate, "audioBitrate");
    }

    // Besides the encoder's error texts and empty input, the last row shows that a Duration line
    // alone is not enough to count as media.
    void textsThatAreNoMedia_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("truncated file") << truncatedMp4;
        QTest::newRow("text file") << notesTxt;
        QTest::newRow("empty") << "";
        QTest::newRow("duration without streams") << "  Duration: 00:01:23.45, start: 0.000000, bitrate: 9 kb/s\n";
    }
    void textsThatAreNoMedia()
    {
        QFETCH(QString, text);
        ProbeStrings info;
        QVERIFY(!parseProbeOutput(text, info).isMedia());
    }

    // The same Duration-only text still fills the duration and bitrate fields: 00:01:23.45 gives
    // text 00:01:23, 60 + 23 = 83 whole seconds, and 83.45 reads back as 83.4.
    void durationWithoutStreamsIsStillRead()
    {
        ProbeStrings info;
        parseProbeOutput("  Duration: 00:01:23.45, start: 0.000000, bitrate: 9 kb/s\n", info);
        QCOMPARE(info.durationText, "00:01:23");
        QCOMPARE(info.durationSeconds, "83");
        QCOMPARE(info.durationExact, "83.4");
        QCOMPARE(info.sourceBitrate, "9");
    }

    // A failed parse after a good one is expected to keep the earlier duration text while the
    // source video codec is emptied, so not every field is cleared on failure.
    void failedProbeKeepsThePreviousDuration()
    {
        ProbeStrings info;
        parseProbeOutput(h264AacMp4, info);
        QVERIFY(!parseProbeOutput(truncatedMp4, info).isMedia());
        QCOMPARE(info.durationText, "00:00:04");
        QCOMPARE(info.sourceVideoCodec, "");
    }

    // With N/A the text is expected to be the ten characters after "Duration: " as they stand, and
    // both second counts 0, as there are no digits to read.
    void unknownDurationIsReadAsZero()
    {
        ProbeStrings info;
        parseProbeOutput("  Duration: N/A, bitrate: N/A\n  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 128 kb/s\n",
                         info);
        QCOMPARE(info.durationText, "N/A, bitra");
        QCOMPARE(info.durationSeconds, "0");
        QCOMPARE(info.durationExact, "0");
    }

    // Only two hour digits are read: 100:00:05 is expected to give 10 hours, 36000 seconds, not
    // 360005, while the text keeps all three digits.
    void hundredHoursOverflowTheWindow()
    {
        ProbeStrings info;
        parseProbeOutput("  Duration: 100:00:05.00, start: 0.000000, bitrate: 64 kb/s\n"
                         "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n",
                         info);
        QCOMPARE(info.durationText, "100:00:05");
        QCOMPARE(info.durationSeconds, QString::number(10 * 3600));
    }

    // The aspect comes from DAR when the line has one, else from the frame size: 1280 over 720
    // gives 1.778, and 0x0 gives 0 over 0, which shows as "nan".
    void videoStreamDescriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<QString>("frameSize");
        QTest::addColumn<QString>("aspect");
        QTest::newRow("16:9 display aspect") << "h264, yuv420p, 1024x576 [SAR 1:1 DAR 16:9], 25 tbr, 1k tbn" << "25"
                                             << "1024x576" << "1.778";
        QTest::newRow("29.97 tbr, aspect from size") << "h264, yuv420p, 1280x720, 29.97 tbr, 90k tbn" << "29.97"
                                                     << "1280x720" << "1.778";
        QTest::newRow("5 tbr") << "mjpeg, yuvj420p, 640x480, 5 tbr, 5 tbn" << "5" << "640x480" << "1.333";
        QTest::newRow("120 tbr") << "h264, yuv420p, 640x480 [SAR 1:1 DAR 4:3], 120 tbr, 120 tbn" << "120"
                                 << "640x480" << "1.333";
        // With "none" in place of a pixel format, the size and rate are still expected to be
        // found.
        QTest::newRow("none: one field fewer") << "wmv3, none, 640x480, 25 tbr, 1k tbn" << "25" << "640x480"
                                               << "1.333";
        QTest::newRow("zero height") << "rawvideo, yuv420p, 0x0, 25 tbr, 25 tbn" << "25" << "0x0" << "nan";
    }
    void videoStreamDescriptions()
    {
        QFETCH(QString, description);
        ProbeStrings info;
        QVERIFY(parseProbeOutput(videoLine(description), info).probeHasVideo);
        QTEST(info.sourceFrameRate, "frameRate");
        QTEST(info.sourceFrameSize, "frameSize");
        QTEST(info.sourceAspect, "aspect");
    }

    // The flac stream line has no kb/s field, so the audio bitrate is expected to be the Duration
    // line's overall 1411.
    void audioBitrateFallsBackToOverallBitrate()
    {
        ProbeStrings info;
        parseProbeOutput("  Duration: 00:00:10.00, bitrate: 1411 kb/s\n  Stream #0:0: Audio: flac, 44100 Hz, stereo\n",
                         info);
        QCOMPARE(info.sourceAudioCodec, "flac");
        QCOMPARE(info.sourceAudioBitrate, "1411");
    }

    // Parsing a video file into the ProbeStrings of an earlier mp3 must clear both audio fields,
    // as the new text has no Audio line.
    void audioProbeFollowedByVideoProbe()
    {
        ProbeStrings info;
        QVERIFY(parseProbeOutput(audioMp3, info).probeAudioOnly);
        const ProbeVerdict video = parseProbeOutput(bt709Mp4, info);
        QVERIFY(video.probeHasVideo);
        QVERIFY(!video.probeAudioOnly);
        QCOMPARE(info.sourceAudioCodec, "");
        QCOMPARE(info.sourceAudioBitrate, ""); // not the mp3's 128
    }

    // Fields set by the caller fall into two groups: file name, output format and output audio
    // bitrate survive the parse, while the size estimate, output frame size and source size are
    // emptied.
    void parsingEmptiesDerivedFieldsAndKeepsTheRest()
    {
        ProbeStrings info;
        info.inputFileName = "clip.mp4";
        info.outputFormat = "MP4";
        info.outputAudioBitrate = "128";
        info.estimatedSizeMB = "1.000";
        info.outputFrameSize = "640x480";
        info.sourceSizeMB = "2.000";
        parseProbeOutput(audioMp3, info);
        QCOMPARE(info.inputFileName, "clip.mp4");
        QCOMPARE(info.outputFormat, "MP4");
        QCOMPARE(info.outputAudioBitrate, "128");
        QCOMPARE(info.estimatedSizeMB, "");
        QCOMPARE(info.outputFrameSize, "");
        QCOMPARE(info.sourceSizeMB, "");
    }

    void fileNameWithMarkersDoesNotMislead()
    {
        // The encoder turns ":" of an echoed file name into "_".
        ProbeStrings info;
        const QString text = QString::fromUtf8(
            "Input #0, mp3, from '/media/Vidéo bitrate_ 9 Duration_.mp3':\n"
            "  Duration: 00:00:04.05, start: 0.025057, bitrate: 128 kb/s\n"
            "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 128 kb/s\n");
        // The name holds "bitrate_ 9" and "Duration_"; with no colon there, the values must still
        // come from the real Duration line, 128 and 4, not 9.
        QVERIFY(parseProbeOutput(text, info).probeAudioOnly);
        QCOMPARE(info.sourceBitrate, "128");
        QCOMPARE(info.durationSeconds, "4");
    }
};

// Builds main with a console application object only, so the tests run without a display; the moc
// include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(ProbeParserTest)
#include "test_jobcore_probeparser.moc"
