#pragma once
// Where a job row keeps its data: columns and data roles shared by everything
// that adds, converts, edits, merges or inspects jobs.
#include <Qt>

namespace JobColumn {
enum : int { Check = 0, Name = 1, Status = 2, Original = 3, Output = 4, Profile = 5, Size = 6, OutputFile = 7, Count = 8 };
}

namespace JobRole {
// Column Name
constexpr int Arguments = Qt::UserRole;             // QStringList, output path last
constexpr int SavedIndexes = Qt::UserRole + 1;      // 11 decimal texts
constexpr int FilterValues = Qt::UserRole + 18;     // 6 texts
constexpr int WatermarkSettings = Qt::UserRole + 19;
// Column Profile
constexpr int ProfileFile = Qt::UserRole + 20;      // the file name of the job's profile, in "profiles/"
// Column Status
constexpr int State = Qt::UserRole + 1;             // "finished", "error" or tr("stopped")
// Column Original: the nineteen job properties
constexpr int SourceSuffix = 33;
constexpr int SourceFrameSize = 34;
constexpr int SourceVideoCodec = 35;
constexpr int SourceAudioCodec = 36;
constexpr int SourceFrameRate = 37;
constexpr int SourceBitrate = 38;
constexpr int SourceSizeMB = 39;
constexpr int OutputFormat = 40;
constexpr int OutputFrameSize = 41;
constexpr int OutputVideoCodec = 42;
constexpr int OutputAudioCodec = 43;
constexpr int OutputFrameRate = 44;
constexpr int OutputVideoBitrate = 45;
constexpr int EstimatedSizeMB = 46;
constexpr int DurationSeconds = 47;
constexpr int SourceAudioBitrate = 48;
constexpr int OutputAudioBitrate = 49;
constexpr int SourceAspect = 50;
constexpr int DurationExact = 51;
}

// Indexes into filterValues.
namespace FilterValue {
enum : int { Saturation = 0, Brightness = 1, Contrast = 2, PreviewSource = 3, ReservedName = 4, WatermarkImage = 5, Count = 6 };
}
