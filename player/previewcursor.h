#pragma once
// The arrow cursor of the main window's preview area: 32 x 32 pixels, black
// outline, white inside, hot spot at its tip.
#include <QByteArray>
#include <QCursor>

// The cursor's two bitmaps, 32 rows of 4 bytes, the leftmost column in the
// most significant bit: 'data' set where the arrow is black, 'mask' where it
// is black or white (clear: transparent).
struct CursorBitmaps {
    QByteArray data;
    QByteArray mask;
};
CursorBitmaps previewCursorBitmaps();

QCursor previewAreaCursor();
