// The reading thread of a playback: opens the file, opens one sound, one
// picture and one subtitle stream, and feeds their queues until aborted.
#include "playback/fileend.h"
#include "playback/inputfile.h"
#include "playback/playerstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <string>
#include <string_view>

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Ends a decoding thread: its packet queue is aborted, the thread is woken
// where it may wait on its slots ('underLock' runs holding the slots' mutex)
// and joined. The caller frees the queue afterwards.
template <typename UnderLock>
void endDecodingThread(PlayerState &state, PacketFifo &queue, std::mutex &slotsMutex, std::condition_variable &slotsCond,
                       std::thread &thread, UnderLock underLock)
{
    packetFifoAbort(queue);
    {
        const std::lock_guard<std::mutex> locker(slotsMutex);
        underLock();
    }
    slotsCond.notify_all();
    wakePlayback(state);
    if (thread.joinable())
        thread.join();
}

// A playback being torn down closes its sound device while the next one opens
// its own: SDL's list of open devices is changed by one thread at a time.
std::mutex soundDeviceMutex;
// The sound devices the playbacks hold, and word of each one closed: a driver
// that offers one device at a time refuses a new playback's until the ending
// one has closed it.
int openSoundDevices = 0;
std::condition_variable soundDeviceClosed;
constexpr std::chrono::seconds soundDeviceHandOver(3);

// Queue limits: all queues together, the sound queue, and pictures and subtitles in packets.
constexpr int maxQueuedBytes = 15 * 1024 * 1024;
constexpr int enoughAudioBytes = 327680;
constexpr int enoughPackets = 5;

void sleepMilliseconds(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool queuesFull(PlayerState &state)
{
    const int audioBytes = state.hasAudio ? packetFifoByteSize(state.audioDecoder.packets) : 0;
    const int videoBytes = state.hasVideo ? packetFifoByteSize(state.videoDecoder.packets) : 0;
    const int subtitleBytes = state.hasSubtitles ? packetFifoByteSize(state.subtitleDecoder.packets) : 0;
    if (audioBytes + videoBytes + subtitleBytes > maxQueuedBytes)
        return true;
    const bool audioEnough = !state.hasAudio || audioBytes > enoughAudioBytes;
    const bool videoEnough = !state.hasVideo || packetFifoPacketCount(state.videoDecoder.packets) > enoughPackets;
    const bool subtitleEnough = !state.hasSubtitles || packetFifoPacketCount(state.subtitleDecoder.packets) > enoughPackets;
    return audioEnough && videoEnough && subtitleEnough;
}

// Waits, under 'locker' on the sound devices, until the ending playbacks have
// closed theirs, at most for the hand-over's limit, and counts the wait and
// whether it ran out. Whether none is open any more.
bool waitForSoundDeviceHandOver(PlayerState &state, std::unique_lock<std::mutex> &locker)
{
    ++state.soundHandOverWaits;
    const auto limit = std::chrono::steady_clock::now() + soundDeviceHandOver;
    bool ranOut = false;
    while (openSoundDevices > 0 && !ranOut)
        ranOut = soundDeviceClosed.wait_until(locker, limit) == std::cv_status::timeout;
    if (ranOut)
        ++state.soundHandOversTimedOut;
    return openSoundDevices == 0;
}

// Opens a sound device for 'rate' and 'channels' (SDL converts to what the
// hardware takes), not yet started.
bool openSoundDevice(PlayerState &state, int rate, int channels)
{
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(channels);
    want.silence = 0;
    want.samples = 1024;
    want.callback = audioFeedCallback;
    want.userdata = &state;
    SDL_AudioSpec have{};
    {
        std::unique_lock<std::mutex> locker(soundDeviceMutex);
        const auto open = [&] {
            return SDL_WasInit(SDL_INIT_AUDIO) ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) : 0;
        };
        state.sound.device = open();
        if (!state.sound.device && openSoundDevices > 0 && waitForSoundDeviceHandOver(state, locker))
            state.sound.device = open();
        if (state.sound.device)
            ++openSoundDevices;
    }
    if (!state.sound.device) {
        const char *reason = SDL_WasInit(SDL_INIT_AUDIO) ? SDL_GetError() : "Audio subsystem not initialized";
        postMessage(state, QCoreApplication::translate("PreviewEngine", "SDL_OpenAudio: %1\n").arg(QString::fromUtf8(reason)));
        return false;
    }
    state.sound.channels = have.channels;
    state.sound.rate = have.freq;
    return true;
}

