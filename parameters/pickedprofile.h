#pragma once
// A profile picked in a profile chooser, as plain values taken from its
// catalogue entry at once (the entry's model may change its lists later).
#include <QIcon>
#include <QModelIndex>
#include <QPixmap>
#include <QString>

class QStandardItem;
class QTreeWidgetItem;

struct PickedProfile {
    QString name;         // the display text
    QString description;
    QPixmap picture;
    QString iconName;     // icon file name in "images/"
    QString fileName;     // profile file name in "profiles/"
};

PickedProfile pickedProfile(const QModelIndex &index);
PickedProfile pickedProfile(const QStandardItem &entry);

// The job's Profile cell shows the profile and keeps its file name.
void setJobProfile(QTreeWidgetItem *job, const PickedProfile &profile);

// The file name of the job's profile; empty when none was applied.
QString jobProfileFile(const QTreeWidgetItem *job);
