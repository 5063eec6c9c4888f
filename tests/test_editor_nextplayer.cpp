// The edit dialog on its own: it plays its file once shown, its transport
// controls drive its own preview engine, and every way out stops the playback.
#include "editor/fontsetting.h"
#include "editor/launchlist.h"
#include "editor/nextplayer.h"
#include "player/previewengine.h"
#include "modaldialogs.h"
#include "numberedclip.h"
#include "processstate.h"
#include "replacedsource.h"
#include "trimsteps.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "widgetlookup.h"
#include "deadline.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QTest>
#include <QElapsedTimer>
#include <QMap>
#include <algorithm>
#include <iterator>
#include <chrono>
#include <functional>

namespace {
// Seeking lands on key frames: the clips that are seeked in have nothing else.
const QString everyFrameAKeyFrame = "frame_numbers.mkv";

// A job of 'file' with no edits.
EditedJob jobOf(const QString &file)
{
    EditedJob job;
    job.filters.previewSource = file;
    return job;
}

// Where the dialog paints its two previews: the source and the result.
const QRect sourcePreview(16, 65, 344, 258);
const QRect resultPreview(375, 65, 344, 258);

// The numbered clip's last pictures (it has 100).
constexpr int lastPictures = 97;

// Seeks near the end of the clip ('lastSeconds' from its start) and waits
// until the dialog offers a start from the beginning.
bool playToTheEnd(nextPlayer &dialog, int64_t lastSeconds = 4)
{
    if (!QTest::qWaitFor([&dialog] { return dialog.previewEngine().hasOpenInput(); }, 30000))
        return false;
    dialog.previewEngine().requestSeek(lastSeconds * 1000000 - 300000);
    return QTest::qWaitFor([&dialog] { return child<QPushButton>(dialog, "pushButton_2")->isVisible(); }, 30000);
}

// A clip of 23 s at 25 pictures a second whose pictures show their number,
// with a tone: lossless Matroska ("mkv"), MPEG-TS ("ts") and lossless H.264
// with a key picture only at its start ("mp4").
constexpr int longClipSeconds = 23;
constexpr int longClipRate = 25;

QString longNumberedClip(const QTemporaryDir &folder, const QString &kind)
{
    const QString pictures = QString("color=c=black:size=64x48:rate=%1:duration=%2,format=yuv420p,%3")
                                 .arg(longClipRate)
                                 .arg(longClipSeconds)
                                 .arg(longNumberedPictures);
    const QMap<QString, QStringList> encodings{
        {"mkv", {"-c:v", "ffv1", "-c:a", "pcm_s16le"}},
        {"ts", {"-c:v", "mpeg2video", "-g", "1", "-q:v", "1", "-c:a", "mp2", "-f", "mpegts"}},
        {"mp4", {"-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "600", "-c:a", "aac"}},
    };
    const QString clip = folder.filePath("numbered." + kind);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i",
                                       QString("sine=duration=%1").arg(longClipSeconds)}
                               + encodings.value(kind) + QStringList{"-y", clip});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 ? clip : QString();
}

// The pictures from 'first' on, in the order shown.
QList<int> picturesFrom(const QList<int> &shown, int first)
{
    QList<int> from;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(from), [first](int picture) { return picture >= first; });
    return from;
}

QString numbersText(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(' ');
}

// Keeps the calling thread busy, as a starved machine keeps a window from its events.
void holdUpThisThread(std::chrono::milliseconds span)
{
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < span.count()) {
    }
}

// Presses the slider's knob, moves it to 'position' and lets it go, as a drag with the mouse does.
void dragSlider(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

bool isPlaying(nextPlayer &dialog)
{
    return dialog.previewEngine().hasActivePlayer() && !dialog.previewEngine().isPaused()
        && child<QPushButton>(dialog, "pushButtonPause")->isVisible();
}

// The transport as Stop leaves it: Play offered, Stop off, the trimmed range offered.
bool looksStopped(nextPlayer &dialog)
{
    return child<QPushButton>(dialog, "pushButtonPlay")->isVisible()
        && !child<QPushButton>(dialog, "pushButtonPause")->isVisible()
        && !child<QPushButton>(dialog, "pushButton_2")->isVisible()
        && !child<QPushButton>(dialog, "pushButtonStop")->isEnabled()
        && child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled();
}

// ffmpeg's arguments for an input of made pictures, or of made sound, that lasts 'seconds'.
QStringList picturesTo(const QString &seconds)
{
    return {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=" + seconds};
}

QStringList soundTo(const QString &seconds)
{
    return {"-f", "lavfi", "-i", "sine=sample_rate=48000:duration=" + seconds};
}

// A trim table's row: the clip 'name' that ffmpeg makes from 'making', as long
// as its job lists it, a job whose output holds pictures or is sound alone,
// the start and the end typed, the refusal told on each OK (empty: kept) and
// the whole seconds kept.
void addTrimColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("making");
    QTest::addColumn<int>("fileSeconds");
    QTest::addColumn<bool>("outputHasPictures");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("refused"); // empty: kept
    QTest::addColumn<int>("kept");
}

// Types 'seconds' into a time field as the user does, section by section from its hours.
void typeTime(QTimeEdit *field, int seconds)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QTime(0, 0).addSecs(seconds).toString("hhmmss"));
}

// Whether a field shows its time in the red of a refused one.
bool looksRefused(QWidget *field)
{
    const QImage shown = field->grab().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            if (colour.red() > 150 && colour.green() < 110 && colour.blue() < 110)
                return true;
        }
    }
    return false;
}

// Puts a copy of 'original' back at 'path', in place of what replaced it.
bool putBack(const QString &original, const QString &path)
{
    if (!QFile::remove(path))
        QDir().rmdir(path); // an empty folder stood there
    return QFile::copy(original, path);
}
}

class EditorNextPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QDir::setCurrent(builtProgramFolder());
    }

    void startsPlayingByItselfOnTheChosenTab()
    {
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath("h264_aac.mp4")), EditTab::Trim);
        dialog.show();
        QCOMPARE(child<QTabWidget>(dialog, "tabWidgetSettings")->currentIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(dialog, "labelTime")->text().endsWith(" / 00:00:04"), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
    }

    void stopRewindsAndPauses()
    {
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath("h264_aac.mp4")), EditTab::Crop);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(child<QSlider>(dialog, "horizontalSliderTime")->value() > 0, deadlineMs);

        child<QPushButton>(dialog, "pushButtonStop")->click();
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlay")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonStop")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused(), deadlineMs);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().playbackTime < 0.5, deadlineMs);
    }

    // A file that cannot be read is said so as the dialog opens, and the
    // transport then stands stopped. Each Play, and the trimmed range, tries
    // the file again and says so again while it cannot be read; once it can,
    // Play plays it.
    void anUnreadableFileIsTriedAgainByEachPlay_data() { addSourceReplacementRows(); }
    void anUnreadableFileIsTriedAgainByEachPlay()
    {
        QFETCH(QString, replacement);
        QTemporaryDir folder;
        const QString clip = folder.filePath("clip.mkv");
        QVERIFY(QFile::copy(mediaPath(everyFrameAKeyFrame), clip));
        auto replaced = std::make_unique<ReplacedSource>(clip, replacement);
        if (!replaced->done())
            QSKIP("this user may not replace the file so");
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(clip), EditTab::Trim);
        QStringList told;
        keepMessageBoxTexts(told, &dialog);
        const QString unreadable = "The file cannot be read:\n" + clip;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(told.size() == 1 && looksStopped(dialog), deadlineMs);

        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonPlay"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(told.size() == 2 && looksStopped(dialog), deadlineMs);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonPlayTrim"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(told.size() == 3 && looksStopped(dialog), deadlineMs);
        QCOMPARE(told, QStringList(3, unreadable));

        replaced.reset();
        QVERIFY(putBack(mediaPath(everyFrameAKeyFrame), clip));
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonPlay"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog) && dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
        QCOMPARE(told.size(), 3);
    }

    // The trimmed range, pressed once the file can be read again, plays from
    // its start and stops at its end.
    void theTrimmedRangePlaysOnceTheFileCanBeRead()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("clip.mkv");
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(64, 48), 4);
        dialog.applyLaunch(jobOf(clip), EditTab::Trim);
        QStringList told;
        keepMessageBoxTexts(told, &dialog);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(told.size() == 1 && looksStopped(dialog), deadlineMs);

        QVERIFY(putBack(mediaPath(everyFrameAKeyFrame), clip));
        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 1));
        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 2));
        QList<int> shown;
        PreviewEngine &engine = dialog.previewEngine();
        connect(&engine, &PreviewEngine::pictureReady, &dialog, [&shown, &engine] {
            if (engine.host().sourceImage.width() > 2)
                shown << frameNumber(engine.host().sourceImage);
        });
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonPlayTrim"), Qt::LeftButton);
        QVERIFY(child<QPushButton>(dialog, "pushButtonPause")->isVisible());
        // Played to its end, the range stops: back at the file's start, paused.
        QTRY_VERIFY_WITH_TIMEOUT(looksStopped(dialog) && engine.isPaused() && shown.contains(0), deadlineMs);
        QCOMPARE(told.size(), 1);
        const QList<int> played = picturesFrom(shown, 25);
        QVERIFY2(!played.isEmpty() && played.first() == 25 && played.last() < 50, qPrintable(numbersText(shown)));
    }

    // The trimmed range plays from its start and stops before the picture at
    // its end, from each state that offers it: stopped, and ended, where the
    // position stands at the end until the seek has landed; and again when
    // pressed a second time. The H.264 clip's one key picture makes the seek
    // to the trim start decode from the file's start; the MPEG-TS clip's
    // stamps start above 0.
    void playsTheTrimmedRange_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("heldUpNearTheEnd");
        QTest::addColumn<bool>("endMovedWhilePlaying");
        QTest::addColumn<int>("presses");
        QTest::newRow("stopped") << "mp4" << 9 << 10 << false << false << false << 1;
        QTest::newRow("after the end") << "mp4" << 9 << 10 << true << false << false << 1;
        // A busy machine runs the dialog's check late: the playback stops at the end all the same.
        QTest::newRow("window held up") << "mp4" << 9 << 10 << false << true << false << 1;
        // The range plays to 11 s until the end is brought forward to 10 s.
        QTest::newRow("end moved while playing") << "mp4" << 9 << 10 << false << false << true << 1;
        QTest::newRow("to 17 s") << "mkv" << 16 << 17 << false << false << false << 1;
        QTest::newRow("to 22 s") << "mkv" << 21 << 22 << false << false << false << 1;
        QTest::newRow("MPEG-TS to 17 s") << "ts" << 16 << 17 << false << false << false << 1;
        QTest::newRow("pressed twice") << "mkv" << 16 << 17 << false << false << false << 2;
    }
    void playsTheTrimmedRange()
    {
        QFETCH(QString, clip);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, ended);
        QFETCH(bool, heldUpNearTheEnd);
        QFETCH(bool, endMovedWhilePlaying);
        QFETCH(int, presses);
        QTemporaryDir folder;
        const QString file = longNumberedClip(folder, clip);
        QVERIFY(!file.isEmpty());
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(file), EditTab::Crop);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        if (ended) {
            QVERIFY(playToTheEnd(dialog, longClipSeconds));
        } else {
            child<QPushButton>(dialog, "pushButtonStop")->click();
            QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused(), deadlineMs);
        }
        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, start));
        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, endMovedWhilePlaying ? end + 1 : end));
        QList<int> shown;
        PreviewEngine &engine = dialog.previewEngine();
        connect(&engine, &PreviewEngine::pictureReady, &dialog,
                [&shown, &engine] { shown << longClipFrameNumber(engine.host().sourceImage); });
        const int startPicture = start * longClipRate;
        const int endPicture = end * longClipRate;

        const auto *playButton = child<QPushButton>(dialog, "pushButtonPlay");
        for (int press = 1; press <= presses; ++press) {
            shown.clear();
            const int leftOutBefore = engine.statistics().picturesDropped;
            QVERIFY(child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled());
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonPlayTrim"), Qt::LeftButton);
            QVERIFY(child<QPushButton>(dialog, "pushButtonPause")->isVisible());
            double latest = 0;
            QElapsedTimer waited;
            waited.start();
            bool heldUp = false;
            while (!playButton->isVisible() && waited.elapsed() < deadlineMs) {
                latest = engine.host().playbackTime;
                if (heldUpNearTheEnd && !heldUp && latest >= end - 0.4) {
                    holdUpThisThread(std::chrono::seconds(1));
                    heldUp = true;
                }
                if (endMovedWhilePlaying && latest >= end - 0.7)
                    child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, end));
                const qsizetype seen = shown.size();
                if (!QTest::qWaitFor([&] { return shown.size() != seen || playButton->isVisible(); }, deadlineMs))
                    break;
            }
            QVERIFY(playButton->isVisible());
            QVERIFY2(latest >= start && latest < end + 0.4, qPrintable(QString::number(latest)));
            QVERIFY(waited.elapsed() >= 700);  // it played about one second, from the start on
            // Stop takes the playback back to the beginning of the file, paused.
            QTRY_VERIFY_WITH_TIMEOUT(engine.isPaused() && !shown.isEmpty() && shown.last() < startPicture, deadlineMs);
            const QList<int> played = picturesFrom(shown, startPicture);
            const QString playedText = numbersText(shown);
            QVERIFY2(!played.isEmpty() && played.first() == startPicture, qPrintable(playedText));
            QVERIFY2(played.last() < endPicture, qPrintable(playedText));
            // A busy machine leaves out pictures late for their time; with
            // none left out, the last one shown is the one before the end.
            if (engine.statistics().picturesDropped == leftOutBefore)
                QVERIFY2(played.last() == endPicture - 1, qPrintable(playedText));
        }
    }

    // While paused, the Trim tab's OK buttons and the time slider show the
    // picture at the time they set, and the position display with it; the
    // preview stays paused.
    void seeksWhilePausedShowThePictureAtTheirTime()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(64, 48), 4);
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Trim);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        child<QPushButton>(dialog, "pushButtonPause")->click();
        QVERIFY(dialog.previewEngine().isPaused());
        const auto shown = [&dialog] {
            const QImage &picture = dialog.previewEngine().host().sourceImage;
            return picture.width() > 2 ? frameNumber(picture) : -1;
        };
        auto *timeLabel = child<QLabel>(dialog, "labelTime");

        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 1));
        child<QPushButton>(dialog, "pushButtonStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), 25, deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(timeLabel->text(), QString("00:00:01 / 00:00:04"), deadlineMs);

        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 3));
        child<QPushButton>(dialog, "pushButtonEnd")->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), 75, deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(timeLabel->text(), QString("00:00:03 / 00:00:04"), deadlineMs);
        QVERIFY(dialog.previewEngine().isPaused());
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlay")->isVisible());

        // The time slider dragged to 50 % and let go: picture 50, paused again.
        dragSlider(child<QSlider>(dialog, "horizontalSliderTime"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), 50, deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(timeLabel->text(), QString("00:00:02 / 00:00:04"), deadlineMs);
        QVERIFY(dialog.previewEngine().isPaused());
        QCOMPARE(shown(), 50);
    }

    // Stopped or ended, a trim OK moves the picture and the knob with it.
    void trimOkWhileStoppedMovesTheKnob_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("stopped") << false;
        QTest::newRow("ended") << true;
    }
    void trimOkWhileStoppedMovesTheKnob()
    {
        QFETCH(bool, ended);
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(64, 48), 4);
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Trim);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        if (ended) {
            QVERIFY(playToTheEnd(dialog));
        } else {
            child<QPushButton>(dialog, "pushButtonStop")->click();
            QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused(), deadlineMs);
            QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().playbackTime < 0.5, deadlineMs);
        }
        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 2));
        child<QPushButton>(dialog, "pushButtonEnd")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(dialog, "labelTime")->text().startsWith("00:00:02 / 00:00:04"),
                                 deadlineMs);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 5000);
    }

    void muteSilencesAndUnmuteRestoresTheSlider()
    {
        nextPlayer dialog;
        auto *volume = child<QSlider>(dialog, "horizontalSliderData");
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), volume->value());
        volume->setValue(40);
        child<QToolButton>(dialog, "MuteButton")->click();
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), 0);
        QVERIFY(!volume->isEnabled());
        child<QToolButton>(dialog, "unMuteButton")->click();
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), 40);
        QVERIFY(volume->isEnabled());
    }

    void reachingTheEndOffersAStartFromTheBeginning()
    {
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Crop);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog) && dialog.previewEngine().hasOpenInput(), deadlineMs);
        dialog.previewEngine().requestSeek(3700000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pushButton_2")->isVisible(), deadlineMs);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 0);
        QVERIFY(!child<QPushButton>(dialog, "pushButtonStop")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled());

        child<QPushButton>(dialog, "pushButton_2")->click();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
    }

    // The font dialog used after the media has ended leaves the transport ended:
    // the start from the beginning plays again, and the chosen font is the watermark's.
    void theFontDialogAtTheEndLeavesTheStartReady()
    {
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Crop);
        dialog.show();
        QVERIFY(playToTheEnd(dialog));
        child<QCheckBox>(dialog, "checkBoxEnableWatermark")->click();
        child<QRadioButton>(dialog, "radioButtonText")->click();
        answerNextModal<fontSetting>([](fontSetting &font) {
            child<QComboBox>(font, "comboBoxSize")->setCurrentText("36");
            child<QComboBox>(font, "comboStyle")->setCurrentIndex(3);
            child<QPushButton>(font, "pushButtonOK")->click();
        });
        child<QPushButton>(dialog, "pushButtonFontDia")->click();

        QVERIFY(child<QPushButton>(dialog, "pushButton_2")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonPlay")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonPause")->isVisible());
        const std::optional<WatermarkSettings> watermark = dialog.buildEditResult().watermark;
        QVERIFY(watermark);
        QCOMPARE(watermark->pointSize, 36);
        QVERIFY(watermark->bold && watermark->italic);

        child<QPushButton>(dialog, "pushButton_2")->click();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), 30000);
    }

    // After the end the previews keep the last picture, and a watermark typed
    // then shows over it.
    void aWatermarkTypedAfterTheEndShowsOverTheLastPicture()
    {
        nextPlayer dialog;
        EditedJob job = jobOf(mediaPath(everyFrameAKeyFrame));
        job.watermarkSettings = "-watermark,0,-Horizontal,0,-Vertical,0,-Transparent,0,-family,Carlito,-size,10,"
                                   "-bold,1,-italic,0,-red,255,-green,0,-blue,0,-text,M,";
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        QVERIFY(playToTheEnd(dialog));
        child<QLineEdit>(dialog, "lineEditText")->setText("MM");

        auto shows = [&dialog] {
            const QImage source = dialog.grab(sourcePreview).toImage();
            const QImage result = dialog.grab(resultPreview).toImage();
            int red = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 150; ++x) {
                    const QColor pixel = result.pixelColor(x, y);
                    red += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
                }
            return frameNumber(source) >= lastPictures && frameNumber(result) >= lastPictures && red > 50;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(), 30000);
    }

    // The picture and the time label follow the controls whatever the
    // transport's state: an Effect slider recolours the picture on show at
    // once, and after the end the label reads the start, where the knob is.
    void theEffectRecoloursThePictureOnShow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("playing") << "playing";
        QTest::newRow("paused") << "paused";
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("ended") << "ended";
    }
    void theEffectRecoloursThePictureOnShow()
    {
        QFETCH(QString, state);
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Effect);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog) && dialog.previewEngine().hasOpenInput(), deadlineMs);
        if (state == "paused")
            child<QPushButton>(dialog, "pushButtonPause")->click();
        else if (state == "stopped")
            child<QPushButton>(dialog, "pushButtonStop")->click();
        else if (state == "ended")
            QVERIFY(playToTheEnd(dialog));
        if (state != "playing")
            QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused() && dialog.previewEngine().seekPictureShown(), deadlineMs);
        if (state == "ended") {
            QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 0);
            QCOMPARE(child<QLabel>(dialog, "labelTime")->text(), QString("00:00:00 / 00:00:04"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
        // How far the result preview's centre is from the source's beside it.
        const auto adjustment = [&dialog] {
            const QImage source = dialog.grab(sourcePreview).toImage();
            const QImage result = dialog.grab(resultPreview).toImage();
            return qGray(result.pixel(172, 129)) - qGray(source.pixel(172, 129));
        };
        QVERIFY(qAbs(adjustment()) < 8);
        // Brighter for a dark picture, darker for a light one.
        const bool dark = qGray(dialog.grab(sourcePreview).toImage().pixel(172, 129)) < 128;
        child<QSlider>(dialog, "hSliderBrightness")->setValue(dark ? 60 : -60);
        QVERIFY2(qAbs(adjustment()) > 40, qPrintable(QString::number(adjustment())));
        child<QSlider>(dialog, "hSliderBrightness")->setValue(0);
        QVERIFY2(qAbs(adjustment()) < 8, qPrintable(QString::number(adjustment())));
    }

    // Playing the trimmed range after the end leaves the end: the next end
    // offers the start from the beginning again.
    void theTrimmedRangePlaysAfterTheEnd()
    {
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath(everyFrameAKeyFrame)), EditTab::Crop);
        dialog.show();
        QVERIFY(playToTheEnd(dialog));
        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 2));
        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 3));
        child<QPushButton>(dialog, "pushButtonPlayTrim")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pushButtonPlay")->isVisible(), 30000);
        QVERIFY(!child<QPushButton>(dialog, "pushButton_2")->isVisible());

        child<QPushButton>(dialog, "pushButtonPlay")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QSlider>(dialog, "horizontalSliderTime")->value() > 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pushButton_2")->isVisible(), 30000);
    }

    // A file of 2.6 s shows its end as 00:00:02, as its job lists it: a trim
    // from 00:00:02 to that end plays and keeps the last 0.6 s, not nothing,
    // nor the whole file.
    void aTrimStartingInThePartialLastSecondKeepsIt()
    {
        QTemporaryDir folder;
        const QString clip = folder.filePath("clip.mkv");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=2.6",
                                "-c:v", "ffv1", "-y", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(64, 48), 2);
        dialog.applyLaunch(jobOf(clip), EditTab::Trim);
        QString refusal;
        answerNextModal<QMessageBox>([&refusal](QMessageBox &box) {
            refusal = box.text();
            box.accept();
        }, &dialog);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(dialog, "labelTime")->text().endsWith("/ 00:00:02"), deadlineMs);
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditLast")->time(), QTime(0, 0, 2));
        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 2));
        child<QPushButton>(dialog, "pushButtonStop")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled(), deadlineMs);
        child<QPushButton>(dialog, "pushButtonPlayTrim")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().playbackTime > 2.3, deadlineMs);
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QCOMPARE(refusal, QString());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::optional<TrimRange> trim = dialog.buildEditResult().trim();
        QVERIFY(trim);
        QCOMPARE(trim->start, std::string("2"));
        QCOMPARE(trim->duration, std::string("1"));
    }

    // A trim to the file's end keeps a picture only where one stands after its
    // start: read from the pictures, not the length, and only for a job whose
    // output holds pictures. The first three end their pictures at 2 s with
    // sound running on: a phone's MP4, a DVD's MPEG-PS (stamps from 0.5 s) and
    // 10-bit HEVC (pictures reordered) to go into AVI; a trim of their last,
    // partial second is refused, the refusal telling where the file's last
    // picture stands, to the second below it (so that a start at that second
    // is kept). So is one from 1 s where the pictures end at 1 s, long before
    // the sound. Pictures to 2.44 s keep 12 of them; H.264 with B-pictures to
    // 2.04 s keeps its last one, at 2 s, which the file holds before the
    // B-picture shown ahead of it; a sound alone, or one with a cover picture,
    // keeps its last 0.48 s: one second, as Duration shows beside the job's.
    // A start after the end is refused with the end its field shows. A video
    // whose sound runs 5 s past its pictures keeps the trims after its
    // pictures for a sound-only output, and refuses them for one with pictures.
    void aTrimToTheEndNeedsAPictureAfterItsStart_data()
    {
        const auto coverPicture = QStringList{"-f", "lavfi", "-i", "color=c=red:size=64x64:duration=0.04"};
        const auto lossless = QStringList{"-c:v", "ffv1", "-c:a", "pcm_s16le"};
        const auto endRefusal = [](const QString &start, const QString &end) {
            return QString("The trim must start before it ends: the start %1 is not before the end %2.").arg(start, end);
        };
        const auto picturesRefusal = [](const QString &start, const QString &lastPicture) {
            return QString("The trim must start before the file's pictures end: the start %1 is after the file's last "
                           "picture, at %2.")
                .arg(start, lastPicture);
        };
        addTrimColumns();
        QTest::newRow("MP4, sound to 2.010 s") << "clip.mp4" << picturesTo("2") + soundTo("2.010") + QStringList{"-c:v", "libx264", "-c:a", "aac"}
                                               << 2 << true << 2 << 2 << picturesRefusal("00:00:02", "00:00:01") << 0;
        QTest::newRow("MPEG-PS, sound to 2.016 s") << "clip.mpg" << picturesTo("2") + soundTo("2.016") + QStringList{"-c:v", "mpeg2video", "-c:a", "mp2"}
                                                   << 2 << true << 2 << 2 << picturesRefusal("00:00:02", "00:00:01") << 0;
        QTest::newRow("10-bit HEVC, sound to 2.031 s")
            << "clip.mkv"
            << picturesTo("2") + soundTo("2.031")
                   + QStringList{"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-x265-params", "log-level=none", "-c:a", "pcm_s16le"}
            << 2 << true << 2 << 2 << picturesRefusal("00:00:02", "00:00:01") << 0;
        QTest::newRow("pictures to 1 s, sound to 2.4 s") << "clip.mkv" << picturesTo("1") + soundTo("2.4") + lossless
                                                         << 2 << true << 1 << 2 << picturesRefusal("00:00:01", "00:00:00") << 0;
        QTest::newRow("pictures to 2.44 s") << "clip.mkv" << picturesTo("2.48") + QStringList{"-c:v", "ffv1"} << 2 << true << 2 << 2 << QString() << 1;
        // The end told is the one its field shows, not the file's 2.6 s rounded.
        QTest::newRow("start after the end of 2.6 s") << "clip.mkv" << picturesTo("2.6") + QStringList{"-c:v", "ffv1"} << 2 << true << 3 << 2
                                                      << endRefusal("00:00:03", "00:00:02") << 0;
        QTest::newRow("H.264 B-pictures to 2 s") << "clip.mp4" << picturesTo("2.04") + QStringList{"-c:v", "libx264", "-bf", "3"}
                                                 << 2 << true << 2 << 2 << QString() << 1;
        QTest::newRow("sound alone to 2.48 s") << "clip.wav" << soundTo("2.48") << 2 << true << 2 << 2 << QString() << 1;
        QTest::newRow("sound to 2.48 s with a cover")
            << "clip.mp3"
            << soundTo("2.48") + coverPicture
                   + QStringList{"-map", "0", "-map", "1", "-c:a", "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic"}
            << 2 << true << 2 << 2 << QString() << 1;
        const QStringList soundPastPictures = picturesTo("10.4") + soundTo("15.4") + lossless;
        for (int start : {15, 14, 12}) {
            const QString startText = QString("00:00:%1").arg(start);
            QTest::addRow("sound-only output, %d to 15 s after the pictures", start)
                << "clip.mkv" << soundPastPictures << 15 << false << start << 15 << QString() << qMax(1, 15 - start);
            QTest::addRow("output with pictures, %d to 15 s after the pictures", start)
                << "clip.mkv" << soundPastPictures << 15 << true << start << 15 << picturesRefusal(startText, "00:00:10") << 0;
        }
        QTest::newRow("output with pictures, 10 to 15 s") << "clip.mkv" << soundPastPictures << 15 << true << 10 << 15 << QString() << 5;
    }
    void aTrimToTheEndNeedsAPictureAfterItsStart()
    {
        trimTheRowsRange();
    }

    // A job whose output is sound alone keeps a trim only where it starts
    // before the file's sound ends, which the refusal tells to the last whole
    // second before that end; its pictures running on change nothing, and a
    // job with pictures keeps the trims its pictures cover, also one that ends
    // before the file does, after its sound. A phone's MP4 with pictures to
    // 10 s and sound to 5 s; a Matroska file whose sound starts at
    // 2 s and lasts 2 s (its "DURATION" tag is where its sound ends, not how
    // long it lasts); an MPEG-TS whose sound runs to 5.03 s, though the file
    // says 4.8 s; an MP3 of 5 s, which states 5.04 s with the padding of its
    // last frame. The sound that counts is the file's first, which a job's
    // output takes. Without sound, nothing limits the trim.
    void aSoundOnlyTrimNeedsSoundAfterItsStart_data()
    {
        const auto soundRefusal = [](const QString &start, const QString &latestStart) {
            return QString("The trim must start before the file's sound ends: the start %1 is after the end of the "
                           "file's sound, at %2.")
                .arg(start, latestStart);
        };
        addTrimColumns();
        const QStringList soundToFive = picturesTo("10") + soundTo("5") + QStringList{"-c:v", "libx264", "-c:a", "aac"};
        QTest::newRow("MP4 sound to 5 s, sound-only output from 4 s") << "clip.mp4" << soundToFive << 10 << false << 4 << 10 << QString() << 6;
        QTest::newRow("MP4 sound to 5 s, sound-only output from 7 s")
            << "clip.mp4" << soundToFive << 10 << false << 7 << 10 << soundRefusal("00:00:07", "00:00:04") << 0;
        QTest::newRow("MP4 sound to 5 s, output with pictures from 4 s") << "clip.mp4" << soundToFive << 10 << true << 4 << 10 << QString() << 6;
        QTest::newRow("MP4 sound to 5 s, output with pictures from 7 s") << "clip.mp4" << soundToFive << 10 << true << 7 << 10 << QString() << 3;
        QTest::newRow("MP4 sound to 5 s, output with pictures from 7 s to 8 s")
            << "clip.mp4" << soundToFive << 10 << true << 7 << 8 << QString() << 1;
        const QStringList lateSound = picturesTo("10") + QStringList{"-itsoffset", "2"} + soundTo("2")
                                    + QStringList{"-c:v", "ffv1", "-c:a", "pcm_s16le"};
        QTest::newRow("Matroska sound from 2 s to 4 s, from 3 s") << "clip.mkv" << lateSound << 10 << false << 3 << 10 << QString() << 7;
        QTest::newRow("Matroska sound from 2 s to 4 s, from 4 s")
            << "clip.mkv" << lateSound << 10 << false << 4 << 10 << soundRefusal("00:00:04", "00:00:03") << 0;
        const QStringList transportStream = picturesTo("10") + soundTo("5") + QStringList{"-c:v", "mpeg2video", "-c:a", "aac"};
        QTest::newRow("MPEG-TS sound to 5.03 s, from 5 s") << "clip.ts" << transportStream << 10 << false << 5 << 10 << QString() << 5;
        QTest::newRow("MPEG-TS sound to 5.03 s, from 7 s")
            << "clip.ts" << transportStream << 10 << false << 7 << 10 << soundRefusal("00:00:07", "00:00:05") << 0;
        const QStringList mp3 = soundTo("5") + QStringList{"-c:a", "libmp3lame"};
        QTest::newRow("MP3 of 5 s, from 4 s") << "clip.mp3" << mp3 << 5 << false << 4 << 5 << QString() << 1;
        QTest::newRow("MP3 of 5 s, from 5 s") << "clip.mp3" << mp3 << 5 << false << 5 << 5 << soundRefusal("00:00:05", "00:00:04") << 0;
        // The preview plays the second sound, marked as the one to play; the job's output takes the first.
        const QStringList twoSounds = picturesTo("10") + soundTo("3") + soundTo("8")
                                    + QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:v", "ffv1", "-c:a", "pcm_s16le",
                                                  "-disposition:a:0", "0", "-disposition:a:1", "default"};
        QTest::newRow("two sounds, the first to 3 s, from 5 s")
            << "clip.mkv" << twoSounds << 10 << false << 5 << 10 << soundRefusal("00:00:05", "00:00:02") << 0;
        QTest::newRow("no sound, from 7 s") << "clip.mkv" << picturesTo("10") + QStringList{"-c:v", "ffv1"} << 10 << false << 7 << 10
                                            << QString() << 3;
    }
    void aSoundOnlyTrimNeedsSoundAfterItsStart()
    {
        trimTheRowsRange();
    }

    // A time typed into the three time fields is the time they take and the
    // job gets, however it is typed: into each section reached by a click,
    // the arrow keys, Home and End, or Tab, or cleared with Backspace and
    // Delete first; over the whole field or a part of it, after Home, with or
    // without its colons, or pasted; its sections in any order. A time past
    // the file's length is brought to that length, as a whole, never digit by
    // digit. On a file of 65 minutes and one of 20 s.
    void whatIsTypedIntoTheTimeFieldsIsTheTrim_data()
    {
        QTest::addColumn<int>("fileSeconds");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");   // Start, End and Duration read back
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("duration");
        const QStringList fiveSecondsPastAnHour{"01:01:40", "01:01:45", "00:00:05"};
        QTest::newRow("65 min, each section clicked")
            << 3900
            << QStringList{"click Start hour", "01", "click Start minute", "01", "click Start second", "40", "OK Start",
                           "click End hour", "01", "click End minute", "01", "click End second", "45", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, sections reached with the arrow keys, Home and End")
            << 3900
            << QStringList{"click Start hour", "Right", "Right", "40", "Left", "01", "Left", "Left", "01", "OK Start",
                           "click End minute", "End", "45", "Home", "01", "01", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, the arrow keys up and down step the section clicked, also while it is typed")
            << 3900 << QStringList{"click Start minute", "Up", "Up", "click Start second", "4", "Up", "OK Start"}
            << QStringList{"00:02:05", "01:05:00", "01:02:55"} << 125 << 3775;
        QTest::newRow("65 min, sections cleared with Delete and Backspace")
            << 3900
            << QStringList{"click Start hour", "Delete", "01", "click Start minute", "Backspace", "1", "Tab", "40", "OK Start",
                           "click End second", "Backspace", "45", "click End minute", "Delete", "01", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, whole times typed over the whole field")
            << 3900
            << QStringList{"click Start hour", "select all", "01:01:40", "OK Start",
                           "click End second", "select all", "01:01:45", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, whole times typed over the whole field without colons")
            << 3900
            << QStringList{"click Start minute", "select all", "010140", "OK Start",
                           "click End hour", "select all", "010145", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, whole times typed after Home, with and without colons")
            << 3900
            << QStringList{"click Start second", "Home", "01:01:40", "OK Start", "click End minute", "Home", "010145", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, whole times pasted into a section")
            << 3900
            << QStringList{"click Start minute", "paste 01:01:40", "OK Start", "click End second", "paste 1:01:45", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, a colon typed after one digit moves on to the next section")
            << 3900
            << QStringList{"click Start hour", "1:1:40", "OK Start", "click End hour", "1:1:45", "OK End"}
            << fiveSecondsPastAnHour << 3700 << 5;
        QTest::newRow("65 min, part of the field typed over, with and without colons")
            << 3900
            << QStringList{"drag Start hour minute", "01:01", "OK Start", "drag End minute second", "0145", "OK End"}
            << QStringList{"01:01:00", "01:01:45", "00:00:45"} << 3660 << 45;
        QTest::newRow("65 min, Start typed whole after its hour was clicked and Home pressed")
            << 3900 << QStringList{"click Start hour", "Home", "00:30:00", "OK Start"}
            << QStringList{"00:30:00", "01:05:00", "00:35:00"} << 1800 << 2100;
        QTest::newRow("65 min, End typed whole over the whole field")
            << 3900 << QStringList{"click End second", "select all", "00:20:00", "OK End"}
            << QStringList{"00:00:00", "00:20:00", "00:20:00"} << 0 << 1200;
        QTest::newRow("65 min, Duration typed whole over the whole field")
            << 3900 << QStringList{"click Duration minute", "select all", "00:10:00", "OK Duration"}
            << QStringList{"00:00:00", "00:10:00", "00:10:00"} << 0 << 600;
        QTest::newRow("65 min, Duration's hour clicked")
            << 3900 << QStringList{"click Duration hour", "00", "OK Duration"}
            << QStringList{"00:00:00", "00:05:00", "00:05:00"} << 0 << 300;
        QTest::newRow("65 min, Duration's minutes typed, then its hours")
            << 3900 << QStringList{"click Duration minute", "30", "click Duration hour", "00", "OK Duration"}
            << QStringList{"00:00:00", "00:30:00", "00:30:00"} << 0 << 1800;
        QTest::newRow("65 min, Duration's hour typed past the file's length, then its minutes")
            << 3900
            << QStringList{"click Duration hour", "00", "click Duration minute", "10", "click Duration hour", "01",
                           "click Duration minute", "00", "OK Duration"}
            << QStringList{"00:00:00", "01:00:00", "01:00:00"} << 0 << 3600;
        QTest::newRow("65 min, Duration typed past the file's length and taken with Enter")
            << 3900 << QStringList{"click Duration hour", "select all", "02:00:00", "Enter", "OK Duration"}
            << QStringList{"00:00:00", "01:05:00", "01:05:00"} << 0 << 3900;
        QTest::newRow("65 min, Duration typed as 25 hours")
            << 3900 << QStringList{"click Duration hour", "select all", "25:00:00", "OK Duration"}
            << QStringList{"00:00:00", "01:05:00", "01:05:00"} << 0 << 3900;
        QTest::newRow("20 s, Start's and End's seconds clicked")
            << 20 << QStringList{"click Start second", "05", "OK Start", "click End second", "12", "OK End"}
            << QStringList{"00:00:05", "00:00:12", "00:00:07"} << 5 << 7;
        QTest::newRow("20 s, seconds alone typed over the whole field")
            << 20 << QStringList{"click Start minute", "select all", "5", "OK Start", "click End hour", "select all", "12", "OK End"}
            << QStringList{"00:00:05", "00:00:12", "00:00:07"} << 5 << 7;
        QTest::newRow("20 s, End typed whole over the whole field")
            << 20 << QStringList{"click End hour", "select all", "00:00:03", "OK End"}
            << QStringList{"00:00:00", "00:00:03", "00:00:03"} << 0 << 3;
        QTest::newRow("20 s, Duration's seconds clicked")
            << 20 << QStringList{"click Duration second", "12", "OK Duration"}
            << QStringList{"00:00:00", "00:00:12", "00:00:12"} << 0 << 12;
        QTest::newRow("20 s, Duration's seconds typed past the file's length")
            << 20 << QStringList{"click Duration second", "45", "OK Duration"}
            << QStringList{"00:00:00", "00:00:20", "00:00:20"} << 0 << 20;
        QTest::newRow("20 s, Duration pasted past the file's length")
            << 20 << QStringList{"click Duration minute", "paste 00:01:00", "OK Duration"}
            << QStringList{"00:00:00", "00:00:20", "00:00:20"} << 0 << 20;
        QTest::newRow("20 s, Start's seconds reached with Tab")
            << 20 << QStringList{"click Start hour", "Tab", "Tab", "05", "OK Start"}
            << QStringList{"00:00:05", "00:00:20", "00:00:15"} << 5 << 15;
    }
    void whatIsTypedIntoTheTimeFieldsIsTheTrim()
    {
        QFETCH(int, fileSeconds);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QTemporaryDir folder;
        nextPlayer dialog;
        QStringList refusals;
        keepMessageBoxTexts(refusals, &dialog);
        QVERIFY(openOnTheTrimTab(dialog, folder, fileSeconds));
        QCOMPARE(trimField(dialog, "End")->time(), QTime(0, 0).addSecs(fileSeconds));

        for (const QString &step : steps)
            QVERIFY2(doTrimStep(dialog, step), qPrintable(step));
        QCOMPARE(trimTimesShown(dialog), shown);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
        QCOMPARE(refusals, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::optional<TrimRange> trim = dialog.buildEditResult().trim();
        QVERIFY(trim);
        QTEST(QString::fromStdString(trim->start).toInt(), "start");
        QTEST(QString::fromStdString(trim->duration).toInt(), "duration");
    }

    // An OK pressed while the focus stays in the field typed into (as a
    // screen reader presses it) takes the time typed, and puts the end marker
    // there, as a click that takes the focus does.
    void anOKPressedWithTheFocusInItsFieldTakesWhatWasTyped_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown"); // Start, End and Duration read back
        QTest::addColumn<int>("endMarker");
        QTest::newRow("End") << QStringList{"click End minute", "select all", "00:20:00", "press OK End"}
                             << QStringList{"00:00:00", "00:20:00", "00:20:00"} << 234;
        QTest::newRow("Duration") << QStringList{"click Duration hour", "select all", "00:05:00", "press OK Duration"}
                                  << QStringList{"00:00:00", "00:05:00", "00:05:00"} << 81;
    }
    void anOKPressedWithTheFocusInItsFieldTakesWhatWasTyped()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir folder;
        nextPlayer dialog;
        QVERIFY(openOnTheTrimTab(dialog, folder, 3900));
        for (const QString &step : steps)
            QVERIFY2(doTrimStep(dialog, step), qPrintable(step));
        QTEST(trimTimesShown(dialog), "shown");
        QTEST(child<QPushButton>(dialog, "pushButton_4")->x(), "endMarker");
    }

    // What is no time is refused when its edit is finished, by the field's
    // OK, the dialog's OK, Enter or a click into another field: the field
    // keeps its time, marked, with a tool tip that says why, and the trim
    // stays as it was. The dialog's OK does not close the dialog when it
    // finished the edit, nor the first time after a click elsewhere did; the
    // field typed into again is no longer marked.
    void whatIsNoTimeIsRefusedAndTheFieldKeepsItsTime_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("nextOKHeldBack");
        QTest::newRow("minutes past 59, the field's OK")
            << "Start" << QStringList{"click Start hour", "select all", "00:75:00"} << "OK Start" << "00:75:00" << false;
        QTest::newRow("a letter, the dialog's OK")
            << "End" << QStringList{"click End hour", "select all", "1h30"} << "dialog OK" << "1h30" << false;
        QTest::newRow("seven digits, Enter")
            << "Duration" << QStringList{"click Duration hour", "select all", "1234567"} << "Enter" << "1234567" << false;
        QTest::newRow("seconds past 59 without colons, a click into another field")
            << "Start" << QStringList{"click Start second", "select all", "90"} << "click End minute" << "90" << true;
    }
    void whatIsNoTimeIsRefusedAndTheFieldKeepsItsTime()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        QFETCH(QString, finish);
        QFETCH(QString, typed);
        QFETCH(bool, nextOKHeldBack);
        constexpr int fileSeconds = 20;
        QTemporaryDir folder;
        nextPlayer dialog;
        QStringList refusals;
        keepMessageBoxTexts(refusals, &dialog);
        QVERIFY(openOnTheTrimTab(dialog, folder, fileSeconds));
        const QStringList wholeFile{"00:00:00", "00:00:20", "00:00:20"};
        QCOMPARE(trimTimesShown(dialog), wholeFile);
        QTimeEdit *edit = trimField(dialog, field);
        QVERIFY(!looksRefused(edit));

        for (const QString &step : steps)
            QVERIFY2(doTrimStep(dialog, step), qPrintable(step));
        if (finish == "dialog OK")
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
        else
            QVERIFY(doTrimStep(dialog, finish));
        QVERIFY(dialog.isVisible());
        QCOMPARE(trimTimesShown(dialog), wholeFile);
        QCOMPARE(edit->toolTip(), QString("The field keeps its time: %1 is no time. Type hours, minutes and seconds, as "
                                          "01:05:30 or 010530, with minutes and seconds below 60.")
                                      .arg(typed));
        QVERIFY(looksRefused(edit));
        if (nextOKHeldBack) {
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
        }

        QVERIFY(doTrimStep(dialog, "click " + field + " hour"));
        QVERIFY(doTrimStep(dialog, "00"));
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(!looksRefused(edit));
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
        QCOMPARE(refusals, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::optional<TrimRange> trim = dialog.buildEditResult().trim();
        QVERIFY(trim);
        QCOMPARE(trim->start, "0");
        QCOMPARE(trim->duration, std::to_string(fileSeconds));
    }

    void relabelsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("trimTab");
        QTest::addColumn<int>("resetX");
        QTest::newRow("none") << 0 << "Edit" << "Trim" << 610;
        QTest::newRow("English") << 1 << "Edit" << "Trim" << 610;
        QTest::newRow("German") << 2 << "Bearbeiten" << "Kürzen" << 590;
        QTest::newRow("French") << 3 << "Modifier" << "Découper" << 590;
        QTest::newRow("Japanese") << 4 << "編集" << "カット" << 610;
    }
    void relabelsInTheSavedLanguage()
    {
        QFETCH(int, language);
        const ScratchProgramFolder folder;
        AppSettings().setLanguage(language);
        nextPlayer dialog;
        QTEST(dialog.windowTitle(), "title");
        QTEST(child<QTabWidget>(dialog, "tabWidgetSettings")->tabText(1), "trimTab");
        auto *reset = child<QPushButton>(dialog, "resetTrim");
        QTEST(reset->x(), "resetX");
        if (language != 0)
            QCOMPARE(reset->width(), QFontMetrics(QApplication::font()).horizontalAdvance(reset->text()) + 20);
    }

    // Dragged by its title row; a press just below it (y 25) drags nothing.
    void draggedByTheTitleRow()
    {
        nextPlayer dialog;
        dialog.show();
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(100, 25));
        QTest::mouseMove(&dialog, QPoint(140, 60));
        QCOMPARE(dialog.pos(), start);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(140, 60));

        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(&dialog, QPoint(140, 30));
        QCOMPARE(dialog.pos(), start + QPoint(40, 20));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(140, 30));
    }

    void everyWayOutStopsThePlayback_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close corner") << "close corner";
        QTest::newRow("window close") << "window close";
    }
    void everyWayOutStopsThePlayback()
    {
        QFETCH(QString, way);
        const int threadsBefore = threadCount();
        nextPlayer dialog;
        dialog.applyLaunch(jobOf(mediaPath("h264_aac.mp4")), EditTab::Crop);
        bool wasPlaying = false;
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
            wasPlaying = true;
            if (way == "OK")
                child<QPushButton>(dialog, "pushButtonOK")->click();
            else if (way == "Cancel")
                child<QPushButton>(dialog, "pushButtonCancel")->click();
            else if (way == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (way == "close corner")
                child<QToolButton>(dialog, "closeButton")->click();
            else
                dialog.close();
        });
        const int result = dialog.exec();
        QVERIFY(wasPlaying);
        QCOMPARE(result, way == "OK" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.previewEngine().hasActivePlayer());
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, deadlineMs);
    }

