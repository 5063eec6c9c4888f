#include "progressrowlayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <cmath>

namespace {
constexpr int gapBeforeBar = 6;
constexpr int narrowestBar = 60;
}

ProgressRowLayout::ProgressRowLayout(QWidget *strip, const QList<QLabel *> &labels, QWidget *bar)
    : QLayout(strip)
    , labels(labels)
    , bar(bar)
{
}

void ProgressRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QFontMetricsF metrics(QApplication::font());
    int x = labels.isEmpty() ? bar->x() : labels.first()->x();
    for (int index = 0; index < labels.size(); ++index) {
        QLabel *label = labels[index];
        const bool caption = index % 2 == 0;
        const int width = caption ? int(std::ceil(metrics.horizontalAdvance(label->text()))) : label->width();
        label->setGeometry(x, label->y(), width, label->height());
        x += width;
    }
    const int barLeft = labels.isEmpty() ? x : x + gapBeforeBar;
    bar->setGeometry(barLeft, bar->y(), qMax(narrowestBar, rect.right() + 1 - barLeft), bar->height());
}

// The strip's size is its own: the line asks for no room.
QSize ProgressRowLayout::sizeHint() const
{
    return QSize();
}

QSize ProgressRowLayout::minimumSize() const
{
    return QSize();
}
