/*
 * Builds the name prompt: a label, a name field, and OK and Cancel buttons aligned right below
 * them. OK only emits ok with the field's text and leaves closing the dialog to the receiver;
 * Cancel rejects it. propose fills the field before the dialog is shown.
 */
#include "saveasdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SaveAsDialog::SaveAsDialog(QWidget *parent)
    : QDialog(parent)
    , prompt(new QLabel)
    , nameEdit(new QLineEdit)
    , okBtn(new QPushButton)
    , exitBtn(new QPushButton)
{
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    okBtn->setObjectName(QStringLiteral("okBtn"));
    exitBtn->setObjectName(QStringLiteral("exitBtn"));
    setFixedSize(284, 129);
    // Return in the name field presses OK.
    okBtn->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(exitBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(nameEdit);
    layout->addLayout(buttons);
    connect(okBtn, &QPushButton::clicked, this, [this] { emit ok(nameEdit->text()); });
    connect(exitBtn, &QPushButton::clicked, this, &QDialog::reject);
    retranslateTexts();
}

void SaveAsDialog::propose(const QString &proposedName)
{
    nameEdit->setText(proposedName);
    // Selected, so typing replaces the whole proposal.
    nameEdit->selectAll();
    nameEdit->setFocus();
}

void SaveAsDialog::retranslateTexts()
{
    prompt->setText(tr("Please enter name:"));
    okBtn->setText(tr("OK"));
    exitBtn->setText(tr("Cancel"));
}
