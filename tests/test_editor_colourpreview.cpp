// The Effect tab's preview shows what the conversion makes: a picture of flat
// colours previewed with slider settings matches, within a few levels per
// channel, a frame of the same picture converted by the encoder with the
// colour values those settings give a job.
#include "editor/effectvalues.h"
#include "editor/launchlist.h"
#include "editor/nextplayer.h"
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Four blocks of 48 x 96: a green, a yellow, a blue and a grey.
const QList<QRgb> blockColours = {0x00fe00, 0xffff00, 0x3030e0, 0x808080};
// Blocks sit side by side, so the frame is 4 × 48 = 192 pixels wide and 96 high, and every sampled
// centre lies 24 pixels from its block's left edge and 48 from the top.
constexpr int blockWidth = 48;
constexpr int blockHeight = 96;
// Each channel may differ by up to 6 levels either way: a grey of 0x80 in the file accepts 0x7a to
// 0x86 in the preview.
constexpr int tolerance = 6;

// Builds an ffmpeg lavfi graph with one colour source per block, labelled [b0] to [b3], all at 5
// frames a second for 20 seconds, and stacks them left to right in label order so block i starts
// at x = i × 48.
QString colourBlocksGraph()
{
    QStringList sources;
    QString pads;
    for (int block = 0; block < blockColours.size(); ++block) {
        // The colour is padded to six hex digits, so green becomes "0x00fe00" rather than
        // "0xfe00"; block 0 reads "color=c=0x00fe00:s=48x96:r=5:d=20[b0]".
        sources << QString("color=c=0x%1:s=%2x%3:r=5:d=20[b%4]")
                       .arg(blockColours[block], 6, 16, QChar('0'))
                       .arg(blockWidth)
                       .arg(blockHeight)
                       .arg(block);
        pads += QString("[b%1]").arg(block);
    }
    // The labels are written straight before the stack filter, giving
    // "...[b3];[b0][b1][b2][b3]hstack=inputs=4".
    return sources.join(';') + ';' + pads + QString("hstack=inputs=%1").arg(blockColours.size());
}

// Waits at most 60 seconds; a timeout, a failed start or a non-zero exit code logs the last 600
// bytes of the error stream and returns false. Standard output is read only on success.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError().right(600);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Block 2, for example, gives (2 × 48 + 24, 48) = (120, 48).
QPoint blockCentre(int block)
{
    return QPoint(block * blockWidth + blockWidth / 2, blockHeight / 2);
}

// Compares red, green and blue only, so the alpha that QImage::pixel adds plays no part.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The mask drops alpha, so a pixel read from a QImage prints as "#3030e0" and not with a leading
// "ff".
QString colourText(QRgb colour)
{
    return QString("#%1").arg(colour & 0xffffff, 6, 16, QChar('0'));
}
}

