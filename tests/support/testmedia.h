#pragma once
// Paths of the media fixtures made by make-media.sh for this test run, and a
// private program folder for tests that start the converter's helpers.
#include <QString>
#include <QTemporaryDir>

// Full path of a fixture file ("h264_aac.mp4", "audio.wav", ...).
QString mediaPath(const QString &fileName);

// The program folder laid out by the build (holds mrqenc, skins, ...).
QString builtProgramFolder();

// A throw-away program folder: links to every item of the built one, its own
// settings file and tmp folder. It becomes the working directory while it lives.
// It is made in 'parent' when one is given, else in the temporary folder; one
// made in a parent holds copies instead of links, so that it works where the
// build folder cannot be seen (a test that hides the system's temporary folder).
class ScratchProgramFolder {
public:
    explicit ScratchProgramFolder(const QString &parent = QString());
    ~ScratchProgramFolder();
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
    QString previousDirectory;
};

// A program folder of its own whose only content is the iPod's device preset
// with a reduced set of limits: 640x480, 30 fps, 1500 and 160 kbit/s.
class IpodPresetFolder {
public:
    IpodPresetFolder();
    bool isValid() const { return written; }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    bool written = false;
};
