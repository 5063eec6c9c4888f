/*
 * Builds the main window from its designer form, hands each area of the window only the widgets
 * and menu entries it acts on, and wires the areas' signals to one another. The AreasInSteps
 * constructor makes the form and the areas that need no job data: chrome, progress row, menus,
 * language, list face and preview. areaSteps then returns two steps that make the remaining areas
 * and, last, connect them all. The plain constructor runs those steps at once. The builder
 * functions in the anonymous namespace are the only place that decides which form widget goes to
 * which area.
 */
#include "mainwindow.h"

#include "batchconversion.h"
#include "editlauncher.h"
#include "jobadding.h"
#include "joblistactions.h"
#include "jobs/jobrow.h"
#include "joblistface.h"
#include "platform/outputfolder.h"
#include "player/mainpreview.h"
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
// The parent of the default output folder, taken with QFileInfo::path: for "/a/b/Output" this
// gives "/a/b".
QString productFolder()
{
    return QFileInfo(defaultOutputFolder()).path();
}

// These widgets stay part of the form but are never shown by this window.
void hideUnusedWidgets(const MainWindowForm &form)
{
    for (QWidget *widget : {static_cast<QWidget *>(form.mainToolBar), static_cast<QWidget *>(form.pushButton_3),
                            static_cast<QWidget *>(form.textEdit), static_cast<QWidget *>(form.comboBox_4),
                            static_cast<QWidget *>(form.label_12), static_cast<QWidget *>(form.menuBar)})
        widget->hide();
    // The parameter combos keep the current job's choices unseen.
    form.widgetHide->setFixedHeight(0);
    form.widgetHide->hide();
}

// mkpath also creates missing parents and does nothing for a folder that already exists. Its
// result is not checked here.
void createDefaultFolders(QLineEdit *outputFolder)
{
    for (const QString &folder : {productFolder(), defaultOutputFolder(), defaultSnapshotFolder()})
        QDir().mkpath(folder);
    // The line edit shows the default folder first, so readSavedFolder can name it as the fallback
    // when the saved folder is refused.
    outputFolder->setText(QDir::toNativeSeparators(defaultOutputFolder()));
}

// A saved output folder that cannot name a folder (not a full path, the root,
// a file) gives way to the default one, and the user is told. Whether it can
// be written is asked when a batch starts.
void readSavedFolder(QMainWindow *window, QLineEdit *outputFolder)
{
    const QString saved = AppSettings().outputFolder();
    if (platform::isFolderPath(saved)) {
        outputFolder->setText(saved);
    } else {
        // %2 is the line edit's current text. That is the default folder only because
        // createDefaultFolders ran before this call in the constructor.
        showWarning(window,
                    MainWindow::tr("The output folder \"%1\" of the settings cannot be used. Converted files go to \"%2\".")
                        .arg(saved, outputFolder->text()));
    }
}

// Until a job is listed and selected there is nothing to edit, convert or preview.
void disableIdleControls(const MainWindowForm &form)
{
    for (QWidget *widget : {static_cast<QWidget *>(form.SettingButton), static_cast<QWidget *>(form.editVideo),
                            static_cast<QWidget *>(form.editVideo_Trim), static_cast<QWidget *>(form.editVideo_Effect),
                            static_cast<QWidget *>(form.frameBackPic), static_cast<QWidget *>(form.StopConvertePushButton),
                            static_cast<QWidget *>(form.PausePushButton), static_cast<QWidget *>(form.StopButton),
                            static_cast<QWidget *>(form.captureButton), static_cast<QWidget *>(form.MovieWidget)})
        widget->setEnabled(false);
    // The pause button is hidden rather than disabled, and the constructor hides it again.
    form.PauseButton->hide();
}

