/*
 * Turns the RGBA palettes of decoded bitmap subtitles into YUVA once, so that blending needs no
 * colour conversion per pixel. Each rectangle is clipped and moved into the picture, its luma is
 * blended pixel by pixel, and each chroma sample is blended with the two-by-two block of pixels it
 * covers.
 */
#include "subtitleblend.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
}

uint32_t paletteEntryToYuva(uint32_t rgba)
{
    const int a = int(rgba >> 24);
    const int r = int((rgba >> 16) & 0xff);
    const int g = int((rgba >> 8) & 0xff);
    const int b = int(rgba & 0xff);
    // The coefficients are scaled by 1024 and shifted back. Opaque black 0xff000000 leaves only
    // the rounding terms, giving Y 16, U 128 and V 128.
    const int y = (263 * r + 516 * g + 100 * b + 16896) >> 10;
    const int u = ((-152 * r - 298 * g + 450 * b + 511) >> 10) + 128;
    const int v = ((450 * r - 377 * g - 73 * b + 511) >> 10) + 128;
    return uint32_t(a) << 24 | uint32_t(y) << 16 | uint32_t(u) << 8 | uint32_t(v);
}

void convertSubtitlePalettes(AVSubtitle &subtitle)
{
    for (unsigned i = 0; i < subtitle.num_rects; ++i) {
        AVSubtitleRect *rect = subtitle.rects[i];
        // Rectangles that are not bitmaps, or that have no palette plane, are left untouched.
        if (rect->type != SUBTITLE_BITMAP || !rect->data[1])
            continue;
        auto *palette = reinterpret_cast<uint32_t *>(rect->data[1]);
        for (int c = 0; c < rect->nb_colors; ++c)
            palette[c] = paletteEntryToYuva(palette[c]);
    }
}

namespace {

struct ClippedRect {
    int x, y, w, h;
};

ClippedRect clipToPicture(const AVSubtitleRect &rect, int width, int height)
{
    ClippedRect clipped;
    clipped.w = std::clamp(rect.w, 0, width);
    clipped.h = std::clamp(rect.h, 0, height);
    // The position is clamped after the size, which keeps the whole area inside the picture. A
    // 100-wide rectangle at x 650 in a 720-wide picture is drawn from x 620.
    clipped.x = std::clamp(rect.x, 0, width - clipped.w);
    clipped.y = std::clamp(rect.y, 0, height - clipped.h);
    return clipped;
}

// The palette entry of the rectangle's pixel (px, py), in picture coordinates.
uint32_t entryAt(const AVSubtitleRect &rect, const ClippedRect &area, int px, int py)
{
    // The bitmap is read from its own top-left corner wherever the area was moved to. A clipped
    // rectangle therefore loses its right and bottom edges.
    const uint8_t index = rect.data[0][(py - area.y) * rect.linesize[0] + (px - area.x)];
    return reinterpret_cast<const uint32_t *>(rect.data[1])[index];
}

// Blends one chroma sample with the 'count' covered pixels of its 2 x 2 block
// (4 inside, 2 on an odd edge, 1 at a corner); the alpha is a quarter of their sum.
uint8_t blendChroma(int old, int count, int alphaSum, int valueSum)
{
    const int a = alphaSum >> 2;
    // A block with one opaque pixel gets a = 63, so about a quarter of the sample turns to the
    // subtitle's colour. Four opaque pixels give a = 255 and the plain average of their values.
    return uint8_t((old * count * (255 - a) + valueSum * a) / (count * 255));
}

} // namespace

void blendSubtitleRect(const YuvPicture &picture, const AVSubtitleRect &rect)
{
    const ClippedRect area = clipToPicture(rect, picture.width, picture.height);
    if (area.w == 0 || area.h == 0)
        return;

    for (int py = area.y; py < area.y + area.h; ++py) {
        uint8_t *luma = picture.planes[0] + py * picture.strides[0];
        for (int px = area.x; px < area.x + area.w; ++px) {
            const uint32_t entry = entryAt(rect, area, px, py);
            const int a = int(entry >> 24);
            const int y = int((entry >> 16) & 0xff);
            luma[px] = uint8_t((luma[px] * (255 - a) + y * a) / 255);
        }
    }

    // Sample cy covers rows 2cy and 2cy+1, and the range runs from the area's first row to its
    // last. Rows 3 to 4 give samples 1 and 2, each with one row counted.
    for (int cy = area.y / 2; cy <= (area.y + area.h - 1) / 2; ++cy) {
        for (int cx = area.x / 2; cx <= (area.x + area.w - 1) / 2; ++cx) {
            int count = 0, alphaSum = 0, uSum = 0, vSum = 0;
            for (int py = std::max(2 * cy, area.y); py < std::min(2 * cy + 2, area.y + area.h); ++py) {
                for (int px = std::max(2 * cx, area.x); px < std::min(2 * cx + 2, area.x + area.w); ++px) {
                    const uint32_t entry = entryAt(rect, area, px, py);
                    ++count;
                    alphaSum += int(entry >> 24);
                    uSum += int((entry >> 8) & 0xff);
                    vSum += int(entry & 0xff);
                }
            }
            uint8_t &u = picture.planes[1][cy * picture.strides[1] + cx];
            uint8_t &v = picture.planes[2][cy * picture.strides[2] + cx];
            u = blendChroma(u, count, alphaSum, uSum);
            v = blendChroma(v, count, alphaSum, vSum);
        }
    }
}
