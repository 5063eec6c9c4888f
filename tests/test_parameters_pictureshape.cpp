// Every video profile of the catalogue, at its default choices, converts
// sources of every kind of shape through the command assembly and the encoder
// adapter, and the output shows each picture in the proportions it is shown
// in: a source that states no pixel shape has square pixels, a turned phone
// clip stays upright and narrow, an anamorphic picture stays wide, and the
// parts of a merge keep their own shapes, on black bars where they differ.
#include "jobcore/commandassembly.h"
#include "jobcore/argumentsbuilder.h"
#include "jobcore/codectables.h"
#include "jobcore/fileprober.h"
#include "parameters/profilechoice.h"
#include "parameters/profilefile.h"
#include "testmedia.h"

#include <QProcess>
#include <QTest>
#include <deque>
#include <memory>

namespace {

// White pictures on black: the white area of an output's picture is the
// source's picture, whatever bars the output puts around it.
struct SourceClip {
    const char *fileName;
    double shownAspect;
    QStringList making; // ffmpeg arguments between the lavfi input and the output
    QStringList turning {}; // arguments of a copy that gives the clip a display matrix
};

const QList<SourceClip> &sourceClips()
{
    static const QList<SourceClip> clips = {
        {"wide.mp4", 16.0 / 9, {"-vf", "setsar=1", "-c:v", "libx264", "-preset", "ultrafast"}},
        // DivX 3 in AVI states no pixel shape.
        {"unstated.avi", 4.0 / 3, {"-vf", "scale=160:120,setsar=0/1", "-c:v", "msmpeg4"}},
        {"anamorphic.mp4", 16.0 / 9, {"-vf", "scale=720:576,setsar=64/45", "-c:v", "libx264", "-preset", "ultrafast"}},
        // A phone clip held upright: stored on its side, turned by its display matrix.
        {"phone.mov", 9.0 / 16, {"-vf", "scale=320:180", "-c:v", "libx264", "-preset", "ultrafast", "-f", "mov"},
         {"-c", "copy", "-metadata:s:v", "rotate=90"}},
    };
    return clips;
}

QString ffmpegText(const QStringList &arguments)
{
    QProcess process;
    process.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error"} + arguments);
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}

QString probed(const QString &file, const QString &entry)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=" + entry, "-of",
                              "default=nw=1:nk=1", file});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed();
}

// The white area of one picture of a file, in its pixels.
struct WhiteArea {
    int width = 0;
    int height = 0;
};

// Where the first or the last picture ('which') of 'file' is grabbed: a grey
// image beside the file.
QString grabPath(const QString &file, const QString &which)
{
    return file + '.' + which + ".pgm";
}

// The first and the last picture of each of 'files' as players show them, in
// square pixels, grabbed by one ffmpeg run: a run costs far more to start than
// to grab a few small files. Returns ffmpeg's error text, empty on success.
QString grabFirstAndLast(const QStringList &files)
{
    QStringList inputs, chains, outputs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString first = QString("[first%1]").arg(i), last = QString("[last%1]").arg(i);
        inputs << "-i" << files.at(i);
        chains << QString("[%1:v:0]scale=iw*sar:ih,split").arg(i) + first + last;
        outputs << "-map" << first << "-frames:v" << "1" << "-pix_fmt" << "gray" << grabPath(files.at(i), "first")
                << "-map" << last << "-update" << "1" << "-pix_fmt" << "gray" << grabPath(files.at(i), "last");
    }
    return ffmpegText(QStringList{"-y"} + inputs + QStringList{"-filter_complex", chains.join(';')} + outputs);
}

// Grabs the pictures of all 'files', a few dozen to an ffmpeg run. A run that
// fails is repeated file by file, so that each failure stays with its own file.
// Returns the grab failures by file.
QHash<QString, QString> grabFirstAndLastOfAll(const QStringList &files)
{
    const qsizetype filesPerRun = 32;
    QHash<QString, QString> failures;
    for (qsizetype start = 0; start < files.size(); start += filesPerRun) {
        const QStringList run = files.mid(start, filesPerRun);
        if (grabFirstAndLast(run).isEmpty())
            continue;
        for (const QString &file : run) {
            const QString failure = grabFirstAndLast({file});
            if (!failure.isEmpty())
                failures.insert(file, failure);
        }
    }
    return failures;
}

