// A profile, or one parameter, applied to a job's values without any widget:
// profiles x kinds of job, picks made one after another, Xvid keeping the job's
// own aspect, and the values a user may type for the size and bitrate.
#include "parameters/profilechoice.h"
#include "jobcore/jobarguments.h"
#include "testmedia.h"

#include <QTest>

namespace {
// Wraps a list of items and the index of the current one into the profile's form of a parameter,
// so the profiles below read as one line per list.
ProfileChoices choices(const QStringList &items, int current)
{
    return {items, current};
}

// A video profile whose default codec is Xvid.
ProfileParameters xvidProfile()
{
    // The current index of each list is its default: Xvid, 320x240, 800K, 25fps, MP3, 44100, 128K
    // and Stereo. sectionOfProfile("xvid") is the parameter section these defaults are expected to
    // produce.
    ProfileParameters profile;
    profile.of(Parameter::Vcodec) = choices({"MPEG-4", "Xvid"}, 1);
    profile.of(Parameter::VSize) = choices({"Auto", "320x240"}, 1);
    profile.of(Parameter::VBitrate) = choices({"800K", "1200K"}, 0);
    profile.of(Parameter::VframeRate) = choices({"Auto", "25fps"}, 1);
    profile.of(Parameter::Acodec) = choices({"MP3", "AAC"}, 0);
    profile.of(Parameter::ASamplerate) = choices({"44100", "48000"}, 0);
    profile.of(Parameter::ABitrate) = choices({"128K", "192K"}, 0);
    profile.of(Parameter::AChannels) = choices({"Mono", "Stereo"}, 1);
    profile.extension = "avi";
    return profile;
}

// Every list holds one item except the codec list, which has Xvid second so that picksStayTogether
// can switch codecs. Its frame rate is Auto, and the expected h264 section carries no -r.
ProfileParameters h264Profile()
{
    ProfileParameters profile;
    profile.of(Parameter::Vcodec) = choices({"H.264/MPEG-4 AVC", "Xvid"}, 0);
    profile.of(Parameter::VSize) = choices({"1280x720"}, 0);
    profile.of(Parameter::VBitrate) = choices({"2000K"}, 0);
    profile.of(Parameter::VframeRate) = choices({"Auto"}, 0);
    profile.of(Parameter::Acodec) = choices({"AAC"}, 0);
    profile.of(Parameter::ASamplerate) = choices({"48000"}, 0);
    profile.of(Parameter::ABitrate) = choices({"160K"}, 0);
    profile.of(Parameter::AChannels) = choices({"Stereo"}, 0);
    // The extension is upper case on purpose: profileOnJob expects the output to end in ".mp4" and
    // the output format to read "MP4".
    profile.extension = "MP4";
    return profile;
}

// Sound alone: one empty codec item and no video lists.
ProfileParameters soundProfile()
{
    ProfileParameters profile;
    // The single empty codec item stands for no video, and the expected section for this profile
    // starts with -vn.
    profile.of(Parameter::Vcodec) = choices({""}, 0);
    profile.of(Parameter::Acodec) = choices({"MP3"}, 0);
    profile.of(Parameter::ASamplerate) = choices({"44100"}, 0);
    profile.of(Parameter::ABitrate) = choices({"192K"}, 0);
    profile.of(Parameter::AChannels) = choices({"Stereo"}, 0);
    profile.extension = "mp3";
    return profile;
}

// Any name other than "xvid" or "h264" gives the sound profile, which the "sound" rows rely on.
ProfileParameters profileNamed(const QString &name)
{
    if (name == "xvid")
        return xvidProfile();
    if (name == "h264")
        return h264Profile();
    return soundProfile();
}

// What comes before the parameter section and after it, for each kind of job.
struct JobKind {
    // The arguments before the parameter section, such as trim, input and crop; profileOnJob
    // expects them to come through unchanged.
    QStringList head;
    // The output path without its extension, so that each test can append the extension it
    // expects.
    QString outputBase;
    // Empty for the audio-only job, which has no picture.
    QString sourceFrameSize;
};

// Any name other than "video" or "audio-only" falls through to the merge group, and the "merge
// group" rows use that.
JobKind jobKindNamed(const QString &name)
{
    if (name == "video")
        return {{"-i", "/in/clip.mkv", "-y"}, "/out/clip.", "640x480"};
    if (name == "audio-only")
        return {{"-i", "/in/song.wav", "-y"}, "/out/song.", ""};
    // A merge group carries the trim and crop of its last member.
    return {{"-ss", "2", "-t", "4", "-i", "/in/a.mkv", "-cropleft", "8", "-y"}, "/out/newGroup1.", "640x480"};
}

// Builds the job's arguments as head, then section, then output path. It sets fixed source
// properties and gives the job an aspect of "default" at index 0, so the tests can see whether a
// profile keeps the job's own aspect.
JobParameterValues jobOf(const JobKind &kind, const QStringList &section, const QString &extension)
{
    JobParameterValues job;
    job.arguments = kind.head + section + QStringList{kind.outputBase + extension};
    job.properties.sourceFrameSize = kind.sourceFrameSize;
    job.properties.sourceFrameRate = "25";
    job.properties.sourceAudioCodec = "aac";
    // These 80 seconds are what the size estimates are worked from. In
    // deviceProfileShowsWhatIsWritten, (1350 + 160) kbit/s × 80 s / 8 / 1024 gives the expected
    // 14.746.
    job.properties.durationSeconds = 80;
    job.choice.of(Parameter::Vaspect) = {"default", 0};
    return job;
}

// The section a video job carries before any profile or parameter is applied; parameterOnJob
// expects its -s and -vcodec to be changed where they stand.
const QStringList videoSection = {"-s", "640x480", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "128K"};
// It has no -s or -ac. When a size or channel count is applied to an audio-only job, the expected
// option is put in front of -vn.
const QStringList soundSection = {"-vn", "-acodec", "libmp3lame", "-ab", "128K"};

// The section each profile is expected to write at its defaults. xvid gets -r 25 from its 25fps
// default and -threads 8. h264 has no -r because of Auto, and uses an -fpre preset with -threads
// 0. sound gets -vn and no video options.
QStringList sectionOfProfile(const QString &name)
{
    if (name == "xvid")
        return {"-s", "320x240", "-b:v", "800K", "-r", "25", "-vcodec", "libxvid", "-threads",
                "8", "-acodec", "libmp3lame", "-ar", "44100", "-ab", "128K", "-ac", "2"};
    if (name == "h264")
        return {"-s", "1280x720", "-b:v", "2000K", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset",
                "-threads", "0", "-acodec", "libfaac", "-ar", "48000", "-ab", "160K", "-ac", "2"};
    return {"-vn", "-acodec", "libmp3lame", "-ar", "44100", "-ab", "192K", "-ac", "2"};
}

// The place of the video codec's index in ParameterChoice::savedIndexes(). parameterOnJob uses the
// same list at 3 for the size and at 10 for the channels.
constexpr int codecEntry = 2;

// Parameters, each with the index of the item picked.
using Picks = QList<QPair<int, int>>;
}

