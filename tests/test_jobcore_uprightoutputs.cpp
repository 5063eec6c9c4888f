// Turned pictures and pictures of non-square pixels, probed, made into a job
// with the frame size "Auto" and converted through the encoder: every output
// shows the picture upright and in the source's shown proportions.
#include "jobcore/argumentsbuilder.h"
#include "jobcore/commandassembly.h"
#include "jobcore/fileprober.h"
#include "testmedia.h"

#include <QProcess>
#include <QTest>
#include <optional>

namespace {

// What ffprobe reports of an output's first video stream, reduced to what the tests compare.
struct ShownPicture {
    int width = 0;
    int height = 0;
    double aspect = 0;  // width over height as shown, pixel shape applied
    QString rotation;   // what ffprobe reports of a display matrix; empty when there is none
};

// Runs ffprobe on the first video stream, one key=value per line, and applies the sample aspect:
// 720x576 with 16:15 gives 720 × 16 / 15 / 576 = 1.333.
ShownPicture shownPicture(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=width,height,sample_aspect_ratio:stream_side_data=rotation", "-of",
                              "default=nw=1", file});
    // The output is read only after waiting up to 30 s; an ffprobe that writes nothing leaves the
    // sizes and aspect 0 and the rotation empty.
    ffprobe.waitForFinished(30000);
    ShownPicture picture;
    // A sample aspect without a positive second number, such as N/A, keeps the pixel shape at 1.
    double pixelShape = 1;
    for (const QString &line : QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("width="))
            picture.width = value.toInt();
        else if (line.startsWith("height="))
            picture.height = value.toInt();
        else if (line.startsWith("sample_aspect_ratio=") && value.section(':', 1).toDouble() > 0)
            pixelShape = value.section(':', 0, 0).toDouble() / value.section(':', 1).toDouble();
        else if (line.startsWith("rotation="))
            picture.rotation = value;
    }
    // A height of 0 gives aspect 0 instead of a division by zero.
    picture.aspect = picture.height > 0 ? picture.width * pixelShape / picture.height : 0;
    return picture;
}

// The grey level of the first picture, as players show it, in its top-left
// and bottom-right corners.
std::pair<int, int> cornerGreys(const QString &file)
{
    // Decodes the first frame into a binary PGM through a pipe: three header lines for the magic,
    // the size and the largest grey value, then the pixels, read here as one byte each.
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", file, "-frames:v", "1", "-f", "image2pipe", "-vcodec", "pgm", "-"});
    ffmpeg.waitForFinished(30000);
    const QByteArray pgm = ffmpeg.readAllStandardOutput();
    const QList<QByteArray> header = pgm.split('\n').mid(0, 3);
    // Fewer than three header lines, as when ffmpeg writes nothing, gives -1 for both corners,
    // which fails every corner check.
    if (header.size() < 3)
        return {-1, -1};
    const int width = header.at(1).split(' ').value(0).toInt();
    const int height = header.at(1).split(' ').value(1).toInt();
    // The pixels start after the three header lines and their three newlines.
    const QByteArray pixels = pgm.mid(header.at(0).size() + header.at(1).size() + header.at(2).size() + 3);
    const auto grey = [&](int x, int y) { return int(quint8(pixels.at(y * width + x))); };
    // Samples 8 pixels in from each corner, away from the very edge.
    return {grey(8, 8), grey(width - 8, height - 8)};
}

} // namespace

// One scratch program folder serves all tests, made in initTestCase and deleted in
// cleanupTestCase; the probes are cached across rows.
class UprightOutputsTest : public QObject {
    Q_OBJECT
    ScratchProgramFolder *folder = nullptr;
    QHash<QString, ProbeStrings> probes; // by fixture, each probed once for all its outputs

    // The probe of the fixture 'source' with its output in the format 'extension';
    // empty when the fixture is no media.
    std::optional<ProbeStrings> probed(const QString &source, const QString &extension)
    {
        // A source that is no media is not cached, so each of its rows probes it again and fails.
        if (!probes.contains(source)) {
            ProbeStrings info;
            if (!FileProber(folder->path()).probeFile(mediaPath(source), folder->path(), info).verdict.isMedia())
                return std::nullopt;
            probes.insert(source, info);
        }
        // A copy of the cached probe gets this row's output format and name, so the cache stays
        // free of output fields.
        ProbeStrings info = probes.value(source);
        info.outputFormat = extension;
        info.outputFileName = outputFileNameFor(info.inputFileName, extension);
        return info;
    }

private slots:
    void initTestCase() { folder = new ScratchProgramFolder; }
    void cleanupTestCase() { delete folder; }

    void outputsShowTheSourceAsItIsSeen_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("shownAspect");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("extension");

