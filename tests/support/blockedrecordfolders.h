#pragma once
// Folders that take no record of a job's hidden output: a file stands where
// each record folder belongs (the superuser writes anywhere), in the given
// program folder and in a state and a temporary folder of their own, which
// XDG_STATE_HOME and TMPDIR name while this lives.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

class BlockedRecordFolders {
public:
    explicit BlockedRecordFolders(const QString &programFolder)
    {
        for (const QString &path : {programFolder + "/partial", state.filePath("velt-ts-converter"),
                                    temporary.filePath(QString("velt-ts-converter-%1-partial").arg(::geteuid()))}) {
            QFile blocker(path);
            blocked = blocked && blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0;
        }
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        qputenv("TMPDIR", temporary.path().toUtf8());
    }
    ~BlockedRecordFolders()
    {
        restore("XDG_STATE_HOME", previousStateHome);
        restore("TMPDIR", previousTemporary);
    }
    bool isValid() const { return blocked; }

private:
    static QByteArray previous(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    const QByteArray previousStateHome = previous("XDG_STATE_HOME");
    const QByteArray previousTemporary = previous("TMPDIR");
    QTemporaryDir state;
    QTemporaryDir temporary;
    bool blocked = true;
};
