#include "argumentsbuilder.h"

#include "parameteroptions.h"
#include "temporaryjobfiles.h"

JobArguments composeJobArguments(const ProbeStrings &info, const QString &sourceFrameSize,
                                      const ParameterChoice &choice)
{
    QStringList arguments = {QStringLiteral("-i"), info.inputFolder + info.inputFileName, QStringLiteral("-y")};
    arguments << parameterSection(choice, JobSource{sourceFrameSize, QString(), QString()});
    arguments << info.outputFolder + info.outputFileName;

    return JobArguments(arguments);
}

QStringList createFilterValues(const QString &inputPath, const QString &programFolder)
{
    return QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), inputPath}
        + reserveTemporaryJobNames(temporaryJobFolder(programFolder));
}
