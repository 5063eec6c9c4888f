/*
 * Keeps the widgets around the job list in step with it. The constructor puts a check-all box on
 * the list's header, creates the checked-job tally and the selected-job controls, and starts a
 * poll that runs followCheckBoxes to keep that box and the edit buttons in line with the rows. The
 * set…Enabled methods switch buttons together with their menu actions, while showListState and
 * showIdleListState work out the conversion controls, info labels and welcome picture from the
 * counts of listed and checked jobs. relabel redoes the header texts and widths, the jobs' states
 * and the welcome picture's style sheet.
 */
#include "joblistface.h"

#include "jobs/batchlist.h"
#include "jobs/checkedjobtally.h"
#include "jobs/joblistediting.h"
#include "jobs/quietsetters.h"
#include "jobs/selectedjobcontrols.h"
#include "widgets/language.h"
#include "windowmenus.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTreeWidget>

namespace {
// The poll's period: followCheckBoxes runs ten times a second.
constexpr int checkAllIntervalMs = 100;
constexpr Qt::ItemFlags jobRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
// Only group rows take drops, so a job dragged onto a merge group goes into it, while a job row
// never takes another.
constexpr Qt::ItemFlags groupRowFlags = jobRowFlags | Qt::ItemIsDropEnabled;

// Every widget and action gets the same state; callers that switch only widgets leave 'actions'
// empty.
void setAllEnabled(bool on, const QList<QWidget *> &widgets, const QList<QAction *> &actions = {})
{
    for (QWidget *widget : widgets)
        widget->setEnabled(on);
    for (QAction *action : actions)
        action->setEnabled(on);
}
}

JobListFace::JobListFace(QObject *window, const JobListFaceWidgets &widgets, WindowMenus &menus,
                         std::function<bool()> converting)
    : window(window)
    , widgets(widgets)
    , menus(menus)
    , converting(std::move(converting))
{
    // On the header's viewport, over the first column, whose header label is left blank for it; a
    // click checks or unchecks every job at once.
    checkAllBox = new QCheckBox(this->widgets.jobList->header()->viewport());
    checkAllBox->move(14, 3);
    checkAllBox->setObjectName("checkAll");
    checkAllBox->show();
    QObject::connect(checkAllBox, &QCheckBox::clicked, window,
                     [this](bool checked) { setAllJobsChecked(this->widgets.jobList, checked); });
    // These helpers and the connections are parented to or bound to 'window', since this face is
    // not a QObject itself.
    checkedJobTally = new CheckedJobTally(this->widgets.jobList, window);
    selectedJobControls = new SelectedJobControls(this->widgets.jobList, window);
    QObject::connect(&checkAllTimer, &QTimer::timeout, window, [this] { followCheckBoxes(); });
    QObject::connect(menus.selectAllContextAction, &QAction::triggered, window, [this] { checkAllJobs(); });
    // The poll starts at once and keeps running for as long as the face lives.
    checkAllTimer.start(checkAllIntervalMs);
}

void JobListFace::setConvertControlsEnabled(bool on)
{
    setAllEnabled(on, widgets.convertControls);
    // The preview's slider goes back to its start while nothing is checked.
    if (!on)
        widgets.previewPosition->setValue(0);
}

void JobListFace::setJobActionsEnabled(bool on)
{
    setAllEnabled(on, {widgets.properties, widgets.rename, widgets.remove, widgets.clear, widgets.play},
                  {menus.propertiesAction, menus.trimAction, menus.effectAction, menus.cropAction,
                   menus.clearAllAction, menus.removeAction});
}

void JobListFace::setMergeEnabled(bool on)
{
    widgets.merge->setEnabled(on);
    menus.mergeAction->setEnabled(on);
}

void JobListFace::setEditControlsEnabled(bool on)
{
    setAllEnabled(on, widgets.editButtons, {menus.trimAction, menus.effectAction, menus.cropAction});
}

void JobListFace::applyJobControlStates()
{
    // One state per control, computed from the list's selection and current row; the edit state
    // also covers the trim, effect and crop menu entries.
    const JobControlStates states = jobControlStates(widgets.jobList);
    setAllEnabled(states.properties, {widgets.properties}, {menus.propertiesAction});
    setEditControlsEnabled(states.edit);
    setAllEnabled(states.rename, {widgets.rename});
    setAllEnabled(states.remove, {widgets.remove}, {menus.removeAction});
    setAllEnabled(states.clear, {widgets.clear}, {menus.clearAllAction});
    setAllEnabled(states.play, {widgets.play});
    setMergeEnabled(states.merge);
    setAllEnabled(states.settings, {widgets.settings});
}

