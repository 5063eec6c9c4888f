#pragma once
// Where a playback's file ends: the stamp of its last picture and where its
// first sound ends, read from the file's last packets.
#include <thread>

struct PlayerState;

// The edit dialog's playback, before its reading starts: where the file's
// last picture stands and where its first sound ends, read through the
// playback's own input however far that takes, which is then sought back to
// the file's start. (A trim keeps the pictures from its start on, and a trim
// of a job whose output is sound alone keeps something only where it starts
// before the sound ends: the dialog needs to know both.)
void readFileEnd(PlayerState &state);

// The main window's playback, once its reading has opened the file: where
// the file's last picture stands, so that a seek past it goes on with its
// sound at once. It is read through an opening of the file of its own, so
// that the playback's reading stays at the file's first packet, on a thread
// of its own once the first picture is on show, so that the first picture
// waits for nothing of it, and only within a limit: a file cut short, whose
// index is gone, would be read whole to find its last second. Beyond the
// limit it stays unknown, and a seek past the pictures goes on once the
// decoder has given its last picture. The thread (none where nothing is to
// be read) ends with the playback's abort at the latest.
std::thread startLearningLastPicture(PlayerState &state);
