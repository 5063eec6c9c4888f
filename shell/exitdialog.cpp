#include "exitdialog.h"

#include "widgets/language.h"
#include "ui_exitDialog.h"

exitDialog::exitDialog(QWidget *parent)
    : SkinnedDialog("skins/default/tixe.png", parent)
    , ui(std::make_unique<Ui::exitDialog>())
{
    ui->setupUi(this);
    applySkin();
    applyLanguage();
}

exitDialog::~exitDialog() = default;

void exitDialog::applyLanguage()
{
    relabelInSavedLanguage([this] { ui->retranslateUi(this); });
}

void exitDialog::on_CancelpushButton_clicked()
{
    reject();
}

void exitDialog::on_OKpushButton_clicked()
{
    accept();
}

void exitDialog::on_closeButton_clicked()
{
    close();
}
