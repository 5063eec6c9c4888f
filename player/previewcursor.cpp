#include "player/previewcursor.h"

#include <QBitmap>
#include <QImage>

namespace {

constexpr int cursorSide = 32;

// "X" black, "." white, blank transparent; the rows below are transparent.
constexpr const char *arrowRows[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..X X..X",
    "X.X  X..X",
    "XX    X..X",
    "X     X..X",
    "       X..X",
    "       X..X",
    "        XX",
};

QBitmap bitmapOf(const QByteArray &bits)
{
    return QBitmap::fromData(QSize(cursorSide, cursorSide), reinterpret_cast<const uchar *>(bits.constData()),
                             QImage::Format_Mono);
}

} // namespace

CursorBitmaps previewCursorBitmaps()
{
    constexpr int bytesPerRow = cursorSide / 8;
    CursorBitmaps bitmaps{QByteArray(cursorSide * bytesPerRow, 0), QByteArray(cursorSide * bytesPerRow, 0)};
    int row = 0;
    for (const char *text : arrowRows) {
        for (int column = 0; text[column]; ++column) {
            const int byte = row * bytesPerRow + column / 8;
            const char bit = char(0x80 >> (column % 8));
            if (text[column] == 'X')
                bitmaps.data[byte] = char(bitmaps.data[byte] | bit);
            if (text[column] != ' ')
                bitmaps.mask[byte] = char(bitmaps.mask[byte] | bit);
        }
        ++row;
    }
    return bitmaps;
}

QCursor previewAreaCursor()
{
    const CursorBitmaps bitmaps = previewCursorBitmaps();
    return QCursor(bitmapOf(bitmaps.data), bitmapOf(bitmaps.mask), 0, 0);
}
