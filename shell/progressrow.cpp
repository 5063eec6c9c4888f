#include "progressrow.h"

#include "ui_MainWindowForm.h"
#include "widgets/progressrowlayout.h"


ProgressRow::ProgressRow(Ui::MainWindow *form)
    : ui(form)
{
    new ProgressRowLayout(ui->widgetProgress, labels(), ui->progressAll);
}

void ProgressRow::layOut()
{
    ui->widgetProgress->layout()->setGeometry(ui->widgetProgress->rect());
}

QList<QLabel *> ProgressRow::labels() const
{
    return {ui->labelShowStateA, ui->labelShowStateB, ui->labelShowStateC,
            ui->labelShowStateD, ui->labelShowStateE, ui->labelShowStateF};
}

void ProgressRow::setVisible(bool visible)
{
    for (QLabel *label : labels())
        label->setVisible(visible);
}

void ProgressRow::showProgress(int overallPercent, const QString &percentText, const QString &elapsedText,
                               const QString &remainingText)
{
    ui->progressAll->setValue(overallPercent);
    ui->labelShowStateB->setText(percentText);
    ui->labelShowStateD->setText(elapsedText);
    ui->labelShowStateF->setText(remainingText);
    ui->labelShowState->hide();
}

void ProgressRow::resetBar()
{
    ui->progressAll->setValue(0);
}

void ProgressRow::clearStateLine()
{
    ui->labelShowState->clear();
}
