/*
 * Connects the window's transport buttons, position slider and snapshot menu to a MainPreview it
 * creates, and gives that MainPreview the position and stop-delay timers and a callback for the
 * current job's length. Each picture the MainPreview reports is stored in previewPicture and
 * painted through an event filter on the preview area. The window's job list decides which file
 * plays, which name shows and whether a snapshot is taken. Snapshots go to the chosen folder,
 * using the extension and quality that the format menu last set.
 */
#include "previewtransport.h"

#include "jobs/jobrow.h"
#include "player/mainpreview.h"
#include "player/snapshot.h"
#include "settings/settings.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"

#include <QAction>
#include <QDir>
#include <QSlider>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {
constexpr int repaintWhilePlayingMs = 30;
// This is positionTimer's interval once a job is selected; each timeout calls
// MainPreview::pollPosition.
constexpr int positionPollAfterSelectionMs = 200;

QString fileNameOf(const QString &path)
{
    // Only '/' counts as a separator, and a path without one comes back whole, since lastIndexOf
    // gives -1 and mid(0) follows; "clips/a.mp4" gives "a.mp4".
    return path.mid(path.lastIndexOf('/') + 1);
}

// The snapshot formats by their index; a quality of -1 leaves the JPEG quality as it was.
const struct {
    const char *extension;
    int quality;
} snapshotFormats[] = {{".tiff", -1}, {".bmp", -1}, {".png", -1}, {".jpg", 100}, {".jpg", 90}, {".jpg", 60}};
}

PreviewTransport::PreviewTransport(QMainWindow *window, const PreviewWidgets &widgets)
    : window(window)
    , widgets(widgets)
    , folder(AppSettings().snapshotFolder())
{
    // The timers and duration callback go into a copy of the form's controls, so the stored
    // widgets still leave them unset.
    TransportControls controls = widgets.transport;
    controls.positionTimer = &positionTimer;
    controls.stopDelayTimer = &stopDelayTimer;
    controls.jobDuration = [this] { return currentJobDuration(); };
    mainPreview = new MainPreview(controls, window);
    // The picture is stored before the update is scheduled, so the next paintMovieArea reads the
    // new one.
    QObject::connect(mainPreview, &MainPreview::pictureChanged, window, [this] {
        previewPicture.store(mainPreview->shownPicture());
        this->widgets.transport.movieArea->update();
    });
    QObject::connect(&positionTimer, &QTimer::timeout, mainPreview, &MainPreview::pollPosition);
    QObject::connect(&stopDelayTimer, &QTimer::timeout, mainPreview, &MainPreview::finishStop);
    QObject::connect(&repaintTimer, &QTimer::timeout, window, [this] { repaint(); });
    connectTransport();
    connectSnapshotEntries();
    // The filter is installed last because paintMovieArea uses mainPreview, which exists only from
    // here on.
    widgets.transport.movieArea->installEventFilter(&movieAreaPainter);
}

void PreviewTransport::connectTransport()
{
    const TransportControls &controls = widgets.transport;
    QObject::connect(controls.play, &QAbstractButton::clicked, window, [this] { playCurrentJob(); });
    QObject::connect(controls.pause, &QAbstractButton::clicked, mainPreview, &MainPreview::togglePauseButton);
    QObject::connect(controls.stop, &QAbstractButton::clicked, mainPreview, &MainPreview::stop);
    QObject::connect(controls.mute, &QAbstractButton::clicked, mainPreview, &MainPreview::mute);
    QObject::connect(controls.unMute, &QAbstractButton::clicked, mainPreview, &MainPreview::unMute);
    QObject::connect(controls.volume, &QSlider::valueChanged, mainPreview, &MainPreview::setVolume);
    QObject::connect(controls.position, &QSlider::sliderPressed, mainPreview, &MainPreview::sliderPressed);
    QObject::connect(controls.position, &QSlider::sliderMoved, mainPreview, &MainPreview::sliderMoved);
    QObject::connect(controls.position, &QSlider::sliderReleased, mainPreview, &MainPreview::sliderReleased);
    QObject::connect(controls.capture, &QAbstractButton::clicked, window, [this] { captureSnapshot(); });
    QObject::connect(widgets.snapshotMenu, &QToolButton::pressed, window, [this] { showSnapshotMenu(); });
}

