// The preview engine playing generated clips headless (dummy sound driver):
// pictures and clock, pause, seek, end of file, failures, teardown, sound-only
// files, bitmap subtitles and volume.
#include "player/positiondrag.h"
#include "player/previewengine.h"
#include "processstate.h"
#include "numberedclip.h"
#include "testmedia.h"
#include "deadline.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Remuxes the numbered Matroska clip into 'path' with one dvdsub subtitle: an
// opaque white box at 'box', shown from 1 s to 2 s.
bool writeSubtitledClip(const QString &path, const QRect &box)
{
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, mediaPath("frame_numbers.mkv").toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    avformat_find_stream_info(input, nullptr);
    AVFormatContext *output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, "matroska", path.toUtf8().constData());
    AVStream *video = avformat_new_stream(output, nullptr);
    const int inputVideo = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    avcodec_parameters_copy(video->codecpar, input->streams[inputVideo]->codecpar);
    video->time_base = input->streams[inputVideo]->time_base;

    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_DVD_SUBTITLE);
    AVCodecContext *encoder = avcodec_alloc_context3(codec);
    encoder->width = video->codecpar->width;
    encoder->height = video->codecpar->height;
    encoder->time_base = AVRational{1, 1000};
    if (avcodec_open2(encoder, codec, nullptr) < 0)
        return false;
    AVStream *subtitles = avformat_new_stream(output, nullptr);
    avcodec_parameters_from_context(subtitles->codecpar, encoder);
    subtitles->time_base = AVRational{1, 1000};
    avio_open(&output->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE);
    if (avformat_write_header(output, nullptr) < 0)
        return false;

    std::vector<uint8_t> indices(size_t(box.width() * box.height()), 1);
    uint32_t palette[4] = {0x00000000, 0xffffffff, 0xff000000, 0xff808080};
    AVSubtitleRect rect{};
    rect.x = box.x();
    rect.y = box.y();
    rect.w = box.width();
    rect.h = box.height();
    rect.nb_colors = 4;
    rect.type = SUBTITLE_BITMAP;
    rect.data[0] = indices.data();
    rect.linesize[0] = box.width();
    rect.data[1] = reinterpret_cast<uint8_t *>(palette);
    AVSubtitleRect *rects[] = {&rect};
    AVSubtitle subtitle{};
    subtitle.end_display_time = 1000;
    subtitle.num_rects = 1;
    subtitle.rects = rects;
    subtitle.pts = AV_TIME_BASE;
    uint8_t buffer[65536];
    const int size = avcodec_encode_subtitle(encoder, buffer, sizeof buffer, &subtitle);

    AVPacket *packet = av_packet_alloc();
    bool subtitleWritten = false;
    while (av_read_frame(input, packet) >= 0) {
        if (packet->stream_index != inputVideo) {
            av_packet_unref(packet);
            continue;
        }
        if (!subtitleWritten && packet->pts * av_q2d(video->time_base) >= 1.0) {
            AVPacket *subtitlePacket = av_packet_alloc();
            av_new_packet(subtitlePacket, size);
            memcpy(subtitlePacket->data, buffer, size_t(size));
            subtitlePacket->pts = subtitlePacket->dts = 1000;
            subtitlePacket->duration = 1000;
            subtitlePacket->stream_index = 1;
            av_interleaved_write_frame(output, subtitlePacket);
            av_packet_free(&subtitlePacket);
            subtitleWritten = true;
        }
        packet->stream_index = 0;
        av_packet_rescale_ts(packet, input->streams[inputVideo]->time_base, video->time_base);
        av_interleaved_write_frame(output, packet);
    }
    av_write_trailer(output);
    av_packet_free(&packet);
    avio_closep(&output->pb);
    avformat_free_context(output);
    avcodec_free_context(&encoder);
    avformat_close_input(&input);
    return subtitleWritten;
}

// An ffmpeg source of 64 x 48 pictures at 'rate' for 'seconds', whose grey
// level tells each picture's number (modulo 100).
QString numberedPictures(const QString &rate, int seconds)
{
    return QString("color=c=black:size=64x48:rate=%1:duration=%2,format=yuv420p,"
                   "geq=lum='2*mod(N\\,100)+16':cb=128:cr=128").arg(rate).arg(seconds);
}

// Runs ffmpeg quietly; true when it made its output.
bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The rotation ffprobe reads from the display matrix of the file's picture stream.
QString probedRotation(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-loglevel", "error", "-select_streams", "v", "-show_entries",
                              "stream_side_data=rotation", "-of", "default=nw=1:nk=1", file});
    ffprobe.waitForFinished(60000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

// An MP4 with its index at the front, cut in half: the index names pictures
// and sound the file no longer holds. Empty on failure.
QString writeCutMp4(const QTemporaryDir &folder)
{
    const QString whole = folder.filePath("whole.mp4");
    if (!runFfmpeg({"-i", mediaPath("h264_aac.mp4"), "-c", "copy", "-movflags", "+faststart", whole}))
        return QString();
    QFile input(whole);
    if (!input.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = input.readAll();
    const QString cut = folder.filePath("cut.mp4");
    QFile output(cut);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes.left(bytes.size() / 2)) != bytes.size() / 2)
        return QString();
    return cut;
}

// A numbered H.264 clip at 25 pictures a second, 'seconds' long with a key
// picture every 'keyInterval' pictures and 'bFrames' pictures between two
// that others are decoded from (none of them decoded from in turn), in MP4
// with or without sound. Empty on failure.
QString writeKeyIntervalClip(const QTemporaryDir &folder, int seconds, int keyInterval, int bFrames, bool sound)
{
    const QString clip = folder.filePath("key_interval.mp4");
    QStringList arguments{"-f", "lavfi", "-i", numberedPictures("25", seconds)};
    if (sound)
        arguments += {"-f", "lavfi", "-i", QString("sine=duration=%1").arg(seconds), "-c:a", "aac"};
    arguments += {"-c:v", "libx264", "-preset", "ultrafast", "-qp", "1", "-g", QString::number(keyInterval),
                  "-bf", QString::number(bFrames), "-x264-params", "b-adapt=0:b-pyramid=none:scenecut=0",
                  "-pix_fmt", "yuv420p", clip};
    return runFfmpeg(arguments) ? clip : QString();
}

// Every sample of a signed 16-bit stream is zero.
bool onlySilence(const QByteArray &samples)
{
    return std::all_of(samples.begin(), samples.end(), [](char byte) { return byte == 0; });
}

// While it lives, the sound of the playbacks started goes to a file in
// 'folder' (SDL's disk driver) instead of the tests' silent device.
class HeardSound {
public:
    explicit HeardSound(const QTemporaryDir &folder) : file(folder.filePath("heard.raw"))
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", file.toUtf8());
    }
    HeardSound(const HeardSound &) = delete;
    HeardSound &operator=(const HeardSound &) = delete;
    ~HeardSound() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // The samples played so far.
    QByteArray samples() const
    {
        QFile written(file);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

private:
    const QString file;
};

} // namespace

class PlayerEngineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PreviewEngine> engine;

    void startMain(const QString &file)
    {
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        engine->host().renderToImage = 1;
        engine->startPreview(file);
    }
    // Waits (serving the engine's events) until the shown picture is 'frame' or later.
    // Empty while the playback goes on with the picture shown in step with its
    // time (25 pictures a second, within 5); else what went wrong.
    QString outOfStep() const
    {
        if (engine->host().endOfMedia)
            return QStringLiteral("the playback ended");
        const double time = engine->host().playbackTime;
        const int shown = frameNumber(engine->host().previewImage);
        return qAbs(shown - time * 25) <= 5 ? QString() : QString("picture %1 at %2 s").arg(shown).arg(time);
    }

    // Serves the engine's events until the time told passes 'until', reading
    // each time told as it changes from 'last' on. Empty when each was later
    // than the one before; else what went wrong.
    QString timeToldGoesOnUntil(double until, double last) const
    {
        while (last < until) {
            if (!QTest::qWaitFor([&] { return engine->host().playbackTime != last; }, deadlineMs))
                return QString("the time stands at %1 s").arg(last);
            const double time = engine->host().playbackTime;
            if (time < last)
                return QString("told %1 s after %2 s").arg(time).arg(last);
            last = time;
        }
        return QString();
    }

    bool waitForPictureFrom(int frame, int timeoutMs = deadlineMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QTest::qWait(10);
            const QImage &picture = engine->host().previewImage;
            if (!picture.isNull() && frameNumber(picture) >= frame)
                return true;
        }
        return false;
    }

