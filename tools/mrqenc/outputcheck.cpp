#include "outputcheck.h"

#include "mediafacts.h"

#include <sys/stat.h>

namespace outputcheck {
namespace {

struct Held {
    bool pictures = false;
    bool sound = false;
};

Finding fallsShort(const std::string &why)
{
    return {Finding::Verdict::FallsShort, why};
}

Finding notChecked(const std::string &why)
{
    return {Finding::Verdict::NotChecked, "the converted file could not be checked: " + why};
}

bool exists(const std::string &path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// What the output holds for sure by ffmpeg's account, unless it is too short to tell.
Held heldByAccount(const std::optional<account::Written> &told, const std::optional<double> &seconds)
{
    if (!told || !seconds || *seconds < shortestTrustedSeconds)
        return {};
    return {told->pictureKilobytes > 0, told->soundKilobytes > 0};
}

// The output as mediaprobe reads it, asked once.
class Output {
public:
    Output(const std::string &path, child::Budget &budget) : path(path), budget(budget) {}

    // Why it cannot be read; nothing once it has been.
    std::optional<std::string> read()
    {
        if (told)
            return std::nullopt;
        if (!exists(path))
            return std::string("it is no longer there");
        told = media::contentsOf(path, budget);
        if (!told)
            return std::string("mediaprobe gave no answer on it");
        return std::nullopt;
    }
    // What it holds, once read.
    const media::Contents &contents() const { return *told; }

private:
    const std::string &path;
    child::Budget &budget;
    std::optional<media::Contents> told;
};

} // namespace

Finding check(const std::string &path, const std::optional<account::Written> &told,
              const std::optional<double> &seconds, const Wants &wants, child::Budget &budget)
{
    Held held = heldByAccount(told, seconds);
    if (held.pictures && held.sound)
        return {};
    Output output(path, budget);
    if (!held.pictures && !held.sound) {
        if (const std::optional<std::string> unread = output.read())
            return notChecked(*unread);
        held = {output.contents().picture, output.contents().sound};
        if (!held.pictures && !held.sound)
            return fallsShort("the output holds neither picture nor sound");
    }
    const struct {
        Kind kind;
        bool held;
        bool media::Contents::*holds;
        const char *lack;
    } kinds[] = {{Kind::Pictures, held.pictures, &media::Contents::picture,
                  "the output holds no picture, though its source has pictures"},
                 {Kind::Sound, held.sound, &media::Contents::sound,
                  "the output holds no sound, though its source has sound"}};
    for (const auto &kind : kinds) {
        if (kind.held)
            continue;
        const std::optional<bool> wanted = wants(kind.kind);
        if (!wanted)
            return notChecked("its source gave no answer");
        if (!*wanted)
            continue;
        if (const std::optional<std::string> unread = output.read())
            return notChecked(*unread);
        if (!(output.contents().*kind.holds))
            return fallsShort(kind.lack);
    }
    return {};
}

} // namespace outputcheck