void setUpJobList(QTreeWidget *list)
{
    list->setColumnWidth(0, 40);
    list->setColumnCount(8);
    // Column c gets widths[c - 1]: column 1 gets 100 pixels and column 6 gets 60. Column 7, the
    // last of the eight, gets no width and stretches to fill the row (setStretchLastSection
    // below).
    const int widths[] = {100, 70, 60, 60, 150, 60};
    for (int column = 1; column <= 6; ++column)
        list->setColumnWidth(column, widths[column - 1]);
    list->setAlternatingRowColors(true);
    // Column 0 keeps its 40 pixels; the user cannot drag it wider.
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

void setListButtonIcons(const MainWindowForm &form)
{
    // The icon paths are relative, so they resolve against the current working directory. A
    // missing file leaves the button without an icon.
    form.mergeFile->setIcon(QIcon("skins/default/btn_merge.png"));
    form.pushButtonRename->setIcon(QIcon("skins/default/btn_rename.png"));
    form.pushButtonProperties->setIcon(QIcon("skins/default/btn_properties.png"));
    form.pushButtonClear->setIcon(QIcon("skins/default/btn_clear.png"));
}

ChromeWidgets chromeWidgets(const MainWindowForm &form)
{
    return {form.horizontalLayout_2, form.maximizedAll, form.restoreRect, form.minimaziAll};
}

ProgressRowWidgets progressRowWidgets(const MainWindowForm &form)
{
    return {form.widgetProgress, form.progressAll, form.labelShowState,
            {form.labelShowStateA, form.labelShowStateB, form.labelShowStateC, form.labelShowStateD,
             form.labelShowStateE, form.labelShowStateF}};
}

ProfileRowWidgets profileRowWidgets(const MainWindowForm &form, const QWidget &window)
{
    ProfileRowWidgets widgets;
    // The four language combos are listed in the same order as the English, German, French and
    // Japanese actions in languageWidgets. The job list comes with them.
    widgets.choosers = {{form.comboBoxProfile, form.comboBoxProDE, form.comboBoxProFr, form.comboBoxProJa},
                        form.treeWidget};
    widgets.category = form.ProfileDevice;
    // Unlike the other widgets, the parameter combos are looked up from the window itself. This
    // runs only in an area step, after setupUi has filled the window.
    widgets.parameters = ParameterCombos::foundIn(window);
    widgets.jobList = form.treeWidget;
    // These are the same six labels as in jobListFaceWidgets, listed in a different order.
    widgets.infoLabels = {form.lab_AudioCodec, form.lab_OutputFormat, form.lab_FrameRate,
                          form.lab_VideoCodec,  form.lab_VideoSize,    form.lab_VodecBitrate};
    widgets.settingsButton = form.SettingButton;
    return widgets;
}

LanguageWidgets languageWidgets(const MainWindowForm &form, const WindowMenus &menus)
{
    return {form.labeltext,
            {form.label_13, form.label_10},
            form.SettingButton,
            {menus.englishAction, menus.germanAction, menus.frenchAction, menus.japaneseAction}};
}

MenuPlaces menuPlaces(const MainWindowForm &form)
{
    return {form.setCaptureButton, form.AddFile, form.horizontalLayout_Menu};
}

EditLauncherWidgets editLauncherWidgets(const MainWindowForm &form, const WindowMenus &menus)
{
    return {form.treeWidget,
            {form.AddFile, form.treeWidget, form.ConvertePushButton, form.PauseContinue, form.label_13, form.PathLine,
             form.PlayButton, form.horizontalSlider, form.volumeHSlider, form.unMuteButton, form.MuteButton},
            {form.editVideo, menus.cropAction},
            {form.editVideo_Trim, menus.trimAction},
            {form.editVideo_Effect, menus.effectAction}};
}

JobListFaceWidgets jobListFaceWidgets(const MainWindowForm &form)
{
    JobListFaceWidgets widgets;
    widgets.jobList = form.treeWidget;
    widgets.convertControls = {form.ConvertePushButton, form.ProfileDetails, form.ProfileDevice, form.groupBox,
                               form.groupBox_2,         form.label_12,       form.progressAll,   form.PathLine,
                               form.label_13,           form.PauseButton,    form.horizontalSlider};
    widgets.previewPosition = form.horizontalSlider;
    widgets.properties = form.pushButtonProperties;
    widgets.rename = form.pushButtonRename;
    widgets.remove = form.pushButtonRemove;
    widgets.clear = form.pushButtonClear;
    widgets.play = form.PlayButton;
    widgets.merge = form.mergeFile;
    widgets.settings = form.SettingButton;
    widgets.editButtons = {form.editVideo, form.editVideo_Trim, form.editVideo_Effect};
    widgets.infoLabels = {form.lab_AudioCodec, form.lab_FrameRate, form.lab_OutputFormat,
                          form.lab_VideoCodec, form.lab_VideoSize, form.lab_VodecBitrate};
    widgets.welcomePicture = form.frameBackPic;
    widgets.welcomeHints = {form.label_26, form.label_27, form.label_28};
    widgets.movieArea = form.MovieWidget;
    return widgets;
}

// The job's chooser is passed as a function, so BatchConversion gets whatever chooser the profile
// row holds at the moment it asks, not the one that existed when it was built.
BatchWidgets batchWidgets(const MainWindowForm &form, const WindowMenus &menus, std::function<QWidget *()> jobChooser)
{
    BatchWidgets widgets;
    widgets.jobList = form.treeWidget;
    widgets.convert = form.ConvertePushButton;
    widgets.pause = form.PausePushButton;
    widgets.resume = form.PauseContinue;
    widgets.stop = form.StopConvertePushButton;
    widgets.log = form.textEdit;
    // These are the controls and actions handed to BatchConversion, in addition to its own
    // buttons.
    widgets.jobEditingControls = {form.AddFile,         form.mergeFile,        form.pushButtonClear,  form.pushButtonRemove,
                                  form.pushButtonRename, form.browsePushButton, form.SettingButton,    form.editVideo,
                                  form.editVideo_Trim,   form.editVideo_Effect, form.comboBoxProfile,  form.comboBoxProDE,
                                  form.comboBoxProFr,    form.comboBoxProJa};
    widgets.jobEditingActions = {menus.openFilesAction, menus.openFolderAction, menus.trimAction,
                                 menus.effectAction, menus.cropAction, menus.mergeAction, menus.removeAction,
                                 menus.clearAllAction, menus.addFilesContextAction, menus.deleteContextAction,
                                 menus.cleanContextAction};
    widgets.jobChooser = std::move(jobChooser);
    return widgets;
}

JobListActionsWidgets jobListActionsWidgets(const MainWindowForm &form, const WindowMenus &menus)
{
    JobListActionsWidgets widgets;
    widgets.jobList = form.treeWidget;
    widgets.outputFolder = form.PathLine;
    widgets.convert = form.ConvertePushButton;
    widgets.merge = form.mergeFile;
    widgets.rename = form.pushButtonRename;
    widgets.remove = form.pushButtonRemove;
    widgets.clear = form.pushButtonClear;
    widgets.properties = form.pushButtonProperties;
    widgets.openOutputFolder = form.openPushButton;
    widgets.chooseOutputFolder = form.browsePushButton;
    widgets.contextMenu = {menus.addFilesContextAction, menus.deleteContextAction, menus.cleanContextAction,
                           menus.selectAllContextAction, menus.fileInfoContextAction};
    widgets.menuEntries = {menus.propertiesAction, menus.mergeAction, menus.removeAction, menus.clearAllAction};
    return widgets;
}

JobAddingWidgets jobAddingWidgets(const MainWindowForm &form, const WindowMenus &menus)
{
    return {form.treeWidget, form.textEdit, form.AddFile, {menus.openFilesAction, menus.addFilesContextAction},
            menus.openFolderAction};
}

DialogEntries dialogEntries(const MainWindowForm &form, const WindowMenus &menus)
{
    return {form.preference,        menus.preferenceAction, menus.checkUpdateAction,
            menus.aboutAction,      menus.supportAction,    menus.homepageAction};
}

PreviewWidgets previewWidgets(const MainWindowForm &form, const WindowMenus &menus)
{
    PreviewWidgets widgets;
    TransportControls &transport = widgets.transport;
    transport.movieArea = form.MovieWidget;
    transport.focusHome = form.treeWidget;
    transport.play = form.PlayButton;
    transport.pause = form.PauseButton;
    transport.stop = form.StopButton;
    transport.capture = form.captureButton;
    transport.mute = form.MuteButton;
    transport.unMute = form.unMuteButton;
    transport.position = form.horizontalSlider;
    transport.volume = form.volumeHSlider;
    transport.time = form.labelTime;
    widgets.jobList = form.treeWidget;
    widgets.snapshotMenu = form.setCaptureButton;
    widgets.snapshotEntries = {menus.setSnapshotFolderAction,
                               menus.openSnapshotFolderAction,
                               {menus.tiffAction, menus.bmpAction, menus.pngAction, menus.jpgHighAction,
                                menus.jpgStandardAction, menus.jpgLowAction}};
    widgets.fileName = form.labelFileName;
    widgets.log = form.textEdit;
    return widgets;
}
}

