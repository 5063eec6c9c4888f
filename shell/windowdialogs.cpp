#include "windowdialogs.h"

#include "preferencedialog.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {
constexpr int shutDownAfterBatch = 1;
}

WindowDialogs::WindowDialogs(QMainWindow *window, const DialogEntries &entries,
                             std::function<PreferenceValues()> currentValues)
    : window(window)
    , preferencesButton(entries.preferencesButton)
    , currentValues(std::move(currentValues))
    , updateCheck(window)
{
    connect(preferencesButton, &QAbstractButton::clicked, this, &WindowDialogs::openPreferences);
    connect(entries.preferences, &QAction::triggered, this, &WindowDialogs::openPreferences);
    connect(entries.checkUpdate, &QAction::triggered, this, &WindowDialogs::checkForUpdate);
    connect(entries.about, &QAction::triggered, this, [this] { aboutDialog->exec(); });
    for (QAction *homePageEntry : {entries.support, entries.homepage})
        connect(homePageEntry, &QAction::triggered, this, &openHomePage);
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
