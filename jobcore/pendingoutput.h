#pragma once
// A job's output file while its encoder writes it. The encoder writes under a
// fresh hidden name beside the final one; the file takes its final name only
// once the job has ended keeping it, and a stopped or failed job leaves
// nothing behind. Only the file made here is ever moved or removed.
#include <QString>
#include <QStringList>

class PendingOutput {
public:
    // Ends an output neither committed nor discarded as discarded.
    ~PendingOutput();

    // Makes an empty file of a fresh name beside 'finalPath', with its
    // extension (the encoder picks the format by it), its stem shortened so that
    // the name fits the file system's limit. False when the folder
    // takes no new file. The file is made also when none of the record
    // folders takes its record: it is then removed as ever, except after a
    // run that is killed.
    bool begin(const QString &finalPath);
    // Keeps a record of each partial file, in the first of 'folders' that takes
    // it, while the file exists (none when empty).
    void keepRecordsIn(const QStringList &folders) { recordFolders = folders; }
    bool isActive() const { return !temporary.isEmpty(); }
    // Whether records are kept but none of their folders took the partial file's.
    bool lacksRecord() const { return isActive() && !recordFolders.isEmpty() && record.isEmpty(); }
    QString temporaryPath() const { return temporary; }

    // Where a committed file is.
    struct Committed {
        QString path;      // "" when no file was pending
        bool named = true; // false: 'path' is the hidden name it could not leave
    };
    // Gives the written file its final name, or the first free numbered name
    // when something of that name appeared meanwhile. A file that can take
    // neither (its folder refuses) stays whole under its hidden name: it is no
    // partial file any more, and nothing removes it, neither this object nor
    // a later start.
    Committed commit();
    // Removes the partial file.
    void discard();

private:
    void forgetTemporary();

    QStringList recordFolders;
    QString record;
    QString finalPath;
    QString temporary;
};
