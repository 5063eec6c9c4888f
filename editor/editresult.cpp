/*
 * Writes and reads the edit dialog's comma-separated result and its watermark part. Writing joins
 * fixed keys and values in a fixed order; reading splits on commas and looks each key up by name
 * through Pieces, so key order does not matter and a missing key reads as 0 or empty text. The
 * free texts are escaped so they add no commas of their own. EditResult also turns the raw dialog
 * values into the crop, trim and effect a job stores.
 */
#include "editresult.h"

#include "editor/effectvalues.h"

#include <QStringList>
#include <QUrl>

namespace {
// Only the two characters that would break the list are encoded, so the stored
// settings stay readable.
QString encoded(const QString &text)
{
    QString out = text;
    // '%' goes first so the '%' of a new %2C is not escaped again: "a,b%" becomes "a%2Cb%25",
    // which QUrl decodes back.
    out.replace('%', "%25").replace(',', "%2C");
    return out;
}

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}


// Keys and values alternate; a value is the element after the first occurrence of its key.
class Pieces {
public:
    explicit Pieces(QStringList pieces) : pieces(std::move(pieces)) {}
    QString text(const QString &key) const
    {
        // A key in the last place has no element after it, and value() then gives an empty string.
        const qsizetype at = pieces.indexOf(key);
        return at >= 0 ? pieces.value(at + 1) : QString();
    }
    int integer(const QString &key) const { return text(key).toInt(); } // not a number: 0

private:
    QStringList pieces;
};
}

QString WatermarkSettings::toString() const
{
    // The kind is written as its enum value, the same 0 or 1 that fromString accepts.
    QStringList fields = {"-watermark", QString::number(static_cast<int>(kind)), "-Horizontal", QString::number(x),
                          "-Vertical", QString::number(y), "-Transparent", QString::number(transparency)};
    if (kind == Kind::Text) {
        fields << "-family" << encoded(family) << "-size" << QString::number(pointSize)
               << "-bold" << QString::number(bold) << "-italic" << QString::number(italic)
               << "-red" << QString::number(colour.red()) << "-green" << QString::number(colour.green())
               << "-blue" << QString::number(colour.blue()) << "-text" << encoded(text) << QString();
    } else {
        fields << "-imagePath" << encoded(picturePath) << "-waterWid" << QString::number(width)
               << "-waterHei" << QString::number(height);
    }
    return fields.join(',');
}

std::optional<WatermarkSettings> WatermarkSettings::fromString(const QString &settings)
{
    const QStringList all = settings.split(',');
    // Reading starts at the first "-watermark", so the watermark part of a full edit result can be
    // passed along whole.
    const qsizetype start = all.indexOf("-watermark");
    if (start < 0)
        return std::nullopt;
    const Pieces pieces(all.mid(start));
    WatermarkSettings watermark;
    const QString kind = pieces.text("-watermark");
    // Any kind other than exactly "0" or "1" rejects the whole settings.
    if (kind != "0" && kind != "1")
        return std::nullopt;
    watermark.kind = kind == "0" ? Kind::Text : Kind::Picture;
    watermark.x = pieces.integer("-Horizontal");
    watermark.y = pieces.integer("-Vertical");
    watermark.transparency = pieces.integer("-Transparent");
    if (watermark.kind == Kind::Text) {
        watermark.family = decoded(pieces.text("-family"));
        watermark.pointSize = pieces.integer("-size");
        watermark.bold = pieces.integer("-bold") != 0;
        watermark.italic = pieces.integer("-italic") != 0;
        // Each missing colour part reads as 0.
        watermark.colour = QColor(pieces.integer("-red"), pieces.integer("-green"), pieces.integer("-blue"));
        watermark.text = decoded(pieces.text("-text"));
    } else {
        watermark.picturePath = decoded(pieces.text("-imagePath"));
        watermark.width = pieces.integer("-waterWid");
        watermark.height = pieces.integer("-waterHei");
    }
    return watermark;
}

std::optional<JobCrop> EditResult::crop() const
{
    // A width or height of 0, which the Crop tab gives when the cuts meet or no frame size is
    // known, means no crop at all.
    if (cropWidth <= 0 || cropHeight <= 0)
        return std::nullopt;
    return JobCrop{cropLeft, cropTop, cropRight, cropBottom, cropWidth, cropHeight};
}

std::optional<TrimRange> EditResult::trim() const
{
    if (duration <= 0)
        return std::nullopt;
    // Start and duration become whole-second decimal text.
    return TrimRange{std::to_string(start), std::to_string(duration)};
}

JobEffect EditResult::effect() const
{
    // Saturation and contrast become factors and brightness an offset, each from the slider
    // position written as text.
    return {sliderToFactor(QString::number(saturation)), sliderToOffset(QString::number(brightness)),
            sliderToFactor(QString::number(contrast))};
}

QString EditResult::toString() const
{
    QStringList fields = {"-ss", QString::number(start), "-t", QString::number(duration),
                          "-cropleft", QString::number(cropLeft), "-croptop", QString::number(cropTop),
                          "-cropright", QString::number(cropRight), "-cropbottom", QString::number(cropBottom),
                          "-cropWidth", QString::number(cropWidth), "-cropHeight", QString::number(cropHeight),
                          "-saturation", QString::number(saturation), "-brightness", QString::number(brightness),
                          "-contrast", QString::number(contrast),
                          "-drop", QString::number(startMarkerX), QString::number(endMarkerX)};
    QString result = fields.join(',');
    // The watermark part follows the marker positions and opens with its own "-watermark" key.
    if (watermark)
        result += ',' + watermark->toString();
    return result;
}

std::optional<EditResult> EditResult::fromString(const QString &result)
{
    const QStringList all = result.split(',');
    const qsizetype start = all.indexOf("-ss");
    if (start < 0)
        return std::nullopt;
    // The edit's keys are read only from the part before "-watermark", so nothing in the watermark
    // part is taken for an edit value; a length of -1 takes everything to the end.
    const qsizetype watermarkStart = all.indexOf("-watermark", start);
    const Pieces pieces(all.mid(start, watermarkStart < 0 ? -1 : watermarkStart - start));
    EditResult edit;
    edit.start = pieces.integer("-ss");
    edit.duration = pieces.integer("-t");
    edit.cropLeft = pieces.integer("-cropleft");
    edit.cropTop = pieces.integer("-croptop");
    edit.cropRight = pieces.integer("-cropright");
    edit.cropBottom = pieces.integer("-cropbottom");
    edit.cropWidth = pieces.integer("-cropWidth");
    edit.cropHeight = pieces.integer("-cropHeight");
    edit.saturation = pieces.integer("-saturation");
    edit.brightness = pieces.integer("-brightness");
    edit.contrast = pieces.integer("-contrast");
    // A watermark part that cannot be read leaves the watermark empty and keeps the rest of the
    // edit.
    if (watermarkStart >= 0)
        edit.watermark = WatermarkSettings::fromString(all.mid(watermarkStart).join(','));
    return edit;
}
