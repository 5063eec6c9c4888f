// Reading a profile file's parameter part into the eight codec and parameter
// combos: small profiles written for each case, files that cannot be read, and
// the profiles the program ships.
#include "jobcore/codectables.h"
#include "parameters/parametercombos.h"
#include "parameters/profilefile.h"
#include "testmedia.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace {
// One combo as text: its items joined by ",", the current one in brackets.
QString describe(const QComboBox &combo)
{
    // Builds the text of one combo. An empty combo gives the empty string, and a combo with no
    // current item gives no brackets, as in "Mono,Stereo".
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << (index == combo.currentIndex() ? '[' + combo.itemText(index) + ']' : combo.itemText(index));
    return items.join(',');
}

// The items attribute and the element text go into the string as given, with no escaping.
QString valueElement(const QString &tag, const QString &items, const QString &defaultText)
{
    return QString("<%1 items=\"%2\">%3</%1>").arg(tag, items, defaultText);
}

QString videoPreset(const QString &name, const QString &values)
{
    return QString("<preset name=\"%1\">%2</preset>").arg(name, values);
}

// A preset with the usual size and bitrate lists and the given frame rates.
QString videoPresetWithFrameRates(const QString &items, const QString &defaultText)
{
    // The size list is Auto,320x240 with Auto as default, and the bitrate is a single 800K.
    // withAudio and withVideo expect exactly these two combos from it.
    return videoPreset("MPEG-4", valueElement("size", "Auto,320x240", "Auto") + valueElement("bitrate", "800K", "800K")
                                     + valueElement("frame_rate", items, defaultText));
}

QString audioPresetWithChannels(const QString &items, const QString &defaultText)
{
    // A single AAC preset with one 44100 sample rate and one 128K bitrate; only the channels vary
    // between rows.
    return QString("<preset name=\"AAC\">%1%2%3</preset>")
        .arg(valueElement("sample_rate", "44100", "44100"), valueElement("bitrate", "128K", "128K"),
             valueElement("channels", items, defaultText));
}

// The default attribute names the preset that becomes current and whose lists fill the combos.
QString codecElement(const QString &tag, const QString &defaultName, const QString &presets)
{
    return QString("<%1 default=\"%2\">%3</%1>").arg(tag, defaultName, presets);
}

// Wraps the parts in an XML declaration and a profile root, so each row only writes the elements
// it is about.
QString profile(const QString &parts)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile>\n" + parts + "\n</profile>\n";
}

// Expected to read as "[MPEG-4]", "[Auto],320x240", "[800K]" and "[Auto],25fps".
const QString plainVideo = codecElement("vcodec", "MPEG-4", videoPresetWithFrameRates("Auto,25fps", "Auto"));
// The channel default "2" is expected to select Stereo, which matches "Mono,[Stereo]" in
// audioCombos.
const QString plainAudio = codecElement("acodec", "AAC", audioPresetWithChannels("Mono,Stereo", "2"));

// The eight parameters profiles keep, in the order the tests list them.
const Parameter keptParameters[] = {Parameter::Vcodec, Parameter::VSize,       Parameter::VBitrate,
                                    Parameter::VframeRate, Parameter::Acodec, Parameter::ASamplerate,
                                    Parameter::ABitrate,   Parameter::AChannels};

// The eight combos' descriptions, in the order above.
using ComboTexts = QStringList;

// A choice of the eight texts in the order above.
ParameterChoice chosenTexts(const QStringList &texts)
{
    // The text at position i goes to the i-th parameter of keptParameters. Parameters beyond the
    // texts given keep an empty choice.
    ParameterChoice choice;
    for (qsizetype position = 0; position < texts.size(); ++position)
        choice.of(keptParameters[position]).text = texts[position];
    return choice;
}
}

// Reads profiles into real QComboBox widgets through ParameterCombos and then checks the combos'
// text.
class ProfileFileTest : public QObject {
    Q_OBJECT

    std::array<QComboBox, 8> comboBoxes;
    // Any parameter not in keptParameters, Vaspect included, is sent to this box, so reading a
    // profile never touches the eight combos through it.
    QComboBox aspectBox; // profiles do not keep the aspect

