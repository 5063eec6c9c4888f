#include "profilefile.h"

#include "catalogue/profilename.h"
#include "jobcore/jobparameters.h"
#include "parameters/parametercombos.h"
#include "platform/ownfiles.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <functional>

namespace {
std::optional<QDomDocument> parsedProfile(const QString &profilesFolder, const QString &fileName)
{
    // A profile name stays inside the profiles folder.
    if (!isProfileFileName(fileName))
        return std::nullopt;
    QFile file(QDir(profilesFolder).filePath(fileName));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, false))
        return std::nullopt;
    return document;
}

int lastIndexWhere(const QStringList &items, const std::function<bool(const QString &)> &test)
{
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
        if (test(items[index]))
            return int(index);
    }
    return -1;
}

int channelPosition(const QString &defaultText)
{
    if (defaultText == QLatin1String("2"))
        return 1;
    if (defaultText == QLatin1String("5.1") || defaultText == QLatin1String("6"))
        return 2;
    return 0;
}

// An item equal to the default wins ("200K" picks 200K, not 1200K); only when
// none is, the last item containing the default, and else the first item.
int defaultItemIndex(const QStringList &items, const QString &defaultText, DefaultMatch match)
{
    if (items.isEmpty())
        return -1;
    const auto shown = [match](const QString &item) {
        return match == DefaultMatch::FrameRate ? JobParameters::withoutFrameRateUnit(item) : item;
    };
    const int exact = lastIndexWhere(items, [&](const QString &item) {
        return item == defaultText || shown(item) == defaultText;
    });
    if (exact >= 0)
        return exact;
    if (match == DefaultMatch::Channels) {
        if (items.size() == 1)
            return 0;
        const int position = channelPosition(defaultText);
        return position < items.size() ? position : -1;
    }
    return qMax(0, lastIndexWhere(items, [&](const QString &item) { return shown(item).contains(defaultText); }));
}

// The preset's value element 'tag': its "items" split at every "," (empty
// pieces included), its text the default. Without the element or its items
// the list stays empty.
ProfileChoices valueChoices(const QDomElement &preset, const QString &tag, DefaultMatch match = DefaultMatch::Plain)
{
    const QDomElement element = preset.firstChildElement(tag);
    const QString itemsText = element.attribute(QStringLiteral("items"));
    if (itemsText.isEmpty())
        return {};
    const QStringList items = itemsText.split(',');
    return {items, defaultItemIndex(items, element.firstChild().nodeValue(), match)};
}

// The codec element's "preset" children by name, the last one named by its
// "default" current (the first when none is); other nodes are ignored.
// Without presets the list holds one empty item.
ProfileChoices codecChoices(const QDomElement &codec, QDomElement *currentPreset)
{
    const QString defaultName = codec.attribute(QStringLiteral("default"));
    ProfileChoices choices;
    for (QDomElement preset = codec.firstChildElement(QStringLiteral("preset")); !preset.isNull();
         preset = preset.nextSiblingElement(QStringLiteral("preset"))) {
        const QString name = preset.attribute(QStringLiteral("name"));
        if (choices.items.isEmpty() || name == defaultName) {
            choices.current = int(choices.items.size());
            *currentPreset = preset;
        }
        choices.items << name;
    }
    if (choices.items.isEmpty())
        return {{QString()}, 0};
    return choices;
}

void showChoices(QComboBox *combo, const ProfileChoices &choices)
{
    combo->clear();
    combo->addItems(choices.items);
    combo->setCurrentIndex(choices.current);
}

// One value element of a preset as the writer stores it.
struct StoredValue {
    QString tag;
    QString value;
    bool addToItems = false; // a value typed by the user joins the element's items
};

// Replaces the element's text; an element without one, or a missing element,
// stays as it is. A value to add to the items that is not among them is
// appended, so that reading the file back chooses it.
void setValueText(const QDomElement &preset, const StoredValue &stored)
{
    QDomElement element = preset.firstChildElement(stored.tag);
    QDomNode text = element.firstChild();
    if (text.isNull() || stored.value.isNull())
        return;
    text.setNodeValue(stored.value);
    const QString itemsText = element.attribute(QStringLiteral("items"));
    if (stored.addToItems && !itemsText.isEmpty() && !itemsText.split(',').contains(stored.value))
        element.setAttribute(QStringLiteral("items"), itemsText + ',' + stored.value);
}

