#include "windowwarning.h"

#include <QMainWindow>
#include <QMessageBox>

void showWarning(QMainWindow *window, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
