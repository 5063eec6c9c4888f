#pragma once
// Snapshots of the preview: the next free "picN" file of a folder, and saving.
#include <QImage>
#include <QString>

// The first "pic" + N + 'extension' (N from 0) that does not exist in 'folder'
// (a link, even a dangling one, exists).
QString nextSnapshotPath(const QString &folder, const QString &extension);

// Saves 'picture' to 'path' in the format its extension names; JPEG files with
// 'quality' (0..100, -1 the writer's own), as a new file: a file or a link
// already at 'path' is a failure. Returns the failure text, empty on success.
QString saveSnapshot(const QImage &picture, const QString &path, int quality);
