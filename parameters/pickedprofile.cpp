#include "pickedprofile.h"

#include "catalogue/profileroles.h"
#include "jobs/jobrow.h"

#include <QTreeWidgetItem>

PickedProfile pickedProfile(const QModelIndex &index)
{
    const QVariant picture = index.data(Qt::DecorationRole);
    return {index.data(Qt::DisplayRole).toString(), index.data(ProfileRole::Description).toString(),
            picture.canConvert<QPixmap>() ? picture.value<QPixmap>() : QPixmap(),
            index.data(ProfileRole::IconName).toString(), index.data(ProfileRole::ProfileFile).toString()};
}

void setJobProfile(QTreeWidgetItem *job, const PickedProfile &profile)
{
    job->setText(JobColumn::Profile, profile.name);
    job->setIcon(JobColumn::Profile, QIcon(profile.picture));
    JobRow(job).setProfileFile(profile.fileName);
}

QString jobProfileFile(const QTreeWidgetItem *job)
{
    return JobRow::of(job).profileFile();
}
