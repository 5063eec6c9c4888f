#pragma once
// The encoder adapter's exit codes beyond 0 (its job ended well) and a failure
// (1, or ffmpeg's own code): the adapter ends with them and the job core reads
// them, so they are kept where both find them.
namespace job::exitcode {

// ffmpeg ended well, but the adapter's check of what the written file holds
// (pictures, sound) could not run or could not answer. The file is whole as
// far as anyone knows: it is kept.
inline constexpr int outputUnchecked = 3;

} // namespace job::exitcode
