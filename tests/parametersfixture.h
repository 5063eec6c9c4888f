#pragma once
// What the parameter and profile tests read of a job row, and how they give
// it a profile: a catalogue entry as a chooser announces it, and a profiles
// folder of their own to write in.
#include "jobs/jobrow.h"
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTreeWidgetItem>

inline QStringList argumentsOf(const QTreeWidgetItem *job)
{
    return JobRow::of(job).arguments().toStringList();
}

inline QStringList savedIndexesOf(const QTreeWidgetItem *job)
{
    return JobRow::of(job).savedIndexes();
}

// The value after an option in a job's arguments; empty without the option.
inline QString optionValue(const QTreeWidgetItem *job, const QString &option)
{
    const QStringList arguments = argumentsOf(job);
    const qsizetype at = arguments.indexOf(option);
    return at < 0 ? QString() : arguments.value(at + 1);
}

// A catalogue entry of 'catalogue' naming the profile's display text and file.
inline QModelIndex profileEntry(QStandardItemModel &catalogue, const QString &name, const QString &fileName)
{
    constexpr int profileFileRole = 104;
    auto *entry = new QStandardItem(name);
    entry->setData(fileName, profileFileRole);
    catalogue.appendRow(entry);
    return entry->index();
}

// The program folder's profiles are shared with every test: this replaces
// the scratch folder's link to them by a copy of the shipped profiles.
inline QString copyShippedProfiles(const ScratchProgramFolder &programFolder)
{
    const QString profiles = programFolder.filePath("profiles");
    QFile::remove(profiles);
    QDir().mkdir(profiles);
    for (const char *name : {"mp4_video.format.xml", "mp3_audio.format.xml"})
        QFile::copy(builtProgramFolder() + "/profiles/" + name, profiles + "/" + QString(name));
    return profiles;
}
