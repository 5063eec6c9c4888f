#pragma once
// The converter's one main window: a frameless, skinned window holding the job
// list, the preview, the profile row and the conversion controls.
//
// Its members are defined in shell/, one file per area; each slot forwards the
// work to the classes of its area's library (jobs/, parameters/, player/, editor/):
//   shell/mainwindow.cpp             construction, destruction, single-instance knock
//   shell/mainwindow_menus.cpp       menus and actions
//   shell/mainwindow_chrome.cpp      dragging, maximise/restore, window shape, skin properties
//   shell/mainwindow_language.cpp    language switching and relabelling
//   shell/mainwindow_dialogs.cpp     preferences, update check, about/help
//   shell/mainwindow_close.cpp       exit confirmation and window close
//   shell/mainwindow_shutdown.cpp    shutdown countdown after a batch
//   shell/mainwindow_joblist.cpp     job list editing, check boxes, merge, output folder
//   shell/mainwindow_adding.cpp      adding files: file dialog, folder, drop
//   shell/mainwindow_conversion.cpp  encoder output, batch scheduler, pause/stop
//   shell/mainwindow_selection.cpp   what the job list's selection drives
//   shell/mainwindow_parameters.cpp  parameter combos, applying profiles, profile settings
//   shell/mainwindow_choosers.cpp    what the profile choosers show
//   shell/mainwindow_player.cpp      preview transport and snapshots
//   shell/mainwindow_editor.cpp      opening the edit dialog
#include "editor/launchlist.h"
#include "jobs/controllock.h"
#include "jobs/errfiledialog.h"
#include "jobs/jobitem.h"
#include "jobs/core/parameterchoice.h"
#include "jobs/core/parameteroptions.h"
#include "jobs/core/fileprober.h"
#include "jobs/videoinfo.h"
#include "parameters/pickedprofile.h"
#include "parameters/parameterpanel.h"
#include "parameters/profilefile.h"
#include "platform/desktop.h"
#include "shell/about.h"
#include "widgets/language.h"
#include "shell/openprogress.h"
#include "player/previewpicture.h"
#include "shell/updatecheck.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QTreeWidgetItem>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class BatchScheduler;
class MainPreview;
class CheckedJobTally;
class SelectedJobControls;
class ComboBox;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class preferenceDialog;

namespace Ui {
class MainWindow;
}
using MainWindowForm = Ui::MainWindow;