// Runs every area step right away, so the window is complete when this returns. The start-up
// instead runs the same steps one at a time behind its splash.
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
    // Everything below reads widgets of the form, so the form must be set up first.
    ui->setupUi(this);
    chrome = std::make_unique<WindowChrome>(this, chromeWidgets(*ui));
    progressRow = std::make_unique<ProgressRow>(progressRowWidgets(*ui));
    // The lambda dereferences progressRow, which is made on the line above, before the chrome can
    // emit.
    connect(chrome.get(), &WindowChrome::widthChanged, this, [this](int width) { progressRow->fitToWindowWidth(width); });
    setAcceptDrops(true);
    ui->treeWidget->setAcceptDrops(true);
    hideUnusedWidgets(*ui);
    // The progress row stays hidden until a batch shows its converting layout.
    progressRow->setVisible(false);
    setMinimumSize(1000, 700);
    createDefaultFolders(ui->PathLine);
    // The menus must exist before the language and list-face areas, because their widget lists
    // take the menus' actions.
    menus = std::make_unique<WindowMenus>(this, menuPlaces(*ui));
    language = std::make_unique<WindowLanguage>(this, languageWidgets(*ui, *menus), [this] { ui->retranslateUi(this); });
    // isConverting is passed as a function, so the list face asks whether a batch is running at
    // the moment it needs the answer.
    listFace = std::make_unique<JobListFace>(this, jobListFaceWidgets(*ui), *menus, [this] { return isConverting(); });
    // This relabels only the areas made in this constructor. The areas made in areaSteps relabel
    // through a second connection in connectAreas. Qt calls both connections in the order they
    // were made, so this one runs first.
    connect(language.get(), &WindowLanguage::languageChanged, this, [this](int chosen) {
        listFace->relabel(chosen);
        menus->relabel();
        menus->checkLanguage(chosen);
        progressRow->layOut();
    });
    // Convert controls stay off until a job is listed. connectAdding then enables the convert
    // button.
    listFace->setConvertControlsEnabled(false);
    disableIdleControls(*ui);
    preview = std::make_unique<PreviewTransport>(this, previewWidgets(*ui, *menus));

    // Clears the text these labels carry from the form until a job is shown.
    for (QLabel *label : {ui->label_25, ui->label_4, ui->label_3, ui->label_2, ui->label_6, ui->label_5, ui->labelFileName})
        label->clear();
    ui->labelTime->setText("00:00:00 / 00:00:00");
    setUpJobList(ui->treeWidget);

    // The welcome picture stands in for the job list until jobs are added and showAddedJobs
    // reveals the list.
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
    setListButtonIcons(*ui);
    // The saved language is loaded before areaSteps runs, so the areas made in those steps start
    // in that language.
    language->loadSaved();
    // Told once the saved language and the window's own title are in force.
    readSavedFolder(this, ui->PathLine);
}

