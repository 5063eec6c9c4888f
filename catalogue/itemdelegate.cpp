/*
 * Paints chooser rows and sizes them by the type flag alone. Paint and the tool tip both go
 * through textArea and shownTexts, so the cut a tool tip reports is the one drawn. Group rows
 * carry one title at the bottom left. Profile rows split the text area into two halves, a bold
 * name above and the description below. A row whose text was cut gets its whole texts as tool tip,
 * one per line, otherwise the model's own tool tip.
 */
#include "itemdelegate.h"

#include "profileroles.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace {
constexpr int textGap = 5;

QFont boldFont(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

QPixmap rowIcon(const QModelIndex &index)
{
    return index.data(Qt::DecorationRole).value<QPixmap>();
}

// The row less its bottom line, and less the icon's width and a gap on both sides.
QRect textArea(const QRect &row, int iconWidth)
{
    const int indent = iconWidth + textGap;
    // For a row at (0,0) of 300 by 40 and an icon 32 wide, the indent is 37 and the area is at
    // 37,0, 226 by 39.
    return QRect(row.x(), row.y(), row.width(), row.height() - 1).adjusted(indent, 0, -indent, 0);
}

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
    // A width of 0 leaves widths to the view; only the height depends on the row kind.
    return QSize(0, type ? profileRowHeight : groupRowHeight);
}

// A group row's title; a profile row's name and description.
QStringList ItemDelegate::wholeTexts(const QModelIndex &index) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    if (!type)
        return {name};
    return {name, index.data(ProfileRole::Description).toString()};
}

QStringList ItemDelegate::shownTexts(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = textArea(option.rect, rowIcon(index).width()).width();
    QStringList texts = wholeTexts(index);
    for (int line = 0; line < texts.size(); ++line) {
        // The profile name is measured in bold because paint draws it bold.
        const bool profileName = type && line == 0;
        texts[line] = elidedText(profileName ? boldFont(option.font) : option.font, texts[line], width);
    }
    return texts;
}

QString ItemDelegate::elidedText(const QFont &font, const QString &text, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString ItemDelegate::cutTextsTip(const QStringList &whole, const QStringList &shown, const QString &uncut)
{
    return shown != whole ? whole.join('\n') : uncut;
}

int ItemDelegate::profileRowWidth(const QFont &font, const QString &name, int iconWidth)
{
    // Rounded up so a fractional advance still fits: a 120.3 px name beside a 32 px icon needs 121
    // + 74 = 195 px.
    const int nameWidth = int(std::ceil(QFontMetricsF(boldFont(font)).horizontalAdvance(name)));
    return nameWidth + 2 * (iconWidth + textGap);
}

QString ItemDelegate::toolTip(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return cutTextsTip(wholeTexts(index), shownTexts(option, index), index.data(Qt::ToolTipRole).toString());
}

bool ItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = toolTip(option, index);
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    // An empty tip leaves the event unaccepted and returns false.
    event->setAccepted(!text.isEmpty());
    return event->isAccepted();
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool hovered = option.state & QStyle::State_MouseOver;
    // Disabled rows not under the pointer are left to the default drawing.
    if (!(option.state & QStyle::State_Enabled) && !hovered) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect &row = option.rect;
    painter->setBrush(QBrush(hoverColour()));
    if (hovered)
        painter->drawRect(QRect(row.x(), row.y(), row.width(), row.height() - 1));

    const QPixmap icon = rowIcon(index);
    // Centred in the row less its bottom line: with height 40 and a 32 px icon it starts 3 px
    // down.
    painter->drawPixmap(row.x(), row.y() + (row.height() - 1 - icon.height()) / 2, icon);
    const QRect text = textArea(row, icon.width());
    const QStringList shown = shownTexts(option, index);

    if (!type) {
        painter->save();
        painter->setFont(option.font);
        if (hovered)
            painter->setPen(Qt::white);
        drawBottomLeft(painter, text, shown[0]);
        painter->restore();
        return;
    }
    const int half = text.height() / 2;
    painter->save();
    painter->setFont(boldFont(option.font));
    const QRect nameBounds = drawBottomLeft(painter, QRect(text.left(), text.top(), text.width(), half), shown[0]);
    painter->restore();

    // Starts at the name's drawn bottom and left, so the description follows the name's real
    // height rather than the half line.
    const QRect descriptionBox(nameBounds.left(), nameBounds.bottom(), text.width(), half);
    painter->save();
    painter->setFont(option.font);
    if (hovered)
        painter->setPen(Qt::white);
    drawBottomLeft(painter, descriptionBox, shown[1]);
    painter->restore();
}
