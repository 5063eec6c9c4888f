#include "cataloguefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>

namespace {
const QString english = QStringLiteral("en");
const QString tagValue = QStringLiteral("tagvalue");
const QString templateFileName = QStringLiteral("group.tmpl.xml");

// Reads and parses one file; on failure 'problem' tells why.
bool parseFile(const QString &path, QDomDocument &document, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("Model", "Cannot read profile file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        problem = QCoreApplication::translate("Model", "Cannot read profile file %1: %2 (line %3, column %4)")
                      .arg(QDir::toNativeSeparators(path), message)
                      .arg(line)
                      .arg(column);
        return false;
    }
    return true;
}

QList<std::pair<QString, QString>> translationsFrom(QDomNode node)
{
    QList<std::pair<QString, QString>> translations;
    for (; !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.tagName() == tagValue)
            translations.append({element.attribute(QStringLiteral("lang")), element.text()});
    }
    return translations;
}

// The element's first child holds the default text; the translations follow it.
LocalizedText localizedText(const QDomElement &parent, const QString &tag)
{
    const QDomElement element = parent.firstChildElement(tag);
    const QDomNode first = element.firstChild();
    return {first.isText() ? first.nodeValue() : QString(), translationsFrom(first.nextSibling())};
}

CatalogueProfile readProfile(const QString &fileName, const QDomElement &root)
{
    return {fileName,
            root.firstChildElement(QStringLiteral("catalog")).text(),
            localizedText(root, QStringLiteral("name")),
            localizedText(root, QStringLiteral("full_name")),
            localizedText(root, QStringLiteral("desc")),
            root.firstChildElement(QStringLiteral("icon")).text()};
}

// Every child node of the template's "catalog" element is a group.
QList<CatalogueGroup> readGroups(const QDomDocument &document)
{
    QList<CatalogueGroup> groups;
    const QDomElement catalog = document.documentElement().firstChildElement(QStringLiteral("catalog"));
    for (QDomNode node = catalog.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement group = node.toElement();
        groups.append({group.attribute(QStringLiteral("name")), group.attribute(QStringLiteral("icon")),
                       translationsFrom(node.firstChild())});
    }
    return groups;
}

QStringList profileFileNames(const QString &profilesFolder)
{
    QDir folder(profilesFolder);
    folder.setNameFilters({QStringLiteral("*.format.xml")});
    folder.setFilter(QDir::Files);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    return folder.entryList();
}
}

QString LocalizedText::in(const QString &language) const
{
    QString result = defaultText;
    for (const auto &[lang, text] : translations) {
        if (lang == english)
            result = text;
        if (lang == language) {
            result = text;
            break;
        }
    }
    return result.remove('\n');
}

QString CatalogueGroup::title(const QString &language) const
{
    QString result;
    for (const auto &[lang, text] : titles) {
        if (lang == english) {
            result = text;
        } else if (lang == language) {
            result = text;
            break;
        }
    }
    return result;
}

QString CatalogueProfile::displayText(const QString &language) const
{
    return name.in(language).simplified() + '-' + fullName.in(language).simplified();
}

CatalogueFiles readCatalogueFiles(const QString &profilesFolder)
{
    CatalogueFiles files;
    const QDir folder(profilesFolder);
    QDomDocument groupTemplate;
    QString problem;
    if (!parseFile(folder.filePath(templateFileName), groupTemplate, problem)) {
        files.problems << QCoreApplication::translate("Model", "File does not exist!") + QStringLiteral("\n") + problem;
        return files;
    }
    files.templateRead = true;
    files.groups = readGroups(groupTemplate);
    for (const QString &fileName : profileFileNames(profilesFolder)) {
        QDomDocument profile;
        if (parseFile(folder.filePath(fileName), profile, problem))
            files.profiles.append(readProfile(fileName, profile.documentElement()));
        else
            files.problems << problem;
    }
    return files;
}

std::shared_ptr<const CatalogueFiles> sharedCatalogueFiles(const QString &profilesFolder, bool *firstRead)
{
    static QHash<QString, std::shared_ptr<const CatalogueFiles>> readFolders;
    const QString key = QDir(profilesFolder).absolutePath();
    auto known = readFolders.constFind(key);
    if (firstRead)
        *firstRead = known == readFolders.constEnd();
    if (known != readFolders.constEnd())
        return *known;
    auto files = std::make_shared<const CatalogueFiles>(readCatalogueFiles(profilesFolder));
    readFolders.insert(key, files);
    return files;
}

QString catalogueProfileOfKind(const QString &profilesFolder, const QString &fileName)
{
    QDomDocument document;
    QString problem;
    if (!parseFile(QDir(profilesFolder).filePath(fileName), document, problem))
        return QString();
    const CatalogueProfile copy = readProfile(fileName, document.documentElement());
    for (const CatalogueProfile &profile : sharedCatalogueFiles(profilesFolder)->profiles) {
        if (profile.groupKey == copy.groupKey && profile.displayText(english) == copy.displayText(english))
            return profile.fileName;
    }
    return QString();
}
