// Conversions and merges through the encoder with the real ffmpeg, and the
// checks that refuse a job before ffmpeg starts.
#include "joinedrecordings.h"
#include "numberedclip.h"
#include "processstate.h"
#include "testmedia.h"

#include "finalaccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString errorText;
};

Run runEncoder(const QStringList &arguments)
{
    QProcess encoder;
    encoder.start(QDir(builtProgramFolder()).filePath("mrqenc"), arguments);
    encoder.waitForFinished(60000);
    return {encoder.exitCode(), QString::fromLatin1(encoder.readAllStandardError())};
}

// "codec_type,width,height" per stream and the duration, as ffprobe reports them.
QStringList streamsOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,width,height", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

double durationOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return ffprobe.readAllStandardOutput().trimmed().toDouble();
}

// Where the first sound louder than 'level' (of full scale) starts, in seconds; -1 when there is none.
double soundStartOf(const QString &path, double level)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a:0", "-ac", "1", "-ar", "8000", "-f", "s16le", "-"});
    ffmpeg.waitForFinished(30000);
    const QByteArray samples = ffmpeg.readAllStandardOutput();
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    for (qsizetype at = 0; at < samples.size() / 2; ++at) {
        if (qAbs(values[at]) > level * 32767)
            return at / 8000.0;
    }
    return -1;
}

// "codec_name,sample_rate,channels" of the first sound stream.
QString soundOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                              "stream=codec_name,sample_rate,channels", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed();
}

int packetCount(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_packets", "-show_entries", "stream=nb_read_packets", "-of",
                              "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return ffprobe.readAllStandardOutput().trimmed().toInt();
}

// "display_aspect_ratio pix_fmt r_frame_rate" of the first picture stream.
QString pictureOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=display_aspect_ratio,pix_fmt,r_frame_rate", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).replace(',', ' ').trimmed();
}

// Each input with the scale to the group's size, as the converter writes a merge.
QStringList mergeInputs(const QStringList &fixtures, const QString &scale)
{
    QStringList inputs;
    for (const QString &fixture : fixtures)
        inputs << "-vf" << scale << "-i" << mediaPath(fixture);
    return inputs;
}

bool hasFinalStatistics(const QString &text)
{
    return text.contains("time=") && text.contains("video:") && text.contains("audio:") && text.contains("headers:") &&
           text.contains("overhead");
}

bool endsWithStatistics(const QString &text)
{
    return hasFinalStatistics(text) && !text.contains("Error while decoding stream");
}

// "codec_type,start_time,duration,nb_read_frames" of each stream, frames counted by decoding.
QStringList decodedStreamsOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                              "stream=codec_type,start_time,nb_read_frames,duration", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The number each picture of a numbered clip tells, in the order they are shown.
QList<int> pictureNumbersOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:V:0", "-vf", "scale=64:48:flags=neighbor",
                            "-fps_mode", "passthrough",
                            "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    ffmpeg.waitForFinished(120000);
    const QByteArray pictures = ffmpeg.readAllStandardOutput();
    const int size = 64 * 48 * 3;
    QList<int> numbers;
    for (qsizetype at = 0; at + size <= pictures.size(); at += size) {
        const QImage picture(reinterpret_cast<const uchar *>(pictures.constData() + at), 64, 48, 64 * 3,
                             QImage::Format_RGB888);
        numbers << longClipFrameNumber(picture);
    }
    return numbers;
}

QImage firstPictureOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"});
    ffmpeg.waitForFinished(30000);
    return QImage::fromData(ffmpeg.readAllStandardOutput(), "PNG");
}

bool makeMedia(const QString &folder, const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(folder);
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

const QStringList x264Output{"-b:v", "300K", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset",
                             "-threads", "0", "-acodec", "libfaac", "-ab", "64K"};

// The range read from the input's beginning and cut by ffmpeg's own filters,
// into the same kind of file a job writes, its pictures as small as a
// numbered clip's and kept whole: what a trim must hold, in the input's own
// stamps.
QList<int> picturesReadFromTheBeginning(const QString &input, double start, double length, const QString &output)
{
    const QString range = QString("start=%1:end=%2").arg(start).arg(start + length);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-i", input, "-map", "0:V:0", "-map",
                            "0:a:0", "-vf", "trim=" + range + ",setpts=PTS-STARTPTS,scale=64:48", "-af",
                            "atrim=" + range + ",asetpts=PTS-STARTPTS", "-c:v", "libx264", "-preset", "ultrafast",
                            "-qp", "0", "-c:a", "aac", output});
    ffmpeg.waitForFinished(120000);
    return pictureNumbersOf(output);
}

// Every time the reports in an encoder's text tell, in order.
QList<double> reportedTimes(const QString &text)
{
    static const QRegularExpression time("time=(\\d+):(\\d\\d):(\\d\\d\\.\\d+)");
    QList<double> times;
    for (QRegularExpressionMatchIterator found = time.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        times << (match.captured(1).toInt() * 60 + match.captured(2).toInt()) * 60 + match.captured(3).toDouble();
    }
    return times;
}

// Whether a test may mount a file system of its own here: a tmpfs in a user and mount namespace.
bool canMountItsOwnFolder()
{
    const QTemporaryDir folder;
    return QProcess::execute("unshare", {"-rm", "sh", "-c", "mount -t tmpfs -o size=4096 tmpfs \"$1\"", "sh",
                                         folder.path()}) == 0;
}

// tmpfs gives room in whole pages.
constexpr qint64 pageBytes = 4096;

// The encoder run with no more than 'room' bytes left for what it writes in
// 'folder': on a tmpfs of that room (rounded down to whole pages) mounted
// there for it alone, or, where 'ownFolder' is false, with the size of the
// files it writes limited to 'room'.
Run runEncoderWithRoom(const QStringList &arguments, const QString &folder, qint64 room, bool ownFolder)
{
    QProcess encoder;
    const QString program = QDir(builtProgramFolder()).filePath("mrqenc");
    if (ownFolder) {
        // A tmpfs of no size is one without a limit: one without room is a page filled at once.
        const qint64 pages = room / pageBytes * pageBytes;
        const qint64 size = qMax(pages, pageBytes);
        encoder.start("unshare", QStringList{"-rm", "sh", "-c",
                                             "mount -t tmpfs -o size=$2 tmpfs \"$1\" && "
                                             "head -c $3 /dev/zero > \"$1/filler\" && shift 3 && exec \"$@\"",
                                             "sh", folder, QString::number(size), QString::number(size - pages),
                                             program} +
                                     arguments);
    } else {
        encoder.setChildProcessModifier([room] {
            const rlimit limit{rlim_t(room), rlim_t(room)};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        });
        encoder.start(program, arguments);
    }
    encoder.waitForFinished(60000);
    return {encoder.exitCode(), QString::fromLatin1(encoder.readAllStandardError())};
}

// The size of an MP4 file's index (its moov box); 0 when it has none.
qint64 indexBytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return 0;
        const qint64 size = qFromBigEndian<quint32>(header.constData());
        if (header.mid(4) == "moov")
            return size;
        if (size < 8 || !file.seek(file.pos() + size - 8))
            return 0;
    }
    return 0;
}

// Where each beep of a clip whose sound beeps at every whole second starts, in seconds.
QList<double> beepsOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a:0", "-af", "aresample=first_pts=0", "-ac", "1", "-ar",
                            "8000", "-f", "s16le", "-"});
    ffmpeg.waitForFinished(30000);
    const QByteArray samples = ffmpeg.readAllStandardOutput();
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    QList<double> beeps;
    qsizetype quietSince = -8000;
    for (qsizetype at = 0; at < samples.size() / 2; ++at) {
        if (qAbs(values[at]) < 3000)
            continue;
        if (at - quietSince > 1600)
            beeps << at / 8000.0;
        quietSince = at;
    }
    return beeps;
}

