#pragma once
// The names of a job's argument list that both its writer and its reader know:
//
//   [-ss start -t duration]  -i input  [crop pairs]  -y  [parameter options]
//   (-vn | -vcodec codec arguments...)  -acodec name  [...]  output
//
// A merge job starts with "-si" and holds one "-i" (each with its own trim
// group and "-vf") per input.
#include <string>
#include <vector>

namespace job::grammar {

inline const std::string merge = "-si";
inline const std::string input = "-i";
inline const std::string outputStart = "-y";
inline const std::string trimStart = "-ss";
inline const std::string trimDuration = "-t";
inline const std::string videoFilter = "-vf";
inline const std::string videoCodec = "-vcodec";
inline const std::string noVideo = "-vn";

// The crop pairs in the order they stand in the list: pixels cut at each side,
// then the picture size after cropping. The encoder does not know them.
inline const std::vector<std::string> crop = {"-cropleft",  "-croptop",   "-cropright",
                                              "-cropbottom", "-cropWidth", "-cropHeight"};

bool isCrop(const std::string &name);
// An option whose value is the element after it. "-vcodec" is left out: its
// codec name may be missing (an empty or absent choice).
bool takesValue(const std::string &name);

} // namespace job::grammar
