#include "mainwindow.h"

#include "batchconversion.h"
#include "editlauncher.h"
#include "jobadding.h"
#include "joblistactions.h"
#include "joblistface.h"
#include "platform/outputfolder.h"
#include "previewtransport.h"
#include "profilerow.h"
#include "progressrow.h"
#include "settings/settings.h"
#include "shutdownafterbatch.h"
#include "ui_MainWindowForm.h"
#include "windowchrome.h"
#include "windowclose.h"
#include "windowdialogs.h"
#include "windowlanguage.h"
#include "windowmenus.h"
#include "windowwarning.h"

#include <QDir>
#include <QHeaderView>

namespace {
QString productFolder()
{
    return QFileInfo(defaultOutputFolder()).path();
}
}

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(AreasInSteps{}, parent)
{
    for (const std::function<void()> &step : areaSteps())
        step();
}

MainWindow::MainWindow(AreasInSteps, QWidget *parent)
    : QMainWindow(parent)
    , ui(new MainWindowForm)
{
    // Set on the empty window: set later, they would style every widget of the form again.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    chrome = std::make_unique<WindowChrome>(this, ui);
    progressRow = std::make_unique<ProgressRow>(ui);
    connectTextActivatedSlots();
    setAcceptDrops(true);
    ui->treeWidget->setAcceptDrops(true);
    hideUnusedWidgets();
    setMinimumSize(1000, 700);
    createDefaultFolders();
    menus = std::make_unique<WindowMenus>(this, ui);
    connectMenus();
    language = std::make_unique<WindowLanguage>(this, ui, *menus, *progressRow,
                                                 [this](int chosen) { followLanguageSwitch(chosen); });
    listFace = std::make_unique<JobListFace>(this, ui, *menus, [this] { return isConverting(); });
    listFace->setConvertControlsEnabled(false);
    disableIdleControls();
    preview = std::make_unique<PreviewTransport>(this, ui);

    for (QLabel *label : {ui->label_25, ui->label_4, ui->label_3, ui->label_2, ui->label_6, ui->label_5, ui->labelFileName})
        label->clear();
    ui->labelTime->setText("00:00:00 / 00:00:00");
    setUpJobList();
    connect(ui->treeWidget, &QTreeWidget::itemDoubleClicked, this, &MainWindow::editItemColumn);
    connect(ui->treeWidget, &QTreeWidget::itemChanged, this, &MainWindow::enterItemColumn);

    ui->frameBackPic->show();
    ui->treeWidget->hide();
    for (QWidget *widget : {static_cast<QWidget *>(ui->PauseContinue), static_cast<QWidget *>(ui->unMuteButton),
                            static_cast<QWidget *>(ui->PauseButton), static_cast<QWidget *>(ui->sysInfo)})
        widget->hide();
    listFace->setJobActionsEnabled(false);
    listFace->setMergeEnabled(false);

    setMouseTracking(true);
    ui->treeWidget->setMouseTracking(true);
    ui->progressAll->move(1, 1);
    setListButtonIcons();
    language->loadSaved();
    // Told once the saved language and the window's own title are in force.
    readSavedFolder();
    ui->MovieWidget->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    delete ui;
}

// The areas that act on the jobs, and the dialogs, once the saved language is
// in force: the profile row (which loads the catalogues of all four choosers),
// then the rest.
QList<std::function<void()>> MainWindow::areaSteps()
{
    return {[this] {
                shutdown = std::make_unique<ShutdownAfterBatch>(this);
                profileRow = std::make_unique<ProfileRow>(this, ui, *preview);
            },
            [this] {
                conversion = std::make_unique<BatchConversion>(
                    this, ui, BatchSurroundings{*listFace, *progressRow, *menus, *profileRow, *preview, *shutdown});
                adding = std::make_unique<JobAdding>(this, ui, *listFace, *profileRow, *conversion, *menus,
                                                     [this] { opentime(); });
                listActions = std::make_unique<JobListActions>(
                    this, ui,
                    JobListSurroundings{*listFace, *profileRow, *preview, *conversion, *progressRow, *menus});
                editLauncher = std::make_unique<EditLauncher>(ui, *preview, *conversion);
                dialogs = std::make_unique<WindowDialogs>(this, ui, *preview, *menus, *shutdown);
                windowClose = std::make_unique<WindowClose>(this, ui, *conversion, *preview, *shutdown);
            }};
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
    progressRow->setVisible(false);
}

void MainWindow::createDefaultFolders()
{
    for (const QString &folder : {productFolder(), defaultOutputFolder(), defaultSnapshotFolder()})
        QDir().mkpath(folder);
    ui->PathLine->setText(QDir::toNativeSeparators(defaultOutputFolder()));
}

// A saved output folder that cannot name a folder (not a full path, the root,
// a file) gives way to the default one, and the user is told. Whether it can
// be written is asked when a batch starts.
void MainWindow::readSavedFolder()
{
    const QString saved = AppSettings().outputFolder();
    if (platform::isFolderPath(saved)) {
        ui->PathLine->setText(saved);
    } else {
        showWarning(this, tr("The output folder \"%1\" of the settings cannot be used. Converted files go to \"%2\".")
                              .arg(saved, ui->PathLine->text()));
    }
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

void MainWindow::setListButtonIcons()
{
    ui->mergeFile->setIcon(QIcon("skins/default/btn_merge.png"));
    ui->pushButtonRename->setIcon(QIcon("skins/default/btn_rename.png"));
    ui->pushButtonProperties->setIcon(QIcon("skins/default/btn_properties.png"));
    ui->pushButtonClear->setIcon(QIcon("skins/default/btn_clear.png"));
}
