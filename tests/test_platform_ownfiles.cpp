// The converter's own files: emptying the working folder, making and writing
// files in it, never following a link out of it.
#include "platform/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Makes missing parent folders first; a failing QVERIFY here records the failure and returns from
// this helper only.
void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A fixed text stands in for missing or unreadable files and differs from any content written
    // here, so a comparison fails instead of matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

class OwnFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // app is the program folder under test. outside is a sibling whose precious.txt is the target
    // links point at; its content proves nothing was written or removed through a link.
    QString app() const { return root.filePath("app"); }
    QString outside() const { return root.filePath("outside"); }
    QString at(const QString &name) const { return root.filePath(name); }

private slots:
    // init and cleanup rebuild app and outside around each test, while root lasts for the whole
    // run.
    void init()
    {
        QVERIFY(QDir(root.path()).mkpath("app"));
        writeFile(outside() + "/precious.txt", "precious");
    }
    void cleanup()
    {
        QDir(app()).removeRecursively();
        QDir(outside()).removeRecursively();
    }

    // Each case: what tmp holds before, which paths exist afterwards and which do not.
    // The program folder holds nothing but tmp, so a removal that climbed out of tmp
    // would take the program folder with it.
    void removeFolderTreeEmptiesTmp_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("files and a folder with a file")
            << QStringList{"tmp/a.ad", "tmp/b.png", "tmp/sub/c"} << QStringList{}
            << QStringList{"tmp"} << QStringList{"tmp/a.ad", "tmp/b.png", "tmp/sub"};
        QTest::newRow("only a folder with a file") << QStringList{"tmp/sub/c"} << QStringList{}
                                                   << QStringList{} << QStringList{"tmp"};
        QTest::newRow("nested folders with a file") << QStringList{"tmp/a/b/c/d.txt"} << QStringList{}
                                                    << QStringList{} << QStringList{"tmp"};
        QTest::newRow("only an empty folder") << QStringList{} << QStringList{"tmp/sub"}
                                              << QStringList{"tmp"} << QStringList{"tmp/sub"};
        QTest::newRow("empty tmp") << QStringList{} << QStringList{"tmp"} << QStringList{} << QStringList{"tmp"};
        QTest::newRow("only a hidden file") << QStringList{"tmp/.hidden"} << QStringList{}
                                            << QStringList{"tmp/.hidden"} << QStringList{};
    }
    void removeFolderTreeEmptiesTmp()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        const QDir program(app());
        // Files are written with their folders made on the way; the folders column adds empty
        // folders with mkpath.
        for (const QString &file : files)
            writeFile(program.filePath(file));
        for (const QString &folder : folders)
            QVERIFY(program.mkpath(folder));

        // Every row expects removal to report success. kept and gone are checked separately, so a
        // row may keep tmp while emptying it.
        QVERIFY(platform::removeFolderTree(platform::FixedFolder::at(app()), "tmp"));
        for (const QString &path : kept)
            QVERIFY2(QFileInfo::exists(program.filePath(path)), qPrintable(path));
        for (const QString &path : gone)
            QVERIFY2(!QFileInfo::exists(program.filePath(path)), qPrintable(path));
        QVERIFY2(QFileInfo(app()).isDir(), "the program folder must stay");
    }

    // A link is removed as the link it is: tmp itself, or any entry of it.
    void linksAreRemovedNotFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("tmp a link to a folder") << "tmp" << "outside";
        QTest::newRow("a link to a folder in tmp") << "tmp/folder" << "outside";
        QTest::newRow("a link to a file in tmp") << "tmp/file" << "outside/precious.txt";
        QTest::newRow("a link deeper in tmp") << "tmp/sub/folder" << "outside";
        QTest::newRow("a dangling link in tmp") << "tmp/dangling" << "nothing";
    }
    void linksAreRemovedNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QVERIFY(QDir(app()).mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(at(target), app() + '/' + link));

        // The result is not checked here; only that no link is left at its path and precious.txt
        // is untouched, even when tmp itself is the link.
        platform::removeFolderTree(platform::FixedFolder::at(app()), "tmp");
        QVERIFY(!QFileInfo(app() + '/' + link).isSymLink());
        QCOMPARE(contentOf(outside() + "/precious.txt"), QByteArray("precious"));
    }

    // The folder fixed at start is gone, or another has taken its path: nothing is removed.
    void aFolderThatIsNoLongerTheFixedOneIsLeftAlone_data()
    {
        QTest::addColumn<bool>("replacedByLink");
        QTest::newRow("another folder at its path") << false;
        QTest::newRow("a link at its path") << true;
    }
    void aFolderThatIsNoLongerTheFixedOneIsLeftAlone()
    {
        QFETCH(bool, replacedByLink);
        // The folder is fixed while it is still the real app folder. Then it is removed and its
        // path given to outside, moved or linked, with a tmp of its own.
        const platform::FixedFolder fixed = platform::FixedFolder::at(app());
        QVERIFY(fixed.isValid());
        QVERIFY(QDir(app()).removeRecursively());
        writeFile(outside() + "/tmp/theirs.txt");
        writeFile(outside() + "/theirs.txt");
        if (replacedByLink)
            QVERIFY(QFile::link(outside(), app()));
        else
            QVERIFY(QDir().rename(outside(), app()));

        // Both calls refuse and both files survive, so the fixed folder is told apart from
        // whatever now holds its path.
        QVERIFY(!platform::removeFolderTree(fixed, "tmp"));
        QVERIFY(!platform::removeFile(fixed, "theirs.txt"));
        QVERIFY(QFileInfo::exists(app() + "/tmp/theirs.txt"));
        QVERIFY(QFileInfo::exists(app() + "/theirs.txt"));
        // Removes the link in that row; a moved folder is left for cleanup to remove.
        QFile::remove(app());
    }

    void noFolderIsFixedWhereThereIsNone()
    {
        // Three ways to get no valid folder: a path that does not exist, a relative path, and a
        // link to a real folder. A default FixedFolder refuses removal too.
        QVERIFY(!platform::FixedFolder::at(app() + "/absent").isValid());
        QVERIFY(!platform::FixedFolder::at("app").isValid());
        QVERIFY(QFile::link(outside(), at("linked")));
        QVERIFY(!platform::FixedFolder::at(at("linked")).isValid());
        QVERIFY(!platform::removeFolderTree(platform::FixedFolder(), "tmp"));
        QFile::remove(at("linked"));
    }

    // Writing into a name a link holds replaces the link; the target stays as it was.
    void writesNeverGoThroughALink()
    {
        const QString name = app() + "/avsifile0.png";
        QVERIFY(QFile::link(outside() + "/precious.txt", name));
        // writeNewFile refuses any name already taken, a link included; replaceFile puts a regular
        // file in place of the link.
        QVERIFY(!platform::writeNewFile(name, "new"));
        QVERIFY(platform::replaceFile(name, "new"));
        QVERIFY(!QFileInfo(name).isSymLink());
        QCOMPARE(contentOf(name), QByteArray("new"));
        QCOMPARE(contentOf(outside() + "/precious.txt"), QByteArray("precious"));
        // Only the one name is left in app, so replacing left no other file behind.
        QCOMPARE(QDir(app()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"avsifile0.png"});

        const QString dangling = app() + "/avsifile1.ad";
        QVERIFY(QFile::link(outside() + "/made-through-the-link", dangling));
        // A dangling link is refused too, and its target is not created through it; a free name is
        // made with the given content.
        QVERIFY(!platform::writeNewFile(dangling));
        QVERIFY(!QFileInfo::exists(outside() + "/made-through-the-link"));
        QVERIFY(platform::writeNewFile(app() + "/avsifile2.ad", "reserved"));
        QCOMPARE(contentOf(app() + "/avsifile2.ad"), QByteArray("reserved"));
    }

    void aLinkedFolderIsNotWrittenInto()
    {
        QVERIFY(QFile::link(outside(), app() + "/tmp"));
        // With tmp a link to outside, writing under it is refused. makeRealFolder then puts a real
        // folder at tmp, and outside still holds only precious.txt.
        QVERIFY(!platform::replaceFile(app() + "/tmp/avsifile0.png", "new"));
        QVERIFY(platform::makeRealFolder(app() + "/tmp"));
        QVERIFY(QFileInfo(app() + "/tmp").isDir() && !QFileInfo(app() + "/tmp").isSymLink());
        QCOMPARE(QDir(outside()).entryList(QDir::Files), QStringList{"precious.txt"});
        writeFile(app() + "/file");
        // A regular file at the path is not replaced by a folder.
        QVERIFY(!platform::makeRealFolder(app() + "/file"));
    }

    void ownFolders()
    {
        QVERIFY(platform::makeOwnFolder(app() + "/records"));
        // 0x0077 covers Qt's group and other permission bits, so none of them may be set and the
        // folder is the owner's alone.
        QCOMPARE(QFileInfo(app() + "/records").permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(QFile::link(outside(), app() + "/linked"));
        // A link is neither made into an own folder nor accepted as one.
        QVERIFY(!platform::makeOwnFolder(app() + "/linked"));
        QVERIFY(!platform::isOwnFolder(app() + "/linked"));
    }
};

QTEST_GUILESS_MAIN(OwnFilesTest)
#include "test_platform_ownfiles.moc"
