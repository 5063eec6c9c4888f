// The one check for a regular file: what stands at a name is found without
// opening it, and only a regular file is opened and read.
#include "platform/regularfile/regularfile.h"
#include "deadline.h"
#include "permissionsbindroot.h"
#include "replacedsource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <future>
#include <optional>

Q_DECLARE_METATYPE(platform::FoundKind)

namespace {
QByteArray readAll(int descriptor)
{
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray("(not readable)");
    return file.readAll();
}
} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT

private slots:
    // A way of replacing a file (as the previews' tests do), or "kept",
    // "link to it" and "unreadable" for a regular file at the name.
    void onlyARegularFileIsOpened_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<platform::FoundKind>("found");
        QTest::addColumn<int>("error"); // the system's error number; 0 when none
        using platform::FoundKind;
        QTest::newRow("regular file") << "kept" << FoundKind::RegularFile << 0;
        QTest::newRow("link to a regular file") << "link to it" << FoundKind::RegularFile << 0;
        QTest::newRow("regular file not to be read") << "unreadable" << FoundKind::RegularFile << EACCES;
        QTest::newRow("missing") << "deleted" << FoundKind::Nothing << ENOENT;
        QTest::newRow("folder") << "folder" << FoundKind::Folder << 0;
        QTest::newRow("named pipe") << "named pipe" << FoundKind::OtherKind << 0;
        QTest::newRow("link to a named pipe") << "link to a named pipe" << FoundKind::OtherKind << 0;
        QTest::newRow("character device") << "character device" << FoundKind::OtherKind << 0;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << FoundKind::OtherKind << 0;
    }
    void onlyARegularFileIsOpened()
    {
        QFETCH(QString, replacement);
        QFETCH(platform::FoundKind, found);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString target = folder.filePath("target.xml");
        const QString path = folder.filePath("named.xml");
        for (const QString &file : {target, path}) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write("content") == 7);
        }
        std::optional<ReplacedSource> replaced;
        if (replacement == "link to it") {
            QVERIFY(QFile::remove(path) && QFile::link(target, path));
        } else if (replacement == "unreadable") {
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        } else if (replacement != "kept") {
            replaced.emplace(path, replacement);
            if (!replaced->done())
                QSKIP("this user may not replace the file so");
        }

        // Opened on a thread of its own, so that an opening that waits fails
        // the test instead of hanging it.
        std::future<platform::OpenedFile> opening = std::async(std::launch::async, [&path] {
            PermissionsBindRoot bound;
            return platform::openRegularFile(QFile::encodeName(path).constData());
        });
        if (opening.wait_for(std::chrono::milliseconds(deadlineMs)) != std::future_status::ready) {
            if (replaced)
                replaced->letWaitingReaderGo();
            QFAIL("the opening waited");
        }
        const platform::OpenedFile opened = opening.get();
        QCOMPARE(opened.found, found);
        QCOMPARE(opened.error, error);
        const bool opensContent = found == platform::FoundKind::RegularFile && error == 0;
        QCOMPARE(opened.isOpen(), opensContent);
        if (opensContent)
            QCOMPARE(readAll(opened.descriptor), QByteArray("content"));
    }
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "test_platform_regularfile.moc"
