#pragma once
// Probing one file for the job list: its name, extension and folder, the
// encoder's description of its streams, and the output name derived from it.
#include "probeparser.h"
#include "probestrings.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

// Sets inputFileName (text after the last "/"), sourceSuffix (text after the
// name's last ".", case kept) and inputFolder (up to and including the last
// "/"; empty for a bare name). A backslash is an ordinary character.
void splitInputPath(const QString &path, ProbeStrings &info);

// Extensions that are never probed (compared in lower case; "" = none).
bool isRejectedExtension(const QString &suffix);

// The output folder text with a trailing "/"; an empty text stays empty.
QString outputFolderFromText(const QString &folderText);

// The input name up to and including its last ".", then the output extension
// in lower case.
QString outputFileNameFor(const QString &inputFileName, const QString &outputFormat);

// One probed file for the job list: what the probe found, and whether it is media.
struct ProbedFile {
    ProbeStrings info;
    bool isMedia = false;
    QString encoderText; // what the encoder said of it
};

struct ProbeOutcome {
    ProbeVerdict verdict;
    QString encoderText; // what the encoder wrote, for the log; empty when it did not run
};

// Runs the encoder "mrqenc" of the program folder as "-i" PATH, waits for it
// (killing it after 30 s) and parses everything it wrote, standard error and
// output together, once it has ended.
class FileProber {
public:
    static constexpr int probeTimeoutMs = 30000;

    explicit FileProber(const QString &programFolder = QDir::currentPath());
    // Drops the probes begun ahead that have not started and waits for the running ones.
    ~FileProber();

    // Begins the encoder runs of the files among 'paths' that probeFile would
    // run it for, side by side, at most 'width' at once, in the order given;
    // probeFile then takes a file's text from its run.
    void probeAhead(const QStringList &paths, int width = QThread::idealThreadCount());

    // Fills `info` for one file: path parts, the probed source fields, and
    // outputFileName/outputFolder from info.outputFormat and the output folder
    // text. A rejected extension is no media and runs nothing; an empty path
    // changes nothing.
    ProbeOutcome probeFile(const QString &path, const QString &outputFolderText, ProbeStrings &info);

    // The encoder's probe text for one file, decoded as UTF-8; empty when the
    // encoder could not be started.
    QString runEncoderProbe(const QString &path) const;

private:
    class RunsAhead;

    // The text of the run begun ahead for 'path', else of a run made now.
    QString encoderText(const QString &path);

    QString encoderPath;
    std::unique_ptr<RunsAhead> runsAhead;
};
