#pragma once
// Adding files as jobs. The file dialog, a whole folder and files dropped on
// the window share one road: each file is probed by the encoder, a media file
// becomes a checked job with its argument list, and the files that could not
// be added are reported at the end.
#include "jobcore/fileprober.h"
#include "jobcore/notaddedreason.h"
#include "jobs/errfiledialog.h"
#include "shell/openprogress.h"
#include "widgets/dialogondemand.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

class BatchConversion;
class JobListFace;
class ProfileRow;
class QDropEvent;
class SelectionFollowing;
class QMainWindow;
class WindowMenus;
struct NewJobProfile;

namespace Ui {
class MainWindow;
}

class JobAdding {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // 'showAddedJob' runs once a road that added jobs has finished, with the
    // last one selected alone.
    JobAdding(QMainWindow *window, Ui::MainWindow *form, JobListFace &face, ProfileRow &profileRow,
              BatchConversion &conversion, const WindowMenus &menus, SelectionFollowing &selection,
              std::function<void()> showAddedJob);

    void addFilesFromDialog();
    void addFolder();
    // Local files become jobs; anything else dropped (a web address) is
    // reported as not added, and the local files around it are added all the same.
    void addDropped(QDropEvent *event);
    // The added job is shown: the delayed selection handler ran.
    void finishShowing() { openDelayTimer.stop(); }
    // The dialogs relabel themselves in the saved language.
    void relabelDialogs();

private:
    ProbedFile probeFile(const QString &path, const QString &outputFormat, FileProber &prober);
    void addJobItem(ProbeStrings &info, const NewJobProfile &profile);
    QString addJobFor(const QString &path, FileProber &prober);
    void addFiles(const QStringList &paths, const QList<NotAddedFile> &refused);
    void reportFailedFiles(const QList<NotAddedFile> &failedFiles, int addedCount);
    void selectLastJob();
    void rememberAddFolder(const QString &firstPath);

    QMainWindow *window;
    Ui::MainWindow *ui;
    JobListFace &face;
    ProfileRow &profileRow;
    BatchConversion &conversion;
    const WindowMenus &menus;
    SelectionFollowing &selection;
    QString lastFolder; // where the add dialogs open
    DialogOnDemand<openProgress> progressDialog;
    DialogOnDemand<errFiledialog> failedFilesDialog;
    QTimer openDelayTimer;
};
