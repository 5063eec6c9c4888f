#pragma once
// Where a cut may let ffmpeg seek its input. ffmpeg's "-ss" before an input
// seeks where the container lets it: through an index to the key picture
// before the time in MP4 or Matroska, but to any packet near the time in an
// MPEG transport or program stream, after which the pictures up to the next
// key picture cannot be decoded. The seek point is the latest time, going
// back from the cut's start, from which the packets that follow the very seek
// ffmpeg makes hold what the cut needs at or before its start: a key picture,
// with every picture up to the start stamped by the file rather than by
// guess, or for sound alone its first stamped packet.
#include <cstdint>

namespace seekpoint {

enum class Track { Picture, Sound };

// The seek, in microseconds after the input's start, for a cut that begins
// 'startMicroseconds' after it; 0 when the input must be read from its
// beginning. A picture track falls back to the sound where the input has no
// picture stream (cover art is none).
int64_t find(const char *name, int64_t startMicroseconds, Track track);

} // namespace seekpoint
