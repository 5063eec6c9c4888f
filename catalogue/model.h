#pragma once
// The profile catalogue of one profile chooser: the groups (the chooser's left
// list, through groupModel()) and, per group, a list of profiles. The model's
// rows are the profiles of one group at a time, the current list.
#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

class QStandardItem;
class QStandardItemModel;
struct CatalogueFiles;

// One profile of a list: a standard item carrying the roles of ProfileRole. A
// catalogue or user-defined profile is shared by its group's list and the all
// list; a recent entry is a separate one.
using ProfileEntry = QStandardItem;
using ProfileList = QList<std::shared_ptr<ProfileEntry>>;

class Model : public QAbstractListModel {
    Q_OBJECT

public:
    explicit Model(QObject *parent = nullptr);
    ~Model() override;

    // How what could not be read is told: a title and a text.
    using ProblemsReport = std::function<void(const QString &title, const QString &text)>;
    // Loads the catalogue of the profiles folder in 'language' ("en", "de",
    // "fr" or "ja"). The folder's files are read once per process and shared
    // by every model; what cannot be read is told once, when the files are
    // first read: to 'report' when given, else in a warning box of its own.
    void setLanguage(const QString &language, const ProblemsReport &report = {});
    // Titles "Recently Used" and "All Profiles" in the interface language.
    void retitleFixedGroups();

    QStandardItemModel *groupModel() const { return groups; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The four adding operations make the group's list current without a
    // reset; a key without a group leaves no current list and adds nothing.
    void appendItem(const QString &groupKey, const QString &text, const QString &description, const QPixmap &icon,
                    const QString &iconName, const QString &profileFile);
    void addDefinedItem(const QString &groupKey, const QString &text, const QString &description,
                        const QPixmap &icon, const QString &iconName, const QString &profileFile);
    // At the front, once per display text, at most 8 entries.
    void addRecentItem(const QString &groupKey, const QString &text, const QString &description,
                       const QPixmap &icon, const QString &iconName, const QString &profileFile);
    void switchGroup(const QString &groupKey, const QString &text = QString(), const QString &description = QString(),
                     const QPixmap &icon = QPixmap(), const QString &iconName = QString(),
                     const QString &profileFile = QString());
    // Removes the profiles of this display text from the user-defined, all and
    // recent lists; the user-defined list becomes current.
    void removeItemByName(const QString &text);
    // Empties a group's list; its entries also leave the all list.
    void clearGroup(const QString &groupKey);

    // The profiles of a group, in order (empty for an unknown key).
    ProfileList entries(const QString &groupKey) const;
    bool hasGroup(const QString &groupKey) const { return groupLists.contains(groupKey); }
    // Makes 'found' the current list, with a reset; it is kept under no key.
    void showFound(const ProfileList &found);
    // The entry a row of the current list shows, and the row of an entry in it.
    std::shared_ptr<ProfileEntry> entry(const QModelIndex &index) const;
    QModelIndex indexOf(const std::shared_ptr<ProfileEntry> &entry) const;

    static constexpr int recentLimit = 8;

public slots:
    // Makes the group's list current with a reset; an unknown key changes nothing.
    void setGroup(const QString &groupKey);
    void setGroup(const QModelIndex &groupIndex);

private:
    static void reportUnreadFiles(const QStringList &problems, const ProblemsReport &report);
    void load(const CatalogueFiles &files);
    void appendGroupRow(const QString &title, const QPixmap &icon, const QString &key);
    void pruneEmptyGroups();
    void makeCurrent(std::shared_ptr<ProfileList> list);
    void changeList(const QString &groupKey, const std::function<void(ProfileList &)> &change);
    std::shared_ptr<ProfileEntry> newEntry(const QString &groupKey, const QString &text, const QString &description,
                                           const QPixmap &icon, const QString &iconName,
                                           const QString &profileFile) const;

    QString language;
    QStandardItemModel *groups;
    QMap<QString, std::shared_ptr<ProfileList>> groupLists;  // by key, in plain string order
    std::shared_ptr<ProfileList> currentList;                 // none until the first load
    std::shared_ptr<ProfileList> allList;
};
