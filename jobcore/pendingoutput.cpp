#include "pendingoutput.h"

#include "outputnames.h"
#include "partialoutputrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <utility>

PendingOutput::~PendingOutput()
{
    discard();
}

bool PendingOutput::begin(const QString &path)
{
    discard();
    const QFileInfo target(path);
    const QString suffix = target.suffix().isEmpty() ? QString() : '.' + target.suffix();
    // A new file only, with the permissions any new file gets: it becomes the output.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString tail = ".converting-" + QString::number(QRandomGenerator::global()->generate(), 36) + suffix;
        const QString stem = stemWithinNameLimit(target.completeBaseName(), 1 + tail.toUtf8().size());
        QFile file(target.path() + "/." + stem + tail);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!recordFolders.isEmpty())
                record = recordPartialOutput(recordFolders, file.fileName());
            finalPath = path;
            temporary = file.fileName();
            return true;
        }
    }
    return false;
}

PendingOutput::Committed PendingOutput::commit()
{
    if (!isActive())
        return {};
    // rename() never replaces a file: one that appears between the check and
    // the move makes it fail, and the next free name is tried.
    Committed committed{temporary, false};
    for (int attempt = 0; attempt < 10 && !committed.named; ++attempt) {
        const QString destination = freeOutputPath(finalPath);
        if (QFile::rename(temporary, destination))
            committed = {destination, true};
    }
    forgetTemporary();
    return committed;
}

void PendingOutput::discard()
{
    if (!isActive())
        return;
    QFile::remove(temporary);
    forgetTemporary();
}

void PendingOutput::forgetTemporary()
{
    temporary.clear();
    if (!record.isEmpty())
        QFile::remove(std::exchange(record, QString()));
}
