#pragma once
// The data roles of a profile entry and the group keys with a fixed meaning.
#include <QString>
#include <Qt>

namespace ProfileRole {
// Besides these, an entry answers Qt::DisplayRole (its display text) and
// Qt::DecorationRole (its icon picture).
constexpr int Description = 100;  // also answered for the tooltip
constexpr int GroupKey = 101;     // the group the entry was made for
constexpr int IconName = 103;     // icon file name, relative to "images/"
constexpr int ProfileFile = 104;  // profile file name, relative to "profiles/"
}

namespace GroupKey {
inline const QString All = QStringLiteral("UNI_ALL");
inline const QString Recent = QStringLiteral("UNI_REC");
inline const QString UserDefined = QStringLiteral("User Defined");
inline const QString Found = QStringLiteral("UNI_FIND");  // a search result, never kept under its key
inline const QString Fallback = QStringLiteral("video");  // shown first when nothing was used yet
}
