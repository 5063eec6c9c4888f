/*
 * Builds the exit confirmation in its own skin: OK accepts, Cancel rejects, and the close button
 * closes the dialog. The labels follow the saved language.
 */
#include "exitdialog.h"

#include "widgets/language.h"
#include "ui_exitDialog.h"

exitDialog::exitDialog(QWidget *parent)
    : SkinnedDialog("skins/default/tixe.png", parent)
    , ui(std::make_unique<Ui::exitDialog>())
{
    ui->setupUi(this);
    applySkin();
    connect(ui->OKpushButton, &QPushButton::clicked, this, &exitDialog::accept);
    connect(ui->CancelpushButton, &QPushButton::clicked, this, &exitDialog::reject);
    connect(ui->closeButton, &QToolButton::clicked, this, &exitDialog::close);
    applyLanguage();
}

exitDialog::~exitDialog() = default;

void exitDialog::applyLanguage()
{
    relabelInSavedLanguage([this] { ui->retranslateUi(this); });
}
