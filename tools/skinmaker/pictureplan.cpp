#include "pictureplan.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {
bool parseLine(const QString &line, PicturePlan &plan)
{
    const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (fields.size() < 6)
        return false;
    bool widthOk = false, heightOk = false;
    plan.path = fields[0];
    plan.size = QSize(fields[1].toInt(&widthOk), fields[2].toInt(&heightOk));
    plan.shape = fields[3];
    plan.fill = QColor(fields[4]);
    plan.edge = QColor(fields[5]);
    plan.label = fields.mid(6).join(' ');
    return widthOk && heightOk && plan.size.width() > 0 && plan.size.height() > 0
        && plan.fill.isValid() && plan.edge.isValid() && !plan.path.contains("..");
}
}

bool readPicturePlans(const QString &tablePath, QList<PicturePlan> &plans, QString &error)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = "cannot read " + tablePath;
        return false;
    }
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        PicturePlan plan;
        if (!parseLine(line, plan)) {
            error = QString("%1:%2: malformed picture line").arg(tablePath).arg(lineNumber);
            return false;
        }
        plans.append(plan);
    }
    return true;
}
