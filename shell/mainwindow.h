#pragma once
// The converter's one main window: a frameless, skinned window holding the job
// list, the preview, the profile row and the conversion controls.
//
// The window keeps its form and one object for each area of it. The areas get
// only their own widgets of the form and the menu entries that act on them,
// connect them themselves, and tell what they changed through signals that
// the window connects to the others (mainwindow.cpp):
//   shell/windowchrome.*      dragging, maximise/restore, window shape, skin properties
//   shell/windowmenus.*       menus and actions
//   shell/windowlanguage.*    language switching and relabelling
//   shell/windowdialogs.*     preferences, update check, about and home page
//   shell/windowclose.*       exit confirmation and window close
//   shell/previewtransport.*  the preview's transport controls and snapshots
//   shell/profilerow.*        profile choosers, parameters, profile settings
//   shell/joblistface.*       what the list's state enables and shows around it
//   shell/jobadding.*         adding files: file dialog, folder, drop
//   shell/joblistactions.*    list editing, merge, output folder, selection
//   shell/editlauncher.*      opening the edit dialog
//   shell/batchconversion.*   the batch, its layout, pause/stop, idle poll and log
//   shell/progressrow.*       the progress row
//   shell/shutdownafterbatch.* the shutdown countdown after a batch
#include "shell/selectionfollowing.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class BatchConversion;
class EditLauncher;
class JobAdding;
class JobListActions;
class JobListFace;
class PreviewTransport;
class ProfileRow;
class ProgressRow;
class ShutdownAfterBatch;
class WindowChrome;
class WindowClose;
class WindowDialogs;
class WindowLanguage;
class WindowMenus;

namespace Ui {
class MainWindow;
}
using MainWindowForm = Ui::MainWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
    // Values the style sheet may set on the window, as "left,top,right,bottom".
    Q_PROPERTY(QString contentMargin READ contentMargin WRITE setContentMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString skinMaskMargin READ skinMaskMargin WRITE setSkinMaskMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString skinMaskImage READ skinMaskImage WRITE setSkinMaskImage DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    // Makes the form only and leaves the areas that act on it to the steps
    // areaSteps() gives, which the caller runs in order, each in a few
    // milliseconds, before the window is used: the start-up runs them while
    // its splash shows.
    struct AreasInSteps {};
    explicit MainWindow(AreasInSteps, QWidget *parent = nullptr);
    ~MainWindow() override;
    QList<std::function<void()>> areaSteps();

    QString contentMargin() const;
    void setContentMargin(const QString &value);
    QString skinMaskMargin() const;
    void setSkinMaskMargin(const QString &value);
    QString skinMaskImage() const;
    void setSkinMaskImage(const QString &path);

    // ---- Conversion (mainwindow_conversion.cpp) ----
    bool isConverting() const;
    // Ends a running batch: the encoder is ended and gone when this returns,
    // its job shows "stopped" and the window is back in its idle layout.
    void stopConversion();
    // ---- Shutdown after a batch (mainwindow_conversion.cpp) ----
    // What runs once the countdown after a batch has run out or ShutDown was
    // pressed (the platform's shutdown command unless set), and the countdown's
    // step (one second unless set).
    void setShutdownAction(std::function<void()> action);
    void setShutdownCountdownStep(int milliseconds);
    // True from the end of a batch that shuts down afterwards until its countdown opens.
    bool isShutdownArmed() const;

public slots:
    // ---- Single instance (mainwindow.cpp): a second start knocked ----
    void receiveMessage(const QString &message);
    // A close the user confirmed, without asking (a logout or shutdown cannot
    // answer): the encoder is ended, its partial file and tmp/ emptied, and
    // the event loop ends with 0.
    void closeConfirmed();

protected:
    // ---- Window chrome (mainwindow_chrome.cpp) ----
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // ---- Close (mainwindow_close.cpp) ----
    void closeEvent(QCloseEvent *event) override;
    // ---- Job list: files dropped on the window (mainwindow_joblist.cpp) ----
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // ---- Wiring the areas to each other (mainwindow.cpp) ----
    void connectAreas();
    void connectAdding();
    void connectListActions();
    void connectPreferences();

    // ======== Members, in declaration order ========
    MainWindowForm *ui;
    SelectionFollowing selectionFollowing;
    // ---- Application shell ----
    std::unique_ptr<WindowChrome> chrome;
    std::unique_ptr<ProgressRow> progressRow;
    std::unique_ptr<WindowMenus> menus;
    std::unique_ptr<WindowLanguage> language;
    // ---- Preview player ----
    std::unique_ptr<PreviewTransport> preview;
    // ---- Job list and conversion engine ----
    std::unique_ptr<JobListFace> listFace;
    std::unique_ptr<ShutdownAfterBatch> shutdown;
    std::unique_ptr<ProfileRow> profileRow;
    std::unique_ptr<BatchConversion> conversion;
    std::unique_ptr<JobAdding> adding;
    std::unique_ptr<JobListActions> listActions;
    std::unique_ptr<EditLauncher> editLauncher;
    // ---- Application shell ----
    std::unique_ptr<WindowDialogs> dialogs;
    std::unique_ptr<WindowClose> windowClose;
};
