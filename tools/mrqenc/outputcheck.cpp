#include "outputcheck.h"

#include "mediafacts.h"

namespace outputcheck {

std::optional<std::string> shortfall(const std::string &path, const std::function<Wanted()> &wanted,
                                     child::Clock::time_point deadline)
{
    const media::Contents written = media::contentsOf(path, deadline);
    if (!written.picture && !written.sound)
        return "the output holds neither picture nor sound";
    if (written.picture && written.sound)
        return std::nullopt;
    const Wanted want = wanted();
    if (want.pictures && !written.picture)
        return "the output holds no picture, though its source has pictures";
    if (want.sound && !written.sound)
        return "the output holds no sound, though its source has sound";
    return std::nullopt;
}

} // namespace outputcheck
