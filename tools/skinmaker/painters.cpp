#include "painters.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
using Painter = std::function<void(QPainter &, const PicturePlan &)>;

QRectF inner(const PicturePlan &plan, qreal inset = 0.5)
{
    return QRectF(QPointF(0, 0), QSizeF(plan.size)).adjusted(inset, inset, -inset, -inset);
}

QLinearGradient verticalShade(const PicturePlan &plan)
{
    QLinearGradient shade(0, 0, 0, plan.size.height());
    shade.setColorAt(0, plan.fill.lighter(118));
    shade.setColorAt(1, plan.fill.darker(112));
    return shade;
}

void drawLabel(QPainter &painter, const PicturePlan &plan)
{
    if (plan.label.isEmpty())
        return;
    QFont font("Carlito");
    font.setPixelSize(qMax(9, plan.size.height() / 2));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(plan.edge);
    painter.drawText(inner(plan), Qt::AlignCenter, plan.label);
}

// A dialog or window background: rounded corners (cut out by the mask),
// a darker title strip of 25 px and a thin edge.
void paintPanel(QPainter &painter, const PicturePlan &plan)
{
    const QRectF box = inner(plan);
    QPainterPath outline;
    outline.addRoundedRect(box, 8, 8);
    painter.fillPath(outline, verticalShade(plan));
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, 0, plan.size.width(), 25), plan.fill.darker(135));
    painter.restore();
    painter.setPen(QPen(plan.edge, 1));
    painter.drawPath(outline);
    drawLabel(painter, plan);
}

// A plain rectangle filled with a soft vertical shade (bars, strips, backgrounds).
void paintStrip(QPainter &painter, const PicturePlan &plan)
{
    painter.fillRect(inner(plan, 0), verticalShade(plan));
    painter.setPen(QPen(plan.edge, 1));
    painter.drawRect(inner(plan));
    drawLabel(painter, plan);
}

// A push button face: rounded rectangle with a label.
void paintButton(QPainter &painter, const PicturePlan &plan)
{
    const QRectF box = inner(plan);
    const qreal radius = qMin(box.height(), box.width()) / 4;
    painter.setPen(QPen(plan.edge, 1));
    painter.setBrush(verticalShade(plan));
    painter.drawRoundedRect(box, radius, radius);
    drawLabel(painter, plan);
}

void paintRound(QPainter &painter, const PicturePlan &plan)
{
    painter.setPen(QPen(plan.edge, 1));
    painter.setBrush(verticalShade(plan));
    painter.drawEllipse(inner(plan));
    drawLabel(painter, plan);
}

// A large panel carrying a message: a dashed drop zone with a plus sign above
// the label, which is wrapped to the width at a readable size.
void paintMessage(QPainter &painter, const PicturePlan &plan)
{
    const QRectF box = inner(plan);
    painter.setPen(QPen(plan.edge, 1));
    painter.setBrush(verticalShade(plan));
    painter.drawRoundedRect(box, 10, 10);

    const qreal unit = qMin(box.width(), box.height()) / 12;
    painter.setPen(QPen(plan.edge, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(unit, unit, -unit, -unit), 8, 8);
    const QPointF centre(box.center().x(), box.top() + box.height() * 0.4);
    painter.setPen(QPen(plan.edge, unit / 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(unit, 0), centre + QPointF(unit, 0));
    painter.drawLine(centre - QPointF(0, unit), centre + QPointF(0, unit));

    QFont font;
    font.setFamilies({"Carlito", "Noto Sans CJK JP"});
    font.setPixelSize(qMax(9, int(unit * 0.6)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(plan.edge);
    const QRectF textBox(QPointF(box.left() + 2 * unit, centre.y() + 1.6 * unit),
                         QPointF(box.right() - 2 * unit, box.bottom() - 1.5 * unit));
    painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, plan.label);
}

const QHash<QString, Painter> &painters()
{
    static const QHash<QString, Painter> table = {
        {"panel", paintPanel},
        {"strip", paintStrip},
        {"button", paintButton},
        {"round", paintRound},
        {"message", paintMessage},
    };
    return table;
}
}

QImage paintPicture(const PicturePlan &plan)
{
    const auto painter = painters().constFind(plan.shape);
    if (painter == painters().constEnd())
        return QImage();
    QImage image(plan.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::TextAntialiasing);
    (*painter)(canvas, plan);
    return image;
}
