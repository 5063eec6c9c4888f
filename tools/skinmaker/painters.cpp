#include "painters.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

// A shape is a background ("panel", "round", ...), a glyph ("play", "gear", ...)
// or a background with a glyph on it ("round+play"). A glyph alone is drawn in the
// fill colour; on a background it is drawn in the edge colour.
namespace {
using Background = std::function<void(QPainter &, const PicturePlan &)>;
// Draws a glyph into a square box in one colour ('accent' for a second tone).
using Glyph = std::function<void(QPainter &, const QRectF &, const QColor &, const QColor &accent)>;

QRectF inner(const PicturePlan &plan, qreal inset = 0.5)
{
    return QRectF(QPointF(0, 0), QSizeF(plan.size)).adjusted(inset, inset, -inset, -inset);
}

// The centred square a glyph is drawn in, with a margin around it.
QRectF glyphBox(const PicturePlan &plan, qreal marginShare)
{
    const qreal side = qMin(plan.size.width(), plan.size.height()) * (1 - 2 * marginShare);
    return QRectF((plan.size.width() - side) / 2, (plan.size.height() - side) / 2, side, side);
}

// A point of the box given in shares of its side (0..1).
QPointF at(const QRectF &box, qreal x, qreal y)
{
    return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
}

QRectF part(const QRectF &box, qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(at(box, x, y), QSizeF(w * box.width(), h * box.height()));
}

QPen stroke(const QRectF &box, const QColor &color, qreal share = 0.1)
{
    return QPen(color, qMax(1.0, box.width() * share), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillPolygon(QPainter &painter, const QColor &color, const QList<QPointF> &points)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF(points));
}

QLinearGradient verticalShade(const PicturePlan &plan)
{
    QLinearGradient shade(0, 0, 0, plan.size.height());
    shade.setColorAt(0, plan.fill.lighter(118));
    shade.setColorAt(1, plan.fill.darker(112));
    return shade;
}

void drawLabel(QPainter &painter, const PicturePlan &plan, const QRectF &area, int pixelSize)
{
    if (plan.label.isEmpty())
        return;
    QFont font("Carlito");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(plan.edge);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, plan.label);
}

void drawLabel(QPainter &painter, const PicturePlan &plan)
{
    drawLabel(painter, plan, inner(plan), qMax(9, plan.size.height() / 2));
}

// ---- Glyphs ----

void glyphPlay(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    fillPolygon(p, c, {at(b, 0.22, 0.1), at(b, 0.9, 0.5), at(b, 0.22, 0.9)});
}

void glyphPause(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(part(b, 0.2, 0.12, 0.22, 0.76), 1, 1);
    p.drawRoundedRect(part(b, 0.58, 0.12, 0.22, 0.76), 1, 1);
}

void glyphStop(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(part(b, 0.16, 0.16, 0.68, 0.68), b.width() * 0.08, b.width() * 0.08);
}

// Resume: a bar followed by a play triangle.
void glyphResume(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(part(b, 0.14, 0.14, 0.16, 0.72));
    fillPolygon(p, c, {at(b, 0.4, 0.12), at(b, 0.9, 0.5), at(b, 0.4, 0.88)});
}

void drawSpeaker(QPainter &p, const QRectF &b, const QColor &c)
{
    fillPolygon(p, c, {at(b, 0.06, 0.36), at(b, 0.26, 0.36), at(b, 0.5, 0.14), at(b, 0.5, 0.86), at(b, 0.26, 0.64),
                       at(b, 0.06, 0.64)});
}

