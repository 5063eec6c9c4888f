#pragma once
// The CPU time (user and system) this process has used so far, how often its
// main thread has gone to sleep waiting (each such wait ends in a wake-up),
// and how many bytes it has read.
#include <fstream>
#include <string>
#include <sys/resource.h>

inline long long cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

inline long long mainThreadWaits()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    long long waits = 0;
    while (status >> field) {
        if (field == "voluntary_ctxt_switches:") {
            status >> waits;
            break;
        }
    }
    return waits;
}

// The bytes this process has read from files so far, from the page cache or
// the disk alike.
inline long long bytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    long long bytes = 0;
    while (io >> field) {
        if (field == "rchar:") {
            io >> bytes;
            break;
        }
    }
    return bytes;
}
