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

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAbstractButton;
class QAction;
class QDropEvent;
class QMainWindow;
class QTextEdit;
class QTreeWidget;
class SelectionFollowing;
struct NewJobProfile;

// The adding's widgets in the window's form.
struct JobAddingWidgets {
    QTreeWidget *jobList = nullptr;
    QTextEdit *log = nullptr;         // the hidden log, told the encoder's text of each probe
    QAbstractButton *addFilesButton = nullptr;
    QList<QAction *> addFilesEntries; // of the menus, as the button
    QAction *addFolderEntry = nullptr;
};

class JobAdding : public QObject {
    Q_OBJECT
public:
    // 'outputFolder' gives the folder new jobs write to, 'newJobProfile' the
    // profile they get; the selection's following is held while the added
    // jobs are selected.
    JobAdding(QMainWindow *window, const JobAddingWidgets &widgets, SelectionFollowing &selection,
              std::function<QString()> outputFolder, std::function<NewJobProfile()> newJobProfile);

    // Local files become jobs; anything else dropped (a web address) is
    // reported as not added, and the local files around it are added all the same.
    void addDropped(QDropEvent *event);
    // The button's tip in the current language, and the dialogs in the saved one.
    void relabel();

signals:
    // A probed file became a job: there is something to convert.
    void jobListed();
    // A road that added jobs ended with the last one selected alone: the list is to show.
    void lastJobSelected();
    // A little later: the selected job is to show with its profile and preview.
    void addedJobDue();

private:
    void addFilesFromDialog();
    void addFolder();
    ProbedFile probeFile(const QString &path, const QString &outputFormat, FileProber &prober);
    void addJobItem(ProbeStrings &info, const NewJobProfile &profile);
    QString addJobFor(const QString &path, FileProber &prober);
    void addFiles(const QStringList &paths, const QList<NotAddedFile> &refused);
    void reportFailedFiles(const QList<NotAddedFile> &failedFiles, int addedCount);
    void selectLastJob();
    void rememberAddFolder(const QString &firstPath);
    void relabelButton();

    QMainWindow *window;
    JobAddingWidgets widgets;
    SelectionFollowing &selection;
    std::function<QString()> outputFolder;
    std::function<NewJobProfile()> newJobProfile;
    QString lastFolder; // where the add dialogs open
    DialogOnDemand<openProgress> progressDialog;
    DialogOnDemand<errFiledialog> failedFilesDialog;
    QTimer openDelayTimer;
};