// How many pictures each beep of a merge of beeping clips comes before
// (negative) or after the picture of its whole second: the picture the output
// shows when the beep starts tells a number that should be a multiple of 25.
QList<int> beepLeadsOf(const QString &path, const QList<int> &numbers)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=start_time", "-of",
                              "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    const double picturesStart = ffprobe.readAllStandardOutput().trimmed().toDouble();
    QList<int> leads;
    for (const double beep : beepsOf(path)) {
        const qsizetype shown = qsizetype(std::floor((beep - picturesStart) * 25 + 0.5));
        if (shown >= 0 && shown < numbers.size())
            leads << (numbers.at(shown) + 12) % 25 - 12;
    }
    return leads;
}

} // namespace

class MrqencConvertTest : public QObject {
    Q_OBJECT
private:
    ScratchProgramFolder *folder = nullptr;
    // Clips of 10.52 s whose pictures tell their number, with B-pictures and
    // key pictures only at 0, 4.64 and 8.08 s, and sound throughout; and
    // clips whose pictures end at 5 s while their sound goes on to 10 s, and
    // one whose sound ends at 5 s while its pictures go on to 10 s.
    QTemporaryDir clips;
    // Whether a folder that fills is a tmpfs of the test's own, else a limit on the size of the files written.
    bool ownFolders = false;

    // The codecs of the beeping clips' transport and program streams; MPEG-2
    // at a DVD's steady rate, each picture large enough to start a packet of
    // its own, with its stamp.
    const QStringList beepingH264{"-c:v", "libx264", "-bf", "3", "-g", "50", "-sc_threshold", "0", "-c:a", "aac"};
    const QStringList beepingMpeg2{"-c:v", "mpeg2video", "-bf", "2", "-g", "15", "-b:v", "600k", "-minrate", "600k",
                                   "-maxrate", "600k", "-bufsize", "1M", "-c:a", "mp2", "-f", "vob"};

    QString output(const QString &name) const { return folder->filePath(name); }
    QString clip(const QString &name) const { return QDir(clips.path()).filePath(name); }

    // Overwrites the data of the sound packets between the two times with zeros.
    static bool zeroSoundBetween(const QString &path, double from, double to)
    {
        QProcess ffprobe;
        ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=pts_time,pos,size",
                                  "-of", "csv=p=0", path});
        ffprobe.waitForFinished(30000);
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        int zeroed = 0;
        for (const QString &line : QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.split(',');
            if (cells.size() != 3 || cells.at(0).toDouble() < from || cells.at(0).toDouble() >= to)
                continue;
            file.seek(cells.at(2).toLongLong());
            zeroed += file.write(QByteArray(cells.at(1).toInt(), '\0')) > 0;
        }
        return zeroed > 0;
    }

    // Clips of 20 s whose pictures tell their number and whose sound beeps at
    // every whole second, with the picture numbered a multiple of 25, in each
    // container a trim or a merge meets, and the first 2 s of them; their two
    // halves as transport and program streams.
    bool makeBeepingClips()
    {
        const QStringList xvid{"-c:v", "mpeg4", "-vtag", "XVID", "-bf", "2", "-q:v", "2", "-c:a", "libmp3lame"};
        const auto remux = [&](const QStringList &options, const QString &from, const QString &name) {
            return makeMedia(clips.path(), QStringList{"-i", from, "-map", "0", "-c", "copy"} + options +
                                               QStringList{name});
        };
        return encodeBeeps("", beepingH264, "beeps.ts") && encodeBeeps("", beepingMpeg2, "beeps.vob") &&
               encodeBeeps("", xvid, "beeps_xvid.avi") &&
               remux({"-f", "mpegts", "-mpegts_m2ts_mode", "1"}, "beeps.ts", "beeps.m2ts") &&
               remux({}, "beeps.ts", "beeps.mp4") && remux({}, "beeps.ts", "beeps.mkv") &&
               remux({"-t", "2"}, "beeps.ts", "beeps_2s.ts") && remux({"-t", "2"}, "beeps.mp4", "beeps_2s.mp4") &&
               encodeBeeps("end=10", beepingH264, "first.ts") && encodeBeeps("start=10", beepingH264, "second.ts") &&
               encodeBeeps("end=10", beepingMpeg2, "first.vob") && encodeBeeps("start=10", beepingMpeg2, "second.vob");
    }

    // The beeping clip, or the part of it that 'range' ("start=10", say) names.
    bool encodeBeeps(const QString &range, const QStringList &codecs, const QString &name)
    {
        QString pictures = QString("color=c=black:size=64x48:rate=25:duration=20,format=yuv420p,") +
                           longNumberedPictures;
        QString sound = "anull";
        if (!range.isEmpty()) {
            pictures += ",trim=" + range + ",setpts=PTS-STARTPTS";
            sound = "atrim=" + range + ",asetpts=PTS-STARTPTS";
        }
        const QString beeps = "aevalsrc=if(lt(mod(t\\,1)\\,0.05)\\,0.8*sin(2*PI*1000*t)\\,0):s=44100:d=20";
        return makeMedia(clips.path(), QStringList{"-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", beeps, "-af",
                                                   sound} +
                                           codecs + QStringList{name});
    }

    // The beeping clip's halves joined byte by byte as recordings are, the
    // second half's clock jumping on (10 s to 5000 s), back (1000 s to 10 s),
    // or, on a clock far from 0 as broadcasts have, back a little (20010 s to
    // 20003 s); and the long numbered recording joined so, its clock far from
    // 0 and going back by 25 s at 30 s.
    bool makeJoinedRecordings()
    {
        for (const QStringList &container : {QStringList{"ts", "mpegts"}, QStringList{"vob", "vob"}}) {
            const QStringList halves{"first." + container.at(0), "second." + container.at(0)};
            for (const QStringList &join : {QStringList{"clock_on", "0", "5000"},
                                            QStringList{"clock_back", "1000", "10"},
                                            QStringList{"clock_far", "20000", "20003"}}) {
                const QString name = join.at(0) + "." + container.at(0);
                if (!joinRecordings(clips.path(), halves, join.mid(1), container.at(1), name))
                    return false;
            }
        }
        return makeMedia(clips.path(), {"-i", mediaPath("long_numbers.ts"), "-t", "30", "-map", "0", "-c", "copy",
                                        "long_first.ts"}) &&
               makeMedia(clips.path(), {"-ss", "30", "-i", mediaPath("long_numbers.ts"), "-map", "0", "-c", "copy",
                                        "long_second.ts"}) &&
               joinRecordings(clips.path(), {"long_first.ts", "long_second.ts"}, {"20000", "20005"}, "mpegts",
                              "long_far.ts");
    }

    // Rows of trimHoldsItsRange: trims of joined recordings, after the clock's
    // break, across it, before it and to the end, as read from the beginning.
    void addClockBreakRows()
    {
        for (const QString container : {"ts", "vob"}) {
            for (const QString join : {"clock_on", "clock_back", "clock_far"})
                QTest::addRow("%s.%s after the break", qPrintable(join), qPrintable(container))
                    << clip(join + "." + container) << 12.0 << 2.0 << -1 << -1;
        }
        QTest::newRow("clock_on.ts across the break") << clip("clock_on.ts") << 9.0 << 2.0 << -1 << -1;
        QTest::newRow("clock_back.vob across the break") << clip("clock_back.vob") << 9.0 << 2.0 << -1 << -1;
        QTest::newRow("clock_far.ts before the break") << clip("clock_far.ts") << 3.0 << 2.0 << -1 << -1;
        QTest::newRow("clock_on.vob to the end") << clip("clock_on.vob") << 15.0 << 0.0 << -1 << -1;
        QTest::newRow("clock_back.ts to the end") << clip("clock_back.ts") << 15.0 << 0.0 << -1 << -1;
        // Only a close look up to the range's end, on the input's own clock, sees this break.
        QTest::newRow("a long recording far from 0, its clock going back by 25 s")
            << clip("long_far.ts") << 40.0 << 2.0 << -1 << -1;
    }

