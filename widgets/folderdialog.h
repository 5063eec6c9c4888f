#pragma once
// The one way the program asks the user for a folder: folders only, links
// shown as they are. Returns an empty text when the user cancels.
#include <QString>

class QWidget;

QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder);

// Where a file or folder dialog opens: 'folder' when it exists, else the home
// folder (a dialog started in a missing folder shows the folder's name in its
// file name box, and the desktop folder is missing on many machines).
QString existingFolderOrHome(const QString &folder);
