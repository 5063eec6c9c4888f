// The encoder's probe program describes every file exactly as "ffmpeg -i"
// does, so that it can stand in for ffmpeg when files are added.
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString standardError;
};

Run runToEnd(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(deadlineMs))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The log prefix of a library object names its address, which differs from run to run.
QString withoutAddresses(QString text)
{
    static const QRegularExpression address(" @ 0x[0-9a-f]+\\]");
    return text.replace(address, " @ ...]");
}

// ffmpeg's text without its complaint that no output was given, which ends every run with only an input.
QString withoutOutputComplaint(QString text)
{
    const QString complaint = "At least one output file must be specified\n";
    if (text.endsWith(complaint))
        text.chop(complaint.size());
    return text;
}

} // namespace

class MrqencMediaProbeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir scratch;

    bool makeH264(const QString &source, const QStringList &options, const QString &name)
    {
        const QStringList making = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source,
                                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
        return runToEnd("ffmpeg", making + options + QStringList{name}, scratch.path()).exitCode == 0;
    }

private slots:
    // Inputs the shared fixtures do not hold.
    void initTestCase()
    {
        const QString pictures = "testsrc=size=160x120:rate=25:duration=2";
        // An elementary stream, whose length no container states.
        QVERIFY(makeH264(pictures, {"-f", "h264"}, "raw.h264"));
        // Pictures at irregular times.
        QVERIFY(makeH264(pictures + ",select='lt(mod(n\\,5)\\,2)'", {"-fps_mode", "vfr"}, "variable_rate.mp4"));
    }

    void describesEveryFileAsFfmpegDoes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("folder");
        const QDir media(mediaPath(QString()));
        for (const QDir &folder : {media, QDir(scratch.path())}) {
            for (const QString &file : folder.entryList(QDir::Files | QDir::NoDotAndDotDot))
                QTest::newRow(qPrintable(file)) << folder.filePath(file) << QString();
        }
        QTest::newRow("a missing file") << media.filePath("no_such_file.mp4") << QString();
        QTest::newRow("a folder") << media.path() << QString();
        QTest::newRow("a name relative to the working folder") << "file:h264_aac.mp4" << media.path();
    }
    void describesEveryFileAsFfmpegDoes()
    {
        QFETCH(QString, input);
        QFETCH(QString, folder);
        const Run ffmpeg = runToEnd("ffmpeg", {"-hide_banner", "-nostdin", "-i", input}, folder);
        const Run probe = runToEnd(QDir(builtProgramFolder()).filePath("mediaprobe"), {input}, folder);
        QCOMPARE(withoutAddresses(probe.standardError), withoutAddresses(withoutOutputComplaint(ffmpeg.standardError)));
        QCOMPARE(probe.exitCode, ffmpeg.exitCode);
    }
};

QTEST_GUILESS_MAIN(MrqencMediaProbeTest)
#include "test_mrqenc_mediaprobe.moc"
