#pragma once
// The report after adding files: how many were added and which could not be.
#include "widgets/skinneddialog.h"

#include <QStringList>
#include <memory>

namespace Ui {
class errFiledialogForm;
}

class errFiledialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit errFiledialog(QWidget *parent = nullptr);
    ~errFiledialog() override;

    // The count line of the files that were added.
    void setAddedCount(int count);
    // Appends each path as a line of its own (shown as plain text) and counts
    // this list in the failed-files line.
    void setFailedFiles(const QStringList &paths);
    void clearFailedFiles();

    // Relabels the dialog in the saved interface language.
    void applyLanguage();
    void retranslateCounts();

private slots:
    void on_pushButtonCancel_clicked();
    void on_pushButtonOK_clicked();
    void on_closeButton_clicked();

private:
    std::unique_ptr<Ui::errFiledialogForm> form;
    int addedCount = 0;
};
