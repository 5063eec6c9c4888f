#pragma once
// What the program prints through Qt's messages (debug lines, warnings) while
// a recorder lives. The headless test platform's own notes that it cannot
// shape windows nor pass on their size hints are left out: a desktop's
// platform does both.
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
        if (message != QLatin1String("This plugin does not support setting window masks")
            && message != QLatin1String("This plugin does not support propagateSizeHints()"))
            recorded() << message;
    }

    QtMessageHandler previous = nullptr;
};
