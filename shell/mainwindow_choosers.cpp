// What the main window's profile choosers show: the four language choosers
// and the chooser in the selected job's Profile cell.
#include "shell/mainwindow.h"

#include "ui_MainWindowForm.h"

#include <QComboBox>

// The chooser of an interface language (1 English, 2 German, 3 French,
// 4 Japanese); none for any other value.
QComboBox *MainWindow::chooserOfLanguage(int language) const
{
    QComboBox *const choosers[] = {ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr, ui->comboBoxProJa};
    return language >= 1 && language <= 4 ? choosers[language - 1] : nullptr;
}

// A chooser shows its profile as its first item.
void MainWindow::showOnChooser(QComboBox *chooser, const QString &text, const QIcon &icon)
{
    if (chooser->count() == 0) {
        chooser->addItem(icon, text);
        return;
    }
    chooser->setItemText(0, text);
    chooser->setItemIcon(0, icon);
}

// The four language choosers, and the job's own chooser when asked and there
// is one, show the picked profile.
void MainWindow::showProfileOnChoosers(const PickedProfile &profile, bool withJobChooser)
{
    const QIcon icon(profile.picture);
    for (QComboBox *chooser : {ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr, ui->comboBoxProJa})
        showOnChooser(chooser, profile.name, icon);
    if (withJobChooser && jobProfileComboBox)
        showOnChooser(jobProfileComboBox, profile.name, icon);
}
