#pragma once
// Bitmap subtitles blended into 4:2:0 pictures.
#include <cstdint>

struct AVSubtitle;
struct AVSubtitleRect;

// An RGBA palette entry (alpha in the top byte, then red, green, blue) as YUVA
// (alpha, then limited-range BT.601 Y, U, V).
uint32_t paletteEntryToYuva(uint32_t rgba);
// Turns the palettes of every bitmap rectangle of 'subtitle' into YUVA.
void convertSubtitlePalettes(AVSubtitle &subtitle);

// The planes of an 8-bit 4:2:0 picture.
struct YuvPicture {
    uint8_t *planes[3] = {}; // Y, U, V
    int strides[3] = {};
    int width = 0;
    int height = 0;
};

// Blends one bitmap rectangle with a YUVA palette into 'picture'. A rectangle
// outside the picture is moved into it, and one larger than it is clipped.
void blendSubtitleRect(const YuvPicture &picture, const AVSubtitleRect &rect);
