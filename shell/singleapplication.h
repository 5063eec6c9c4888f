#pragma once
// The application object, guarded so that only one instance runs per user.
// The first instance holds a lock file in the user's private runtime folder and
// polls a message file there once a second; a later start finds the lock taken,
// leaves its message in the file and ends. A lock left by a killed instance is
// recognised as stale (its process is gone) and taken over.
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
    // Leaves 'message' for the running instance; false when there is none.
    bool sendMessage(const QString &message);

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

private:
    bool alreadyRunning = false;
    QString messageFile;
    std::unique_ptr<QLockFile> instanceLock;
    QTimer pollTimer;
};
