#include "jobitem.h"

#include "jobroles.h"
#include "outputnames.h"
#include "sizeestimate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace {
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::ItemFlags jobFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// A frame-rate choice such as "25fps" up to its first "f"; "Auto" keeps the
// source rate.
QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate)
{
    if (frameRateText == QLatin1String("Auto"))
        return sourceFrameRate;
    const qsizetype unit = frameRateText.indexOf('f');
    return unit < 0 ? frameRateText : frameRateText.left(unit);
}

void completeOutputFields(ProbeStrings &info, const ParameterChoice &choice)
{
    const qint64 inputBytes = QFileInfo(info.inputFolder + info.inputFileName).size();
    if (inputBytes != 0)
        info.sourceSizeMB = QString::number(inputBytes / 1048576.0, 'f', 3);
    info.outputFrameSize = choice.VSize.text == QLatin1String("Auto") ? info.sourceFrameSize : choice.VSize.text;
    info.outputVideoCodec = choice.Vcodec.text;
    info.outputAudioCodec = choice.Acodec.text;
    info.outputFrameRate = outputFrameRate(choice.VframeRate.text, info.sourceFrameRate);
    info.outputVideoBitrate = bitrateNumber(choice.VBitrate.text);
    info.outputAudioBitrate = bitrateNumber(choice.ABitrate.text);
    // A file without a picture (an audio-only source, or no video codec chosen) has no video bitrate.
    const bool hasPicture = !info.sourceVideoCodec.isEmpty() && !choice.Vcodec.text.isEmpty();
    info.estimatedSizeMB = estimatedSizeMB(hasPicture ? info.outputVideoBitrate : QString(), info.outputAudioBitrate,
                                           info.durationSeconds);
}

void writeJobProperties(QTreeWidgetItem *job, const ProbeStrings &info)
{
    const std::pair<int, const QString *> properties[] = {
        {JobRole::SourceSuffix, &info.sourceSuffix},
        {JobRole::SourceFrameSize, &info.sourceFrameSize},
        {JobRole::SourceVideoCodec, &info.sourceVideoCodec},
        {JobRole::SourceAudioCodec, &info.sourceAudioCodec},
        {JobRole::SourceFrameRate, &info.sourceFrameRate},
        {JobRole::SourceBitrate, &info.sourceBitrate},
        {JobRole::SourceSizeMB, &info.sourceSizeMB},
        {JobRole::OutputFormat, &info.outputFormat},
        {JobRole::OutputFrameSize, &info.outputFrameSize},
        {JobRole::OutputVideoCodec, &info.outputVideoCodec},
        {JobRole::OutputAudioCodec, &info.outputAudioCodec},
        {JobRole::OutputFrameRate, &info.outputFrameRate},
        {JobRole::OutputVideoBitrate, &info.outputVideoBitrate},
        {JobRole::EstimatedSizeMB, &info.estimatedSizeMB},
        {JobRole::DurationSeconds, &info.durationSeconds},
        {JobRole::SourceAudioBitrate, &info.sourceAudioBitrate},
        {JobRole::OutputAudioBitrate, &info.outputAudioBitrate},
        {JobRole::SourceAspect, &info.sourceAspect},
        {JobRole::DurationExact, &info.durationExact},
    };
    for (const auto &[role, text] : properties)
        job->setData(JobColumn::Original, role, *text);
}

QString comparablePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

QTreeWidgetItem *appendJobItem(QTreeWidget *list, ProbeStrings &info, const ParameterChoice &choice,
                               const JobProfile &profile)
{
    completeOutputFields(info, choice);

    auto *job = new QTreeWidgetItem(list, {QString(), info.inputFileName,
                                           QCoreApplication::translate("MainWindow", "Ready"), info.durationText,
                                           info.durationText, profile.text,
                                           estimatedSizeText(info.estimatedSizeMB), info.outputFileName});
    job->setIcon(JobColumn::Profile, profile.icon);
    job->setSizeHint(JobColumn::Name, QSize(100, 25));
    for (int column = 0; column < JobColumn::Count; ++column)
        job->setTextAlignment(column, centred);
    job->setTextAlignment(JobColumn::Profile, leftCentred);
    job->setCheckState(JobColumn::Check, Qt::Checked);
    job->setFlags(jobFlags);
    writeJobProperties(job, info);
    return job;
}

QStringList listedOutputPaths(const QTreeWidget *list)
{
    QStringList paths;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QStringList arguments = list->topLevelItem(row)->data(JobColumn::Name, JobRole::Arguments).toStringList();
        if (!arguments.isEmpty())
            paths << arguments.last();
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