void glyphVolume(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    drawSpeaker(p, b, c);
    p.setPen(stroke(b, c, 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawArc(part(b, 0.38, 0.3, 0.3, 0.4), -60 * 16, 120 * 16);
    p.drawArc(part(b, 0.3, 0.14, 0.6, 0.72), -60 * 16, 120 * 16);
}

void glyphMute(QPainter &p, const QRectF &b, const QColor &c, const QColor &accent)
{
    drawSpeaker(p, b, c);
    p.setPen(stroke(b, accent, 0.09));
    p.drawLine(at(b, 0.62, 0.34), at(b, 0.92, 0.66));
    p.drawLine(at(b, 0.92, 0.34), at(b, 0.62, 0.66));
}

void glyphCamera(QPainter &p, const QRectF &b, const QColor &c, const QColor &accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(part(b, 0.06, 0.28, 0.88, 0.58), b.width() * 0.08, b.width() * 0.08);
    p.drawRect(part(b, 0.34, 0.16, 0.32, 0.16));
    p.setBrush(accent);
    p.drawEllipse(part(b, 0.32, 0.38, 0.36, 0.36));
    p.setBrush(c);
    p.drawEllipse(part(b, 0.41, 0.47, 0.18, 0.18));
}

void glyphArrowDown(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    fillPolygon(p, c, {at(b, 0.1, 0.3), at(b, 0.9, 0.3), at(b, 0.5, 0.75)});
}

void glyphArrowUp(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    fillPolygon(p, c, {at(b, 0.1, 0.7), at(b, 0.9, 0.7), at(b, 0.5, 0.25)});
}

// A magnifying glass: a ring and its handle.
void glyphSearch(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(part(b, 0.15, 0.15, 0.48, 0.48));
    p.drawLine(at(b, 0.56, 0.56), at(b, 0.85, 0.85));
}

void glyphPlus(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.16));
    p.drawLine(at(b, 0.5, 0.18), at(b, 0.5, 0.82));
    p.drawLine(at(b, 0.18, 0.5), at(b, 0.82, 0.5));
}

void glyphMinus(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.14));
    p.drawLine(at(b, 0.2, 0.62), at(b, 0.8, 0.62));
}

void glyphCross(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.13));
    p.drawLine(at(b, 0.22, 0.22), at(b, 0.78, 0.78));
    p.drawLine(at(b, 0.78, 0.22), at(b, 0.22, 0.78));
}

void glyphCheck(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at(b, 0.18, 0.52), at(b, 0.42, 0.76), at(b, 0.84, 0.26)}));
}

void glyphMaximise(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawRect(part(b, 0.2, 0.2, 0.6, 0.6));
    p.drawLine(at(b, 0.2, 0.24), at(b, 0.8, 0.24));
}

void glyphRestore(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at(b, 0.36, 0.28), at(b, 0.36, 0.16), at(b, 0.84, 0.16), at(b, 0.84, 0.6),
                              at(b, 0.7, 0.6)}));
    p.drawRect(part(b, 0.16, 0.34, 0.5, 0.5));
}

// A cog wheel: twelve alternating radii around a hole.
void glyphGear(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    QPainterPath wheel;
    const QPointF centre = b.center();
    const int teeth = 8;
    QPolygonF outline;
    for (int step = 0; step < teeth * 4; ++step) {
        const qreal radius = (step % 4 < 2 ? 0.46 : 0.34) * b.width();
        const qreal angle = 2 * M_PI * (step - 0.5) / (teeth * 4);
        outline << centre + QPointF(qCos(angle) * radius, qSin(angle) * radius);
    }
    wheel.addPolygon(outline);
    wheel.closeSubpath();
    wheel.addEllipse(centre, b.width() * 0.14, b.width() * 0.14);
    wheel.setFillRule(Qt::OddEvenFill);
    p.fillPath(wheel, c);
}

// Trim: a film strip cut by two brackets.
void glyphTrim(QPainter &p, const QRectF &b, const QColor &c, const QColor &accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(part(b, 0.05, 0.34, 0.9, 0.32));
    p.setBrush(accent);
    for (qreal x = 0.1; x < 0.9; x += 0.14) {
        p.drawRect(part(b, x, 0.38, 0.06, 0.05));
        p.drawRect(part(b, x, 0.57, 0.06, 0.05));
    }
    p.setPen(stroke(b, accent, 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at(b, 0.34, 0.14), at(b, 0.26, 0.14), at(b, 0.26, 0.86), at(b, 0.34, 0.86)}));
    p.drawPolyline(QPolygonF({at(b, 0.66, 0.14), at(b, 0.74, 0.14), at(b, 0.74, 0.86), at(b, 0.66, 0.86)}));
}

// Crop: two interlocking corner marks.
void glyphCrop(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at(b, 0.28, 0.08), at(b, 0.28, 0.72), at(b, 0.92, 0.72)}));
    p.drawPolyline(QPolygonF({at(b, 0.08, 0.28), at(b, 0.72, 0.28), at(b, 0.72, 0.92)}));
}

