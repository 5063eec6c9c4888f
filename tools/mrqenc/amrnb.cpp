/*
 * Encodes a job's sound to an AMR-NB file with the opencore encoder. pcmOutput rewrites the job's
 * output so that the decoding child writes raw mono 16-bit PCM at 8000 Hz. encode sends that PCM
 * to standard output and on into a FrameWriter, which writes the storage header and then one frame
 * for each 160 samples. modeFor picks the encoder mode from a bit rate.
 */
#include "amrnb.h"

#include "childprocess.h"
#include "messages.h"
#include "devices/textutil.h"

#include <opencore-amrnb/interf_enc.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace amrnb {
namespace {

constexpr int sampleRate = 8000;
constexpr size_t samplesPerFrame = 160; // 20 ms
constexpr size_t frameBytes = samplesPerFrame * sizeof(short);
constexpr size_t largestFrame = 32;     // 12.2 kbit/s: 31 bytes and the header
const char storageHeader[] = "#!AMR\n";

// Retries writes that a signal interrupts and carries on after short ones; a write of zero bytes
// or a failed one gives false.
bool writeAll(int fd, const unsigned char *data, size_t size)
{
    size_t written = 0;
    while (written < size) {
        const ssize_t done = write(fd, data + written, size - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += static_cast<size_t>(done);
    }
    return true;
}

// The AMR file as it is written: the header, then each 20 ms of PCM as one frame.
class FrameWriter {
public:
    FrameWriter(int fd, int mode)
        : fd(fd)
        , mode(static_cast<Mode>(mode))
        , state(Encoder_Interface_init(0))
    {
        // A failed encoder set-up or header write leaves the writer unhealthy from the start, with
        // errno kept as its error; sizeof - 1 leaves out the string's closing zero.
        healthy = state && writeAll(fd, reinterpret_cast<const unsigned char *>(storageHeader),
                                    sizeof storageHeader - 1);
        error = healthy ? 0 : errno;
    }
    ~FrameWriter()
    {
        if (state)
            Encoder_Interface_exit(state);
    }
    FrameWriter(const FrameWriter &) = delete;
    FrameWriter &operator=(const FrameWriter &) = delete;

    // Takes PCM bytes as they come; false once the file cannot be written.
    bool take(const char *data, size_t size)
    {
        pending.insert(pending.end(), data, data + size);
        size_t used = 0;
        // Only whole frames are encoded: 1000 bytes give three frames of 320 and leave 40 for the
        // next call. Nothing more is encoded after a write fails.
        while (healthy && pending.size() - used >= frameBytes) {
            encodeFrame(pending.data() + used);
            used += frameBytes;
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(used));
        return healthy;
    }

    // The last part of a frame, filled up with silence; false when the file could not be written.
    bool finish()
    {
        if (healthy && !pending.empty()) {
            // Zeros fill the rest: 40 pending bytes get 280 more.
            pending.resize(frameBytes, 0);
            encodeFrame(pending.data());
        }
        return healthy;
    }

    bool isHealthy() const { return healthy; }
    int writeError() const { return error; }

private:
    void encodeFrame(const char *pcm)
    {
        short samples[samplesPerFrame];
        // Copied out of the byte buffer so the encoder gets a short array of its own.
        std::memcpy(samples, pcm, frameBytes);
        unsigned char frame[largestFrame * 2];
        const int size = Encoder_Interface_Encode(state, mode, samples, frame, 0);
        if (size > 0 && !writeAll(fd, frame, static_cast<size_t>(size))) {
            error = errno;
            healthy = false;
        }
    }

    int fd;
    Mode mode;
    void *state;
    std::vector<char> pending;
    bool healthy = false;
    int error = 0;
};

// Sets the value that follows 'key', or appends the pair when no 'key' with a value after it is
// found.
void replaceArgument(std::vector<std::string> &arguments, const std::string &key, const std::string &value)
{
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == key) {
            arguments[i + 1] = value;
            return;
        }
    }
    arguments.insert(arguments.end(), {key, value});
}

// Removes the first 'key' and its value; a key with nothing after it stays.
void removeArgument(std::vector<std::string> &arguments, const std::string &key)
{
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == key) {
            arguments.erase(arguments.begin() + static_cast<long>(i), arguments.begin() + static_cast<long>(i) + 2);
            return;
        }
    }
}

int cannotWrite(const std::string &outputPath, int error)
{
    child::writeError(messages::cannotWrite(outputPath, std::strerror(error)));
    return 1;
}

} // namespace

bool isAmrJob(const job::Job &job)
{
    return job::outputValue(job, "-acodec") == std::optional<std::string>("libopencore_amrnb") &&
           text::endsWith(text::lowered(job.outputPath), ".amr");
}

const std::vector<double> &modeRates()
{
    static const std::vector<double> rates = {4.75, 5.15, 5.9, 6.7, 7.4, 7.95, 10.2, 12.2};
    return rates;
}

int modeFor(const std::string &kilobits)
{
    // "12.2k" reads as 12.2; a rate that cannot be read gives the highest mode.
    const std::optional<double> rate = text::toNumber(text::replaceAll(text::lowered(kilobits), "k", ""));
    const std::vector<double> &rates = modeRates();
    if (!rate)
        return static_cast<int>(rates.size()) - 1;
    int mode = 0;
    // The last rate not above the one asked for wins, and the 1e-9 lets an exact rate such as 7.95
    // match. "7k" gives mode 3 (6.7), and anything below 4.75 gives mode 0.
    for (size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] <= *rate + 1e-9)
            mode = static_cast<int>(i);
    }
    return mode;
}

job::OutputTranslation pcmOutput(const job::OutputTranslation &output)
{
    job::OutputTranslation pcm = output;
    removeArgument(pcm.arguments, "-b:a");
    replaceArgument(pcm.arguments, "-acodec", "pcm_s16le");
    replaceArgument(pcm.arguments, "-ar", std::to_string(sampleRate));
    replaceArgument(pcm.arguments, "-ac", "1");
    replaceArgument(pcm.arguments, "-f", "s16le");
    pcm.arguments.push_back("-vn"); // whatever the job maps: raw sound carries no picture
    return pcm;
}

int encode(std::vector<std::string> decodeLine, const std::string &outputPath, int mode,
           const std::function<void(const char *, size_t)> &onError)
{
    const int fd = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return cannotWrite(outputPath, errno);
    // The last argument is the job's output path; the child writes its PCM to standard output
    // instead, so the line must not be empty.
    decodeLine.back() = "pipe:1";
    FrameWriter writer(fd, mode);
    // The child is started only when the header was written. Once a write fails, take returns
    // false to the streaming callback.
    const int status = writer.isHealthy()
                           ? child::runStreaming(
                                 decodeLine, [&](const char *data, size_t size) { return writer.take(data, size); },
                                 onError)
                           : -1;
    // finish runs even after a failure, but it only encodes while the writer is healthy.
    const bool written = writer.finish();
    const int closed = close(fd);
    if (!written || closed != 0)
        return cannotWrite(outputPath, written ? errno : writer.writeError());
    return child::endAsChildEnded(status);
}

} // namespace amrnb