WhiteArea whiteAreaOf(const QString &grab)
{
    QFile image(grab);
    if (!image.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> header = image.read(64).split('\n').mid(0, 3);
    const int frameWidth = header.value(1).split(' ').value(0).toInt();
    const int frameHeight = header.value(1).split(' ').value(1).toInt();
    image.seek(header.value(0).size() + header.value(1).size() + header.value(2).size() + 3);
    const QByteArray pixels = image.readAll();
    int left = frameWidth, right = -1, top = frameHeight, bottom = -1;
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            if (quint8(pixels.at(y * frameWidth + x)) < 128)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? WhiteArea{} : WhiteArea{right - left + 1, bottom - top + 1};
}

// A source's probe result with its output in 'outputFolder' in the profile's format.
ProbeStrings withOutput(ProbeStrings info, const QString &outputFolder, const QString &extension)
{
    info.outputFolder = outputFolder + '/';
    info.outputFileName = QFileInfo(info.inputFileName).completeBaseName() + '.' + extension.toLower();
    return info;
}

JobCommandSource commandSource(const ProbeStrings &info, const QString &profileFile)
{
    const ProfileParameters profile = *readProfileParameters(builtProgramFolder() + "/profiles", profileFile);
    const ParameterChoice choice = profileChoice(profile, profileFile, ParameterChoice());
    return commandSourceOf(composeJobArguments(info, info.sourceFrameSize, choice).toStringList(),
                           {"1", "0", "1", "", "", ""}, profileFile, info.sourceFrameSize, info.sourceAspect);
}

QStringList videoProfiles()
{
    QStringList profiles;
    for (const QString &file : QDir(builtProgramFolder() + "/profiles").entryList({"*.format.xml"}, QDir::Files)) {
        const std::optional<ProfileParameters> profile = readProfileParameters(builtProgramFolder() + "/profiles", file);
        if (profile
            && !videoCodecArguments(profileChoice(*profile, file, ParameterChoice()).of(Parameter::Vcodec).text)
                    .isEmpty())
            profiles << file;
    }
    return profiles;
}

// One row of the table: a profile at its default choices converting one
// source, or a merge of two, whose first and last pictures have these shapes.
struct ShapeCase {
    QString name;
    QString profileFile;
    QStringList parts;
    double firstShape;
    double lastShape;
};

QList<ShapeCase> shapeCases()
{
    QList<ShapeCase> cases;
    for (const QString &profile : videoProfiles()) {
        const QString name = QString(profile).remove(".format.xml");
        for (const SourceClip &clip : sourceClips())
            cases.append({QString("%1 %2").arg(clip.fileName, name), profile, {clip.fileName}, clip.shownAspect,
                          clip.shownAspect});
        cases.append({"merge of 4:3 and 16:9 " + name, profile, {"unstated.avi", "wide.mp4"}, 4.0 / 3, 16.0 / 9});
    }
    return cases;
}

// What a row's conversion left: its output file, or why there is none to look at.
struct Converted {
    QString output;
    QString failure; // the encoder's or the grab's error text
};

} // namespace

