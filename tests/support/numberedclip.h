#pragma once
// Reading the pictures of the numbered clips of make-media.sh, whose grey level
// tells each picture's number.
#include <QImage>

// The number a picture of a numbered clip shows: its grey level is 2 N + 16 in
// limited range, so full-range red is 2 N x 255 / 219.
inline int frameNumber(const QImage &picture)
{
    const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    return qRound(qRed(centre) * 219.0 / 255.0 / 2.0);
}

inline bool isBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 16)
                return false;
    return true;
}
