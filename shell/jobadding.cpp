#include "jobadding.h"

#include "jobcore/notaddedreason.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "profilerow.h"
#include "selectionfollowing.h"
#include "settings/settings.h"
#include "widgets/folderdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

namespace {
constexpr int openDelayMs = 100;

// The open-files dialog's filters: a name the user reads, translated, and the
// patterns it stands for.
struct FileFilter {
    const char *name;
    const char *patterns;
};

const FileFilter addFilesFilters[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "All Files"), "*.*"},
    {QT_TRANSLATE_NOOP("MainWindow", "Videos"),
     "*.asf *.avi *.mov *.mp4 *.wmv *.flv *.mpg *.ts *.rmvb *.rm *.dat *.vob *.3gp"},
    {QT_TRANSLATE_NOOP("MainWindow", "Audios"), "*.mp3 *.mp2 *.ac3 *.wma *.wav *.m4a *.flac"},
    {QT_TRANSLATE_NOOP("MainWindow", "High Definition Video Files"), "*.ts *.mts *.m2ts"},
    {QT_TRANSLATE_NOOP("MainWindow", "MPEG2 Video Files"), "*.mpg *.mpeg"},
    {QT_TRANSLATE_NOOP("MainWindow", "MPEG4 Video Files"), "*.mp4 *.m4v"},
    {QT_TRANSLATE_NOOP("MainWindow", "AVI Files"), "*.avi"},
    {QT_TRANSLATE_NOOP("MainWindow", "Advanced Systems Format Files"), "*.asf"},
    {QT_TRANSLATE_NOOP("MainWindow", "Advance Media Video"), "*.amv"},
    {QT_TRANSLATE_NOOP("MainWindow", "Flash Video Format Files"), "*.flv"},
    {QT_TRANSLATE_NOOP("MainWindow", "Quick Time Files"), "*.mov"},
    {QT_TRANSLATE_NOOP("MainWindow", "Real Media Files"), "*.rm *.rmvb"},
    {QT_TRANSLATE_NOOP("MainWindow", "VCD Video Files"), "*.dat"},
    {QT_TRANSLATE_NOOP("MainWindow", "DVD Video Files"), "*.vob"},
    {QT_TRANSLATE_NOOP("MainWindow", "3GP Video Files"), "*.3gp *.3gp2"},
    {QT_TRANSLATE_NOOP("MainWindow", "Windows Media Video Files"), "*.wmv *.asf"},
    {QT_TRANSLATE_NOOP("MainWindow", "Matroska Video Files"), "*.mkv"},
    {QT_TRANSLATE_NOOP("MainWindow", "JVC Recorded MOD Video Files"), "*.mod"},
    {QT_TRANSLATE_NOOP("MainWindow", "TOD Video Files"), "*.tod"},
};
constexpr int highDefinitionFilter = 3;

QString filterLine(const FileFilter &filter)
{
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("MainWindow", filter.name), QLatin1String(filter.patterns));
}

QString addFilesFilter()
{
    QStringList lines;
    for (const FileFilter &filter : addFilesFilters)
        lines << filterLine(filter);
    return lines.join('\n');
}

// The regular files directly inside 'folder', sorted by name regardless of
// case. Hidden files, FIFOs, sockets and devices are left out: a probe of a
// FIFO or a device would wait for data that never comes.
QStringList regularFilesIn(const QString &folder)
{
    QStringList paths;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.isFile())
            paths << entry.absoluteFilePath();
    }
    return paths;
}
}

JobAdding::JobAdding(QMainWindow *window, const JobAddingWidgets &widgets, SelectionFollowing &selection,
                     std::function<QString()> outputFolder, std::function<NewJobProfile()> newJobProfile)
    : window(window)
    , widgets(widgets)
    , selection(selection)
    , outputFolder(std::move(outputFolder))
    , newJobProfile(std::move(newJobProfile))
    , lastFolder(AppSettings().addFolder())
{
    relabelButton();
    connect(widgets.addFilesButton, &QAbstractButton::clicked, this, &JobAdding::addFilesFromDialog);
    for (QAction *entry : widgets.addFilesEntries)
        connect(entry, &QAction::triggered, this, &JobAdding::addFilesFromDialog);
    connect(widgets.addFolderEntry, &QAction::triggered, this, &JobAdding::addFolder);
    connect(&openDelayTimer, &QTimer::timeout, this, [this] {
        openDelayTimer.stop();
        emit addedJobDue();
    });
}

void JobAdding::relabel()
{
    relabelButton();
    failedFilesDialog.applyLanguage();
    progressDialog.applyLanguage();
}

void JobAdding::relabelButton()
{
    widgets.addFilesButton->setToolTip(QCoreApplication::translate("MainWindow", "Add File(s)"));
}

// Probes one file with the encoder of the program folder for the output
// format of the new job's profile; the encoder's text goes to the hidden log.
ProbedFile JobAdding::probeFile(const QString &path, const QString &outputFormat, FileProber &prober)
{
    ProbedFile probed;
    probed.info.outputFormat = outputFormat;
    const ProbeOutcome outcome = prober.probeFile(path, outputFolder(), probed.info);
    if (!outcome.encoderText.isEmpty())
        widgets.log->append(outcome.encoderText);
    probed.isMedia = outcome.verdict.isMedia();
    probed.encoderText = outcome.encoderText;
    return probed;
}

