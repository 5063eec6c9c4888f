// The shutdown countdown after a batch.
#include "mainwindow.h"

void MainWindow::shutTimer()
{
}