    // The box for a parameter is the one at that parameter's place in keptParameters. That is why
    // comboBoxes[0], [4] and [7] are the video codec, the audio codec and the channels below.
    ParameterCombos combos()
    {
        return ParameterCombos([this](Parameter parameter) {
            const auto place = std::find(std::begin(keptParameters), std::end(keptParameters), parameter);
            return place == std::end(keptParameters) ? &aspectBox : &comboBoxes[place - std::begin(keptParameters)];
        });
    }
    // Lists the texts in keptParameters order, the same order as the rows' expected lists.
    ComboTexts comboTexts() const
    {
        ComboTexts texts;
        for (const QComboBox &combo : comboBoxes)
            texts << describe(combo);
        return texts;
    }
    // Leftovers of an earlier profile, which every read replaces.
    void fillWithLeftovers()
    {
        // Each call adds two more items without clearing. Since init runs it before the tests, no
        // expected text containing "left" or "over" proves that showProfileParameters replaces
        // every combo's items.
        for (QComboBox &combo : comboBoxes)
            combo.addItems({"left", "over"});
    }

private slots:
    void init() { fillWithLeftovers(); }

    // Combos in the order Vcodec, VSize, VBitrate, VframeRate, Acodec,
    // ASamplerate, ABitrate, AChannels.
    void readsTheParameterPart_data()
    {
        // The expected combo texts, the codec indexes as read, and the extension as written in the
        // file.
        QTest::addColumn<QString>("parts");
        QTest::addColumn<ComboTexts>("expected");
        QTest::addColumn<int>("videoCodecIndex");
        QTest::addColumn<int>("audioCodecIndex");
        QTest::addColumn<QString>("extension");

        // What plainAudio is expected to show: one current item in each list, with Stereo selected
        // from the "2".
        const QString audioCombos[] = {"[AAC]", "[44100]", "[128K]", "Mono,[Stereo]"};
        // Builds a row whose four video combos vary while the audio is plainAudio's.
        auto withAudio = [&audioCombos](const QString &vcodec, const QString &size, const QString &bitrate,
                                        const QString &frameRate) {
            return ComboTexts{vcodec, size, bitrate, frameRate, audioCombos[0], audioCombos[1], audioCombos[2],
                              audioCombos[3]};
        };
        // The mirror of withAudio: plainVideo's four combos are fixed and the four audio ones
        // vary.
        auto withVideo = [](const QString &acodec, const QString &sampleRate, const QString &bitrate,
                            const QString &channels) {
            return ComboTexts{"[MPEG-4]", "[Auto],320x240", "[800K]", "[Auto],25fps", acodec, sampleRate, bitrate,
                              channels};
        };
        // Adds one row in which only the frame rate list and its default change.
        auto frameRates = [&](const char *row, const QString &items, const QString &defaultText,
                              const QString &expected) {
            QTest::newRow(row) << profile(codecElement("vcodec", "MPEG-4", videoPresetWithFrameRates(items, defaultText))
                                          + plainAudio)
                               << withAudio("[MPEG-4]", "[Auto],320x240", "[800K]", expected) << 0 << 0 << "";
        };
        // Adds one row in which only the channel list and its default change.
        auto channels = [&](const char *row, const QString &items, const QString &defaultText, const QString &expected) {
            QTest::newRow(row) << profile(plainVideo + codecElement("acodec", "AAC", audioPresetWithChannels(items, defaultText)))
                               << withVideo("[AAC]", "[44100]", "[128K]", expected) << 0 << 0 << "";
        };

        // The extension must come back with the letter case written in the file, "mP4".
        QTest::newRow("every part, extension as written")
            << profile(plainVideo + plainAudio + "<ext_name>mP4</ext_name>")
            << withAudio("[MPEG-4]", "[Auto],320x240", "[800K]", "[Auto],25fps") << 0 << 0 << "mP4";
        // "1200K" contains "200K", yet the exact item wins. The preset has no frame_rate element,
        // so the frame rate combo is expected to be empty.
        QTest::newRow("default: the item equal to it, not one containing it")
            << profile(codecElement("vcodec", "MPEG-4",
                                    videoPreset("MPEG-4", valueElement("size", "Auto,320x240,640x480", "640x480")
                                                              + valueElement("bitrate", "200K,400K,800K,1200K,1800K", "200K")))
                       + plainAudio)
            << withAudio("[MPEG-4]", "Auto,320x240,[640x480]", "[200K],400K,800K,1200K,1800K", "") << 0 << 0 << "";
        // "200" equals no item but is contained in 1200K and 2000K, and the later of the two,
        // 2000K, becomes current.
        QTest::newRow("default equal to no item: the last item containing it")
            << profile(codecElement("vcodec", "MPEG-4", videoPreset("MPEG-4", valueElement("bitrate", "400K,1200K,1800K,2000K", "200")))
                       + plainAudio)
            << withAudio("[MPEG-4]", "", "400K,1200K,1800K,[2000K]", "") << 0 << 0 << "";
        // "48000" contains "8000", so an exact match has to be found ahead of containment.
        QTest::newRow("sample rate 8000 is not 48000")
            << profile(plainVideo + codecElement("acodec", "AAC", "<preset name=\"AAC\">"
                                                   + valueElement("sample_rate", "8000,48000", "8000") + "</preset>"))
            << withVideo("[AAC]", "[8000],48000", "", "") << 0 << 0 << "";
        // "1x1" matches and is contained in no item, so the first item, 320x240, becomes current.
        QTest::newRow("default in no item: the first")
            << profile(codecElement("vcodec", "MPEG-4", videoPreset("MPEG-4", valueElement("size", "320x240,640x480", "1x1")))
                       + plainAudio)
            << withAudio("[MPEG-4]", "[320x240],640x480", "", "") << 0 << 0 << "";
        // An empty default is expected to select the last item, 800K.
        QTest::newRow("default empty: the last item")
            << profile(codecElement("vcodec", "MPEG-4", videoPreset("MPEG-4", valueElement("bitrate", "400K,800K", "")))
                       + plainAudio)
            << withAudio("[MPEG-4]", "", "400K,[800K]", "") << 0 << 0 << "";
        // "a,,b, c," is expected to give five items, "a", "", "b", " c" and "", with nothing
        // trimmed or dropped. Joined again, they rebuild the same string.
        QTest::newRow("items split at every comma, blanks kept")
            << profile(codecElement("vcodec", "MPEG-4", videoPreset("MPEG-4", valueElement("size", "a,,b, c,", "b")))
                       + plainAudio)
            << withAudio("[MPEG-4]", "a,,[b], c,", "", "") << 0 << 0 << "";
        // The element text "Auto" alone adds no item.
        QTest::newRow("no items attribute: empty combo")
            << profile(codecElement("vcodec", "MPEG-4", videoPreset("MPEG-4", "<size>Auto</size>")) + plainAudio)
            << withAudio("[MPEG-4]", "", "", "") << 0 << 0 << "";

        // "25" selects "25fps" even though the file omits the unit.
        frameRates("frame rate found without its unit", "Auto,23.976fps,25fps,29.97fps,30fps", "25",
                   "Auto,23.976fps,[25fps],29.97fps,30fps");
        frameRates("frame rate Auto: the first", "Auto,23.976fps,25fps,29.97fps,30fps", "Auto",
                   "[Auto],23.976fps,25fps,29.97fps,30fps");
        // The last item is expected to be found both as written, "30fps", and without its unit,
        // "30".
        frameRates("frame rate: the last item tested whole", "Auto,25fps,30fps", "30fps", "Auto,25fps,[30fps]");
        frameRates("frame rate: the last item is found too", "Auto,25fps,30fps", "30", "Auto,25fps,[30fps]");
        // "5" must not land on "25fps", and "25fps" must not land on "12.5fps".
        frameRates("frame rate 5 is not 25", "Auto,5fps,25fps", "5", "Auto,[5fps],25fps");
        frameRates("frame rate 25fps is not 12.5fps", "12.5fps,25fps", "25fps", "12.5fps,[25fps]");

        // A count or a name selects the matching channel item: 1 gives Mono, 2 Stereo, 6 or 5.1
        // gives 5.1. Another number or an empty default gives Mono.
        channels("channels 1: Mono", "Mono,Stereo,5.1", "1", "[Mono],Stereo,5.1");
        channels("channels 2: Stereo", "Mono,Stereo,5.1", "2", "Mono,[Stereo],5.1");
        channels("channels 5.1", "Mono,Stereo,5.1", "5.1", "Mono,Stereo,[5.1]");
        channels("channels 6: 5.1", "Mono,Stereo,5.1", "6", "Mono,Stereo,[5.1]");
        channels("channels named: that item", "Mono,Stereo,5.1", "Stereo", "Mono,[Stereo],5.1");
        channels("channels other text: Mono", "Mono,Stereo,5.1", "4", "[Mono],Stereo,5.1");
        channels("channels empty: Mono", "Mono,Stereo,5.1", "", "[Mono],Stereo,5.1");
        // With only two items, 5.1 selects nothing, and describe then shows no brackets.
        channels("channels 5.1 of two: none current", "Mono,Stereo", "5.1", "Mono,Stereo");
        // A single item becomes current whatever the default says.
        channels("channels one item: current", "Stereo", "1", "[Stereo]");

        // Without a default attribute, the only preset becomes current.
        QTest::newRow("one preset without default")
            << profile("<vcodec>" + videoPreset("FLV", valueElement("size", "320x240", "320x240")) + "</vcodec>"
                       + plainAudio)
            << withAudio("[FLV]", "[320x240]", "", "") << 0 << 0 << "";
        // Xvid names no preset, so the first preset, MPEG-4, and its 320x240 list are used.
        QTest::newRow("default names no preset: the first, its lists")
            << profile(codecElement("vcodec", "Xvid",
                                    videoPreset("MPEG-4", valueElement("size", "320x240", "320x240"))
                                        + videoPreset("FLV", valueElement("size", "640x480", "640x480")))
                       + plainAudio)
            << withAudio("[MPEG-4],FLV", "[320x240]", "", "") << 0 << 0 << "";
        // Two presets carry the name FLV, and the later one is expected to win: index 2 in the
        // codec list, with its 640x480 size.
        QTest::newRow("two presets named by default: the later, its lists")
            << profile(codecElement("vcodec", "FLV",
                                    videoPreset("FLV", valueElement("size", "176x144", "176x144"))
                                        + videoPreset("MPEG-4", valueElement("size", "320x240", "320x240"))
                                        + videoPreset("FLV", valueElement("size", "640x480", "640x480")))
                       + plainAudio)
            << withAudio("FLV,MPEG-4,[FLV]", "[640x480]", "", "") << 2 << 0 << "";
        // The comment and the note element are not presets, so the codec list has two items and
        // FLV sits at index 1.
        QTest::newRow("default preset second: its lists, other nodes ignored")
            << profile(codecElement("vcodec", "FLV",
                                    "<!-- comment -->" + videoPreset("MPEG-4", valueElement("size", "320x240", "320x240"))
                                        + "<note name=\"FLV\"/>" + videoPreset("FLV", valueElement("size", "640x480", "640x480")))
                       + plainAudio)
            << withAudio("MPEG-4,[FLV]", "[640x480]", "", "") << 1 << 0 << "";
        // The codec combo gets one empty current item, "[]", and the video lists stay empty.
        QTest::newRow("no vcodec: one empty codec item")
            << profile(plainAudio) << withAudio("[]", "", "", "") << 0 << 0 << "";
        QTest::newRow("codec without presets: one empty codec item")
            << profile(codecElement("vcodec", "MPEG-4", "") + plainAudio) << withAudio("[]", "", "", "") << 0 << 0 << "";
        // The audio side behaves the same way: one empty codec item and empty audio lists.
        QTest::newRow("no acodec: one empty codec item")
            << profile(plainVideo) << withVideo("[]", "", "", "") << 0 << 0 << "";
    }
    void readsTheParameterPart()
    {
        QFETCH(QString, parts);
        QTemporaryDir folder;
        // Each row gets its own temporary folder, and the profile is read from there by folder and
        // file name.
        writeFile(folder.filePath("case.format.xml"), parts);

        const std::optional<ProfileParameters> parameters = readProfileParameters(folder.path(), "case.format.xml");
        QVERIFY(parameters);
        showProfileParameters(*parameters, combos());
        QTEST(comboTexts(), "expected");
        // The indexes are compared on the read parameters themselves, apart from what the combos
        // show.
        QTEST(parameters->of(Parameter::Vcodec).current, "videoCodecIndex");
        QTEST(parameters->of(Parameter::Acodec).current, "audioCodecIndex");
        QTEST(parameters->extension, "extension");
    }

