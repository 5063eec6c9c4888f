#pragma once
// The overall progress line of a batch, laid out on its strip: the captions
// and their values in reading order, each right after its left neighbour, and
// the bar in the rest of the strip, so that the bar never lies over a text. A
// caption takes the width of its text in the application's font, rounded up
// to whole pixels; a value keeps its own width. Shown or hidden, every part keeps its place, and the
// line follows the strip's width and the captions' texts by itself.
#include <QLayout>
#include <QList>

class QLabel;

class ProgressRowLayout : public QLayout {
public:
    // 'labels' (caption, value, caption, value, ...) and 'bar' are children of 'strip'.
    ProgressRowLayout(QWidget *strip, const QList<QLabel *> &labels, QWidget *bar);

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    // The parts are placed by the layout but are none of its items.
    void addItem(QLayoutItem *) override {}
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

private:
    QList<QLabel *> labels;
    QWidget *bar;
};
