#include "mainwindow.h"

#include "jobs/batchscheduler.h"
#include "jobs/checkedjobtally.h"
#include "jobs/selectedjobcontrols.h"
#include "platform/outputfolder.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"
#include "widgets/progressrowlayout.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>

namespace {
constexpr int checkAllIntervalMs = 100;

QString productFolder()
{
    return QFileInfo(defaultOutputFolder()).path();
}
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new MainWindowForm)
{
    // Set on the empty window: set later, they would style every widget of the form again.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    connectTextActivatedSlots();
    setAcceptDrops(true);
    ui->treeWidget->setAcceptDrops(true);
    hideUnusedWidgets();
    setMinimumSize(1000, 700);
    createDefaultFolders();
    fillDeviceCategories();
    setConvertControlsEnabled(false);
    disableIdleControls();
    readSavedFolders();
    buildSnapshotMenu();

    createMainPreview();

    for (QLabel *label : {ui->label_25, ui->label_4, ui->label_3, ui->label_2, ui->label_6, ui->label_5, ui->labelFileName})
        label->clear();
    ui->labelTime->setText("00:00:00 / 00:00:00");
    setUpJobList();
    batchScheduler = new BatchScheduler(ui->treeWidget, this);
    connectBatchScheduler();
    editedItem = &unlistedItem;
    connect(ui->treeWidget, &QTreeWidget::itemDoubleClicked, this, &MainWindow::editItemColumn);
    connect(ui->treeWidget, &QTreeWidget::itemChanged, this, &MainWindow::enterItemColumn);

    ui->frameBackPic->show();
    ui->treeWidget->hide();
    for (QWidget *widget : {static_cast<QWidget *>(ui->PauseContinue), static_cast<QWidget *>(ui->unMuteButton),
                            static_cast<QWidget *>(ui->PauseButton), static_cast<QWidget *>(ui->restoreRect),
                            static_cast<QWidget *>(ui->sysInfo)})
        widget->hide();
    maximised = false;

    buildAddFilesMenu();
    buildMenuBar();
    setJobActionsEnabled(false);
    setMergeEnabled(false);
    skinMaskMargins = {0, 0, 0, 0};
    createContextActions();
    connectJobListEditing();

    setMouseTracking(true);
    ui->treeWidget->setMouseTracking(true);
    createCheckAllBox();
    connectTimers();
    lastFolder = AppSettings().addFolder();
    ui->progressAll->move(1, 1);
    new ProgressRowLayout(ui->widgetProgress, statusRow(), ui->progressAll);
    maskDirty = false;
    setListButtonIcons();
    setUpPeriphery();
    showChooserOfLanguage(savedLanguage());
    parameterPanel = std::make_unique<ParameterPanel>(parameterCombos());
    loadInitialProfiles();
    connectLanguageChoosers();
}

MainWindow::~MainWindow()
{
    delete ui;
}

// A second start knocked: bring the running window to the front.
void MainWindow::receiveMessage(const QString &)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The combos whose slots take the chosen text: their signal is textActivated.
void MainWindow::connectTextActivatedSlots()
{
    connect(ui->ProfileDevice, &QComboBox::textActivated, this, &MainWindow::on_ProfileDevice_activated);
    connect(ui->Vaspect, &QComboBox::textActivated, this, &MainWindow::on_Vaspect_activated);
    connect(ui->VBitrate, &QComboBox::textActivated, this, &MainWindow::on_VBitrate_activated);
}

void MainWindow::hideUnusedWidgets()
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->mainToolBar), static_cast<QWidget *>(ui->pushButton_3),
                            static_cast<QWidget *>(ui->textEdit), static_cast<QWidget *>(ui->comboBox_4),
                            static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->menuBar)})
        widget->hide();
    // The parameter combos keep the current job's choices unseen.
    ui->widgetHide->setFixedHeight(0);
    ui->widgetHide->hide();
    setStatusRowVisible(false);
}

