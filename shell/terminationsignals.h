#pragma once
// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) as a Qt signal.
// The handler only writes one byte into a pipe; the event loop reads it and
// emits received(), where the program can clean up as on any close.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    void takeByte();

    std::unique_ptr<QSocketNotifier> notifier;
};