private slots:
    void initTestCase()
    {
        const QStringList numbered{"-f", "lavfi", "-i",
                                   QString("color=c=black:size=64x48:rate=25:duration=10.52,format=yuv420p,") +
                                       longNumberedPictures,
                                   "-f", "lavfi", "-i", "sine=frequency=440:duration=10.52"};
        const QStringList sparseKeys{"-g", "1000", "-force_key_frames", "0,4.64,8.08"};
        // Each encoder's own way of leaving scene changes without a key picture.
        const QStringList h264 = QStringList{"-c:v", "libx264", "-bf", "3", "-sc_threshold", "0"} + sparseKeys +
                                 QStringList{"-c:a", "aac"};
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.ts"}));
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.mp4"}));
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.mkv"}));
        // Small pictures share their packets, so that most of them have no stamp of their own.
        QVERIFY(makeMedia(clips.path(), numbered +
                                            QStringList{"-c:v", "mpeg2video", "-bf", "2", "-q:v", "2", "-sc_threshold",
                                                        "1000000000"} +
                                            sparseKeys + QStringList{"-c:a", "mp2", "-f", "mpeg", "numbered.mpg"}));
        const QStringList shortPictures{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=5", "-f", "lavfi",
                                        "-i", "sine=duration=10"};
        QVERIFY(makeMedia(clips.path(), shortPictures + h264 + QStringList{"short_pictures.mp4"}));
        QVERIFY(makeMedia(clips.path(), shortPictures + h264 + QStringList{"short_pictures.ts"}));
        QVERIFY(makeMedia(clips.path(), QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10", "-f",
                                                    "lavfi", "-i", "sine=duration=5"} +
                                            h264 + QStringList{"short_sound.mp4"}));
        // AVI, whose packets carry no presentation stamps, with B-pictures: H.264, and MPEG-4 as Xvid writes it.
        QVERIFY(makeMedia(clips.path(), {"-i", "numbered.mp4", "-c", "copy", "numbered.avi"}));
        QVERIFY(makeMedia(clips.path(), numbered + QStringList{"-c:v", "mpeg4", "-vtag", "XVID", "-bf", "2", "-q:v", "2",
                                                               "-sc_threshold", "1000000000"} +
                                            sparseKeys + QStringList{"-c:a", "libmp3lame", "numbered_xvid.avi"}));
        // A DVD's program stream: large pictures, of their own packets and each
        // stamped, their numbers under a band of noise.
        QVERIFY(makeMedia(clips.path(),
                          numbered + QStringList{"-f", "lavfi", "-i",
                                                 "testsrc2=size=720x144:rate=25:duration=10.52,noise=alls=30:allf=t",
                                                 "-filter_complex", "[0]scale=720:576[n];[n][2]overlay[v]", "-map",
                                                 "[v]", "-map", "1", "-c:v", "mpeg2video", "-q:v", "2", "-bf", "2",
                                                 "-sc_threshold", "1000000000"} +
                              sparseKeys + QStringList{"-c:a", "mp2", "-f", "vob", "numbered.vob"}));
        // A transport stream whose only key picture after the first comes one
        // picture after 5 s on its clock: its sound starts a little after its
        // pictures, so that its clock starts with them.
        QVERIFY(makeMedia(clips.path(), numbered.mid(0, 4) +
                                            QStringList{"-itsoffset", "0.04", "-f", "lavfi", "-i",
                                                        "sine=frequency=440:duration=10.48", "-c:v", "libx264", "-bf",
                                                        "3", "-g", "1000", "-sc_threshold", "0", "-force_key_frames",
                                                        "0,5.04", "-c:a", "aac", "key_after_5s.ts"}));
        // Pictures for 10 s with sound only from 5 s on, and pictures for 20 s with sound from 14.98 s.
        const QStringList lateSound{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10", "-itsoffset", "5",
                                    "-f", "lavfi", "-i", "sine=duration=5"};
        for (const char *name : {"late_sound.ts", "late_sound.mp4", "late_sound.mkv"})
            QVERIFY(makeMedia(clips.path(), lateSound + h264 + QStringList{QString(name)}));
        QVERIFY(makeMedia(clips.path(), QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=20",
                                                    "-itsoffset", "14.98", "-f", "lavfi", "-i", "sine=duration=5"} +
                                            h264 + QStringList{"sound_from_15s.mp4"}));
        // An Ogg clip, whose stamps a trim keeps; and a second of noise with 20 ms more, as 48 kHz stereo PCM.
        QVERIFY(makeMedia(clips.path(), numbered + QStringList{"-c:v", "libtheora", "-c:a", "libvorbis", "numbered.ogg"}));
        QVERIFY(makeMedia(clips.path(), {"-f", "lavfi", "-i", "anoisesrc=d=1.02:r=48000:a=0.3:seed=1", "-ac", "2",
                                         "-c:a", "pcm_s16le", "noise.wav"}));
        // Sound whose packets from 1.5 s to 3.5 s are zeros: packets there, but no sound in them.
        QVERIFY(makeMedia(clips.path(), numbered + QStringList{"-c:v", "libx264", "-c:a", "aac", "damaged_sound.mp4"}));
        QVERIFY(zeroSoundBetween(QDir(clips.path()).filePath("damaged_sound.mp4"), 1.5, 3.5));
        ownFolders = canMountItsOwnFolder();
        qInfo("A folder that fills is %s", ownFolders ? "a tmpfs of the test's own" : "a limit on the file's size");
        QVERIFY(makeBeepingClips());
        QVERIFY(makeJoinedRecordings());
    }

    void init() { folder = new ScratchProgramFolder; }
    void cleanup()
    {
        delete folder;
        folder = nullptr;
    }

    void watermarkCropScaleAndColour()
    {
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QVERIFY(logo.save("tmp/avsifile0.png"));
        const QString out = output("plain.mp4");
        const Run run = runEncoder(
            QStringList{"-i", mediaPath("h264_aac.mp4"), "-vf",
                        "movie=tmp/avsifile0.png[logo];[in][logo]overlay=8:4,crop=304:224:8:4,scale=161:121,"
                        "mp=eq2=1.0:0.8:0.1:1.2",
                        "-y"} +
            x264Output + QStringList{"-aspect", "161:121", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"video,160,120", "audio"}));
        QVERIFY(qAbs(durationOf(out) - 4.0) < 0.2);
    }

    void audioOnlyJob()
    {
        const QString out = output("sound.mp3");
        // A picture chain, even one naming a missing watermark, does not matter without a picture.
        const Run run = runEncoder({"-i", mediaPath("audio.wav"), "-vf",
                                    "movie=tmp/avsifile9.png[logo];[in][logo]overlay=0:0,scale=0:0,mp=eq2=1.0:1:0:1",
                                    "-y", "-aspect", "",
                                    "-vn", "-acodec", "libmp3lame", "-ab", "64K", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"audio"}));
        QVERIFY(qAbs(durationOf(out) - 4.0) < 0.2);
    }

    // The converter refuses such a job itself; the encoder leaves it to ffmpeg, which fails and writes nothing.
    void soundOnlyFileOfAPictureOnlySource()
    {
        const QString out = output("silent.mp3");
        const Run run = runEncoder({"-i", mediaPath("video_only.mp4"), "-y", "-vn", "-acodec", "libmp3lame", out});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errorText.contains("does not contain any stream"), qPrintable(run.errorText));
        QVERIFY(!QFile::exists(out));
    }

    // AMR-NB at each mode the profile offers: 20 ms frames of 8 kHz mono
    // sound in the AMR storage format, as long as the source.
    void amrNbModes_data()
    {
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QByteArray>("frameHeader"); // the mode in the header of each frame
        QTest::newRow("4.75 kbit/s") << "4.75K" << QByteArray("\x04", 1);
        QTest::newRow("7.95 kbit/s") << "7.95K" << QByteArray("\x2c", 1);
        QTest::newRow("12.2 kbit/s") << "12.2K" << QByteArray("\x3c", 1);
    }
    void amrNbModes()
    {
        QFETCH(QString, bitrate);
        QFETCH(QByteArray, frameHeader);
        const QString out = output("speech.amr");
        const Run run = runEncoder({"-i", mediaPath("h264_aac.mp4"), "-y", "-vn", "-acodec", "libopencore_amrnb", "-ar",
                                    "8000", "-ab", bitrate, "-ac", "1", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(soundOf(out), QString("amr_nb,8000,1"));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("#!AMR\n"));
        QCOMPARE(written.mid(6, 1), frameHeader);
        QVERIFY2(qAbs(packetCount(out) * 0.02 - durationOf(mediaPath("h264_aac.mp4"))) < 0.1,
                 qPrintable(QString::number(packetCount(out))));
    }

    // An edited job trims from 0 s: a recording cut short, whose index is
    // missing, still converts as far as it goes instead of into nothing.
    void trimFromTheStartOfACutRecording()
    {
        const QString out = output("cut.mp4");
        const Run run = runEncoder(QStringList{"-ss", "0", "-t", "4", "-i", mediaPath("cut_short.mkv"), "-vf",
                                               "scale=320:240", "-y"} +
                                   x264Output + QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(durationOf(out) > 1.5, qPrintable(run.errorText.right(400)));
    }

    // A trim converts the pictures and the sound of its range, both from its
    // start, whatever the container, wherever its key pictures lie and however
    // far into the file: the first picture is the one the input's own stamps
    // put at the start, as when it is read from its beginning.
    void trimHoldsItsRange_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length"); // 0: to the end
        QTest::addColumn<int>("firstPicture"); // -1: as read from the beginning
        QTest::addColumn<int>("pictures");     // -1: likewise
        for (const QString name : {"numbered.ts", "numbered.mpg", "numbered.mp4", "numbered.mkv"}) {
            for (const int start : {2, 5, 9})
                QTest::addRow("%s from %d s for 1 s", qPrintable(name), start) << clip(name) << double(start) << 1.0
                                                                            << start * 25 << 25;
            QTest::addRow("%s from 9 s to the end", qPrintable(name)) << clip(name) << 9.0 << 0.0 << 225 << 38;
        }
        for (const QString name : {"numbered.avi", "numbered_xvid.avi", "numbered.vob"}) {
            for (const int start : {2, 5, 9})
                QTest::addRow("%s from %d s for 1 s", qPrintable(name), start) << clip(name) << double(start) << 1.0
                                                                            << -1 << -1;
        }
        QTest::newRow("a key picture one picture after the start") << clip("key_after_5s.ts") << 5.0 << 1.0 << 125 << 25;
        // Right after a seek the demuxer guesses the stamps of pictures that share packets.
        QTest::newRow("numbered.mpg from its key picture at 4.64 s") << clip("numbered.mpg") << 4.64 << 1.0 << 116 << 25;
        for (const QString container : {"mp4", "ts", "mkv", "avi", "mpg"}) {
            const QString name = "long_numbers." + container;
            QTest::addRow("%s from 16:50 for 2 s", qPrintable(name)) << mediaPath(name) << 1010.0 << 2.0 << -1 << -1;
        }
        QTest::newRow("long_numbers.ts from 17:28 to the end") << mediaPath("long_numbers.ts") << 1048.0 << 0.0 << -1
                                                               << -1;
        addClockBreakRows();
    }
    void trimHoldsItsRange()
    {
        QFETCH(QString, input);
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(int, firstPicture);
        QFETCH(int, pictures);
        if (firstPicture < 0) {
            const QList<int> expected =
                picturesReadFromTheBeginning(input, start, length > 0 ? length : 3600, output("reference.mp4"));
            QVERIFY(!expected.isEmpty());
            firstPicture = expected.first();
            pictures = int(expected.size());
        }
        QStringList trim{"-ss", QString::number(start)};
        if (length > 0)
            trim << "-t" << QString::number(length);
        const QString out = output("trimmed.mp4");
        // As small as a numbered clip, so that a DVD's numbers read as clearly.
        const Run run =
            runEncoder(trim + QStringList{"-i", input, "-vf", "scale=64:48", "-y"} + x264Output + QStringList{out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        // A seek into a program stream may cut a sound frame, which then fails to decode before the range.
        QVERIFY2(hasFinalStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        const QStringList streams = decodedStreamsOf(out);
        QCOMPARE(streams.size(), 2);
        const QStringList picture = streams.at(0).split(',');
        const QStringList sound = streams.at(1).split(',');
        QCOMPARE(picture.at(0), QString("video"));
        QCOMPARE(sound.at(0), QString("audio"));
        // Within one picture, and within a sound frame or two, both starting together.
        QVERIFY2(qAbs(picture.at(3).toInt() - pictures) <= 1, qPrintable(streams.join(' ')));
        QVERIFY2(qAbs(sound.at(2).toDouble() - pictures / 25.0) <= 0.05, qPrintable(streams.join(' ')));
        QVERIFY2(qAbs(picture.at(1).toDouble() - sound.at(1).toDouble()) <= 0.04, qPrintable(streams.join(' ')));
        QCOMPARE(longClipFrameNumber(firstPictureOf(out)), firstPicture);
    }

    // A range in which the source has no sound, or sound only from within
    // it, is converted as long as it is: its sound starts where the source's
    // does, led in by silence, and a range without any is no failure.
    void aRangeWithoutSoundIsNoFailure_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<double>("soundFrom"); // in the output; -1: no sound
        for (const QString name : {"late_sound.ts", "late_sound.mp4", "late_sound.mkv"}) {
            QTest::addRow("%s from 2 s to 4 s, before its sound", qPrintable(name))
                << name << 2.0 << 2.0 << "trimmed.mp4" << -1.0;
            QTest::addRow("%s from 3 s to 8 s, its sound from 5 s", qPrintable(name))
                << name << 3.0 << 5.0 << "trimmed.mp4" << 2.0;
        }
        QTest::newRow("into WMV") << "late_sound.mp4" << 3.0 << 5.0 << "trimmed.wmv" << 2.0;
        QTest::newRow("from 4 s to 6 s, its sound ending at 5 s") << "short_sound.mp4" << 4.0 << 2.0 << "trimmed.mp4"
                                                                  << 0.0;
        QTest::newRow("5 s before a sound from 14.98 s") << "sound_from_15s.mp4" << 2.0 << 5.0 << "trimmed.mp4" << -1.0;
    }
    void aRangeWithoutSoundIsNoFailure()
    {
        QFETCH(QString, input);
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(QString, outputName);
        QFETCH(double, soundFrom);
        const QString out = output(outputName);
        const QStringList wmvOutput{"-b:v", "300K", "-vcodec", "wmv2", "-acodec", "wmav2", "-ab", "64K"};
        const Run run = runEncoder(QStringList{"-ss", QString::number(start), "-t", QString::number(length), "-i",
                                               clip(input), "-y"} +
                                   (outputName.endsWith(".wmv") ? wmvOutput : x264Output) + QStringList{out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        const QList<int> numbers = pictureNumbersOf(out);
        QVERIFY2(qAbs(numbers.size() - length * 25) <= 1, qPrintable(QString::number(numbers.size())));
        // ASF states its streams' length from its own preroll, a little more than the pictures'.
        const double lengthAllowed = outputName.endsWith(".wmv") ? 0.1 : 0.04;
        QVERIFY2(qAbs(durationOf(out) - length) <= lengthAllowed, qPrintable(QString::number(durationOf(out))));
        if (soundFrom < 0)
            return;
        QCOMPARE(soundOf(out).isEmpty(), false);
        QVERIFY2(qAbs(soundStartOf(out, 0.01) - soundFrom) <= 0.05, qPrintable(QString::number(soundStartOf(out, 0.01))));
    }

    // The sound of a range whose packets hold no sound it can decode is missing from the output: a failure.
    void outputWithoutTheSoundOfItsRangeFails()
    {
        const QString out = output("no_sound.mp4");
        const Run run = runEncoder(QStringList{"-ss", "2", "-t", "1", "-i", clip("damaged_sound.mp4"), "-y"} + x264Output +
                                   QStringList{out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errorText.contains("\nmrqenc: the output holds no sound, though its source has sound\n"),
                 qPrintable(run.errorText.right(400)));
    }

    // Each part of a merge is cut to its own trim, in any container and
    // whether its stamps are kept or it is read from its beginning.
    void mergeCutsEachTrimmedPart_data()
    {
        QTest::addColumn<QStringList>("parts"); // name, start, length
        QTest::addColumn<QList<int>>("firstPictures");
        QTest::newRow("MKV, then MP4") << QStringList{"numbered.mkv", "2", "1", "numbered.mp4", "5", "1"}
                                       << QList<int>{50, 125};
        QTest::newRow("MKV, then MPEG-TS") << QStringList{"numbered.mkv", "2", "1", "numbered.ts", "5", "1"}
                                           << QList<int>{50, 125};
        QTest::newRow("MPEG-PS, then MP4") << QStringList{"numbered.mpg", "9", "1", "numbered.mp4", "5", "1"}
                                           << QList<int>{225, 125};
        QTest::newRow("whole MP4, then a trimmed MPEG-TS") << QStringList{"numbered.mp4", "0", "0", "numbered.ts", "5", "1"}
                                                           << QList<int>{0, 125};
    }
    void mergeCutsEachTrimmedPart()
    {
        QFETCH(QStringList, parts);
        QStringList arguments{"-si", "-y"};
        for (qsizetype at = 0; at + 2 < parts.size(); at += 3) {
            if (parts.at(at + 2) != "0")
                arguments << "-ss" << parts.at(at + 1) << "-t" << parts.at(at + 2);
            arguments << "-vf" << "scale=64:48" << "-i" << clip(parts.at(at));
        }
        const QString out = output("merged.mp4");
        const Run run = runEncoder(arguments + x264Output + QStringList{"-aspect", "64:48", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        // Each part is a run of pictures numbered one after another (a
        // picture may be shown twice where the parts meet).
        const QList<int> numbers = pictureNumbersOf(out);
        QList<int> runStarts;
        for (qsizetype at = 0; at < numbers.size(); ++at) {
            if (at == 0 || (numbers.at(at) != numbers.at(at - 1) && numbers.at(at) != numbers.at(at - 1) + 1))
                runStarts << numbers.at(at);
        }
        QTEST(runStarts, "firstPictures");
    }

    // Each part of a merge holds the pictures of its range, as read from its
    // beginning, and its sound beeps on the pictures of its whole seconds:
    // trimmed parts of every container beside whole ones, whose own stamps
    // are kept with theirs where a whole part's clock runs steadily, and
    // beside a whole part whose clock breaks, when the trimmed part is read
    // from its beginning.
    void mergeHoldsEachPartsRange_data()
    {
        QTest::addColumn<QStringList>("parts"); // name, start, length (0: the whole file)
        for (const QString container : {"ts", "m2ts", "vob", "mp4", "mkv"}) {
            QTest::addRow("a whole clip, then %s from 11.5 s", qPrintable(container))
                << QStringList{"beeps_2s.mp4", "0", "0", "beeps." + container, "11.5", "2"};
        }
        QTest::newRow("a whole clip, then Xvid AVI from 11.5 s")
            << QStringList{"beeps_2s.mp4", "0", "0", "beeps_xvid.avi", "11.5", "2"};
        QTest::newRow("MPEG-TS from 11.5 s, then a whole MPEG-TS clip")
            << QStringList{"beeps.ts", "11.5", "2", "beeps_2s.ts", "0", "0"};
        QTest::newRow("a whole recording whose clock breaks, then MPEG-TS from 11.5 s")
            << QStringList{"clock_on.ts", "0", "0", "beeps.ts", "11.5", "2"};
        QTest::newRow("a program stream and Xvid AVI, trimmed, beside a whole clip")
            << QStringList{"beeps.vob", "4.5", "2", "beeps_2s.mp4", "0", "0", "beeps_xvid.avi", "11.5", "2"};
    }
    void mergeHoldsEachPartsRange()
    {
        QFETCH(QStringList, parts);
        QStringList arguments{"-si", "-y"};
        QList<QList<int>> expected;
        for (qsizetype at = 0; at + 2 < parts.size(); at += 3) {
            const QString input = clip(parts.at(at));
            const double length = parts.at(at + 2).toDouble();
            if (length > 0)
                arguments << "-ss" << parts.at(at + 1) << "-t" << parts.at(at + 2);
            arguments << "-vf" << "scale=64:48" << "-i" << input;
            expected << picturesReadFromTheBeginning(input, parts.at(at + 1).toDouble(), length > 0 ? length : 3600,
                                                     output("reference.mp4"));
        }
        const QString out = output("merged.mp4");
        const Run run = runEncoder(arguments + x264Output + QStringList{"-aspect", "64:48", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        // Each part a run of pictures numbered one after another, from its
        // first, within one of its count (a picture may be shown twice where
        // the parts meet, and a small MPEG-2 picture's number read one off).
        const QList<int> numbers = pictureNumbersOf(out);
        qsizetype at = 0;
        for (const QList<int> &part : expected) {
            QVERIFY(!part.isEmpty() && at < numbers.size());
            qsizetype end = at + 1;
            while (end < numbers.size() && qAbs(numbers.at(end) - numbers.at(end - 1) - 1) <= 1)
                ++end;
            const QString found = QString("%1 pictures from %2, due %3 from %4")
                                      .arg(end - at).arg(numbers.at(at)).arg(part.size()).arg(part.first());
            QVERIFY2(numbers.at(at) == part.first() && qAbs(end - at - part.size()) <= 1, qPrintable(found));
            at = end;
        }
        QCOMPARE(at, numbers.size());
        const QList<int> leads = beepLeadsOf(out, numbers);
        QVERIFY(leads.size() >= 4);
        for (const int lead : leads)
            QVERIFY2(qAbs(lead) <= 1, qPrintable(QString("beeps off their pictures by %1 pictures").arg(lead)));
    }

    // ffmpeg goes with the encoder that started it: a converter that kills
    // the encoder leaves no conversion running on.
    void ffmpegEndsWithItsEncoder()
    {
        QProcess encoder;
        encoder.start(QDir(builtProgramFolder()).filePath("mrqenc"),
                      QStringList{"-i", mediaPath("long_numbers.mp4"), "-vf", "scale=1280:720", "-y"} + x264Output +
                          QStringList{output("long.mp4")});
        QVERIFY(encoder.waitForStarted());
        const pid_t encoderId = pid_t(encoder.processId());
        qint64 ffmpeg = 0;
        QTRY_VERIFY_WITH_TIMEOUT((ffmpeg = childRunning(encoderId, "ffmpeg")) != 0, 30000);
        QCOMPARE(kill(encoderId, SIGKILL), 0);
        QVERIFY(encoder.waitForFinished(30000));
        QVERIFY(waitForProcessEnd(ffmpeg, 30000));
    }

    // A conversion that ends well but wrote no picture, where its source has
    // pictures and the output takes them, fails with its reason.
    void outputWithoutPicturesFails_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("MP4") << "short_pictures.mp4";
        QTest::newRow("MPEG-TS") << "short_pictures.ts";
    }
    void outputWithoutPicturesFails()
    {
        QFETCH(QString, clip);
        const QString out = output("after_the_pictures.mp4");
        const Run run = runEncoder(QStringList{"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath(clip), "-y"} +
                                   x264Output + QStringList{out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorText.count("Error while decoding stream"), 1);
        QVERIFY2(run.errorText.contains("\nmrqenc: the output holds no picture, though its source has pictures\n"),
                 qPrintable(run.errorText.right(400)));
    }

    // The same range as sound alone is whole: no picture was asked for.
    void soundOnlyTrimAfterThePictures()
    {
        const QString out = output("after_the_pictures.mp3");
        const Run run = runEncoder({"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath("short_pictures.mp4"),
                                    "-y", "-vn", "-acodec", "libmp3lame", "-ab", "64K", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(streamsOf(out), QStringList({"audio"}));
        QVERIFY2(qAbs(durationOf(out) - 1.0) < 0.1, qPrintable(QString::number(durationOf(out))));
    }

    // A part after the sound's end: its pictures alone are whole, but a
    // sound-only file of it would hold nothing and fails.
    void trimAfterTheSound_data()
    {
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("reason"); // empty: converted
        QTest::newRow("pictures") << x264Output << "after_the_sound.mp4" << "";
        QTest::newRow("sound only") << QStringList{"-vn", "-acodec", "libmp3lame", "-ab", "64K"} << "after_the_sound.mp3"
                                    << "mrqenc: the output holds neither picture nor sound\n";
    }
    void trimAfterTheSound()
    {
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(QString, reason);
        const QString out = output(outputName);
        const Run run = runEncoder(QStringList{"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath("short_sound.mp4"),
                                               "-y"} +
                                   outputOptions + QStringList{out});
        QCOMPARE(run.exitCode, reason.isEmpty() ? 0 : 1);
        QVERIFY2(run.errorText.contains(reason), qPrintable(run.errorText.right(400)));
        if (reason.isEmpty())
            QCOMPARE(streamsOf(out), QStringList({"video,64,48"}));
    }

    void mergeOfDifferentSizesLastsTheSum()
    {
        const QString small = output("small.mp4");
        QProcess maker;
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=size=176x144:rate=25:duration=1", "-c:v", "libx264", "-preset", "ultrafast",
                               "-pix_fmt", "yuv420p", small});
        QVERIFY(maker.waitForFinished(30000) && maker.exitCode() == 0);
        const QString out = output("merged.mp4");
        const Run run = runEncoder(QStringList{"-si", "-y", "-vf", "scale=320:240", "-i", mediaPath("pal_16x15.mp4"),
                                               "-vf", "scale=320:240,mp=eq2=1.0:1:0.1:1", "-i", mediaPath("h264_aac.mp4"),
                                               "-vf", "", "-i", small} +
                                   x264Output + QStringList{"-aspect", "320:240", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"video,320,240", "audio"}));
        QVERIFY2(qAbs(durationOf(out) - 7.0) < 0.3, qPrintable(QString::number(durationOf(out))));
    }

    // Parts of other frame rates (or a part without a picture) are brought to
    // the first part's rate: the merge ends, and lasts the sum of its parts.
    void mergeOfMixedFrameRatesLastsTheSum_data()
    {
        QTest::addColumn<QStringList>("fixtures");
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<double>("seconds");
        const QStringList mpeg4Output{"-b:v", "300K", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "64K"};
        const QStringList mixedRates{"rate_30.mp4", "rate_25.mp4", "rate_24.mp4"};
        QTest::newRow("30, 25 and 24 fps into H.264") << mixedRates << x264Output << "merged.mp4" << 6.0;
        QTest::newRow("30, 25 and 24 fps into MPEG-4 AVI") << mixedRates << mpeg4Output << "merged.avi" << 6.0;
        QTest::newRow("video and audio-only") << QStringList{"rate_30.mp4", "audio.mp3"} << x264Output << "merged.mp4"
                                              << 6.0;
    }
    void mergeOfMixedFrameRatesLastsTheSum()
    {
        QFETCH(QStringList, fixtures);
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(double, seconds);
        const QString out = output(outputName);
        const Run run = runEncoder(QStringList{"-si", "-y"} + mergeInputs(fixtures, "scale=320:240") + outputOptions +
                                   QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QVERIFY2(qAbs(durationOf(out) - seconds) < 0.3, qPrintable(QString::number(durationOf(out))));
        QCOMPARE(pictureOf(out).section(' ', 2), QString("30/1"));
    }

    // The display aspect of the source stays unless the list names one, and
    // device codecs get 8-bit 4:2:0 from a 10-bit 4:2:2 source.
    void pictureOfTheOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString anamorphic = mediaPath("anamorphic_16x9.mp4");
        const QString tenBit = mediaPath("ten_bit_422.mp4");
        QTest::newRow("anamorphic 16:9 at its own size")
            << QStringList{"-i", anamorphic, "-vf", "scale=1440:1080", "-y"} + x264Output << "16:9 yuv420p 25/1";
        QTest::newRow("anamorphic 16:9 made smaller")
            << QStringList{"-i", anamorphic, "-vf", "scale=640:480", "-y"} + x264Output << "16:9 yuv420p 25/1";
        QTest::newRow("PAL 4:3 of 16:15 pixels")
            << QStringList{"-i", mediaPath("pal_16x15.mp4"), "-vf", "scale=720:576", "-y"} + x264Output
            << "4:3 yuv420p 25/1";
        QTest::newRow("an aspect the list names")
            << QStringList{"-i", anamorphic, "-vf", "scale=640:480", "-y", "-aspect", "4:3"} + x264Output
            << "4:3 yuv420p 25/1";
        QTest::newRow("merge led by an anamorphic clip")
            << QStringList{"-si", "-y"} + mergeInputs({"anamorphic_16x9.mp4", "h264_aac.mp4"}, "scale=640:480") +
                   x264Output
            << "16:9 yuv420p 25/1";
        QTest::newRow("10-bit 4:2:2 into H.264") << QStringList{"-i", tenBit, "-y"} + x264Output << "4:3 yuv420p 25/1";
        QTest::newRow("10-bit 4:2:2 into MPEG-2")
            << QStringList{"-i", tenBit, "-y", "-vcodec", "mpeg2video", "-acodec", "mp2"} << "4:3 yuv420p 25/1";
    }
    void pictureOfTheOutput()
    {
        QFETCH(QStringList, arguments);
        const QString out = output(arguments.contains("mpeg2video") ? "picture.mpg" : "picture.mp4");
        const Run run = runEncoder(arguments + QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QTEST(pictureOf(out), "expected");
    }

    void refusedBeforeStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString input = mediaPath("h264_aac.mp4");
        QTest::newRow("input missing") << QStringList{"-i", mediaPath("gone.mp4"), "-y", "out.mp4"} << "input file missing";
        QTest::newRow("output folder missing") << QStringList{"-i", input, "-y", "no/such/folder/out.mp4"}
                                               << "output folder missing";
        QTest::newRow("watermark missing")
            << QStringList{"-i", input, "-vf", "movie=tmp/avsifile9.png[logo];[in][logo]overlay=0:0", "-y", "out.mp4"}
            << "watermark image missing";
        QTest::newRow("watermark path with graph characters")
            << QStringList{"-i", input, "-vf", "movie=tmp/a,b.png[logo];[in][logo]overlay=0:0", "-y", "out.mp4"}
            << "special characters";
        QTest::newRow("H.263 size") << QStringList{"-i", input, "-vf", "scale=320:240", "-y", "-vcodec", "h263", "out.3gp"}
                                    << "H.263 takes only";
        QTest::newRow("H.263 source size") << QStringList{"-i", input, "-y", "-vcodec", "h263", "out.3gp"}
                                           << "not 320x240";
        QTest::newRow("MPEG-1 frame rate") << QStringList{"-i", input, "-y", "-r", "15", "-vcodec", "mpeg1video", "out.mpg"}
                                           << "MPEG-1 takes only";
        QTest::newRow("MS-MPEG-4 v1") << QStringList{"-i", input, "-y", "-vcodec", "msmpeg4v1", "out.avi"}
                                      << "MS-MPEG-4 v1";
        const QString pictures = mediaPath("video_only.mp4");
        QTest::newRow("sound-only merge of picture-only sources")
            << QStringList{"-si", "-y", "-vf", "", "-i", pictures, "-vf", "", "-i", pictures, "-vn", "-acodec", "pcm_s16le",
                           "out.wav"}
            << "none of the sources has sound";
        QTest::newRow("merge input missing")
            << QStringList{"-si", "-y", "-vf", "", "-i", input, "-vf", "", "-i", mediaPath("gone.mp4"), "out.mp4"}
            << "input file missing";
        QTest::newRow("merge without anything") << QStringList{"-si"} << "no input file given";
        QTest::newRow("input replaced by a FIFO") << QStringList{"-i", "fifo.mp4", "-y", "out.mp4"}
                                                  << "input is not a regular file";
        QTest::newRow("merge input replaced by a FIFO")
            << QStringList{"-si", "-y", "-vf", "", "-i", input, "-vf", "", "-i", "fifo.mp4", "out.mp4"}
            << "input is not a regular file";
        QTest::newRow("input replaced by a link to a FIFO") << QStringList{"-i", "fifo link.mp4", "-y", "out.mp4"}
                                                            << "input is not a regular file";
        QTest::newRow("input replaced by a folder") << QStringList{"-i", "folder.mp4", "-y", "out.mp4"}
                                                    << "input is not a regular file";
        QTest::newRow("input a link to a device") << QStringList{"-i", "zero.mp4", "-y", "out.mp4"}
                                                  << "input is not a regular file";
        QTest::newRow("input a device") << QStringList{"-i", "/dev/zero", "-y", "out.mp4"}
                                        << "input is not a regular file";
        if (geteuid() != 0) {
            QTest::newRow("output folder not writable") << QStringList{"-i", input, "-y", "locked/out.mp4"}
                                                        << "not writable";
        }
    }
    void refusedBeforeStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QDir().mkdir("locked");
        QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner);
        QFile comma("tmp/a,b.png");
        QVERIFY(comma.open(QIODevice::WriteOnly) && comma.write("x") == 1);
        comma.close();
        QCOMPARE(mkfifo("fifo.mp4", 0600), 0);
        QVERIFY(QFile::link("fifo.mp4", "fifo link.mp4"));
        QVERIFY(QDir().mkdir("folder.mp4"));
        QVERIFY(QFile::link("/dev/zero", "zero.mp4"));

        const Run run = runEncoder(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorText.count("Error while decoding stream"), 1);
        QVERIFY2(run.errorText.startsWith("mrqenc: ") && run.errorText.contains(reason), qPrintable(run.errorText));
        QVERIFY(!QFile::exists(arguments.last()));
        QFile::setPermissions("locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A trim that keeps its input's stamps, plain or merged, into sound
    // alone or with pictures: its reports count the output's time from 0 to
    // its range's length and never go back, however fast ffmpeg runs.
    void aTrimThatKeepsItsStampsReportsTheOutputsTime_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<double>("seconds");
        const QStringList soundAlone{"-vn", "-acodec", "libmp3lame", "-ab", "64K"};
        // After the key picture at 4.64 s, so that pictures are sought too.
        for (const QString name : {"numbered.ts", "numbered.mpg", "numbered.ogg"}) {
            const QStringList input{"-ss", "5", "-t", "5", "-i", clip(name), "-vf", "scale=64:48"};
            QTest::addRow("%s into sound alone", qPrintable(name)) << input << soundAlone << "trimmed.mp3" << 5.0;
            QTest::addRow("%s with pictures", qPrintable(name)) << input << x264Output << "trimmed.mp4" << 5.0;
        }
        const QStringList merge{"-si", "-y", "-ss", "5", "-t", "2", "-vf", "scale=64:48", "-i", clip("numbered.ts"),
                                "-ss", "6", "-t", "3", "-vf", "scale=64:48", "-i", clip("numbered.ts")};
        QTest::newRow("a merge of MPEG-TS parts into sound alone")
            << merge << soundAlone << "merged.mp3" << 5.0;
        QTest::newRow("a merge of MPEG-TS parts with pictures") << merge << x264Output << "merged.mp4"
                                                                            << 5.0;
    }
    void aTrimThatKeepsItsStampsReportsTheOutputsTime()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(double, seconds);
        const QString out = output(outputName);
        const Run run = runEncoder(inputs + (inputs.startsWith("-si") ? QStringList() : QStringList{"-y"}) +
                                   outputOptions + QStringList{out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        const QList<double> times = reportedTimes(run.errorText);
        QVERIFY(!times.isEmpty());
        const QString told = QString("%1 reports, the last %2 of %3")
                                 .arg(times.size())
                                 .arg(times.last())
                                 .arg(durationOf(out));
        QVERIFY2(std::is_sorted(times.begin(), times.end()), qPrintable(told));
        // To the hundredth the reports tell.
        QVERIFY2(qAbs(times.last() - seconds) <= 0.01, qPrintable(told));
    }

    // A folder that has not the room for the whole output, at each moment of
    // its write: before the first packet, in the middle, at the end of its
    // packets, written in the trailer, and in the second pass that moves an
    // MP4 file's index to its front. ffmpeg says so, and ends well where the
    // trailer fails; the job fails, naming why.
    void aWriteThatCannotBeFinishedFails_data()
    {
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("room"); // of the whole output, less its index where it has one
        for (const QString room : {"none", "half", "all but the packets' end", "all but the index's move"})
            QTest::addRow("MP4, %s", qPrintable(room)) << x264Output << "full.mp4" << room;
        const QStringList soundAlone{"-vn", "-acodec", "libmp3lame", "-ab", "64K"};
        for (const QString room : {"half", "all but the packets' end"})
            QTest::addRow("MP3, %s", qPrintable(room)) << soundAlone << "full.mp3" << room;
    }
    void aWriteThatCannotBeFinishedFails()
    {
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(QString, room);
        const QStringList input{"-i", mediaPath("h264_aac.mp4"), "-y"};
        const QString whole = output("whole_" + outputName);
        QCOMPARE(runEncoder(input + outputOptions + QStringList{whole}).exitCode, 0);
        const qint64 bytes = QFileInfo(whole).size();
        const qint64 index = indexBytesOf(whole);
        // The second pass shifts what the first one wrote by the index's size, a page and more.
        QVERIFY2(outputName.endsWith(".mp3") || index > pageBytes, qPrintable(QString::number(index)));
        const QMap<QString, qint64> rooms{{"none", 0},
                                          {"half", bytes / 2},
                                          {"all but the packets' end", bytes - index - 1},
                                          {"all but the index's move", bytes - 1}};
        QVERIFY(QDir().mkdir("full"));
        const Run run = runEncoderWithRoom(input + outputOptions + QStringList{"full/" + outputName},
                                           QDir("full").absolutePath(), rooms.value(room), ownFolders);
        QCOMPARE(run.exitCode, 1);
        const QString reason = ownFolders ? "No space left on device" : "File too large";
        QVERIFY2(run.errorText.contains(reason), qPrintable(run.errorText.right(600)));
        if (room != "none") // ffmpeg fails by itself where it cannot write the file's start
            QVERIFY2(run.errorText.contains("\nmrqenc: cannot write \"" + outputName + "\": " + reason + "\n"),
                     qPrintable(run.errorText.right(600)));
    }

    // An MP4 file that ffmpeg cannot open again to move its index to its
    // front: it was made write-only, by a user who has no way round that.
    void anOutputThatCannotBeReadAgainFails()
    {
        QVERIFY(QDir().mkdir("writeonly"));
        QVERIFY(QFile::setPermissions("writeonly", QFileDevice::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(".", QFileDevice::Permissions(0x7755)));
        const QString program = QDir(builtProgramFolder()).filePath("mrqenc");
        const QString input = mediaPath("h264_aac.mp4");
        const QStringList asAnotherUser{"--user", "--map-user=1000", "sh", "-c"};
        if (QProcess::execute("unshare", asAnotherUser + QStringList{"[ -r \"$1\" ] && [ -x \"$2\" ]", "sh", input,
                                                                     program}) != 0)
            QSKIP("no user namespace here whose user may read the test's files");
        QProcess encoder;
        encoder.start("unshare", asAnotherUser +
                                     QStringList{"umask 577 && exec \"$@\"", "sh", program, "-i", input, "-y"} +
                                     x264Output + QStringList{"writeonly/out.mp4"});
        QVERIFY(encoder.waitForFinished(60000));
        const QString text = QString::fromLatin1(encoder.readAllStandardError());
        QCOMPARE(encoder.exitCode(), 1);
        QVERIFY2(text.contains("\nmrqenc: cannot write \"out.mp4\": Permission denied\n"), qPrintable(text.right(600)));
    }

    // An output of a frame or two of sound, which ffmpeg's account says it
    // holds, is read back: a bare AAC or MPEG audio stream so short reads as
    // no media at all and fails, one in a container finishes. The last 20 ms
    // of a WAV file to its end, as the window asks for them.
    void anOutputTooShortToBeToldIsReadBack_data()
    {
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<bool>("finished");
        QTest::newRow("AAC Audio") << QStringList{"-vn", "-acodec", "libfaac", "-ar", "44100", "-ab", "128K", "-ac", "2"}
                                   << "short.aac" << false;
        QTest::newRow("MP2 Audio") << QStringList{"-vn", "-acodec", "mp2", "-ar", "44100", "-ab", "192K", "-ac", "2"}
                                   << "short.mp2" << false;
        QTest::newRow("M4A Audio") << QStringList{"-vn", "-acodec", "libfaac", "-ar", "44100", "-ab", "128K", "-ac", "2"}
                                   << "short.m4a" << true;
    }
    void anOutputTooShortToBeToldIsReadBack()
    {
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(bool, finished);
        const QString out = output(outputName);
        const Run run = runEncoder(QStringList{"-ss", "1", "-i", clip("noise.wav"), "-vf", "mp=eq2=1.0:1:0:1", "-y"} +
                                   outputOptions + QStringList{out});
        if (!finished) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errorText.contains("\nmrqenc: the output holds neither picture nor sound\n"),
                     qPrintable(run.errorText.right(400)));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(400)));
        QCOMPARE(soundOf(out).section(',', 0, 0), QString("aac"));
    }

    // ffmpeg's closing account, in the words of the ffmpeg installed, is read
    // for every kind of job: the encoder says nothing of one it could not read.
    void everyJobsClosingAccountIsRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("written"); // "pictures sound": whether each is more than 0 kB
        const QStringList soundAlone{"-vn", "-acodec", "libmp3lame", "-ab", "64K"};
        QTest::newRow("pictures and sound") << QStringList{"-i", mediaPath("h264_aac.mp4"), "-y"} + x264Output
                                            << "both.mp4" << "1 1";
        QTest::newRow("sound alone") << QStringList{"-i", mediaPath("audio.wav"), "-y"} + soundAlone << "sound.mp3"
                                     << "0 1";
        QTest::newRow("pictures alone") << QStringList{"-i", mediaPath("video_only.mp4"), "-y"} + x264Output
                                        << "pictures.mp4" << "1 0";
        QTest::newRow("a trim that keeps its stamps")
            << QStringList{"-ss", "2", "-t", "1", "-i", clip("numbered.ts"), "-y"} + x264Output << "trimmed.mp4"
            << "1 1";
        QTest::newRow("a merge") << QStringList{"-si", "-y"} + mergeInputs({"h264_aac.mp4", "audio.mp3"}, "scale=320:240") +
                                        x264Output
                                 << "merged.mp4" << "1 1";
        QTest::newRow("AMR-NB") << QStringList{"-i", mediaPath("h264_aac.mp4"), "-y", "-vn", "-acodec",
                                               "libopencore_amrnb", "-ar", "8000", "-ab", "12.2K", "-ac", "1"}
                                << "speech.amr" << "0 1";
    }
    void everyJobsClosingAccountIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, outputName);
        const Run run = runEncoder(arguments + QStringList{output(outputName)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        QVERIFY2(!run.errorText.contains("closing account"), qPrintable(run.errorText.right(600)));
        account::Reader reader;
        const QByteArray text = run.errorText.toLatin1();
        reader.feed(text.constData(), size_t(text.size()));
        const std::optional<account::Written> written = reader.written();
        QVERIFY2(written, qPrintable(run.errorText.right(600)));
        QTEST(QString("%1 %2").arg(written->pictureKilobytes > 0).arg(written->soundKilobytes > 0), "written");
    }
};

QTEST_GUILESS_MAIN(MrqencConvertTest)
#include "test_mrqenc_convert.moc"
