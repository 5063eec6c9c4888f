#include "windowlanguage.h"

#include "jobs/batchlist.h"
#include "progressrow.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"
#include "widgets/language.h"
#include "windowmenus.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>

WindowLanguage::WindowLanguage(QMainWindow *window, Ui::MainWindow *form, WindowMenus &menus,
                               ProgressRow &progressRow, std::function<void(int language)> followSwitch)
    : window(window)
    , ui(form)
    , menus(menus)
    , progressRow(progressRow)
    , followSwitch(std::move(followSwitch))
{
}

WindowLanguage::~WindowLanguage() = default;

void WindowLanguage::loadSaved()
{
    const int language = savedLanguage();
    translation = std::make_unique<InstalledTranslation>(language);
    menus.checkLanguage(language);
    relabelForm();
    relabelStrings();
    applyWelcomePicture(language);
}

void WindowLanguage::switchTo(int language)
{
    translation = std::make_unique<InstalledTranslation>(language);
    relabelForm();
    // The dialogs read the language from the settings file when they relabel.
    AppSettings().setLanguage(language);
    relabelStrings();
    followSwitch(language);
    applyWelcomePicture(language);
    menus.checkLanguage(language);
}

// Without a chosen language the texts are English, and so is the welcome picture.
void WindowLanguage::applyWelcomePicture(int language)
{
    const QString styleSheet = welcomeStyleSheet(language);
    ui->frameBackPic->setStyleSheet(styleSheet.isEmpty() ? welcomeStyleSheet(int(Language::English)) : styleSheet);
    ui->frameBackPic->update();
}

// The form's texts in the current language. The form's relabelling also
// empties the labels that show values of the moment (file name, time, progress);
// they keep their values.
void WindowLanguage::relabelForm()
{
    QHash<QLabel *, QString> shownTexts;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            shownTexts.insert(label, label->text());
    }
    ui->retranslateUi(window);
    for (auto shown = shownTexts.cbegin(); shown != shownTexts.cend(); ++shown) {
        if (shown.key()->text().isEmpty())
            shown.key()->setText(shown.value());
    }
}

// Every text the window makes in code, in the current language; the
// construction leaves them to this.
void WindowLanguage::relabelStrings()
{
    ui->treeWidget->setHeaderLabels({"", tr("Name"), tr("Status"), tr("Original"), tr("Output"), tr("Profile"),
                                     tr("Size"), tr("Output File")});
    fitJobListHeader();
    relabelStates(ui->treeWidget);
    menus.relabel();
    ui->AddFile->setToolTip(tr("Add File(s)"));
    ui->preference->setToolTip(tr("Preferences"));
    window->setWindowTitle(tr("Velt TS Converter"));
    ui->labeltext->setText(window->windowTitle());
    progressRow.layOut();
    fitListButtons();
    fitRowCaptions();
    fitSettingsButton();
}

// A column of the job list is never narrower than its header text; the fixed
// check-box column stays as it is.
void WindowLanguage::fitJobListHeader()
{
    QHeaderView *header = ui->treeWidget->header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionResizeMode(column) != QHeaderView::Fixed)
            header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

// The list buttons take the width of their text plus room for their icon.
void WindowLanguage::fitListButtons()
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
void WindowLanguage::fitRowCaptions()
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

// The settings button beside the profile chooser keeps its usual width unless
// its text needs more.
void WindowLanguage::fitSettingsButton()
{
    constexpr int usualWidth = 77;
    QPushButton *button = ui->SettingButton;
    button->setMaximumWidth(qMax(usualWidth, button->sizeHint().width()));
}
