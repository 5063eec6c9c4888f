// The codec display names of the parameter panel and the encoder's names for them.
#include "jobcore/codectables.h"

#include <QTest>

// Table-driven checks that each display name from the parameter panel maps to the expected encoder
// options, and that encoder names map back to the names shown.
class CodecTablesTest : public QObject {
    Q_OBJECT
private slots:
    void videoCodecs_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QStringList>("arguments");
        // MPEG-2, NTSC and PAL share this one list, so all three select mpeg2video with no further
        // options.
        const QStringList mpeg2 = {"mpeg2video"};
        // H.264 brings the superfast preset file and -threads 0 along with libx264; Xvid further
        // down brings -threads 8 with libxvid.
        QTest::newRow("H.264") << "H.264/MPEG-4 AVC"
                               << QStringList{"libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0"};
        QTest::newRow("MPEG-4") << "MPEG-4" << QStringList{"mpeg4"};
        QTest::newRow("Microsoft MPEG-4") << "Microsoft MPEG-4" << QStringList{"msmpeg4"};
        QTest::newRow("Microsoft MPEG-4 v1") << "Microsoft MPEG-4 v1" << QStringList{"msmpeg4v1"};
        QTest::newRow("Microsoft MPEG-4 v2") << "Microsoft MPEG-4 v2" << QStringList{"msmpeg4v2"};
        QTest::newRow("MPEG-1") << "MPEG-1" << QStringList{"mpeg1video"};
        QTest::newRow("MPEG-2") << "MPEG-2" << mpeg2;
        QTest::newRow("NTSC") << "NTSC" << mpeg2;
        QTest::newRow("PAL") << "PAL" << mpeg2;
        QTest::newRow("wmv1") << "wmv1" << QStringList{"wmv1"};
        QTest::newRow("wmv2") << "wmv2" << QStringList{"wmv2"};
        // wmv3 is expected to select the wmv2 encoder, not one of its own.
        QTest::newRow("wmv3 asks for wmv2") << "wmv3" << QStringList{"wmv2"};
        QTest::newRow("H.263") << "H.263" << QStringList{"h263"};
        QTest::newRow("H.263P") << "H.263P" << QStringList{"h263p"};
        QTest::newRow("Motion JPEG") << "Motion JPEG" << QStringList{"mjpeg"};
        QTest::newRow("Xvid") << "Xvid" << QStringList{"libxvid", "-threads", "8"};
        QTest::newRow("FLV") << "FLV" << QStringList{"flv"};
        // Names must match exactly: a lower-case xvid, a trailing blank or an empty name gives an
        // empty list rather than a guess.
        QTest::newRow("xvid in lower case") << "xvid" << QStringList();
        QTest::newRow("trailing blank") << "MPEG-4 " << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void videoCodecs()
    {
        QFETCH(QString, displayName);
        QTEST(videoCodecArguments(displayName), "arguments");
    }

    void audioCodecs_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("encoderName");
        QTest::newRow("mp3") << "mp3" << "libmp3lame";
        QTest::newRow("MP3") << "MP3" << "libmp3lame";
        // Audio names are matched case by case: mp3 and MP3 are both listed, but the mixed-case
        // Mp3 is not and gives an empty name.
        QTest::newRow("Mp3") << "Mp3" << "";
        QTest::newRow("MPEG-4 AAC") << "MPEG-4 AAC" << "libfaac";
        // libfaac, mpeg4aac and AAC are aliases of MPEG-4 AAC, and all of them pick libfaac.
        QTest::newRow("libfaac") << "libfaac" << "libfaac";
        QTest::newRow("mpeg4aac") << "mpeg4aac" << "libfaac";
        QTest::newRow("AAC") << "AAC" << "libfaac";
        // These names are already the encoder's own and pass through unchanged; the same C string
        // serves as both the row name and the input.
        for (const char *same : {"mp2", "ac3", "pcm_s16le", "pcm_s16be", "pcm_alaw", "pcm_mulaw", "pcm_s8", "pcm_u8",
                                 "adpcm_ms", "adpcm_ima_wav", "flac"})
            QTest::newRow(same) << same << same;
        QTest::newRow("WMA V7") << "Windows Media Audio V7" << "wmav1";
        QTest::newRow("WMA V8") << "Windows Media Audio V8" << "wmav2";
        // The panel's AMR, in either case, and the older name libamr_nb all select
        // libopencore_amrnb.
        QTest::newRow("libamr_nb") << "libamr_nb" << "libopencore_amrnb";
        QTest::newRow("AMR") << "AMR" << "libopencore_amrnb";
        QTest::newRow("amr") << "amr" << "libopencore_amrnb";
        // An unknown name, here vorbis, gives an empty encoder name, as does an empty one.
        QTest::newRow("unknown") << "vorbis" << "";
        QTest::newRow("empty") << "" << "";
    }
    void audioCodecs()
    {
        QFETCH(QString, displayName);
        QTEST(audioCodecName(displayName), "encoderName");
    }

    // The panel and the properties name the codec that writes the sound.
    void shownAudioCodecNames_data()
    {
        QTest::addColumn<QString>("encoderName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lame") << "libmp3lame" << "mp3";
        // libfaac is shown as AAC rather than under its library name.
        QTest::newRow("AAC, written by ffmpeg's own encoder") << "libfaac" << "AAC";
        // Encoder names without a display form are shown unchanged, and an empty name stays empty.
        QTest::newRow("others as they are") << "ac3" << "ac3";
        QTest::newRow("none") << "" << "";
    }
    void shownAudioCodecNames()
    {
        QFETCH(QString, encoderName);
        QTEST(shownAudioCodecName(encoderName), "shown");
    }
};

// No widgets are used here, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(CodecTablesTest)
#include "test_jobcore_codectables.moc"
