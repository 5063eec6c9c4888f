// SIGTERM and SIGHUP reach the event loop as one signal each, instead of
// ending the process without its clean-up.
#include "shell/terminationsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>

class TerminationSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void signalsArriveInTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalsArriveInTheEventLoop()
    {
        QFETCH(int, signalNumber);
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        QCOMPARE(::raise(signalNumber), 0);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 30000);
    }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "test_shell_terminationsignals.moc"