private slots:
    void cleanup()
    {
        engine.reset();
    }

    void playShowsPicturesOnAClockThatFollowsWallTime()
    {
        startMain(mediaPath("frame_numbers.mkv"));
        QVERIFY(waitForPictureFrom(5));
        const double startTime = engine->host().playbackTime;
        QElapsedTimer wall;
        wall.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime - startTime >= 1.0, deadlineMs);
        // The dummy sound driver paces the clock by sleeping: a busy machine
        // slows it, nothing makes it run ahead of wall time.
        const double pace = (engine->host().playbackTime - startTime) / (wall.elapsed() / 1000.0);
        QVERIFY2(pace < 1.2, qPrintable(QString::number(pace)));
        // The picture shown is the one of the clock (25 pictures a second).
        const int shown = frameNumber(engine->host().previewImage);
        QVERIFY2(qAbs(shown - engine->host().playbackTime * 25) <= 3, qPrintable(QString::number(shown)));
        QCOMPARE(engine->durationMicroseconds(), int64_t(4000000));
    }

    void pauseFreezesTheClockAndResumeGoesOn()
    {
        startMain(mediaPath("frame_numbers.mkv"));
        QVERIFY(waitForPictureFrom(10));
        QCOMPARE(engine->togglePause(), 1);
        QTest::qWait(100);
        const double pausedAt = engine->host().playbackTime;
        const int pausedFrame = frameNumber(engine->host().previewImage);
        QTest::qWait(300);
        QCOMPARE(engine->host().playbackTime, pausedAt);
        QCOMPARE(frameNumber(engine->host().previewImage), pausedFrame);

        QElapsedTimer sinceResume;
        sinceResume.start();
        QCOMPARE(engine->togglePause(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime - pausedAt >= 0.25, deadlineMs);
        // The clock goes on from where it paused: the pause is not counted.
        const double resumedFor = engine->host().playbackTime - pausedAt;
        QVERIFY2(resumedFor < sinceResume.elapsed() / 1000.0 + 0.15, qPrintable(QString::number(resumedFor)));
    }

    void seekLandsOnTheTarget_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("starts at 0") << "frame_numbers.mkv";
        QTest::newRow("MPEG-TS, starts above 0") << "frame_numbers.ts";
        QTest::newRow("Matroska, timestamps from 10 s, its length stated from 0") << "frame_numbers_from_10s.mkv";
    }
    void seekLandsOnTheTarget()
    {
        QFETCH(QString, file);
        startMain(mediaPath(file));
        QVERIFY(waitForPictureFrom(1));
        QVERIFY2(qAbs(engine->durationMicroseconds() - 4000000) < 100000,
                 qPrintable(QString::number(engine->durationMicroseconds())));
        engine->requestSeek(500000);    // replaced by the next request
        engine->requestSeek(2400000);   // picture 60
        QVERIFY(waitForPictureFrom(55));
        const int shown = frameNumber(engine->host().previewImage);
        QVERIFY2(shown >= 60 && shown <= 68, qPrintable(QString::number(shown)));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->host().playbackTime - shown / 25.0) < 0.2, deadlineMs);
    }

    // A paused playback shows the picture a seek asks for, forwards and back,
    // stays paused there with its clock at that picture, and plays on from it.
    void aSeekWhilePausedShowsThePictureItSought_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("main window") << false;
        QTest::newRow("edit dialog") << true;
    }
    void aSeekWhilePausedShowsThePictureItSought()
    {
        QFETCH(bool, dialog);
        const PreviewRole role = dialog ? PreviewRole::Dialog : PreviewRole::Main;
        engine = std::make_unique<PreviewEngine>(role);
        engine->host().renderToImage = 1;
        const QString clip = mediaPath("frame_numbers.mkv");
        role == PreviewRole::Main ? engine->startPreview(clip) : engine->startDialogPreview(clip);
        const auto shown = [this, role] {
            const QImage &picture = role == PreviewRole::Main ? engine->host().previewImage : engine->host().sourceImage;
            return picture.width() > 2 ? frameNumber(picture) : -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() >= 10, deadlineMs);
        QCOMPARE(engine->togglePause(), 1);
        for (const int picture : {75, 25}) {
            engine->requestSeek(picture * 40000);
            QTRY_COMPARE_WITH_TIMEOUT(shown(), picture, deadlineMs);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->host().playbackTime - picture / 25.0) < 0.02, deadlineMs);
            QVERIFY(engine->isPaused());
        }
        QCOMPARE(shown(), 25);

        // Playing on goes from there: the next picture shown follows 25.
        QCOMPARE(engine->togglePause(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shown() != 25, deadlineMs);
        QVERIFY2(shown() > 25 && shown() < 60, qPrintable(QString::number(shown())));
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 1.2, deadlineMs);
    }

    // The picture a paused seek shows at a trim start is the one the trimmed
    // conversion starts with: at 59.94 frames per second picture 539 stands
    // 8 ms before 9 s, and a trim from 9 s starts with picture 540. (The
    // pictures are numbered modulo 100.)
    void aSeekShowsTheFirstPictureOfATrimStartingThere()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("ntsc_rate.mkv");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i",
                           numberedPictures("60000/1001", 10),
                           "-f", "lavfi", "-i", "sine=duration=10", "-c:v", "ffv1", "-c:a", "pcm_s16le", clip}));
        const QString trimmedStart = folder.filePath("trimmed_start.png");
        QVERIFY(runFfmpeg({"-ss", "9", "-i", clip, "-frames:v", "1", trimmedStart}));
        const int firstConverted = frameNumber(QImage(trimmedStart));
        QCOMPARE(firstConverted, 40);

        engine = std::make_unique<PreviewEngine>(PreviewRole::Dialog);
        engine->host().renderToImage = 1;
        engine->startDialogPreview(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().sourceImage.width() > 2, deadlineMs);
        QCOMPARE(engine->togglePause(), 1);
        engine->requestSeek(9000000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 8.5, deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameNumber(engine->host().sourceImage), firstConverted, deadlineMs);
    }

    // At 23.976 pictures per second a sought time falls between two pictures'
    // stamps: the paused seek shows the first picture at or after it, also when
    // its key picture lies more pictures before it than the queues hold and
    // when a seek back lands on the first key picture, stamped 0.
    // (The pictures are numbered modulo 100.)
    void aSeekWhilePausedShowsThePictureItSoughtAtFilmRate_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<QList<int>>("soughtMs");
        QTest::addColumn<QList<int>>("pictures");
        const QStringList tone{"-f", "lavfi", "-i", "sine=duration=24", "-c:a", "aac", "-shortest"};
        QTest::newRow("FFV1 without sound, 3 s between two pictures")
            << QStringList{"-c:v", "ffv1", "-f", "matroska"} << QList<int>{3000} << QList<int>{72};
        QTest::newRow("H.264 with sound, back from 21 s to 1 s, landing on the picture stamped 0")
            << tone + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "24", "-pix_fmt", "yuv420p", "-f", "mp4"}
            << QList<int>{21000, 1000} << QList<int>{4, 24};
    }
    void aSeekWhilePausedShowsThePictureItSoughtAtFilmRate()
    {
        QFETCH(QStringList, encoding);
        QFETCH(QList<int>, soughtMs);
        QFETCH(QList<int>, pictures);
        QTemporaryDir folder;
        const QString clip = folder.filePath("film_rate");
        QVERIFY(runFfmpeg(QStringList{"-f", "lavfi", "-i",
                                      numberedPictures("24000/1001", 24)}
                          + encoding + QStringList{clip}));
        engine = std::make_unique<PreviewEngine>(PreviewRole::Dialog);
        engine->host().renderToImage = 1;
        engine->startDialogPreview(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().sourceImage.width() > 2, deadlineMs);
        QCOMPARE(engine->togglePause(), 1);
        for (int i = 0; i < soughtMs.size(); ++i) {
            engine->requestSeek(soughtMs[i] * 1000);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->host().playbackTime - soughtMs[i] / 1000.0) < 0.05, deadlineMs);
            QTRY_COMPARE_WITH_TIMEOUT(frameNumber(engine->host().sourceImage), pictures[i], deadlineMs);
        }
    }

    // The seek of a paused playback lands between key pictures: playing on,
    // the sound starts there too and the clock stays with the pictures.
    void aSeekWhilePausedPlaysOnWithItsSound()
    {
        startMain(mediaPath("frame_numbers_one_key.mp4"));
        QVERIFY(waitForPictureFrom(5));
        QCOMPARE(engine->togglePause(), 1);
        engine->requestSeek(2000000);
        QTRY_COMPARE_WITH_TIMEOUT(frameNumber(engine->host().previewImage), 50, deadlineMs);
        QCOMPARE(engine->togglePause(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 2.2, deadlineMs);
        const QString fault = outOfStep();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A seek asked for while paused shows its picture even when the playback
    // goes on before the seek is performed, as after a quick release of the
    // position slider: the key picture of this file lies at its start.
    void aSeekAskedWhilePausedIsExactWhenPlayedOnAtOnce()
    {
        startMain(mediaPath("frame_numbers_one_key.mp4"));
        QVERIFY(waitForPictureFrom(5));
        QCOMPARE(engine->togglePause(), 1);
        engine->requestSeek(3000000);
        QCOMPARE(engine->togglePause(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        const int shown = frameNumber(engine->host().previewImage);
        QVERIFY2(shown >= 75, qPrintable(QString("picture %1").arg(shown)));
    }

    // A 30 s clip with a key picture every 10 s in each container the preview
    // meets, MPEG-TS starting its stamps at 1.46 s: the playback starts with
    // the first picture, Stop shows it again, and a seek shows the picture at
    // its target, paused or playing, in the main window and the edit dialog.
    // A file searched by its stamps (TS, PS) lands between key pictures.
    // (The pictures are numbered modulo 100.)
    void everyContainerStartsAtItsFirstPictureAndSeeksToTheTarget_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<bool>("dialog");
        const QStringList h264{"-c:v", "libx264", "-preset", "veryfast", "-qp", "0", "-bf", "2", "-g", "250"};
        const QStringList transportStream = h264 + QStringList{"-c:a", "aac", "-output_ts_offset", "1.46", "-f", "mpegts"};
        QTest::newRow("MPEG-TS from 1.46 s") << transportStream << false;
        QTest::newRow("MPEG-TS from 1.46 s, edit dialog") << transportStream << true;
        QTest::newRow("MP4") << h264 + QStringList{"-c:a", "aac", "-f", "mp4"} << false;
        QTest::newRow("Matroska") << h264 + QStringList{"-c:a", "aac", "-f", "matroska"} << false;
        // Each key picture lies among the sound of 20 s later: the sound read
        // after a landing passes the target long before the target's picture.
        QTest::newRow("Matroska, its sound stored 20 s ahead of its pictures")
            << h264 + QStringList{"-c:a", "aac", "-audio_preload", "20000000", "-max_interleave_delta", "0", "-f", "matroska"}
            << false;
        QTest::newRow("AVI") << h264 + QStringList{"-c:a", "libmp3lame", "-f", "avi"} << false;
        QTest::newRow("MPEG-PS")
            << QStringList{"-c:v", "mpeg2video", "-q:v", "1", "-g", "250", "-c:a", "mp2", "-f", "vob"} << false;
    }
    void everyContainerStartsAtItsFirstPictureAndSeeksToTheTarget()
    {
        QFETCH(QStringList, encoding);
        QFETCH(bool, dialog);
        QTemporaryDir folder;
        const QString clip = folder.filePath("keys_every_10s");
        QVERIFY(runFfmpeg(QStringList{"-f", "lavfi", "-i",
                                      numberedPictures("25", 30),
                                      "-f", "lavfi", "-i", "sine=duration=30", "-pix_fmt", "yuv420p"}
                          + encoding + QStringList{clip}));
        const PreviewRole role = dialog ? PreviewRole::Dialog : PreviewRole::Main;
        engine = std::make_unique<PreviewEngine>(role);
        engine->host().renderToImage = 1;
        const auto shown = [this, role] {
            const QImage &picture = role == PreviewRole::Main ? engine->host().previewImage : engine->host().sourceImage;
            return picture.width() > 2 ? frameNumber(picture) : -1;
        };
        // Within one picture of 'picture', counted modulo 100.
        const auto shows = [&shown](int picture) {
            const int distance = (shown() - picture % 100 + 100) % 100;
            return shown() >= 0 && std::min(distance, 100 - distance) <= 1;
        };
        role == PreviewRole::Main ? engine->startPreview(clip) : engine->startDialogPreview(clip);
        QTRY_VERIFY_WITH_TIMEOUT(shown() >= 0, deadlineMs);
        const QString first = QString("picture %1 at %2 s").arg(shown()).arg(engine->host().playbackTime);
        QVERIFY2(shown() < 25 && engine->host().playbackTime < 1, qPrintable(first));

        // Seeks while playing: the first picture shown is the target's, the ones after it follow.
        // It is read when it comes on show: the test may look a good while later.
        int seekPicture = -1;
        const QMetaObject::Connection seekPictureWatch = connect(engine.get(), &PreviewEngine::pictureReady, [&] {
            if (seekPicture < 0 && engine->seekPictureShown())
                seekPicture = shown();
        });
        for (const int picture : {375, 560}) {
            seekPicture = -1;
            engine->requestSeek(picture * 40000);
            QTRY_VERIFY_WITH_TIMEOUT(seekPicture >= 0, deadlineMs);
            const int ahead = (seekPicture - picture % 100 + 101) % 100 - 1;
            QVERIFY2(ahead <= 12, qPrintable(QString("picture %1 after a seek to %2").arg(seekPicture).arg(picture)));
        }
        disconnect(seekPictureWatch);
        // Seeks while paused, between key pictures, back and forth, onto a key picture.
        QCOMPARE(engine->togglePause(), 1);
        for (const int picture : {375, 190, 560, 250, 740}) {
            engine->requestSeek(picture * 40000);
            QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
            QVERIFY2(shows(picture), qPrintable(QString("picture %1 after a seek to %2").arg(shown()).arg(picture)));
            QVERIFY(qAbs(engine->host().playbackTime - picture / 25.0) < 0.05);
        }
        // Stop: a seek to the start, played on until its picture is out, then paused.
        QCOMPARE(engine->togglePause(), 0);
        engine->requestSeek(0);
        engine->pauseAtSeekPicture();
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        QVERIFY2(shows(0), qPrintable(QString("picture %1 after Stop").arg(shown())));
        QVERIFY(engine->host().playbackTime < 0.05);
    }

    // A cut from a broadcast recording: MPEG-TS stamped from ten hours in, a
    // key picture every 2 s. A seek goes to the key picture before its target
    // and decodes on from there, not from the start of the file: the pictures
    // decoded and left out before the one shown are fewer than two key
    // pictures apart. (The pictures are numbered modulo 100.)
    void aSeekInATransportStreamStampedHoursInStartsAtTheKeyPictureBeforeIt()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("broadcast_cut.ts");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i",
                           numberedPictures("25", 30),
                           "-f", "lavfi", "-i", "sine=duration=30", "-c:v", "libx264", "-preset", "veryfast", "-qp", "0",
                           "-g", "50", "-pix_fmt", "yuv420p", "-c:a", "aac", "-output_ts_offset", "36000", "-f", "mpegts", clip}));
        startMain(clip);
        QVERIFY(waitForPictureFrom(1));
        QCOMPARE(engine->togglePause(), 1);
        const int leftOutBefore = engine->statistics().picturesDropped;
        constexpr int target = 640; // 40 pictures after the key picture at 24 s
        engine->requestSeek(target * 40000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        const int shown = frameNumber(engine->host().previewImage);
        const int distance = (shown - target % 100 + 100) % 100;
        QVERIFY2(std::min(distance, 100 - distance) <= 1, qPrintable(QString("picture %1").arg(shown)));
        const int leftOut = engine->statistics().picturesDropped - leftOutBefore;
        QVERIFY2(leftOut < 100, qPrintable(QString("%1 pictures decoded before the target").arg(leftOut)));
    }

    // A seek shows the key picture before its target as soon as it is decoded
    // and then the target's picture; on the way no other picture is
    // converted, the pictures no other is decoded from are not decoded (the
    // target, one of them, is), and the time stands at the target throughout.
    void aSeekShowsTheKeyPictureAtOnceThenTheTargetsPicture()
    {
        QTemporaryDir folder;
        const QString clip = writeKeyIntervalClip(folder, 12, 250, 2, true);
        QVERIFY(!clip.isEmpty());
        startMain(clip);
        QVERIFY(waitForPictureFrom(1));
        QCOMPARE(engine->togglePause(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        struct Shown {
            int picture;
            double time;
            bool atTarget;
        };
        QList<Shown> shown;
        connect(engine.get(), &PreviewEngine::pictureReady, [&] {
            shown.append({frameNumber(engine->host().previewImage), engine->host().playbackTime, engine->seekPictureShown()});
        });
        const PlaybackStatistics before = engine->statistics();
        constexpr int target = 241; // between two pictures decoded from, 241 after the key picture at 0
        engine->requestSeek(target * 40000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].picture, 0);
        QVERIFY(!shown[0].atTarget);
        QCOMPARE(shown[1].picture, target % 100);
        for (const Shown &picture : shown)
            QVERIFY2(qAbs(picture.time - target / 25.0) < 0.02, qPrintable(QString::number(picture.time)));
        const PlaybackStatistics after = engine->statistics();
        QCOMPARE(after.picturesConverted - before.picturesConverted, 2);
        QCOMPARE(after.picturesShown - before.picturesShown, 2);
        // One picture in three is decoded from: about 81 up to the target, not 242.
        const int decoded = after.picturesDecoded - before.picturesDecoded;
        QVERIFY2(decoded < 120, qPrintable(QString("%1 pictures decoded").arg(decoded)));
    }

    // A playing seek whose decoding on to its target takes longer than its
    // sound waits for the pictures (on a busy machine, seconds): the sound
    // then starts and runs ahead of the pictures, and where it ends soon after
    // the target it may play out before the target's picture is out. Yet the
    // time told stands at the target from the first time told after the
    // request until the target's picture is out, and goes on from there,
    // never back, while the pictures go on from the target's.
    void aLongSeekTellsItsTargetUntilItsPictureIsOutAndThenGoesOn_data()
    {
        QTest::addColumn<QString>("pictures"); // 60 s of detailed pictures
        QTest::addColumn<int>("soundSeconds");
        QTest::newRow("1280 x 720, the sound going on after the pictures")
            << "testsrc2=size=1280x720:rate=25:duration=60" << 120;
        QTest::newRow("1920 x 1080, the sound ending with the pictures")
            << "testsrc2=size=1920x1080:rate=25:duration=60" << 60;
    }
    void aLongSeekTellsItsTargetUntilItsPictureIsOutAndThenGoesOn()
    {
        QFETCH(QString, pictures);
        QFETCH(int, soundSeconds);
        QTemporaryDir folder;
        // About 1,450 pictures from the only key picture to the target.
        const QString clip = folder.filePath("far_keys.mp4");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i",
                           QString("sine=duration=%1").arg(soundSeconds), "-c:a", "aac", "-c:v", "libx264", "-preset",
                           "ultrafast", "-g", "1500", "-x264-params", "cabac=1:deblock=1:8x8dct=1", "-pix_fmt", "yuv420p",
                           clip}));
        startMain(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->statistics().picturesShown > 1, deadlineMs);
        // The stamps of the pictures shown from the target's on, read as each comes on show.
        QList<double> shownStamps;
        connect(engine.get(), &PreviewEngine::pictureReady, [&] {
            if (engine->seekPictureShown())
                shownStamps.append(engine->statistics().lastShownPts);
        });
        const double before = engine->host().playbackTime;
        constexpr double target = 58.0;
        engine->requestSeek(int64_t(target * 1000000));
        // Each time told until the target's picture is out, read before the
        // picture is known to be out: once it is, the time read may already
        // have gone on from it.
        QList<double> told;
        double last = before;
        for (;;) {
            QVERIFY(QTest::qWaitFor(
                [&] { return engine->host().playbackTime != last || engine->seekPictureShown(); }, deadlineMs));
            last = engine->host().playbackTime;
            if (engine->seekPictureShown())
                break;
            told.append(last);
        }
        QVERIFY(!told.isEmpty());
        for (const double time : told)
            QVERIFY2(qAbs(time - target) < 0.02, qPrintable(QString("told %1 s on the way to %2 s").arg(time).arg(target)));
        QVERIFY(!shownStamps.isEmpty());
        QCOMPARE(shownStamps.first(), target);
        // From the last time told on the way, until the time passes where
        // the pictures of the shorter file end.
        const QString fault = timeToldGoesOnUntil(target + 1.5, told.last());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_VERIFY_WITH_TIMEOUT(shownStamps.last() > target + 1, deadlineMs);
        QVERIFY(std::is_sorted(shownStamps.begin(), shownStamps.end()));
    }

    // After a seek while playing, the time told goes on from the target and
    // never back, while its picture waits to be shown, once it is shown
    // before the sound starts, and once the sound, whose block holding the
    // target starts before it, has started.
    void theTimeToldAfterASeekWhilePlayingNeverGoesBack()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("numbered.mp4");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", numberedPictures("25", 30), "-f", "lavfi", "-i", "sine=duration=30",
                           "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", clip}));
        startMain(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->statistics().picturesShown > 1, deadlineMs);
        // Each target lies after where the one before was left.
        for (double target = 0.7; target < 28; target += 2.7) {
            engine->requestSeek(int64_t(target * 1000000));
            const QString fault = timeToldGoesOnUntil(target + 0.5, engine->host().playbackTime);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("%1, after a seek to %2 s").arg(fault).arg(target)));
        }
    }

    // A file that stores its sound 20 s ahead of its pictures, a key picture
    // every 10 s: where it holds a key picture, it holds the sound of 20 s
    // later. The main preview's start, and a seek while playing, land on
    // their picture and play on in step with their sound, heard at once: the
    // start takes the sound the file starts with, and where the sound of a
    // seek's target lies further back in the file than its key picture (from
    // 35 s, and from 52 s, where no sound follows the key picture at 50 s)
    // it is read from there. Where no position a seek goes to holds it,
    // before the first key picture (from 7 s), the pictures play on in step
    // with silence until the sound stored there comes.
    // (The pictures are numbered modulo 100.)
    void aFileStoringItsSoundAheadPlaysOnInStep_data()
    {
        QTest::addColumn<double>("target"); // -1: the start
        QTest::addColumn<bool>("soundHeard");
        QTest::newRow("the start") << -1.0 << true;
        QTest::newRow("sought to 35 s, its sound 15 s further back") << 35.0 << true;
        QTest::newRow("sought to 52 s, no sound after its key picture") << 52.0 << true;
        QTest::newRow("sought to 7 s, no position holds its sound") << 7.0 << false;
    }
    void aFileStoringItsSoundAheadPlaysOnInStep()
    {
        QFETCH(double, target);
        QFETCH(bool, soundHeard);
        QTemporaryDir folder;
        const QString clip = folder.filePath("sound_ahead.mkv");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", numberedPictures("25", 60), "-f", "lavfi", "-i", "sine=duration=60",
                           "-c:v", "libx264", "-preset", "veryfast", "-g", "250", "-sc_threshold", "0", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", "-audio_preload", "20000000", "-max_interleave_delta", "0", clip}));
        const HeardSound heard(folder);
        startMain(clip);
        const auto shown = [this] { return frameNumber(engine->host().previewImage); };
        QTRY_VERIFY_WITH_TIMEOUT(!engine->host().previewImage.isNull(), deadlineMs);
        if (target >= 0) {
            engine->requestSeek(int64_t(target * 1000000));
            QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        }
        QElapsedTimer sincePicture;
        sincePicture.start();
        const double from = std::max(target, 0.0);
        const QString fault = timeToldGoesOnUntil(from + 1.5, engine->host().playbackTime);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Not run ahead of the wall clock to where the sound read at the key picture stands.
        const double time = engine->host().playbackTime;
        QVERIFY2(time - from < sincePicture.elapsed() / 1000.0 + 0.5, qPrintable(QString("%1 s told").arg(time)));
        const int distance = (shown() - qRound(time * 25) % 100 + 100) % 100;
        QVERIFY2(std::min(distance, 100 - distance) <= 5, qPrintable(QString("picture %1 at %2 s").arg(shown()).arg(time)));
        engine.reset();
        // The last half second played (one channel of 16 bits at 44.1 kHz).
        const QByteArray samples = heard.samples();
        QVERIFY(samples.size() > 44100 * 2);
        QCOMPARE(!onlySilence(samples.right(44100)), soundHeard);
    }

    // Where no picture is to come after a seek, the time follows the sound: a
    // sound file whose only picture is its cover (read once, at the start),
    // and a video whose sound goes on long after its pictures, sought past
    // the last (the file too long to be read to its end meanwhile). From the
    // request on, the time told stands at the target until the seek's sound
    // starts, also while paused, and goes on from there; the cover, or the
    // last key picture, where the pictures end, stays on show, whatever the
    // container (a search by the stamps of an MPEG-TS steps back from where
    // its pictures end, not from the target).
    void whereNoPictureIsToComeTheTimeFollowsTheSound_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("making"); // ffmpeg's arguments before the file's name
        QTest::addColumn<int>("lastKeyPicture"); // -1: a cover picture
        QTest::newRow("20 minutes of sound with a cover picture")
            << "cover.mp3"
            << QStringList{"-stream_loop", "300", "-i", mediaPath("audio.mp3"), "-i", mediaPath("cover.png"), "-map", "0",
                           "-map", "1", "-c", "copy", "-id3v2_version", "3", "-disposition:v", "attached_pic"}
            << -1;
        QTest::newRow("sound after the pictures")
            << "pictures_end.mkv"
            << QStringList{"-f", "lavfi", "-i", numberedPictures("25", 2), "-f", "lavfi", "-i",
                           "sine=duration=150:sample_rate=48000", "-ac", "2", "-c:v", "ffv1", "-c:a", "pcm_s16le"}
            << 48;
        QTest::newRow("MPEG-TS, sound after the pictures, a key picture every 2.4 s")
            << "pictures_end.ts"
            << QStringList{"-f", "lavfi", "-i", numberedPictures("25", 6), "-f", "lavfi", "-i", "sine=duration=150",
                           "-c:v", "libx264", "-preset", "veryfast", "-g", "60", "-sc_threshold", "0", "-pix_fmt",
                           "yuv420p", "-c:a", "aac"}
            << 20; // picture 120
    }
    void whereNoPictureIsToComeTheTimeFollowsTheSound()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, making);
        QFETCH(int, lastKeyPicture);
        QTemporaryDir folder;
        const QString clip = folder.filePath(fileName);
        QVERIFY(runFfmpeg(making << clip));
        startMain(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 0.5, deadlineMs);
        // Each time told, as it changes, until it passes 'until'.
        QList<double> told;
        const auto tellUntil = [&](double until) {
            double last = engine->host().playbackTime;
            while (last <= until) {
                if (!QTest::qWaitFor([&] { return engine->host().playbackTime != last; }, deadlineMs))
                    return false;
                last = engine->host().playbackTime;
                told.append(last);
            }
            return true;
        };
        constexpr double playingTarget = 20.0, pausedTarget = 40.0;
        engine->requestSeek(int64_t(playingTarget * 1000000));
        QVERIFY2(tellUntil(playingTarget + 1), qPrintable(QString("the time stands at %1 s").arg(engine->host().playbackTime)));
        QCOMPARE(engine->togglePause(), 1);
        const qsizetype toldWhilePlaying = told.size();
        engine->requestSeek(int64_t(pausedTarget * 1000000));
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(double(engine->host().playbackTime), pausedTarget, deadlineMs);
        if (lastKeyPicture >= 0)
            QCOMPARE(frameNumber(engine->host().previewImage), lastKeyPicture);
        QCOMPARE(engine->togglePause(), 0);
        QVERIFY2(tellUntil(pausedTarget + 1), qPrintable(QString("the time stands at %1 s").arg(engine->host().playbackTime)));
        QVERIFY(!engine->host().previewImage.isNull());
        // The sound starts with the block that holds the target: at most one
        // block (of 1152 samples in MP3) before it.
        for (qsizetype i = 0; i < told.size(); ++i) {
            const double target = i < toldWhilePlaying ? playingTarget : pausedTarget;
            QVERIFY2(told[i] > target - 0.05, qPrintable(QString("told %1 s after the seek to %2 s").arg(told[i]).arg(target)));
        }
    }

    // A seek asked for while the decoding goes on to an earlier target gives
    // that one up: its target's picture is neither converted nor shown.
    void aNewerSeekReplacesOneStillDecodingOnToItsTarget()
    {
        QTemporaryDir folder;
        const QString clip = writeKeyIntervalClip(folder, 60, 1500, 0, false);
        QVERIFY(!clip.isEmpty());
        startMain(clip);
        QVERIFY(waitForPictureFrom(1));
        QCOMPARE(engine->togglePause(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        const PlaybackStatistics before = engine->statistics();
        constexpr double older = 58.0, newer = 2.0;
        QList<double> shownStamps;
        connect(engine.get(), &PreviewEngine::pictureReady, [&] {
            shownStamps.append(engine->statistics().lastShownPts);
            // The key picture of the older seek is out: it decodes on to its target.
            if (shownStamps.size() == 1)
                engine->requestSeek(int64_t(newer * 1000000));
        });
        engine->requestSeek(int64_t(older * 1000000));
        QTRY_VERIFY_WITH_TIMEOUT(engine->seekPictureShown(), deadlineMs);
        QCOMPARE(shownStamps.first(), 0.0);
        QCOMPARE(shownStamps.last(), newer);
        for (const double stamp : shownStamps)
            QVERIFY2(stamp < older - 1, qPrintable(QString::number(stamp)));
        // The two key pictures (the same one) and the newer target's picture.
        QCOMPARE(engine->statistics().picturesConverted - before.picturesConverted, 3);
        QCOMPARE(frameNumber(engine->host().previewImage), 50);
    }

    // A drag of the position knob asks for a seek at each move, the next move
    // coming as soon as any picture is out; once it is released the picture
    // at the knob's last place is shown, and the time stands there, whether
    // the preview was playing or paused before the drag.
    void aDragEndsOnThePictureAtItsLastPlace_data()
    {
        QTest::addColumn<bool>("pausedBefore");
        QTest::newRow("playing") << false;
        QTest::newRow("paused") << true;
    }
    void aDragEndsOnThePictureAtItsLastPlace()
    {
        QFETCH(bool, pausedBefore);
        QTemporaryDir folder;
        const QString clip = writeKeyIntervalClip(folder, 60, 1500, 0, false);
        QVERIFY(!clip.isEmpty());
        startMain(clip);
        QVERIFY(waitForPictureFrom(1));
        if (pausedBefore)
            QCOMPARE(engine->togglePause(), 1);
        // The picture shown when the last place's is out, read then: a
        // playing preview goes on from it.
        int landedOn = -1;
        int picturesShown = 0;
        connect(engine.get(), &PreviewEngine::pictureReady, [&] {
            ++picturesShown;
            if (landedOn < 0 && engine->seekPictureShown())
                landedOn = frameNumber(engine->host().previewImage);
        });
        PositionDrag drag(*engine);
        QVERIFY(drag.press());
        int lastPicture = 0;
        // The knob moves on as soon as the preview has shown a picture since
        // its last move.
        for (int move = 0; move < 20; ++move) {
            lastPicture = 1400 - move * 37;
            const int shownBefore = picturesShown;
            engine->requestSeek(lastPicture * 40000);
            drag.sought();
            landedOn = -1;
            QTRY_VERIFY_WITH_TIMEOUT(picturesShown > shownBefore, deadlineMs);
        }
        QVERIFY(drag.release());
        QTRY_VERIFY_WITH_TIMEOUT(landedOn >= 0, deadlineMs);
        QCOMPARE(landedOn, lastPicture % 100);
        if (pausedBefore) {
            QVERIFY(engine->isPaused());
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->host().playbackTime - lastPicture / 25.0) < 0.02, deadlineMs);
        }
    }

    // The end comes once every picture is out, whichever stream ends last.
    void theEndIsReachedAndReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("sound to the end") << "frame_numbers.mkv";
        QTest::newRow("sound ending first") << "frame_numbers_sound_1s.mkv";
        QTest::newRow("pictures only") << "frame_numbers_no_sound.mkv";
    }
    void theEndIsReachedAndReported()
    {
        QFETCH(QString, file);
        startMain(mediaPath(file));
        QVERIFY(waitForPictureFrom(1));
        engine->requestSeek(3500000);
        QTRY_COMPARE_WITH_TIMEOUT(int(engine->host().endOfMedia), 1, 30000);
        QVERIFY(engine->isPaused());
        // The last picture stays on screen, however late a busy machine made it.
        QCOMPARE(frameNumber(engine->host().previewImage), 99);
        // Stop rewinds: a seek to the start, played on, shows the first pictures again.
        engine->host().endOfMedia = 0;
        engine->togglePause();
        engine->requestSeek(0);
        QTRY_VERIFY_WITH_TIMEOUT(frameNumber(engine->host().previewImage) < 20, 30000);
        QCOMPARE(int(engine->host().endOfMedia), 0);
    }

    // Sound that starts after the pictures, or leaves a gap, is waited for:
    // the pictures meanwhile play at their own pace instead of racing to where
    // the sound goes on.
    void picturesWithoutSoundPlayInTime_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("last"); // a picture after the sound's gap
        QTest::newRow("sound from 2 s") << "frame_numbers_sound_from_2s.mkv" << 40;
        QTest::newRow("no sound from 1 s to 2 s") << "frame_numbers_sound_gap.mkv" << 60;
    }
    void picturesWithoutSoundPlayInTime()
    {
        QFETCH(QString, file);
        QFETCH(int, last);
        startMain(mediaPath(file));
        QVERIFY(waitForPictureFrom(1));
        const int first = frameNumber(engine->host().previewImage);
        QElapsedTimer wall;
        wall.start();
        QVERIFY(waitForPictureFrom(last));
        const int shown = frameNumber(engine->host().previewImage);
        // A busy machine slows the pictures down, nothing makes them run ahead of wall time.
        const double pace = (shown - first) / 25.0 / (wall.elapsed() / 1000.0);
        QVERIFY2(first < 25 && pace < 1.2, qPrintable(QString("pictures %1 to %2 at %3 times wall time").arg(first).arg(shown).arg(pace)));
    }

    // Sound that stops before the pictures leaves them their own pace: the
    // clock goes on with them instead of standing at the sound's end.
    void picturesAfterTheSoundKeepTheClockGoing()
    {
        startMain(mediaPath("frame_numbers_sound_1s.mkv"));
        QVERIFY(waitForPictureFrom(50));
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime >= 2.0, deadlineMs);
        const QString fault = outOfStep();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // While the next picture waits for its time, the time told goes on with
    // the sound: a clip of a picture every three seconds tells the seconds
    // between, before its next picture comes.
    void theTimeGoesOnWhileTheNextPictureWaits()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("slides.mkv");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", numberedPictures("1/3", 9), "-f", "lavfi", "-i", "sine=duration=9",
                           "-c:v", "ffv1", "-c:a", "pcm_s16le", clip}));
        startMain(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->statistics().picturesShown > 0, deadlineMs);
        const double shown = engine->statistics().lastShownPts;
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > shown + 1 || engine->statistics().lastShownPts != shown,
                                 deadlineMs);
        QCOMPARE(engine->statistics().lastShownPts, shown);
    }

    // The sound waits for the first picture: a clip of two pictures plays
    // them both and ends.
    void aClipOfTwoPicturesPlaysThemAndEnds()
    {
        startMain(mediaPath("two_pictures.mkv"));
        QTRY_COMPARE_WITH_TIMEOUT(int(engine->host().endOfMedia), 1, deadlineMs);
        QCOMPARE(frameNumber(engine->host().previewImage), 1);
        QVERIFY(engine->host().playbackTime > 0.03);
    }

    // The decoder answers the end of a cut file with an error, not the end of
    // the stream; the playback ends all the same and can be rewound.
    void aFileCutShortEndsAndRewinds()
    {
        QTemporaryDir folder;
        const QString cut = writeCutMp4(folder);
        QVERIFY(!cut.isEmpty());
        startMain(cut);
        QTRY_COMPARE_WITH_TIMEOUT(int(engine->host().endOfMedia), 1, 30000);
        QVERIFY(engine->isPaused());
        const double endedAt = engine->host().playbackTime;
        QVERIFY2(endedAt > 1, qPrintable(QString::number(endedAt)));
        engine->host().endOfMedia = 0;
        engine->togglePause();
        engine->requestSeek(0);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime < endedAt - 0.5, 30000);
    }

    // A Matroska file cut short at 60 %, as a crash or a full disk leaves it:
    // its index, at its end, is gone, and finding its last second means
    // reading it to where it was cut. The main preview's first picture comes
    // after a short read all the same; where its last picture stands is
    // learnt after it: where the file was cut, not at the length it states.
    void aFileCutShortShowsItsFirstPictureAfterAShortRead()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("cut.mkv");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", numberedPictures("5", 150), "-f", "lavfi", "-i", "sine=duration=150",
                           "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k",
                           clip}));
        QFile file(clip);
        QVERIFY(file.resize(file.size() * 6 / 10));
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        engine->host().renderToImage = 1;
        engine->startPreview(clip);
        QTRY_VERIFY_WITH_TIMEOUT(engine->statistics().picturesShown > 0, deadlineMs);
        const long long readForFirstPicture = engine->statistics().bytesReadForFirstPicture;
        QVERIFY2(readForFirstPicture < file.size() / 2,
                 qPrintable(QString("%1 of %2 bytes read").arg(readForFirstPicture).arg(file.size())));
        QTRY_VERIFY_WITH_TIMEOUT(engine->lastPictureMicroseconds().has_value(), deadlineMs);
        const double lastPicture = *engine->lastPictureMicroseconds() / 1000000.0;
        QVERIFY2(lastPicture > 60 && lastPicture < 120, qPrintable(QString::number(lastPicture)));
    }

    // Phone videos are stored turned and carry the turn that shows them upright
    // in their display matrix (which counts counter-clockwise). The "rotate" tag
    // of the mov muxer writes that matrix, by its own reckoning of the turn.
    void turnedPicturesShowUpright_data()
    {
        QTest::addColumn<QString>("storedTurned");
        QTest::addColumn<QString>("rotateTag");
        QTest::addColumn<QString>("matrixAngle");
        QTest::newRow("matrix -90, a phone held upright") << "transpose=cclock" << "270" << "-90";
        QTest::newRow("matrix 90") << "transpose=clock" << "90" << "90";
        QTest::newRow("matrix 180") << "hflip,vflip" << "180" << "-180";
    }
    void turnedPicturesShowUpright()
    {
        QFETCH(QString, storedTurned);
        QFETCH(QString, rotateTag);
        QFETCH(QString, matrixAngle);
        QTemporaryDir folder;
        const QString stored = folder.filePath("stored.mp4");
        const QString clip = folder.filePath("turned.mov");
        // Upright: 96 x 160, dark grey with a white square in the top left corner.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i",
                           "color=c=0x404040:size=96x160:rate=25:duration=1,drawbox=x=0:y=0:w=24:h=24:color=white:t=fill",
                           "-vf", storedTurned, "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", stored}));
        QVERIFY(runFfmpeg({"-i", stored, "-c", "copy", "-metadata:s:v", "rotate=" + rotateTag, "-f", "mov", clip}));
        QCOMPARE(probedRotation(clip), matrixAngle);
        startMain(clip);
        QTRY_VERIFY_WITH_TIMEOUT(!engine->host().previewImage.isNull(), 30000);
        const QImage &picture = engine->host().previewImage;
        QCOMPARE(picture.size(), QSize(96, 160));
        QVERIFY(qGray(picture.pixel(8, 8)) > 200);
        for (const QPoint &elsewhere : {QPoint(88, 8), QPoint(8, 152), QPoint(88, 152)})
            QVERIFY(qGray(picture.pixel(elsewhere)) < 100);
    }

    // The main window's pictures come converted to its preview area: letterboxed,
    // in the picture's proportions (16:15 pixels make 720 x 576 show as 4:3).
    void mainPicturesFitThePreviewArea()
    {
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        engine->host().renderToImage = 1;
        engine->setDisplayCanvasSize(QSize(395, 351));
        engine->startPreview(mediaPath("pal_16x15.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(!engine->host().previewImage.isNull(), 30000);
        const QImage picture = engine->host().previewImage;
        QCOMPARE(picture.size(), QSize(395, 351));
        const auto rowIsBlack = [&](int y) { return isBlack(picture.copy(0, y, picture.width(), 1)); };
        // 768 x 576 shown in 395 x 351: 296 rows from row 27.
        QVERIFY(rowIsBlack(26));
        QVERIFY(!rowIsBlack(28));
        QVERIFY(!rowIsBlack(321));
        QVERIFY(rowIsBlack(324));
        // A snapshot is made at the picture's full size.
        QCOMPARE(engine->fullSizePicture().size(), QSize(768, 576));
    }

    void aFileThatCannotBeOpenedEndsQuietly()
    {
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        QSignalSpy ended(engine.get(), &PreviewEngine::playbackEnded);
        QSignalSpy unreadable(engine.get(), &PreviewEngine::inputUnreadable);
        QSignalSpy messages(engine.get(), &PreviewEngine::engineMessage);
        engine->startPreview(mediaPath("no such file.mkv"));
        QVERIFY(ended.wait(deadlineMs));
        QVERIFY(!engine->hasActivePlayer());
        QCOMPARE(int(engine->host().stopLoop), 1);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(unreadable.count(), 1);
        QCOMPARE(unreadable.first().first().toString(), mediaPath("no such file.mkv"));
    }

    void aFileWithoutStreamsIsReported()
    {
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        QSignalSpy ended(engine.get(), &PreviewEngine::playbackEnded);
        QSignalSpy messages(engine.get(), &PreviewEngine::engineMessage);
        engine->startPreview(mediaPath("subtitles_only.mkv"));
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(messages.count(), 1);
    }

    void stopWhileDecodingReturnsPromptlyAndLeavesNoThread()
    {
        const int threadsBefore = threadCount();
        startMain(mediaPath("tenbit_51.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() > threadsBefore, deadlineMs);
        QElapsedTimer timer;
        timer.start();
        engine->stopMainPlayer();
        // Prompt, not waiting for the clip: a busy machine may still take a while.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!engine->hasActivePlayer());
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, deadlineMs);
    }

    void variedFilesPlay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("H.264 and AAC") << "h264_aac.mp4";
        QTest::newRow("anamorphic PAL") << "pal_16x15.mp4";
        QTest::newRow("10-bit pictures, 5.1 sound") << "tenbit_51.mp4";
        QTest::newRow("MPEG-4 and MP3 in AVI") << "mpeg4_mp3.avi";
        QTest::newRow("pictures only") << "video_only.mp4";
    }
    void variedFilesPlay()
    {
        QFETCH(QString, file);
        startMain(mediaPath(file));
        QTRY_VERIFY_WITH_TIMEOUT(!engine->host().previewImage.isNull(), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 0.5, deadlineMs);
        QVERIFY(!isBlack(engine->host().previewImage));
    }

    void aSoundOnlyFileDrawsItsVisualisation()
    {
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        engine->setDisplayCanvasSize(QSize(200, 120));
        engine->startPreview(mediaPath("audio.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(!engine->host().canvas.image.isNull(), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(!isBlack(engine->host().canvas.image), deadlineMs);
        QCOMPARE(engine->host().canvas.image.size(), QSize(200, 120));
        QVERIFY(!engine->hasVideo());
    }

    void aBitmapSubtitleShowsInThePictureAtItsTime()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("subtitled.mkv");
        const QRect box(8, 8, 16, 8);
        QVERIFY(writeSubtitledClip(clip, box));
        startMain(clip);
        auto boxIsWhite = [&] {
            const QImage &picture = engine->host().previewImage;
            return !picture.isNull() && qGray(picture.pixel(box.center())) > 230;
        };
        QVERIFY(waitForPictureFrom(5));
        QVERIFY(!boxIsWhite());
        QVERIFY(waitForPictureFrom(30));
        QVERIFY(boxIsWhite());
        QVERIFY(qGray(engine->host().previewImage.pixel(40, 40)) < 230);
        QVERIFY(waitForPictureFrom(55));
        QVERIFY(!boxIsWhite());
    }

    void volumeZeroPlaysOnlySilence_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("silent");
        QTest::newRow("muted") << 0 << true;
        QTest::newRow("full") << 128 << false;
    }
    void volumeZeroPlaysOnlySilence()
    {
        QFETCH(int, volume);
        QFETCH(bool, silent);
        QTemporaryDir folder;
        const HeardSound heard(folder);
        engine = std::make_unique<PreviewEngine>(PreviewRole::Main);
        engine->host().playerVolume = volume;
        engine->startPreview(mediaPath("audio.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(engine->host().playbackTime > 0.5, deadlineMs);
        engine.reset();
        const QByteArray samples = heard.samples();
        QVERIFY(samples.size() > 44100);
        QCOMPARE(onlySilence(samples), silent);
    }

    void theDialogInstanceRendersAdjustedPicturesBesideTheMainOne()
    {
        startMain(mediaPath("frame_numbers.mkv"));
        PreviewEngine dialog(PreviewRole::Dialog);
        dialog.host().renderToImage = 1;
        dialog.host().previewBrightness = 100;
        dialog.startDialogPreview(mediaPath("pal_16x15.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.host().adjustedImage.isNull(), deadlineMs);
        QVERIFY(waitForPictureFrom(10));
        // Rendered at the size they are drawn at; the source's own size is told beside.
        QCOMPARE(dialog.host().sourceSize, QSize(720, 576));
        QCOMPARE(dialog.host().sourceImage.size(), QSize(322, 258));
        QCOMPARE(dialog.host().adjustedImage.size(), QSize(322, 258));
        QCOMPARE(dialog.host().imageRect, QRectF(27, 65, 322, 258));
        const QPoint probe(161, 224);
        QVERIFY(qGray(dialog.host().adjustedImage.pixel(probe)) > qGray(dialog.host().sourceImage.pixel(probe)));
        QVERIFY(engine->host().sourceImage.isNull());

        dialog.stopDialogPlayer();
        QCOMPARE(dialog.host().adjustedImage.size(), QSize(2, 1));
        QVERIFY(dialog.host().sourceSize.isEmpty());
        QCOMPARE(int(dialog.host().stopLoop), -1);
        QVERIFY(engine->isRunning());
    }

    // The tests' sound driver offers one device at a time: a playback that
    // asks while another holds it waits, and is woken as that one ends,
    // not left to the wait's limit.
    void aPlaybackWaitingForTheSoundDeviceIsWokenAsItIsGivenUp()
    {
        startMain(mediaPath("frame_numbers.mkv"));
        QVERIFY(waitForPictureFrom(3));
        PreviewEngine dialog(PreviewRole::Dialog);
        dialog.host().renderToImage = 1;
        dialog.startDialogPreview(mediaPath("pal_16x15.mp4"));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.statistics().soundHandOverWaits, 1, deadlineMs);

        engine->stopMainPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statistics().lastShownPts > 0.5, deadlineMs);
        QCOMPARE(dialog.statistics().soundHandOversTimedOut, 0);
        QCOMPARE(dialog.statistics().soundHandOverWaits, 1);
    }
};

QTEST_MAIN(PlayerEngineTest)
#include "test_player_engine.moc"