// Every row is converted and grabbed before the first row is looked at: the
// grabs of all outputs then share a few ffmpeg runs. Each row still reports
// its own failure, with the encoder's own text.
class PictureShapeTest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    ScratchProgramFolder *folder = nullptr;
    QHash<QString, ProbeStrings> probes; // by source file name
    QList<ShapeCase> cases;
    QList<Converted> converted; // by row, as 'cases'

    QString sourcePath(const QString &fileName) const { return scratch.filePath(fileName); }

    void makeSources()
    {
        for (const SourceClip &clip : sourceClips()) {
            const QString made = sourcePath(clip.turning.isEmpty() ? clip.fileName : "unturned.mov");
            QString failure = ffmpegText(QStringList{"-f", "lavfi", "-i", "color=c=white:size=320x180:rate=25:duration=0.2"}
                                         + clip.making + QStringList{"-y", made});
            if (failure.isEmpty() && !clip.turning.isEmpty())
                failure = ffmpegText(QStringList{"-i", made} + clip.turning + QStringList{"-y", sourcePath(clip.fileName)});
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            ProbeStrings &info = probes[clip.fileName];
            QVERIFY(FileProber(folder->path()).probeFile(sourcePath(clip.fileName), scratch.path(), info).verdict.isMedia());
        }
    }

    // Starts the conversion of one row through the command assembly and the
    // encoder adapter into 'outputFolder'.
    std::unique_ptr<QProcess> startConversion(const ShapeCase &shapeCase, const QString &outputFolder) const
    {
        const QString extension = readProfileParameters(builtProgramFolder() + "/profiles", shapeCase.profileFile)->extension;
        QList<JobCommandSource> jobs;
        for (const QString &part : shapeCase.parts)
            jobs << commandSource(withOutput(probes.value(part), outputFolder, extension), shapeCase.profileFile);
        QStringList command = buildJobCommand(jobs.first(), folder->path());
        if (jobs.size() > 1) {
            JobCommandSource group = jobs.last();
            group.arguments.last() = outputFolder + "/merged." + extension.toLower();
            command = buildMergeCommand(group, jobs, folder->path());
        }

        auto encoder = std::make_unique<QProcess>();
        encoder->setWorkingDirectory(folder->path());
        encoder->setStandardOutputFile(QProcess::nullDevice()); // unread while the other encoder is waited on
        encoder->start(folder->filePath("mrqenc"), command);
        return encoder;
    }

    static Converted finished(QProcess &encoder)
    {
        if (!encoder.waitForFinished(60000))
            return {QString(), "the encoder did not finish within a minute"};
        if (encoder.exitCode() != 0)
            return {QString(), QString::fromLocal8Bit(encoder.readAllStandardError().right(600))};
        return {encoder.arguments().last(), QString()};
    }

    // Converts every row, two encoders at a time: most of an encode is the
    // start of its processes, which leaves a second core idle.
    void convertAll()
    {
        const qsizetype encodersAtOnce = 2;
        std::deque<std::unique_ptr<QProcess>> running;
        for (qsizetype row = 0; row < cases.size(); ++row) {
            const QString outputFolder = scratch.filePath(QString("row%1").arg(row));
            QVERIFY(QDir().mkpath(outputFolder));
            running.push_back(startConversion(cases.at(row), outputFolder));
            if (qsizetype(running.size()) == encodersAtOnce) {
                converted << finished(*running.front());
                running.pop_front();
            }
        }
        for (const std::unique_ptr<QProcess> &encoder : running)
            converted << finished(*encoder);
    }

private slots:
    void cleanupTestCase() { delete folder; }
    void initTestCase()
    {
        folder = new ScratchProgramFolder;
        makeSources();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probes.value("phone.mov").sourceFrameSize, QString("180x320")); // shown turned
        QCOMPARE(probed(sourcePath("unstated.avi"), "sample_aspect_ratio"), QString("N/A"));

        cases = shapeCases();
        convertAll();
        if (QTest::currentTestFailed())
            return;
        QStringList outputs;
        for (const Converted &row : converted) {
            if (row.failure.isEmpty())
                outputs << row.output;
        }
        const QHash<QString, QString> grabFailures = grabFirstAndLastOfAll(outputs);
        for (Converted &row : converted)
            row.failure += grabFailures.value(row.output);
    }

    void everyProfileKeepsThePicturesShape_data()
    {
        QTest::addColumn<int>("row");
        for (qsizetype row = 0; row < cases.size(); ++row)
            QTest::newRow(qPrintable(cases.at(row).name)) << int(row);
    }
    void everyProfileKeepsThePicturesShape()
    {
        QFETCH(int, row);
        const ShapeCase &shapeCase = cases.at(row);
        const Converted &result = converted.at(row);
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));

        const QString &output = result.output;
        for (const auto &[which, expected] :
             {std::pair{QString("first"), shapeCase.firstShape}, {QString("last"), shapeCase.lastShape}}) {
            const WhiteArea white = whiteAreaOf(grabPath(output, which));
            QVERIFY2(white.width > 0, qPrintable(which + " picture has no white area"));
            // Within 1 %, give or take the pixel either side that a scale to even sides may cost.
            const double shown = double(white.width) / white.height;
            const double tolerance = 0.01 + 2.0 / qMin(white.width, white.height);
            if (qAbs(shown / expected - 1) >= tolerance)
                QFAIL(qPrintable(QString("%1 picture: %2x%3 shown of %4 x %5 pixels (SAR %6), %7 for %8")
                                     .arg(which)
                                     .arg(white.width)
                                     .arg(white.height)
                                     .arg(probed(output, "width"), probed(output, "height"),
                                          probed(output, "sample_aspect_ratio"))
                                     .arg(shown)
                                     .arg(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(PictureShapeTest)
#include "test_parameters_pictureshape.moc"