void MainWindow::createDefaultFolders()
{
    for (const QString &folder : {productFolder(), defaultOutputFolder(), defaultSnapshotFolder()})
        QDir().mkpath(folder);
    ui->PathLine->setText(QDir::toNativeSeparators(defaultOutputFolder()));
    snapshotFolder = QDir::toNativeSeparators(defaultSnapshotFolder());
}

// A saved output folder that cannot name a folder (not a full path, the root,
// a file) gives way to the default one, and the user is told. Whether it can
// be written is asked when a batch starts.
void MainWindow::readSavedFolders()
{
    const AppSettings settings;
    const QString saved = settings.outputFolder();
    if (platform::isFolderPath(saved)) {
        ui->PathLine->setText(saved);
    } else {
        showWarning(tr("The output folder \"%1\" of the settings cannot be used. Converted files go to \"%2\".")
                        .arg(saved, ui->PathLine->text()));
    }
    snapshotFolder = settings.snapshotFolder();
}

// Told without waiting for an answer: the window goes on with what it was doing.
void MainWindow::showWarning(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Until a job is listed and selected there is nothing to edit, convert or preview.
void MainWindow::disableIdleControls()
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->SettingButton), static_cast<QWidget *>(ui->editVideo),
                            static_cast<QWidget *>(ui->editVideo_Trim), static_cast<QWidget *>(ui->editVideo_Effect),
                            static_cast<QWidget *>(ui->frameBackPic), static_cast<QWidget *>(ui->StopConvertePushButton),
                            static_cast<QWidget *>(ui->PausePushButton), static_cast<QWidget *>(ui->StopButton),
                            static_cast<QWidget *>(ui->captureButton), static_cast<QWidget *>(ui->MovieWidget)})
        widget->setEnabled(false);
    ui->PauseButton->hide();
}

void MainWindow::setUpJobList()
{
    QTreeWidget *list = ui->treeWidget;
    list->setColumnWidth(0, 40);
    list->setColumnCount(8);
    const int widths[] = {100, 70, 60, 60, 150, 60};
    for (int column = 1; column <= 6; ++column)
        list->setColumnWidth(column, widths[column - 1]);
    list->setAlternatingRowColors(true);
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->header()->setStretchLastSection(true);
    list->setEditTriggers(QAbstractItemView::AllEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDropIndicatorShown(true);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setAllColumnsShowFocus(true);
}

void MainWindow::createCheckAllBox()
{
    checkAllBox = new QCheckBox(ui->treeWidget->header()->viewport());
    checkAllBox->move(14, 3);
    checkAllBox->setObjectName("checkAll");
    checkAllBox->show();
    connect(checkAllBox, &QCheckBox::clicked, this, &MainWindow::changeTreeChecked);
    checkedJobs = new CheckedJobTally(ui->treeWidget, this);
    selectedJobControls = new SelectedJobControls(ui->treeWidget, this);
    connect(&checkAllTimer, &QTimer::timeout, this, &MainWindow::checkBoxAll_timer);
    checkAllTimer.start(checkAllIntervalMs);
}

void MainWindow::connectTimers()
{
    connect(&idleCheckTimer, &QTimer::timeout, this, &MainWindow::checkTimer);
    connect(&openDelayTimer, &QTimer::timeout, this, &MainWindow::opentime);
}

void MainWindow::setListButtonIcons()
{
    ui->mergeFile->setIcon(QIcon("skins/default/btn_merge.png"));
    ui->pushButtonRename->setIcon(QIcon("skins/default/btn_rename.png"));
    ui->pushButtonProperties->setIcon(QIcon("skins/default/btn_properties.png"));
    ui->pushButtonClear->setIcon(QIcon("skins/default/btn_clear.png"));
}

// Each chooser lists the profiles in its own language; the one of the saved
// language is shown. Without a saved language the texts are English, and so is
// the chooser shown.
void MainWindow::showChooserOfLanguage(int language)
{
    const ComboBox *ofLanguage = chooserOfLanguage(language);
    const ComboBox *shown = ofLanguage ? ofLanguage : chooserOfLanguage(int(Language::English));
    for (ComboBox *chooser : languageChoosers())
        chooser->setVisible(chooser == shown);
}