void closeSoundDevice(PlayerState &state)
{
    if (!state.sound.device)
        return;
    {
        const std::lock_guard<std::mutex> locker(soundDeviceMutex);
        SDL_CloseAudioDevice(state.sound.device);
        --openSoundDevices;
    }
    soundDeviceClosed.notify_all();
    state.sound.device = 0;
}

// A paused device's thread would go on waking to play silence: a paused
// playback closes its sound device and opens it again when it resumes. The
// samples not yet handed over and the sound clock wait meanwhile, as they
// would for a paused device.
void passPauseToSoundDevice(PlayerState &state, bool paused)
{
    if (paused)
        closeSoundDevice(state);
    else if (!state.sound.device && openSoundDevice(state, state.sound.rate, state.sound.channels))
        SDL_PauseAudioDevice(state.sound.device, 0);
}

// The demuxer and the sound device follow the pause.
void passPauseToDemuxer(PlayerState &state)
{
    const bool paused = state.paused;
    if (paused == state.lastPaused)
        return;
    state.lastPaused = paused;
    if (paused)
        state.readPauseResult = av_read_pause(state.formatContext);
    else
        av_read_play(state.formatContext);
    if (state.hasAudio)
        passPauseToSoundDevice(state, paused);
}

// Nothing to read for now: a paused playback rests until it resumes or a seek
// is asked for; a playing one looks again shortly, and so does a paused one
// until the picture of its seek is out (the decoder may need more pictures
// than the queues hold to reach it).
void restFromReading(PlayerState &state)
{
    if (state.paused && seekPictureShown(state))
        waitWhilePaused(state, [&state] { return state.seek.pending(); });
    else
        sleepMilliseconds(10);
}

// The file's pictures end before a seek's target (µs, the file's stamps):
// its last picture, once read, lies more than half a picture before it.
// (How far ahead of its pictures a file stores its sound says nothing of
// where they end.)
bool picturesEndBefore(const PlayerState &state, int64_t target)
{
    return hasMovingPictures(state) && state.lastPictureRead
        && state.lastPictureTime + state.startTime < target - halfPicture(state);
}

// Where the pictures of a seek to 'target' (µs, the file's stamps) land: at
// the target, or at the file's last picture where they end before it. (From
// the target, a search by the file's stamps would step back from past their
// end and might pass the last key pictures.)
int64_t pictureTarget(const PlayerState &state, int64_t target)
{
    return picturesEndBefore(state, target) ? state.lastPictureTime + state.startTime : target;
}

// Where the file's pictures end before the target of the seek performed
// last, no picture is to come for it: it goes on without one of its own
// (its sound may start at once), and a paused playback's threads, resting
// until the seek is done, are woken. (Both the reading thread and the
// reading of the file's end ask, each after its own news: one of them finds
// the other's.)
void goOnWhereNoPictureIsToCome(PlayerState &state)
{
    const std::optional<PerformedSeek> performed = state.seek.performed();
    if (!performed || !picturesEndBefore(state, performed->target + state.startTime))
        return;
    if (state.seek.reach(SeekPhase::TargetWithoutPicture, performed->serial))
        wakePlayback(state);
}

// A seek to the file's start (within half a picture of it, and at its very
// start where the picture rate is not known) before anything has been read,
// as the main preview's start asks, leaves the input where it was opened: at
// the file's first packet. Sought there, it would land on the first key
// picture, after the sound a file that stores it ahead of its pictures keeps
// before it.
bool inputStandsAtSoughtStart(const PlayerState &state, int64_t requested)
{
    return state.inputAtFirstPacket && requested <= std::max<int64_t>(halfPicture(state), 1);
}

