// The window's own chrome: it has no system frame, so it is dragged by its title
// row, maximised and restored by its own buttons, and shaped with rounded top corners.
// It also paints the preview picture into the preview area.
#include "mainwindow.h"

#include "player/mainpreview.h"
#include "ui_MainWindowForm.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace {
constexpr int cornerRadius = 12;
constexpr int progressMargin = 300;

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

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    if (ui->horizontalLayout_2->geometry().contains(event->position().toPoint())) {
        dragging = true;
        if (windowSystemMovesWindows() && !maximised && windowHandle())
            windowHandle()->startSystemMove();
    }
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !dragging || maximised)
        return;
    move(event->globalPosition().toPoint() - dragOffset);
    event->accept();
}

void MainWindow::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

// Key presses that reach the window itself have no meaning.
void MainWindow::keyPressEvent(QKeyEvent *)
{
}

void MainWindow::paintEvent(QPaintEvent *)
{
    if (maskDirty)
        rebuildWindowMask();
}

// The preview area shows the current preview picture, when there is one, on
// black; while a preview plays it is repainted every 30 ms (a paused or
// stopped one when its picture changes).
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->MovieWidget && event->type() == QEvent::Paint) {
        mainPreview->engine().host().renderToImage = 1;
        if (mainPreview->isPlaying() && !repaintTimer.isActive())
            repaintTimer.start(30);
        const QImage picture = previewPicture.current();
        if (!picture.isNull()) {
            QPainter painter(ui->MovieWidget);
            drawPreviewPicture(painter, QRectF(ui->MovieWidget->rect()), picture);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    maskDirty = true;
    if (windowState() == Qt::WindowMaximized && !maximised) {
        maximised = true;
        ui->maximizedAll->hide();
        ui->restoreRect->show();
        resize(availableArea().size());
        updateProgressWidths();
    } else if (windowState() == Qt::WindowNoState && width() < screen()->virtualGeometry().width()) {
        maximised = false;
        ui->maximizedAll->show();
        ui->restoreRect->hide();
        updateProgressWidths();
    }
}

void MainWindow::on_maximizedAll_clicked()
{
    maskDirty = true;
    maximised = true;
    normalGeometry = QRect(pos(), size());
    setGeometry(availableArea());
    updateProgressWidths();
    ui->maximizedAll->hide();
    ui->restoreRect->show();
}

void MainWindow::on_restoreRect_clicked()
{
    maskDirty = true;
    maximised = false;
    setGeometry(normalGeometry);
    updateProgressWidths();
    ui->maximizedAll->show();
    ui->restoreRect->hide();
}

void MainWindow::on_minimaziAll_clicked()
{
    maskDirty = true;
    maximised = false;
    showMinimized();
}

void MainWindow::showMaximized()
{
    setGeometry(availableArea());
}

void MainWindow::showFullScreen()
{
}

void MainWindow::updateProgressWidths()
{
    ui->widgetProgress->setFixedWidth(width() - progressMargin);
    ui->labelShowState->setFixedWidth(ui->widgetProgress->width());
}

// The window's rectangle with its two top corners rounded.
void MainWindow::rebuildWindowMask()
{
    const int w = width();
    const int h = height();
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
    setMask(shape);
    maskDirty = false;
}

QString MainWindow::contentMargin() const
{
    const QMargins margins = contentsMargins();
    return formatMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void MainWindow::setContentMargin(const QString &value)
{
    const std::array<int, 4> margins = parseMargins(value);
    setContentsMargins(margins[0], margins[1], margins[2], margins[3]);
}

QString MainWindow::skinMaskMargin() const
{
    return formatMargins(skinMaskMargins[0], skinMaskMargins[1], skinMaskMargins[2], skinMaskMargins[3]);
}

void MainWindow::setSkinMaskMargin(const QString &value)
{
    skinMaskMargins = parseMargins(value);
}

QString MainWindow::skinMaskImage() const
{
    return QString();
}

// The style sheet may name a mask picture; the window's shape is drawn by
// rebuildWindowMask() instead.
void MainWindow::setSkinMaskImage(const QString &)
{
}
