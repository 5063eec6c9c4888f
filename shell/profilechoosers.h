#pragma once
// What the main window's profile choosers show: the four language choosers, of
// which the one of the interface language is shown, and the chooser in the
// selected job's Profile cell.
#include "catalogue/model.h"

#include <QList>
#include <QPersistentModelIndex>
#include <functional>

class ComboBox;
class QComboBox;
class QIcon;
class QModelIndex;
class QObject;
class QString;
class QTreeWidgetItem;
struct PickedProfile;

namespace Ui {
class MainWindow;
}

class ProfileChoosers {
public:
    using Pick = std::function<void(const QModelIndex &)>;
    // A pick in a language chooser goes to 'pickForSelection', one in the
    // job's chooser to 'pickForJob'; 'context' is the window.
    ProfileChoosers(QObject *context, Ui::MainWindow *form, Pick pickForSelection, Pick pickForJob);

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
    // Every catalogue reloads its user-defined and recently-used groups; a
    // chooser that showed a user-defined profile now gone shows the newest
    // recently used one.
    void reloadProfileLists();
    // A profile whose file cannot be read leaves the recent list and every
    // catalogue; a language chooser that showed it shows the newest recently
    // used profile, the job's chooser the profile of 'currentJob' again.
    void forgetProfile(const QString &profileFile);
    // The lists reload, and the newest recently used profile shows on every chooser.
    void refreshRecentProfile();

private:
    // The four language choosers in the order of the language indexes.
    QList<ComboBox *> languageChoosers() const;
    ComboBox *chooserOfLanguage(int language) const;
    QList<ComboBox *> profileChoosers() const;
    static void showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon);

    QObject *context;
    Ui::MainWindow *ui;
    Pick pickForJob;
    ComboBox *jobProfileComboBox = nullptr;      // the chooser in the selected job's Profile cell
    QPersistentModelIndex jobProfileChooserCell; // that cell; invalid once its row is gone
};
