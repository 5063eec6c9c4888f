// Switching the interface language from the Language menu (shell/windowlanguage.*).
#include "mainwindow.h"

#include "widgets/language.h"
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