private:
    // Opens the dialog on the Trim tab of a job of a clip of 'fileSeconds'
    // made in 'folder', and waits until the preview has played a while (its
    // length then limits Duration) and the dialog takes the keys.
    bool openOnTheTrimTab(nextPlayer &dialog, const QTemporaryDir &folder, int fileSeconds)
    {
        const QString clip = folder.filePath("sparse.mkv");
        if (!makeSparseClip(clip, fileSeconds))
            return false;
        dialog.setSourceDetails(QSize(64, 48), fileSeconds);
        dialog.applyLaunch(jobOf(clip), EditTab::Trim);
        dialog.show();
        return QTest::qWaitFor([&dialog] { return child<QLineEdit>(dialog, "lineEditTime")->text().toDouble() > 0; }, deadlineMs)
            && QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, deadlineMs);
    }

    // Makes the row's clip, opens the edit dialog on a job of it, types the
    // row's end and start, presses Start's OK and the dialog's: each OK refuses
    // the trim with the row's text, or the dialog is accepted keeping the row's seconds.
    void trimTheRowsRange()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, making);
        QFETCH(int, fileSeconds);
        QFETCH(bool, outputHasPictures);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, refused);
        QFETCH(int, kept);
        QTemporaryDir folder;
        const QString clip = folder.filePath(name);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", QStringList{"-v", "error"} + making + QStringList{"-y", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);

        nextPlayer dialog;
        dialog.setSourceDetails(QSize(64, 48), fileSeconds);
        EditedJob job = jobOf(clip);
        job.outputHasPictures = outputHasPictures;
        dialog.applyLaunch(job, EditTab::Trim);
        QStringList refusals;
        keepMessageBoxTexts(refusals, &dialog);
        dialog.show();
        // Played a while: the preview has read the file's length, its last
        // picture and where its sound ends before.
        QTRY_VERIFY_WITH_TIMEOUT(child<QLineEdit>(dialog, "lineEditTime")->text().toDouble() > 0, deadlineMs);
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditLast")->time(), QTime(0, 0, fileSeconds));
        // The keys go to the field that has the focus.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), deadlineMs);
        typeTime(child<QTimeEdit>(dialog, "timeEditLast"), end);
        typeTime(child<QTimeEdit>(dialog, "timeEditFirst"), start);
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFirst")->text(), QTime(0, 0).addSecs(start).toString("hh:mm:ss"));
        child<QPushButton>(dialog, "pushButtonStart")->click();
        child<QPushButton>(dialog, "pushButtonOK")->click();
        if (!refused.isEmpty()) {
            QCOMPARE(refusals, QStringList(2, refused));
            QVERIFY(dialog.isVisible());
            return;
        }
        QCOMPARE(refusals, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::optional<TrimRange> trim = dialog.buildEditResult().trim();
        QVERIFY(trim);
        QCOMPARE(trim->start, std::to_string(start));
        QCOMPARE(trim->duration, std::to_string(kept));
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditTrim")->time(), QTime(0, 0, kept));
    }
};

QTEST_MAIN(EditorNextPlayerTest)
#include "test_editor_nextplayer.moc"
