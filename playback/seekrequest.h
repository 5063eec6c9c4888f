#pragma once
// The seek a playback is asked for (a request made while one is pending
// replaces it) and the serial of the seeks it has performed.
#include <atomic>
#include <cstdint>
#include <mutex>

struct SeekRequest {
    std::mutex mutex;
    // The request, under the mutex.
    bool requested = false;
    int64_t target = 0; // µs from the start of the file
    int flags = 0;
    // Asked for while paused: the seek shows the picture at its target.
    bool exact = false;
    int requestsMade = 0;               // counts the requests
    std::atomic<int> requestsServed{0}; // the requests the reading thread has acted on
    // Raised by every seek performed, carried by the flush markers.
    std::atomic<int> serial{0};
    // The serial of the last seek asked for while paused, even if the playback
    // went on before it was performed: its pictures and its sound start at the
    // stamp it asked for, not at the key picture before it.
    std::atomic<int> exactSerial{-1};
};
