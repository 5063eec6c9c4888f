#pragma once
// Reading the pictures of the numbered clips of make-media.sh, whose grey level
// tells each picture's number.
#include <QImage>

// The number N a grey level of a numbered clip tells: it is 2 N + 16 in
// limited range, so full-range red is 2 N x 255 / 219.
inline int numberAt(const QImage &picture, int x)
{
    return qRound(qRed(picture.pixel(x, picture.height() / 2)) * 219.0 / 255.0 / 2.0);
}

// The number a picture of a numbered clip shows (up to 109).
inline int frameNumber(const QImage &picture)
{
    return numberAt(picture, picture.width() / 2);
}

// A long numbered clip's pictures tell their number in two halves: the
// hundreds on the right, the rest on the left. Its filter goes after a
// source of black pictures in yuv420p.
inline const char *longNumberedPictures = "geq=lum='2*if(lt(X,W/2),mod(N,100),floor(N/100))+16':cb=128:cr=128";

inline int longClipFrameNumber(const QImage &picture)
{
    return 100 * numberAt(picture, picture.width() * 3 / 4) + numberAt(picture, picture.width() / 4);
}

inline bool isBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 16)
                return false;
    return true;
}
