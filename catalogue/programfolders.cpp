#include "programfolders.h"

#include <QDir>

QString profilesFolder()
{
    return QDir::currentPath() + QStringLiteral("/profiles/");
}

QString imagesFolder()
{
    return QDir::currentPath() + QStringLiteral("/images/");
}