        // Expected shown aspects: files turned by 90 or 270 show portrait, 360 over 640; the 180
        // one stays landscape; and the 32:27-pixel file shows 16:9.
        const QList<std::pair<QString, double>> sources = {{"rotated_270.mov", 360.0 / 640},
                                                           {"rotated_90.mov", 360.0 / 640},
                                                           {"rotated_180.mov", 640.0 / 360},
                                                           {"dvd_32x27.mp4", 16.0 / 9}};
        const QList<std::pair<QString, QString>> outputs = {{"H.264/MPEG-4 AVC", "mp4"}, {"FLV", "flv"},
                                                            {"MPEG-4", "avi"},           {"wmv2", "wmv"},
                                                            {"MPEG-2", "mpg"}};
        for (const auto &[source, aspect] : sources) {
            // Four sources times five outputs give twenty rows.
            for (const auto &[codec, extension] : outputs)
                QTest::addRow("%s to %s", qPrintable(source), qPrintable(extension)) << source << aspect << codec << extension;
        }
    }

    void outputsShowTheSourceAsItIsSeen()
    {
        QFETCH(QString, source);
        QFETCH(double, shownAspect);
        QFETCH(QString, videoCodec);
        QFETCH(QString, extension);

        const std::optional<ProbeStrings> probe = probed(source, extension);
        QVERIFY(probe);
        const ProbeStrings &info = *probe;
        // Frame size and rate are Auto and the aspect default, so the shown shape is left to what
        // the probe found.
        ParameterChoice choice;
        choice.of(Parameter::Vcodec) = {videoCodec, 0};
        choice.of(Parameter::VSize) = {"Auto", 0};
        choice.of(Parameter::VBitrate) = {"1000K", 0};
        choice.of(Parameter::VframeRate) = {"Auto", 0};
        choice.of(Parameter::Vaspect) = {"default", 0};
        const QStringList arguments =
            composeJobArguments(info, info.sourceFrameSize, choice).toStringList();
        // The command's last argument is taken below as the output file.
        const QStringList command = buildJobCommand(
            commandSourceOf(arguments, {"1", "0", "1", "", "", ""}, QString(), info.sourceFrameSize, info.sourceAspect),
            folder->path());

        QProcess encoder;
        // The encoder is run from the scratch folder for up to 60 s; on a non-zero exit the last
        // 600 bytes of its error text are shown.
        encoder.start(folder->filePath("mrqenc"), command);
        QVERIFY(encoder.waitForFinished(60000));
        QVERIFY2(encoder.exitCode() == 0, encoder.readAllStandardError().right(600).constData());

        const ShownPicture shown = shownPicture(command.last());
        // The shown aspect must be within 1% of the expected one.
        QVERIFY2(qAbs(shown.aspect / shownAspect - 1) < 0.01,
                 qPrintable(QString("%1x%2 shown at %3").arg(shown.width).arg(shown.height).arg(shown.aspect)));
        // The output may carry no rotation other than 0, so the pixels themselves must be upright
        // and not left to a display matrix.
        QVERIFY2(shown.rotation.isEmpty() || shown.rotation.toDouble() == 0, qPrintable(shown.rotation));
        const auto [topLeft, bottomRight] = cornerGreys(command.last());
        // The fixture's light top-left and dark bottom-right must be where they are in the upright
        // picture.
        QVERIFY2(topLeft > 160 && bottomRight < 80, qPrintable(QString("corners %1, %2").arg(topLeft).arg(bottomRight)));
    }

    // A crop of the letterbox bars at the frame size "Auto": every output
    // shows the wide picture that is left, whether or not its codec keeps the
    // pixel shape.
    void cropShowsInItsOwnProportions_data()
    {
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("extension");
        QTest::newRow("H.264") << "libx264" << "mp4";
        QTest::newRow("FLV") << "flv" << "flv";
    }
    void cropShowsInItsOwnProportions()
    {
        QFETCH(QString, videoCodec);
        QFETCH(QString, extension);
        const QString output = folder->filePath("letterbox." + extension);
        // Cutting 30 rows from the top and the bottom of 320x240 leaves 320x180, so the shown
        // aspect must be 320 over 180, 1.778, though -s still says 320x240.
        const QStringList command = buildJobCommand(
            commandSourceOf({"-i", mediaPath("h264_aac.mp4"), "-cropleft", "0", "-croptop", "30", "-cropright", "0",
                             "-cropbottom", "30", "-cropWidth", "320", "-cropHeight", "180", "-y", "-s", "320x240",
                             "-vcodec", videoCodec, output},
                            {"1", "0", "1", "", "", ""}, QString(), "320x240", "1.333"),
            folder->path());
        QProcess encoder;
        encoder.start(folder->filePath("mrqenc"), command);
        QVERIFY(encoder.waitForFinished(60000));
        QVERIFY2(encoder.exitCode() == 0, encoder.readAllStandardError().right(600).constData());
        const ShownPicture shown = shownPicture(output);
        QVERIFY2(qAbs(shown.aspect / (320.0 / 180) - 1) < 0.01,
                 qPrintable(QString("%1x%2 shown at %3").arg(shown.width).arg(shown.height).arg(shown.aspect)));
    }

    // The edit dialog gives the crop in the upright picture's pixels: a crop
    // of the top-left corner holds the mark, whichever way the file is turned.
    void cropIsInTheUprightPicturesPixels_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("-90") << "rotated_270.mov";
        QTest::newRow("90") << "rotated_90.mov";
        QTest::newRow("180") << "rotated_180.mov";
    }
    void cropIsInTheUprightPicturesPixels()
    {
        QFETCH(QString, source);
        // The crop is 144 by 144 from the top-left corner of the upright picture, so the same
        // corner check as for whole outputs must hold.
        const QString output = folder->filePath("cropped.mp4");
        const QStringList command = buildJobCommand(
            commandSourceOf({"-i", mediaPath(source), "-cropleft", "0", "-croptop", "0", "-cropright", "0",
                             "-cropbottom", "0", "-cropWidth", "144", "-cropHeight", "144", "-y", "-s", "144x144",
                             "-vcodec", "libx264", output},
                            {"1", "0", "1", "", "", ""}),
            folder->path());
        QProcess encoder;
        encoder.start(folder->filePath("mrqenc"), command);
        QVERIFY(encoder.waitForFinished(60000));
        QVERIFY2(encoder.exitCode() == 0, encoder.readAllStandardError().right(600).constData());
        const auto [topLeft, bottomRight] = cornerGreys(output);
        QVERIFY2(topLeft > 160 && bottomRight < 80, qPrintable(QString("corners %1, %2").arg(topLeft).arg(bottomRight)));
    }
};

QTEST_GUILESS_MAIN(UprightOutputsTest)
#include "test_jobcore_uprightoutputs.moc"
