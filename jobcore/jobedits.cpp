/*
 * Translates a job's crop and filter values between their stored strings and typed values: the
 * crop through the argument list's six pairs, the filter values by fixed positions in a string
 * list.
 */
#include "jobedits.h"

namespace {
int wholeNumber(const std::string &text)
{
    // QString::toInt fails on a decimal such as "12.5", which therefore reads as 0.
    return QString::fromStdString(text).toInt(); // not a number: 0
}

std::string storedNumber(int value)
{
    return std::to_string(value);
}
}

QString decimalText(double value)
{
    // 1.0 gives "1", 0.1234567 gives "0.123457", and 1234567.0 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

std::optional<JobCrop> cropOf(const JobArguments &arguments)
{
    const std::optional<CropPairs> pairs = arguments.crop();
    if (!pairs)
        return std::nullopt;
    return JobCrop{wholeNumber(pairs->left),  wholeNumber(pairs->top),   wholeNumber(pairs->right),
                   wholeNumber(pairs->bottom), wholeNumber(pairs->width), wholeNumber(pairs->height)};
}

JobArguments withCrop(JobArguments arguments, const JobCrop &crop)
{
    arguments.setCrop({storedNumber(crop.left), storedNumber(crop.top), storedNumber(crop.right),
                       storedNumber(crop.bottom), storedNumber(crop.width), storedNumber(crop.height)});
    return arguments;
}

JobFilterValues filterValuesOf(const QStringList &stored)
{
    const JobEffect neutral;
    // QStringList::value returns the given default for an index past the end, so a shorter list
    // reads its missing entries as neutral colours or empty paths.
    return {{stored.value(FilterValue::Saturation, neutral.saturation),
             stored.value(FilterValue::Brightness, neutral.brightness),
             stored.value(FilterValue::Contrast, neutral.contrast)},
            stored.value(FilterValue::PreviewSource),
            stored.value(FilterValue::ReservedName),
            stored.value(FilterValue::WatermarkImage)};
}

QStringList storedFilterValues(const JobFilterValues &values)
{
    // The order must match the FilterValue positions for filterValuesOf to read the list back.
    return {values.effect.saturation, values.effect.brightness, values.effect.contrast,
            values.previewSource,     values.reservedName,      values.watermarkImage};
}
