#pragma once
// A job's encoder argument list as a value, with its grammar in one place:
//
//   [-ss start -t duration]  -i input  [crop pairs]  -y  [parameter options]
//   (-vn | -vcodec codec arguments...)  -acodec name  [...]  output
//
// - the trim group, when present, is the first four elements;
// - "-i" occurs once and the input path is the element right after it;
// - the six crop pairs ("-cropleft", "-croptop", "-cropright", "-cropbottom",
//   "-cropWidth", "-cropHeight", each followed by its value) sit right before "-y";
// - a parameter option that is missing is inserted right after "-y", so it
//   never lands inside the trim group, the input or a crop pair;
// - the output path is always the last element.
//
// An option is found by the first element equal to its name; its value is the
// element right after it. Every operation keeps the rules above; none of them
// reports an error: an option that is not there is simply not changed.
#include <QString>
#include <QStringList>
#include <optional>

// Trim start and duration in seconds, as written into the list.
struct TrimRange {
    QString start;
    QString duration;

    bool operator==(const TrimRange &other) const { return start == other.start && duration == other.duration; }
};

// Pixels cut at each side and the picture size after cropping.
struct CropPairs {
    QString left;
    QString top;
    QString right;
    QString bottom;
    QString width;
    QString height;

    bool operator==(const CropPairs &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom
            && width == other.width && height == other.height;
    }
};

class JobArguments {
public:
    JobArguments() = default;
    // The list as a job row stores it.
    explicit JobArguments(const QStringList &elements);
    QStringList toStringList() const { return elements; }

    bool isEmpty() const { return elements.isEmpty(); }
    bool operator==(const JobArguments &other) const { return elements == other.elements; }

    // ---- Options ----
    bool contains(const QString &option) const;
    // The value after the option; empty when the option is missing.
    QString value(const QString &option) const;
    // Replaces the value of an option that is present; returns false and
    // changes nothing when it is missing.
    bool replaceValue(const QString &option, const QString &value);
    // Replaces the value, or inserts the pair right after "-y".
    void setOption(const QString &option, const QString &value);
    // Removes the option together with its value.
    void removeOption(const QString &option);

    // ---- Input and output ----
    QString input() const;   // the element after "-i"; empty without one
    QString output() const;  // the last element; empty for an empty list
    // Replaces the last element (an empty list gets it as its only element).
    void setOutput(const QString &path);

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
    int indexOf(const QString &option) const;
    int outputOptionsStart() const; // the index right after "-y"
    void insertPair(int at, const QString &option, const QString &value);

    QStringList elements;
};
