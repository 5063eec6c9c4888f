#include "windowclose.h"

#include "exitdialog.h"
#include "jobcore/temporaryjobfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMessageBox>
#include <QTreeWidget>

WindowClose::WindowClose(QMainWindow *window, const CloseWidgets &widgets, std::function<bool()> converting)
    : window(window)
    , jobList(widgets.jobList)
    , converting(std::move(converting))
    , programFolder(platform::FixedFolder::workingDirectory())
{
    connect(widgets.closeButton, &QAbstractButton::clicked, this, &WindowClose::closeIfConfirmed);
    connect(widgets.exit, &QAction::triggered, this, &WindowClose::closeIfConfirmed);
}

void WindowClose::closeIfConfirmed()
{
    if (confirm())
        window->close();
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
    QMessageBox question(
        QMessageBox::Question, window->windowTitle(),
        QCoreApplication::translate("MainWindow", "A conversion is running. Stop the conversion and exit?"),
        QMessageBox::Yes | QMessageBox::No, window);
    question.setDefaultButton(QMessageBox::No);
    stopQuestion = &question;
    const bool stopConfirmed = question.exec() == QMessageBox::Yes;
    if (!converting())
        return true;
    if (!stopConfirmed)
        return false;
    emit stopAsked();
    return true;
}

void WindowClose::batchEnded()
{
    if (stopQuestion)
        stopQuestion->reject();
}

void WindowClose::cleanUp()
{
    emit closing();
    emptyTemporaryJobFolder(programFolder);
}
