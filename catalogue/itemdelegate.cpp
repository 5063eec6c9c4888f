#include "itemdelegate.h"

#include "profileroles.h"

#include <QPainter>

namespace {
constexpr int textGap = 5;

// Draws 'text' at the bottom left of 'box' and returns where it went.
QRect drawBottomLeft(QPainter *painter, const QRect &box, const QString &text)
{
    const QRect bounds = painter->boundingRect(box, Qt::AlignLeft | Qt::AlignBottom, text);
    painter->drawText(QRectF(bounds), text, QTextOption());
    return bounds;
}
}

ItemDelegate::ItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, type ? profileRowHeight : groupRowHeight);
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (!(option.state & QStyle::State_Enabled) && !hovered) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect &row = option.rect;
    const QRect area(row.x(), row.y(), row.width(), row.height() - 1);
    painter->setBrush(QBrush(hoverColour()));
    if (hovered)
        painter->drawRect(area);

    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    painter->drawPixmap(row.x(), row.y() + (row.height() - 1 - icon.height()) / 2, icon);
    const int indent = icon.width() + textGap;
    const QRect text = area.adjusted(indent, 0, -indent, 0);
    const QString name = index.data(Qt::DisplayRole).toString();

    if (!type) {
        painter->save();
        if (hovered)
            painter->setPen(Qt::white);
        drawBottomLeft(painter, text, name);
        painter->restore();
        return;
    }
    const int half = area.height() / 2;
    painter->save();
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    const QRect nameBounds = drawBottomLeft(painter, QRect(text.left(), text.top(), text.width(), half), name);
    painter->restore();

    const QRect descriptionBox(nameBounds.left(), nameBounds.bottom(), text.width(), half);
    painter->save();
    if (hovered)
        painter->setPen(Qt::white);
    drawBottomLeft(painter, descriptionBox, index.data(ProfileRole::Description).toString());
    painter->restore();
}
