#pragma once
// What the main window's profile choosers show: the four language choosers, of
// which the one of the interface language is shown, and the chooser in the
// selected job's Profile cell. Their catalogues follow the profiles folder's
// list store by themselves.
#include "catalogue/model.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>

class ComboBox;
class QComboBox;
class QIcon;
class QModelIndex;
class QString;
class QTreeWidget;
class QTreeWidgetItem;
struct PickedProfile;

// The choosers' widgets in the window's form.
struct ProfileChoosersWidgets {
    QList<ComboBox *> languageChoosers; // English, German, French, Japanese
    QTreeWidget *jobList = nullptr;     // the job's chooser goes into its Profile cell
};

class ProfileChoosers : public QObject {
    Q_OBJECT
public:
    explicit ProfileChoosers(const ProfileChoosersWidgets &widgets, QObject *parent = nullptr);

    // Each chooser loads the catalogue in its own language; what cannot be
    // read goes to 'report'.
    void loadCatalogues(const Model::ProblemsReport &report);
    // The chooser of an interface language (1 English .. 4 Japanese) shows;
    // the English one for any other value.
    void showChooserOfLanguage(int language);
    // The chooser of the saved interface language; the English one while none is saved.
    ComboBox *shownChooser() const;
    // The chooser in the selected job's Profile cell; null while there is none.
    ComboBox *jobChooser() const { return jobProfileComboBox; }
    // The job's chooser went with its row.
    void forgetJobChooser() { jobProfileComboBox = nullptr; }

    // The chooser of the previous selection leaves its cell; the list deletes it.
    void removeJobChooser();
    // A job or merge group gets a chooser showing its profile in its Profile cell.
    void placeJobChooser(QTreeWidgetItem *job);
    // The chooser of the saved language shows the job's profile.
    void showJobProfile(const QTreeWidgetItem *job);
    // The four language choosers, and the job's own chooser when asked and
    // there is one, show the picked profile.
    void showProfile(const PickedProfile &profile, bool withJobChooser);
    // Each language chooser shows its catalogue's default.
    void showCatalogueDefaults();
    // A profile whose file cannot be read leaves the recent list and every
    // catalogue; a language chooser that showed it shows the newest recently
    // used profile, the job's chooser its job's profile again.
    void forgetProfile(const QString &profileFile);
    // The newest recently used profile shows on every chooser.
    void showNewestRecentProfile();

signals:
    // A profile picked in a language chooser, for the selected jobs.
    void pickedForSelection(const QModelIndex &index);
    // A profile picked in the job's own chooser, for the current job.
    void pickedForJob(const QModelIndex &index);

private:
    ComboBox *chooserOfLanguage(int language) const;
    QList<ComboBox *> profileChoosers() const;
    static void showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon);

    ProfileChoosersWidgets widgets;
    ComboBox *jobProfileComboBox = nullptr;      // the chooser in the selected job's Profile cell
    QPersistentModelIndex jobProfileChooserCell; // that cell; invalid once its row is gone
};
