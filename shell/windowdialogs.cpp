#include "windowdialogs.h"

#include "preferencedialog.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {
constexpr int shutDownAfterBatch = 1;
}

WindowDialogs::WindowDialogs(QMainWindow *window, QWidget *preferencesButton,
                             std::function<PreferenceValues()> currentValues)
    : window(window)
    , preferencesButton(preferencesButton)
    , currentValues(std::move(currentValues))
    , updateCheck(window)
{
    relabelButton();
    updateCheck.scheduleAfterStart();
}

void WindowDialogs::openPreferences()
{
    const PreferenceValues current = currentValues();
    preferenceDialog dialog;
    dialog.setShutdownAction(AppSettings().afterBatch());
    dialog.setSnapshotPath(current.snapshotFolder);
    dialog.setOutputPath(current.outputFolder);
    dialog.setSnapshotFormat(current.snapshotFormat);
    if (dialog.exec() == QDialog::Accepted)
        applyPreferences(dialog);
}

// Jobs already listed keep their output paths; jobs added later use the new folder.
void WindowDialogs::applyPreferences(const preferenceDialog &dialog)
{
    emit outputFolderChosen(dialog.outputPath());
    emit snapshotFolderChosen(dialog.snapshotPath());
    emit snapshotFormatChosen(dialog.snapshotFormat());
    if (dialog.shutdownAction() != shutDownAfterBatch)
        emit shutdownDeclined();
}

void WindowDialogs::checkForUpdate()
{
    if (updateCheck.checkNow() == UpdateCheck::Result::NoUpdateAddress)
        QMessageBox::information(window, window->windowTitle(), UpdateCheck::noUpdateAddressText());
}

void WindowDialogs::relabel()
{
    relabelButton();
    aboutDialog.applyLanguage();
}

void WindowDialogs::relabelButton()
{
    preferencesButton->setToolTip(QCoreApplication::translate("MainWindow", "Preferences"));
}
