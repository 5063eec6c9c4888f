#pragma once
// A job's encoder argument list as the converter builds and edits it (see
// grammar.h for its shape). Every edit keeps these rules:
//
// - the trim group, when present, is the first four elements;
// - "-i" occurs once and the input path is the element right after it;
// - the six crop pairs, each key followed by its value, sit right before "-y";
// - a parameter option that is missing is inserted right after "-y", so it
//   never lands inside the trim group, the input or a crop pair;
// - the output path is always the last element.
//
// An option is found by the first element equal to its name; its value is the
// element right after it. No operation reports an error: an option that is not
// there is simply not changed.
#include <optional>
#include <string>
#include <vector>

namespace job {

// Trim start and duration in seconds, as written into the list.
struct TrimRange {
    std::string start;
    std::string duration;

    bool operator==(const TrimRange &other) const { return start == other.start && duration == other.duration; }
};

// Pixels cut at each side and the picture size after cropping.
struct CropPairs {
    std::string left;
    std::string top;
    std::string right;
    std::string bottom;
    std::string width;
    std::string height;

    bool operator==(const CropPairs &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom
            && width == other.width && height == other.height;
    }
};

class ArgumentList {
public:
    ArgumentList() = default;
    explicit ArgumentList(std::vector<std::string> elements);
    const std::vector<std::string> &elements() const { return items; }

    // ---- Options ----
    bool contains(const std::string &option) const;
    // The value after the option; empty when the option is missing.
    std::string value(const std::string &option) const;
    // Replaces the value of an option that is present; returns false and
    // changes nothing when it is missing.
    bool replaceValue(const std::string &option, const std::string &value);
    // Replaces the value, or inserts the pair right after "-y".
    void setOption(const std::string &option, const std::string &value);
    // Removes the option together with its value.
    void removeOption(const std::string &option);

    // ---- Input and output ----
    std::string input() const;  // the element after "-i"; empty without one
    std::string output() const; // the last element; empty for an empty list
    // Replaces the last element (an empty list gets it as its only element).
    void setOutput(const std::string &path);

    // ---- Trim and crop (the edit dialog's result) ----
    std::optional<TrimRange> trim() const;
    // Sets the trim group's values, or puts the group in front of the list.
    void setTrim(const TrimRange &range);
    void removeTrim();
    // The crop pairs when the list holds all six keys.
    std::optional<CropPairs> crop() const;
    // Sets each crop pair's value, or inserts the missing pairs right before "-y".
    void setCrop(const CropPairs &pairs);
    void removeCrop();

private:
    std::optional<size_t> indexOf(const std::string &option) const;
    std::string at(size_t index) const; // empty past the end
    size_t outputOptionsStart() const;  // the index right after "-y"
    void insertPair(size_t at, const std::string &option, const std::string &value);

    std::vector<std::string> items;
};

} // namespace job
