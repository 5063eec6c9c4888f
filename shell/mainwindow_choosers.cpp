// What the main window's profile choosers show: the four language choosers
// and the chooser in the selected job's Profile cell.
#include "shell/mainwindow.h"

#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilelistfile.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"

#include <QComboBox>
#include <QStandardItem>

// The four language choosers in the order of the language indexes.
QList<ComboBox *> MainWindow::languageChoosers() const
{
    return {ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr, ui->comboBoxProJa};
}

// The chooser of an interface language (1 English, 2 German, 3 French,
// 4 Japanese); none for any other value.
ComboBox *MainWindow::chooserOfLanguage(int language) const
{
    const QList<ComboBox *> choosers = languageChoosers();
    return language >= 1 && language <= choosers.size() ? choosers[language - 1] : nullptr;
}

// The chooser of the saved interface language; the English one while none is
// saved.
ComboBox *MainWindow::shownChooser() const
{
    ComboBox *chooser = chooserOfLanguage(savedLanguage());
    return chooser ? chooser : languageChoosers().first();
}

// The four language choosers, then the job's chooser when there is one.
QList<ComboBox *> MainWindow::profileChoosers() const
{
    QList<ComboBox *> choosers = languageChoosers();
    if (jobProfileComboBox)
        choosers << jobProfileComboBox;
    return choosers;
}

// A pick in a language chooser goes to the selected jobs; made once, with the
// window.
void MainWindow::connectLanguageChoosers()
{
    for (ComboBox *chooser : languageChoosers())
        connect(chooser, &ComboBox::activatedCom, this, &MainWindow::combox3_activated);
}

// A chooser shows its profile as its first item.
void MainWindow::showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon)
{
    if (chooser->count() == 0) {
        chooser->addItem(icon, text);
        return;
    }
    chooser->setItemText(0, text);
    chooser->setItemIcon(0, icon);
}

// The chooser shows the first profile of its catalogue's default group.
void MainWindow::showCatalogueDefault(ComboBox *chooser)
{
    const ProfileList fallback = chooser->catalogueModel()->entries(GroupKey::Fallback);
    if (!fallback.isEmpty())
        showOnChooser(chooser, fallback.first()->text(), fallback.first()->icon());
}

// The four language choosers, and the job's own chooser when asked and there
// is one, show the picked profile.
void MainWindow::showProfileOnChoosers(const PickedProfile &profile, bool withJobChooser)
{
    const QIcon icon(profile.picture);
    for (ComboBox *chooser : languageChoosers())
        showOnChooser(chooser, profile.name, icon);
    if (withJobChooser && jobProfileComboBox)
        showOnChooser(jobProfileComboBox, profile.name, icon);
}

// Every catalogue reloads its user-defined and recently-used groups from their
// list files, as the settings dialog may have changed them. The job's chooser
// shares the catalogue of a language chooser.
void MainWindow::reloadProfileLists()
{
    for (ComboBox *chooser : languageChoosers()) {
        chooser->loaddefined();
        chooser->loadrecent();
    }
}

// Every catalogue reloads its lists; the newest recently-used
// profile is then shown on every chooser and heads each catalogue's
// recently-used list. A missing, broken or empty list file changes no display.
// The jobs keep their profiles: the callers set them from what was picked,
// which the list file lacks when recording the pick failed.
void MainWindow::refreshRecentProfile()
{
    reloadProfileLists();
    ProfileListFile file = recentListFile(profilesFolder());
    if (file.read() != ProfileListFile::ReadResult::Read)
        return;
    const QList<ProfileListEntry> newest = file.entries(1);
    if (newest.isEmpty() || newest.first().text.isEmpty())
        return;
    const ProfileListEntry &entry = newest.first();
    const PickedProfile profile{entry.text, entry.description, QPixmap(imagesFolder() + entry.iconName),
                                entry.iconName, entry.profileFile};
    for (ComboBox *chooser : profileChoosers())
        showOnChooser(chooser, profile.name, QIcon(profile.picture));
    for (ComboBox *chooser : languageChoosers()) {
        chooser->catalogueModel()->addRecentItem(file.groupKey(), profile.name, profile.description,
                                                 profile.picture, profile.iconName, profile.fileName);
        chooser->catalogueModel()->switchGroup(GroupKey::Recent);
    }
}
