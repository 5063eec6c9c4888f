#pragma once
// The properties dialog: the source and output properties of one job.
#include "widgets/skinneddialog.h"

#include <QStringList>
#include <memory>

namespace Ui {
class videoInfoForm;
}

class videoInfo : public SkinnedDialog {
    Q_OBJECT
public:
    explicit videoInfo(QWidget *parent = nullptr);
    ~videoInfo() override;

    // Fills the value labels from the job's property texts (jobPropertyList);
    // does not show the dialog.
    void showJobProperties(const QStringList &properties);
    // Why the job failed when it last ran, cut to the dialog's width (the
    // whole text in its tool tip); nothing for a job that did not fail.
    void showFailureReason(const QString &reason);

    // Relabels the dialog in the saved interface language.
    void applyLanguage();
    void retranslateTitle();

    // A size in megabytes with two decimals (cut, not rounded): "523.45MB", "1.5GB".
    static QString sizeText(const QString &megabytes);

private:
    std::unique_ptr<Ui::videoInfoForm> form;
};
