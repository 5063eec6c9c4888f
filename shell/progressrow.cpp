#include "progressrow.h"

#include "widgets/progressrowlayout.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

namespace {
constexpr int progressMargin = 300;
enum ValueLabel { Percent = 1, Elapsed = 3, Remaining = 5 };
}

ProgressRow::ProgressRow(const ProgressRowWidgets &widgets)
    : widgets(widgets)
{
    new ProgressRowLayout(widgets.row, widgets.labels, widgets.bar);
}

void ProgressRow::layOut()
{
    widgets.row->layout()->setGeometry(widgets.row->rect());
}

void ProgressRow::fitToWindowWidth(int windowWidth)
{
    widgets.row->setFixedWidth(windowWidth - progressMargin);
    widgets.stateLine->setFixedWidth(widgets.row->width());
}

void ProgressRow::setVisible(bool visible)
{
    for (QLabel *label : widgets.labels)
        label->setVisible(visible);
}

void ProgressRow::showProgress(int overallPercent, const QString &percentText, const QString &elapsedText,
                               const QString &remainingText)
{
    widgets.bar->setValue(overallPercent);
    widgets.labels[Percent]->setText(percentText);
    widgets.labels[Elapsed]->setText(elapsedText);
    widgets.labels[Remaining]->setText(remainingText);
    widgets.stateLine->hide();
}

void ProgressRow::resetBar()
{
    widgets.bar->setValue(0);
}

void ProgressRow::clearStateLine()
{
    widgets.stateLine->clear();
}
