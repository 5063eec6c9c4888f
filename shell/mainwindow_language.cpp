// Switching the interface language from the Language menu (shell/windowlanguage.*).
#include "mainwindow.h"

#include "jobadding.h"
#include "joblistactions.h"
#include "profilerow.h"
#include "widgets/language.h"
#include "windowdialogs.h"
#include "windowlanguage.h"

void MainWindow::EngLan(bool)
{
    language->switchTo(int(Language::English));
}

void MainWindow::GerLan(bool)
{
    language->switchTo(int(Language::German));
}

void MainWindow::FrLan(bool)
{
    language->switchTo(int(Language::French));
}

void MainWindow::JpLan(bool)
{
    language->switchTo(int(Language::Japanese));
}

// The dialogs the window keeps relabel themselves in the saved language, and
// the chooser of the language shows.
void MainWindow::followLanguageSwitch(int newLanguage)
{
    dialogs->relabel();
    adding->relabel();
    listActions->relabel();
    profileRow->choosers().showChooserOfLanguage(newLanguage);
}