MainWindow::~MainWindow()
{
    // Deletes only the form struct. Its widgets are children of the window and are destroyed by
    // QWidget's destructor, which runs after the area members are destroyed in reverse declaration
    // order.
    delete ui;
}

// The areas that act on the jobs, and the dialogs, once the saved language is
// in force: the profile row (which loads the catalogues of all four choosers),
// then the rest.
QList<std::function<void()>> MainWindow::areaSteps()
{
    // The first step makes the profile row. The second step's lambdas and connectAreas dereference
    // it, so the steps must run in this order.
    return {[this] {
                shutdown = std::make_unique<ShutdownAfterBatch>(this);
                profileRow = std::make_unique<ProfileRow>(this, profileRowWidgets(*ui, *this));
            },
            [this] {
                // The job's chooser is read from the profile row each time BatchConversion asks,
                // since the chooser is replaced or removed as the selection changes.
                conversion = std::make_unique<BatchConversion>(
                    this, batchWidgets(*ui, *menus, [this]() -> QWidget * { return profileRow->choosers().jobChooser(); }));
                // JobAdding and JobListActions both get the window's selectionFollowing, which
                // connectAreas holds during a batch. The output folder is read from the line edit
                // each time a job is added, so a folder chosen in the preferences applies to later
                // additions.
                adding = std::make_unique<JobAdding>(
                    this, jobAddingWidgets(*ui, *menus), selectionFollowing,
                    [this] { return ui->PathLine->text(); }, [this] { return profileRow->newJobProfile(); });
                listActions = std::make_unique<JobListActions>(
                    this, jobListActionsWidgets(*ui, *menus), selectionFollowing,
                    [this]() -> const QWidget * { return profileRow->choosers().jobChooser(); },
                    [this] { return isConverting(); });
                editLauncher = std::make_unique<EditLauncher>(editLauncherWidgets(*ui, *menus), [this] { return isConverting(); });
                // The preference values are gathered when the dialog asks for them, so it always
                // sees the current folder and snapshot settings.
                dialogs = std::make_unique<WindowDialogs>(this, dialogEntries(*ui, *menus), [this] {
                    return PreferenceValues{ui->PathLine->text(), preview->snapshotFolder(), preview->snapshotFormat()};
                });
                windowClose = std::make_unique<WindowClose>(this, CloseWidgets{ui->treeWidget, ui->closeAll, menus->exitAction},
                                                            [this] { return isConverting(); });
                // Connecting comes last, after every area exists, because the lambdas dereference
                // conversion, editLauncher, windowClose, profileRow, dialogs, adding and
                // listActions.
                connectAreas();
            }};
}

