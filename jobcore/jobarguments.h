#pragma once
// A job's encoder argument list as a job row stores it (a QStringList), over
// the plain list the encoder adapter reads too (arguments/argumentlist.h, which
// holds the grammar). Each operation is the plain list's own.
#include "arguments/argumentlist.h"

#include <QString>
#include <QStringList>
#include <optional>

using TrimRange = job::TrimRange;
using CropPairs = job::CropPairs;

class JobArguments {
public:
    JobArguments() = default;
    explicit JobArguments(const QStringList &elements);
    QStringList toStringList() const;

    bool isEmpty() const { return list.elements().empty(); }
    bool operator==(const JobArguments &other) const { return list.elements() == other.list.elements(); }

    // ---- Options ----
    bool contains(const QString &option) const { return list.contains(option.toStdString()); }
    QString value(const QString &option) const { return QString::fromStdString(list.value(option.toStdString())); }
    bool replaceValue(const QString &option, const QString &value)
    {
        return list.replaceValue(option.toStdString(), value.toStdString());
    }
    void setOption(const QString &option, const QString &value)
    {
        list.setOption(option.toStdString(), value.toStdString());
    }
    void removeOption(const QString &option) { list.removeOption(option.toStdString()); }

    // ---- Input and output ----
    QString input() const { return QString::fromStdString(list.input()); }
    QString output() const { return QString::fromStdString(list.output()); }
    void setOutput(const QString &path) { list.setOutput(path.toStdString()); }

    // ---- Trim and crop ----
    std::optional<TrimRange> trim() const { return list.trim(); }
    void setTrim(const TrimRange &range) { list.setTrim(range); }
    void removeTrim() { list.removeTrim(); }
    std::optional<CropPairs> crop() const { return list.crop(); }
    void setCrop(const CropPairs &pairs) { list.setCrop(pairs); }
    void removeCrop() { list.removeCrop(); }

private:
    job::ArgumentList list;
};
