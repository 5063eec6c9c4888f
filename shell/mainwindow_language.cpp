// Switching the interface language from the Language menu, and relabelling the
// main window and the dialogs it keeps for its whole life.
#include "mainwindow.h"

#include "settings/settings.h"
#include "ui_MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

void MainWindow::EngLan(bool)
{
    switchLanguage(int(Language::English));
}

void MainWindow::GerLan(bool)
{
    switchLanguage(int(Language::German));
}

void MainWindow::FrLan(bool)
{
    switchLanguage(int(Language::French));
}

void MainWindow::JpLan(bool)
{
    switchLanguage(int(Language::Japanese));
}

// The saved language at start: its translation stays installed, so every text
// made through the translator later on is in that language too.
void MainWindow::loadLanguage()
{
    const int language = savedLanguage();
    languageTranslator = std::make_unique<InstalledTranslation>(language);
    checkLanguageAction(language);
    retranslateForm();
    retranslateStrings();
    applyWelcomePicture(language);
}

void MainWindow::switchLanguage(int language)
{
    languageTranslator = std::make_unique<InstalledTranslation>(language);
    retranslateForm();
    // The dialogs read the language from the settings file when they relabel.
    AppSettings().setLanguage(language);
    retranslateStrings();
    retranslateDialogs();
    applyWelcomePicture(language);
    showChooserOfLanguage(language);
    checkLanguageAction(language);
}

void MainWindow::checkLanguageAction(int language)
{
    const QList<QAction *> actions = {englishAction, germanAction, frenchAction, japaneseAction};
    if (language >= int(Language::English) && language <= int(Language::Japanese))
        actions[language - 1]->setChecked(true);
}

// Without a chosen language the texts are English, and so is the welcome picture.
void MainWindow::applyWelcomePicture(int language)
{
    const QString styleSheet = welcomeStyleSheet(language);
    ui->frameBackPic->setStyleSheet(styleSheet.isEmpty() ? welcomeStyleSheet(int(Language::English)) : styleSheet);
    ui->frameBackPic->update();
}

// The form's texts in the current language. The form's relabelling also
// empties the labels that show values of the moment (file name, time, progress);
// they keep their values.
void MainWindow::retranslateForm()
{
    QHash<QLabel *, QString> shownTexts;
    for (QLabel *label : findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            shownTexts.insert(label, label->text());
    }
    ui->retranslateUi(this);
    for (auto shown = shownTexts.cbegin(); shown != shownTexts.cend(); ++shown) {
        if (shown.key()->text().isEmpty())
            shown.key()->setText(shown.value());
    }
}