// Effect: a sun, for brightness, contrast and saturation.
void glyphEffect(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(b.center(), b.width() * 0.2, b.width() * 0.2);
    p.setPen(stroke(b, c, 0.08));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = ray * M_PI / 4;
        const QPointF direction(qCos(angle), qSin(angle));
        p.drawLine(b.center() + direction * b.width() * 0.3, b.center() + direction * b.width() * 0.44);
    }
}

void drawFolder(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(120));
    p.drawRoundedRect(part(b, 0.04, 0.14, 0.4, 0.2), 2, 2);
    p.setBrush(c);
    p.drawRoundedRect(part(b, 0.04, 0.24, 0.84, 0.6), 3, 3);
}

void glyphFolder(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    drawFolder(p, b, c);
}

void glyphFolderPlus(QPainter &p, const QRectF &b, const QColor &c, const QColor &accent)
{
    drawFolder(p, b, c);
    const QRectF badge = part(b, 0.5, 0.5, 0.5, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(badge);
    glyphPlus(p, badge.adjusted(2, 2, -2, -2), Qt::white, accent);
}

// Merge: two lines joining into one arrow.
void glyphMerge(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.11));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at(b, 0.1, 0.18), at(b, 0.45, 0.5), at(b, 0.75, 0.5)}));
    p.drawLine(at(b, 0.1, 0.82), at(b, 0.45, 0.5));
    fillPolygon(p, c, {at(b, 0.68, 0.3), at(b, 0.95, 0.5), at(b, 0.68, 0.7)});
}

// Rename: a pencil.
void glyphRename(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    fillPolygon(p, c, {at(b, 0.68, 0.08), at(b, 0.92, 0.32), at(b, 0.36, 0.88), at(b, 0.12, 0.64)});
    fillPolygon(p, c.darker(130), {at(b, 0.12, 0.64), at(b, 0.36, 0.88), at(b, 0.06, 0.94)});
}

