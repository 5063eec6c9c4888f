#pragma once
// The catalogue's installation files, read once: the template "group.tmpl.xml"
// that declares the groups, and the catalogue fields of every "*.format.xml"
// profile file. What is read here holds every language; a catalogue model
// takes the texts of its own language from it.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

// A text with its translations, in file order, as (language code, text).
struct LocalizedText {
    QString defaultText;
    QList<std::pair<QString, QString>> translations;

    // The first translation into 'language', else the last English one, else
    // the default; without line feeds.
    QString in(const QString &language) const;
};

struct CatalogueGroup {
    QString key;
    QString iconName;
    QList<std::pair<QString, QString>> titles;

    // The first title in 'language', else the last English one, else empty.
    QString title(const QString &language) const;
};

struct CatalogueProfile {
    QString fileName;  // without folder
    QString groupKey;
    LocalizedText name;
    LocalizedText fullName;
    LocalizedText description;
    QString iconName;

    // Short and long name, each simplified, joined by "-".
    QString displayText(const QString &language) const;
};

struct CatalogueFiles {
    bool templateRead = false;     // without the template there are no groups and no profiles
    QList<CatalogueGroup> groups;  // in template order
    QList<CatalogueProfile> profiles;  // by file name, ignoring case
    QStringList problems;          // what could not be read, for the user
};

// Reads the template and the profile files of 'profilesFolder'. A file that
// cannot be opened or parsed is skipped and named in 'problems'.
CatalogueFiles readCatalogueFiles(const QString &profilesFolder);

// The files of 'profilesFolder', read on the first call for that folder and
// shared by every later caller. 'firstRead' tells whether this call read them.
std::shared_ptr<const CatalogueFiles> sharedCatalogueFiles(const QString &profilesFolder, bool *firstRead = nullptr);

// The shipped profile that the profile file 'fileName' (a user profile) was
// made from: the one of the same group and names, which a copy keeps. Empty
// when the file cannot be read or no shipped profile is of its kind.
QString catalogueProfileOfKind(const QString &profilesFolder, const QString &fileName);
