#include "commandassembly.h"

#include "jobarguments.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

QString valueAfter(const QStringList &list, const QString &key)
{
    return JobArguments(list).value(key);
}

int integerAfter(const QStringList &list, const QString &key)
{
    return valueAfter(list, key).toInt(); // not a number: 0
}

void insertOption(QStringList &list, int index, const QString &key, const QString &value)
{
    list.insert(index, value);
    list.insert(index, key);
}

// The crop pseudo-options and "-s" are the program's own: they become filters.
void removePseudoOptions(QStringList &list)
{
    JobArguments arguments(list);
    arguments.removeCrop();
    arguments.removeOption("-s");
    list = arguments.toStringList();
}

struct CropBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

std::optional<CropBox> cropOf(const QStringList &list)
{
    if (!list.contains("-croptop") || !list.contains("-cropWidth"))
        return std::nullopt;
    return CropBox{integerAfter(list, "-cropleft"), integerAfter(list, "-croptop"),
                   integerAfter(list, "-cropWidth"), integerAfter(list, "-cropHeight")};
}

// "-s WxH" as "W:H"; a value without "x" stands for both sides.
std::optional<QString> frameSizeOf(const QStringList &list)
{
    if (!list.contains("-s"))
        return std::nullopt;
    const QString size = valueAfter(list, "-s");
    const int cut = size.indexOf('x');
    const QString width = cut < 0 ? size : size.left(cut);
    const QString height = cut < 0 ? size : size.mid(cut + 1);
    return QString("%1:%2").arg(width.toInt()).arg(height.toInt());
}

QString cropFilter(const CropBox &crop)
{
    return QString("crop=%1:%2:%3:%4").arg(crop.width).arg(crop.height).arg(crop.left).arg(crop.top);
}

double decimalAt(const QStringList &values, int index)
{
    return values.value(index).toDouble(); // not a number: 0
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QString colourFilter(const QStringList &filterValues)
{
    return QString("mp=eq2=1.0:%1:%2:%3")
        .arg(numberText(decimalAt(filterValues, 2)), numberText(decimalAt(filterValues, 1)),
             numberText(decimalAt(filterValues, 0)));
}

bool hasNeutralColours(const QStringList &filterValues)
{
    return decimalAt(filterValues, 0) == 1 && decimalAt(filterValues, 1) == 0 && decimalAt(filterValues, 2) == 1;
}

// The overlay of the job's watermark image, named relative to the encoder's
// working folder; none when the image is missing or empty.
QString watermarkFilter(const QStringList &filterValues, const CropBox &crop, const QString &workingFolder)
{
    const QString image = filterValues.value(5);
    if (image.isEmpty())
        return {};
    const QDir folder(workingFolder);
    const QFileInfo file(folder.absoluteFilePath(image));
    if (!file.isFile() || file.size() == 0)
        return {};
    return QString("movie=%1[logo];[in][logo]overlay=%2:%3")
        .arg(folder.relativeFilePath(file.absoluteFilePath()))
        .arg(crop.left)
        .arg(crop.top);
}

QString joinFilters(const QStringList &filters)
{
    QStringList present = filters;
    present.removeAll(QString());
    return present.join(',');
}

// "-aspect" follows the rule of every parameter option: its value is set, or
// the option goes right after "-y". Only a chosen aspect is set: the frame
// size never is one.
void setAspect(QStringList &list, const QString &aspect)
{
    JobArguments arguments(list);
    arguments.setOption("-aspect", aspect);
    list = arguments.toStringList();
}

void forceXvidAspect(QStringList &list)
{
    if (list.contains("libxvid") && !list.contains("4:3"))
        setAspect(list, "4:3");
}

// "640x480" or "640:480" as "640:480"; nothing when there is no second side.
std::optional<QString> commonSizeOf(const QString &size)
{
    const QStringList sides = size.split(size.contains('x') ? 'x' : ':');
    if (sides.size() < 2)
        return std::nullopt;
    return sides.at(0) + ':' + sides.at(1);
}

std::optional<QString> mergeCommonSize(const QStringList &groupArguments, const QList<JobCommandSource> &children)
{
    if (groupArguments.contains("-s"))
        return commonSizeOf(valueAfter(groupArguments, "-s"));
    for (const JobCommandSource &child : children) {
        if (const auto size = frameSizeOf(child.arguments))
            return commonSizeOf(*size);
    }
    return std::nullopt;
}

// A merge child's share: its trim options, "-vf" with its chain, "-i" and its input.
QStringList mergeChildPart(const JobCommandSource &child, const std::optional<QString> &commonSize,
                           const QString &workingFolder)
{
    const QStringList &list = child.arguments;
    const int inputIndex = list.indexOf("-i");
    if (inputIndex < 0)
        return {};
    const std::optional<CropBox> crop = cropOf(list);
    const std::optional<QString> size = frameSizeOf(list);
    const QString chain = joinFilters({
        watermarkFilter(child.filterValues, crop.value_or(CropBox{}), workingFolder),
        crop ? cropFilter(*crop) : QString(),
        size ? "scale=" + commonSize.value_or(*size) : QString(),
        hasNeutralColours(child.filterValues) ? QString() : colourFilter(child.filterValues),
    });
    const int trimIndex = qMax(0, int(list.indexOf("-ss")));
    return list.mid(trimIndex, inputIndex - trimIndex) + QStringList{"-vf", chain, "-i", list.value(inputIndex + 1)};
}

// The group's output options: everything after "-y" but the pseudo-options.
QStringList mergeOutputOptions(const QStringList &groupArguments)
{
    QStringList options = groupArguments.mid(groupArguments.indexOf("-y") + 1);
    removePseudoOptions(options);
    return options;
}

} // namespace

QStringList buildJobCommand(const JobCommandSource &job, const QString &workingFolder)
{
    QStringList command = job.arguments;
    forceXvidAspect(command);
    const std::optional<CropBox> crop = cropOf(command);
    const std::optional<QString> size = frameSizeOf(command);
    removePseudoOptions(command);

    const QString chain = joinFilters({
        watermarkFilter(job.filterValues, crop.value_or(CropBox{}), workingFolder),
        crop ? cropFilter(*crop) : QString(),
        size ? "scale=" + *size : QString(),
        colourFilter(job.filterValues),
    });
    const int inputIndex = command.indexOf("-i");
    if (inputIndex >= 0)
        insertOption(command, inputIndex + 2, "-vf", chain);
    return command;
}

QStringList buildMergeCommand(const QStringList &groupArguments, const QList<JobCommandSource> &children,
                              const QString &workingFolder)
{
    const std::optional<QString> commonSize = mergeCommonSize(groupArguments, children);
    QStringList command = {"-si", "-y"};
    for (const JobCommandSource &child : children)
        command += mergeChildPart(child, commonSize, workingFolder);
    command += mergeOutputOptions(groupArguments);
    return command;
}
