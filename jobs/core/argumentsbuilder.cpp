#include "argumentsbuilder.h"

#include "codectables.h"
#include "jobparameters.h"
#include "temporaryjobfiles.h"

namespace {
const QString fourThreeAspect = QStringLiteral("4:3");
constexpr int fourThreeAspectIndex = 1;

// Appends the option with the choice's text when the choice has a text.
void appendWhenChosen(QStringList &arguments, const QString &option, const QString &text)
{
    if (!text.isEmpty())
        arguments << option << text;
}

// A frame-rate text such as "25fps" without its unit.
QString frameRateValue(const QString &frameRateText)
{
    QString rate = frameRateText;
    rate.chop(3);
    return rate;
}
}

JobArgumentsBuild composeJobArguments(const ProbeStrings &info, const QString &sourceFrameSize,
                                      const ParameterChoice &choice)
{
    const VideoCodecChoice videoCodec = videoCodecArguments(choice.Vcodec.text);
    ParameterChoice effective = choice;
    if (videoCodec.forcesFourThreeAspect)
        effective.Vaspect = {fourThreeAspect, fourThreeAspectIndex};

    QStringList arguments = {QStringLiteral("-i"), info.inputFolder + info.inputFileName, QStringLiteral("-y")};
    if (!effective.VSize.text.isEmpty())
        arguments << QStringLiteral("-s") << JobParameters::outputFrameSize(effective.VSize.text, sourceFrameSize);
    appendWhenChosen(arguments, QStringLiteral("-b:v"), effective.VBitrate.text);
    if (!effective.VframeRate.text.isEmpty() && effective.VframeRate.text != QLatin1String("Auto"))
        arguments << QStringLiteral("-r") << frameRateValue(effective.VframeRate.text);
    if (effective.Vaspect.text != QLatin1String("default"))
        appendWhenChosen(arguments, QStringLiteral("-aspect"), effective.Vaspect.text);
    if (effective.Vcodec.text.isEmpty())
        arguments << QStringLiteral("-vn");
    else
        arguments << QStringLiteral("-vcodec") << videoCodec.arguments;
    arguments << QStringLiteral("-acodec") << audioCodecName(effective.Acodec.text);
    appendWhenChosen(arguments, QStringLiteral("-ar"), effective.ASamplerate.text);
    appendWhenChosen(arguments, QStringLiteral("-ab"), effective.ABitrate.text);
    const QString channels = JobParameters::channelCount(effective.AChannels.text);
    if (!channels.isEmpty())
        arguments << QStringLiteral("-ac") << channels;
    arguments << info.outputFolder + info.outputFileName;

    return {JobArguments(arguments), effective.savedIndexes(), videoCodec.forcesFourThreeAspect};
}

QStringList createFilterValues(const QString &inputPath, const QString &programFolder)
{
    return QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), inputPath}
        + reserveTemporaryJobNames(temporaryJobFolder(programFolder));
}
