#include "model.h"

#include "cataloguefiles.h"
#include "profileroles.h"
#include "programfolders.h"

#include <QDebug>
#include <QMessageBox>
#include <functional>
#include <QStandardItemModel>

namespace {
QPixmap pictureOf(const QString &iconName)
{
    return iconName.isEmpty() ? QPixmap() : QPixmap(imagesFolder() + iconName);
}

void removeWhere(ProfileList &list, const std::function<bool(const ProfileEntry &)> &matches)
{
    list.removeIf([&matches](const std::shared_ptr<ProfileEntry> &entry) { return matches(*entry); });
}

bool hasText(const ProfileEntry &entry, const QString &text)
{
    return entry.data(Qt::DisplayRole).toString() == text;
}
}

Model::Model(QObject *parent)
    : QAbstractListModel(parent)
    , groups(new QStandardItemModel(this))
    , allList(std::make_shared<ProfileList>())
{
    appendGroupRow(tr("Recently Used"), pictureOf(QStringLiteral("group_recent.png")), GroupKey::Recent);
    appendGroupRow(tr("All Profiles"), pictureOf(QStringLiteral("group_all.png")), GroupKey::All);
    groupLists.insert(GroupKey::All, allList);
    groupLists.insert(GroupKey::Recent, std::make_shared<ProfileList>());
}

Model::~Model() = default;

// One box, whatever the number: the first few problems as they are, with the
// count when there are more; every problem goes to the error output.
void Model::reportUnreadFiles(const QStringList &problems, const ProblemsReport &report)
{
    constexpr int shownProblems = 3;
    for (const QString &problem : problems)
        qWarning().noquote() << problem;
    QString text = problems.mid(0, shownProblems).join(QStringLiteral("\n\n"));
    if (problems.size() > shownProblems)
        text = tr("%1 profile files could not be read. The first of them:").arg(problems.size()) + QStringLiteral("\n\n")
            + text + QStringLiteral("\n\n") + tr("The error output lists them all.");
    if (report)
        report(tr("Load"), text);
    else
        QMessageBox::warning(nullptr, tr("Load"), text);
}

void Model::setLanguage(const QString &languageCode, const ProblemsReport &report)
{
    language = languageCode;
    bool firstRead = false;
    const std::shared_ptr<const CatalogueFiles> files = sharedCatalogueFiles(profilesFolder(), &firstRead);
    if (firstRead && !files->problems.isEmpty())
        reportUnreadFiles(files->problems, report);
    if (files->templateRead)
        load(*files);
}

void Model::retitleFixedGroups()
{
    for (int row = 0; row < groups->rowCount(); ++row) {
        QStandardItem *group = groups->item(row);
        const QString key = group->data(ProfileRole::GroupKey).toString();
        if (key == GroupKey::Recent)
            group->setText(tr("Recently Used"));
        else if (key == GroupKey::All)
            group->setText(tr("All Profiles"));
    }
}

// The groups of the template in its order, then its profiles; groups that
// stayed empty go, but for the user-defined and recent ones.
void Model::load(const CatalogueFiles &files)
{
    beginResetModel();
    for (const CatalogueGroup &group : files.groups) {
        appendGroupRow(group.title(language), pictureOf(group.iconName), group.key);
        groupLists.insert(group.key, std::make_shared<ProfileList>());
    }
    for (const CatalogueProfile &profile : files.profiles) {
        if (const std::shared_ptr<ProfileList> list = groupLists.value(profile.groupKey)) {
            const auto entry = newEntry(profile.groupKey, profile.displayText(language),
                                        profile.description.in(language), pictureOf(profile.iconName),
                                        profile.iconName, profile.fileName);
            list->append(entry);
            allList->append(entry);
        }
    }
    pruneEmptyGroups();
    currentList = groupLists.isEmpty() ? nullptr : groupLists.first();
    endResetModel();
}

void Model::appendGroupRow(const QString &title, const QPixmap &icon, const QString &key)
{
    auto *row = new QStandardItem(title);
    row->setData(icon, Qt::DecorationRole);
    row->setData(key, ProfileRole::GroupKey);
    row->setEditable(false);
    groups->appendRow(row);
}

void Model::pruneEmptyGroups()
{
    for (auto group = groupLists.begin(); group != groupLists.end();) {
        if (group.key() == GroupKey::UserDefined || group.key() == GroupKey::Recent || !group.value()->isEmpty()) {
            ++group;
            continue;
        }
        for (int row = groups->rowCount() - 1; row >= 0; --row) {
            if (groups->item(row)->data(ProfileRole::GroupKey).toString() == group.key())
                groups->removeRow(row);
        }
        group = groupLists.erase(group);
    }
}

int Model::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !currentList)
        return 0;
    return int(currentList->size());
}

