#include "profilefile.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {
// How a value list finds its default item.
enum class DefaultMatch {
    Contains,  // the last item that contains the default text
    FrameRate, // the same, each item but the last tested without its unit "fps"
    Channels,  // "1", "2" and "5.1" (or "6", as six channels) pick the first, second and third item
};

constexpr int frameRateUnitLength = 3;

std::optional<QDomDocument> parsedProfile(const QString &profilesFolder, const QString &fileName)
{
    if (!isProfileFileName(fileName)) {
        qDebug() << "can't open file" << fileName << "- profile names stay inside the profiles folder";
        return std::nullopt;
    }
    QFile file(QDir(profilesFolder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "can't open file" << fileName;
        return std::nullopt;
    }
    QDomDocument document;
    if (!document.setContent(&file, false)) {
        qDebug() << "load file error";
        return std::nullopt;
    }
    return document;
}

bool itemHoldsDefault(const QString &item, const QString &defaultText, bool lastItem, DefaultMatch match)
{
    const bool withoutUnit = match == DefaultMatch::FrameRate && !lastItem && item.size() >= frameRateUnitLength;
    return (withoutUnit ? item.chopped(frameRateUnitLength) : item).contains(defaultText);
}

int channelItemIndex(const QString &defaultText, int itemCount)
{
    if (itemCount == 1)
        return 0;
    int index = 0;
    if (defaultText == QLatin1String("2"))
        index = 1;
    else if (defaultText == QLatin1String("5.1") || defaultText == QLatin1String("6"))
        index = 2;
    return index < itemCount ? index : -1;
}

int defaultItemIndex(const QStringList &items, const QString &defaultText, DefaultMatch match)
{
    if (match == DefaultMatch::Channels)
        return channelItemIndex(defaultText, int(items.size()));
    int current = 0;
    for (int index = 0; index < items.size(); ++index) {
        if (itemHoldsDefault(items[index], defaultText, index == items.size() - 1, match))
            current = index;
    }
    return current;
}

// Fills 'combo' from the preset's value element 'tag': its "items" split at
// every "," (empty pieces included), its text the default. Without the
// element or its items the combo stays empty.
void fillValueCombo(QComboBox *combo, const QDomElement &preset, const QString &tag,
                    DefaultMatch match = DefaultMatch::Contains)
{
    const QDomElement element = preset.firstChildElement(tag);
    const QString itemsText = element.attribute(QStringLiteral("items"));
    if (itemsText.isEmpty())
        return;
    const QStringList items = itemsText.split(',');
    combo->addItems(items);
    combo->setCurrentIndex(defaultItemIndex(items, element.firstChild().nodeValue(), match));
}

// Offers the codec element's presets by name and makes the last one named by
// its "default" current (the first when none is). Returns the current preset;
// without presets the combo gets one empty item and no preset is returned.
QDomElement fillCodecCombo(QComboBox *combo, const QDomElement &codec)
{
    QList<QDomElement> presets;
    for (QDomElement preset = codec.firstChildElement(QStringLiteral("preset")); !preset.isNull();
         preset = preset.nextSiblingElement(QStringLiteral("preset")))
        presets << preset;
    if (presets.isEmpty()) {
        combo->addItem(QString());
        return {};
    }
    const QString defaultName = codec.attribute(QStringLiteral("default"));
    int current = 0;
    for (int index = 0; index < presets.size(); ++index) {
        const QString name = presets[index].attribute(QStringLiteral("name"));
        combo->addItem(name);
        if (name == defaultName)
            current = index;
    }
    combo->setCurrentIndex(current);
    return presets[current];
}
}

bool isProfileFileName(const QString &fileName)
{
    return !fileName.contains('/') && !fileName.contains(QLatin1String(".."));
}

std::optional<ProfileDefaults> readProfileFile(const QString &profilesFolder, const QString &fileName,
                                               const ProfileCombos &combos)
{
    for (QComboBox *combo : {combos.Vcodec, combos.VSize, combos.VBitrate, combos.VframeRate, combos.Acodec,
                             combos.ABitrate, combos.ASamplerate, combos.AChannels})
        combo->clear();
    const std::optional<QDomDocument> document = parsedProfile(profilesFolder, fileName);
    if (!document)
        return std::nullopt;
    const QDomElement root = document->documentElement();

    const QDomElement videoPreset = fillCodecCombo(combos.Vcodec, root.firstChildElement(QStringLiteral("vcodec")));
    fillValueCombo(combos.VSize, videoPreset, QStringLiteral("size"));
    fillValueCombo(combos.VBitrate, videoPreset, QStringLiteral("bitrate"));
    fillValueCombo(combos.VframeRate, videoPreset, QStringLiteral("frame_rate"), DefaultMatch::FrameRate);

    const QDomElement audioPreset = fillCodecCombo(combos.Acodec, root.firstChildElement(QStringLiteral("acodec")));
    fillValueCombo(combos.ASamplerate, audioPreset, QStringLiteral("sample_rate"));
    fillValueCombo(combos.ABitrate, audioPreset, QStringLiteral("bitrate"));
    fillValueCombo(combos.AChannels, audioPreset, QStringLiteral("channels"), DefaultMatch::Channels);

    return ProfileDefaults{combos.Vcodec->currentIndex(), combos.Acodec->currentIndex(),
                           root.firstChildElement(QStringLiteral("ext_name")).text()};
}
