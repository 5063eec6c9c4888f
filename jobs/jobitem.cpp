#include "jobitem.h"

#include "jobrow.h"
#include "jobcore/parameteroptions.h"
#include "jobcore/outputnames.h"
#include "jobcore/sizeestimate.h"
#include "jobcore/writtenoutput.h"
#include "jobcore/argumentsbuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace {
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::ItemFlags jobFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// The output values the job shows, as its conversion writes them (see asWritten).
void completeOutputFields(ProbeStrings &info, const ParameterChoice &choice, const QString &programFolder)
{
    const qint64 inputBytes = QFileInfo(info.inputFolder + info.inputFileName).size();
    if (inputBytes != 0)
        info.sourceSizeMB = QString::number(inputBytes / 1048576.0, 'f', 3);
    // As a parameter choice shows them later (see withChosenProperties); the
    // codec names stay as chosen.
    const JobProperties chosen = withChosenProperties(JobProperties::fromProbe(info), choice);
    info.outputVideoCodec = chosen.outputVideoCodec;
    info.outputAudioCodec = chosen.outputAudioCodec;
    const QStringList arguments = composeJobArguments(info, info.sourceFrameSize, choice).toStringList();
    const JobProperties written = asWritten(chosen, arguments, choice.profileFile, programFolder);
    info.outputFrameSize = written.outputFrameSize;
    info.outputFrameRate = written.outputFrameRate;
    info.outputVideoBitrate = written.outputVideoBitrate;
    info.outputAudioBitrate = written.outputAudioBitrate;
    info.estimatedSizeMB = written.estimatedSizeMB;
}

QString comparablePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

QTreeWidgetItem *appendJobItem(QTreeWidget *list, ProbeStrings &info, const ParameterChoice &choice,
                               const JobProfile &profile, const QString &programFolder)
{
    completeOutputFields(info, choice, programFolder);

    auto *job = new QTreeWidgetItem(list, {QString(), info.inputFileName, QString(), info.durationText, QString(),
                                           profile.text, estimatedSizeText(info.estimatedSizeMB),
                                           info.outputFileName});
    job->setIcon(JobColumn::Profile, profile.icon);
    job->setSizeHint(JobColumn::Name, QSize(100, 25));
    for (int column = 0; column < JobColumn::Count; ++column)
        job->setTextAlignment(column, centred);
    job->setTextAlignment(JobColumn::Profile, leftCentred);
    job->setFlags(jobFlags);
    JobRow row(job);
    row.setChecked(true);
    row.setState(JobState::Ready);
    row.setProperties(JobProperties::fromProbe(info));
    row.setOutputDuration(row.durationSeconds());
    return job;
}

void showWrittenValues(QTreeWidgetItem *job, const QString &programFolder)
{
    JobRow row(job);
    const JobProperties written =
        asWritten(row.properties(), row.arguments().toStringList(), row.profileFile(), programFolder);
    row.setProperties(written);
    job->setText(JobColumn::Size, estimatedSizeText(written.estimatedSizeMB));
}

QStringList listedOutputPaths(const QTreeWidget *list)
{
    QStringList paths;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QString output = JobRow::of(list->topLevelItem(row)).outputPath();
        if (!output.isEmpty())
            paths << output;
    }
    return paths;
}

QString uniqueOutputFileName(const QString &outputFileName, const QString &outputFolder, const QString &inputPath,
                             const QStringList &takenOutputPaths)
{
    QStringList taken = {comparablePath(inputPath)};
    for (const QString &path : takenOutputPaths)
        taken << comparablePath(path);

    const auto isFree = [&](const QString &name) {
        const QString path = outputFolder + name;
        return !taken.contains(comparablePath(path)) && !existsOnDisk(path);
    };
    if (isFree(outputFileName))
        return outputFileName;
    int number = takenOutputPaths.size();
    while (!isFree(fileNameWithNumber(outputFileName, number)))
        ++number;
    return fileNameWithNumber(outputFileName, number);
}

void keepOutputNameApart(const QTreeWidget *list, QTreeWidgetItem *job)
{
    JobRow row(job);
    const QString path = row.outputPath();
    QStringList otherOutputs = listedOutputPaths(list);
    otherOutputs.removeOne(path);
    const qsizetype cut = path.lastIndexOf('/') + 1;
    const QString name = uniqueOutputFileName(path.mid(cut), path.left(cut), row.inputPath(), otherOutputs);
    if (name != path.mid(cut))
        row.setOutputFile(path.left(cut) + name);
}

void storeJobArguments(QTreeWidgetItem *job, const ProbeStrings &info, const ParameterChoice &choice,
                       const QString &programFolder)
{
    if (!job)
        return;
    JobRow row(job);
    const JobArguments arguments = composeJobArguments(info, row.properties().sourceFrameSize, choice);
    row.setArguments(arguments);
    row.setParameterChoice(choice);
    if (row.filterValues().isEmpty())
        row.setFilterValues(createFilterValues(arguments.input(), programFolder));
}