// What one area changes that others show. A batch's layouts show in the
// progress row, the list's surroundings and the following of the list's
// selection, and a completed one arms the shutdown; the main preview goes
// before the edit dialog opens and when the window closes, and the idle poll
// rests while the dialog runs. A playing preview waits while the profile
// settings dialog is open.
void MainWindow::connectAreas()
{
    BatchConversion *batch = conversion.get();
    // Any preview that can be stopped is stopped before the batch starts.
    connect(batch, &BatchConversion::aboutToStart, this, [this] { preview->stopWhileStoppable(); });
    connect(batch, &BatchConversion::convertingLayoutShown, this, [this] {
        progressRow->setVisible(true);
        listFace->setConvertControlsEnabled(false);
        // Selection following is held from this point until idleLayoutShown lets it go below.
        selectionFollowing.hold();
        progressRow->resetBar();
    });
    connect(batch, &BatchConversion::idleLayoutShown, this, [this] {
        selectionFollowing.letGo();
        progressRow->clearStateLine();
        progressRow->setVisible(false);
        progressRow->resetBar();
    });
    connect(batch, &BatchConversion::batchCompleted, this, [this] {
        // The shutdown is armed on each completed batch. The check boxes are unchecked only when
        // the list still has rows.
        shutdown->armAfterBatch();
        if (ui->treeWidget->topLevelItemCount() > 0)
            listFace->uncheckAllBox();
    });
    connect(batch, &BatchConversion::progressChanged, this,
            [this](int overallPercent, const QString &percentText, const QString &elapsedText,
                   const QString &remainingText) {
                progressRow->showProgress(overallPercent, percentText, elapsedText, remainingText);
            });
    // Passes the count of listed jobs that the idle poll found to the list face.
    connect(batch, &BatchConversion::idleListPolled, this, [this](int listed) { listFace->showIdleListState(listed); });
    connect(editLauncher.get(), &EditLauncher::aboutToEdit, this, [this] { preview->preview().tearDown(); });
    // holdIdlePoll and armIdlePoll pair around the edit dialog, so the poll rests only while the
    // dialog is open.
    connect(editLauncher.get(), &EditLauncher::dialogOpened, this, [this] { conversion->holdIdlePoll(); });
    connect(editLauncher.get(), &EditLauncher::logged, this,
            [this](const QString &text) { conversion->appendToLog(text); });
    connect(editLauncher.get(), &EditLauncher::dialogClosed, this, [this] { conversion->armIdlePoll(); });
    // When the user confirms stopping at close, the running batch is stopped.
    connect(windowClose.get(), &WindowClose::stopAsked, this, [this] { conversion->stop(); });
    connect(windowClose.get(), &WindowClose::closing, this, [this] {
        shutdown->cancel();
        preview->preview().tearDown();
    });
    // This is connected after the idleLayoutShown lambda above, so Qt runs that lambda first and
    // the layout is already idle when WindowClose learns the batch ended.
    connect(batch, &BatchConversion::idleLayoutShown, windowClose.get(), &WindowClose::batchEnded);
    // pauseForDialog and resumeAfterDialog pair around the profile settings dialog.
    connect(profileRow.get(), &ProfileRow::settingsDialogOpening, this, [this] { preview->pauseForDialog(); });
    connect(profileRow.get(), &ProfileRow::settingsDialogClosed, this, [this] { preview->resumeAfterDialog(); });
    connectAdding();
    connectListActions();
    connectPreferences();
    // The areas made after the saved language was loaded relabel on a switch.
    connect(language.get(), &WindowLanguage::languageChanged, this, [this](int chosen) {
        dialogs->relabel();
        adding->relabel();
        listActions->relabel();
        // The profile row shows the chooser that belongs to the chosen language.
        profileRow->choosers().showChooserOfLanguage(chosen);
    });
}

