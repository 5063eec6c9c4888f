#pragma once
// A list file of the profiles folder ("recentused.xml", "userdefined.xml"): a
// root element whose attribute "unique" names the group of its entries, and
// one element "icon" per profile, newest first. The text of an entry is the
// profile's display text; its attributes name the icon, the description and
// the profile file.
#include <QDomDocument>
#include <QList>
#include <QString>

struct ProfileListEntry {
    QString text;
    QString iconName;
    QString description;
    QString profileFile;
};

class ProfileListFile {
public:
    // 'rootName' and 'groupKey' are what a fresh file starts with.
    ProfileListFile(const QString &path, const QString &rootName, const QString &groupKey);

    // Reads the file. A missing or empty file reads as a fresh one and is
    // reported as not found; a file that cannot be parsed is set aside under
    // another name, and a fresh one takes its place when next written.
    enum class ReadResult { Read, NotFound, SetAside, Unreadable };
    ReadResult read();

    QString groupKey() const;
    // The first 'limit' entries (every entry for a negative limit).
    QList<ProfileListEntry> entries(int limit = -1) const;
    void prepend(const ProfileListEntry &entry);
    // Returns how many entries had this text.
    int removeEntries(const QString &text);
    // Returns how many entries were cut off.
    int keepFirst(int count);
    // Replaces the file at once, whole; on failure the old file stays and
    // errorText() tells why.
    bool write();

    QString errorText() const { return error; }

private:
    QList<QDomElement> entryElements() const;
    void startFresh();

    QString path;
    QString rootName;
    QString freshGroupKey;
    QDomDocument document;
    QString error;
};
