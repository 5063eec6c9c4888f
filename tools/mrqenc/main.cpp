// mrqenc: the converter's encoder. It probes through its companion mediaprobe,
// converts through Debian's ffmpeg and speaks the console language the
// converter reads.
//   mrqenc -i FILE                  describe FILE
//   mrqenc -si ... OUTPUT           join the inputs into OUTPUT
//   mrqenc [options] -i FILE ... OUTPUT   convert
#include "encoder.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "-i")
        return encoder::probe(arguments[1]);
    if (!arguments.empty() && arguments[0] == "-si")
        return encoder::merge(arguments);
    return encoder::convert(arguments);
}
