#pragma once
// Reading the picture of a picture watermark. Pictures far larger than a
// video frame are common (photos, print logos): they are read whole, up to a
// decoded size the watermark can sensibly hold.
#include <QImage>
#include <QString>

struct WatermarkPicture {
    enum class Problem { None, Unreadable, TooLarge };
    QImage image;               // null unless problem is None
    Problem problem = Problem::None;
};

WatermarkPicture readWatermarkPicture(const QString &path);
