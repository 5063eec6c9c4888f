// The window's own chrome (shell/windowchrome.*): the events and properties of
// the window that drag, maximise, restore and shape it.
#include "mainwindow.h"

#include "windowchrome.h"

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    chrome->press(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    chrome->drag(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *)
{
    chrome->release();
}

// Key presses that reach the window itself have no meaning.
void MainWindow::keyPressEvent(QKeyEvent *)
{
}

void MainWindow::paintEvent(QPaintEvent *)
{
    chrome->paint();
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    chrome->resized();
}

QString MainWindow::contentMargin() const
{
    return chrome->contentMargin();
}

void MainWindow::setContentMargin(const QString &value)
{
    chrome->setContentMargin(value);
}

QString MainWindow::skinMaskMargin() const
{
    return chrome->skinMaskMargin();
}

void MainWindow::setSkinMaskMargin(const QString &value)
{
    chrome->setSkinMaskMargin(value);
}

QString MainWindow::skinMaskImage() const
{
    return QString();
}

// The style sheet may name a mask picture; the window's shape is drawn by the chrome instead.
void MainWindow::setSkinMaskImage(const QString &)
{
}
