#pragma once
// One line of the picture table: what to draw, where, at which size and in which colours.
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

struct PicturePlan {
    QString path;      // relative to the program folder
    QSize size;
    QString shape;     // a painter name, see painters.h
    QColor fill;
    QColor edge;
    QString label;     // optional text drawn on the picture
};

// Reads the table: blank lines and lines starting with '#' are skipped;
// fields are separated by white space, the label is the rest of the line.
// Returns false and fills 'error' on the first malformed line.
bool readPicturePlans(const QString &tablePath, QList<PicturePlan> &plans, QString &error);
