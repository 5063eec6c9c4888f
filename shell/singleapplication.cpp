#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

namespace {
constexpr int pollIntervalMs = 1000;
constexpr int answerCheckMs = 50;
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
    instanceLock = std::make_unique<QLockFile>(lockFileName(key));
    // The lock lasts as long as its owner lives, however long that is.
    instanceLock->setStaleLockTime(0);
    connect(&pollTimer, &QTimer::timeout, this, &SingleApplication::checkForMessage);
    if (takeLock())
        return;
    if (instanceLock->error() == QLockFile::LockFailedError) {
        alreadyRunning = true;
        return;
    }
    qDebug() << "Unable to create single instance.";
}

SingleApplication::~SingleApplication() = default;

QString SingleApplication::lockFileName(const QString &key)
{
    return instanceBaseName(key) + ".lock";
}

// Takes the lock, also over a stale one, and starts polling for messages.
bool SingleApplication::takeLock()
{
    bool locked = instanceLock->tryLock(0);
    if (!locked && instanceLock->error() == QLockFile::LockFailedError && lockOwnerIsGone())
        locked = instanceLock->removeStaleLockFile() && instanceLock->tryLock(0);
    if (!locked)
        return false;
    alreadyRunning = false;
    QFile::remove(messageFile); // left by an instance that was killed
    pollTimer.start(pollIntervalMs);
    return true;
}

// The lock file's own check ends a lock of a dead process of this machine; an
// owner it cannot read at all (an empty or damaged file) or one of another
// machine (the runtime folder is this machine's) holds nothing either.
bool SingleApplication::lockOwnerIsGone() const
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!instanceLock->getLockInfo(&pid, &hostName, &application) || pid <= 0)
        return true;
    return !hostName.isEmpty() && hostName != QSysInfo::machineHostName();
}

bool SingleApplication::isRunning() const
{
    return alreadyRunning;
}

qint64 SingleApplication::runningInstancePid() const
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    return instanceLock->getLockInfo(&pid, &hostName, &application) ? pid : 0;
}

bool SingleApplication::sendMessage(const QString &message, int answerMs)
{
    if (!alreadyRunning)
        return false;
    QSaveFile file(messageFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(message.toUtf8().left(longestMessage));
    if (!file.commit())
        return false;
    const QDeadlineTimer deadline(answerMs);
    while (QFile::exists(messageFile)) {
        if (deadline.hasExpired()) {
            QFile::remove(messageFile);
            return false;
        }
        QThread::msleep(answerCheckMs);
    }
    return true;
}

bool SingleApplication::runAlone()
{
    return !alreadyRunning || takeLock();
}

// Announces a message left since the last poll and clears it, which tells its
// sender it was taken.
void SingleApplication::checkForMessage()
{
    // Most polls find nothing: a look at the folder costs less than a failed open.
    if (!QFileInfo::exists(messageFile))
        return;
    QFile file(messageFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray message = file.read(longestMessage);
    file.remove();
    emit messageAvailable(QString::fromUtf8(message));
}
