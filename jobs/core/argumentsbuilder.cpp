#include "argumentsbuilder.h"

#include "codectables.h"
#include "parameteroptions.h"
#include "temporaryjobfiles.h"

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

    return {JobArguments(arguments), effective, videoCodec.forcesFourThreeAspect};
}

QStringList createFilterValues(const QString &inputPath, const QString &programFolder)
{
    return QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), inputPath}
        + reserveTemporaryJobNames(temporaryJobFolder(programFolder));
}
