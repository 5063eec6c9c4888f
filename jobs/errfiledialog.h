#pragma once
// The report after adding files: how many were added and which could not be.
#include "jobcore/notaddedreason.h"
#include "widgets/skinneddialog.h"

#include <QList>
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
    // Appends each file as a paragraph of its own, its path and below it its
    // reason (shown as plain text), and counts this list in the failed-files line.
    void setFailedFiles(const QList<NotAddedFile> &files);
    void clearFailedFiles();

    // Relabels the dialog in the saved interface language.
    void applyLanguage();
    void retranslateCounts();

private:
    std::unique_ptr<Ui::errFiledialogForm> form;
    int addedCount = 0;
};
