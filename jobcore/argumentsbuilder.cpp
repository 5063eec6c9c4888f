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
    const QStringList names = reserveTemporaryJobNames(temporaryJobFolder(programFolder));
    return storedFilterValues({JobEffect(), inputPath, names.value(0), names.value(1)});
}
