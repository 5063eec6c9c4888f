#pragma once
// A record, in the program folder, of the partial output files a run is
// writing: one small file per partial file, named after the run's process id
// and holding the program it runs and the partial file's path. A run that ends
// however it may (killed, crashed, a power cut) leaves its records; the next
// start removes the partial files of runs that are no longer alive. Where the
// program folder cannot be written (installed for all users), the records are
// kept in the user's state folder instead.
#include <QString>
#include <QStringList>

// The folder the records go to: "partial" in the given program folder (default:
// the working directory) when it can be written there, else
// "velt-ts-converter/partial" in the user's state folder ($XDG_STATE_HOME, by
// default ~/.local/state).
QString partialOutputRecordFolder(const QString &programFolder = QString());
// Every folder records may be in: the program folder's and the state folder's.
QStringList partialOutputRecordFolders(const QString &programFolder = QString());

// Whether 'fileName' is that of a partial output: ".NAME.converting-XXXX[.EXT]".
bool isPartialOutputName(const QString &fileName);

// Records in 'recordFolder' (made when missing) that this run writes
// 'partialPath'. Returns the record's path, "" when it could not be written.
QString recordPartialOutput(const QString &recordFolder, const QString &partialPath);

// Removes the records in 'recordFolder' of runs that are no longer alive (the
// process id has ended or runs another program now), and the partial files
// they name. A named path that is not a plain file of a partial output's name
// is left alone; the records of live runs stay as they are.
void removeAbandonedPartialOutputs(const QString &recordFolder);
