#include "mytreewidget.h"

myTreeWidget::myTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
}