// A job added can be converted, and the idle poll follows the list; once the
// last added job is selected the list shows, and the job a little later.
void MainWindow::connectAdding()
{
    JobAdding *jobAdding = adding.get();
    connect(jobAdding, &JobAdding::jobListed, this, [this] {
        // The convert button is enabled directly here, outside the list face's enabling of the
        // convert controls.
        ui->ConvertePushButton->setEnabled(true);
        conversion->armIdlePoll();
        listFace->resetListView();
    });
    connect(jobAdding, &JobAdding::lastJobSelected, this, [this] { listFace->showAddedJobs(); });
    // This goes straight to JobListActions, so the added job is shown through the same selection
    // path as one clicked by the user.
    connect(jobAdding, &JobAdding::addedJobDue, listActions.get(), &JobListActions::followSelection);
}

// What the list's actions change around the list: the preview and the idle
// poll rest while jobs go, the profile row and the preview follow the
// selection, and an emptied list gives way to the welcome picture.
void MainWindow::connectListActions()
{
    JobListActions *actions = listActions.get();
    // The idle poll rests from this point until the removed handler rearms it.
    connect(actions, &JobListActions::aboutToRemove, this, [this] {
        conversion->holdIdlePoll();
        preview->stopForListChange();
    });
    connect(actions, &JobListActions::removed, this, [this](bool listEmpty) {
        // The welcome picture returns only when the removal left no rows.
        if (listEmpty)
            listFace->showWelcomePicture();
        preview->showCurrentJob();
        listFace->applyJobControlStates();
        conversion->armIdlePoll();
    });
    // Unlike a removal, a clear does not hold the idle poll.
    connect(actions, &JobListActions::aboutToClear, this, [this] { preview->stopForListChange(); });
    connect(actions, &JobListActions::cleared, this, [this] {
        preview->showCurrentJob();
        listFace->applyJobControlStates();
        // After a clear, the welcome picture always shows, and the progress row is emptied and
        // hidden.
        listFace->showWelcomePicture();
        progressRow->clearStateLine();
        progressRow->setVisible(false);
    });
    connect(actions, &JobListActions::jobChooserGone, this, [this] { profileRow->choosers().forgetJobChooser(); });
    connect(actions, &JobListActions::selectionChanging, this, [this](QTreeWidgetItem *current) {
        // The preview is stopped only when the newly current row is not the one already being
        // previewed.
        if (!preview->isPreviewing(current))
            preview->stopForListChange();
        // The job's chooser is removed on every selection change; the next selected job gets its
        // own.
        profileRow->choosers().removeJobChooser();
        listFace->applyJobControlStates();
    });
    connect(actions, &JobListActions::selectedJobShowing, this, [this](QTreeWidgetItem *job) {
        profileRow->showJob(job);
        profileRow->updateParameterLabels();
        // The preview is given the selected job's input path, read from its row.
        preview->showSelectedJob(JobRow::of(job).inputPath());
    });
}

// Accepted preferences: the output folder shows, the snapshots go to their
// folder in their format, and a shutdown the user no longer wants is called off.
void MainWindow::connectPreferences()
{
    WindowDialogs *preferences = dialogs.get();
    // This writes straight into the line edit, which JobAdding and the preference dialog then read
    // through their lambdas.
    connect(preferences, &WindowDialogs::outputFolderChosen, ui->PathLine, &QLineEdit::setText);
    connect(preferences, &WindowDialogs::snapshotFolderChosen, this,
            [this](const QString &folder) { preview->setSnapshotFolder(folder); });
    connect(preferences, &WindowDialogs::snapshotFormatChosen, this,
            [this](int formatIndex) { menus->pickSnapshotFormat(formatIndex); });
    // Called when the shutdown is declined, even if no countdown is running.
    connect(preferences, &WindowDialogs::shutdownDeclined, this, [this] { shutdown->cancel(); });
}

// A second start knocked: bring the running window to the front.
void MainWindow::receiveMessage(const QString &)
{
    // Only the minimized flag is cleared, so a window minimized from the maximized state comes
    // back maximized. The message text is not used.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