void performSeek(PlayerState &state)
{
    const std::optional<int64_t> requested = state.seek.take();
    if (!requested)
        return;
    const int64_t soundTarget = *requested + state.startTime;
    const int64_t target = pictureTarget(state, soundTarget);
    const bool atFirstPacket = inputStandsAtSoughtStart(state, *requested);
    const bool sought = atFirstPacket || seekInput(state.formatContext, target);
    state.inputAtFirstPacket = false;
    if (!sought) {
        const QString name = QString::fromUtf8(state.formatContext->url);
        postMessage(state, state.role == PreviewRole::Main ? QCoreApplication::translate("PreviewEngine", "%1: error while seeking.\n").arg(name)
                                                           : QCoreApplication::translate("PreviewEngine", "%1: error while seeking\n").arg(name));
    } else {
        const int serial = state.seek.raiseSerial();
        if (state.hasAudio) {
            packetFifoFlush(state.audioDecoder.packets);
            packetFifoPutFlush(state.audioDecoder.packets, serial);
        }
        if (state.hasSubtitles) {
            packetFifoFlush(state.subtitleDecoder.packets);
            packetFifoPutFlush(state.subtitleDecoder.packets, serial);
        }
        if (state.hasVideo) {
            packetFifoFlush(state.videoDecoder.packets);
            packetFifoPutFlush(state.videoDecoder.packets, serial);
        }
        startLanding(state, target, soundTarget, atFirstPacket);
    }
    state.inputEndedSerial = -1;
    state.drainQueued = false;
    state.seek.finishPerforming();
    goOnWhereNoPictureIsToCome(state);
}

// At the end of the input the decoders are asked once for what they still hold.
void queueDrain(PlayerState &state)
{
    if (state.drainQueued)
        return;
    state.drainQueued = true;
    if (state.hasVideo)
        packetFifoPutDrain(state.videoDecoder.packets);
    if (state.hasAudio)
        packetFifoPutDrain(state.audioDecoder.packets);
}

} // namespace

void queuePacket(PlayerState &state, const AVPacket *packet)
{
    if (packet->stream_index == state.audioDecoder.streamIndex) {
        packetFifoPut(state.audioDecoder.packets, packet);
    } else if (packet->stream_index == state.videoDecoder.streamIndex) {
        packetFifoPut(state.videoDecoder.packets, packet);
        // A cover picture is its stream's only one: the decoder, which would
        // keep it waiting for pictures after it, is asked for it at once.
        if (state.videoIsCover)
            packetFifoPutDrain(state.videoDecoder.packets);
    } else if (packet->stream_index == state.subtitleDecoder.streamIndex) {
        packetFifoPut(state.subtitleDecoder.packets, packet);
    }
}

