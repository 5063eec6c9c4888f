#pragma once
// The one way the program asks the user for files or a folder: Qt's own file
// dialog, opened wide enough for its column headers in the interface
// language. Folders only for a folder, links shown as they are. Each returns
// nothing when the user cancels.
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder);
// Existing files; 'filter' lists the file kinds a line each, 'selectedFilter'
// (when given) is the kind shown first and then the kind the user chose.
QStringList chooseFiles(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter,
                        QString *selectedFilter = nullptr);
QString chooseFile(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter);

// Where a file or folder dialog opens: 'folder' when it exists, else the home
// folder (a dialog started in a missing folder shows the folder's name in its
// file name box, and the desktop folder is missing on many machines).
QString existingFolderOrHome(const QString &folder);

// Makes 'dialog' widen itself, each time it is shown, until every column of
// its detail list holds its header text (within the screen).
void widenForColumnHeaders(QFileDialog &dialog);
