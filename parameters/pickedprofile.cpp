#include "pickedprofile.h"

#include "jobs/jobrow.h"

#include <QTreeWidgetItem>

namespace {
// The catalogue entry's roles.
constexpr int descriptionRole = 100;
constexpr int iconNameRole = 103;
constexpr int profileFileRole = 104;
}

PickedProfile pickedProfile(const QModelIndex &index)
{
    const QVariant picture = index.data(Qt::DecorationRole);
    return {index.data(Qt::DisplayRole).toString(), index.data(descriptionRole).toString(),
            picture.canConvert<QPixmap>() ? picture.value<QPixmap>() : QPixmap(),
            index.data(iconNameRole).toString(), index.data(profileFileRole).toString()};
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
