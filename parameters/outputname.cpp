#include "outputname.h"

QString outputNameWithExtension(const QString &outputFileName, const QString &extension)
{
    const qsizetype firstDot = outputFileName.indexOf('.');
    return (firstDot < 0 ? outputFileName : outputFileName.left(firstDot)) + '.' + extension.toLower();
}
