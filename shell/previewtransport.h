#pragma once
// The preview beside the job list: its transport controls, its picture painted
// into the preview area, and the snapshots.
#include "player/mainpreview.h"
#include "player/previewpicture.h"

#include <QCoreApplication>
#include <QTimer>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The snapshot menu's entries.
struct SnapshotEntries {
    QAction *chooseFolder = nullptr;
    QAction *openFolder = nullptr;
    // TIFF, BMP, PNG, JPEG high, standard and low: the format indexes 0 to 5.
    QList<QAction *> formats;
};

// The preview's widgets in the window's form. The transport's timers and the
// job's duration are the preview's own and stay unset here.
struct PreviewWidgets {
    TransportControls transport;
    QTreeWidget *jobList = nullptr; // its current job is the one previewed
    QToolButton *snapshotMenu = nullptr;
    SnapshotEntries snapshotEntries;
    QLabel *fileName = nullptr;
    QTextEdit *log = nullptr; // the hidden log, told each snapshot's size and outcome
};

class PreviewTransport {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    PreviewTransport(QMainWindow *window, const PreviewWidgets &widgets);

    MainPreview &preview() { return *mainPreview; }

    // Whether 'job' is the one Play started last.
    bool isPreviewing(const QTreeWidgetItem *job) const { return job == previewedJob; }
    // A playing or paused preview stops, as its Stop button would.
    void stopWhileStoppable();
    // A dialog opens: a playing preview pauses until it closes.
    void pauseForDialog();
    void resumeAfterDialog();
    // The playback goes for good when the list changes under it.
    void stopForListChange();
    // A newly selected job: the position poll runs, and its file name shows.
    void showSelectedJob(const QString &inputPath);
    // Jobs left the list: the current job's file name and length show, or
    // none once no job is current.
    void showCurrentJob();

    int snapshotFormat() const { return snapshotFormatIndex; }
    QString snapshotFolder() const { return folder; }
    void setSnapshotFolder(const QString &path) { folder = path; }

private:
    // Paints the preview area instead of its own painting while there is a picture.
    class MovieAreaPainter : public QObject {
    public:
        explicit MovieAreaPainter(PreviewTransport &transport)
            : transport(transport)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            return event->type() == QEvent::Paint && transport.paintMovieArea();
        }

    private:
        PreviewTransport &transport;
    };

    void connectTransport();
    void connectSnapshotEntries();
    // Paints the current picture into the preview area; false while there is none.
    bool paintMovieArea();
    void repaint();
    // Plays the current job's input file.
    void playCurrentJob();
    // Saves the picture shown now as the next free "picN" of the snapshot folder.
    void captureSnapshot();
    // The snapshot menu holds a playing preview while it is open.
    void showSnapshotMenu();
    // 'formatIndex' 0 TIFF, 1 BMP, 2 PNG, 3..5 JPEG high, standard, low.
    void setSnapshotFormat(int formatIndex);
    // Asks for the snapshot folder and saves it; a cancelled choice changes nothing.
    void chooseSnapshotFolder();
    std::optional<int> currentJobDuration() const;

    QMainWindow *window;
    PreviewWidgets widgets;
    QTimer repaintTimer;
    QTimer positionTimer;
    QTimer stopDelayTimer;
    PreviewPicture previewPicture;       // the shown picture, painted into the preview area
    MovieAreaPainter movieAreaPainter{*this};
    MainPreview *mainPreview = nullptr;  // the engine behind the controls; the window owns it
    const QTreeWidgetItem *previewedJob = nullptr;  // the job Play started (compared, never read)
    bool pausedForDialog = false;        // resumes when the dialog closes
    QString folder;                      // of the snapshots
    QString snapshotExtension = QStringLiteral(".bmp"); // with its dot
    int snapshotFormatIndex = 1;
    int snapshotQuality = -1;            // of JPEG snapshots; -1 the writer's own
};