void glyphInfo(QPainter &p, const QRectF &b, const QColor &c, const QColor &)
{
    p.setPen(stroke(b, c, 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(part(b, 0.08, 0.08, 0.84, 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(part(b, 0.43, 0.22, 0.14, 0.14));
    p.drawRect(part(b, 0.44, 0.42, 0.12, 0.36));
}

// A strip of film: the program's own sign.
void glyphFilm(QPainter &p, const QRectF &b, const QColor &c, const QColor &accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(part(b, 0.1, 0.2, 0.8, 0.6), 4, 4);
    p.setBrush(accent);
    for (qreal x = 0.15; x < 0.86; x += 0.1) {
        p.drawRect(part(b, x, 0.24, 0.05, 0.06));
        p.drawRect(part(b, x, 0.7, 0.05, 0.06));
    }
    glyphPlay(p, part(b, 0.32, 0.34, 0.36, 0.32), accent, accent);
}

const QHash<QString, Glyph> &glyphs()
{
    static const QHash<QString, Glyph> table = {
        {"play", glyphPlay},         {"pause", glyphPause},       {"stop", glyphStop},
        {"resume", glyphResume},     {"volume", glyphVolume},     {"mute", glyphMute},
        {"camera", glyphCamera},     {"arrowdown", glyphArrowDown}, {"plus", glyphPlus},
        {"arrowup", glyphArrowUp},   {"search", glyphSearch},
        {"minus", glyphMinus},       {"cross", glyphCross},       {"check", glyphCheck},
        {"maximise", glyphMaximise}, {"restore", glyphRestore},   {"gear", glyphGear},
        {"trim", glyphTrim},         {"crop", glyphCrop},         {"effect", glyphEffect},
        {"folder", glyphFolder},     {"folderplus", glyphFolderPlus}, {"merge", glyphMerge},
        {"rename", glyphRename},     {"info", glyphInfo},         {"film", glyphFilm},
    };
    return table;
}

// ---- Backgrounds ----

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
    const qreal side = qMin(plan.size.width(), plan.size.height()) - 1;
    const QRectF circle((plan.size.width() - side) / 2, (plan.size.height() - side) / 2, side, side);
    painter.setPen(QPen(plan.edge.darker(150), 1));
    painter.setBrush(verticalShade(plan));
    painter.drawEllipse(circle);
    drawLabel(painter, plan);
}

// A combo box frame: the field and, separated by a line, its drop-down part on the right.
void paintCombo(QPainter &painter, const PicturePlan &plan)
{
    const QRectF box = inner(plan);
    painter.setPen(QPen(plan.edge, 1));
    painter.setBrush(verticalShade(plan));
    painter.drawRoundedRect(box, 4, 4);
    const qreal split = plan.size.width() - 24.5;
    painter.drawLine(QPointF(split, 4), QPointF(split, plan.size.height() - 4));
}

// A vertical groove, dark on the left and light on the right, that fades out at both
// ends; it still reads as a groove when squeezed into a narrow frame.
void paintLine(QPainter &painter, const PicturePlan &plan)
{
    const qreal half = plan.size.width() / 2.0;
    const auto fadingShade = [&plan](QColor colour) {
        QLinearGradient fade(0, 0, 0, plan.size.height());
        colour.setAlpha(0);
        fade.setColorAt(0, colour);
        colour.setAlpha(255);
        fade.setColorAt(0.5, colour);
        colour.setAlpha(0);
        fade.setColorAt(1, colour);
        return fade;
    };
    painter.fillRect(QRectF(0, 0, half, plan.size.height()), fadingShade(plan.fill));
    painter.fillRect(QRectF(half, 0, half, plan.size.height()), fadingShade(plan.edge));
}

// The empty job list: a dashed drop area with a folder and the label below it.
void paintWelcome(QPainter &painter, const PicturePlan &plan)
{
    painter.fillRect(inner(plan, 0), plan.fill);
    QPen dashes(plan.edge.darker(140), 2, Qt::DashLine);
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner(plan, 16), 14, 14);
    const qreal side = plan.size.height() * 0.3;
    const QRectF icon((plan.size.width() - side) / 2, plan.size.height() * 0.22, side, side);
    glyphFolderPlus(painter, icon, plan.edge.darker(115), plan.edge);
    const QRectF text(30, icon.bottom() + 20, plan.size.width() - 60, 60);
    drawLabel(painter, plan, text, 24);
}

// The splash picture: a deep shaded card with the program's sign.
void paintSplash(QPainter &painter, const PicturePlan &plan)
{
    QPainterPath outline;
    outline.addRoundedRect(inner(plan), 10, 10);
    QLinearGradient shade(0, 0, plan.size.width(), plan.size.height());
    shade.setColorAt(0, plan.fill.lighter(135));
    shade.setColorAt(1, plan.fill.darker(150));
    painter.fillPath(outline, shade);
    painter.setPen(QPen(plan.edge, 1));
    painter.drawPath(outline);
    const qreal side = plan.size.height() * 0.5;
    glyphFilm(painter, QRectF((plan.size.width() - side) / 2, 18, side, side), plan.edge.lighter(140), plan.fill.darker(130));
    painter.fillRect(QRectF(20, plan.size.height() - 56, plan.size.width() - 40, 1), plan.edge);
}

const QHash<QString, Background> &backgrounds()
{
    static const QHash<QString, Background> table = {
        {"panel", paintPanel}, {"strip", paintStrip}, {"button", paintButton}, {"round", paintRound},
        {"combo", paintCombo}, {"line", paintLine},   {"welcome", paintWelcome}, {"splash", paintSplash},
    };
    return table;
}

// Returns false when a part of the shape is unknown.
bool paintShape(QPainter &painter, const PicturePlan &plan)
{
    const QStringList parts = plan.shape.split('+');
    if (parts.size() == 1) {
        if (const auto background = backgrounds().constFind(parts[0]); background != backgrounds().constEnd()) {
            (*background)(painter, plan);
            return true;
        }
        const auto glyph = glyphs().constFind(parts[0]);
        if (glyph == glyphs().constEnd())
            return false;
        (*glyph)(painter, glyphBox(plan, 0.08), plan.fill, plan.edge);
        return true;
    }
    const auto background = backgrounds().constFind(parts[0]);
    const auto glyph = glyphs().constFind(parts.value(1));
    if (parts.size() != 2 || background == backgrounds().constEnd() || glyph == glyphs().constEnd())
        return false;
    (*background)(painter, plan);
    (*glyph)(painter, glyphBox(plan, 0.26), plan.edge, plan.fill);
    return true;
}
}

QImage paintPicture(const PicturePlan &plan)
{
    QImage image(plan.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::TextAntialiasing);
    if (!paintShape(canvas, plan))
        return QImage();
    return image;
}
