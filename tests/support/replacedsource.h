#pragma once
// A job's source replaced on disk by what is no longer a file to read: gone,
// a folder, a named pipe (whose opening waits for a writer), a device node, or
// a link to either of the last two. Tests of the previews take the rows from
// addSourceReplacementRows(). A "text file" in its place is a regular file
// that holds no media nor picture.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The column "replacement" and a row for each way of replacing a source.
inline void addSourceReplacementRows()
{
    QTest::addColumn<QString>("replacement");
    for (const char *replacement :
         {"deleted", "folder", "named pipe", "link to a named pipe", "character device", "link to /dev/zero"})
        QTest::newRow(replacement) << QString(replacement);
}

class ReplacedSource {
public:
    // Puts 'replacement' (a row of addSourceReplacementRows()) in place of the
    // file 'path'; done() tells whether it could (a device node needs the
    // right to make one).
    ReplacedSource(const QString &path, const QString &replacement)
    {
        if (!QFile::remove(path))
            return;
        const QByteArray name = QFile::encodeName(path);
        if (replacement == "deleted") {
            replaced = true;
        } else if (replacement == "folder") {
            replaced = QDir().mkdir(path);
        } else if (replacement == "named pipe") {
            pipe = name;
            replaced = mkfifo(pipe.constData(), 0600) == 0;
        } else if (replacement == "link to a named pipe") {
            pipe = name + ".pipe";
            replaced = mkfifo(pipe.constData(), 0600) == 0 && symlink(pipe.constData(), name.constData()) == 0;
        } else if (replacement == "character device") {
            replaced = mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; // the null device
        } else if (replacement == "link to /dev/zero") {
            replaced = symlink("/dev/zero", name.constData()) == 0;
        } else if (replacement == "text file") {
            QFile text(path);
            replaced = text.open(QIODevice::WriteOnly) && text.write("neither media nor a picture\n") > 0;
        }
    }
    // Lets a reader go that opened the pipe after all and waits there for a
    // writer, so that a failing test ends instead of hanging.
    ~ReplacedSource() { letWaitingReaderGo(); }
    ReplacedSource(const ReplacedSource &) = delete;
    ReplacedSource &operator=(const ReplacedSource &) = delete;

    bool done() const { return replaced; }

    // A writer comes and goes at once: the reader's opening ends, and its
    // reading meets the end of the pipe. Nothing happens without a reader.
    void letWaitingReaderGo() const
    {
        if (pipe.isEmpty())
            return;
        const int writer = open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer);
    }

private:
    QByteArray pipe; // the named pipe in play, if any
    bool replaced = false;
};