QVariant Model::data(const QModelIndex &index, int role) const
{
    const std::shared_ptr<ProfileEntry> shown = entry(index);
    if (!shown)
        return QVariant();
    return shown->data(role == Qt::ToolTipRole ? ProfileRole::Description : role);
}

std::shared_ptr<ProfileEntry> Model::entry(const QModelIndex &index) const
{
    if (!currentList || !index.isValid() || index.model() != this || index.row() >= currentList->size())
        return nullptr;
    return currentList->at(index.row());
}

QModelIndex Model::indexOf(const std::shared_ptr<ProfileEntry> &wanted) const
{
    const qsizetype row = currentList ? currentList->indexOf(wanted) : -1;
    return row < 0 ? QModelIndex() : index(int(row));
}

ProfileList Model::entries(const QString &groupKey) const
{
    const std::shared_ptr<ProfileList> list = groupLists.value(groupKey);
    return list ? *list : ProfileList();
}

void Model::makeCurrent(std::shared_ptr<ProfileList> list)
{
    beginResetModel();
    currentList = std::move(list);
    endResetModel();
}

void Model::setGroup(const QString &groupKey)
{
    if (groupLists.contains(groupKey))
        makeCurrent(groupLists.value(groupKey));
}

void Model::setGroup(const QModelIndex &groupIndex)
{
    setGroup(groupIndex.data(ProfileRole::GroupKey).toString());
}

void Model::showFound(const ProfileList &found)
{
    makeCurrent(std::make_shared<ProfileList>(found));
}

std::shared_ptr<ProfileEntry> Model::newEntry(const QString &groupKey, const QString &text,
                                              const QString &description, const QPixmap &icon,
                                              const QString &iconName, const QString &profileFile) const
{
    auto entry = std::make_shared<ProfileEntry>(text);
    entry->setData(icon, Qt::DecorationRole);
    entry->setData(groupKey, ProfileRole::GroupKey);
    entry->setData(description, ProfileRole::Description);
    entry->setData(iconName, ProfileRole::IconName);
    entry->setData(profileFile, ProfileRole::ProfileFile);
    return entry;
}

// Changes the group's list and makes it current, announced; a key without a
// group leaves no current list.
void Model::changeList(const QString &groupKey, const std::function<void(ProfileList &)> &change)
{
    const std::shared_ptr<ProfileList> list = groupLists.value(groupKey);
    beginResetModel();
    if (list)
        change(*list);
    currentList = list;
    endResetModel();
}

void Model::appendItem(const QString &groupKey, const QString &text, const QString &description,
                       const QPixmap &icon, const QString &iconName, const QString &profileFile)
{
    changeList(groupKey, [&](ProfileList &list) {
        const auto entry = newEntry(groupKey, text, description, icon, iconName, profileFile);
        list.append(entry);
        if (groupKey != GroupKey::Recent)
            allList->append(entry);
    });
}

void Model::addDefinedItem(const QString &groupKey, const QString &text, const QString &description,
                           const QPixmap &icon, const QString &iconName, const QString &profileFile)
{
    changeList(groupKey, [&](ProfileList &list) {
        const auto entry = newEntry(groupKey, text, description, icon, iconName, profileFile);
        list.prepend(entry);
        allList->append(entry);
    });
}

void Model::addRecentItem(const QString &groupKey, const QString &text, const QString &description,
                          const QPixmap &icon, const QString &iconName, const QString &profileFile)
{
    changeList(groupKey, [&](ProfileList &list) {
        removeWhere(list, [&text](const ProfileEntry &entry) { return hasText(entry, text); });
        list.prepend(newEntry(groupKey, text, description, icon, iconName, profileFile));
        if (list.size() > recentLimit)
            list.removeLast();
    });
}

void Model::switchGroup(const QString &groupKey, const QString &, const QString &, const QPixmap &,
                        const QString &, const QString &)
{
    makeCurrent(groupLists.value(groupKey));
}

void Model::removeItemByName(const QString &text)
{
    beginResetModel();
    for (const QString &key : {GroupKey::UserDefined, GroupKey::All, GroupKey::Recent}) {
        if (const std::shared_ptr<ProfileList> list = groupLists.value(key))
            removeWhere(*list, [&text](const ProfileEntry &entry) { return hasText(entry, text); });
    }
    currentList = groupLists.value(GroupKey::UserDefined);
    endResetModel();
}

void Model::clearGroup(const QString &groupKey)
{
    const std::shared_ptr<ProfileList> list = groupLists.value(groupKey);
    if (!list)
        return;
    beginResetModel();
    for (const std::shared_ptr<ProfileEntry> &entry : std::as_const(*list))
        allList->removeOne(entry);
    list->clear();
    endResetModel();
}
