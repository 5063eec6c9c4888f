#pragma once
// The application object, guarded so that only one instance runs per user.
// The first instance holds a lock file in the user's private runtime folder and
// polls a message file there once a second, removing each message it takes; a
// later start finds the lock taken, leaves its message and waits for it to be
// taken. A lock whose owner cannot be read, is on another machine or is no
// longer alive is stale and taken over.
#include <QApplication>
#include <QLockFile>
#include <QTimer>
#include <memory>

class SingleApplication : public QApplication {
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv, const QString &key);
    ~SingleApplication() override;

    // True when another instance already ran when this one started.
    bool isRunning() const;
    // Leaves 'message' for the running instance and waits, up to 'answerMs',
    // for it to be taken. False when there is no running instance or it did
    // not answer (the message is then taken back).
    bool sendMessage(const QString &message, int answerMs = 5000);
    // Tries again to become the only instance, as a start does (the running
    // one may have ended meanwhile). True when this one now is.
    bool runAlone();
    // The lock file of the instances of 'key'.
    static QString lockFileName(const QString &key);
    // The process id the lock names; 0 when it names none.
    qint64 runningInstancePid() const;

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

private:
    bool takeLock();
    bool lockOwnerIsGone() const;

    bool alreadyRunning = false;
    QString messageFile;
    std::unique_ptr<QLockFile> instanceLock;
    QTimer pollTimer;
};
