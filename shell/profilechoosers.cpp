#include "profilechoosers.h"

#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilelists.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "jobs/jobrow.h"
#include "parameters/pickedprofile.h"
#include "settings/settings.h"
#include "widgets/language.h"

#include <QStandardItem>
#include <QTreeWidget>

ProfileChoosers::ProfileChoosers(const ProfileChoosersWidgets &widgets, QObject *parent)
    : QObject(parent)
    , widgets(widgets)
{
    for (ComboBox *chooser : widgets.languageChoosers)
        connect(chooser, &ComboBox::activatedCom, this, &ProfileChoosers::pickedForSelection);
}

ComboBox *ProfileChoosers::chooserOfLanguage(int language) const
{
    const QList<ComboBox *> &choosers = widgets.languageChoosers;
    return language >= 1 && language <= choosers.size() ? choosers[language - 1] : nullptr;
}

ComboBox *ProfileChoosers::shownChooser() const
{
    ComboBox *chooser = chooserOfLanguage(savedLanguage());
    return chooser ? chooser : widgets.languageChoosers.first();
}

// The four language choosers, then the job's chooser when there is one.
QList<ComboBox *> ProfileChoosers::profileChoosers() const
{
    QList<ComboBox *> choosers = widgets.languageChoosers;
    if (jobProfileComboBox)
        choosers << jobProfileComboBox;
    return choosers;
}

void ProfileChoosers::loadCatalogues(const Model::ProblemsReport &report)
{
    for (int language = 1; language <= 4; ++language)
        chooserOfLanguage(language)->loadCatalogue(catalogueLanguage(language), report);
}

void ProfileChoosers::showChooserOfLanguage(int language)
{
    const ComboBox *ofLanguage = chooserOfLanguage(language);
    const ComboBox *shown = ofLanguage ? ofLanguage : chooserOfLanguage(int(Language::English));
    for (ComboBox *chooser : widgets.languageChoosers)
        chooser->setVisible(chooser == shown);
}

// A chooser shows its profile as its first item.
void ProfileChoosers::showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon)
{
    if (chooser->count() == 0) {
        chooser->addItem(icon, text);
        return;
    }
    chooser->setItemText(0, text);
    chooser->setItemIcon(0, icon);
}

// Each chooser shows the first profile of its catalogue's default group.
void ProfileChoosers::showCatalogueDefaults()
{
    for (ComboBox *chooser : widgets.languageChoosers) {
        const ProfileList fallback = chooser->catalogueModel()->entries(GroupKey::Fallback);
        if (!fallback.isEmpty())
            showOnChooser(chooser, fallback.first()->text(), fallback.first()->icon());
    }
}

void ProfileChoosers::showProfile(const PickedProfile &profile, bool withJobChooser)
{
    const QIcon icon(profile.picture);
    for (ComboBox *chooser : widgets.languageChoosers)
        showOnChooser(chooser, profile.name, icon);
    if (withJobChooser && jobProfileComboBox)
        showOnChooser(jobProfileComboBox, profile.name, icon);
}

// The job's chooser then shows its job's profile again.
void ProfileChoosers::forgetProfile(const QString &profileFile)
{
    ProfileLists::ofFolder(profilesFolder()).forgetProfile(profileFile);
    const QString jobProfile = jobProfileChooserCell.data().toString();
    if (jobProfileComboBox && !jobProfile.isEmpty())
        showOnChooser(jobProfileComboBox, jobProfile, jobProfileChooserCell.data(Qt::DecorationRole).value<QIcon>());
}

// The newest recently-used profile then heads each catalogue's recently-used
// list. A missing, broken or empty list file changes no display. The jobs keep
// their profiles: the callers set them from what was picked, which the list
// file lacks when recording the pick failed.
void ProfileChoosers::showNewestRecentProfile()
{
    const ProfileListRead recent = ProfileLists::ofFolder(profilesFolder()).recent();
    if (recent.entries.isEmpty() || recent.entries.first().text.isEmpty())
        return;
    const ProfileListEntry &entry = recent.entries.first();
    const PickedProfile profile{entry.text, entry.description, QPixmap(imagesFolder() + entry.iconName),
                                entry.iconName, entry.profileFile};
    for (ComboBox *chooser : profileChoosers())
        showOnChooser(chooser, profile.name, QIcon(profile.picture));
    for (ComboBox *chooser : widgets.languageChoosers) {
        chooser->catalogueModel()->addRecentItem(recent.groupKey, profile.name, profile.description,
                                                 profile.picture, profile.iconName, profile.fileName);
        chooser->catalogueModel()->switchGroup(GroupKey::Recent);
    }
}

// Found without a walk over the list.
void ProfileChoosers::removeJobChooser()
{
    if (jobProfileChooserCell.isValid())
        widgets.jobList->setIndexWidget(jobProfileChooserCell, nullptr);
    jobProfileChooserCell = QPersistentModelIndex();
    jobProfileComboBox = nullptr;
}

// The row owns the chooser. It shares the catalogue of the interface
// language's own chooser, loaded and kept up to date there, and is made in the
// list's viewport, where the cell keeps it (a move would style it again). A
// merge member gets none.
void ProfileChoosers::placeJobChooser(QTreeWidgetItem *job)
{
    if (job->parent())
        return;
    auto *chooser = new ComboBox(shownChooser()->catalogueModel(), widgets.jobList->viewport());
    chooser->hideWidget();
    if (!job->text(JobColumn::Profile).isEmpty())
        showOnChooser(chooser, job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
    connect(chooser, &ComboBox::activatedCom, this, &ProfileChoosers::pickedForJob);
    widgets.jobList->setItemWidget(job, JobColumn::Profile, chooser);
    jobProfileChooserCell = widgets.jobList->indexFromItem(job, JobColumn::Profile);
    jobProfileComboBox = chooser;
}

void ProfileChoosers::showJobProfile(const QTreeWidgetItem *job)
{
    if (QComboBox *chooser = chooserOfLanguage(savedLanguage()))
        showOnChooser(chooser, job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
}
