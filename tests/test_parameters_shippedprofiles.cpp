// The shipped catalogue as installation data: every file it names exists with
// exactly that name, every profile belongs to a declared group and writes a
// format of its device category, and every profile's default settings convert
// a one-second clip through the encoder into the codecs it names.
#include "catalogue/cataloguefiles.h"
#include "jobcore/argumentsbuilder.h"
#include "jobcore/commandassembly.h"
#include "parameters/parametercombos.h"
#include "parameters/profilefile.h"
#include "mediareport.h"
#include "testmedia.h"

#include <QComboBox>
#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace {
// The output formats each device category offers, by group key.
const QHash<QString, QStringList> &categoryFormats()
{
    static const QHash<QString, QStringList> formats = {
        {"video", {"avi", "asf", "mp4", "mov", "mpg", "flv", "mkv"}},
        {"audio", {"aac", "ac3", "aiff", "amr", "au", "flac", "m4a", "mp2", "mp3", "wav", "wma"}},
        {"ipad", {"mp4"}},
        {"iphone", {"mp4"}},
        {"ipod", {"mp4"}},
        {"appletv", {"mp4"}},
        {"hdvideo", {"mov", "asf", "avi", "mp4", "mpg", "ts", "wmv", "mkv"}},
        {"xbox360", {"avi", "mov", "mpg", "wmv"}},
        {"psp", {"mp4"}},
        {"ps3", {"avi", "mp4", "mpg", "wmv"}},
        {"wii", {"avi", "mov"}},
        {"mobile", {"3gp", "3g2", "avi", "mp4", "wmv"}},
        {"android", {"mp4"}},
        {"androidpad", {"mp4"}},
        {"winphone", {"mp4"}},
    };
    return formats;
}

// What ffprobe calls the stream a codec of the panel writes.
QString probedCodecName(const QString &panelCodec)
{
    static const QHash<QString, QString> names = {
        {"H.264/MPEG-4 AVC", "h264"}, {"MPEG-4", "mpeg4"},     {"Xvid", "mpeg4"},     {"MPEG-2", "mpeg2video"},
        {"MPEG-1", "mpeg1video"},     {"wmv2", "wmv2"},        {"FLV", "flv1"},       {"H.263", "h263"},
        {"Motion JPEG", "mjpeg"},     {"AAC", "aac"},          {"mp3", "mp3"},        {"mp2", "mp2"},
        {"ac3", "ac3"},               {"pcm_s16be", "pcm_s16be"}, {"pcm_s16le", "pcm_s16le"}, {"flac", "flac"},
        {"Windows Media Audio V8", "wmav2"}, {"pcm_mulaw", "pcm_mulaw"}, {"AMR", "amr_nb"},
    };
    return names.value(panelCodec, "unknown " + panelCodec);
}


ComboChoice choiceOf(const QComboBox &combo)
{
    return {combo.currentText(), combo.currentIndex()};
}

QDomElement rootOf(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}

QString profilesFolder()
{
    return builtProgramFolder() + "/profiles";
}

QStringList shippedProfiles()
{
    return QDir(profilesFolder()).entryList({"*.format.xml"}, QDir::Files);
}
}

class CatalogueShippedTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString clip;