void JobListFace::showListState(int listed, int checked)
{
    // For example, 3 listed and 0 checked turns off conversion, Advance and the edit buttons,
    // clears the info labels and hides the welcome picture; with 0 listed the labels are left as
    // they are.
    setConvertControlsEnabled(checked > 0);
    if (checked == 0) {
        widgets.settings->setEnabled(false);
        setAllEnabled(false, widgets.editButtons);
    }
    if (listed > 0 && checked == 0) {
        for (QLabel *label : widgets.infoLabels)
            clearWhenNotEmpty(label);
    }
    // The welcome picture is drawn by the frame's disabled style.
    widgets.welcomePicture->setEnabled(listed > 0);
    setWelcomePictureVisible(listed == 0);
}

void JobListFace::showCheckAllState(int listed, int checked)
{
    setCheckStateWhenDifferent(checkAllBox, checkAllState(listed, checked));
}

void JobListFace::uncheckAllBox()
{
    checkAllBox->setCheckState(Qt::Unchecked);
}

void JobListFace::checkAllJobs()
{
    setAllJobsChecked(widgets.jobList, true);
}

void JobListFace::showIdleListState(int listed)
{
    const int checked = checkedJobs();
    showCheckAllState(listed, checked);
    showListState(listed, checked);
}

int JobListFace::checkedJobs() const
{
    return checkedJobTally->checkedJobs();
}

void JobListFace::followCheckBoxes()
{
    // The header box changes only when the update carries a state for it.
    const CheckAllUpdate update = checkAllUpdate(widgets.jobList, checkedJobs());
    if (update.boxState)
        setCheckStateWhenDifferent(checkAllBox, *update.boxState);
    // This only ever turns controls on; turning them off is left to showListState and the
    // set…Enabled methods, and nothing comes on while a batch runs.
    if (!update.enableEditButtons || converting())
        return;
    const JobControlStates states = selectedJobControls->states();
    if (states.edit)
        setAllEnabled(true, widgets.editButtons);
    if (states.settings)
        widgets.settings->setEnabled(true);
}

void JobListFace::showAddedJobs()
{
    // An enabled properties entry marks the job actions as already on, so later additions leave
    // them alone.
    if (!menus.propertiesAction->isEnabled())
        setJobActionsEnabled(true);
    showJobList();
}

void JobListFace::showJobList()
{
    setWelcomePictureVisible(false);
    widgets.jobList->show();
}

void JobListFace::showWelcomePicture()
{
    widgets.movieArea->setEnabled(false);
    widgets.jobList->hide();
    setWelcomePictureVisible(true);
}

void JobListFace::setWelcomePictureVisible(bool visible)
{
    widgets.welcomePicture->setVisible(visible);
    for (QWidget *hint : widgets.welcomeHints)
        hint->setVisible(visible);
}

void JobListFace::resetListView()
{
    QTreeWidget *list = widgets.jobList;
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAlternatingRowColors(true);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        // Flags are set again on every top-level row, so a row that gained or lost children gets
        // the matching flags.
        item->setFlags(item->childCount() > 0 ? groupRowFlags : jobRowFlags);
    }
}

void JobListFace::relabel(int language)
{
    widgets.jobList->setHeaderLabels({"", tr("Name"), tr("Status"), tr("Original"), tr("Output"), tr("Profile"),
                                      tr("Size"), tr("Output File")});
    fitHeader();
    relabelStates(widgets.jobList);
    const QString styleSheet = welcomeStyleSheet(language);
    // A language without its own welcome style sheet gets the English one.
    widgets.welcomePicture->setStyleSheet(styleSheet.isEmpty() ? welcomeStyleSheet(int(Language::English))
                                                               : styleSheet);
    widgets.welcomePicture->update();
}

// A column is never narrower than its header text; the fixed check-box column stays as it is.
void JobListFace::fitHeader()
{
    QHeaderView *header = widgets.jobList->header();
    for (int column = 0; column < header->count(); ++column) {
        // Sections are only widened, never shrunk, so widths the user set stay.
        if (header->sectionResizeMode(column) != QHeaderView::Fixed)
            header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}
