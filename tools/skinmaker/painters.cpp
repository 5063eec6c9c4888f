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

const QHash<QString, Painter> &painters()
{
    static const QHash<QString, Painter> table = {
        {"panel", paintPanel},
        {"strip", paintStrip},
        {"button", paintButton},
        {"round", paintRound},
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
