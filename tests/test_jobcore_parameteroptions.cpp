// The parameter options of a job's argument list: one parameter changed in
// place, and the whole section rebuilt when a profile is applied. The lists
// carry a trim prefix and crop pairs where that shows where options land.
#include "jobcore/parameteroptions.h"

#include <QTest>

// Lets Parameter serve as a column type of the data-driven rows.
Q_DECLARE_METATYPE(Parameter)

namespace {
// The trim pairs come before the input and look like options, so any change that lands among them
// shows in the comparisons.
const QStringList trimmedInput = {"-ss", "5", "-t", "10", "-i", "/in/clip.mp4"};
// Twelve entries of crop pairs between the input and -y, which must also stay as they stand.
const QStringList cropPairs = {"-cropleft", "2", "-croptop", "4", "-cropright", "6", "-cropbottom", "8",
                               "-cropWidth", "300", "-cropHeight", "200"};
// libx264 carries its preset and thread count, and the codec rows show these three pairs coming
// and going together.
const QStringList h264 = {"-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0"};
const QString output = "/out/clip.mp4";
// The source's size, frame rate and video bitrate. "Auto" size writes -s 640x480, and the output
// properties fall back to 25 and 1200.
const JobSource source{"640x480", "25", "1200"};

// A list around its parameter section, with trim and crop.
QStringList job(const QStringList &section)
{
    // -y and the output path frame the parameter section, and the code under test works only
    // between them. Every section and expected list is wrapped the same way for comparison.
    return trimmedInput + cropPairs + QStringList{"-y"} + section + QStringList{output};
}

// Sets the texts by position in the order below. Parameters past the last text given stay as a
// fresh choice holds them.
ParameterChoice choiceOf(const QStringList &texts)
{
    ParameterChoice choice;
    const Parameter order[] = {Parameter::Vcodec,     Parameter::VSize,  Parameter::VBitrate,
                               Parameter::VframeRate, Parameter::Vaspect, Parameter::Acodec,
                               Parameter::ASamplerate, Parameter::ABitrate, Parameter::AChannels};
    for (int index = 0; index < texts.size(); ++index)
        choice.of(order[index]).text = texts[index];
    return choice;
}
}

class ParameterOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a section, the parameter changed, its text and the section expected after the
    // change.
    void oneParameterChangesInPlace_data()
    {
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        const QStringList mp4 = h264 + QStringList{"-acodec", "libfaac", "-ab", "128K"};
        // With no -ar present, the new pair goes first in the section, right after -y.
        QTest::newRow("missing pair lands after -y, not in trim or crop")
            << mp4 << Parameter::ASamplerate << "44100" << QStringList{"-ar", "44100"} + mp4;
        QTest::newRow("present value replaced where it stands")
            << QStringList{"-s", "320x240", "-r", "25"} + mp4 << Parameter::VframeRate << "30fps"
            << QStringList{"-s", "320x240", "-r", "30"} + mp4;
        // -ab goes right after the -acodec pair, even though -ar already follows that pair.
        QTest::newRow("audio bitrate goes after the -acodec pair")
            << h264 + QStringList{"-acodec", "libfaac", "-ar", "44100"} << Parameter::ABitrate << "96K"
            << h264 + QStringList{"-acodec", "libfaac", "-ab", "96K", "-ar", "44100"};
        // "Auto" size is written out as the source's size. "Auto" bitrate and frame rate instead
        // remove their pairs, as the next rows show.
        QTest::newRow("size Auto takes the source size")
            << QStringList{"-s", "320x240"} + mp4 << Parameter::VSize << "Auto" << QStringList{"-s", "640x480"} + mp4;
        QTest::newRow("video bitrate Auto removes the pair")
            << QStringList{"-b:v", "800K"} + mp4 << Parameter::VBitrate << "Auto" << mp4;
        QTest::newRow("frame rate Auto removes the pair")
            << QStringList{"-r", "25"} + mp4 << Parameter::VframeRate << "Auto" << mp4;
        QTest::newRow("aspect back to default removes the pair")
            << QStringList{"-aspect", "16:9"} + mp4 << Parameter::Vaspect << "default" << mp4;
        QTest::newRow("aspect goes right after -y")
            << mp4 << Parameter::Vaspect << "16:9" << QStringList{"-aspect", "16:9"} + mp4;
        // "ogg" maps to no encoder here, so -acodec goes and -ab stays.
        QTest::newRow("unknown audio codec removes -acodec")
            << mp4 << Parameter::Acodec << "ogg" << h264 + QStringList{"-ab", "128K"};
        QTest::newRow("audio codec comes back after -y")
            << h264 << Parameter::Acodec << "mp3" << QStringList{"-acodec", "libmp3lame"} + h264;
        // A text without a channel count removes -ac. "5.1" in the next row names six channels, so
        // it writes -ac 6.
        QTest::newRow("channel text without a count removes -ac")
            << mp4 + QStringList{"-ac", "2"} << Parameter::AChannels << "Joint Stereo" << mp4;
        QTest::newRow("5.1 writes six channels")
            << mp4 << Parameter::AChannels << "5.1" << QStringList{"-ac", "6"} + mp4;
        // -vcodec keeps its place after -r, and -fpre and -threads, which belong to libx264, go
        // with the old codec.
        QTest::newRow("libx264 swapped for MPEG-4 with its preset and threads")
            << QStringList{"-r", "25"} + mp4 << Parameter::Vcodec << "MPEG-4"
            << QStringList{"-r", "25", "-vcodec", "mpeg4", "-acodec", "libfaac", "-ab", "128K"};
        QTest::newRow("Xvid swapped for libx264")
            << QStringList{"-vcodec", "libxvid", "-threads", "8", "-acodec", "mp2"} << Parameter::Vcodec
            << "H.264/MPEG-4 AVC" << h264 + QStringList{"-acodec", "mp2"};
        QTest::newRow("MPEG-4 swapped for Xvid")
            << QStringList{"-vcodec", "mpeg4", "-acodec", "mp2"} << Parameter::Vcodec << "Xvid"
            << QStringList{"-vcodec", "libxvid", "-threads", "8", "-acodec", "mp2"};
        // An empty codec text writes -vn where the codec, its preset and its threads stood.
        QTest::newRow("no video codec: -vn in place of the codec")
            << mp4 << Parameter::Vcodec << "" << QStringList{"-vn", "-acodec", "libfaac", "-ab", "128K"};
        QTest::newRow("a video codec replaces -vn")
            << QStringList{"-vn", "-acodec", "libmp3lame"} << Parameter::Vcodec << "MPEG-4"
            << QStringList{"-vcodec", "mpeg4", "-acodec", "libmp3lame"};
    }
    void oneParameterChangesInPlace()
    {
        QFETCH(QStringList, section);
        QFETCH(Parameter, parameter);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The change is applied twice. The second application must leave the list as it is, so a
        // pair that is present gets replaced rather than added again.
        const QStringList changed =
            withParameterOptions(job(section), parameter, parameterOptions(parameter, text, source));
        QCOMPARE(changed, job(expected));
        QCOMPARE(withParameterOptions(changed, parameter, parameterOptions(parameter, text, source)), changed);
    }

    void anInputThatLooksLikeAnOptionIsLeftAlone()
    {
        // Here "-s" is the input name after -i, so the first -y starts the frame and "/out/-r" is
        // its output path.
        const QStringList arguments = {"-i", "-s", "-y", "-vn", "/out/-r"};
        QCOMPARE(withParameterOptions(arguments, Parameter::VSize, {"-s", "320x240"}),
                 QStringList({"-i", "-s", "-y", "-s", "320x240", "-vn", "/out/-r"}));
        // Empty options ask for -r to be removed. None is in the section, because the only "-r"
        // lies inside the output path.
        QCOMPARE(withParameterOptions(arguments, Parameter::VframeRate, {}), arguments);
    }

    // Texts in the order Vcodec, VSize, VBitrate, VframeRate, Vaspect, Acodec,
    // ASamplerate, ABitrate, AChannels.
    void sectionRebuiltFromTheChoice_data()
    {
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");

        // Auto size takes the source's 640x480, Auto bitrate writes no -b:v, 25fps gives -r 25 and
        // Stereo gives -ac 2.
        const QStringList video = {"H.264/MPEG-4 AVC", "Auto", "Auto", "25fps", "default", "AAC", "44100", "128K", "Stereo"};
        const QStringList videoSection = QStringList{"-s", "640x480", "-r", "25"} + h264
            + QStringList{"-acodec", "libfaac", "-ar", "44100", "-ab", "128K", "-ac", "2"};
        // Empty video texts write -vn in place of every video option.
        const QStringList audio = {"", "", "", "", "default", "mp3", "44100", "192K", "Stereo"};
        const QStringList audioSection = {"-vn", "-acodec", "libmp3lame", "-ar", "44100", "-ab", "192K", "-ac", "2"};

        QTest::newRow("video to audio: no video option left") << videoSection << audio << audioSection;
        QTest::newRow("audio to video: the video codec comes back") << audioSection << video << videoSection;
        // The whole section is replaced, so the old profile's -aspect and -b:v are dropped rather
        // than kept.
        QTest::newRow("options of the old profile go")
            << QStringList{"-aspect", "16:9", "-b:v", "800K"} + audioSection << video << videoSection;
        QTest::newRow("empty choices write nothing but -vn")
            << videoSection << QStringList{"", "", "", "", "", "", "", "", ""} << QStringList{"-vn"};
    }
    void sectionRebuiltFromTheChoice()
    {
        QFETCH(QStringList, section);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        // parameterSection builds the options from the choice alone, and withParameterSection puts
        // them between -y and the output.
        QCOMPARE(withParameterSection(job(section), parameterSection(choiceOf(texts), source)), job(expected));
    }

    void aListWithoutItsFrameIsLeftAlone()
    {
        // Without -y there is no section to change, so both the rebuild and the single change
        // return the list unchanged.
        const QStringList noOverwrite = {"-i", "/in/a.mp4", "/out/a.mp4"};
        QCOMPARE(withParameterSection(noOverwrite, {"-vn"}), noOverwrite);
        QCOMPARE(withParameterOptions(noOverwrite, Parameter::VSize, {"-s", "1x1"}), noOverwrite);
    }

    void outputProperties_data()
    {
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // 800K gives 800 and the fps unit is dropped. Auto falls back to the source's 1200 for
        // bitrate and 25 for frame rate, and a codec text gives its encoder name.
        QTest::newRow("video bitrate in kbit/s") << Parameter::VBitrate << "800K" << "800";
        QTest::newRow("video bitrate Auto") << Parameter::VBitrate << "Auto" << "1200";
        QTest::newRow("frame rate without unit") << Parameter::VframeRate << "29.97fps" << "29.97";
        QTest::newRow("frame rate Auto") << Parameter::VframeRate << "Auto" << "25";
        QTest::newRow("audio codec name") << Parameter::Acodec << "MP3" << "libmp3lame";
    }
    void outputProperties()
    {
        QFETCH(Parameter, parameter);
        QFETCH(QString, text);
        QTEST(outputPropertyValue(parameter, text, source), "expected");
    }
};

QTEST_MAIN(ParameterOptionsTest)
#include "test_jobcore_parameteroptions.moc"