void PreviewTransport::connectSnapshotEntries()
{
    const SnapshotEntries &entries = widgets.snapshotEntries;
    QObject::connect(entries.chooseFolder, &QAction::triggered, window, [this] { chooseSnapshotFolder(); });
    QObject::connect(entries.openFolder, &QAction::triggered, window, [this] { openFolderInFileManager(folder); });
    // Each action passes its list position as the format index, so the actions must follow the
    // order of snapshotFormats.
    for (int index = 0; index < entries.formats.size(); ++index)
        QObject::connect(entries.formats[index], &QAction::triggered, window, [this, index] { setSnapshotFormat(index); });
}

// The preview area shows the current preview picture, when there is one, on
// black; while a preview plays it is repainted every 30 ms (a paused or
// stopped one when its picture changes).
bool PreviewTransport::paintMovieArea()
{
    mainPreview->engine().host().renderToImage = 1;
    // repaint() stops the timer, so while playing each paint schedules exactly one more repaint.
    if (mainPreview->isPlaying() && !repaintTimer.isActive())
        repaintTimer.start(repaintWhilePlayingMs);
    const QImage picture = previewPicture.current();
    // Returning false lets the event through, so the area paints itself as usual.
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
    // With no current job the result is nullopt rather than zero.
    if (!job)
        return std::nullopt;
    return int(JobRow::of(job).durationSeconds());
}

void PreviewTransport::playCurrentJob()
{
    // This is remembered for isPreviewing; with no current job it is null and play gets an empty
    // path.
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
    // This records whether this call paused anything, so resumeAfterDialog restarts only a preview
    // it paused.
    pausedForDialog = mainPreview->pauseIfPlaying();
}

void PreviewTransport::resumeAfterDialog()
{
    if (pausedForDialog)
        mainPreview->togglePauseButton();
    // The flag is cleared so that a second resume does nothing.
    pausedForDialog = false;
}

void PreviewTransport::stopForListChange()
{
    mainPreview->tearDown();
    // The item may leave the list, so from here on isPreviewing matches no item.
    previewedJob = nullptr;
}

void PreviewTransport::showSelectedJob(const QString &inputPath)
{
    // A pending delayed stop is dropped and polling restarts even for an empty path; only a
    // non-empty path resets the slider and the name.
    stopDelayTimer.stop();
    positionTimer.start(positionPollAfterSelectionMs);
    if (inputPath.isEmpty())
        return;
    widgets.transport.position->setValue(0);
    widgets.fileName->setText(fileNameOf(inputPath));
}

void PreviewTransport::showCurrentJob()
{
    const QTreeWidgetItem *job = widgets.jobList->currentItem();
    widgets.fileName->setText(job ? fileNameOf(JobRow::of(job).inputPath()) : QString());
    mainPreview->updateTimeLabel(0);
}

void PreviewTransport::captureSnapshot()
{
    // Without a current job nothing is saved and nothing is logged.
    if (!widgets.jobList->currentIndex().isValid())
        return;
    const QImage picture = mainPreview->snapshotPicture();
    const QString path = nextSnapshotPath(folder, snapshotExtension);
    const QString failure = saveSnapshot(picture, path, snapshotQuality);
    // An empty failure text means success; a 1920×1080 picture at four bytes per pixel logs
    // "8294400 true".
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
    // QToolButton::showMenu blocks until the menu closes, so the second toggle resumes the preview
    // only after the user is done.
    widgets.snapshotMenu->showMenu();
    if (wasPlaying)
        mainPreview->togglePauseButton();
}

void PreviewTransport::setSnapshotFormat(int formatIndex)
{
    snapshotExtension = snapshotFormats[formatIndex].extension;
    snapshotFormatIndex = formatIndex;
    // Picking index 4 sets ".jpg" and quality 90; picking TIFF afterwards keeps 90, because its -1
    // leaves the quality unchanged.
    if (snapshotFormats[formatIndex].quality != -1)
        snapshotQuality = snapshotFormats[formatIndex].quality;
}

void PreviewTransport::chooseSnapshotFolder()
{
    const QString chosen = chooseFolder(window, tr("Open Directory"), folder);
    if (chosen.isEmpty())
        return;
    // The folder gets a trailing separator before it is kept and saved to the settings.
    folder = folderWithTrailingSeparator(chosen);
    AppSettings().setSnapshotFolder(folder);
}
