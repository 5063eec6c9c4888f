#pragma once
// Draws the rows of a chooser list: group rows of 20 px with icon and title,
// profile rows of 40 px with icon, the name in bold and the description below
// it. The row under the pointer is filled blue. A text too long for its row
// ends in "…", and the row's tool tip then gives it whole.
#include <QStyledItemDelegate>

class ItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ItemDelegate(QObject *parent = nullptr);

    bool type = false;  // true: profile rows, false: group rows

    static constexpr int groupRowHeight = 20;
    static constexpr int profileRowHeight = 40;
    static QColor hoverColour() { return QColor(25, 150, 255); }

    // The row's texts as drawn in 'option' (a title, or a name and a
    // description), each cut with "…" where it is wider than the row.
    QStringList shownTexts(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // What the row's tool tip says: its whole texts when one of them is cut,
    // else the model's tool tip.
    QString toolTip(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // 'text' as drawn in 'font' within 'width' pixels: cut with "…" where it is wider.
    static QString elidedText(const QFont &font, const QString &text, int width);
    // The tool tip of texts drawn as 'shown': the 'whole' texts, one a line,
    // when one of them is cut, else 'uncut'.
    static QString cutTextsTip(const QStringList &whole, const QStringList &shown, const QString &uncut);
    // The width of a profile row that shows 'name' whole beside an icon this wide.
    static int profileRowWidth(const QFont &font, const QString &name, int iconWidth);

public slots:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QStringList wholeTexts(const QModelIndex &index) const;
};
