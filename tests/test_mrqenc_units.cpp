// The encoder's translation rules, checked on their own without running ffmpeg.
#include "amrnb.h"
#include "childprocess.h"
#include "commandline.h"
#include "devices/devicepreset.h"
#include "ffmpegconsole.h"
#include "filterchain.h"
#include "finalaccount.h"
#include "outputcheck.h"
#include "outputoptions.h"
#include "outputtime.h"
#include "mediafacts.h"
#include "mergegraph.h"
#include "messages.h"
#include "preflight.h"
#include "probetext.h"
#include "processstate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Registers cut::Cut as a metatype so that it can serve as a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(cut::Cut)

namespace {

// job::parse and the other routines under test take std::string lists, so Qt lists from the data
// rows are converted here.
std::vector<std::string> toList(const QStringList &list)
{
    std::vector<std::string> result;
    for (const QString &item : list)
        result.push_back(item.toStdString());
    return result;
}

// Joins the words with single blanks and no quoting, so a whole command compares as one line. A
// word that holds a blank cannot be told apart in the result.
QString joined(const std::vector<std::string> &list)
{
    QStringList result;
    for (const std::string &item : list)
        result << QString::fromStdString(item);
    return result.join(' ');
}

// An absent value shows as "(none)", which is how the data rows spell "no value".
QString optional(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString("(none)");
}

} // namespace

class MrqencUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void bitratesBecomeKilobits_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        // Upper and lower case k, "kbps", "kb/s" and a blank before the unit all give the same
        // lower-case "k" form.
        QTest::newRow("capital K") << "800K" << "800k";
        QTest::newRow("small k") << "800k" << "800k";
        QTest::newRow("Kbps") << "800Kbps" << "800k";
        QTest::newRow("kb/s with blank") << "800 kb/s" << "800k";
        // Megabits are turned into kilobits: 1.5M becomes 1500k.
        QTest::newRow("megabits") << "1.5M" << "1500k";
        QTest::newRow("plain number") << "800" << "800k";
        // Auto, an empty value and zero give no bitrate at all, so no option is written for them.
        QTest::newRow("Auto") << "Auto" << "(none)";
        QTest::newRow("empty") << "" << "(none)";
        QTest::newRow("zero") << "0K" << "(none)";
    }
    void bitratesBecomeKilobits()
    {
        QFETCH(QString, given);
        QTEST(optional(job::kilobitsText(given.toStdString())), "expected");
    }

    void frameRatesInRange_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("usable");
        // The upper bound is inclusive: 240 is usable and 241 is not.
        QTest::newRow("25") << "25" << true;
        QTest::newRow("29.97") << "29.97" << true;
        // A fraction is read as its quotient, 30000/1001 ≈ 29.97.
        QTest::newRow("fraction") << "30000/1001" << true;
        QTest::newRow("240") << "240" << true;
        QTest::newRow("241") << "241" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("Auto") << "Auto" << false;
        QTest::newRow("empty") << "" << false;
        // A rate written with a unit suffix, such as the "90k" seen in tbn fields, is not
        // accepted.
        QTest::newRow("90k") << "90k" << false;
        // A fraction with a zero denominator is rejected, so no rate is computed from it.
        QTest::newRow("zero denominator") << "1/0" << false;
    }
    void frameRatesInRange()
    {
        QFETCH(QString, rate);
        QTEST(job::isUsableFrameRate(rate.toStdString()), "usable");
    }

    void roundedNtscRatesWrittenExactly_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("written");
        // The three rounded NTSC rates are written as exact fractions over 1001.
        QTest::newRow("23.976") << "23.976" << "24000/1001";
        QTest::newRow("29.97") << "29.97" << "30000/1001";
        QTest::newRow("59.94") << "59.94" << "60000/1001";
        // A whole rate, another decimal and an existing fraction are all written as given.
        QTest::newRow("whole rate") << "25" << "25";
        QTest::newRow("other fraction of a second") << "12.5" << "12.5";
        QTest::newRow("fraction") << "30000/1001" << "30000/1001";
    }
    void roundedNtscRatesWrittenExactly()
    {
        QFETCH(QString, rate);
        QTEST(QString::fromStdString(job::exactFrameRate(rate.toStdString())), "written");
    }

    void plainCommands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("warnings");
        // A full job list: neutral mp=eq2 is dropped, setsar goes before scale, 800K becomes 800k,
        // the -fpre file name becomes -preset superfast, libfaac becomes aac, and -ab becomes
        // -b:a. libx264 also gets -pix_fmt yuv420p, and the mp4 gets -movflags +faststart. Every
        // command ends with optional maps of the first picture and sound streams.
        QTest::newRow("x264 job") << QStringList{"-i", "/in.mp4", "-vf", "scale=640:480,mp=eq2=1.0:1:0:1", "-y",
                                                 "-b:v", "800K", "-r", "25", "-aspect", "640:480", "-vcodec", "libx264",
                                                 "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0",
                                                 "-acodec", "libfaac", "-ar", "44100", "-ab", "128K", "-ac", "2", "/out.mp4"}
                                  << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -vf setsar=sar=sar:max=1000,scale=640:480 -b:v 800k "
                                     "-r 25 -aspect 640:480 -vcodec libx264 -preset superfast -threads 0 -acodec aac "
                                     "-ar 44100 -b:a 128k -ac 2 -pix_fmt yuv420p -movflags +faststart -map 0:V:0? "
                                     "-map 0:a:0? /out.mp4"
                                  << 0;
        // When the list names a picture format, it is the only -pix_fmt written.
        QTest::newRow("a picture format in the list wins")
            << QStringList{"-i", "/in.mp4", "-y", "-vcodec", "libx264", "-pix_fmt", "yuv444p", "-acodec", "aac", "/out.mp4"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -vcodec libx264 -pix_fmt yuv444p -acodec aac "
               "-movflags +faststart -map 0:V:0? -map 0:a:0? /out.mp4"
            << 0;
        // The .avi name gets no -movflags, and mjpeg gets no -pix_fmt of the encoder's own.
        QTest::newRow("no picture format of our own for other codecs")
            << QStringList{"-i", "/in.mp4", "-y", "-vcodec", "mjpeg", "-acodec", "aac", "/out.avi"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -vcodec mjpeg -acodec aac "
               "-map 0:V:0? -map 0:a:0? /out.avi"
            << 0;
        // With -vn the picture filters and -aspect are dropped, and only the sound stream is
        // mapped.
        QTest::newRow("audio only") << QStringList{"-i", "/in.mp3", "-vf", "scale=0:0,mp=eq2=1.0:1:0:1", "-y", "-aspect",
                                                   "4:3", "-vn", "-acodec", "libmp3lame", "-ab", "128 kb/s", "/out.mp3"}
                                    << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp3 -vn -acodec libmp3lame "
                                       "-b:a 128k -map 0:a:0? /out.mp3"
                                    << 0;
        // Every option with an unusable value is left out of the command. The row expects six
        // warnings from the translation.
        QTest::newRow("unusable values dropped")
            << QStringList{"-i", "/in.mp4", "-y", "-b:v", "Auto", "-r", "Auto", "-aspect", "0:0", "-vcodec", "",
                           "-acodec", "aac", "-ar", "x", "-ab", "", "-ac", "3", "/out.mp4"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -acodec aac -movflags +faststart -map 0:V:0? "
               "-map 0:a:0? /out.mp4"
            << 6;
        // A name that looks like a protocol or an option is given a "file:" prefix, both for the
        // input and for the output. A -fpre file that is not one of the x264 presets stays as
        // written.
        QTest::newRow("relative names stay files")
            << QStringList{"-i", "concat:a|b.mp4", "-y", "-fpre", "own.ffpreset", "-out.mp4"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i file:concat:a|b.mp4 -fpre own.ffpreset -movflags +faststart "
               "-map 0:V:0? -map 0:a:0? file:-out.mp4"
            << 0;
        // AMR-NB is not written into a 3GP here; it is replaced by AAC with one warning.
        QTest::newRow("AMR-NB in 3GP becomes AAC")
            << QStringList{"-i", "/in.mp4", "-y", "-acodec", "libopencore_amrnb", "/out.3gp"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -acodec aac -movflags +faststart -map 0:V:0? "
               "-map 0:a:0? /out.3gp"
            << 1;
        // The extension is matched without regard to case, so .MOV also gets +faststart.
        QTest::newRow("MOV and M4V keep their index at the front too, in any case")
            << QStringList{"-i", "/in.mp4", "-y", "-acodec", "aac", "/out.MOV"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -acodec aac -movflags +faststart -map 0:V:0? "
               "-map 0:a:0? /out.MOV"
            << 0;
        // -movflags from the list replaces the +faststart that would otherwise be added.
        QTest::newRow("the list's own index flags win")
            << QStringList{"-i", "/in.mp4", "-y", "-movflags", "+frag_keyframe", "/out.m4v"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.mp4 -movflags +frag_keyframe -map 0:V:0? -map 0:a:0? "
               "/out.m4v"
            << 0;
    }
    void plainCommands()
    {
        QFETCH(QStringList, arguments);
        // The same pipeline the encoder uses: parse the list, translate the output options,
        // translate the first input's filter chain (empty if it has none), then build the command.
        // No cut is passed.
        const job::Job parsed = job::parse(toList(arguments));
        const job::OutputTranslation output = job::translateOutputOptions(parsed);
        QVERIFY(!output.failure);
        const filters::Translation chain = filters::translate(parsed.inputs.front().chain.value_or(""));
        QTEST(joined(command::plain(parsed, std::nullopt, chain.chain, output)), "expected");
        QTEST(int(output.warnings.size()), "warnings");
        // Each warning, as worded for output, must not hold a marker.
        for (const std::string &warning : output.warnings)
            QVERIFY(!messages::holdsMarker(messages::warning(warning)));
    }

    // A trim leaves the input as its seek, and its range to filters on the
    // picture's and the sound's clocks: counted from the seek, or from the
    // input's start where the seek keeps the input's own stamps.
    void trimmedInputIsCutAfterDecoding_data()
    {
        // cut::Cut fields by position: start and end in microseconds, the seek, whether the seek
        // keeps the input's stamps, the source description, and whether its clock is steady.
        QTest::addColumn<cut::Cut>("inputCut");
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("expected");
        // With these output options the command carries no codec options of its own.
        const QStringList video{"-vcodec", "-acodec", ""};
        const QString picture = "crop=624:472:8:4,setsar=sar=sar:max=1000,scale=640:480";
        // Seek 8 s, start 10 s and end 30 s: the filters count from the seek, so they trim 2 s to
        // 22 s and move the timestamps back by 2 s.
        QTest::newRow("seek found before the start")
            << cut::Cut{10000000, 30000000, 8000000, false, std::nullopt, std::nullopt} << video
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -ss 8.000000 -i /in.avi -vf "
               "trim=start=2.000000:end=22.000000,setpts=PTS-2.000000/TB," + picture +
                   " -af atrim=start=2.000000:end=22.000000,asetpts=PTS-2.000000/TB,aresample=first_pts=0"
                   " -map 0:V:0? -map 0:a:0? /out.avi";
        // With no seek, the trim counts from the input's start: 10 s to 30 s.
        QTest::newRow("read from the beginning")
            << cut::Cut{10000000, 30000000, std::nullopt, false, std::nullopt, std::nullopt} << video
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -i /in.avi -vf "
               "trim=start=10.000000:end=30.000000,setpts=PTS-10.000000/TB," + picture +
                   " -af atrim=start=10.000000:end=30.000000,asetpts=PTS-10.000000/TB,aresample=first_pts=0"
                   " -map 0:V:0? -map 0:a:0? /out.avi";
        // Keeping the stamps adds -copyts -start_at_zero and trims 10 s to 30 s on the input's own
        // clock. The extra setpts and asetpts print the end time of each frame and each sound
        // block: T plus one frame's length (when FR > 0), or plus NB_SAMPLES/SR.
        QTest::newRow("seek that keeps the input's stamps, the output's time told")
            << cut::Cut{10000000, 30000000, 8000000, true, std::nullopt, std::nullopt} << video
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -copyts -start_at_zero -ss 8.000000 -i /in.avi -vf "
               "trim=start=10.000000:end=30.000000,setpts=PTS-10.000000/TB," + picture +
                   ",setpts='PTS+0*print(T+if(gt(FR,0),1/FR,0))'"
                   " -af atrim=start=10.000000:end=30.000000,asetpts=PTS-10.000000/TB,aresample=first_pts=0,"
                   "asetpts='PTS+0*print(T+NB_SAMPLES/SR)'"
                   " -map 0:V:0? -map 0:a:0? /out.avi";
        // A seek at the start itself gives a trim from 0 and, with no end, no end option.
        QTest::newRow("seek right at the start, to the end")
            << cut::Cut{10000000, std::nullopt, 10000000, false, std::nullopt, std::nullopt} << video
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -ss 10.000000 -i /in.avi -vf "
               "trim=start=0.000000,setpts=PTS-0.000000/TB," + picture +
                   " -af atrim=start=0.000000,asetpts=PTS-0.000000/TB,aresample=first_pts=0"
                   " -map 0:V:0? -map 0:a:0? /out.avi";
        // Past 16 minutes the same rule holds: 1010 − 1009.5 = 0.5 s and 1012 − 1009.5 = 2.5 s.
        // With -vn only the sound chain is written.
        QTest::newRow("sound alone")
            << cut::Cut{1010000000, 1012000000, 1009500000, false, std::nullopt, std::nullopt} << QStringList{"-vn", "-acodec", "libmp3lame"}
            << "/usr/bin/ffmpeg -hide_banner -nostdin -y -ss 1009.500000 -i /in.avi -af "
               "atrim=start=0.500000:end=2.500000,asetpts=PTS-0.500000/TB,aresample=first_pts=0"
               " -vn -acodec libmp3lame -map 0:a:0? /out.avi";
    }
    void trimmedInputIsCutAfterDecoding()
    {
        QFETCH(cut::Cut, inputCut);
        QFETCH(QStringList, outputOptions);
        // The job states -ss 10 -t 20 and crop options. The cut passed to command::plain decides
        // the seek and the range, so every row shares this job.
        const job::Job parsed = job::parse(toList(QStringList{"-ss", "10", "-t", "20", "-i", "/in.avi", "-vf",
                                                              "crop=624:472:8:4,scale=640:480", "-cropleft", "8",
                                                              "-croptop", "4", "-cropright", "8", "-cropbottom", "4",
                                                              "-cropWidth", "624", "-cropHeight", "472", "-y"} +
                                                  outputOptions + QStringList{"/out.avi"}));
        const filters::Translation chain = filters::translate(parsed.inputs.front().chain.value_or(""));
        QTEST(joined(command::plain(parsed, inputCut, chain.chain, job::translateOutputOptions(parsed))), "expected");
    }

    // mediaprobe's answer, read to the microsecond however far into the
    // input the cut lies; a seek it gives after the start is none.
    void seekAnswersAreRead_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<qint64>("start");
        // The answer is one word or word pair per line. "seek N" gives microseconds; "beginning"
        // and an empty answer give no seek.
        QTest::addColumn<qint64>("seek"); // -1: from the beginning
        QTest::addColumn<bool>("keepsStamps");
        QTest::addColumn<bool>("soundWithin");
        QTest::addColumn<bool>("steadyClock");
        // Each line sets one flag: "sound-within" sets soundWithin, "steady-clock" sets
        // steadyClock.
        QTest::newRow("seek") << "picture\nsound\nsound-within\nseek 4500000\nsteady-clock\n" << qint64(5000000)
                              << qint64(4500000) << false << true << true;
        QTest::newRow("past 16:40") << "picture\nseek 1009500000\nsteady-clock\n" << qint64(1010000000)
                                    << qint64(1009500000) << false << false << true;
        // 100000000000 µs is past 27 hours, which a 32-bit count could not hold.
        QTest::newRow("past 27 hours, keeping the stamps")
            << "picture\nsound\nseek 99999500000\nkeep-stamps\nsteady-clock\n" << qint64(100000000000)
            << qint64(99999500000) << true << false << true;
        QTest::newRow("from the beginning on a steady clock")
            << "picture\nsound\nsound-within\nbeginning\nsteady-clock\n" << qint64(5000000) << qint64(-1) << false
            << true << true;
        QTest::newRow("from the beginning, the clock breaking") << "picture\nsound\nbeginning\n" << qint64(5000000)
                                                                << qint64(-1) << false << false << false;
        // A seek later than the start is refused, and with it keep-stamps. Nothing else was
        // stated, so the remaining flags read false.
        QTest::newRow("a seek after the start") << "seek 5000001\nkeep-stamps\n" << qint64(5000000) << qint64(-1)
                                                << false << false << false;
        QTest::newRow("no answer") << "" << qint64(5000000) << qint64(-1) << false << false << false;
    }
    void seekAnswersAreRead()
    {
        QFETCH(QString, answer);
        QFETCH(qint64, start);
        QFETCH(qint64, seek);
        // No fallback value is passed as the third argument.
        const cut::Cut read = cut::parseSeekAnswer(answer.toStdString(), start, std::nullopt);
        QCOMPARE(read.seekMicroseconds.value_or(-1), seek);
        QTEST(read.keepsStamps, "keepsStamps");
        // value() is called on source and steadyClock in every row, the empty answer included, so
        // the parser is expected to set both always.
        QTEST(read.source.value().soundWithin, "soundWithin");
        QTEST(read.steadyClock.value(), "steadyClock");
    }

    // A merge keeps the stamps of all its inputs or of none: where a seek
    // needs them, every other input must be sought or read from its
    // beginning on a clock without a break. How each input is read: "whole"
    // (no trim), "beginning" (trimmed, read from its beginning), "seek",
    // "kept" (sought, keeping its stamps); with "!", on a clock that breaks.
    void mergeKeepsStampsOfAllOrNone_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // The callback records every index it is asked about, in the order asked.
        QTest::addColumn<QList<int>>("asked"); // the inputs whose clocks mediaprobe is asked about
        QTest::newRow("seeks alone") << QStringList{"seek", "seek"} << QStringList{"seek", "seek"} << QList<int>{};
        // When every trimmed input is sought, one input keeping its stamps makes the other keep
        // them too, and no clock is asked about.
        QTest::newRow("every input sought") << QStringList{"kept", "seek"} << QStringList{"kept", "kept"}
                                            << QList<int>{};
        QTest::newRow("a whole input on a steady clock") << QStringList{"kept", "whole"} << QStringList{"kept", "whole"}
                                                         << QList<int>{1};
        // The whole input's clock breaks, so stamps cannot be kept: the kept seek is dropped and
        // that input is read from its beginning.
        QTest::newRow("a whole input whose clock breaks") << QStringList{"whole!", "kept"}
                                                          << QStringList{"whole", "beginning"} << QList<int>{0};
        QTest::newRow("an input read from its beginning on a steady clock")
            << QStringList{"seek", "kept", "beginning"} << QStringList{"kept", "kept", "beginning"} << QList<int>{};
        // A trimmed input read from its beginning on a breaking clock makes the kept input give up
        // its seek. The plain seek stays, and the whole input is not asked about.
        QTest::newRow("an input read from its beginning on a clock that breaks")
            << QStringList{"seek", "kept", "beginning!", "whole"} << QStringList{"seek", "beginning", "beginning", "whole"}
            << QList<int>{};
        // No input keeps stamps, so nothing changes and no question is put, even for the breaking
        // clock.
        QTest::newRow("no stamps to keep") << QStringList{"whole", "seek", "beginning!"}
                                           << QStringList{"whole", "seek", "beginning"} << QList<int>{};
    }
    void mergeKeepsStampsOfAllOrNone()
    {
        QFETCH(QStringList, inputs);
        std::vector<std::optional<cut::Cut>> made;
        for (const QString &input : inputs) {
            // A whole input is an empty optional. Any other input is cut at 5 s, sought to 4 s
            // unless read from its beginning, keeps its stamps only when "kept", and has a steady
            // clock unless the name ends with "!".
            if (input.startsWith("whole"))
                made.emplace_back();
            else
                made.push_back(cut::Cut{5000000, std::nullopt,
                                        input.startsWith("beginning") ? std::nullopt : std::optional<long long>(4000000),
                                        input == "kept", std::nullopt, !input.endsWith('!')});
        }
        // keepStampsTogether works on pointers, changing each cut where it is stored in the
        // vector.
        std::vector<std::optional<cut::Cut> *> pointers;
        for (std::optional<cut::Cut> &made_cut : made)
            pointers.push_back(&made_cut);
        QList<int> asked;
        // The callback answers for a whole input whose clock the cuts cannot tell, and "!" again
        // means a breaking clock.
        cut::keepStampsTogether(pointers, [&](size_t index) {
            asked << int(index);
            return !inputs.at(int(index)).endsWith('!');
        });
        QStringList read;
        for (const std::optional<cut::Cut> &result : made)
            read << (!result ? "whole" : !result->seekMicroseconds ? "beginning" : result->keepsStamps ? "kept" : "seek");
        QTEST(read, "expected");
        QTEST(asked, "asked");
    }

    // ffmpeg's closing account of what it wrote, read from the end of its
    // text however it came in pieces.
    void finalAccountIsRead_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("expected"); // "pictures sound" in kB, or "(none)"
        const QString progress = "frame=   25 fps=0.0 q=-1.0 Lsize=      61kB time=00:00:01.00 bitrate= 497.6kbits/s\r";
        const QString account = "video:42kB audio:17kB subtitle:0kB other streams:0kB global headers:0kB "
                                "muxing overhead: 3.3%\n";
        // The account follows the last progress report, and the picture and sound sizes come out
        // in kB.
        QTest::newRow("whole") << QStringList{progress + account} << "42 17";
        // The account is split even inside a number ("video:4" then "2kB"), so the reader must
        // join the pieces before reading.
        QTest::newRow("in pieces") << QStringList{progress, "video:4", "2kB audio:17kB subtitle:0kB ",
                                                  "other streams:0kB global headers:0kB muxing overhead: 3.3%\n"}
                                   << "42 17";
        QTest::newRow("sound alone") << QStringList{"video:0kB audio:8kB subtitle:0kB other streams:0kB global "
                                                    "headers:0kB muxing overhead: 0.4%\n"}
                                     << "0 8";
        // Ten thousand characters ahead of the account test whether the reader keeps enough of the
        // end of the text.
        QTest::newRow("after a long text") << QStringList{QString(10000, 'x') + account} << "42 17";
        // With no account line, or with one cut off before its sound size, nothing is read.
        QTest::newRow("ended before its account") << QStringList{progress} << "(none)";
        QTest::newRow("cut off") << QStringList{progress + "video:42kB audio:"} << "(none)";
    }
    void finalAccountIsRead()
    {
        QFETCH(QStringList, pieces);
        account::Reader reader;
        for (const QString &piece : pieces) {
            // The pieces are ASCII, so Latin-1 bytes match what ffmpeg would send.
            const QByteArray bytes = piece.toLatin1();
            reader.feed(bytes.constData(), size_t(bytes.size()));
        }
        const std::optional<account::Written> written = reader.written();
        QTEST(written ? QString("%1 %2").arg(written->pictureKilobytes).arg(written->soundKilobytes)
                      : QString("(none)"),
              "expected");
    }

    // ffmpeg's text passes on line by line, however it comes in pieces: where
    // the output's filters tell its time, their lines are taken out and the
    // furthest time they told, up to the output's length (here 0.06 s),
    // stands in ffmpeg's reports, never going back; a write of the output
    // that ffmpeg could not finish is read from its words.
    void ffmpegsTextPassesOnAndIsRead_data()
    {
        QTest::addColumn<bool>("timeTold");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("passed");
        QTest::addColumn<double>("reported"); // the last report's time; -1: none
        QTest::addColumn<QString>("unfinished");
        // A progress report ends in a carriage return, the way ffmpeg rewrites its report line in
        // place.
        const QString report = "size=  61kB time=%1 bitrate= 497.6kbits/s speed=1.2x    \r";
        // With no told times, reports pass unchanged and their time is what reportedSeconds()
        // returns.
        QTest::newRow("ffmpeg's own time") << false << QStringList{report.arg("00:00:01.00")}
                                           << report.arg("00:00:01.00") << 1.0 << "";
        // The pieces split "0.046440" across two takes. The report of 00:00:00.02 then shows
        // 00:00:00.05, which stays through the lower 0.03 and ffmpeg's 00:00:00.01, and "nan" is
        // dropped. 0.410911 is held to the length, 0.06, which also replaces the N/A of the last
        // report. The time lines never reach the passed text.
        QTest::newRow("the time told")
            << true
            << QStringList{report.arg("00:00:00.00") + "0.023220\n0.04644", "0\n",
                           report.arg("00:00:00.02") + "0.030000\n", report.arg("00:00:00.01"),
                           "nan\n" + report.arg("00:00:00.03"), "0.410911\n" + report.arg("N/A").replace('\r', '\n')}
            << report.arg("00:00:00.00") + report.arg("00:00:00.05") + report.arg("00:00:00.05") +
                   report.arg("00:00:00.05") + report.arg("00:00:00.06").replace('\r', '\n')
            << 0.06 << "";
        // A last line with no newline still passes once the input ends, and there is no report
        // time.
        QTest::newRow("a last line without its end") << false << QStringList{"[aac @ 0x5] Qavg: 98.142"}
                                                     << "[aac @ 0x5] Qavg: 98.142" << -1.0 << "";
        // The error message is split across two pieces. Its cause after "trailer of <name>:" is
        // kept as the unfinished write, even though the name itself holds ": ".
        QTest::newRow("a trailer not written")
            << false
            << QStringList{"[mp4 @ 0x5] Starting second pass\nError writing trailer of /o/a: b.mp4: No space left on ",
                           "device\n" + report.arg("00:00:04.01")}
            << "[mp4 @ 0x5] Starting second pass\nError writing trailer of /o/a: b.mp4: No space left on device\n" +
                   report.arg("00:00:04.01")
            << 4.01 << "No space left on device";
        // A failed close is read the same way, giving its cause.
        QTest::newRow("a file not closed") << false << QStringList{"Error closing file file:a.mp3: File too large\n"}
                                           << "Error closing file file:a.mp3: File too large\n" << -1.0
                                           << "File too large";
    }
    void ffmpegsTextPassesOnAndIsRead()
    {
        QFETCH(bool, timeTold);
        QFETCH(QStringList, pieces);
        QString passed;
        std::optional<outputtime::Reports> reports;
        // Reports are built only when the filters tell the time; 0.06 is the output's length that
        // caps the told time.
        if (timeTold)
            reports.emplace(0.06);
        // Each complete piece of text goes to the callback, so passed holds what the console let
        // through, in order.
        FfmpegConsole console(std::move(reports),
                              [&](const std::string &text) { passed += QString::fromStdString(text); });
        for (const QString &piece : pieces) {
            const QByteArray bytes = piece.toLatin1();
            console.take(bytes.constData(), size_t(bytes.size()));
        }
        // An empty take after the last piece; the last-line row expects its unended line to come
        // out after it.
        console.take("", 0);
        QTEST(passed, "passed");
        QTEST(console.reportedSeconds().value_or(-1), "reported");
        QTEST(QString::fromStdString(console.unfinishedWrite().value_or("")), "unfinished");
    }

    // The output is asked only for what ffmpeg's account leaves open and the
    // job wants, or when it is too short for the account to tell; the source
    // only for a kind the output lacks and the job's options do not answer;
    // what cannot be asked is told as not checked. The output of these rows
    // is gone, so a row that reads it says so.
    void outputCheckAsksOnlyWhatMatters_data()
    {
        QTest::addColumn<QList<int>>("account"); // kB of pictures and of sound; empty: no account
        QTest::addColumn<double>("seconds");     // by ffmpeg's last report; -1: none
        QTest::addColumn<QList<int>>("wants");   // per kind: 0 no, 1 yes, -1 cannot be told
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("asked");
        // The checked file sits in a fresh temporary folder and is never made, so a row that has
        // to read it ends with this finding.
        const QString gone = "not checked: the converted file could not be checked: it is no longer there";
        // Both kinds were written and both are wanted, so the account settles it and nothing is
        // asked.
        QTest::newRow("both written") << QList<int>{42, 17} << 4.0 << QList<int>{1, 1} << "holds" << "";
        // No pictures were counted, so the job is asked whether it wants them. It does not, so the
        // finding holds.
        QTest::newRow("sound alone, no pictures wanted") << QList<int>{0, 8} << 4.0 << QList<int>{0, 1} << "holds"
                                                         << "pictures";
        QTest::newRow("no sound in the source's part") << QList<int>{42, 0} << 4.0 << QList<int>{1, 0} << "holds"
                                                       << "sound";
        // Pictures are wanted but none were counted, so the output itself has to be read, and it
        // is gone.
        QTest::newRow("pictures wanted but not counted") << QList<int>{0, 8} << 4.0 << QList<int>{1, 1} << gone
                                                         << "pictures";
        // The sound question gets no answer, so the check stops with the source's reason, not the
        // missing file's.
        QTest::newRow("source unanswered")
            << QList<int>{42, 0} << 4.0 << QList<int>{1, -1}
            << "not checked: the converted file could not be checked: its source gave no answer" << "sound";
        // With nothing counted, the output has to be read before anything is asked.
        QTest::newRow("nothing counted") << QList<int>{0, 0} << 4.0 << QList<int>{1, 1} << gone << "";
        QTest::newRow("no account") << QList<int>{} << 4.0 << QList<int>{1, 1} << gone << "";
        // 0.02 s is too short for one kilobyte to show that sound was written, so the output is
        // read.
        QTest::newRow("a frame or two of sound") << QList<int>{0, 1} << 0.02 << QList<int>{0, 1} << gone << "";
        // With no reported time the length cannot be judged from the account.
        QTest::newRow("no time reported") << QList<int>{42, 17} << -1.0 << QList<int>{1, 1} << gone << "";
    }
    void outputCheckAsksOnlyWhatMatters()
    {
        QFETCH(QList<int>, account);
        QFETCH(double, seconds);
        QFETCH(QList<int>, wants);
        QStringList asked;
        // The callback records each kind it is asked about, then gives the row's yes, no, or no
        // answer (nullopt).
        const outputcheck::Wants wanted = [&](outputcheck::Kind kind) -> std::optional<bool> {
            const bool pictures = kind == outputcheck::Kind::Pictures;
            asked << (pictures ? "pictures" : "sound");
            const int answer = wants.at(pictures ? 0 : 1);
            return answer < 0 ? std::nullopt : std::optional<bool>(answer == 1);
        };
        // An empty account list stands for no account from ffmpeg at all.
        const std::optional<account::Written> told =
            account.isEmpty() ? std::nullopt : std::optional(account::Written{account.at(0), account.at(1)});
        QTemporaryDir folder;
        // The five-second budget covers any child process that the check starts.
        child::Budget budget(std::chrono::seconds(5));
        const outputcheck::Finding finding =
            outputcheck::check(folder.filePath("gone.mp4").toStdString(), told,
                               seconds < 0 ? std::nullopt : std::optional(seconds), wanted, budget);
        // The verdict is turned into the prefix used in the data rows, with the check's reason
        // appended.
        const QString verdict = finding.verdict == outputcheck::Finding::Verdict::Holds        ? "holds"
                                : finding.verdict == outputcheck::Finding::Verdict::FallsShort ? "falls short: "
                                                                                               : "not checked: ";
        QTEST(verdict + QString::fromStdString(finding.why), "finding");
        QTEST(asked.join(' '), "asked");
    }

    // A child's time limit stands still while this process and its children
    // are stopped, as a paused conversion is, and runs on once they continue:
    // a child that needs less than its limit of running time answers, however
    // long the pause, and one that hangs is ended by its limit after it.
    void aLimitNeverCountsTimePaused_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("answered");
        QTest::newRow("answers within its limit") << "sleep 1; echo answered" << true;
        QTest::newRow("hangs") << "exec sleep 600" << false;
    }
    void aLimitNeverCountsTimePaused()
    {
        QFETCH(QString, script);
        QFETCH(bool, answered);
        // The runner is a forked copy of this test process. It runs the limited child so that the
        // test can stop and continue both of them as a group.
        const pid_t runner = fork();
        if (runner == 0) {
            // Both sides set the process group, so it exists before killpg is called, whichever
            // side runs first.
            setpgid(0, 0);
            // A limit of 2 s: the answering script needs about 1 s of running time, and the
            // hanging one never ends on its own.
            child::Budget budget(std::chrono::seconds(2));
            const child::Collected collected = child::runAndCollect({"/bin/sh", "-c", script.toStdString()},
                                                                    child::Channel::StandardOutput, budget);
            // _exit leaves the forked copy without running the test framework's or Qt's teardown.
            // The status is 0 only when the child answered with exactly its line.
            _exit(collected.answered && collected.text == "answered\n" ? 0 : 1);
        }
        QVERIFY(runner > 0);
        setpgid(runner, runner);
        // Stopping waits until the shell has started under the runner, so the pause falls inside
        // the child's limit.
        QTRY_VERIFY_WITH_TIMEOUT(!childrenOf(runner).isEmpty(), 20000);
        QCOMPARE(killpg(runner, SIGSTOP), 0);
        // Held until the runner is stopped and has stood longer than its limit.
        QElapsedTimer paused;
        paused.start();
        // The pause lasts until the runner is in state T (stopped) and more than 3 s, above the 2
        // s limit, have passed.
        QTRY_VERIFY_WITH_TIMEOUT(processState(runner) == 'T' && paused.elapsed() > 3000, 20000);
        QCOMPARE(killpg(runner, SIGCONT), 0);
        int status = 0;
        // After the group continues, waitpid is polled with WNOHANG for up to 30 s.
        const bool ended = QTest::qWaitFor([&] { return waitpid(runner, &status, WNOHANG) == runner; }, 30000);
        if (!ended) {
            // A runner still alive is killed with its whole group and reaped, so no process is
            // left running after the test.
            killpg(runner, SIGKILL);
            waitpid(runner, &status, 0);
        }
        QVERIFY2(ended, "the limit no longer ran after the pause");
        QVERIFY(WIFEXITED(status));
        // An answering child makes the runner exit 0; a hanging one, ended by its limit, makes it
        // exit 1.
        QCOMPARE(WEXITSTATUS(status) == 0, answered);
    }

    void codecsThisFfmpegLacksFail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // MS-MPEG-4 version 1 is expected to be missing from the ffmpeg in use, so the translation
        // reports a failure rather than writing a command.
        QTest::newRow("MS-MPEG-4 v1") << QStringList{"-i", "/in.mp4", "-y", "-vcodec", "msmpeg4v1", "/out.avi"};
    }
    void codecsThisFfmpegLacksFail()
    {
        QFETCH(QStringList, arguments);
        QVERIFY(job::translateOutputOptions(job::parse(toList(arguments))).failure);
    }

    // The encoder's mode for a bitrate: the highest at or below it.
    void amrNbModeOfABitrate_data()
    {
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<int>("mode");
        QTest::newRow("4.75") << "4.75K" << 0;
        // Exact mode bitrates map to their own modes, e.g. 7.95k to mode 5.
        QTest::newRow("7.95") << "7.95k" << 5;
        QTest::newRow("12.2") << "12.2K" << 7;
        // 10k lies between two modes and takes the lower, mode 5 at 7.95k.
        QTest::newRow("between two modes") << "10K" << 5;
        // Outside the range the nearest end is used, and no bitrate means the highest mode, 7.
        QTest::newRow("below the lowest") << "3K" << 0;
        QTest::newRow("above the highest") << "64K" << 7;
        QTest::newRow("none given") << "" << 7;
    }
    void amrNbModeOfABitrate()
    {
        QFETCH(QString, bitrate);
        QTEST(amrnb::modeFor(bitrate.toStdString()), "mode");
    }

    void mergeListIsReadPerInput()
    {
        // -si makes this a merge. Options before each -i belong to that input, and those after the
        // last input belong to the output.
        const job::Job parsed = job::parse(toList({"-si", "-y", "-ss", "1", "-t", "2", "-vf", "scale=640:480", "-i",
                                                   "/a.mp4", "-vf", "", "-i", "/b.mp4", "-b:v", "1000K", "-aspect",
                                                   "640:480", "/out.mp4"}));
        QVERIFY(parsed.merge);
        QCOMPARE(parsed.inputs.size(), size_t(2));
        // The first input's two options are -ss and -t; its -vf is kept apart as its chain.
        QCOMPARE(parsed.inputs[0].options.size(), size_t(2));
        QCOMPARE(optional(parsed.inputs[0].chain), QString("scale=640:480"));
        // An empty -vf is kept as an empty chain, distinct from no chain at all.
        QCOMPARE(optional(parsed.inputs[1].chain), QString(""));
        QVERIFY(parsed.inputs[1].options.empty());
        QCOMPARE(parsed.outputOptions.size(), size_t(2));
        QCOMPARE(QString::fromStdString(parsed.outputPath), QString("/out.mp4"));
        // Out of 10 s, the first input's -t 2 leaves 2 s; the second input, with no trim, keeps
        // all 10.
        QCOMPARE(job::trimmedSeconds(parsed.inputs[0], 10), 2.0);
        QCOMPARE(job::trimmedSeconds(parsed.inputs[1], 10), 10.0);
    }

    void chainsBecomeFfmpegFilters_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("first"); // what the picture goes through first, such as a cut
        QTest::addColumn<QString>("expected");
        // The colours act before the overlay: the watermark keeps its own.
        QTest::newRow("watermark, crop, scale, colour")
            << "movie=tmp/a.png[logo];[in][logo]overlay=8:4,crop=624:472:8:4,scale=640:480,mp=eq2=1.0:0.8:0.1:1.2" << ""
            << "[in]lutyuv=y=val*(0.8)+maxval*(0.100766)+0.5:u=val*(0.96)+maxval*(0.0213333)+0.5:v=val*(0.96)+maxval*(0.0213333)+0.5[pic];"
               "movie=tmp/a.png[logo];[pic][logo]overlay=8:4,crop=624:472:8:4,setsar=sar=sar:max=1000,scale=640:480";
        QTest::newRow("crop, scale, colour")
            << "crop=624:472:8:4,scale=640:480,mp=eq2=1.0:0.8:0.1:1.2" << ""
            << "lutyuv=y=val*(0.8)+maxval*(0.100766)+0.5:u=val*(0.96)+maxval*(0.0213333)+0.5:v=val*(0.96)+maxval*(0.0213333)+0.5,crop=624:472:8:4,setsar=sar=sar:max=1000,scale=640:480";
        // A zero size and a neutral mp=eq2 both vanish, so the chain is empty.
        QTest::newRow("audio-only auto size and neutral colour") << "scale=0:0,mp=eq2=1.0:1:0:1" << "" << "";
        // An odd size is rounded down to even: 321x241 becomes 320x240.
        QTest::newRow("odd size rounded down") << "scale=321:241" << "" << "setsar=sar=sar:max=1000,scale=320:240";
        // When only the gamma changes, eq is used in place of lutyuv.
        QTest::newRow("gamma other than 1") << "mp=eq2=1.5:1:0:1" << "" << "eq=gamma=1.5";
        QTest::newRow("negative brightness")
            << "mp=eq2=1.0:1.25:-0.5:0" << ""
            << "lutyuv=y=val*(1.25)+maxval*(-0.697872)+0.5:u=val*(0)+maxval*(0.533333)+0.5:v=val*(0)+maxval*(0.533333)+0.5";
        // A watermark with no other filter passes through as written.
        QTest::newRow("watermark alone") << "movie=tmp/a.png[logo];[in][logo]overlay=0:0" << ""
                                         << "movie=tmp/a.png[logo];[in][logo]overlay=0:0";
        // A cut goes first; a watermark's graph then takes the cut picture.
        const QString cut = "trim=start=2.000000,setpts=PTS-2.000000/TB";
        // With no other filter, the cut is the whole chain.
        QTest::newRow("a cut alone") << "scale=0:0,mp=eq2=1.0:1:0:1" << cut << cut;
        QTest::newRow("a cut, then scale") << "scale=321:241" << cut << cut + ",setsar=sar=sar:max=1000,scale=320:240";
        // Ahead of a watermark graph, the cut is given its own [first] label, and the overlay
        // takes that.
        QTest::newRow("a cut, then a watermark") << "movie=tmp/a.png[logo];[in][logo]overlay=0:0" << cut
                                                 << "[in]" + cut + "[first];movie=tmp/a.png[logo];[first][logo]overlay=0:0";
        QTest::newRow("a cut, then colour and a watermark")
            << "movie=tmp/a.png[logo];[in][logo]overlay=8:4,mp=eq2=1.5:1:0:1" << cut
            << "[in]" + cut + "[first];[first]eq=gamma=1.5[pic];movie=tmp/a.png[logo];[pic][logo]overlay=8:4";
    }
    // simpleGraph() puts the given first filters ahead of the translated chain.
    void chainsBecomeFfmpegFilters()
    {
        QFETCH(QString, chain);
        QFETCH(QString, first);
        const filters::Translation translation = filters::translate(chain.toStdString());
        QVERIFY(!translation.failure);
        QTEST(QString::fromStdString(translation.chain.simpleGraph(first.toStdString())), "expected");
    }

    void unreadableWatermarkFilterIsRefused()
    {
        // The same graph with its image labelled wm instead of logo is refused.
        QVERIFY(filters::translate("movie=a.png[wm];[in][wm]overlay=1:2").failure);
    }

    void graphSafePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("safe");
        // Plain relative paths and absolute paths with dashes pass.
        QTest::newRow("watermark in tmp") << "tmp/avsifile0.png" << true;
        QTest::newRow("absolute") << "/home/u/Pictures/logo-1.png" << true;
        // Commas, brackets, colons, quotes, semicolons, % patterns, a leading blank and an empty
        // path are all refused.
        QTest::newRow("comma") << "a,b.png" << false;
        QTest::newRow("brackets") << "a[1].png" << false;
        QTest::newRow("colon") << "x:y.png" << false;
        QTest::newRow("quote") << "it's.png" << false;
        QTest::newRow("semicolon") << "a;b.png" << false;
        QTest::newRow("pattern") << "%d.png" << false;
        QTest::newRow("leading blank") << " a.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void graphSafePaths()
    {
        QFETCH(QString, path);
        QTEST(filters::isGraphSafePath(path.toStdString()), "safe");
    }

    void watermarkFallsBackToTheTmpFolder()
    {
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        // The current folder is changed, because the fallback looks in a relative tmp folder.
        QDir::setCurrent(folder.path());
        QDir().mkdir("tmp");
        QFile image("tmp/avsifile3.png");
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write("x");
        image.close();
        // The named image does not exist, but tmp holds a file of the same name.
        filters::Chain chain = filters::translate("movie=/nowhere/avsifile3.png[logo];[in][logo]overlay=1:2").chain;
        QVERIFY(!preflight::watermarkProblem(chain));
        // The check rewrites the chain's image path to the fallback it found.
        QCOMPARE(QString::fromStdString(chain.watermark->imagePath), QString("tmp/avsifile3.png"));
        filters::Chain missing = filters::translate("movie=/nowhere/other.png[logo];[in][logo]overlay=1:2").chain;
        // With no file of that name in tmp, a problem is reported.
        QVERIFY(preflight::watermarkProblem(missing));
        // The old current folder is restored, so later tests do not resolve relative paths inside
        // a removed folder.
        QDir::setCurrent(previous);
    }

    void mergeGraphJoinsEveryInput()
    {
        std::vector<merge::Part> parts(3);
        parts[0].chain = filters::translate("scale=641:481").chain;
        // Facts by position: has pictures, has sound, seconds, width, height, frame rate, pixel
        // shape. The second part has no sound and the third has no pictures.
        parts[0].facts = {true, true, 4, 640, 480, "30/1", "1:1"};
        parts[1].chain = filters::translate("movie=tmp/a.png[logo];[in][logo]overlay=8:4,mp=eq2=1.0:1:0.1:1").chain;
        parts[1].facts = {true, false, 2, 320, 240, "25/1", "1:1"};
        parts[2].facts = {false, true, 3, 0, 0, "", ""};
        parts[1].seconds = 2;
        parts[2].seconds = 3;
        // With no output rate given, the common frame is the first part's 641x481 rounded down to
        // 640x480.
        const merge::Picture picture = merge::commonPicture(std::nullopt, parts, "libx264");
        QCOMPARE(picture.size.width, 640);
        QCOMPARE(picture.size.height, 480);
        // Each part is brought to the common size and square pixels. The part with no sound gets 2
        // s of silence at 44100 Hz stereo, and the one with no pictures gets 3 s of black at 30/1.
        // The joined pictures are then set to 30/1.
        QCOMPARE(QString::fromStdString(merge::graph(parts, picture, false)),
                 QString("[0:V:0]scale=640:480,setsar=sar=1/1:max=1000[v0];"
                         "[1:V:0]lutyuv=y=val*(1)+maxval*(0.108936)+0.5:u=val*(1)+maxval*(0)+0.5:v=val*(1)+maxval*(0)+0.5[pic1];"
                         "movie=tmp/a.png[logo1];[pic1][logo1]overlay=8:4,scale=640:480,setsar=sar=1/1:max=1000[v1];"
                         "anullsrc=r=44100:cl=stereo:d=2[a1];"
                         "color=c=black:s=640x480:r=30/1:d=3,setsar=sar=1/1:max=1000[v2];"
                         "[v0][0:a:0][v1][a1][v2][2:a:0]concat=n=3:v=1:a=1[joined][a];[joined]fps=30/1[v]"));
        // For sound alone only the sound streams and the silence are joined.
        QCOMPARE(QString::fromStdString(merge::graph(parts, picture, true)),
                 QString("anullsrc=r=44100:cl=stereo:d=2[a1];[0:a:0][a1][2:a:0]concat=n=3:v=0:a=1[a]"));
    }

    // A trimmed part reaches the join cut after decoding, its picture and its
    // sound alike; a part without a trim reaches it whole. Each picture is
    // brought to the common rate before the join, a trimmed one after its cut.
    void mergeGraphCutsTrimmedParts()
    {
        std::vector<merge::Part> parts(2);
        parts[0].facts = {true, true, 10, 320, 240, "25/1", "1:1"};
        // Start 4.5 s, end 5.5 s and seek 3 s give a trim from 1.5 s to 2.5 s on the part's own
        // clock.
        parts[0].cut = cut::Cut{4500000, 5500000, 3000000, false, std::nullopt, std::nullopt};
        parts[1].facts = {true, true, 4, 320, 240, "25/1", "1:1"};
        const merge::Picture picture = merge::commonPicture(std::nullopt, parts, "libx264");
        // The trimmed picture is set to 25/1 rounding down and then cut to its 1 s length. Its
        // sound is trimmed alike, with its first stamp set to zero. The untrimmed part only has
        // its rate set.
        QCOMPARE(QString::fromStdString(merge::graph(parts, picture, false)),
                 QString("[0:V:0]trim=start=1.500000:end=2.500000,setpts=PTS-1.500000/TB,fps=25/1:round=down,trim=end=1.000000[paced0];"
                         "[paced0]scale=320:240,setsar=sar=1/1:max=1000[v0];"
                         "[0:a:0]atrim=start=1.500000:end=2.500000,asetpts=PTS-1.500000/TB,aresample=first_pts=0[cuta0];"
                         "[1:V:0]fps=25/1:round=down[paced1];[paced1]scale=320:240,setsar=sar=1/1:max=1000[v1];"
                         "[v0][cuta0][v1][1:a:0]concat=n=2:v=1:a=1[v][a]"));
    }

    // A part of other proportions than the common frame keeps them, on bars.
    void mergePartsKeepTheirShape()
    {
        std::vector<merge::Part> parts(2);
        parts[0].chain = filters::translate("scale=640:360").chain;
        // The first part has square pixels by default and a 4:3 display, so the common 640x360
        // frame takes pixels of 3/4: 640 × 3 / (360 × 4) = 4/3.
        parts[0].facts = {true, true, 1, 320, 240, "25/1", "N/A"};
        parts[1].chain = filters::translate("scale=640:360").chain;
        // 720x576 with pixels of 64:45 displays at 16:9. In the 4:3 frame it is scaled to 640x270
        // and padded with 45 rows above and below to 360.
        parts[1].facts = {true, true, 1, 720, 576, "25/1", "64:45"};
        const merge::Picture picture = merge::commonPicture(std::nullopt, parts, "libx264");
        QCOMPARE(QString::fromStdString(merge::sampleAspect(picture)), QString("3/4"));
        QCOMPARE(QString::fromStdString(merge::graph(parts, picture, false)),
                 QString("[0:V:0]scale=640:360,setsar=sar=3/4:max=1000[v0];"
                         "[1:V:0]scale=640:270,pad=640:360:0:45,setsar=sar=3/4:max=1000[v1];"
                         "[v0][0:a:0][v1][1:a:0]concat=n=2:v=1:a=1[joined][a];[joined]fps=25/1[v]"));
    }

    // One size, pixel shape and frame rate for all parts: the first picture
    // keeps its display aspect where the encoder can say it, the output's own
    // rate wins over the inputs'.
    void mergeCommonPicture_data()
    {
        QTest::addColumn<QString>("firstChain");
        QTest::addColumn<QString>("firstShape");
        QTest::addColumn<QString>("rateOption");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("expected");
        const QString h264 = "libx264";
        // Square pixels scaled to 640x480 stay square.
        QTest::newRow("square pixels") << "scale=640:480" << "1:1" << "" << h264 << "640x480 1/1 24000/1001";
        QTest::newRow("anamorphic 16:9 at its own size")
            << "scale=1440:1080" << "4:3" << "" << h264 << "1440x1080 4/3 24000/1001";
        QTest::newRow("anamorphic 16:9 made smaller") << "scale=640:480" << "4:3" << "" << h264 << "640x480 4/3 24000/1001";
        // A 1080x1080 square scaled to 640x480 needs pixels of 3/4 to show square: 640 × 3 / (480
        // × 4) = 1.
        QTest::newRow("cropped to a square") << "crop=1080:1080:180:0,scale=640:480" << "1:1" << "" << h264
                                             << "640x480 3/4 24000/1001";
        // The MPEG-2 encoder cannot state that shape, so pixels are kept square.
        QTest::newRow("a square MPEG-2 cannot say: square pixels")
            << "crop=1080:1080:180:0,scale=640:480" << "1:1" << "" << "mpeg2video" << "640x480 1/1 24000/1001";
        QTest::newRow("16:9 in MPEG-2") << "scale=640:480" << "4:3" << "" << "mpeg2video" << "640x480 4/3 24000/1001";
        // An unknown pixel shape (0:1) is taken as square.
        QTest::newRow("unknown pixel shape") << "scale=640:480" << "0:1" << "" << h264 << "640x480 1/1 24000/1001";
        // A usable output rate replaces the source's; Auto is ignored.
        QTest::newRow("output rate") << "scale=640:480" << "1:1" << "25" << h264 << "640x480 1/1 25";
        QTest::newRow("unusable output rate") << "scale=640:480" << "1:1" << "Auto" << h264 << "640x480 1/1 24000/1001";
    }
    void mergeCommonPicture()
    {
        QFETCH(QString, firstChain);
        QFETCH(QString, firstShape);
        QFETCH(QString, rateOption);
        QFETCH(QString, encoder);
        std::vector<merge::Part> parts(2);
        // The first part has no pictures, so the first picture comes from the second part,
        // 1440x1080 at 24000/1001.
        parts[0].facts = {false, true, 3, 0, 0, "", ""};
        parts[1].chain = filters::translate(firstChain.toStdString()).chain;
        parts[1].facts = {true, true, 4, 1440, 1080, "24000/1001", firstShape.toStdString()};
        const merge::Picture picture = merge::commonPicture(
            rateOption.isEmpty() ? std::nullopt : std::optional(rateOption.toStdString()), parts, encoder.toStdString());
        // The two-argument arg() fills %3 and %4 together.
        QTEST(QString("%1x%2 %3 %4")
                  .arg(picture.size.width)
                  .arg(picture.size.height)
                  .arg(QString::fromStdString(merge::sampleAspect(picture)), QString::fromStdString(picture.frameRate)),
              "expected");
    }

    void videoLinesAreRebuilt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tag, colour notes, fps")
            << "  Stream #0:0(und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(tv, bt709, progressive), "
               "1920x1080 [SAR 1:1 DAR 16:9], 5000 kb/s, 29.97 fps, 29.97 tbr, 30k tbn (default)"
            << "  Stream #0:0(und): Video: h264 (High), yuv420p, 1920x1080 [SAR 1:1 DAR 16:9], 29.97 tbr, 30k tbn";
        // A pixel format of "none" is written as "unknown", so the field never reads as missing.
        QTest::newRow("no pixel format") << "  Stream #0:0: Video: rawvideo, none, 64x64, 25 tbr, 25 tbn"
                                         << "  Stream #0:0: Video: rawvideo, unknown, 64x64, 25 tbr, 25 tbn";
        QTest::newRow("absurd tbr") << "  Stream #0:0: Video: mjpeg, yuvj420p(pc, bt470bg/unknown/unknown), 640x480, "
                                       "25 fps, 90k tbr, 90k tbn"
                                    << "  Stream #0:0: Video: mjpeg, yuvj420p, 640x480, 25 tbr, 90k tbn";
    }
    void videoLinesAreRebuilt()
    {
        QFETCH(QString, line);
        QTEST(QString::fromStdString(probe::normaliseVideoLine(line.toStdString())), "expected");
    }

    void turnedPicturesAreDescribedAsShown_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QString>("shown");
        // A quarter turn either way swaps width and height and inverts both SAR and DAR.
        QTest::newRow("phone held upright (-90)") << "1920x1080 [SAR 1:1 DAR 16:9]" << -90.0 << "1080x1920 [SAR 1:1 DAR 9:16]";
        QTest::newRow("90") << "1920x1080 [SAR 1:1 DAR 16:9]" << 90.0 << "1080x1920 [SAR 1:1 DAR 9:16]";
        QTest::newRow("270 of non-square pixels") << "720x480 [SAR 32:27 DAR 16:9]" << 270.0
                                                  << "480x720 [SAR 27:32 DAR 9:16]";
        // A half turn leaves the size and the ratios as they were.
        QTest::newRow("180 keeps the sides") << "1920x1080 [SAR 1:1 DAR 16:9]" << -180.0 << "1920x1080 [SAR 1:1 DAR 16:9]";
        // With no ratios, only the size is swapped.
        QTest::newRow("no aspect given") << "640x360" << 90.0 << "360x640";
    }
    void turnedPicturesAreDescribedAsShown()
    {
        QFETCH(QString, size);
        QFETCH(double, rotation);
        QFETCH(QString, shown);
        const QString head = "  Stream #0:0: Video: h264 (High), yuv420p, ";
        const QString line = head + size + ", 25 tbr, 12800 tbn";
        // The rotation is passed as the second argument, and everything around the size must come
        // out unchanged.
        QCOMPARE(QString::fromStdString(probe::normaliseVideoLine(line.toStdString(), rotation)),
                 head + shown + ", 25 tbr, 12800 tbn");
    }

    void eachStreamKeepsItsOwnTurn()
    {
        const std::string ffmpegText =
            "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/m/phone.mov':\n"
            "  Duration: 00:00:01.00, start: 0.000000, bitrate: 620 kb/s\n"
            "  Stream #0:0[0x1]: Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 1920x1080 [SAR 1:1 DAR "
            "16:9], 612 kb/s, 30 fps, 30 tbr, 12800 tbn (default)\n"
            "    Metadata:\n"
            "      rotate          : 90\n"
            "    Side data:\n"
            "      displaymatrix: rotation of -90.00 degrees\n"
            "  Stream #0:1[0x2]: Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 640x360 [SAR 1:1 DAR "
            "16:9], 99 kb/s, 30 fps, 30 tbr, 12800 tbn\n"
            "  Stream #0:2[0x3]: Video: mjpeg, yuvj420p(pc), 320x240, 25 tbr, 25 tbn\n"
            "    Metadata:\n"
            "      rotate          : 180\n";
        const QString normalised =
            QString::fromStdString(probe::normalise(ffmpegText, "/m/phone.mov", "/m/phone.mov", {}));
        // The first stream's rotate tag and display matrix both say a quarter turn, so it is shown
        // upright.
        QVERIFY2(normalised.contains("yuv420p, 1080x1920 [SAR 1:1 DAR 9:16], 30 tbr"), qPrintable(normalised));
        // The second stream carries no turn and keeps its own size, whatever the first stream
        // carries.
        QVERIFY2(normalised.contains("yuv420p, 640x360 [SAR 1:1 DAR 16:9], 30 tbr"), qPrintable(normalised));
        // A rotate tag of 180 leaves the size as it was.
        QVERIFY2(normalised.contains("yuvj420p, 320x240, 25 tbr"), qPrintable(normalised));
    }

    void factsFollowTheShownPicture_data()
    {
        QTest::addColumn<QString>("sideData");
        QTest::addColumn<QString>("expected");
        QTest::newRow("display matrix -90") << "rotation=-90\n" << "360x640 27:32";
        // The rotate tag alone turns the facts, like the display matrix.
        QTest::newRow("rotate flag 270") << "TAG:rotate=270\n" << "360x640 27:32";
        // With both present, the matrix's 180 decides, so the size stays 640x360.
        QTest::newRow("the matrix wins over the flag") << "TAG:rotate=90\nrotation=180\n" << "640x360 32:27";
        QTest::newRow("unturned") << "" << "640x360 32:27";
    }
    void factsFollowTheShownPicture()
    {
        QFETCH(QString, sideData);
        // The facts come from key=value lines; the side data is placed among the stream's fields.
        const media::Facts facts = media::parseFacts(
            ("codec_type=video\nwidth=640\nheight=360\nsample_aspect_ratio=32:27\nr_frame_rate=25/1\n" + sideData +
             "duration=1.0\n")
                .toStdString());
        QTEST(QString("%1x%2 %3").arg(facts.width).arg(facts.height).arg(QString::fromStdString(facts.sampleAspect)),
              "expected");
    }

    void devicePresetsNameLimits()
    {
        const auto limits = device::parse("# A device\npreset=superfast\nprofile=baseline\nlevel=3.0\n"
                                          "max_size=640x480\nmax_frame_rate=30\nmax_video_bitrate=1500\n"
                                          "audio_codec=aac\nmax_audio_bitrate=160\nmax_sample_rate=48000\n"
                                          "max_channels=2\n");
        // The comment line is skipped, and each max_ key sets one limit.
        QVERIFY(limits);
        QCOMPARE(QString::fromStdString(limits->x264Preset), QString("superfast"));
        QCOMPARE(QString::fromStdString(limits->h264Profile), QString("baseline"));
        QCOMPARE(limits->largestFrame->width, 640);
        QCOMPARE(*limits->frameRate, 30.0);
        QCOMPARE(*limits->videoKilobits, 1500L);
        QCOMPARE(*limits->channels, 2L);
        // An ordinary preset names no limit: it stays ffmpeg's.
        QVERIFY(!device::parse("preset=superfast\n# max_size=640x480\n"));
    }

    void deviceFrameRates_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("59.94 halves exactly") << "" << "60000/1001" << "30000/1001";
        QTest::newRow("50 halves") << "" << "50/1" << "25/1";
        QTest::newRow("120 keeps every fourth") << "" << "120" << "30";
        QTest::newRow("30 stays") << "" << "30000/1001" << "(none)";
        QTest::newRow("a chosen rate is used, not the source's") << "25" << "60/1" << "(none)";
        // A chosen 60 above the limit of 30 is halved like a source rate would be.
        QTest::newRow("a chosen rate above the limit halves too") << "60" << "25/1" << "30";
        // 0/0 gives no rate, so nothing is fitted.
        QTest::newRow("unknown source rate") << "" << "0/0" << "(none)";
    }
    void deviceFrameRates()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, source);
        device::Limits limits;
        limits.frameRate = 30;
        const std::optional<std::string> chosenRate = chosen.isEmpty() ? std::nullopt : std::optional(chosen.toStdString());
        QTEST(optional(device::fittedFrameRate(limits, chosenRate, source.toStdString())), "expected");
    }

    void deviceFrameSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << 640 << 480 << "(none)";
        // 1920x1080 is bound by the width: 1080 × 640 / 1920 = 360.
        QTest::newRow("wide: the width holds") << 1920 << 1080 << "640x360";
        // 1080x1920 is bound by the height: 1080 × 480 / 1920 = 270.
        QTest::newRow("upright: the height holds") << 1080 << 1920 << "270x480";
        // 1280x960 has the box's own 4:3 shape and shrinks to exactly 640x480.
        QTest::newRow("tall of the box's shape") << 1280 << 960 << "640x480";
    }
    void deviceFrameSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        device::Limits limits;
        limits.largestFrame = device::FrameSize{640, 480};
        const auto fitted = device::fittedFrameSize(limits, {width, height});
        QTEST(fitted ? QString("%1x%2").arg(fitted->width).arg(fitted->height) : QString("(none)"), "expected");
    }

    void deviceOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");
        // For libx264: 2000k comes down to 1350k below the 1500 limit, and -maxrate and -bufsize
        // are added at 1500k. Sound is capped at 48000 Hz, 160k and 2 channels. The -fpre is
        // replaced by the preset and the profile.
        QTest::newRow("x264: preset, profile, capped rates, sound within")
            << QStringList{"-b:v", "2000k", "-vcodec", "libx264", "-fpre", "x264/ipod.ffpreset", "-acodec", "aac",
                           "-ar", "96000", "-b:a", "256k", "-ac", "6"}
            << "-b:v 1350k -vcodec libx264 -acodec aac -ar 48000 -b:a 160k -ac 2 -r 30000/1001 -preset superfast "
               "-profile:v baseline -maxrate 1500k -bufsize 1500k";
        // wmv2 gets no preset or profile, and its 800k stays. The sample rate and channel count
        // are missing from the list, so they are added at their limits.
        QTest::newRow("other codecs: no x264 options; missing sound values set")
            << QStringList{"-b:v", "800k", "-vcodec", "wmv2", "-fpre", "x264/xbox360.ffpreset", "-acodec", "wmav2"}
            << "-b:v 800k -vcodec wmv2 -acodec wmav2 -r 30000/1001 -maxrate 1500k -bufsize 1500k -ar 48000 -ac 2";
        // With -vn no picture option is added; the one channel already below the limit stays.
        QTest::newRow("no picture: sound only")
            << QStringList{"-vn", "-acodec", "aac", "-ac", "1", "-fpre", "x264/ipod.ffpreset"}
            << "-vn -acodec aac -ac 1 -ar 48000";
    }
    void deviceOptions()
    {
        QFETCH(QStringList, options);
        const auto limits = device::parse("preset=superfast\nprofile=baseline\nmax_video_bitrate=1500\n"
                                          "max_audio_bitrate=160\nmax_sample_rate=48000\nmax_channels=2\n");
        std::vector<std::string> arguments = toList(options);
        // fitOutputOptions rewrites the list in place.
        device::fitOutputOptions(*limits, std::string("30000/1001"), arguments);
        QTEST(joined(arguments), "expected");
    }

    void probeTextKeepsOnlyWhatIsRead()
    {
        const std::string ffmpegText =
            "Input #0, matroska,webm, from '/m/a: b.mkv':\n"
            "  Metadata:\n"
            "    title           : Video: DAR 16:9 at 128 kb/s\n"
            "  Duration: N/A, start: 0.000000, bitrate: N/A\n"
            "  Chapters:\n"
            "    Chapter #0:0: start 0.000000, end 1.000000\n"
            "  Stream #0:0: Video: h264, yuv420p(progressive), 320x240, 25 fps, 25 tbr, 1k tbn\n"
            "  Stream #0:1(eng): Audio: vorbis, 44100 Hz, stereo, fltp\n"
            "  Stream #0:2(eng): Subtitle: subrip\n"
            "  Stream #0:3: Data: none\n"
            "At least one output file must be specified\n";
        // Only the Input line, the Duration line and the video and audio stream lines are kept.
        // The colon in the name becomes an underscore, and the metadata title, chapters, subtitle
        // and data streams and the closing ffmpeg line are gone.
        const std::string expected =
            "Input #0, matroska,webm, from '/m/a_ b.mkv':\n"
            "  Duration: 00:00:02.00, start: 0.000000, bitrate: 200 kb/s\n"
            "  Stream #0:0: Video: h264, yuv420p, 320x240, 25 tbr, 1k tbn\n"
            "  Stream #0:1(eng): Audio: vorbis, 44100 Hz, stereo, fltp\n";
        // A "Duration: N/A" counts as missing.
        QVERIFY(probe::durationIsMissing(ffmpegText));
        // With 2.0 and 50000 given, the N/A duration and bitrate become 00:00:02.00 and 200 kb/s.
        QCOMPARE(QString::fromStdString(probe::normalise(ffmpegText, "/m/a: b.mkv", "/m/a: b.mkv", {2.0, 50000})),
                 QString::fromStdString(expected));
    }

    void failureTextPassesThrough()
    {
        const std::string nameLikeInput = "/m/Input #1.mp4: Invalid data found when processing input\n";
        // A name that itself holds "Input #1" must not be taken for an Input line, so the failure
        // passes unchanged.
        QCOMPARE(QString::fromStdString(probe::normalise(nameLikeInput, "/m/Input #1.mp4", "/m/Input #1.mp4", {})),
                 QString::fromStdString(nameLikeInput));
        const std::string failure = "file:x.mp4: Invalid data found when processing input\n";
        // The second name is the one ffmpeg was given and the third the one to show, so
        // "file:x.mp4" is written back as "x.mp4".
        QCOMPARE(QString::fromStdString(probe::normalise(failure, "file:x.mp4", "x.mp4", {})),
                 QString("x.mp4: Invalid data found when processing input\n"));
    }

    void failuresCarryOneMarkerAndNoOther()
    {
        // The quoted text holds "time=", the form ffmpeg's progress reports use.
        const QString text = QString::fromStdString(messages::failure("input file missing: " + messages::quoted("time=1")));
        // The marker appears exactly once, even though the message is built from several parts.
        QCOMPARE(text.count("Error while decoding stream"), 1);
        // No "time=" survives, not even inside the quoted part.
        QVERIFY(!text.contains("time="));
        QVERIFY(text.startsWith("mrqenc: "));
    }

    void pictureLimits_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("refused");
        QTest::newRow("H.263 QCIF") << "h263" << 176 << 144 << "25" << false;
        // H.263 takes QCIF, 176x144, and refuses 320x240.
        QTest::newRow("H.263 other size") << "h263" << 320 << 240 << "25" << true;
        QTest::newRow("MPEG-1 25") << "mpeg1video" << 320 << 240 << "25" << false;
        QTest::newRow("MPEG-1 NTSC fraction") << "mpeg1video" << 320 << 240 << "30000/1001" << false;
        QTest::newRow("MPEG-1 23.976") << "mpeg1video" << 320 << 240 << "23.976" << false;
        // MPEG-1 takes 25, the NTSC fraction and 23.976, but refuses 15 fps. MPEG-4 takes 15.
        QTest::newRow("MPEG-1 15") << "mpeg1video" << 320 << 240 << "15" << true;
        QTest::newRow("MPEG-4 15") << "mpeg4" << 320 << 240 << "15" << false;
    }
    void pictureLimits()
    {
        QFETCH(QString, codec);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, rate);
        const preflight::Picture picture{device::FrameSize{width, height}, rate.toStdString()};
        // A limit that is found means that the job is refused.
        QTEST(preflight::pictureLimit(codec.toStdString(), picture).has_value(), "refused");
    }
};

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(MrqencUnitsTest)
#include "test_mrqenc_units.moc"
