#pragma once
// The seek a playback is asked for (a request made while one is pending
// replaces it), the serial of the seeks it has performed, and where the last
// one landed.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

struct AVPacket;

struct SeekRequest {
    std::mutex mutex;
    // The request, under the mutex.
    bool requested = false;
    int64_t target = 0; // µs from the start of the file
    int requestsMade = 0;               // counts the requests
    std::atomic<int> requestsServed{0}; // the requests the reading thread has acted on
    // Raised by every seek performed, carried by the flush markers. The
    // pictures and the sound of a seek start at the stamp it asked for, not
    // at the key picture before it.
    std::atomic<int> serial{0};
};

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
