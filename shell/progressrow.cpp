#include "progressrow.h"

#include "ui_MainWindowForm.h"

#include <QApplication>
#include <QFontMetrics>

namespace {
// A label placed right after its left neighbour, at the same height.
void placeAfter(QWidget *label, const QWidget *leftNeighbour)
{
    label->move(leftNeighbour->x() + leftNeighbour->width(), label->y());
}
}

ProgressRow::ProgressRow(Ui::MainWindow *form)
    : ui(form)
{
}

void ProgressRow::layOut()
{
    const QFontMetrics metrics(QApplication::font());
    const QList<QLabel *> row = labels();
    for (int index = 0; index < row.size(); ++index) {
        const bool caption = index % 2 == 0;
        if (index > 0)
            placeAfter(row[index], row[index - 1]);
        if (caption)
            row[index]->setFixedWidth(metrics.horizontalAdvance(row[index]->text()));
    }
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
