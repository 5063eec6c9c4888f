#pragma once
// The CPU time (user and system) this process has used so far, how often its
// main thread has gone to sleep waiting (each such wait ends in a wake-up),
// and how many bytes it has read.
#include <fstream>
#include <string>
#include <sys/resource.h>

// The number that follows 'field' in the file 'path' of /proc; 0 where none does.
inline long long procNumber(const char *path, const std::string &field)
{
    std::ifstream file(path);
    std::string word;
    long long number = 0;
    while (file >> word) {
        if (word == field) {
            file >> number;
            break;
        }
    }
    return number;
}

inline long long cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

inline long long mainThreadWaits()
{
    return procNumber("/proc/self/status", "voluntary_ctxt_switches:");
}

// The bytes this process has read from files so far, from the page cache or
// the disk alike.
inline long long bytesRead()
{
    return procNumber("/proc/self/io", "rchar:");
}
