#pragma once
// A throw-away program folder for the catalogue tests: its own "profiles" and
// "images" folders, the working directory while it lives. It starts empty or
// as a copy of the shipped catalogue, and small files are written into it.
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class CatalogueFolder {
public:
    enum class Start { Empty, Shipped };

    explicit CatalogueFolder(Start start = Start::Empty)
        : previousDirectory(QDir::currentPath())
    {
        QDir root(folder.path());
        root.mkdir("profiles");
        root.mkdir("images");
        if (start == Start::Shipped) {
            for (const char *sub : {"profiles", "images"})
                copyFolder(builtProgramFolder() + '/' + sub, folder.filePath(sub));
        }
        QDir::setCurrent(folder.path());
    }
    ~CatalogueFolder() { QDir::setCurrent(previousDirectory); }

    QString path() const { return folder.path(); }
    QString profilePath(const QString &name) const { return folder.filePath("profiles/" + name); }

    void writeProfileFile(const QString &name, const QString &text) const { write(profilePath(name), text); }

    // A template whose "catalog" holds 'groups' as written.
    void writeTemplate(const QString &groups) const
    {
        writeProfileFile("group.tmpl.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<groups><catalog>" + groups
                                               + "</catalog></groups>\n");
    }

    // A profile of the catalogue fields only; 'name' and the others as written.
    void writeProfile(const QString &fileName, const QString &groupKey, const QString &name,
                      const QString &fullName = "Full", const QString &description = "About",
                      const QString &icon = "icon.png") const
    {
        writeProfileFile(fileName, QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile><catalog>%1</catalog>"
                                           "<name>%2</name><full_name>%3</full_name><desc>%4</desc><icon>%5</icon>"
                                           "</profile>\n")
                                       .arg(groupKey, name, fullName, description, icon));
    }

    static void write(const QString &path, const QString &text)
    {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write(text.toUtf8());
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static void copyFolder(const QString &from, const QString &to)
    {
        const QDir source(from);
        for (const QString &name : source.entryList(QDir::Files))
            QVERIFY(QFile::copy(source.filePath(name), QDir(to).filePath(name)));
    }

    QTemporaryDir folder;
    QString previousDirectory;
};

// A group of the template with its titles, given as "lang=text" pairs.
inline QString templateGroup(const QString &key, const QStringList &titles, const QString &icon = QString())
{
    QString group = QString("<group name=\"%1\" icon=\"%2\">").arg(key, icon);
    for (const QString &title : titles)
        group += QString("<tagvalue lang=\"%1\">%2</tagvalue>").arg(title.section('=', 0, 0), title.section('=', 1));
    return group + "</group>";
}