// The profile new jobs get, and whether the recently used one had to give
// way to the catalogue's default.
struct NewJobProfile {
    PickedProfile profile;
    ParameterChoice choice;  // the profile's defaults
    QString outputFormat;    // the profile's extension, upper case
    bool recentProfileLost = false;
    QString lostName;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
    // Values the style sheet may set on the window, as "left,top,right,bottom".
    Q_PROPERTY(QString contentMargin READ contentMargin WRITE setContentMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString skinMaskMargin READ skinMaskMargin WRITE setSkinMaskMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString skinMaskImage READ skinMaskImage WRITE setSkinMaskImage DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString contentMargin() const;
    void setContentMargin(const QString &value);
    QString skinMaskMargin() const;
    void setSkinMaskMargin(const QString &value);
    QString skinMaskImage() const;
    void setSkinMaskImage(const QString &path);

    // ---- Conversion (mainwindow_conversion.cpp) ----
    bool isConverting() const;
    // Ends a running batch: the encoder is ended and gone when this returns,
    // its job shows "stopped" and the window is back in its idle layout.
    void stopConversion();
    // ---- Shutdown after a batch (mainwindow_shutdown.cpp) ----
    // What runs once the countdown after a batch has run out or ShutDown was
    // pressed (the platform's shutdown command unless set), and the countdown's
    // step (one second unless set).
    void setShutdownAction(std::function<void()> action);
    void setShutdownCountdownStep(int milliseconds);
    // True from the end of a batch that shuts down afterwards until its countdown opens.
    bool isShutdownArmed() const;

public slots:
    // ---- Window chrome (mainwindow_chrome.cpp) ----
    void showFullScreen();
    void showMaximized();
    // ---- Single instance (mainwindow.cpp): a second start knocked ----
    void receiveMessage(const QString &message);
    // A close the user confirmed, without asking (a logout or shutdown cannot
    // answer): the encoder is ended, its partial file and tmp/ emptied, and
    // the event loop ends with 0.
    void closeConfirmed();

protected:
    // ---- Window chrome (mainwindow_chrome.cpp) ----
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // ---- Close (mainwindow_close.cpp) ----
    void closeEvent(QCloseEvent *event) override;
    // ---- Job list: files dropped on the window (mainwindow_joblist.cpp) ----
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    // ======== Application shell ========
    // Window chrome (mainwindow_chrome.cpp)
    void on_restoreRect_clicked();
    void on_maximizedAll_clicked();
    void on_minimaziAll_clicked();
    // Languages (mainwindow_language.cpp)
    void EngLan(bool);
    void GerLan(bool);
    void JpLan(bool);
    void FrLan(bool);
    // Preferences, update check, about and help (mainwindow_dialogs.cpp)
    void on_preference_clicked();
    void preferenceFun();
    void checkupFun();
    void aboutFun();
    void supportFun();
    void homepage();
    // Exit (mainwindow_close.cpp)
    void on_closeAll_clicked();
    // Shutdown after a batch (mainwindow_shutdown.cpp)
    void shutTimer();

    // ======== Job list and conversion engine ========
    // Encoder output, batch, pause and stop (mainwindow_conversion.cpp)
    void outputCommand(const QString &encoderText);
    void on_ConvertePushButton_clicked();
    void checkTimer();
    void on_StopConvertePushButton_clicked();
    void on_PausePushButton_clicked();
    void on_PauseContinue_clicked();
    // Job list, adding, editing, merge (mainwindow_joblist.cpp)
    void on_mergeFile_clicked();
    void on_openPushButton_clicked();
    void on_browsePushButton_clicked();
    void on_PathLine_editingFinished();
    void on_pushButtonProperties_clicked();
    void on_pushButtonRename_clicked();
    void on_pushButtonClear_clicked();
    void on_pushButtonRemove_clicked();
    void checkBoxAll_timer();
    void changeTreeChecked(bool checked);
    void on_treeWidget_customContextMenuRequested(QPoint pos);
    void fileInfo();
    void menuSelectAll();
    void editItemColumn(QTreeWidgetItem *item, int col);
    void enterItemColumn(QTreeWidgetItem *item, int col);
    void on_treeWidget_itemPressed(QTreeWidgetItem *item, int column);
    void on_AddFile_clicked();
    void AddFolder_cli();
    void opentime();
    void on_treeWidget_itemSelectionChanged();

    // ======== Output parameters and profile settings (mainwindow_parameters.cpp) ========
    // The three taking a text are below the slots: Qt 6 has no activated(QString)
    // to connect them to by name; the construction connects them to textActivated.
    void on_SettingButton_clicked();
    void on_ProfileDetails_activated(int index);
    void on_Vcodec_activated(int index);
    void on_VSize_activated(int index);
    void on_VframeRate_activated(int index);
    void on_Acodec_activated(int index);
    void on_ASamplerate_activated(int index);
    void on_ABitrate_activated(int index);
    void on_AChannels_activated(int index);
    void combox_activated(QModelIndex);
    void combox3_activated(QModelIndex);

    // ======== Preview player (mainwindow_player.cpp) ========
    void on_horizontalSlider_sliderReleased();
    void on_horizontalSlider_sliderPressed();
    void on_horizontalSlider_sliderMoved(int position);
    void on_captureButton_clicked();
    void on_volumeHSlider_valueChanged(int value);
    void on_StopButton_clicked();
    void on_MuteButton_clicked();
    void on_unMuteButton_clicked();
    void on_PauseButton_clicked();
    void on_PlayButton_clicked();
    void setSnapshotFolder();
    void openSnapshotFolder();
    void on_setCaptureButton_pressed();
    void scanTimer();
    void upImage();
    void NowStop();
    void settiff();
    void setbmp();
    void setpng();
    void setjpgH();
    void setjpgS();
    void setjpgL();

    // ======== Edit dialog (mainwindow_editor.cpp) ========
    void on_editVideo_Trim_clicked();
    void on_editVideo_Effect_clicked();
    void on_editVideo_clicked();

private:
    // ---- Parameter combos whose slots take the chosen text (mainwindow_parameters.cpp) ----
    void on_ProfileDevice_activated(QString);
    void on_Vaspect_activated(QString);
    void on_VBitrate_activated(QString);

    // ---- Construction steps (mainwindow.cpp) ----
    void hideUnusedWidgets();
    void createDefaultFolders();
    void readSavedFolders();
    void showWarning(const QString &text);
    void disableIdleControls();
    void setUpJobList();
    void createCheckAllBox();
    void connectTimers();
    void connectTextActivatedSlots();
    void setListButtonIcons();
    void showChooserOfLanguage(int language);

    // ---- Menus (mainwindow_menus.cpp) ----
    QAction *newAction(const char *objectName);
    void buildSnapshotMenu();
    void buildAddFilesMenu();
    void buildMenuBar();
    void buildLanguageMenu();
    void createContextActions();

    // ---- Window chrome (mainwindow_chrome.cpp) ----
    void updateProgressWidths();
    void rebuildWindowMask();

    // ---- Conversion (mainwindow_conversion.cpp) ----
    void connectBatchScheduler();
    void showConvertingLayout();
    void showIdleLayout(bool batchCompleted);
    void lockJobEditing();
    void unlockJobEditing();
    void showProgress(int overallPercent, const QString &percentText, const QString &elapsedText,
                      const QString &remainingText);
    void logCommand(const QStringList &command);
    void appendToLog(const QString &text);
    void showListFace(int listed, int checked);

    // ---- Shutdown after a batch (mainwindow_shutdown.cpp) ----
    void armShutdownAfterBatch();
    void reportFailedShutdown(const platform::ShutdownResult &result);

    // ---- Languages (mainwindow_language.cpp) ----
    void loadLanguage();
    void switchLanguage(int language);
    void checkLanguageAction(int language);
    void applyWelcomePicture(int language);
    void retranslateForm();
    void retranslateStrings();
    void fitJobListHeader();
    void retranslateDialogs();
    void layOutStatusRow();
    QList<QLabel *> statusRow() const;
    void setStatusRowVisible(bool visible);
    void fitListButtons();
    void fitRowCaptions();

    // ---- Periphery start, preferences (mainwindow_dialogs.cpp) ----
    void setUpPeriphery();
    void openPreferences();
    void applyPreferences(const preferenceDialog &dialog);

    // ---- Close (mainwindow_close.cpp) ----
    bool confirmClose();
    bool stopConversionForClose();

    // ---- Job list (mainwindow_joblist.cpp) ----
    void setConvertControlsEnabled(bool on);
    void setJobActionsEnabled(bool on);
    void setMergeEnabled(bool on);
    void connectJobListEditing();
    void setEditControlsEnabled(bool on);
    void applyJobControlStates();
    void resetListView();
    void disconnectSelectionHandler();
    void reconnectSelectionHandler();
    void showJobList();
    void showWelcomePicture();
    void setWelcomePictureVisible(bool visible);
    void stopPreviewForListChange();
    void removeSelectedJobs();
    void closeOutputEditor(QTreeWidgetItem *item);
    void useOutputFolder(const QString &chosen);

    // ---- Adding files (mainwindow_adding.cpp) ----
    ProbedFile probeFile(const QString &path, const QString &outputFormat, FileProber &prober);
    void addJobItem(ProbeStrings &info, const NewJobProfile &profile);
    QString addJobFor(const QString &path, FileProber &prober);
    void addFiles(const QStringList &paths, const QList<NotAddedFile> &refused);
    void reportFailedFiles(const QList<NotAddedFile> &failedFiles, int addedCount);
    void selectLastJob();
    void rememberAddFolder(const QString &firstPath);

    // ---- Parameters (mainwindow_parameters.cpp) ----
    void fillDeviceCategories();
    void loadInitialProfiles();
    NewJobProfile newJobProfile() const;
    ParameterCombos parameterCombos() const;
    void changeJobParameter(Parameter parameter, int index);
    void updateParameterLabels();
    void showCurrentJobParameters();
    bool applyProfileToJobs(const PickedProfile &profile, const QList<QTreeWidgetItem *> &jobs);
    // ---- Profile choosers (mainwindow_choosers.cpp) ----
    QList<ComboBox *> languageChoosers() const;
    ComboBox *chooserOfLanguage(int language) const;
    ComboBox *shownChooser() const;
    QList<ComboBox *> profileChoosers() const;
    void reloadProfileLists();
    void connectLanguageChoosers();
    static void showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon);
    static void showCatalogueDefault(ComboBox *chooser);
    void showProfileOnChoosers(const PickedProfile &profile, bool withJobChooser);
    void refreshRecentProfile();
    // ---- Selection change (mainwindow_selection.cpp) ----
    void removeJobProfileChooser();
    void placeJobProfileChooser(QTreeWidgetItem *job);
    void loadJobProfile(QTreeWidgetItem *job);
    void showSelectedJob(QTreeWidgetItem *job);
    void prepareSelectedPreview(const QString &inputPath);

