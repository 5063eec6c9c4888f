// skinmaker TABLE FOLDER: draws every picture of the table into FOLDER.
#include "painters.h"
#include "pictureplan.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinmaker TABLE FOLDER\n");
        return 2;
    }
    QList<PicturePlan> plans;
    QString error;
    if (!readPicturePlans(QString::fromLocal8Bit(argv[1]), plans, error)) {
        std::fprintf(stderr, "skinmaker: %s\n", qPrintable(error));
        return 1;
    }
    const QDir target(QString::fromLocal8Bit(argv[2]));
    for (const PicturePlan &plan : plans) {
        const QImage picture = paintPicture(plan);
        const QString path = target.filePath(plan.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "skinmaker: cannot draw %s (shape %s)\n", qPrintable(plan.path), qPrintable(plan.shape));
            return 1;
        }
    }
    return 0;
}
