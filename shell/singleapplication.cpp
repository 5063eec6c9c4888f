#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr int pollIntervalMs = 1000;
constexpr qint64 longestMessage = 64 * 1024;

// One name per key, usable as a file name, in a folder only this user can reach.
QString instanceBaseName(const QString &key)
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(folder);
    return folder + "/velt-" + QString::fromLatin1(digest);
}
}

SingleApplication::SingleApplication(int &argc, char **argv, const QString &key)
    : QApplication(argc, argv)
{
    const QString baseName = instanceBaseName(key);
    messageFile = baseName + ".message";
    instanceLock = std::make_unique<QLockFile>(baseName + ".lock");
    // The lock lasts as long as its owner lives, however long that is.
    instanceLock->setStaleLockTime(0);
    if (instanceLock->tryLock(0)) {
        QFile::remove(messageFile);  // left by an instance that was killed
        connect(&pollTimer, &QTimer::timeout, this, &SingleApplication::checkForMessage);
        pollTimer.start(pollIntervalMs);
        return;
    }
    if (instanceLock->error() == QLockFile::LockFailedError) {
        alreadyRunning = true;
        return;
    }
    qDebug() << "Unable to create single instance.";
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::isRunning() const
{
    return alreadyRunning;
}

bool SingleApplication::sendMessage(const QString &message)
{
    if (!alreadyRunning)
        return false;
    QSaveFile file(messageFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(message.toUtf8().left(longestMessage));
    return file.commit();
}

// Announces a message left since the last poll and clears it.
void SingleApplication::checkForMessage()
{
    QFile file(messageFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray message = file.read(longestMessage);
    file.remove();
    emit messageAvailable(QString::fromUtf8(message));
}
