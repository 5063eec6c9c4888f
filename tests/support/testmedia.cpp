#include "testmedia.h"

#include <QDir>
#include <QProcess>
#include <QFile>

QString mediaPath(const QString &fileName)
{
    return QDir(qEnvironmentVariable("TEST_MEDIA_DIR")).filePath(fileName);
}

QString builtProgramFolder()
{
    return qEnvironmentVariable("APP_DIR");
}

ScratchProgramFolder::ScratchProgramFolder(const QString &parent)
    : folder(parent.isEmpty() ? QTemporaryDir() : QTemporaryDir(parent + "/program-XXXXXX"))
    , previousDirectory(QDir::currentPath())
{
    const QDir built(builtProgramFolder());
    const QStringList keepPrivate = {"zozidezor.ini", "tmp", "profiles", "partial"};
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (keepPrivate.contains(entry))
            continue;
        if (parent.isEmpty())
            QFile::link(built.filePath(entry), folder.filePath(entry));
        else
            QProcess::execute("cp", {"-R", built.filePath(entry), folder.filePath(entry)});
    }
    QDir(folder.path()).mkdir("tmp");
    // The profiles folder is written to (the recently used list): a copy of its own.
    QDir(folder.path()).mkdir("profiles");
    const QDir builtProfiles(built.filePath("profiles"));
    for (const QString &entry : builtProfiles.entryList(QDir::Files))
        QFile::copy(builtProfiles.filePath(entry), folder.filePath("profiles/" + entry));
    QDir::setCurrent(folder.path());
}

ScratchProgramFolder::~ScratchProgramFolder()
{
    QDir::setCurrent(previousDirectory);
}

IpodPresetFolder::IpodPresetFolder()
{
    QFile preset(folder.filePath("x264/ipod.ffpreset"));
    written = QDir(folder.path()).mkpath("x264") && preset.open(QIODevice::WriteOnly)
        && preset.write("max_size=640x480\nmax_frame_rate=30\nmax_video_bitrate=1500\nmax_audio_bitrate=160\n") > 0;
}
