#pragma once
// The one way the program asks the user for a folder: folders only, links
// shown as they are. Returns an empty text when the user cancels.
#include <QString>

class QWidget;

QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder);
