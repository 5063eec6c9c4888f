#include "player/previewengine.h"

#include "player/mediaplayback.h"
#include "player/playbackmodule.h"
#include "platform/ownfiles.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// A rendered picture of the dialog once its playback has stopped.
QImage stoppedDialogPicture()
{
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

PreviewEngine::PreviewEngine(PreviewRole role, QObject *parent)
    : QObject(parent), engineRole(role)
{
}

PreviewEngine::~PreviewEngine() = default;

int PreviewEngine::startPreview(const QString &fileName)
{
    // A picture file an early version of the preview left in the program folder.
    platform::removeFile(platform::FixedFolder::workingDirectory(), QStringLiteral("acd.bmp"));
    return start(fileName, true);
}

int PreviewEngine::startDialogPreview(const QString &fileName)
{
    return start(fileName, false);
}

void PreviewEngine::preparePlayback()
{
    if (!media)
        preloadPlaybackModule();
}

int PreviewEngine::start(const QString &fileName, bool seekToStart)
{
    hostState.stopLoop = 0;
    hostState.endOfMedia = 0;
    if (!media) {
        LoadedMediaPlayback loaded = loadMediaPlayback(*this, hostState, engineRole);
        if (!loaded.playback) {
            reportUnloadableModule(loaded.failure);
            return 0;
        }
        media = std::move(loaded.playback);
    }
    media->start(fileName, seekToStart);
    return 0;
}

void PreviewEngine::reportUnloadableModule(const QString &reason)
{
    const QString text = tr("The preview cannot play because its playback library could not be loaded:\n%1").arg(reason);
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            emit engineMessage(text);
            emit playbackEnded();
        },
        Qt::QueuedConnection);
}

void PreviewEngine::teardown()
{
    if (media)
        media->teardown();
}

void PreviewEngine::stopMainPlayer()
{
    teardown();
    hostState.stopLoop = 1;
}

void PreviewEngine::stopDialogPlayer()
{
    teardown();
    hostState.stopLoop = -1;
    hostState.sourceImage = stoppedDialogPicture();
    hostState.adjustedImage = stoppedDialogPicture();
    hostState.sourceSize = QSize();
}

bool PreviewEngine::hasActivePlayer() const
{
    return media && media->hasActivePlayer();
}

bool PreviewEngine::isRunning() const
{
    return media && media->isRunning();
}

bool PreviewEngine::hasOpenInput() const
{
    return media && media->hasOpenInput();
}

bool PreviewEngine::hasVideo() const
{
    return media && media->hasVideo();
}

bool PreviewEngine::isPaused() const
{
    return media && media->isPaused();
}

int PreviewEngine::togglePause()
{
    return media ? media->togglePause() : 0;
}

int PreviewEngine::toggleDialogPause()
{
    return togglePause();
}

void PreviewEngine::requestSeek(int64_t targetMicroseconds)
{
    if (media)
        media->requestSeek(targetMicroseconds);
}

void PreviewEngine::pauseAtSeekPicture()
{
    if (media)
        media->pauseAtSeekPicture();
}

bool PreviewEngine::seekPictureShown() const
{
    return media && media->seekPictureShown();
}

bool PreviewEngine::firstSeekPictureShown() const
{
    return media && media->firstSeekPictureShown();
}

void PreviewEngine::setStopTime(std::optional<double> seconds)
{
    if (media)
        media->setStopTime(seconds);
}

bool PreviewEngine::stoppedAtStopTime() const
{
    return media && media->stoppedAtStopTime();
}

int64_t PreviewEngine::durationMicroseconds() const
{
    return media ? media->durationMicroseconds() : 0;
}

std::optional<int64_t> PreviewEngine::lastPictureMicroseconds() const
{
    return media ? media->lastPictureMicroseconds() : std::nullopt;
}

std::optional<int64_t> PreviewEngine::soundEndMicroseconds() const
{
    return media ? media->soundEndMicroseconds() : std::nullopt;
}

void PreviewEngine::setDisplayCanvasSize(const QSize &size)
{
    hostState.canvas.size = size;
}

QImage PreviewEngine::fullSizePicture() const
{
    return media ? media->fullSizePicture() : QImage();
}

void PreviewEngine::readjustShownPicture()
{
    if (media)
        media->readjustShownPicture();
}

PlaybackStatistics PreviewEngine::statistics() const
{
    return media ? media->statistics() : PlaybackStatistics();
}

void PreviewEngine::customEvent(QEvent *event)
{
    if (!media)
        return;
    const PlaybackNews news = media->serve(event);
    switch (news.kind) {
    case PlaybackNews::None:
        return;
    case PlaybackNews::PictureReady:
        emit pictureReady();
        return;
    case PlaybackNews::Message:
        emit engineMessage(news.text);
        return;
    case PlaybackNews::InputUnreadable:
        emit inputUnreadable(news.text);
        return;
    case PlaybackNews::Ended:
        if (engineRole == PreviewRole::Main)
            stopMainPlayer();
        else
            stopDialogPlayer();
        emit playbackEnded();
        return;
    }
}

void showEngineMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text.trimmed(), QMessageBox::Ok);
    box.exec();
}

void showUnreadableInput(const QString &fileName)
{
    // The text keeps the translation context of the main window's preview, which said it first.
    showEngineMessage(QCoreApplication::translate("MainPreview", "The file cannot be read:\n%1").arg(fileName));
}
