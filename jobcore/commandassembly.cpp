#include "commandassembly.h"

#include "devices/pictureshape.h"
#include "jobarguments.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <utility>

namespace {

QString valueAfter(const QStringList &list, const QString &key)
{
    return JobArguments(list).value(key);
}

void insertOption(QStringList &list, int index, const QString &key, const QString &value)
{
    list.insert(index, value);
    list.insert(index, key);
}

// "-s" is the program's own: it becomes the scale filter.
void removeFrameSize(QStringList &list)
{
    JobArguments arguments(list);
    arguments.removeOption("-s");
    list = arguments.toStringList();
}

// The width and height of "WxH" or "W:H" as written; none without a separator.
std::optional<std::pair<QString, QString>> sidesOf(const QString &size)
{
    static const QRegularExpression separator(QStringLiteral("[x:]"));
    const QStringList sides = size.split(separator);
    if (sides.size() < 2)
        return std::nullopt;
    return std::pair(sides.at(0), sides.at(1));
}

// "-s WxH" as "W:H"; a value without a separator stands for both sides.
std::optional<QString> frameSizeOf(const QStringList &list)
{
    if (!list.contains("-s"))
        return std::nullopt;
    const QString size = valueAfter(list, "-s");
    const auto [width, height] = sidesOf(size).value_or(std::pair(size, size));
    return QString("%1:%2").arg(width.toInt()).arg(height.toInt());
}

struct PictureSize {
    int width = 0;
    int height = 0;
};

// "WxH" or "W:H" with both sides above 0.
std::optional<PictureSize> pictureSizeOf(const QString &text)
{
    const auto sides = sidesOf(text);
    if (!sides || sides->first.toInt() <= 0 || sides->second.toInt() <= 0)
        return std::nullopt;
    return PictureSize{sides->first.toInt(), sides->second.toInt()};
}

// The width of a source pixel over its height; square when the source does
// not tell.
double pixelShapeOf(const JobCommandSource &job)
{
    const std::optional<PictureSize> size = pictureSizeOf(job.sourceFrameSize);
    bool isNumber = false;
    const double displayAspect = job.sourceAspect.toDouble(&isNumber);
    if (!size || !isNumber || displayAspect <= 0)
        return 1;
    return displayAspect * size->height / size->width;
}

int evenSide(double side, int largest)
{
    return qBound(2, int(std::lround(side / 2)) * 2, largest);
}

// A picture shown at 'shown' (width over height) in square pixels at
// 'target': its height for "Auto", else inside it, centred on black.
QString squarePixelFilters(double shown, PictureSize target, bool automatic)
{
    if (automatic)
        return QString("scale=%1:%2,setsar=1").arg(evenSide(target.height * shown, INT_MAX)).arg(target.height);
    const bool widerThanShown = target.width > target.height * shown;
    const PictureSize inside = widerThanShown
                                   ? PictureSize{evenSide(target.height * shown, target.width), target.height}
                                   : PictureSize{target.width, evenSide(target.width / shown, target.height)};
    return QString("scale=%1:%2,pad=%3:%4:%5:%6,setsar=1")
        .arg(inside.width)
        .arg(inside.height)
        .arg(target.width)
        .arg(target.height)
        .arg((target.width - inside.width) / 2)
        .arg((target.height - inside.height) / 2);
}

// The picture the scale works on: the crop's, else the source's.
std::optional<PictureSize> scaledRegion(const JobCommandSource &job, const std::optional<JobCrop> &crop)
{
    const bool cropped = crop && crop->width > 0 && crop->height > 0;
    return cropped ? PictureSize{crop->width, crop->height} : pictureSizeOf(job.sourceFrameSize);
}

// The scale to the job's frame size 'size' ("W:H"). The scale gives the
// pixels the shape that shows what is scaled (the crop, else the source) in
// its own proportions; where the video codec cannot carry that shape, the
// picture is put in square pixels instead.
QString scaleFilter(const JobCommandSource &job, const std::optional<JobCrop> &crop, const QString &size)
{
    const QString plain = "scale=" + size;
    const std::optional<PictureSize> target = pictureSizeOf(size);
    const std::optional<PictureSize> region = scaledRegion(job, crop);
    if (!target || !region)
        return plain;
    const double shown = region->width * pixelShapeOf(job) / region->height;
    const double scaledPixelShape = shown * target->height / target->width;
    if (device::carriesPictureShape(valueAfter(job.arguments, "-vcodec").toStdString(), shown, scaledPixelShape))
        return plain;
    const bool automatic = valueAfter(job.arguments, "-s") == job.sourceFrameSize;
    return squarePixelFilters(shown, *target, automatic);
}

// The trim's "-t" of a list whose trim ends at or after 'sourceSeconds'
// (above 0) is left out: the trim runs to the source's end.
void trimOnToTheEnd(QStringList &list, qint64 sourceSeconds)
{
    JobArguments arguments(list);
    const std::optional<TrimRange> trim = arguments.trim();
    if (!trim || sourceSeconds <= 0
        || QString::fromStdString(trim->start).toDouble() + QString::fromStdString(trim->duration).toDouble()
               < sourceSeconds)
        return;
    arguments.removeOption("-t");
    list = arguments.toStringList();
}

// The device preset replaces the codec's "-fpre" value, or joins the output
// options when the codec has none.
void useDevicePreset(QStringList &command, const QString &preset)
{
    if (preset.isEmpty())
        return;
    const qsizetype at = command.indexOf("-fpre", command.indexOf("-y") + 1);
    if (at >= 0 && at + 1 < command.size() - 1)
        command[at + 1] = preset;
    else
        insertOption(command, command.size() - 1, "-fpre", preset);
}

QString cropFilter(const JobCrop &crop)
{
    return QString("crop=%1:%2:%3:%4").arg(crop.width).arg(crop.height).arg(crop.left).arg(crop.top);
}

double decimal(const QString &text)
{
    return text.toDouble(); // not a number: 0
}

QString colourFilter(const JobEffect &effect)
{
    return QString("mp=eq2=1.0:%1:%2:%3")
        .arg(decimalText(decimal(effect.contrast)), decimalText(decimal(effect.brightness)),
             decimalText(decimal(effect.saturation)));
}

bool hasNeutralColours(const JobEffect &effect)
{
    return decimal(effect.saturation) == 1 && decimal(effect.brightness) == 0 && decimal(effect.contrast) == 1;
}

// The overlay of the job's watermark image, named relative to the encoder's
// working folder; none when the image is missing or empty.
QString watermarkFilter(const QString &image, const JobCrop &crop, const QString &workingFolder)
{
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

// "640x480" or "640:480" as "640:480"; nothing when there is no second side.
std::optional<QString> commonSizeOf(const QString &size)
{
    const auto sides = sidesOf(size);
    if (!sides)
        return std::nullopt;
    return sides->first + ':' + sides->second;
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
    QStringList list = child.arguments;
    trimOnToTheEnd(list, child.sourceSeconds);
    const int inputIndex = list.indexOf("-i");
    if (inputIndex < 0)
        return {};
    const std::optional<JobCrop> &crop = child.crop;
    const std::optional<QString> size = frameSizeOf(list);
    const QString chain = joinFilters({
        watermarkFilter(child.watermarkImage, crop.value_or(JobCrop{}), workingFolder),
        crop ? cropFilter(*crop) : QString(),
        size ? "scale=" + commonSize.value_or(*size) : QString(),
        hasNeutralColours(child.effect) ? QString() : colourFilter(child.effect),
    });
    const int trimIndex = qMax(0, int(list.indexOf("-ss")));
    return list.mid(trimIndex, inputIndex - trimIndex) + QStringList{"-vf", chain, "-i", list.value(inputIndex + 1)};
}

// The group's output options: everything after "-y" but the frame size.
QStringList mergeOutputOptions(const QStringList &groupArguments)
{
    QStringList options = groupArguments.mid(groupArguments.indexOf("-y") + 1);
    removeFrameSize(options);
    return options;
}

// The size the last sized filter ("scale=W:H", "pad=W:H:...") of 'chain' gives.
QString lastSizeOf(const QString &chain)
{
    static const QRegularExpression sized(QStringLiteral("(?:scale|pad)=(\\d+):(\\d+)"));
    QString size;
    for (const QRegularExpressionMatch &filter : sized.globalMatch(chain))
        size = filter.captured(1) + 'x' + filter.captured(2);
    return size;
}

} // namespace

QString devicePresetOf(const QString &profileFile, const QString &workingFolder)
{
    static const QRegularExpression deviceName(QStringLiteral("^([a-z0-9]+)_"));
    const QRegularExpressionMatch device = deviceName.match(profileFile);
    if (!device.hasMatch())
        return {};
    const QString preset = QStringLiteral("x264/") + device.captured(1) + QStringLiteral(".ffpreset");
    return QFileInfo(QDir(workingFolder).filePath(preset)).isFile() ? preset : QString();
}

JobCommandSource commandSourceOf(const QStringList &storedArguments, const QStringList &filterValues,
                                 const QString &profileFile, const QString &sourceFrameSize,
                                 const QString &sourceAspect, qint64 sourceSeconds)
{
    JobArguments arguments(storedArguments);
    const std::optional<JobCrop> crop = cropOf(arguments);
    arguments.removeCrop();
    const JobFilterValues values = filterValuesOf(filterValues);
    return {arguments.toStringList(), crop,         values.effect, values.watermarkImage,
            profileFile,              sourceFrameSize, sourceAspect, sourceSeconds};
}

QStringList buildJobCommand(const JobCommandSource &job, const QString &workingFolder)
{
    QStringList command = job.arguments;
    trimOnToTheEnd(command, job.sourceSeconds);
    const std::optional<JobCrop> &crop = job.crop;
    const std::optional<QString> size = frameSizeOf(command);
    removeFrameSize(command);
    useDevicePreset(command, devicePresetOf(job.profileFile, workingFolder));

    const QString chain = joinFilters({
        watermarkFilter(job.watermarkImage, crop.value_or(JobCrop{}), workingFolder),
        crop ? cropFilter(*crop) : QString(),
        size ? scaleFilter(job, crop, *size) : QString(),
        colourFilter(job.effect),
    });
    const int inputIndex = command.indexOf("-i");
    if (inputIndex >= 0)
        insertOption(command, inputIndex + 2, "-vf", chain);
    return command;
}

QStringList buildMergeCommand(const JobCommandSource &group, const QList<JobCommandSource> &children,
                              const QString &workingFolder)
{
    const QStringList &groupArguments = group.arguments;
    const std::optional<QString> commonSize = mergeCommonSize(groupArguments, children);
    QStringList command = {"-si", "-y"};
    for (const JobCommandSource &child : children)
        command += mergeChildPart(child, commonSize, workingFolder);
    command += mergeOutputOptions(groupArguments);
    useDevicePreset(command, devicePresetOf(group.profileFile, workingFolder));
    return command;
}

// A side that the adapter's rounding would make 0 is the encoder's "keep the
// side": a one-pixel source stays one pixel.
QString writtenFrameSize(const JobCommandSource &job)
{
    const std::optional<JobCrop> &crop = job.crop;
    const std::optional<QString> size = frameSizeOf(job.arguments);
    if (const auto scaled = size ? pictureSizeOf(lastSizeOf(scaleFilter(job, crop, *size))) : std::nullopt) {
        const PictureSize region = scaledRegion(job, crop).value_or(*scaled);
        const auto written = [](int side, int kept) { return side > 1 ? side - side % 2 : kept; };
        return QString("%1x%2").arg(written(scaled->width, region.width)).arg(written(scaled->height, region.height));
    }
    if (crop && crop->width > 0 && crop->height > 0)
        return QString("%1x%2").arg(crop->width).arg(crop->height);
    return job.sourceFrameSize;
}
