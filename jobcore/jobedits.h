#pragma once
// A job's edits as values: its crop and the six filter values by name (the
// colour effect, the file the edit dialog previews and the job's temporary
// names, the watermark image among them). A job row stores them as strings:
// the crop as six pairs in the argument list, the rest as its filter values.
// The functions below are the one translation between the two; what the
// program writes comes back unchanged.
#include "jobarguments.h"

#include <QString>
#include <QStringList>
#include <optional>

// Pixels cut at each side and the picture size after cropping.
struct JobCrop {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    bool operator==(const JobCrop &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom
            && width == other.width && height == other.height;
    }
};

// The colour adjustment as the job keeps it: the saturation and contrast
// factors and the brightness offset as decimal texts (see decimalText). A
// text that is not a number counts as 0; a value missing from the stored
// filter values (a row the program did not write) reads as neutral.
struct JobEffect {
    QString saturation = QStringLiteral("1");
    QString brightness = QStringLiteral("0");
    QString contrast = QStringLiteral("1");
};

// Positions in the stored filter values.
namespace FilterValue {
enum : int { Saturation = 0, Brightness = 1, Contrast = 2, PreviewSource = 3, ReservedName = 4, WatermarkImage = 5 };
}

struct JobFilterValues {
    JobEffect effect;
    QString previewSource;  // the file the edit dialog shows
    QString reservedName;   // the empty ".ad" file that holds the job's temporary number
    QString watermarkImage; // where the edit dialog writes the watermark picture (".png")
};

// A number as the job keeps and the encoder reads it: the shortest form with at
// most six significant digits, "." as the decimal point.
QString decimalText(double value);

// The crop when the list holds all six crop pairs; a value that is not a
// whole number reads as 0.
std::optional<JobCrop> cropOf(const JobArguments &arguments);
// The list with the crop's pairs set in place or inserted before "-y".
JobArguments withCrop(JobArguments arguments, const JobCrop &crop);

// The stored filter values by name. A missing entry reads as that of an
// unedited job: neutral colours and empty paths.
JobFilterValues filterValuesOf(const QStringList &stored);
QStringList storedFilterValues(const JobFilterValues &values);