// Every text the window makes in code, in the current language; the
// construction leaves them to this. The language names stay as they are.
void MainWindow::retranslateStrings()
{
    ui->treeWidget->setHeaderLabels({"", tr("Name"), tr("Status"), tr("Original"), tr("Output"), tr("Profile"),
                                     tr("Size"), tr("Output File")});
    fitJobListHeader();
    const struct {
        QAction *action;
        const char *text;
    } actionTexts[] = {
        {openFilesAction, QT_TR_NOOP("&Open file(s)")},
        {openFolderAction, QT_TR_NOOP("Ope&n Folder")},
        {propertiesAction, QT_TR_NOOP("Properties")},
        {exitAction, QT_TR_NOOP("E&xit      Alt+F4")},
        {trimAction, QT_TR_NOOP("Trim")},
        {effectAction, QT_TR_NOOP("Effect")},
        {cropAction, QT_TR_NOOP("Crop")},
        {mergeAction, QT_TR_NOOP("Merge")},
        {clearAllAction, QT_TR_NOOP("Clear All")},
        {removeAction, QT_TR_NOOP("Remove")},
        {supportAction, QT_TR_NOOP("&Support")},
        {homepageAction, QT_TR_NOOP("Homepage")},
        {preferenceAction, QT_TR_NOOP("Pre&ference")},
        {checkUpdateAction, QT_TR_NOOP("&Check update...")},
        {aboutAction, QT_TR_NOOP("About")},
        {setSnapshotFolderAction, QT_TR_NOOP("S&et Snapshot Folder")},
        {openSnapshotFolderAction, QT_TR_NOOP("Ope&n Snapshot Folder")},
        {tiffAction, QT_TR_NOOP("TIFF")},
        {bmpAction, QT_TR_NOOP("BMP")},
        {pngAction, QT_TR_NOOP("PNG")},
        {jpgHighAction, QT_TR_NOOP("JPG(High Quality)")},
        {jpgStandardAction, QT_TR_NOOP("JPG(Standard Quality)")},
        {jpgLowAction, QT_TR_NOOP("JPG(Low Quality)")},
        {addFilesContextAction, QT_TR_NOOP("&Add Files...")},
        {deleteContextAction, QT_TR_NOOP("&Del")},
        {cleanContextAction, QT_TR_NOOP("C&lean")},
        {selectAllContextAction, QT_TR_NOOP("Selec&t All")},
        {fileInfoContextAction, QT_TR_NOOP("File In&formation")},
    };
    for (const auto &entry : actionTexts)
        entry.action->setText(tr(entry.text));

    const struct {
        QMenu *menu;
        const char *title;
    } menuTitles[] = {
        {fileMenu, QT_TR_NOOP("&File")},
        {editMenu, QT_TR_NOOP("&Edit")},
        {languageMenu, QT_TR_NOOP("&Language")},
        {helpMenu, QT_TR_NOOP("&Help")},
        {snapshotFormatMenu, QT_TR_NOOP("Se&t File Format")},
    };
    for (const auto &entry : menuTitles)
        entry.menu->setTitle(tr(entry.title));

    ui->AddFile->setToolTip(tr("Add File(s)"));
    ui->preference->setToolTip(tr("Preferences"));
    setWindowTitle(tr("Velt TS Converter"));
    ui->labeltext->setText(windowTitle());
    layOutStatusRow();
    fitListButtons();
    fitRowCaptions();
}

// A column of the job list is never narrower than its header text; the fixed
// check-box column stays as it is.
void MainWindow::fitJobListHeader()
{
    QHeaderView *header = ui->treeWidget->header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionResizeMode(column) != QHeaderView::Fixed)
            header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

// The captions of the progress line take the width of their text; each label
// follows its left neighbour, and the bar takes the rest of the line.
void MainWindow::layOutStatusRow()
{
    ui->widgetProgress->layout()->setGeometry(ui->widgetProgress->rect());
}

// The progress line: caption, value, caption, value, caption, value.
QList<QLabel *> MainWindow::statusRow() const
{
    return {ui->labelShowStateA, ui->labelShowStateB, ui->labelShowStateC,
            ui->labelShowStateD, ui->labelShowStateE, ui->labelShowStateF};
}

// The progress line shows only while a batch converts.
void MainWindow::setStatusRowVisible(bool visible)
{
    for (QLabel *label : statusRow())
        label->setVisible(visible);
}

// The list buttons take the width of their text plus room for their icon.
void MainWindow::fitListButtons()
{
    const QFontMetrics metrics(QApplication::font());
    const struct {
        QPushButton *button;
        int margin;
    } buttons[] = {
        {ui->mergeFile, 36},
        {ui->pushButtonRename, 36},
        {ui->pushButtonRemove, 36},
        {ui->pushButtonClear, 30},
        {ui->pushButtonProperties, 30},
    };
    for (const auto &entry : buttons)
        entry.button->setFixedWidth(metrics.horizontalAdvance(entry.button->text()) + entry.margin);
}

// The captions before the profile chooser and the output folder share one
// width, enough for the longer text and a gap before its field.
void MainWindow::fitRowCaptions()
{
    constexpr int narrowest = 80;
    constexpr int gap = 6;
    const QList<QLabel *> captions = {ui->label_13, ui->label_10};
    int width = narrowest;
    for (const QLabel *caption : captions)
        width = qMax(width, caption->fontMetrics().horizontalAdvance(caption->text()) + gap);
    for (QLabel *caption : captions)
        caption->setFixedWidth(width);
}

// The dialogs the window keeps relabel themselves in the saved language.
void MainWindow::retranslateDialogs()
{
    aboutDialog.applyLanguage();
    failedFilesDialog.applyLanguage();
    progressDialog.applyLanguage();
    propertiesDialog.applyLanguage();
}
