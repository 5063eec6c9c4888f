#pragma once
// Asks for confirmation before the program closes while jobs are listed.
// Accepted means: close.
#include "widgets/skinneddialog.h"

#include <memory>

namespace Ui {
class exitDialog;
}

class exitDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit exitDialog(QWidget *parent = nullptr);
    ~exitDialog() override;

    void applyLanguage();

private:
    std::unique_ptr<Ui::exitDialog> ui;
};