    void unreadableProfilesChangeNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        // A folder named like a profile must not be read as one.
        QTest::newRow("missing") << "missing.format.xml";
        QTest::newRow("a folder") << "folder.format.xml";
        QTest::newRow("not well-formed") << "broken.format.xml";
        // outside.format.xml exists and is well formed, so only its path outside the profiles
        // folder can make the read fail.
        QTest::newRow("parent folder") << "../outside.format.xml";
        // This file exists in the profiles folder and is well formed, yet any ".." in the name is
        // expected to be refused.
        QTest::newRow("dots inside the name") << "a..b.format.xml";
        // sub/inside.format.xml exists, so the refusal is about the sub-folder.
        QTest::newRow("sub-folder") << "sub/inside.format.xml";
        // The empty name is replaced with a full path in the test, because the temporary folder is
        // only known when the row runs.
        QTest::newRow("absolute path") << "";
    }
    void unreadableProfilesChangeNothing()
    {
        QFETCH(QString, fileName);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("profiles/sub"));
        QVERIFY(QDir(root.path()).mkpath("profiles/folder.format.xml"));
        const QString profiles = root.filePath("profiles");
        const QString wellFormed = profile(plainVideo + plainAudio + "<ext_name>mp4</ext_name>");
        writeFile(root.filePath("outside.format.xml"), wellFormed);
        writeFile(profiles + "/sub/inside.format.xml", wellFormed);
        writeFile(profiles + "/a..b.format.xml", wellFormed);
        // The vcodec element is never closed, so the file is not well formed.
        writeFile(profiles + "/broken.format.xml", "<profile><vcodec default=\"MPEG-4\"></profile>");
        if (fileName.isEmpty())
            fileName = profiles + "/sub/inside.format.xml";

        // Every row must give no parameters at all.
        QVERIFY(!readProfileParameters(profiles, fileName));
    }

    // The shipped profiles offer codecs the encoder tables know, and a default
    // in every list.
    void shippedProfilesAreUsable_data()
    {
        QTest::addColumn<QString>("fileName");
        // The rows come from the built profiles folder, and mp4_video.format.xml must be among
        // them.
        const QDir profiles(builtProgramFolder() + "/profiles");
        const QStringList files = profiles.entryList({"*.format.xml"}, QDir::Files);
        QVERIFY(files.contains("mp4_video.format.xml"));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    void shippedProfilesAreUsable()
    {
        QFETCH(QString, fileName);
        const QString profiles = builtProgramFolder() + "/profiles";
        const std::optional<ProfileParameters> parameters = readProfileParameters(profiles, fileName);
        QVERIFY(parameters);
        showProfileParameters(*parameters, combos());
        QVERIFY(!parameters->extension.isEmpty());

        // A profile of sound alone has no video codec: one empty item.
        const QComboBox &videoCodec = comboBoxes[0];
        // A sound-only profile shows a single empty codec item, and its video codecs are then not
        // checked.
        const bool soundAlone = videoCodec.count() == 1 && videoCodec.itemText(0).isEmpty();
        for (int index = 0; index < videoCodec.count() && !soundAlone; ++index)
            QVERIFY2(!videoCodecArguments(videoCodec.itemText(index)).isEmpty(),
                     qPrintable(videoCodec.itemText(index)));
        // Each audio codec item must be known to audioCodecName.
        const QComboBox &audioCodec = comboBoxes[4];
        for (int index = 0; index < audioCodec.count(); ++index)
            QVERIFY2(!audioCodecName(audioCodec.itemText(index)).isEmpty(), qPrintable(audioCodec.itemText(index)));
        // A combo with items must have a current one, which means every list in every shipped
        // profile has a default.
        for (const QComboBox &combo : comboBoxes)
            QVERIFY2(combo.count() == 0 || combo.currentIndex() >= 0, qPrintable(describe(combo)));
        // The channel items must be Mono, Stereo and 5.1, each in its own position.
        const QComboBox &channels = comboBoxes[7];
        for (int index = 0; index < channels.count(); ++index)
            QCOMPARE(channels.itemText(index), QStringList({"Mono", "Stereo", "5.1"}).at(index));
    }

    // Saved choices read back as they were saved; other presets, the items and
    // the catalogue fields stay.
    void writtenSettingsReadBack()
    {
        QTemporaryDir folder;
        // MPEG-4 is the default, and FLV has lists of its own, so choosing FLV decides which lists
        // the combos show afterwards.
        const QString video = codecElement("vcodec", "MPEG-4",
                                           videoPresetWithFrameRates("Auto,15fps,25fps", "Auto")
                                               + videoPreset("FLV", valueElement("size", "320x240,640x480", "640x480")
                                                                        + valueElement("bitrate", "400K,800K", "800K")
                                                                        + valueElement("frame_rate", "Auto,15fps", "Auto")));
        const QString audio = codecElement("acodec", "AAC", audioPresetWithChannels("Mono,Stereo,5.1", "2"));
        // The name and ext_name elements are catalogue fields that writing the settings must not
        // disturb.
        writeFile(folder.filePath("user.user.xml"), profile("<name>Mine</name>" + video + audio + "<ext_name>flv</ext_name>"));

        // Choosing FLV is expected to make it the codec default and to write 320x240, 400K and
        // 15fps into FLV's own lists.
        QVERIFY(writeProfileSettings(folder.path(), "user.user.xml",
                                     chosenTexts({"FLV", "320x240", "400K", "15fps", "AAC", "44100", "128K", "5.1"})));
        const std::optional<ProfileParameters> parameters = readProfileParameters(folder.path(), "user.user.xml");
        QVERIFY(parameters);
        showProfileParameters(*parameters, combos());
        // The combos now show FLV's lists with the chosen items current, and AAC's channels with
        // 5.1 current.
        QCOMPARE(comboTexts(), ComboTexts({"MPEG-4,[FLV]", "[320x240],640x480", "[400K],800K", "Auto,[15fps]", "[AAC]",
                                           "[44100]", "[128K]", "Mono,Stereo,[5.1]"}));
        QCOMPARE(parameters->extension, QString("flv"));
        // The items attribute of the channels stays as it was, and only the element text changes
        // to 5.1.
        QVERIFY(readFile(folder.filePath("user.user.xml")).contains("<channels items=\"Mono,Stereo,5.1\">5.1</channels>"));
    }

    void writerLeavesWhatItCannotMatch()
    {
        QTemporaryDir folder;
        const QString text = profile(plainVideo + plainAudio);
        writeFile(folder.filePath("p.user.xml"), text);
        // Only AAC matches an item. Every other text matches nothing, and the file's defaults are
        // expected to stay as they were.
        QVERIFY(writeProfileSettings(folder.path(), "p.user.xml", chosenTexts({"Xvid", "1x1", "1K", "1fps", "AAC", "8000", "8K", "Joint"})));
        const std::optional<ProfileParameters> parameters = readProfileParameters(folder.path(), "p.user.xml");
        QVERIFY(parameters);
        // MPEG-4 stays at index 0, Auto at index 0, and Stereo, from the default "2", at index 1.
        QCOMPARE(parameters->of(Parameter::Vcodec), (ProfileChoices{{"MPEG-4"}, 0}));
        QCOMPARE(parameters->of(Parameter::VframeRate), (ProfileChoices{{"Auto", "25fps"}, 0}));
        QCOMPARE(parameters->of(Parameter::AChannels), (ProfileChoices{{"Mono", "Stereo"}, 1}));

        writeFile(folder.filePath("broken.user.xml"), "<profile>");
        // A file that is not well formed makes the write fail, and its bytes are left exactly as
        // they were.
        QVERIFY(!writeProfileSettings(folder.path(), "broken.user.xml", ParameterChoice()));
        QCOMPARE(readFile(folder.filePath("broken.user.xml")), QByteArray("<profile>"));
    }

private:
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty QByteArray.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        // A failed open marks the test failed, but QVERIFY returns only from this helper.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

// QTEST_MAIN, not the GUI-less main, because the combos are widgets.
QTEST_MAIN(ProfileFileTest)
#include "test_parameters_profilefile.moc"
