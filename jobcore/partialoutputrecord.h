#pragma once
// A record, in the program folder, of the partial output files a run is
// writing: one small file per partial file, named after the run's process id
// and holding the program it runs and the partial file's path. A run that ends
// however it may (killed, crashed, a power cut) leaves its records; the next
// start removes the partial files of runs that are no longer alive. Where the
// program folder cannot be written (installed for all users), the records are
// kept in the user's state folder instead, and where that cannot be written
// either, in a folder of the user's own in the system's temporary folder.
#include <QString>
#include <QStringList>

// Every folder records may be in, in the order they are tried: "partial" in
// the given program folder (default: the working directory, left out when it
// cannot be found), "velt-ts-converter/partial" in the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state) and
// "velt-ts-converter-<user id>-partial" in the system's temporary folder.
QStringList partialOutputRecordFolders(const QString &programFolder = QString());

// Whether 'fileName' is that of a partial output: ".NAME.converting-XXXX[.EXT]".
bool isPartialOutputName(const QString &fileName);

// Records that this run writes 'partialPath', in the first of 'recordFolders'
// that takes the record: a real folder of the user's own (made, for the user
// alone, when missing), never one reached through a link. Returns the
// record's path, "" when no folder took it.
QString recordPartialOutput(const QStringList &recordFolders, const QString &partialPath);

// Removes the records in 'recordFolder' (when it is a real folder of the
// user's own) of runs that are no longer alive (the process id has ended or
// runs another program now), and the partial files they name. A named path that is not a plain file of a partial output's name
// is left alone; the records of live runs stay as they are.
void removeAbandonedPartialOutputs(const QString &recordFolder);
