#pragma once
// The job keeps its colour adjustment as factors and an offset (filter values);
// the edit dialog shows them as slider positions from -100 to 100 with 0 as
// neutral. Saturation and contrast factors run from 0 to 2 (1 neutral), the
// brightness offset from -1 to 1 (0 neutral): ranges that the encoder's colour
// filter and the preview's scaler both take, so the preview shows what the
// conversion makes. Each conversion reads its text as a number (0 when it is
// not one) and writes the shortest form with at most six significant digits;
// every whole slider position survives a round trip.
#include <QString>

QString factorToSlider(const QString &factor);
QString offsetToSlider(const QString &offset);
QString sliderToFactor(const QString &position);
QString sliderToOffset(const QString &position);
