#include "profilelistfile.h"

#include "filefailure.h"
#include "model.h"
#include "profileroles.h"
#include "platform/ownfiles.h"
#include "platform/regularfile/regularfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <cerrno>

namespace {
const QString entryTag = QStringLiteral("icon");
const QString declarationTarget = QStringLiteral("xml");
const QString utf8Declaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
constexpr int indentation = 4;
constexpr int definedListLimit = 1000;

void copyAttributes(const QXmlStreamReader &reader, QDomElement &element)
{
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

// Copies the element the reader stands on, with everything inside it, under 'parent'.
void copyElement(QXmlStreamReader &reader, QDomDocument &document, QDomNode parent)
{
    QDomElement element = document.createElement(reader.qualifiedName().toString());
    copyAttributes(reader, element);
    parent.appendChild(element);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            copyElement(reader, document, element);
            break;
        case QXmlStreamReader::EndElement:
            return;
        case QXmlStreamReader::Characters:
            element.appendChild(reader.isCDATA() ? QDomNode(document.createCDATASection(reader.text().toString()))
                                                 : QDomNode(document.createTextNode(reader.text().toString())));
            break;
        case QXmlStreamReader::Comment:
            element.appendChild(document.createComment(reader.text().toString()));
            break;
        default:
            break;
        }
    }
}

QDomElement newEntryElement(QDomDocument &document, const ProfileListEntry &entry)
{
    QDomElement element = document.createElement(entryTag);
    element.setAttribute(QStringLiteral("iconname"), entry.iconName);
    element.setAttribute(QStringLiteral("tooltip"), entry.description);
    element.setAttribute(QStringLiteral("xmlfilename"), entry.profileFile);
    element.appendChild(document.createTextNode(entry.text));
    return element;
}

// The translated 'text' naming the file 'path' and why it failed.
QString failureText(const char *text, const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ComboBox", text).arg(QDir::toNativeSeparators(path), reason);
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

ProfileListFile::ProfileListFile(const QString &path, const QString &rootName, const QString &groupKey, int entryLimit)
    : path(path)
    , rootName(rootName)
    , freshGroupKey(groupKey)
    , entryLimit(entryLimit)
{
    startFresh();
}

void ProfileListFile::startFresh()
{
    document = QDomDocument();
    document.appendChild(document.createProcessingInstruction(declarationTarget, utf8Declaration));
    QDomElement root = document.createElement(rootName);
    root.setAttribute(QStringLiteral("unique"), freshGroupKey);
    document.appendChild(root);
}

ProfileListFile::ReadResult ProfileListFile::read()
{
    startFresh();
    if (!QFileInfo::exists(path))
        return ReadResult::NotFound;
    const platform::OpenedFile opened = platform::openRegularFile(QFile::encodeName(path).constData());
    if (!opened.isOpen()) {
        error = failureText(QT_TRANSLATE_NOOP("ComboBox", "The profile list %1 cannot be read: %2.\nMove it out of "
                                                          "the way to start the list afresh, or make it a file "
                                                          "you may read."),
                            path, openingFailureReason(opened));
        return ReadResult::Unreadable;
    }
    QFile file;
    file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (file.size() == 0)
        return ReadResult::NotFound;
    QXmlStreamReader reader(&file);
    if (readKeptPart(reader))
        return ReadResult::Read;
    startFresh();
    file.close();
    if (!QFile::rename(path, setAsideName(path))) {
        error = QCoreApplication::translate("ComboBox", "%1 cannot be read and cannot be set aside").arg(QDir::toNativeSeparators(path));
        return ReadResult::Unreadable;
    }
    return ReadResult::SetAside;
}

namespace {
// Whether the root holds another entry after the reader's place; what stands
// between is skipped unread.
bool hasFurtherEntry(QXmlStreamReader &reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == entryTag)
            return true;
        reader.skipCurrentElement();
    }
    return false;
}
}

// Reads the declaration, the root and its nodes up to the last kept entry into
// the document. False when that part is not well-formed or there is no root.
bool ProfileListFile::readKeptPart(QXmlStreamReader &reader)
{
    document = QDomDocument();
    entriesLeftUnread = false;
    QDomElement root;
    int keptEntries = 0;
    while (!reader.atEnd() && keptEntries < entryLimit) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                QString declaration = QStringLiteral("version=\"%1\"").arg(reader.documentVersion());
                if (!reader.documentEncoding().isEmpty())
                    declaration += QStringLiteral(" encoding=\"%1\"").arg(reader.documentEncoding());
                document.appendChild(document.createProcessingInstruction(declarationTarget, declaration));
            }
            break;
        case QXmlStreamReader::StartElement:
            if (root.isNull()) {
                root = document.createElement(reader.qualifiedName().toString());
                copyAttributes(reader, root);
                document.appendChild(root);
                break;
            }
            if (reader.name() == entryTag)
                ++keptEntries;
            copyElement(reader, document, root);
            break;
        case QXmlStreamReader::Comment:
            (root.isNull() ? QDomNode(document) : QDomNode(root)).appendChild(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::Characters:
            if (!root.isNull() && !reader.isWhitespace())
                root.appendChild(document.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || root.isNull())
        return false;
    entriesLeftUnread = hasFurtherEntry(reader);
    return true;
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
    // In place of the file, or of a link at its name, never through the link.
    if (!platform::replaceFile(path, encodedDocument())) {
        error = failureText(QT_TRANSLATE_NOOP("ComboBox", "The profile list %1 cannot be written: %2.\nMake sure it "
                                                          "is a file you may change, in a folder you may write in."),
                            path, fileFailureReason(errno));
        return false;
    }
    return true;
}

// The document in the encoding its declaration names, when that encoding is
// known here and holds every text; else in UTF-8, declared so.
QByteArray ProfileListFile::encodedDocument()
{
    QDomProcessingInstruction declaration = document.firstChild().toProcessingInstruction();
    const QString text = document.toString(indentation);
    if (!declaration.isNull() && declaration.target() == declarationTarget) {
        static const QRegularExpression encodingPattern(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
        const QString encoding = encodingPattern.match(declaration.data()).captured(1);
        if (!encoding.isEmpty()) {
            QStringEncoder encoder(encoding.toLatin1().constData());
            if (encoder.isValid()) {
                const QByteArray encoded = encoder.encode(text);
                if (!encoder.hasError())
                    return encoded;
            }
        }
        declaration.setData(utf8Declaration);
    } else {
        document.insertBefore(document.createProcessingInstruction(declarationTarget, utf8Declaration),
                              document.firstChild());
    }
    return document.toString(indentation).toUtf8();
}

ProfileListFile recentListFile(const QString &profilesFolder)
{
    return ProfileListFile(profilesFolder + QStringLiteral("recentused.xml"), QStringLiteral("recentused"),
                           GroupKey::Recent, Model::recentLimit);
}

ProfileListFile definedListFile(const QString &profilesFolder)
{
    return ProfileListFile(profilesFolder + QStringLiteral("userdefined.xml"), QStringLiteral("userdefined"),
                           GroupKey::UserDefined, definedListLimit);
}