    // ---- Edit dialog (mainwindow_editor.cpp) ----
    void launchEdit(EditTab tab);
    void setMainControlsEnabled(bool enabled);

    // ---- Preview player (mainwindow_player.cpp) ----
    void setSnapshotFormat(const QString &extension, int formatIndex, int quality);
    void createMainPreview();
    std::optional<int> currentJobDuration() const;

    // ======== Members, in declaration order ========
    MainWindowForm *ui;
    QAction *setSnapshotFolderAction = nullptr;
    QAction *openSnapshotFolderAction = nullptr;
    QAction *tiffAction = nullptr;
    QAction *bmpAction = nullptr;
    QAction *pngAction = nullptr;
    QAction *jpgHighAction = nullptr;
    QAction *jpgStandardAction = nullptr;
    QAction *jpgLowAction = nullptr;
    QMenuBar *mainMenuBar = nullptr;
    QAction *propertiesAction = nullptr;
    QAction *trimAction = nullptr;
    QAction *effectAction = nullptr;
    QAction *cropAction = nullptr;
    QAction *mergeAction = nullptr;
    QAction *clearAllAction = nullptr;
    QAction *removeAction = nullptr;
    QAction *openFilesAction = nullptr;
    QAction *openFolderAction = nullptr;
    QMenu *fileMenu = nullptr;
    QAction *exitAction = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *supportAction = nullptr;
    QAction *homepageAction = nullptr;
    QAction *preferenceAction = nullptr;
    QAction *checkUpdateAction = nullptr;
    QAction *aboutAction = nullptr;
    QMenu *languageMenu = nullptr;
    QAction *englishAction = nullptr;
    QAction *germanAction = nullptr;
    QAction *japaneseAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *addFilesContextAction = nullptr;
    QAction *deleteContextAction = nullptr;
    QAction *cleanContextAction = nullptr;
    QAction *selectAllContextAction = nullptr;
    QAction *fileInfoContextAction = nullptr;
    QString snapshotFolder;
    QString lastFolder;                  // where the add dialogs open
    QMenu *snapshotFormatMenu = nullptr;
    QString snapshotExtension;           // with its dot
    int snapshotFormatIndex = 1;         // 0 TIFF, 1 BMP, 2 PNG, 3..5 JPEG high, standard, low
    int snapshotQuality = -1;            // of JPEG snapshots; -1 the writer's own
    QCheckBox *checkAllBox = nullptr;
    CheckedJobTally *checkedJobs = nullptr;  // what the idle polls count, kept between changes of the list
    SelectedJobControls *selectedJobControls = nullptr; // what the idle polls enable, kept between changes of the list
    QTimer checkAllTimer;
    QTimer shutdownTimer;
    std::function<void()> shutdownAction;    // the platform's shutdown unless a caller set another
    int shutdownCountdownStepMs = 1000;
    QTimer repaintTimer;
    QPoint dragOffset;
    bool dragging = false;
    QRect normalGeometry;
    bool maximised = false;
    std::array<int, 4> skinMaskMargins{};
    QTimer idleCheckTimer;
    QTimer openDelayTimer;
    QTimer stopDelayTimer;
    QTimer positionTimer;
    QTreeWidgetItem unlistedItem;        // what editedItem refers to before any editor opened
    QTreeWidgetItem *editedItem = nullptr;
    bool maskDirty = false;
    ComboBox *jobProfileComboBox = nullptr;    // the chooser in the selected job's Profile cell
    QPersistentModelIndex jobProfileChooserCell; // that cell; invalid once its row is gone
    std::unique_ptr<ParameterPanel> parameterPanel;  // the hidden combos show the current job's choice
    openProgress progressDialog;
    errFiledialog failedFilesDialog;
    videoInfo propertiesDialog;
    about aboutDialog;
    BatchScheduler *batchScheduler = nullptr;  // runs the checked jobs through the encoder
    ControlLock jobEditingLock;                // what may not touch the jobs while a batch runs
    ControlLock editDialogLock;                // the main controls while the edit dialog runs
    // ---- Application shell ----
    std::unique_ptr<InstalledTranslation> languageTranslator;  // the chosen language, installed for the whole run
    UpdateCheck updateCheck{this};
    PreviewPicture previewPicture;       // the preview's shown picture, painted into MovieWidget
    MainPreview *mainPreview = nullptr;  // the preview engine behind the transport controls
    const QTreeWidgetItem *previewedJob = nullptr;  // the job Play started (compared, never read)
};
