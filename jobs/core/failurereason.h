#pragma once
// The encoder's own one-line reason for a failed job, picked from its console
// text: the adapter's "mrqenc: ..." line when it wrote one, otherwise the last
// line that is neither progress, statistics nor the closing "Conversion failed!".
#include <QByteArray>
#include <QString>

class FailureReasonReader {
public:
    void startJob();
    // A chunk of the encoder's standard error (UTF-8).
    void feed(const QByteArray &chunk);
    // The reason found so far; empty when the encoder gave none.
    QString reason() const;

private:
    void judgeLine(const QString &line);

    QByteArray pending;
    QString adapterReason;
    QString lastLine;
};
