/*
 * Copies a catalogue entry's display text, description, picture, icon name and profile file name
 * into a PickedProfile. One template serves both a model index and a standard item. The result can
 * then be put on a job row's Profile cell.
 */
#include "pickedprofile.h"

#include "catalogue/profileroles.h"
#include "jobs/jobrow.h"

#include <QStandardItem>
#include <QTreeWidgetItem>

namespace {
// 'entry' answers data(role) for the roles of a catalogue entry.
template <typename Entry>
PickedProfile profileOf(const Entry &entry)
{
    // A decoration that is missing or does not convert to a QPixmap gives a null pixmap.
    const QVariant picture = entry.data(Qt::DecorationRole);
    return {entry.data(Qt::DisplayRole).toString(), entry.data(ProfileRole::Description).toString(),
            picture.template canConvert<QPixmap>() ? picture.template value<QPixmap>() : QPixmap(),
            entry.data(ProfileRole::IconName).toString(), entry.data(ProfileRole::ProfileFile).toString()};
}
}

PickedProfile pickedProfile(const QModelIndex &index)
{
    return profileOf(index);
}

PickedProfile pickedProfile(const QStandardItem &entry)
{
    return profileOf(entry);
}

void setJobProfile(QTreeWidgetItem *job, const PickedProfile &profile)
{
    job->setText(JobColumn::Profile, profile.name);
    // A null pixmap gives the cell an empty icon.
    job->setIcon(JobColumn::Profile, QIcon(profile.picture));
    // The file name is kept on the row so that jobProfileFile can read it back.
    JobRow(job).setProfileFile(profile.fileName);
}

QString jobProfileFile(const QTreeWidgetItem *job)
{
    return JobRow::of(job).profileFile();
}
