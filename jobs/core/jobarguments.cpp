#include "jobarguments.h"

namespace {
const QString inputKey = QStringLiteral("-i");
const QString outputStartKey = QStringLiteral("-y");
const QString trimStartKey = QStringLiteral("-ss");
const QString trimDurationKey = QStringLiteral("-t");

// The crop pairs in the order they stand in the list.
const QStringList cropKeys = {"-cropleft", "-croptop", "-cropright", "-cropbottom", "-cropWidth", "-cropHeight"};

QStringList cropValues(const CropPairs &pairs)
{
    return {pairs.left, pairs.top, pairs.right, pairs.bottom, pairs.width, pairs.height};
}
}

JobArguments::JobArguments(const QStringList &elements)
    : elements(elements)
{
}

int JobArguments::indexOf(const QString &option) const
{
    return int(elements.indexOf(option));
}

bool JobArguments::contains(const QString &option) const
{
    return indexOf(option) >= 0;
}

QString JobArguments::value(const QString &option) const
{
    const int at = indexOf(option);
    return at < 0 ? QString() : elements.value(at + 1);
}

bool JobArguments::replaceValue(const QString &option, const QString &value)
{
    const int at = indexOf(option);
    if (at < 0)
        return false;
    if (at + 1 < elements.size())
        elements[at + 1] = value;
    else
        elements.append(value);
    return true;
}

// Without "-y" a list is not one of ours; a new option then goes in front of the output.
int JobArguments::outputOptionsStart() const
{
    const int at = indexOf(outputStartKey);
    return at < 0 ? qMax(0, int(elements.size()) - 1) : at + 1;
}

void JobArguments::insertPair(int at, const QString &option, const QString &value)
{
    elements.insert(at, value);
    elements.insert(at, option);
}

void JobArguments::setOption(const QString &option, const QString &value)
{
    if (!replaceValue(option, value))
        insertPair(outputOptionsStart(), option, value);
}

void JobArguments::removeOption(const QString &option)
{
    const int at = indexOf(option);
    if (at < 0)
        return;
    elements.remove(at, qMin(2, int(elements.size()) - at));
}

QString JobArguments::input() const
{
    return value(inputKey);
}

QString JobArguments::output() const
{
    return elements.isEmpty() ? QString() : elements.last();
}

void JobArguments::setOutput(const QString &path)
{
    if (elements.isEmpty())
        elements.append(path);
    else
        elements.last() = path;
}

std::optional<TrimRange> JobArguments::trim() const
{
    if (elements.value(0) != trimStartKey || elements.value(2) != trimDurationKey)
        return std::nullopt;
    return TrimRange{elements.value(1), elements.value(3)};
}

void JobArguments::setTrim(const TrimRange &range)
{
    removeTrim();
    elements = QStringList{trimStartKey, range.start, trimDurationKey, range.duration} + elements;
}

void JobArguments::removeTrim()
{
    if (trim())
        elements.remove(0, 4);
}

std::optional<CropPairs> JobArguments::crop() const
{
    for (const QString &key : cropKeys) {
        if (!contains(key))
            return std::nullopt;
    }
    return CropPairs{value(cropKeys.at(0)), value(cropKeys.at(1)), value(cropKeys.at(2)),
                     value(cropKeys.at(3)), value(cropKeys.at(4)), value(cropKeys.at(5))};
}

void JobArguments::setCrop(const CropPairs &pairs)
{
    const QStringList values = cropValues(pairs);
    for (int index = 0; index < cropKeys.size(); ++index) {
        if (replaceValue(cropKeys.at(index), values.at(index)))
            continue;
        const int outputStart = indexOf(outputStartKey);
        insertPair(outputStart < 0 ? outputOptionsStart() : outputStart, cropKeys.at(index), values.at(index));
    }
}

void JobArguments::removeCrop()
{
    for (const QString &key : cropKeys)
        removeOption(key);
}
