/*
 * A list view without a scroll bar, moved by two buttons at its top and bottom that show only
 * while there is room to scroll that way. Rows are drawn by an ItemDelegate whose row kind setType
 * chooses. Only left-button presses reach the view; others are ignored.
 */
#include "listview.h"

#include "itemdelegate.h"
#include "scrollbtn.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

ListView::ListView(QWidget *parent)
    : QListView(parent)
    , rowDelegate(new ItemDelegate(this))
    , upButton(new ScrollBtn(QStringLiteral("skins/default/dropup.png"), this))
    , downButton(new ScrollBtn(QStringLiteral("skins/default/dropdown.png"), this))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setMouseTracking(true);
    setItemDelegate(rowDelegate);
    upButton->setObjectName(QStringLiteral("scrollUp"));
    downButton->setObjectName(QStringLiteral("scrollDown"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(upButton);
    layout->addStretch();
    layout->addWidget(downButton);

    connect(upButton, &ScrollBtn::scroll, this, &ListView::myScroll);
    connect(downButton, &ScrollBtn::scroll, this, &ListView::myScroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ListView::showScrollBtn);
    // After a range change the buttons are set as though the list stood at its top, so down shows
    // only when the maximum exceeds the minimum.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int minimum) { showScrollBtn(minimum); });
    upButton->hide();
    downButton->hide();
}

void ListView::setType(bool type)
{
    rowDelegate->type = type;
}

void ListView::myScroll()
{
    QScrollBar *bar = verticalScrollBar();
    // The step is a single step of the bar, which in per-item mode is one row.
    if (sender() == upButton)
        bar->setValue(bar->value() - bar->singleStep());
    else if (sender() == downButton)
        bar->setValue(bar->value() + bar->singleStep());
}

void ListView::showScrollBtn(int value)
{
    const QScrollBar *bar = verticalScrollBar();
    // Up shows above the minimum, down below the maximum; both stay hidden when every row fits.
    upButton->setVisible(bar->minimum() < value);
    downButton->setVisible(value < bar->maximum());
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mousePressEvent(event);
    else
        event->ignore();
}
