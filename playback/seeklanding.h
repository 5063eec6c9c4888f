#pragma once
// Where the last seek of a playback landed.
#include <cstdint>
#include <vector>

struct AVPacket;

// Where the reading thread's last seek landed, while it checks that the
// decoding can start there (reading thread only).
struct SeekLanding {
    bool checking = false;
    int64_t target = 0;   // µs, the file's stamps
    int64_t position = 0; // µs, where the input was sought last
    int64_t stepBack = 0; // µs, how much further back the next try goes
    // The other streams' packets read meanwhile, in their order.
    std::vector<AVPacket *> held;
};