// Exercises the choice functions on plain values only: no combo or other widget takes part.
class ProfileChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Every profile on every kind of job: the parameter section is the
    // profile's, trim, input and crop stay, the output takes the profile's
    // extension, and the job's properties follow.
    void profileOnJob_data()
    {
        // Three profiles times three kinds of job give nine rows.
        QTest::addColumn<QString>("profileName");
        QTest::addColumn<QString>("kindName");
        for (const char *profile : {"xvid", "h264", "sound"}) {
            for (const char *kind : {"video", "audio-only", "merge group"})
                QTest::addRow("%s on %s", profile, kind) << QString(profile) << QString(kind);
        }
    }
    void profileOnJob()
    {
        QFETCH(QString, profileName);
        QFETCH(QString, kindName);
        const JobKind kind = jobKindNamed(kindName);
        // The job starts with a section and an "mkv" extension that no profile has, so a section
        // or extension the profile fails to replace would show up.
        const JobParameterValues job = jobOf(kind, kindName == "audio-only" ? soundSection : videoSection, "mkv");
        const ProfileParameters profile = profileNamed(profileName);

        const JobParameterValues result = withProfile(job, profile, profileName + ".xml");

        const QString extension = profile.extension.toLower();
        // For the merge group, this also proves that -ss, -t and -cropleft stay ahead of the new
        // section.
        QCOMPARE(result.arguments, kind.head + sectionOfProfile(profileName) + QStringList{kind.outputBase + extension});
        QCOMPARE(result.properties.outputFormat, profile.extension.toUpper());
        QCOMPARE(result.choice.profileFile, profileName + ".xml");
        const ProfileChoices &codecs = profile.of(Parameter::Vcodec);
        // The codec text must be the profile's item at its current index, which is Xvid for xvid
        // and the empty item for sound.
        QCOMPARE(result.choice.of(Parameter::Vcodec).text, codecs.items.at(codecs.current));
        // The saved index is kept as text, so the index is compared as a decimal string.
        QCOMPARE(result.choice.savedIndexes().at(codecEntry), QString::number(codecs.current));
        // Each ABitrate default sits at index 0, so items.at(0) is the default. The shown bitrate
        // drops its last character: "128K" becomes "128".
        QCOMPARE(result.properties.outputAudioBitrate, profile.of(Parameter::ABitrate).items.at(0).chopped(1));
        QVERIFY(!result.properties.estimatedSizeMB.isEmpty());
    }

    // Picks made one after another each stay, Xvid beside any picked aspect;
    // parameters not picked keep the profile's defaults, and an index outside
    // the list gives no text.
    void picksStayTogether_data()
    {
        // The expected texts of the aspect, the codec and the size once all picks are made.
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("size");
        const int codec = int(Parameter::Vcodec);
        const int aspect = int(Parameter::Vaspect);
        // The aspect is picked after Xvid, and the codec must stay Xvid beside it.
        QTest::addRow("16:9 after Xvid") << Picks{{codec, 1}, {aspect, 2}} << "16:9" << "Xvid"
                                         << "1280x720";
        QTest::addRow("default after Xvid") << Picks{{codec, 1}, {aspect, 0}} << "default" << "Xvid"
                                            << "1280x720";
        QTest::addRow("Xvid alone") << Picks{{codec, 1}} << "default" << "Xvid" << "1280x720";
        QTest::addRow("nothing picked") << Picks{} << "default" << "H.264/MPEG-4 AVC" << "1280x720";
        // VSize holds one item, so index 5 lies outside it, and the size is expected to have no
        // text at all.
        QTest::addRow("a size outside the list")
            << Picks{{int(Parameter::VSize), 5}} << "default" << "H.264/MPEG-4 AVC" << "";
    }
    void picksStayTogether()
    {
        QFETCH(Picks, picks);
        QFETCH(QString, aspect);
        QFETCH(QString, codec);
        QFETCH(QString, size);
        ParameterChoice job;
        job.of(Parameter::Vaspect) = {"default", 0};

        // The profile sets the first choice from the job's own, and each pick is then applied to
        // the result of the one before it.
        ParameterChoice choice = profileChoice(h264Profile(), "h264.xml", job);
        for (const auto &[parameter, index] : picks)
            choice = withParameterIndex(h264Profile(), choice, Parameter(parameter), index);

        QCOMPARE(choice.of(Parameter::Vaspect).text, aspect);
        QCOMPARE(choice.of(Parameter::Vcodec).text, codec);
        QCOMPARE(choice.of(Parameter::VSize).text, size);
        // Channels are never picked, so they must keep the profile's Stereo.
        QCOMPARE(choice.of(Parameter::AChannels).text, QString("Stereo"));
    }

    // One parameter on each kind of job: its option changes in place, the
    // rest of the list stays; Xvid brings no aspect of its own.
    void parameterOnJob_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("section");
        // The place in savedIndexes() where the picked index must appear.
        QTest::addColumn<int>("savedEntry");
        const int size = int(Parameter::VSize);
        const int codec = int(Parameter::Vcodec);
        const int channels = int(Parameter::AChannels);
        // Index 0 of xvid's size list is Auto. The section is expected to keep -s at 640x480,
        // which is both the job's source size and its existing value.
        QTest::addRow("size on video") << "video" << size << 0 << QStringList{"-s", "640x480", "-vcodec", "mpeg4",
                                                                              "-acodec", "libmp3lame", "-ab", "128K"}
                                        << 3;
        // Index 1, 320x240, replaces the size in place while the merge group's trim and crop stay
        // at the front.
        QTest::addRow("size on merge group")
            << "merge group" << size << 1
            << QStringList{"-s", "320x240", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "128K"} << 3;
        QTest::addRow("size on audio-only") << "audio-only" << size << 1
                                            << QStringList{"-s", "320x240", "-vn", "-acodec", "libmp3lame", "-ab",
                                                           "128K"}
                                            << 3;
        // Xvid swaps mpeg4 for libxvid and adds -threads 8 right after it. No aspect option
        // appears in the section.
        QTest::addRow("Xvid on video") << "video" << codec << 1
                                       << QStringList{"-s", "640x480", "-vcodec", "libxvid",
                                                      "-threads", "8", "-acodec", "libmp3lame", "-ab", "128K"}
                                       << 2;
        // Index 0 is Mono, written as "-ac 1" at the front of a section that had no -ac.
        QTest::addRow("channels on audio-only") << "audio-only" << channels << 0
                                                << QStringList{"-ac", "1", "-vn", "-acodec", "libmp3lame", "-ab",
                                                               "128K"}
                                                << 10;
    }
    void parameterOnJob()
    {
        QFETCH(QString, kindName);
        QFETCH(int, parameter);
        QFETCH(int, index);
        QFETCH(QStringList, section);
        QFETCH(int, savedEntry);
        const JobKind kind = jobKindNamed(kindName);
        // The job already uses "avi", xvid's own extension, so the output path must stay the same.
        const JobParameterValues job = jobOf(kind, kindName == "audio-only" ? soundSection : videoSection, "avi");
        const ProfileParameters profile = xvidProfile();

        // It takes two steps: withParameterIndex gives the new choice, then withParameter writes
        // only that parameter into the job's arguments.
        const ParameterChoice choice = withParameterIndex(profile, job.choice, Parameter(parameter), index);
        const JobParameterValues result = withParameter(job, choice, Parameter(parameter));

        QCOMPARE(result.arguments, kind.head + section + QStringList{kind.outputBase + "avi"});
        QCOMPARE(result.choice.savedIndexes().at(savedEntry), QString::number(index));
    }

    // The aspect is the job's own choice: a profile, Xvid's or another, keeps it.
    void profileKeepsTheJobsAspect()
    {
        // One aspect at index 0 and one at index 2, so a profile that reset the aspect to its
        // first item would also be caught.
        for (const ComboChoice &aspect : {ComboChoice{"default", 0}, ComboChoice{"16:9", 2}}) {
            ParameterChoice job;
            job.of(Parameter::Vaspect) = aspect;
            // Neither profile has an aspect list, and the whole ComboChoice, text and index, must
            // come back unchanged.
            QCOMPARE(profileChoice(xvidProfile(), "xvid.xml", job).of(Parameter::Vaspect), aspect);
            QCOMPARE(profileChoice(h264Profile(), "h264.xml", job).of(Parameter::Vaspect), aspect);
        }
    }

    // Sizes must be two numbers joined by x, with an even width, inside limits that 14x14 and
    // 8192x4320 break. Blanks and a capital X are accepted. A bitrate must be a whole non-zero
    // number, with or without k, and gets an upper-case K.
    void typedValues_data()
    {
        QTest::addColumn<bool>("isSize");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addRow("size") << true << "1280x720" << "1280x720";
        QTest::addRow("size with blanks and capital X") << true << " 1280 X 720 " << "1280x720";
        QTest::addRow("odd width") << true << "1281x720" << "";
        QTest::addRow("too small") << true << "14x14" << "";
        QTest::addRow("too large") << true << "8192x4320" << "";
        QTest::addRow("one number") << true << "720" << "";
        QTest::addRow("negative") << true << "-640x480" << "";
        QTest::addRow("bitrate") << false << "1500" << "1500K";
        QTest::addRow("bitrate with K") << false << "1500k" << "1500K";
        QTest::addRow("bitrate zero") << false << "0" << "";
        QTest::addRow("bitrate word") << false << "fast" << "";
        QTest::addRow("bitrate in Mbit") << false << "1.5M" << "";
    }
    void typedValues()
    {
        QFETCH(bool, isSize);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // A refused value gives no optional, which value_or turns into the empty string the rows
        // expect.
        const std::optional<QString> value = isSize ? typedFrameSize(typed) : typedVideoBitrate(typed);
        QCOMPARE(value.value_or(QString()), taken);
    }

    // A device profile's job shows the values the encoder writes within the
    // device's limits, and estimates its size from them; its choice and list
    // keep what was chosen and typed.
    void deviceProfileShowsWhatIsWritten()
    {
        // The choice functions are given this folder's path in place of the built program folder.
        const IpodPresetFolder programFolder;
        QVERIFY(programFolder.isValid());
        ProfileParameters profile = h264Profile();
        // Auto size and a 256K audio bitrate, so the values shown can be told apart from the
        // profile's choices.
        profile.of(Parameter::VSize) = choices({"Auto"}, 0);
        profile.of(Parameter::ABitrate) = choices({"256K"}, 0);
        JobParameterValues job = jobOf(jobKindNamed("video"), videoSection, "mkv");
        job.properties.sourceFrameSize = "1920x1080";
        job.properties.sourceFrameRate = "59.94";

        const JobParameterValues applied = withProfile(job, profile, "ipod_h264.xml", programFolder.path());
        // The index is one past the last item, which is 1 for a one-item list, as for a typed
        // value that is not in the list.
        const ParameterChoice typed =
            withParameterValue(applied.choice, Parameter::VBitrate, {"3000K", int(profile.of(Parameter::VBitrate).items.size())});
        const JobParameterValues retyped = withParameter(applied, typed, Parameter::VBitrate, programFolder.path());

        for (const JobParameterValues &result : {applied, retyped}) {
            const JobProperties &shown = result.properties;
            // From a 1920x1080 source at 59.94, the shown values are 640x360, which keeps 16:9,
            // and 29.97, half the source rate. The bitrates shown are 1350 and 160, not the 2000K
            // or 3000K and 256K in the arguments. Both the applied and the retyped job must show
            // the same values.
            QCOMPARE(QStringList({shown.outputFrameSize, shown.outputFrameRate, shown.outputVideoBitrate,
                                  shown.outputAudioBitrate, shown.estimatedSizeMB}),
                     QStringList({"640x360", "29.97", "1350", "160", "14.746"}));
            // The arguments keep the chosen audio bitrate even though the properties show 160.
            QCOMPARE(JobArguments(result.arguments).value("-ab"), "256K");
        }
        QCOMPARE(JobArguments(applied.arguments).value("-b:v"), "2000K");
        // Only the typed video bitrate changes from applied to retyped, both in the arguments and
        // in the choice.
        QCOMPARE(JobArguments(retyped.arguments).value("-b:v"), "3000K");
        QCOMPARE(retyped.choice.of(Parameter::VBitrate).text, "3000K");
    }
};

QTEST_GUILESS_MAIN(ProfileChoiceTest)
#include "test_parameters_profilechoice.moc"