namespace {

void routePacket(PlayerState &state, AVPacket *packet)
{
    if (!takenByLanding(state, packet))
        queuePacket(state, packet);
    av_packet_unref(packet);
}

// Reads until the playback is aborted.
void readLoop(PlayerState &state)
{
    AVPacket *packet = av_packet_alloc();
    while (packet && !state.abortRequest) {
        passPauseToDemuxer(state);
        performSeek(state);
        if (queuesFull(state)) {
            restFromReading(state);
            continue;
        }
        if (state.inputEndedSerial == state.seek.serial()) {
            queueDrain(state);
            restFromReading(state);
            continue;
        }
        state.inputAtFirstPacket = false;
        const int result = av_read_frame(state.formatContext, packet);
        if (const AVIOContext *input = state.formatContext->pb)
            state.inputBytesRead = input->bytes_read;
        if (result >= 0) {
            routePacket(state, packet);
            continue;
        }
        // The end of the file, a file cut short and a read error all end the input.
        AVIOContext *input = state.formatContext->pb;
        if (result == AVERROR_EOF || (input && (avio_feof(input) || input->error))) {
            if (!state.landing.checking || !landingGoesOnAtInputEnd(state))
                state.inputEndedSerial = state.seek.serial();
        } else {
            sleepMilliseconds(100);
        }
    }
    av_packet_free(&packet);
    dropHeldPackets(state.landing);
}

int chosenStream(AVFormatContext *context, AVMediaType type, int related)
{
    const int index = av_find_best_stream(context, type, -1, related, nullptr, 0);
    return index >= 0 ? index : -1;
}

// MP4, MOV and Matroska state their length from time zero, not from their first
// timestamp: a file whose timestamps begin later (kept from a recording) plays
// that much shorter than stated.
int64_t playedDuration(const AVFormatContext *context, int64_t startTime)
{
    if (context->duration <= 0)
        return 0;
    const std::string_view demuxer = context->iformat->name;
    const bool statedFromZero = demuxer.rfind("mov,", 0) == 0 || demuxer.rfind("matroska,", 0) == 0;
    if (statedFromZero && startTime > 0 && startTime < context->duration)
        return context->duration - startTime;
    return context->duration;
}

// Opens the file and its streams; false (with the user told where it helps)
// when the playback cannot go on.
bool openInput(PlayerState &state)
{
    AVFormatContext *context = openMediaFile(state.fileName, AVIOInterruptCB{demuxInterrupted, &state});
    if (!context) {
        postUnreadable(state);
        return false;
    }
    state.formatContext = context;
    const QString name = QString::fromStdString(state.fileName);
    if (avformat_find_stream_info(context, nullptr) < 0) {
        postMessage(state, QCoreApplication::translate("PreviewEngine", "%1: could not find codec parameters\n").arg(name));
        return false;
    }
    if (context->pb)
        context->pb->eof_reached = 0;
    state.startTime = context->start_time != AV_NOPTS_VALUE ? context->start_time : 0;
    state.duration = playedDuration(context, state.startTime);

    for (unsigned i = 0; i < context->nb_streams; ++i)
        context->streams[i]->discard = AVDISCARD_ALL;
    const int video = chosenStream(context, AVMEDIA_TYPE_VIDEO, -1);
    const int audio = chosenStream(context, AVMEDIA_TYPE_AUDIO, video);
    const int subtitle = firstStream(context, AVMEDIA_TYPE_SUBTITLE);

    // The pictures first: the sound, which starts playing as soon as its
    // stream is open, waits for pictures only once it knows there are some.
    if (video < 0 || openStream(state, video) < 0)
        state.visualisationMode = Spectrum;
    if (audio >= 0 && openStream(state, audio) == 0)
        state.soundEndStated = statedSoundEnd(*context, *context->streams[audio]);
    state.refreshThreadHandle = std::thread(refreshTicker, &state);
    if (subtitle >= 0)
        openStream(state, subtitle);
    if (!state.hasVideo && !state.hasAudio) {
        postMessage(state, QCoreApplication::translate("PreviewEngine", "%1: could not open codecs\n").arg(name));
        return false;
    }
    state.inputOpen = true;
    return true;
}

void applyDecoderSettings(AVCodecContext *decoder)
{
    decoder->workaround_bugs = FF_BUG_AUTODETECT;
    decoder->lowres = 0;
    decoder->idct_algo = FF_IDCT_AUTO;
    decoder->skip_frame = AVDISCARD_DEFAULT;
    decoder->skip_idct = AVDISCARD_DEFAULT;
    decoder->skip_loop_filter = AVDISCARD_DEFAULT;
    decoder->err_recognition = AV_EF_CAREFUL;
    decoder->error_concealment = FF_EC_GUESS_MVS | FF_EC_DEBLOCK;
}

AVCodecContext *openDecoder(AVStream *stream)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    if (!decoder)
        return nullptr;
    if (avcodec_parameters_to_context(decoder, stream->codecpar) < 0) {
        avcodec_free_context(&decoder);
        return nullptr;
    }
    decoder->pkt_timebase = stream->time_base;
    applyDecoderSettings(decoder);
    // Pictures decode on as many threads as the machine offers: one thread
    // cannot keep up with large pictures in real time.
    decoder->thread_count = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? 0 : 1;
    if (avcodec_open2(decoder, codec, nullptr) < 0) {
        avcodec_free_context(&decoder);
        return nullptr;
    }
    return decoder;
}

// The clockwise turn that shows the stream's pictures upright.
int rotationOf(AVStream *stream)
{
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const AVDictionaryEntry *tag = av_dict_get(stream->metadata, "rotate", nullptr, 0);
    return streamRotation(reinterpret_cast<const int32_t *>(matrix), tag ? tag->value : nullptr);
}

} // namespace

void lastPictureFound(PlayerState &state, int64_t stamp)
{
    state.lastPictureTime = stamp;
    state.lastPictureRead = true;
    goOnWhereNoPictureIsToCome(state);
}

int demuxInterrupted(void *opaque)
{
    auto *state = static_cast<PlayerState *>(opaque);
    return state->abortRequest ? 1 : 0;
}

