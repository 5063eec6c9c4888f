#pragma once
// Preferences: output and snapshot folders, the default snapshot format, the
// automatic update check and the action after a batch. Nothing is written to
// the settings file before OK: Cancel and the close button leave it as it was.
// A folder is chosen with Browse or typed into its field; OK takes a typed one
// when it exists or can be created, and otherwise says so and stays open.
#include "widgets/skinneddialog.h"

#include <memory>

class QLineEdit;

namespace Ui {
class preferenceDialog;
}

class preferenceDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit preferenceDialog(QWidget *parent = nullptr);
    ~preferenceDialog() override;

    QString outputPath() const { return chosenOutputPath; }
    QString snapshotPath() const { return chosenSnapshotPath; }
    void setOutputPath(const QString &path);
    void setSnapshotPath(const QString &path);
    int shutdownAction() const;
    void setShutdownAction(int action);
    int snapshotFormat() const;
    void setSnapshotFormat(int format);

    void applyLanguage();

protected:
    // Asks the user for a folder; an empty result means the user cancelled.
    virtual QString askForFolder(const QString &startFolder);

private:
    void connectWidgets();
    void saveAndAccept();
    void browseSnapshotFolder();
    void browseOutputFolder();
    bool takeTypedFolder(QLineEdit *field, QString &chosen);
    void readSettings();
    void writeSettings() const;
    void retranslateTitle();

    std::unique_ptr<Ui::preferenceDialog> ui;
    QString chosenSnapshotPath;
    QString chosenOutputPath;
    // Choices that are written to the settings file only when OK is pressed.
    QString browsedOutputFolder;
    QString browsedSnapshotFolder;
    bool cycleChosen = false;
};