// Appends the job of a probed file with the profile new jobs get.
void JobAdding::addJobItem(ProbeStrings &info, const NewJobProfile &profile)
{
    QTreeWidgetItem *job = appendJobItem(widgets.jobList, info, profile.choice,
                                         JobProfile{profile.profile.name, QIcon(profile.profile.picture)});
    storeJobArguments(job, info, profile.choice);
    emit jobListed();
}

// Probes the file and lists it as a job when it is a regular media file. Its output name is
// kept apart from every listed job's output path and from its own input. Returns why
// the file was not added; empty when it was.
QString JobAdding::addJobFor(const QString &path, FileProber &prober)
{
    if (!QFileInfo(path).isFile())
        return notAddedReason(path, QString()); // a folder, FIFO or device: a probe would wait for data that never comes
    const NewJobProfile profile = newJobProfile();
    ProbedFile probed = probeFile(path, profile.outputFormat, prober);
    if (!probed.isMedia)
        return notAddedReason(path, probed.encoderText);
    ProbeStrings &info = probed.info;
    info.outputFileName =
        uniqueOutputFileName(info.outputFileName, info.outputFolder, path, listedOutputPaths(widgets.jobList));
    addJobItem(info, profile);
    return QString();
}

// The road all three ways of adding share. 'refused' are entries that cannot
// be probed (web addresses of a drop, names that are not valid text): they are
// reported with the failures. The files are probed side by side and listed in
// the order given.
void JobAdding::addFiles(const QStringList &paths, const QList<NotAddedFile> &refused)
{
    QList<NotAddedFile> failedFiles = refused;
    int added = 0;
    FileProber prober;
    prober.probeAhead(paths);
    if (!paths.isEmpty()) {
        progressDialog->setProgressRange(0, int(paths.size()));
        progressDialog->show();
        for (int index = 0; index < paths.size(); ++index) {
            progressDialog->setFilePath(paths[index]);
            progressDialog->setProgressValue(index);
            // Let the dialog paint while the probes block the window.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const QString reason = addJobFor(paths[index], prober);
            if (reason.isEmpty())
                ++added;
            else
                failedFiles << NotAddedFile{paths[index], reason};
        }
        progressDialog->setProgressValue(int(paths.size()));
        progressDialog->close();
    }
    reportFailedFiles(failedFiles, added);
    if (added > 0)
        selectLastJob();
}

void JobAdding::reportFailedFiles(const QList<NotAddedFile> &failedFiles, int addedCount)
{
    if (failedFiles.isEmpty())
        return;
    failedFilesDialog->setAddedCount(addedCount);
    failedFilesDialog->setFailedFiles(failedFiles);
    failedFilesDialog->exec();
    failedFilesDialog->clearFailedFiles();
}

// Selects the last job alone, without running the selection handler at once: it
// runs through openDelayTimer when the road has finished.
void JobAdding::selectLastJob()
{
    QTreeWidget *list = widgets.jobList;
    QTreeWidgetItem *last = list->topLevelItem(list->topLevelItemCount() - 1);
    selection.hold();
    list->clearSelection();
    last->setSelected(true);
    list->setCurrentItem(last, JobColumn::Check, QItemSelectionModel::NoUpdate);
    selection.letGo();
    emit lastJobSelected();
    openDelayTimer.start(openDelayMs);
}

void JobAdding::rememberAddFolder(const QString &firstPath)
{
    lastFolder = QDir::toNativeSeparators(QFileInfo(firstPath).absolutePath());
    AppSettings().setAddFolder(lastFolder);
}

void JobAdding::addFilesFromDialog()
{
    QString selectedFilter = filterLine(addFilesFilters[highDefinitionFilter]);
    const QString title = QCoreApplication::translate("MainWindow", "Select one or more files to open");
    const QStringList paths =
        chooseFiles(window, title, existingFolderOrHome(lastFolder), addFilesFilter(), &selectedFilter);
    if (paths.isEmpty())
        return;
    rememberAddFolder(paths.first());
    addFiles(paths, {});
}

void JobAdding::addFolder()
{
    const QString folder =
        chooseFolder(window, QCoreApplication::translate("MainWindow", "Open Directory"), lastFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QStringList paths = regularFilesIn(folder);
    const QList<NotAddedFile> unreadableNames = filesWithUnreadableNamesIn(folder);
    if (paths.isEmpty() && unreadableNames.isEmpty())
        return;
    rememberAddFolder(paths.value(0, folder + "/"));
    addFiles(paths, unreadableNames);
}

void JobAdding::addDropped(QDropEvent *event)
{
    QStringList paths;
    QList<NotAddedFile> refused;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            refused << NotAddedFile{url.toDisplayString(), notLocalFileReason()};
        else
            paths << path;
    }
    if (paths.isEmpty() && refused.isEmpty())
        return;
    event->acceptProposedAction();
    addFiles(paths, refused);
}
