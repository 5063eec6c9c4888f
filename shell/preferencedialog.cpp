#include "preferencedialog.h"

#include "widgets/folderdialog.h"
#include "widgets/language.h"
#include "widgets/desktopfolder.h"
#include "settings/settings.h"
#include "ui_preferenceDialog.h"

#include <QDir>
#include <QMessageBox>


namespace {
constexpr int dragAnywhereRightOfX = 518;
constexpr int bmpFormat = 1;

}

preferenceDialog::preferenceDialog(QWidget *parent)
    : SkinnedDialog("skins/default/config.png", parent, SkinTiming::PaintOnly, Drag::TopStrip, dragAnywhereRightOfX)
    , ui(std::make_unique<Ui::preferenceDialog>())
{
    ui->setupUi(this);
    applySkin();
    readSettings();
    ui->SnapFormatComboBox->setCurrentIndex(bmpFormat);
    connectWidgets();
    applyLanguage();
}

preferenceDialog::~preferenceDialog() = default;

// The update cycle is written only once the user has picked one.
void preferenceDialog::connectWidgets()
{
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &preferenceDialog::saveAndAccept);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &preferenceDialog::reject);
    connect(ui->closeButton, &QToolButton::clicked, this, &preferenceDialog::close);
    connect(ui->CycleComboBox, &QComboBox::activated, this, [this] { cycleChosen = true; });
    connect(ui->BrowseOutputButton, &QPushButton::clicked, this, &preferenceDialog::browseOutputFolder);
    connect(ui->BrowseSnapButton, &QPushButton::clicked, this, &preferenceDialog::browseSnapshotFolder);
    connect(ui->OpenOutputButton, &QPushButton::clicked, this,
            [this] { openFolderInFileManager(ui->OutputPath->text()); });
    connect(ui->OpenSnapButton, &QPushButton::clicked, this,
            [this] { openFolderInFileManager(ui->SnapPath->text()); });
}

void preferenceDialog::readSettings()
{
    const AppSettings settings;
    ui->OutputPath->setText(settings.outputFolder());
    ui->SnapPath->setText(settings.snapshotFolder());
    ui->checkBoxUpdate->setChecked(settings.updateEnabled());
    ui->CycleComboBox->setCurrentIndex(settings.updateCycle());
}

void preferenceDialog::writeSettings() const
{
    AppSettings settings;
    if (!browsedOutputFolder.isEmpty())
        settings.setOutputFolder(browsedOutputFolder);
    if (!browsedSnapshotFolder.isEmpty())
        settings.setSnapshotFolder(browsedSnapshotFolder);
    settings.setUpdateEnabled(ui->checkBoxUpdate->isChecked());
    if (cycleChosen)
        settings.setUpdateCycle(ui->CycleComboBox->currentIndex());
    settings.setAfterBatch(ui->ShutdownComboBox->currentIndex());
}

void preferenceDialog::setOutputPath(const QString &path)
{
    chosenOutputPath = path;
    ui->OutputPath->setText(path);
}

void preferenceDialog::setSnapshotPath(const QString &path)
{
    chosenSnapshotPath = path;
    ui->SnapPath->setText(path);
}

int preferenceDialog::shutdownAction() const
{
    return ui->ShutdownComboBox->currentIndex();
}

void preferenceDialog::setShutdownAction(int action)
{
    ui->ShutdownComboBox->setCurrentIndex(action);
}

int preferenceDialog::snapshotFormat() const
{
    return ui->SnapFormatComboBox->currentIndex();
}

void preferenceDialog::setSnapshotFormat(int format)
{
    ui->SnapFormatComboBox->setCurrentIndex(format);
}

void preferenceDialog::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        retranslateTitle();
    });
}

void preferenceDialog::retranslateTitle()
{
    setWindowTitle(tr("Preferences"));
}

QString preferenceDialog::askForFolder(const QString &startFolder)
{
    return chooseFolder(this, tr("Open Directory"), startFolder);
}

// A typed folder that cannot be used keeps the dialog open, nothing saved.
void preferenceDialog::saveAndAccept()
{
    if (!takeTypedFolder(ui->OutputPath, browsedOutputFolder) || !takeTypedFolder(ui->SnapPath, browsedSnapshotFolder))
        return;
    if (!browsedOutputFolder.isEmpty())
        setOutputPath(browsedOutputFolder);
    if (!browsedSnapshotFolder.isEmpty()) {
        browsedSnapshotFolder = folderWithTrailingSeparator(browsedSnapshotFolder);
        setSnapshotPath(browsedSnapshotFolder);
    }
    writeSettings();
    accept();
}

// A folder typed into 'field' is chosen as if browsed to when it is a full
// path that exists or can be created (it is created). Otherwise the user is
// told, the field takes the focus, and the answer is false.
bool preferenceDialog::takeTypedFolder(QLineEdit *field, QString &chosen)
{
    if (!field->isModified())
        return true;
    const QString folder = QDir::cleanPath(field->text().trimmed());
    if (!QDir::isAbsolutePath(folder) || !QDir().mkpath(folder)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The folder \"%1\" cannot be used. Enter the full path of a folder that exists or can be created.")
                                 .arg(field->text()));
        field->setFocus();
        return false;
    }
    chosen = folder;
    return true;
}

void preferenceDialog::browseSnapshotFolder()
{
    const QString folder = askForFolder(chosenSnapshotPath);
    if (folder.isEmpty())
        return;
    browsedSnapshotFolder = folderWithTrailingSeparator(folder);
    setSnapshotPath(browsedSnapshotFolder);
}

void preferenceDialog::browseOutputFolder()
{
    const QString folder = askForFolder(ui->OutputPath->text());
    if (folder.isEmpty())
        return;
    browsedOutputFolder = folder;
    setOutputPath(browsedOutputFolder);
}
