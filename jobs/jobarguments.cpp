#include "jobarguments.h"

#include "temporaryjobfiles.h"

#include "codectables.h"
#include "jobroles.h"

#include <QFile>
#include <QTreeWidgetItem>

namespace {
const QString fourThreeAspect = QStringLiteral("4:3");
constexpr int fourThreeAspectIndex = 1;

// Appends the option with the choice's text when the choice has a text.
void appendWhenChosen(QStringList &arguments, const QString &option, const QString &text)
{
    if (!text.isEmpty())
        arguments << option << text;
}

QString frameSizeValue(const QString &frameSizeText, const QString &sourceFrameSize)
{
    return frameSizeText == QLatin1String("Auto") ? sourceFrameSize : frameSizeText;
}

// A frame-rate text such as "25fps" without its unit.
QString frameRateValue(const QString &frameRateText)
{
    QString rate = frameRateText;
    rate.chop(3);
    return rate;
}

QString channelCount(const QString &channelsText)
{
    if (channelsText == QLatin1String("Mono"))
        return QStringLiteral("1");
    if (channelsText == QLatin1String("Stereo"))
        return QStringLiteral("2");
    if (channelsText == QLatin1String("5.1"))
        return QStringLiteral("6");
    return QString();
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
        arguments << QStringLiteral("-s") << frameSizeValue(effective.VSize.text, sourceFrameSize);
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
    const QString channels = channelCount(effective.AChannels.text);
    if (!channels.isEmpty())
        arguments << QStringLiteral("-ac") << channels;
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