private slots:
    // A clip of one second with pictures and stereo sound.
    void initTestCase()
    {
        clip = scratch.filePath("clip.mp4");
        QCOMPARE(QProcess::execute("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi",
                                             "-i", "testsrc=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                                             "sine=frequency=440:sample_rate=44100:duration=1", "-ac", "2", "-c:v",
                                             "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                             "-shortest", clip}),
                 0);
    }

    void filesNamedByTheCatalogueExist()
    {
        const CatalogueFiles files = readCatalogueFiles(profilesFolder());
        QVERIFY(files.problems.isEmpty());
        QStringList declared;
        for (const CatalogueGroup &group : files.groups) {
            declared << group.key;
            QVERIFY2(QFile::exists(builtProgramFolder() + "/images/" + group.iconName), qPrintable(group.iconName));
            for (const char *language : {"en", "de", "fr", "ja"})
                QVERIFY2(!group.title(language).isEmpty(), qPrintable(group.key + ' ' + language));
        }
        QCOMPARE(declared.size(), 16);
        QVERIFY(declared.contains("video") && declared.contains("User Defined"));
        for (const char *picture : {"images/group_all.png", "images/group_recent.png", "images/searchprofile.png",
                                       "images/miniwin_clo_d.png", "skins/default/dropup.png",
                                       "skins/default/dropdown.png"})
            QVERIFY2(QFile::exists(builtProgramFolder() + '/' + QString(picture)), picture);

        QSet<QString> usedGroups;
        for (const CatalogueProfile &profile : files.profiles) {
            const QString name = profile.fileName;
            QVERIFY2(declared.contains(profile.groupKey), qPrintable(name));
            usedGroups << profile.groupKey;
            QVERIFY2(QFile::exists(builtProgramFolder() + "/images/" + profile.iconName), qPrintable(name));
            const QString extension = rootOf(profilesFolder() + '/' + name).firstChildElement("ext_name").text();
            QVERIFY2(categoryFormats().value(profile.groupKey).contains(extension), qPrintable(name + ' ' + extension));
            for (const char *language : {"en", "de", "fr", "ja"}) {
                QVERIFY2(!profile.name.in(language).isEmpty() && !profile.fullName.in(language).isEmpty()
                             && !profile.description.in(language).isEmpty(),
                         qPrintable(name + ' ' + language));
            }
        }
        QCOMPARE(usedGroups.size(), 15);  // every category but the user's has profiles

        // The formats of the general categories have a profile each.
        for (const QString &group : {QString("video"), QString("audio")}) {
            QStringList written;
            for (const CatalogueProfile &profile : files.profiles) {
                if (profile.groupKey == group)
                    written << rootOf(profilesFolder() + '/' + profile.fileName).firstChildElement("ext_name").text();
            }
            for (const QString &format : categoryFormats().value(group))
                QVERIFY2(written.contains(format), qPrintable(group + ' ' + format));
        }

        for (const char *list : {"recentused.xml", "userdefined.xml"}) {
            const QDomElement root = rootOf(profilesFolder() + '/' + QString(list));
            QVERIFY2(root.hasAttribute("unique"), list);
            for (QDomElement entry = root.firstChildElement("icon"); !entry.isNull(); entry = entry.nextSiblingElement("icon"))
                QVERIFY(QFile::exists(profilesFolder() + '/' + entry.attribute("xmlfilename")));
        }
    }

    void defaultSettingsConvert_data()
    {
        QTest::addColumn<QString>("fileName");
        for (const QString &file : shippedProfiles())
            QTest::newRow(qPrintable(file)) << file;
    }
    void defaultSettingsConvert()
    {
        QFETCH(QString, fileName);
        std::array<QComboBox, parameterCount> boxes;
        const ParameterCombos combos([&boxes](Parameter parameter) { return &boxes[std::size_t(parameter)]; });
        const std::optional<ProfileParameters> defaults = readProfileParameters(profilesFolder(), fileName);
        QVERIFY(defaults);
        showProfileParameters(*defaults, combos);
        ParameterChoice choice;
        for (const Parameter parameter : allParameters)
            choice.of(parameter) = choiceOf(*combos.of(parameter));
        choice.of(Parameter::Vaspect) = {"default", 0};

        QTemporaryDir outputs;
        ProbeStrings clipInfo;
        clipInfo.inputFolder = scratch.path() + '/';
        clipInfo.inputFileName = "clip.mp4";
        clipInfo.outputFolder = outputs.path() + '/';
        clipInfo.outputFileName = "clip." + defaults->extension.toLower();
        const QStringList arguments = composeJobArguments(clipInfo, "320x240", choice).toStringList();
        const QStringList command =
            buildJobCommand(commandSourceOf(arguments, {"1", "0", "1", clip, QString(), QString()}),
                            builtProgramFolder());

        QProcess encoder;
        encoder.setWorkingDirectory(builtProgramFolder());
        encoder.setProcessChannelMode(QProcess::MergedChannels);
        encoder.start(builtProgramFolder() + "/mrqenc", command);
        QVERIFY(encoder.waitForFinished(60000));
        const QString output = QString::fromUtf8(encoder.readAll());
        QVERIFY2(encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0, qPrintable(output));
        QStringList expected = {probedCodecName(choice.of(Parameter::Acodec).text)};
        if (!choice.of(Parameter::Vcodec).text.isEmpty())
            expected << probedCodecName(choice.of(Parameter::Vcodec).text);
        expected.sort();
        QCOMPARE(streamCodecNames(outputs.filePath(clipInfo.outputFileName)), expected);
    }
};

QTEST_MAIN(CatalogueShippedTest)
#include "test_parameters_shippedprofiles.moc"
