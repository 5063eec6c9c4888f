#include "windowchrome.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace {
constexpr int cornerRadius = 12;

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Platforms on which a window cannot place itself; the window system moves it instead.
bool windowSystemMovesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// "l,t,r,b" as four numbers; missing or non-numeric parts count as 0.
std::array<int, 4> parseMargins(const QString &value)
{
    const QStringList parts = value.split(',');
    std::array<int, 4> margins{};
    for (int index = 0; index < 4 && index < parts.size(); ++index)
        margins[index] = parts[index].trimmed().toInt();
    return margins;
}

QString formatMargins(int left, int top, int right, int bottom)
{
    return QString("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}
}

WindowChrome::WindowChrome(QMainWindow *window, const ChromeWidgets &widgets)
    : window(window)
    , widgets(widgets)
{
    widgets.restore->hide();
    connect(widgets.maximise, &QAbstractButton::clicked, this, &WindowChrome::maximise);
    connect(widgets.restore, &QAbstractButton::clicked, this, &WindowChrome::restore);
    connect(widgets.minimise, &QAbstractButton::clicked, this, &WindowChrome::minimise);
}

void WindowChrome::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragOffset = event->globalPosition().toPoint() - window->frameGeometry().topLeft();
    if (widgets.titleRow->geometry().contains(event->position().toPoint())) {
        dragging = true;
        if (windowSystemMovesWindows() && !maximised && window->windowHandle())
            window->windowHandle()->startSystemMove();
    }
    event->accept();
}

void WindowChrome::drag(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !dragging || maximised)
        return;
    window->move(event->globalPosition().toPoint() - dragOffset);
    event->accept();
}

void WindowChrome::release()
{
    dragging = false;
}

void WindowChrome::paint()
{
    if (maskDirty)
        rebuildWindowMask();
}

void WindowChrome::resized()
{
    maskDirty = true;
    if (window->windowState() == Qt::WindowMaximized && !maximised) {
        maximised = true;
        showMaximiseButton(false);
        window->resize(availableArea().size());
        tellWidth();
    } else if (window->windowState() == Qt::WindowNoState
               && window->width() < window->screen()->virtualGeometry().width()) {
        maximised = false;
        showMaximiseButton(true);
        tellWidth();
    }
}

void WindowChrome::maximise()
{
    maskDirty = true;
    maximised = true;
    normalGeometry = QRect(window->pos(), window->size());
    window->setGeometry(availableArea());
    tellWidth();
    showMaximiseButton(false);
}

void WindowChrome::restore()
{
    maskDirty = true;
    maximised = false;
    window->setGeometry(normalGeometry);
    tellWidth();
    showMaximiseButton(true);
}

void WindowChrome::minimise()
{
    maskDirty = true;
    maximised = false;
    window->showMinimized();
}

// Maximise while the window is not maximised, restore while it is.
void WindowChrome::showMaximiseButton(bool shown)
{
    widgets.maximise->setVisible(shown);
    widgets.restore->setVisible(!shown);
}

void WindowChrome::tellWidth()
{
    emit widthChanged(window->width());
}

// The window's rectangle with its two top corners rounded.
void WindowChrome::rebuildWindowMask()
{
    const int w = window->width();
    const int h = window->height();
    const int diameter = 2 * cornerRadius;
    QBitmap shape(w, h);
    shape.clear();
    QPainterPath outline(QPointF(cornerRadius, 0));
    outline.arcTo(QRectF(0, 0, diameter, diameter), 90, 90);
    outline.lineTo(0, h);
    outline.lineTo(w, h);
    outline.lineTo(w, cornerRadius);
    outline.arcTo(QRectF(w - diameter, 0, diameter, diameter), 0, 90);
    outline.lineTo(cornerRadius, 0);
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline);
    painter.end();
    window->setMask(shape);
    maskDirty = false;
}

QString WindowChrome::contentMargin() const
{
    const QMargins margins = window->contentsMargins();
    return formatMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void WindowChrome::setContentMargin(const QString &value)
{
    const std::array<int, 4> margins = parseMargins(value);
    window->setContentsMargins(margins[0], margins[1], margins[2], margins[3]);
}

QString WindowChrome::skinMaskMargin() const
{
    return formatMargins(skinMaskMargins[0], skinMaskMargins[1], skinMaskMargins[2], skinMaskMargins[3]);
}

void WindowChrome::setSkinMaskMargin(const QString &value)
{
    skinMaskMargins = parseMargins(value);
}
