#include "windowlanguage.h"

#include "settings/settings.h"
#include "widgets/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

WindowLanguage::WindowLanguage(QMainWindow *window, const LanguageWidgets &widgets, std::function<void()> relabelForm)
    : window(window)
    , widgets(widgets)
    , relabelForm(std::move(relabelForm))
{
    for (int index = 0; index < widgets.languageEntries.size(); ++index)
        connect(widgets.languageEntries[index], &QAction::triggered, this,
                [this, index] { switchTo(int(Language::English) + index); });
}

WindowLanguage::~WindowLanguage() = default;

void WindowLanguage::loadSaved()
{
    const int language = savedLanguage();
    translation = std::make_unique<InstalledTranslation>(language);
    relabelFormKeepingValues();
    relabel(language);
}

// The dialogs read the language from the settings file when they relabel.
void WindowLanguage::switchTo(int language)
{
    translation = std::make_unique<InstalledTranslation>(language);
    relabelFormKeepingValues();
    AppSettings().setLanguage(language);
    relabel(language);
}

// The form's relabelling also empties the labels that show values of the
// moment (file name, time, progress); they keep their values.
void WindowLanguage::relabelFormKeepingValues()
{
    QHash<QLabel *, QString> shownTexts;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            shownTexts.insert(label, label->text());
    }
    relabelForm();
    for (auto shown = shownTexts.cbegin(); shown != shownTexts.cend(); ++shown) {
        if (shown.key()->text().isEmpty())
            shown.key()->setText(shown.value());
    }
}

void WindowLanguage::relabel(int language)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Velt TS Converter"));
    widgets.title->setText(window->windowTitle());
    fitRowCaptions();
    fitSettingsButton();
    emit languageChanged(language);
}

// The captions share one width, enough for the longer text and a gap before its field.
void WindowLanguage::fitRowCaptions()
{
    constexpr int narrowest = 80;
    constexpr int gap = 6;
    int width = narrowest;
    for (const QLabel *caption : widgets.rowCaptions)
        width = qMax(width, caption->fontMetrics().horizontalAdvance(caption->text()) + gap);
    for (QLabel *caption : widgets.rowCaptions)
        caption->setFixedWidth(width);
}

// The settings button keeps its usual width unless its text needs more.
void WindowLanguage::fitSettingsButton()
{
    constexpr int usualWidth = 77;
    QPushButton *button = widgets.settingsButton;
    button->setMaximumWidth(qMax(usualWidth, button->sizeHint().width()));
}
