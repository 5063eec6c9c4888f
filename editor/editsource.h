#pragma once
// What the edit dialog knows of its file: the job's frame size and duration
// until the preview has read the file, the preview's from then on. Every tab
// measures in these: the crop and the watermark in source pixels, the trim in
// seconds of the file.
#include <QSize>
#include <QString>

#include <optional>

struct PlayerHostState;

// The time slider's range over the file; the trim markers move along the same steps.
constexpr int timeSliderSteps = 10000;

// The dialog's time text: seconds rounded to the nearest second as "hh:mm:ss"
// (hours not capped), "00:00:00" for a negative value.
QString dialogTimeText(double seconds);

// What limits a trim's start before the file's end: the last whole second a
// trim may start at and still keep some of what its job's output holds, and
// which of the file's contents ends after it.
struct TrimStartLimit {
    enum Content { Pictures, Sound };
    Content endingContent;
    int latestStart;
};

class EditSource {
public:
    explicit EditSource(const PlayerHostState &host) : host(host) {}

    void setJobDetails(const QSize &frameSize, int durationSeconds);
    // Whether the job's output holds pictures, as the job was handed over:
    // the file's last picture limits a trim of a job with pictures, where
    // the file's sound ends one of a job whose output is sound alone.
    void setOutputPictures(bool holdsPictures) { outputPictures = holdsPictures; }
    // The file's length as the preview reads it; 0 while unknown.
    void setPlayDuration(double seconds) { playEnd = seconds; }
    // Its whole seconds.
    double playDuration() const;
    // The stamp of the file's last picture (a file without pictures: its
    // length), in seconds from its start as the preview reads it; none while unknown.
    void setLastPicture(std::optional<double> seconds) { lastPicture = seconds; }
    // Where the file's sound ends, in seconds from its start as the preview
    // reads it; none while unknown and for a file without sound.
    void setSoundEnd(std::optional<double> seconds) { soundEnd = seconds; }

    QSize frameSize() const;
    // The file's whole seconds: the preview's, else the job's.
    double duration() const;
    // Where the file ends: to the fraction of a second once the preview has
    // read its length and its last picture, else at its last whole second.
    double end() const;
    // How far a trim to 'end' may start: up to the second of the file's last
    // picture where the job's output holds pictures, up to the last whole
    // second before the file's sound ends where it is sound alone. None where
    // that content runs on to 'end', and while it is unknown.
    std::optional<TrimStartLimit> startLimitBefore(double end) const;

private:
    const PlayerHostState &host;
    QSize jobFrameSize;
    int jobDurationSeconds = 0;
    double playEnd = 0;
    std::optional<double> lastPicture;
    std::optional<double> soundEnd;
    bool outputPictures = true;
};
