#pragma once
// Job rows made the way the add road makes them (the file probed by the real
// encoder, the row appended, its argument list stored), and a look at the
// encoder process the converter started.
#include "jobcore/fileprober.h"
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

// MPEG-4 pictures of 160x120 and MP3 sound in an AVI file.
inline ParameterChoice smallMpeg4Choice()
{
    ParameterChoice choice;
    choice.of(Parameter::Vcodec) = {"MPEG-4", 1};
    choice.of(Parameter::VSize) = {"160x120", 1};
    choice.of(Parameter::VBitrate) = {"300K", 1};
    choice.of(Parameter::VframeRate) = {"Auto", 0};
    choice.of(Parameter::Acodec) = {"mp3", 0};
    choice.of(Parameter::ABitrate) = {"96K", 1};
    return choice;
}

// Appends a job for 'input' converting into 'outputFolder'; the encoder and the
// job's temporary names come from the current directory (the program folder).
inline QTreeWidgetItem *appendProbedJob(QTreeWidget *list, const QString &input, const QString &outputFolder,
                                        bool checked = true, const ParameterChoice &choice = smallMpeg4Choice(),
                                        const QString &outputFormat = "AVI")
{
    ProbeStrings info;
    info.outputFormat = outputFormat;
    FileProber().probeFile(input, outputFolder, info);
    QTreeWidgetItem *job = appendJobItem(list, info, choice);
    storeJobArguments(job, info, choice);
    job->setCheckState(JobColumn::Check, checked ? Qt::Checked : Qt::Unchecked);
    return job;
}

// The process id of this process's child, 0 when it has none.
inline qint64 childProcessId()
{
    const QString parent = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // After the name in brackets: the state, then the parent's id.
        const QList<QByteArray> afterName = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (afterName.size() > 1 && afterName.at(1) == parent.toLatin1())
            return entry.toLongLong();
    }
    return 0;
}
