#pragma once
// What the program prints through Qt's messages (debug lines, warnings) while
// a recorder lives. The headless test platform's own note that it cannot shape
// windows is left out: a desktop's platform shapes them.
#include <QStringList>
#include <QtGlobal>

class ConsoleMessages {
public:
    ConsoleMessages() { previous = qInstallMessageHandler(&ConsoleMessages::record); }
    ~ConsoleMessages()
    {
        qInstallMessageHandler(previous);
        recorded().clear();
    }
    QStringList messages() const { return recorded(); }

private:
    static QStringList &recorded()
    {
        static QStringList messages;
        return messages;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message != QLatin1String("This plugin does not support setting window masks"))
            recorded() << message;
    }

    QtMessageHandler previous = nullptr;
};
