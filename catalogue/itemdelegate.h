#pragma once
// Draws the rows of a chooser list: group rows of 20 px with icon and title,
// profile rows of 40 px with icon, the name in bold and the description below
// it. The row under the pointer is filled blue.
#include <QStyledItemDelegate>

class ItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ItemDelegate(QObject *parent = nullptr);

    bool type = false;  // true: profile rows, false: group rows

    static constexpr int groupRowHeight = 20;
    static constexpr int profileRowHeight = 40;
    static QColor hoverColour() { return QColor(25, 150, 255); }

public slots:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
