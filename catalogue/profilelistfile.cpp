#include "profilelistfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QString entryTag = QStringLiteral("icon");
constexpr int indentation = 4;

QDomElement newEntryElement(QDomDocument &document, const ProfileListEntry &entry)
{
    QDomElement element = document.createElement(entryTag);
    element.setAttribute(QStringLiteral("iconname"), entry.iconName);
    element.setAttribute(QStringLiteral("tooltip"), entry.description);
    element.setAttribute(QStringLiteral("xmlfilename"), entry.profileFile);
    element.appendChild(document.createTextNode(entry.text));
    return element;
}

// A name beside the file that no earlier set-aside file holds.
QString setAsideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = path + QStringLiteral(".broken-") + stamp;
    for (int number = 2; QFile::exists(name); ++number)
        name = path + QStringLiteral(".broken-") + stamp + '-' + QString::number(number);
    return name;
}
}

ProfileListFile::ProfileListFile(const QString &path, const QString &rootName, const QString &groupKey)
    : path(path)
    , rootName(rootName)
    , freshGroupKey(groupKey)
{
    startFresh();
}

void ProfileListFile::startFresh()
{
    document = QDomDocument();
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(rootName);
    root.setAttribute(QStringLiteral("unique"), freshGroupKey);
    document.appendChild(root);
}

ProfileListFile::ReadResult ProfileListFile::read()
{
    startFresh();
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return ReadResult::NotFound;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return ReadResult::Unreadable;
    }
    QDomDocument parsed;
    if (parsed.setContent(&file) && !parsed.documentElement().isNull()) {
        document = parsed;
        return ReadResult::Read;
    }
    file.close();
    if (!QFile::rename(path, setAsideName(path))) {
        error = QCoreApplication::translate("ComboBox", "%1 cannot be read and cannot be set aside").arg(QDir::toNativeSeparators(path));
        return ReadResult::Unreadable;
    }
    return ReadResult::SetAside;
}

QString ProfileListFile::groupKey() const
{
    return document.documentElement().attribute(QStringLiteral("unique"));
}

QList<QDomElement> ProfileListFile::entryElements() const
{
    QList<QDomElement> elements;
    for (QDomElement element = document.documentElement().firstChildElement(entryTag); !element.isNull();
         element = element.nextSiblingElement(entryTag))
        elements << element;
    return elements;
}

QList<ProfileListEntry> ProfileListFile::entries(int limit) const
{
    QList<ProfileListEntry> found;
    for (const QDomElement &element : entryElements()) {
        if (limit >= 0 && found.size() >= limit)
            break;
        found.append({element.text(), element.attribute(QStringLiteral("iconname")),
                      element.attribute(QStringLiteral("tooltip")), element.attribute(QStringLiteral("xmlfilename"))});
    }
    return found;
}

void ProfileListFile::prepend(const ProfileListEntry &entry)
{
    QDomElement root = document.documentElement();
    root.insertBefore(newEntryElement(document, entry), root.firstChild());
}

int ProfileListFile::removeEntries(const QString &text)
{
    int removed = 0;
    for (QDomElement &element : entryElements()) {
        if (element.text() == text) {
            document.documentElement().removeChild(element);
            ++removed;
        }
    }
    return removed;
}

int ProfileListFile::keepFirst(int count)
{
    const QList<QDomElement> elements = entryElements();
    for (qsizetype index = elements.size() - 1; index >= count; --index)
        document.documentElement().removeChild(elements[index]);
    return int(qMax<qsizetype>(0, elements.size() - count));
}

bool ProfileListFile::write()
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.write(document.toByteArray(indentation));
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
