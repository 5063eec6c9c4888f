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

class QXmlStreamReader;

class ProfileListFile {
public:
    // 'rootName' and 'groupKey' are what a fresh file starts with. At most
    // 'entryLimit' entries are read; the rest of the file is never looked at
    // and is gone when the file is next written.
    ProfileListFile(const QString &path, const QString &rootName, const QString &groupKey, int entryLimit);

    // Reads the file in the encoding its declaration names. A missing or empty
    // file reads as a fresh one and is reported as not found; a file that
    // cannot be parsed up to its last kept entry is set aside under another
    // name, and a fresh one takes its place when next written.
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
    // Whether the file as read held more entries than the limit let in.
    bool hasEntriesLeftUnread() const { return entriesLeftUnread; }
    // Replaces the file at once, whole, in the encoding its declaration names,
    // or in UTF-8 under a UTF-8 declaration when that encoding is unknown here
    // or cannot hold every text. On failure the old file stays and errorText()
    // tells why.
    bool write();

    QString errorText() const { return error; }

private:
    QList<QDomElement> entryElements() const;
    void startFresh();
    bool readKeptPart(QXmlStreamReader &reader);
    QByteArray encodedDocument();

    QString path;
    QString rootName;
    QString freshGroupKey;
    int entryLimit;
    bool entriesLeftUnread = false;
    QDomDocument document;
    QString error;
};

// The two list files of a profiles folder ('profilesFolder' ends in "/"): the
// recently used list keeps as many entries as its group shows, the
// user-defined list a thousand.
ProfileListFile recentListFile(const QString &profilesFolder);
ProfileListFile definedListFile(const QString &profilesFolder);
