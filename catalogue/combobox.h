#pragma once
// The profile chooser: a combo box holding one item, the chosen profile, whose
// drop-down is a two-column panel: the groups of the catalogue with a search
// line under them on the left, the profiles of the group under the pointer (or
// the search result) on the right. A click on a profile shows it, records it
// first among the recently used profiles and announces it. Closed, it shows
// the chosen name cut with "…" where it is too long, and its tool tip then
// gives the name and the profile's description whole. A chooser with its own
// catalogue keeps the catalogue's user-defined and recently used groups as the
// profiles folder's list store says.
#include "catalogue/model.h"
#include "catalogue/profilelists.h"

#include <QComboBox>
#include <QModelIndex>
#include <QPixmap>
#include <QString>

class ClearLabel;
class ListView;
class QLineEdit;
class QStyleOptionComboBox;

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    // Builds its own catalogue model holding the recent list, cut to its
    // limit; loadCatalogue then brings the catalogue. The model follows the
    // list store from then on.
    explicit ComboBox(QWidget *parent = nullptr);
    // Shows 'catalogue', loaded already and shared with other choosers; it
    // must outlive this chooser. Reads no file and builds no model; shows the
    // catalogue's first recent profile, else its default one. The chooser that
    // owns the catalogue keeps it up to date.
    ComboBox(Model *catalogue, QWidget *parent);
    ~ComboBox() override;

    // Loads the catalogue in 'language' ("en", "de", "fr", "ja") and the
    // user-defined profiles; when nothing was used yet, the chooser then
    // shows the first general video profile. What cannot be read is told as
    // Model::setLanguage says.
    void loadCatalogue(const QString &language, const Model::ProblemsReport &report = {});

    Model *catalogueModel() const { return profileModel; }
    ListView *groupList() const { return groupView; }
    ListView *profileList() const { return itemView; }
    QLineEdit *searchLine() const { return searchEdit; }

    bool isNotDefined(const QString &name) const;
    // The chosen name as the closed chooser draws it, and its tool tip.
    QString shownText() const;
    QString shownToolTip() const;
    // The list store of the profiles folder, which records the picks.
    ProfileLists &listStore() const { return lists; }

signals:
    void activatedCom(const QModelIndex &index);
    void mousepressCom();

public slots:
    void itemViewClicked(const QModelIndex &index);
    void groupViewClicked(const QModelIndex &index);
    void ClearText();
    void HandleTextChanged(const QString &str);
    void findChange(const QString &text);
    void hideWidget();
    void mousePressEvent(QMouseEvent *e) override;
    // The profile file of the profile with this display text; empty for none.
    QString getxmlfile(const QString &name) const;
    void setDisplayItem(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    // Return in the search line picks the first profile of the list shown; a
    // button other than the left one leaves the open popup open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list files changed: the user-defined and recent groups are read
    // again. A user-defined profile the chooser showed that is gone gives way
    // to the newest recent profile, else the default one.
    void followLists();
    // A profile whose file cannot be read leaves the catalogue's lists, under
    // each name it had there and the recent list's 'names'; shown, it gives
    // way as in followLists.
    void dropProfile(const QString &profileFile, const QStringList &names);
    QModelIndex announcedIndex(const std::shared_ptr<ProfileEntry> &picked, const QString &groupKey);
    QString elidedName(const QStyleOptionComboBox &option) const;
    QVariant profileData(const QString &name, int role) const;
    ProfileListEntry firstRecentEntry() const;
    void showDefaultWhenEmpty();
    void showNewestProfile();
    void buildPopupPanel();
    void fitPopupToNames();
    void connectPanel();
    void showEntry(const QString &text, const QString &iconName);
    void loadListIntoModel(const ProfileListRead &list);

    ListView *groupView = nullptr;
    ListView *itemView = nullptr;
    QLineEdit *searchEdit = nullptr;
    ClearLabel *clearLabel = nullptr;
    QWidget *popupContainer = nullptr;
    Model *profileModel;
    QModelIndex hoveredGroup;
    QString imagesDir;
    ProfileLists &lists;
};
