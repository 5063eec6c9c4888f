/*
 * Answers whether an option name is a crop key and whether the parser should take the element
 * after it as its value.
 */
#include "grammar.h"

#include <algorithm>
#include <set>

namespace job::grammar {

bool isCrop(const std::string &name)
{
    return std::find(crop.begin(), crop.end(), name) != crop.end();
}

bool takesValue(const std::string &name)
{
    // Built once on first call; crop keys are not listed here and count through isCrop instead.
    static const std::set<std::string> valued = {trimStart, trimDuration, input, videoFilter, "-s", "-b:v", "-r",
                                                 "-aspect", "-acodec", "-ar", "-ab", "-ac", "-fpre", "-threads",
                                                 "-pix_fmt"};
    return valued.count(name) || isCrop(name);
}

} // namespace job::grammar
