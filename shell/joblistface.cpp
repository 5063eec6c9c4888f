#include "joblistface.h"

#include "jobs/batchlist.h"
#include "jobs/checkedjobtally.h"
#include "jobs/joblistediting.h"
#include "jobs/quietsetters.h"
#include "jobs/selectedjobcontrols.h"
#include "ui_MainWindowForm.h"
#include "windowmenus.h"

#include <QCheckBox>
#include <QHeaderView>

namespace {
constexpr int checkAllIntervalMs = 100;
constexpr Qt::ItemFlags jobRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
constexpr Qt::ItemFlags groupRowFlags = jobRowFlags | Qt::ItemIsDropEnabled;

void setAllEnabled(bool on, std::initializer_list<QWidget *> widgets, std::initializer_list<QAction *> actions = {})
{
    for (QWidget *widget : widgets)
        widget->setEnabled(on);
    for (QAction *action : actions)
        action->setEnabled(on);
}
}

JobListFace::JobListFace(QObject *window, Ui::MainWindow *form, WindowMenus &menus, std::function<bool()> converting)
    : window(window)
    , ui(form)
    , menus(menus)
    , converting(std::move(converting))
{
    checkAllBox = new QCheckBox(ui->treeWidget->header()->viewport());
    checkAllBox->move(14, 3);
    checkAllBox->setObjectName("checkAll");
    checkAllBox->show();
    QObject::connect(checkAllBox, &QCheckBox::clicked, window,
                     [this](bool checked) { setAllJobsChecked(ui->treeWidget, checked); });
    checkedJobTally = new CheckedJobTally(ui->treeWidget, window);
    selectedJobControls = new SelectedJobControls(ui->treeWidget, window);
    QObject::connect(&checkAllTimer, &QTimer::timeout, window, [this] { followCheckBoxes(); });
    checkAllTimer.start(checkAllIntervalMs);
}

void JobListFace::setConvertControlsEnabled(bool on)
{
    setAllEnabled(on, {ui->ConvertePushButton, ui->ProfileDetails, ui->ProfileDevice, ui->groupBox, ui->groupBox_2,
                       ui->label_12, ui->progressAll, ui->PathLine, ui->label_13, ui->PauseButton,
                       ui->horizontalSlider});
    if (!on)
        ui->horizontalSlider->setValue(0);
}

void JobListFace::setJobActionsEnabled(bool on)
{
    setAllEnabled(on, {ui->pushButtonProperties, ui->pushButtonRename, ui->pushButtonRemove, ui->pushButtonClear,
                       ui->PlayButton},
                  {menus.propertiesAction, menus.trimAction, menus.effectAction, menus.cropAction,
                   menus.clearAllAction, menus.removeAction});
}

void JobListFace::setMergeEnabled(bool on)
{
    ui->mergeFile->setEnabled(on);
    menus.mergeAction->setEnabled(on);
}

void JobListFace::setEditControlsEnabled(bool on)
{
    setAllEnabled(on, {ui->editVideo, ui->editVideo_Trim, ui->editVideo_Effect},
                  {menus.trimAction, menus.effectAction, menus.cropAction});
}

void JobListFace::applyJobControlStates()
{
    const JobControlStates states = jobControlStates(ui->treeWidget);
    setAllEnabled(states.properties, {ui->pushButtonProperties}, {menus.propertiesAction});
    setEditControlsEnabled(states.edit);
    setAllEnabled(states.rename, {ui->pushButtonRename});
    setAllEnabled(states.remove, {ui->pushButtonRemove}, {menus.removeAction});
    setAllEnabled(states.clear, {ui->pushButtonClear}, {menus.clearAllAction});
    setAllEnabled(states.play, {ui->PlayButton});
    setMergeEnabled(states.merge);
    setAllEnabled(states.settings, {ui->SettingButton});
}

void JobListFace::showListState(int listed, int checked)
{
    setConvertControlsEnabled(checked > 0);
    if (checked == 0) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->SettingButton), static_cast<QWidget *>(ui->editVideo),
                                static_cast<QWidget *>(ui->editVideo_Trim),
                                static_cast<QWidget *>(ui->editVideo_Effect)})
            widget->setEnabled(false);
    }
    if (listed > 0 && checked == 0) {
        for (QLabel *label : {ui->lab_AudioCodec, ui->lab_FrameRate, ui->lab_OutputFormat, ui->lab_VideoCodec,
                              ui->lab_VideoSize, ui->lab_VodecBitrate})
            clearWhenNotEmpty(label);
    }
    // The welcome picture is drawn by the frame's disabled style.
    ui->frameBackPic->setEnabled(listed > 0);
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

int JobListFace::checkedJobs() const
{
    return checkedJobTally->checkedJobs();
}

void JobListFace::followCheckBoxes()
{
    const CheckAllUpdate update = checkAllUpdate(ui->treeWidget, checkedJobs());
    if (update.boxState)
        setCheckStateWhenDifferent(checkAllBox, *update.boxState);
    if (!update.enableEditButtons || converting())
        return;
    const JobControlStates states = selectedJobControls->states();
    if (states.edit)
        setAllEnabled(true, {ui->editVideo, ui->editVideo_Trim, ui->editVideo_Effect});
    if (states.settings)
        setAllEnabled(true, {ui->SettingButton});
}

void JobListFace::showJobList()
{
    setWelcomePictureVisible(false);
    ui->treeWidget->show();
}

void JobListFace::showWelcomePicture()
{
    ui->MovieWidget->setEnabled(false);
    ui->treeWidget->hide();
    setWelcomePictureVisible(true);
}

void JobListFace::setWelcomePictureVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->frameBackPic), static_cast<QWidget *>(ui->label_26),
                            static_cast<QWidget *>(ui->label_27), static_cast<QWidget *>(ui->label_28)})
        widget->setVisible(visible);
}

void JobListFace::resetListView()
{
    QTreeWidget *list = ui->treeWidget;
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAlternatingRowColors(true);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        item->setFlags(item->childCount() > 0 ? groupRowFlags : jobRowFlags);
    }
}