// The temporary folder holds the source clip and every converted file for the whole run.
class EditorColourPreviewTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Set once in initTestCase. Every data row uses it both as the encoder's input and as the
    // preview source.
    QString clip;

    // The block centres of the first frame of 'file', as RGB.
    static QList<QRgb> convertedColours(const QString &file)
    {
        QByteArray pixels;
        // Decodes only the first frame to packed rgb24 on standard output: 3 bytes per pixel, rows
        // one after another with no padding.
        if (!run("ffmpeg", {"-v", "error", "-i", file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                 &pixels))
            return {};
        const int width = blockWidth * int(blockColours.size());
        // A full frame needs 192 × 96 × 3 = 55296 bytes. Less gives an empty list, which the size
        // comparison in the test then reports.
        if (pixels.size() < width * blockHeight * 3)
            return {};
        QList<QRgb> colours;
        for (int block = 0; block < blockColours.size(); ++block) {
            const QPoint at = blockCentre(block);
            // The byte offset is (y × width + x) × 3; for block 1 this is (48 × 192 + 72) × 3 =
            // 27864.
            const auto *pixel = reinterpret_cast<const uchar *>(pixels.constData()) + (at.y() * width + at.x()) * 3;
            colours << qRgb(pixel[0], pixel[1], pixel[2]);
        }
        return colours;
    }

private slots:
    void initTestCase()
    {
        // Started processes inherit this folder, so the relative x264 preset path passed to the
        // encoder later resolves here.
        QDir::setCurrent(builtProgramFolder());
        clip = folder.filePath("blocks.mkv");
        // FFV1 is lossless, so the preview and the encoder both start from the same decoded
        // yuv420p pixels.
        QVERIFY(run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", colourBlocksGraph(), "-pix_fmt", "yuv420p",
                               "-c:v", "ffv1", "-y", clip}));
    }

    // Values are in slider units from -100 to 100. The rows reach both ends for saturation and
    // contrast.
    void previewMatchesTheConvertedFile_data()
    {
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::newRow("unchanged") << 0 << 0 << 0;
        QTest::newRow("paler, brighter, harder") << -50 << 10 << 30;
        QTest::newRow("much brighter") << 0 << 40 << 0;
        QTest::newRow("darker, softer, stronger colours") << 80 << -30 << -60;
        QTest::newRow("no colour, full contrast") << -100 << 0 << 100;
    }
    void previewMatchesTheConvertedFile()
    {
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        // The eq2 arguments are gamma 1.0, then contrast, brightness and saturation. Row "paler,
        // brighter, harder" yields factors such as 0.5 for saturation -50, by the rule the
        // launch-list test shows (33 gives 1.33).
        const QString filter = QString("mp=eq2=1.0:%1:%2:%3")
                                   .arg(sliderToFactor(QString::number(contrast)),
                                        sliderToOffset(QString::number(brightness)),
                                        sliderToFactor(QString::number(saturation)));
        // All three values go into the name, so rows never overwrite each other's output.
        const QString converted = folder.filePath(QString("converted_%1_%2_%3.mp4").arg(saturation).arg(brightness).arg(contrast));
        // The lossy libx264 encode at 2000K is why colours are compared within a tolerance rather
        // than exactly.
        QVERIFY(run(QDir(builtProgramFolder()).filePath("mrqenc"),
                    {"-i", clip, "-vf", filter, "-y", "-b:v", "2000K", "-vcodec", "libx264", "-fpre",
                     "x264/libx264-superfast.ffpreset", "-an", converted}));
        // The expected colours come from the encoded file, not from blockColours, so the preview
        // is held to what the encoder really produced.
        const QList<QRgb> expected = convertedColours(converted);
        QCOMPARE(expected.size(), blockColours.size());

        nextPlayer dialog;
        EditedJob job;
        job.filters.previewSource = clip;
        // The order here is saturation, brightness, contrast, the reverse of the filter string
        // above.
        job.filters.effect = {sliderToFactor(QString::number(saturation)), sliderToOffset(QString::number(brightness)),
                              sliderToFactor(QString::number(contrast))};
        dialog.applyLaunch(job, EditTab::Effect);
        dialog.show();
        const auto shown = [&dialog] {
            QList<QRgb> colours;
            const QImage &picture = dialog.previewEngine().host().adjustedImage;
            // An image of any other size is treated as not ready yet. The check also keeps pixel()
            // within the picture.
            if (picture.width() != blockWidth * blockColours.size() || picture.height() != blockHeight)
                return colours;
            for (int block = 0; block < blockColours.size(); ++block)
                colours << picture.pixel(blockCentre(block));
            return colours;
        };
        const auto matches = [&] {
            const QList<QRgb> colours = shown();
            // The size is checked first because std::equal with three iterators assumes the second
            // range is at least as long. near pairs block i with block i.
            return colours.size() == expected.size()
                && std::equal(colours.begin(), colours.end(), expected.begin(), near);
        };
        // qWaitFor keeps polling the preview until it matches or deadlineMs runs out.
        if (!QTest::qWaitFor(matches, deadlineMs)) {
            QStringList texts;
            for (int block = 0; block < expected.size(); ++block)
                texts << colourText(shown().value(block)) + " / " + colourText(expected[block]);
            QFAIL(qPrintable("preview / file: " + texts.join(", ")));
        }
    }
};

QTEST_MAIN(EditorColourPreviewTest)
#include "test_editor_colourpreview.moc"
