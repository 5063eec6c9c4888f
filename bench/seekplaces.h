#pragma once
// The seeks the preview benchmarks time: 20 places over the clip, in percent,
// in an order that jumps both ways (preview_busy.sh has ffplay seek to the
// same places); the drag of the position knob they time after them: 20 places
// one after the other, a request every 40 ms; and the median of the times
// measured.
#include <algorithm>
#include <vector>

constexpr int seekCount = 20;

inline int seekPercent(int seek)
{
    return (seek * 37 + 5) % 95 + 2;
}

constexpr int dragSteps = 20;
constexpr int dragStepMs = 40;

inline int dragPercent(int step)
{
    return 20 + 3 * step;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
