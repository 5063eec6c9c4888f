/*
 * Splits each input path into name, folder and extension, skips rejected extensions, and runs the
 * encoder with "-i" on the file so parseProbeOutput can read its text. probeAhead starts these
 * runs early on a thread pool owned by RunsAhead, keyed by path. encoderText later takes a
 * finished text from there, or runs the encoder at once when none was begun. The pool's tasks hold
 * a reference to the prober; runsAhead is declared after encoderPath, so it is destroyed first,
 * and its destructor waits for the running tasks.
 */
#include "fileprober.h"

#include "encoderprocess.h"
#include "platform/processcontrol.h"

#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QProcess>
#include <QPromise>
#include <QThreadPool>

void splitInputPath(const QString &path, ProbeStrings &info)
{
    // With no "/", lastIndexOf gives -1, so the name is the whole path and the folder is empty;
    // "/a/b.mp4" gives "b.mp4" and "/a/".
    const qsizetype lastSlash = path.lastIndexOf('/');
    info.inputFileName = path.mid(lastSlash + 1);
    info.inputFolder = path.left(lastSlash + 1);
    // "x.tar.gz" gives "gz"; a name without a dot gives an empty suffix, which is on the rejected
    // list.
    const qsizetype lastDot = info.inputFileName.lastIndexOf('.');
    info.sourceSuffix = lastDot < 0 ? QString() : info.inputFileName.mid(lastDot + 1);
}

bool isRejectedExtension(const QString &suffix)
{
    static const QStringList rejected = {"avs", "ifo", "ppm", "gif", "docx", "txt", "dll", "exe", "",
                                         "rar", "lib", "css", "qss", "jpg", "bmp", "png"};
    return rejected.contains(suffix.toLower());
}

QString outputFolderFromText(const QString &folderText)
{
    if (folderText.isEmpty() || folderText.endsWith('/'))
        return folderText;
    return folderText + '/';
}

QString outputFileNameFor(const QString &inputFileName, const QString &outputFormat)
{
    // "clip.MOV" with "MP4" gives "clip.mp4"; a name without a dot gives only "mp4", since the dot
    // index -1 plus 1 keeps nothing.
    return inputFileName.left(inputFileName.lastIndexOf('.') + 1) + outputFormat.toLower();
}

// The encoder runs begun ahead, each on a thread of its own pool.
class FileProber::RunsAhead {
public:
    // A width of zero or less still gets one thread.
    explicit RunsAhead(int width) { pool.setMaxThreadCount(qMax(1, width)); }
    ~RunsAhead()
    {
        // clear drops the queued runs that have not started, so only the running ones are waited
        // for, each for up to the probe timeout.
        pool.clear();
        pool.waitForDone();
    }

    void begin(const FileProber &prober, const QString &path)
    {
        // Shared so the task's copy keeps the promise alive after begin returns.
        auto promise = std::make_shared<QPromise<QString>>();
        // Started at once, so that taking its text waits for it even before a thread picks it up.
        promise->start();
        texts.insert(path, promise->future());
        pool.start([&prober, path, promise] {
            promise->addResult(prober.runEncoderProbe(path));
            promise->finish();
        });
    }

    bool holds(const QString &path) const { return texts.contains(path); }
    // result blocks until the run ends; take removes the entry, so a second request for the same
    // path runs the encoder again.
    QString take(const QString &path) { return texts.take(path).result(); }

private:
    QThreadPool pool;
    QHash<QString, QFuture<QString>> texts;
};

FileProber::FileProber(const QString &programFolder)
    : encoderPath(encoderIn(programFolder))
{
}

FileProber::~FileProber() = default;

void FileProber::probeAhead(const QStringList &paths, int width)
{
    // Replacing the object destroys the earlier RunsAhead, dropping its unstarted runs and waiting
    // for its running ones.
    runsAhead = std::make_unique<RunsAhead>(width);
    ProbeStrings parts;
    for (const QString &path : paths) {
        splitInputPath(path, parts);
        // Only regular files: a FIFO or a device would keep its run waiting for data.
        if (!path.isEmpty() && !runsAhead->holds(path) && !isRejectedExtension(parts.sourceSuffix)
            && QFileInfo(path).isFile())
            runsAhead->begin(*this, path);
    }
}

QString FileProber::encoderText(const QString &path)
{
    if (runsAhead && runsAhead->holds(path))
        return runsAhead->take(path);
    return runEncoderProbe(path);
}

QString FileProber::runEncoderProbe(const QString &path) const
{
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    platform::endWithParent(encoder);
    encoder.start(encoderPath, {QStringLiteral("-i"), path});
    // A failed start yields empty text, so the caller logs nothing.
    if (!encoder.waitForStarted())
        return QString();
    if (!encoder.waitForFinished(probeTimeoutMs)) {
        // After the timeout the kill is waited for, and whatever the encoder wrote before it is
        // still returned.
        encoder.kill();
        encoder.waitForFinished();
    }
    return QString::fromUtf8(encoder.readAll());
}

ProbeOutcome FileProber::probeFile(const QString &path, const QString &outputFolderText, ProbeStrings &info)
{
    ProbeOutcome outcome;
    // An empty path returns the default outcome and leaves info untouched.
    if (path.isEmpty())
        return outcome;
    splitInputPath(path, info);
    if (isRejectedExtension(info.sourceSuffix))
        return outcome;

    outcome.encoderText = encoderText(path);
    outcome.verdict = parseProbeOutput(outcome.encoderText, info);
    // The output name uses info.outputFormat as it stands after parsing.
    info.outputFolder = outputFolderFromText(outputFolderText);
    info.outputFileName = outputFileNameFor(info.inputFileName, info.outputFormat);
    return outcome;
}
