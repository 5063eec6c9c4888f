#include "windowclose.h"

#include "exitdialog.h"
#include "jobcore/temporaryjobfiles.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QTreeWidget>

WindowClose::WindowClose(QMainWindow *window, const QTreeWidget *jobList, std::function<bool()> converting)
    : window(window)
    , jobList(jobList)
    , converting(std::move(converting))
    , programFolder(platform::FixedFolder::workingDirectory())
{
}

bool WindowClose::confirm()
{
    if (converting())
        return stopConversion();
    if (jobList->topLevelItemCount() == 0)
        return true;
    exitDialog dialog;
    return dialog.exec() == QDialog::Accepted;
}

bool WindowClose::stopConversion()
{
    if (!converting())
        return true;
    const QString question =
        QCoreApplication::translate("MainWindow", "A conversion is running. Stop the conversion and exit?");
    const QMessageBox::StandardButton answer = QMessageBox::question(window, window->windowTitle(), question,
                                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    emit stopAsked();
    return true;
}

void WindowClose::cleanUp()
{
    emit closing();
    emptyTemporaryJobFolder(programFolder);
}
