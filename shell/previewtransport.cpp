#include "previewtransport.h"

#include "jobs/jobrow.h"
#include "player/mainpreview.h"
#include "player/snapshot.h"
#include "settings/settings.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {
constexpr int repaintWhilePlayingMs = 30;
constexpr int positionPollAfterSelectionMs = 200;
}

PreviewTransport::PreviewTransport(QMainWindow *window, const PreviewWidgets &widgets)
    : window(window)
    , widgets(widgets)
    , folder(AppSettings().snapshotFolder())
{
    TransportControls controls = widgets.transport;
    controls.positionTimer = &positionTimer;
    controls.stopDelayTimer = &stopDelayTimer;
    controls.jobDuration = [this] { return currentJobDuration(); };
    mainPreview = new MainPreview(controls, window);
    QObject::connect(mainPreview, &MainPreview::pictureChanged, window, [this] {
        previewPicture.store(mainPreview->shownPicture());
        this->widgets.transport.movieArea->update();
    });
    QObject::connect(&positionTimer, &QTimer::timeout, mainPreview, &MainPreview::pollPosition);
    QObject::connect(&stopDelayTimer, &QTimer::timeout, mainPreview, &MainPreview::finishStop);
    QObject::connect(&repaintTimer, &QTimer::timeout, window, [this] { repaint(); });
}

// The preview area shows the current preview picture, when there is one, on
// black; while a preview plays it is repainted every 30 ms (a paused or
// stopped one when its picture changes).
bool PreviewTransport::paintMovieArea()
{
    mainPreview->engine().host().renderToImage = 1;
    if (mainPreview->isPlaying() && !repaintTimer.isActive())
        repaintTimer.start(repaintWhilePlayingMs);
    const QImage picture = previewPicture.current();
    if (picture.isNull())
        return false;
    QPainter painter(widgets.transport.movieArea);
    drawPreviewPicture(painter, QRectF(widgets.transport.movieArea->rect()), picture);
    return true;
}

void PreviewTransport::repaint()
{
    repaintTimer.stop();
    widgets.transport.movieArea->update();
}

std::optional<int> PreviewTransport::currentJobDuration() const
{
    const QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job)
        return std::nullopt;
    return int(JobRow::of(job).durationSeconds());
}

void PreviewTransport::playCurrentJob()
{
    previewedJob = widgets.jobList->currentItem();
    mainPreview->play(previewedJob ? JobRow::of(previewedJob).inputPath() : QString());
}

void PreviewTransport::stopWhileStoppable()
{
    if (widgets.transport.stop->isEnabled())
        mainPreview->stop();
}

void PreviewTransport::pauseForDialog()
{
    pausedForDialog = mainPreview->pauseIfPlaying();
}

void PreviewTransport::resumeAfterDialog()
{
    if (pausedForDialog)
        mainPreview->togglePauseButton();
    pausedForDialog = false;
}

void PreviewTransport::stopForListChange()
{
    mainPreview->tearDown();
    previewedJob = nullptr;
}

void PreviewTransport::showSelectedJob(const QString &inputPath)
{
    stopDelayTimer.stop();
    positionTimer.start(positionPollAfterSelectionMs);
    if (inputPath.isEmpty())
        return;
    // The job may be played next.
    mainPreview->engine().preparePlayback();
    widgets.transport.position->setValue(0);
    widgets.fileName->setText(inputPath.mid(inputPath.lastIndexOf('/') + 1));
}

void PreviewTransport::captureSnapshot()
{
    if (!widgets.jobList->currentIndex().isValid())
        return;
    const QImage picture = mainPreview->snapshotPicture();
    const QString path = nextSnapshotPath(folder, snapshotExtension);
    const QString failure = saveSnapshot(picture, path, snapshotQuality);
    widgets.log->append(QString("%1 %2").arg(picture.sizeInBytes()).arg(failure.isEmpty() ? "true" : "false"));
    if (!failure.isEmpty())
        QMessageBox::warning(window, window->windowTitle(),
                             tr("The snapshot could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
}

void PreviewTransport::showSnapshotMenu()
{
    const bool wasPlaying = mainPreview->isPlaying();
    if (wasPlaying)
        mainPreview->togglePauseButton();
    widgets.snapshotMenu->showMenu();
    if (wasPlaying)
        mainPreview->togglePauseButton();
}

void PreviewTransport::setSnapshotFormat(const QString &extension, int formatIndex, int quality)
{
    snapshotExtension = extension;
    snapshotFormatIndex = formatIndex;
    if (quality != -1)
        snapshotQuality = quality;
}

void PreviewTransport::chooseSnapshotFolder()
{
    const QString chosen = chooseFolder(window, tr("Open Directory"), folder);
    if (chosen.isEmpty())
        return;
    folder = folderWithTrailingSeparator(chosen);
    AppSettings().setSnapshotFolder(folder);
}

void PreviewTransport::openSnapshotFolder()
{
    openFolderInFileManager(folder);
}