// The codec part's "default" names the chosen codec, and that preset's
// values take the chosen ones; without such a preset the part stays.
void writeCodecPart(QDomElement codec, const QString &codecName, const QList<StoredValue> &values)
{
    if (codec.isNull())
        return;
    for (QDomElement preset = codec.firstChildElement(QStringLiteral("preset")); !preset.isNull();
         preset = preset.nextSiblingElement(QStringLiteral("preset"))) {
        if (preset.attribute(QStringLiteral("name")) != codecName)
            continue;
        codec.setAttribute(QStringLiteral("default"), codecName);
        for (const StoredValue &value : values)
            setValueText(preset, value);
        return;
    }
}

// The codec parameters, whose presets are their lists.
QList<Parameter> codecParameters()
{
    QList<Parameter> codecs;
    for (const Parameter parameter : allParameters) {
        const ProfileElement &element = parameterRow(parameter).profile;
        if (element.codecPart && !element.valueTag)
            codecs << parameter;
    }
    return codecs;
}

// The parameters whose values a preset of the codec's part keeps.
QList<Parameter> presetParameters(Parameter codec)
{
    const char *part = parameterRow(codec).profile.codecPart;
    QList<Parameter> values;
    for (const Parameter parameter : allParameters) {
        const ProfileElement &element = parameterRow(parameter).profile;
        if (element.valueTag && qstrcmp(element.codecPart, part) == 0)
            values << parameter;
    }
    return values;
}

QDomElement codecPartElement(const QDomElement &root, Parameter codec)
{
    return root.firstChildElement(QLatin1String(parameterRow(codec).profile.codecPart));
}

// The codec's presets and the values of its default preset.
void readCodecPart(const QDomElement &root, Parameter codec, ProfileParameters &parameters)
{
    QDomElement preset;
    parameters.of(codec) = codecChoices(codecPartElement(root, codec), &preset);
    for (const Parameter parameter : presetParameters(codec)) {
        const ProfileElement &element = parameterRow(parameter).profile;
        parameters.of(parameter) = valueChoices(preset, QLatin1String(element.valueTag), element.match);
    }
}

QList<StoredValue> storedValues(const ParameterChoice &choice, Parameter codec)
{
    QList<StoredValue> values;
    for (const Parameter parameter : presetParameters(codec)) {
        const ParameterRow &row = parameterRow(parameter);
        const QString &text = choice.of(parameter).text;
        values.append({QLatin1String(row.profile.valueTag), row.profile.storedText ? row.profile.storedText(text) : text,
                       typable(parameter)});
    }
    return values;
}
}

std::optional<ProfileParameters> readProfileParameters(const QString &profilesFolder, const QString &fileName)
{
    const std::optional<QDomDocument> document = parsedProfile(profilesFolder, fileName);
    if (!document)
        return std::nullopt;
    const QDomElement root = document->documentElement();
    ProfileParameters parameters;

    for (const Parameter codec : codecParameters())
        readCodecPart(root, codec, parameters);
    parameters.extension = root.firstChildElement(QStringLiteral("ext_name")).text();
    return parameters;
}

void showProfileParameters(const ProfileParameters &parameters, const ParameterCombos &combos)
{
    for (const Parameter parameter : allParameters) {
        if (keptByProfiles(parameter))
            showChoices(combos.of(parameter), parameters.of(parameter));
    }
}

bool writeProfileSettings(const QString &profilesFolder, const QString &fileName, const ParameterChoice &choice)
{
    std::optional<QDomDocument> document = parsedProfile(profilesFolder, fileName);
    if (!document)
        return false;
    const QDomElement root = document->documentElement();
    for (const Parameter codec : codecParameters())
        writeCodecPart(codecPartElement(root, codec), choice.of(codec).text, storedValues(choice, codec));

    // In place of the file, or of a link at its name, never through the link.
    return platform::replaceFile(QDir(profilesFolder).filePath(fileName), document->toByteArray(4));
}
