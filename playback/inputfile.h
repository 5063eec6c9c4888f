#pragma once
// Opening a playback's file and finding one's way in it: for the playback's
// own reading and for the reading of the file's end beside it.
#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

// Opens 'fileName' (UTF-8) as a regular file only, with 'interrupt' as the
// check that stops its reading; null when it cannot be opened.
AVFormatContext *openMediaFile(const std::string &fileName, AVIOInterruptCB interrupt);

// A position before the first stamp of a file that starts at 'startTime'
// (µs): sought there, the file is read from its first key picture.
int64_t earliestPosition(int64_t startTime);

// Seeks 'context' to the key picture at or before 'position' (µs, the file's
// stamps), or to the nearest one when there is none before it.
bool seekInput(AVFormatContext *context, int64_t position);

// The index of the file's first stream of 'type'; -1 without one.
int firstStream(const AVFormatContext *context, AVMediaType type);

// A packet's stamp (µs, the file's stamps): its presentation stamp, else its
// decoding stamp; none without either.
std::optional<int64_t> packetStamp(const AVPacket &packet, const AVStream &stream);

// Where a sound stream ends as its file states it (µs, the file's stamps):
// its start plus its length. Matroska states instead, in the stream's
// "DURATION" tag as ffmpeg's muxer writes it, the stamp its last packet ends
// at. None where the file states neither.
std::optional<int64_t> statedSoundEnd(const AVFormatContext &context, const AVStream &sound);
