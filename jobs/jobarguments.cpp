#include "jobarguments.h"

#include "temporaryjobfiles.h"

#include "codectables.h"
#include "parameteroptions.h"
#include "jobroles.h"

#include <QFile>
#include <QTreeWidgetItem>

namespace {
const QString fourThreeAspect = QStringLiteral("4:3");
constexpr int fourThreeAspectIndex = 1;
}

JobArgumentsBuild composeJobArguments(const ProbeStrings &info, const QString &sourceFrameSize,
                                      const ParameterChoice &choice)
{
    const VideoCodecChoice videoCodec = videoCodecArguments(choice.Vcodec.text);
    ParameterChoice effective = choice;
    if (videoCodec.forcesFourThreeAspect)
        effective.Vaspect = {fourThreeAspect, fourThreeAspectIndex};

    QStringList arguments = {QStringLiteral("-i"), info.inputFolder + info.inputFileName, QStringLiteral("-y")};
    arguments << parameterSection(effective, JobSource{sourceFrameSize, QString(), QString()});
    arguments << info.outputFolder + info.outputFileName;

    return {arguments, effective.savedIndexes(), videoCodec.forcesFourThreeAspect};
}

QStringList createFilterValues(const QString &inputPath, const QString &programFolder)
{
    return QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), inputPath}
        + reserveTemporaryJobNames(temporaryJobFolder(programFolder));
}

bool storeJobArguments(QTreeWidgetItem *job, const ProbeStrings &info, const ParameterChoice &choice,
                       const QString &programFolder)
{
    if (!job)
        return false;
    const QString sourceFrameSize = job->data(JobColumn::Original, JobRole::SourceFrameSize).toString();
    const JobArgumentsBuild build = composeJobArguments(info, sourceFrameSize, choice);
    job->setData(JobColumn::Name, JobRole::Arguments, build.jobArguments);
    job->setData(JobColumn::Name, JobRole::SavedIndexes, build.savedIndexes);
    if (job->data(JobColumn::Name, JobRole::FilterValues).toStringList().isEmpty())
        job->setData(JobColumn::Name, JobRole::FilterValues,
                     createFilterValues(build.jobArguments.at(1), programFolder));
    return build.aspectForcedToFourThree;
}