int openStream(PlayerState &state, int index)
{
    AVFormatContext *context = state.formatContext;
    if (index < 0 || unsigned(index) >= context->nb_streams)
        return -1;
    AVStream *stream = context->streams[index];
    const AVMediaType type = stream->codecpar->codec_type;
    if (type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_SUBTITLE)
        return 0;
    AVCodecContext *decoder = openDecoder(stream);
    if (!decoder)
        return -1;
    if (type == AVMEDIA_TYPE_AUDIO && !openSoundDevice(state, decoder->sample_rate, std::min(decoder->ch_layout.nb_channels, 2))) {
        avcodec_free_context(&decoder);
        return -1;
    }
    stream->discard = AVDISCARD_DEFAULT;
    const int serial = state.seek.serial();
    if (type == AVMEDIA_TYPE_AUDIO) {
        state.audioDecoder.streamIndex = index;
        state.audioDecoder.stream = stream;
        state.audioDecoder.codec = decoder;
        state.sound.outSize = 0;
        state.sound.outIndex = 0;
        packetFifoInit(state.audioDecoder.packets, serial);
        state.hasAudio = true;
        SDL_PauseAudioDevice(state.sound.device, 0);
    } else if (type == AVMEDIA_TYPE_SUBTITLE) {
        state.subtitleDecoder.streamIndex = index;
        state.subtitleDecoder.stream = stream;
        state.subtitleDecoder.codec = decoder;
        packetFifoInit(state.subtitleDecoder.packets, serial);
        state.hasSubtitles = true;
        state.subtitleDecoder.thread = std::thread(subtitleDecodeThread, &state);
    } else {
        state.videoDecoder.streamIndex = index;
        state.videoDecoder.stream = stream;
        state.videoDecoder.codec = decoder;
        const AVRational rate = av_guess_frame_rate(context, stream, nullptr);
        state.frameDuration = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
        state.pictureRotation = rotationOf(stream);
        state.videoIsCover = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        packetFifoInit(state.videoDecoder.packets, serial);
        state.hasVideo = true;
        state.videoDecoder.thread = std::thread(videoDecodeThread, &state);
    }
    return 0;
}

void closeStream(PlayerState &state, int index)
{
    AVFormatContext *context = state.formatContext;
    if (!context || index < 0 || unsigned(index) >= context->nb_streams)
        return;
    AVStream *stream = context->streams[index];
    AVCodecContext **decoder = nullptr;
    switch (stream->codecpar->codec_type) {
    case AVMEDIA_TYPE_AUDIO:
        packetFifoAbort(state.audioDecoder.packets);
        closeSoundDevice(state);
        state.hasAudio = false;
        packetFifoDestroy(state.audioDecoder.packets);
        swr_free(&state.sound.converter);
        state.audioDecoder.streamIndex = -1;
        state.audioDecoder.stream = nullptr;
        decoder = &state.audioDecoder.codec;
        break;
    case AVMEDIA_TYPE_SUBTITLE:
        endDecodingThread(state, state.subtitleDecoder.packets, state.subtitles.mutex, state.subtitles.cond, state.subtitleDecoder.thread,
                          [&state] { state.subtitles.streamChanged = true; });
        state.hasSubtitles = false;
        packetFifoDestroy(state.subtitleDecoder.packets);
        state.subtitleDecoder.streamIndex = -1;
        state.subtitleDecoder.stream = nullptr;
        decoder = &state.subtitleDecoder.codec;
        break;
    case AVMEDIA_TYPE_VIDEO:
        endDecodingThread(state, state.videoDecoder.packets, state.pictures.mutex, state.pictures.cond, state.videoDecoder.thread, [] {});
        state.hasVideo = false;
        packetFifoDestroy(state.videoDecoder.packets);
        state.videoDecoder.streamIndex = -1;
        state.videoDecoder.stream = nullptr;
        decoder = &state.videoDecoder.codec;
        break;
    default:
        return;
    }
    stream->discard = AVDISCARD_ALL;
    avcodec_free_context(decoder);
}

void demuxThread(PlayerState *state)
{
    // Live since the engine started it (FfmpegMediaPlayback::start()).
    const bool opened = openInput(*state);
    if (opened) {
        std::thread learning;
        if (state->role == PreviewRole::Dialog)
            readFileEnd(*state);
        else
            learning = startLearningLastPicture(*state);
        readLoop(*state);
        if (learning.joinable())
            learning.join();
    }
    state->readThreadLive = false;
    state->inputOpen = false;
    if (state->formatContext) {
        closeStream(*state, state->audioDecoder.streamIndex);
        closeStream(*state, state->videoDecoder.streamIndex);
        closeStream(*state, state->subtitleDecoder.streamIndex);
        avformat_close_input(&state->formatContext);
    }
    if (!opened)
        postQuit(*state);
}
