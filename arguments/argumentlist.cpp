/*
 * Keeps a job's argument list as one flat vector of strings and edits it in place by position. An
 * option is found by the first element equal to it, its value is the next element, and the output
 * path is the last element. Options are read and replaced through indexOf and at, and missing ones
 * are added by insertPair at the places that outputOptionsStart chooses. The trim group is
 * recognised only at the very front. Crop editing repeats the single-option steps over
 * grammar::crop, whose order cropValues mirrors.
 */
#include "argumentlist.h"

#include "grammar.h"

#include <algorithm>
#include <utility>

namespace job {

namespace {

std::vector<std::string> cropValues(const CropPairs &pairs)
{
    // The order must match grammar::crop, since setCrop pairs each value with its name by index.
    return {pairs.left, pairs.top, pairs.right, pairs.bottom, pairs.width, pairs.height};
}

} // namespace

ArgumentList::ArgumentList(std::vector<std::string> elements)
    : items(std::move(elements))
{
}

std::optional<size_t> ArgumentList::indexOf(const std::string &option) const
{
    const auto found = std::find(items.begin(), items.end(), option);
    if (found == items.end())
        return std::nullopt;
    return size_t(found - items.begin());
}

std::string ArgumentList::at(size_t index) const
{
    // Reading past the end yields an empty string, so trim() and value() need no length checks.
    return index < items.size() ? items[index] : std::string();
}

bool ArgumentList::contains(const std::string &option) const
{
    return indexOf(option).has_value();
}

std::string ArgumentList::value(const std::string &option) const
{
    const std::optional<size_t> found = indexOf(option);
    // An option that is the last element has no value, and the result is empty.
    return found ? at(*found + 1) : std::string();
}

bool ArgumentList::replaceValue(const std::string &option, const std::string &value)
{
    const std::optional<size_t> found = indexOf(option);
    if (!found)
        return false;
    // When the option is the last element it has no value slot yet, so the value is appended after
    // it.
    if (*found + 1 < items.size())
        items[*found + 1] = value;
    else
        items.push_back(value);
    return true;
}

// Without "-y" a list is not one of ours; a new option then goes in front of the output.
size_t ArgumentList::outputOptionsStart() const
{
    const std::optional<size_t> found = indexOf(grammar::outputStart);
    if (found)
        return *found + 1;
    // Size minus one is the output path's index, so the pair goes just before the output; an empty
    // list takes it at 0.
    return items.empty() ? 0 : items.size() - 1;
}

void ArgumentList::insertPair(size_t at, const std::string &option, const std::string &value)
{
    items.insert(items.begin() + long(at), {option, value});
}

void ArgumentList::setOption(const std::string &option, const std::string &value)
{
    if (!replaceValue(option, value))
        insertPair(outputOptionsStart(), option, value);
}

void ArgumentList::removeOption(const std::string &option)
{
    const std::optional<size_t> found = indexOf(option);
    if (!found)
        return;
    // Clamping keeps an option that ends the list from erasing past the end; it is then removed
    // alone.
    const size_t end = std::min(*found + 2, items.size());
    items.erase(items.begin() + long(*found), items.begin() + long(end));
}

std::string ArgumentList::input() const
{
    return value(grammar::input);
}

std::string ArgumentList::output() const
{
    return items.empty() ? std::string() : items.back();
}

void ArgumentList::setOutput(const std::string &path)
{
    if (items.empty())
        items.push_back(path);
    else
        items.back() = path;
}

std::optional<TrimRange> ArgumentList::trim() const
{
    // Only a group at the very front counts, with "-ss" at 0 and "-t" at 2; a "-ss" anywhere else
    // is not seen here.
    if (at(0) != grammar::trimStart || at(2) != grammar::trimDuration)
        return std::nullopt;
    return TrimRange{at(1), at(3)};
}

void ArgumentList::setTrim(const TrimRange &range)
{
    // Removing the old group first keeps a second group from stacking in front of it.
    removeTrim();
    items.insert(items.begin(), {grammar::trimStart, range.start, grammar::trimDuration, range.duration});
}

void ArgumentList::removeTrim()
{
    if (trim())
        items.erase(items.begin(), items.begin() + 4);
}

std::optional<CropPairs> ArgumentList::crop() const
{
    const auto held = [this](const std::string &name) { return contains(name); };
    // All six keys must be present; a partial set reads as no crop at all.
    if (!std::all_of(grammar::crop.begin(), grammar::crop.end(), held))
        return std::nullopt;
    return CropPairs{value(grammar::crop[0]), value(grammar::crop[1]), value(grammar::crop[2]),
                     value(grammar::crop[3]), value(grammar::crop[4]), value(grammar::crop[5])};
}

void ArgumentList::setCrop(const CropPairs &pairs)
{
    const std::vector<std::string> values = cropValues(pairs);
    for (size_t index = 0; index < grammar::crop.size(); ++index) {
        if (replaceValue(grammar::crop[index], values[index]))
            continue;
        // Missing pairs go at the index of "-y" itself, so before it. With "-y" at 5 and two pairs
        // missing, the first lands at 5–6 and "-y" moves to 7, so the second lands at 7–8, keeping
        // grammar::crop order. Without "-y" they go before the output path.
        const std::optional<size_t> outputStart = indexOf(grammar::outputStart);
        insertPair(outputStart ? *outputStart : outputOptionsStart(), grammar::crop[index], values[index]);
    }
}

void ArgumentList::removeCrop()
{
    for (const std::string &name : grammar::crop)
        removeOption(name);
}

} // namespace job
