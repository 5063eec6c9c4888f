#include "folderdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, title, existingFolderOrHome(startFolder),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString existingFolderOrHome(const QString &folder)
{
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}
