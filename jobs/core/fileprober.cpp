#include "fileprober.h"

#include "platform/processcontrol.h"

#include <QProcess>

void splitInputPath(const QString &path, ProbeStrings &info)
{
    const qsizetype lastSlash = path.lastIndexOf('/');
    info.inputFileName = path.mid(lastSlash + 1);
    info.inputFolder = path.left(lastSlash + 1);
    const qsizetype lastDot = info.inputFileName.lastIndexOf('.');
    info.sourceSuffix = lastDot < 0 ? QString() : info.inputFileName.mid(lastDot + 1);
}

bool isRejectedExtension(const QString &suffix)
{
    static const QStringList rejected = {"avs", "ifo", "ppm", "gif", "docx", "txt", "dll", "exe", "",
                                         "rar", "lib", "css", "qss", "jpg", "bmp", "png"};
    return rejected.contains(suffix.toLower());
}

QString outputFolderFromText(const QString &folderText)
{
    if (folderText.isEmpty() || folderText.endsWith('/'))
        return folderText;
    return folderText + '/';
}

QString outputFileNameFor(const QString &inputFileName, const QString &outputFormat)
{
    return inputFileName.left(inputFileName.lastIndexOf('.') + 1) + outputFormat.toLower();
}

FileProber::FileProber(const QString &programFolder)
    : encoderPath(QDir(programFolder).filePath(QStringLiteral("mrqenc")))
{
}

QString FileProber::runEncoderProbe(const QString &path) const
{
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    platform::endWithParent(encoder);
    encoder.start(encoderPath, {QStringLiteral("-i"), path});
    if (!encoder.waitForStarted())
        return QString();
    if (!encoder.waitForFinished(probeTimeoutMs)) {
        encoder.kill();
        encoder.waitForFinished();
    }
    return QString::fromUtf8(encoder.readAll());
}

ProbeOutcome FileProber::probeFile(const QString &path, const QString &outputFolderText, ProbeStrings &info) const
{
    ProbeOutcome outcome;
    if (path.isEmpty())
        return outcome;
    splitInputPath(path, info);
    if (isRejectedExtension(info.sourceSuffix))
        return outcome;

    outcome.encoderText = runEncoderProbe(path);
    outcome.verdict = parseProbeOutput(outcome.encoderText, info);
    info.outputFolder = outputFolderFromText(outputFolderText);
    info.outputFileName = outputFileNameFor(info.inputFileName, info.outputFormat);
    return outcome;
}
