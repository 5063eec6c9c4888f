// The recently used and user-defined lists, on copies of the shipped catalogue:
// the cap of eight, recording picks, creating and deleting a user-defined
// profile, unsafe names, and list files that are empty, broken, missing, no
// files to read or cannot be written.
#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilelistfile.h"
#include "catalogue/profilelists.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "cataloguefixture.h"
#include "permissionsbindroot.h"
#include "replacedsource.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
QString entryElement(const QString &text, const QString &file = "mp4_video.format.xml")
{
    return QString("<icon iconname=\"mp4_video.png\" tooltip=\"About %1\" xmlfilename=\"%2\">%1</icon>").arg(text, file);
}

QString listFile(const QString &unique, const QString &content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list unique=\"" + unique + "\">" + content + "</list>\n";
}

// The entry texts of a list file, in file order.
QStringList fileEntries(const QString &path)
{
    QDomDocument document;
    document.setContent(CatalogueFolder::read(path));
    QStringList texts;
    for (QDomElement entry = document.documentElement().firstChildElement("icon"); !entry.isNull();
         entry = entry.nextSiblingElement("icon"))
        texts << entry.text();
    return texts;
}

QStringList entryTexts(const ProfileList &list)
{
    QStringList texts;
    for (const auto &entry : list)
        texts << entry->text();
    return texts;
}

QStringList numbered(int count)
{
    QStringList texts;
    for (int number = 1; number <= count; ++number)
        texts << QString("P%1").arg(number);
    return texts;
}

// The folder refuses new files: by its permissions, or for root by the
// immutable attribute. Undone when the guard ends.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path)
        : path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!refusesFiles()) {
            immutable = QProcess::execute("chattr", {"+i", path}) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (immutable)
            QProcess::execute("chattr", {"-i", path});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool refusesFiles() const
    {
        QFile probe(path + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString path;
    bool immutable = false;
};
}

class CatalogueListsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogueFolder> folder;

    QString recentPath() const { return folder->profilePath("recentused.xml"); }
    QString definedPath() const { return folder->profilePath("userdefined.xml"); }

    // A chooser as the main window makes one: built, then its catalogue loaded.
    std::unique_ptr<ComboBox> chooser() const
    {
        auto made = std::make_unique<ComboBox>();
        made->loadCatalogue("en");
        return made;
    }

    // The user profile 'name', made from the chooser's newest recent profile.
    static bool createFromNewest(ComboBox &chooser, const QString &name)
    {
        const ProfileList recent = chooser.catalogueModel()->entries(GroupKey::Recent);
        return chooser.listStore().createDefined(recent.isEmpty() ? ProfileListEntry() : listEntryOf(*recent.first()),
                                                 name);
    }

    // Picks the profile with this display text from the all list.
    static void pick(ComboBox &chooser, const QString &text)
    {
        Model *model = chooser.catalogueModel();
        model->setGroup(GroupKey::All);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data().toString() == text)
                return chooser.itemViewClicked(model->index(row));
        }
        QFAIL(qPrintable("no profile " + text));
    }

    QStringList profileFiles() const { return QDir(folder->path() + "/profiles").entryList(QDir::Files); }

private slots:
    void init() { folder = std::make_unique<CatalogueFolder>(CatalogueFolder::Start::Shipped); }
    void cleanup() { folder.reset(); }

    // Twelve entries with a comment among them: the file keeps its first
    // eight and the comment, and the recent group shows those eight.
    void recentListIsCutToEight()
    {
        QString content;
        for (const QString &text : numbered(12))
            content += (text == "P3" ? "<!-- kept -->" : "") + entryElement(text);
        CatalogueFolder::write(recentPath(), listFile("UNI_REC", content));
        const auto made = chooser();
        QCOMPARE(fileEntries(recentPath()), numbered(8));
        QVERIFY(CatalogueFolder::read(recentPath()).contains("<!-- kept -->"));
        QCOMPARE(entryTexts(made->catalogueModel()->entries(GroupKey::Recent)), numbered(8));
        QCOMPARE(made->currentText(), QString("P1"));

        const auto later = chooser();
        QCOMPARE(entryTexts(later->catalogueModel()->entries(GroupKey::Recent)), numbered(8));
    }

    void picksAreRecordedFirst()
    {
        QString content;
        for (const char *text : {"MP4 Video-H.264 Video and AAC Audio", "P2", "MP3 Audio-MPEG Layer 3", "P4"})
            content += entryElement(text);
        CatalogueFolder::write(recentPath(), listFile("UNI_REC", content));
        const auto made = chooser();
        QSignalSpy announced(made.get(), &ComboBox::activatedCom);

        pick(*made, "MP3 Audio-MPEG Layer 3");
        QCOMPARE(fileEntries(recentPath()),
                 QStringList({"MP3 Audio-MPEG Layer 3", "MP4 Video-H.264 Video and AAC Audio", "P2", "P4"}));
        pick(*made, "WAV Audio-WaveForm Audio");
        QCOMPARE(fileEntries(recentPath()).size(), 5);
        QCOMPARE(fileEntries(recentPath()).first(), QString("WAV Audio-WaveForm Audio"));
        QCOMPARE(entryTexts(made->catalogueModel()->entries(GroupKey::Recent)).first(), QString("WAV Audio-WaveForm Audio"));
        QCOMPARE(made->currentText(), QString("WAV Audio-WaveForm Audio"));
        QCOMPARE(announced.size(), 2);
    }

    // A list grown huge (200,000 entries, 40 MB) is read only as far as it is
    // kept: the chooser comes up with its eight, and the next pick writes the
    // bounded list back; the user-defined list likewise with its own bound.
    void hugeListsAreReadOnlyAsFarAsKept()
    {
        QByteArray entries;
        entries.reserve(40 * 1024 * 1024);
        for (int number = 1; number <= 200000; ++number)
            entries += entryElement(QString("P%1").arg(number)).toUtf8() + "\n";
        for (const QString &path : {recentPath(), definedPath()}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(listFile(path == recentPath() ? "UNI_REC" : "User Defined", "\n").toUtf8().replace("\n</list>", "\n" + entries + "</list>"));
        }
        const auto made = chooser();
        QCOMPARE(entryTexts(made->catalogueModel()->entries(GroupKey::Recent)), numbered(8));
        QCOMPARE(made->catalogueModel()->entries(GroupKey::UserDefined).size(), 1000);
        QCOMPARE(fileEntries(recentPath()), numbered(8));

        pick(*made, "WAV Audio-WaveForm Audio");
        QCOMPARE(fileEntries(recentPath()), QStringList{"WAV Audio-WaveForm Audio"} + numbered(8));
        QVERIFY(createFromNewest(*made, "Mine"));
        QCOMPARE(fileEntries(definedPath()).size(), 1001);
        QCOMPARE(fileEntries(definedPath()).first(), QString("Mine"));
    }

    // A list declared ISO-8859-1 is read in it and written back in it, so a
    // second read finds the same texts; a text it cannot hold turns the file
    // into UTF-8, declared so.
    void declaredEncodingIsKept()
    {
        const QByteArray latin1 = QString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<list unique=\"UNI_REC\">"
                                          + entryElement("Vidéo-Qualité") + "</list>\n").toLatin1();
        QFile file(recentPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(latin1);
        file.close();
        const auto made = chooser();
        QCOMPARE(made->currentText(), QString("Vidéo-Qualité"));
        pick(*made, "WAV Audio-WaveForm Audio");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        QVERIFY2(written.contains("encoding=\"ISO-8859-1\""), written.constData());
        QVERIFY(written.contains(QString("Vidéo-Qualité").toLatin1()));
        ProfileListFile reread = recentListFile(folder->path() + "/profiles/");
        QCOMPARE(reread.read(), ProfileListFile::ReadResult::Read);
        QCOMPARE(reread.entries().value(1).text, QString("Vidéo-Qualité"));

        reread.prepend({"日本語", "", "", "x.format.xml"});
        QVERIFY(reread.write());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QCOMPARE(fileEntries(recentPath()), QStringList({"日本語", "WAV Audio-WaveForm Audio", "Vidéo-Qualité"}));
    }

    // An empty file loads nothing and stays as it is; a broken one is set
    // aside and a missing one made afresh, both with their root and key.
    void emptyBrokenAndMissingFiles_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("broken") << "<list unique=\"UNI_REC\"><icon>half" << true;
        QTest::newRow("missing") << QString() << false;
    }
    void emptyBrokenAndMissingFiles()
    {
        QFETCH(QString, content);
        QFETCH(bool, setAside);
        QFile::remove(recentPath());
        if (!content.isNull())
            CatalogueFolder::write(recentPath(), content);
        QSignalSpy listsChanged(&ProfileLists::ofFolder(profilesFolder()), &ProfileLists::changed);
        const auto made = chooser();
        QCOMPARE(listsChanged.size(), setAside ? 1 : 0);
        QVERIFY(made->catalogueModel()->entries(GroupKey::Recent).isEmpty());
        QCOMPARE(made->currentText(), QString("MP4 Video-H.264 Video and AAC Audio"));
        if (!content.isNull() && !setAside)
            QCOMPARE(CatalogueFolder::read(recentPath()), content);

        QSignalSpy announced(made.get(), &ComboBox::activatedCom);
        pick(*made, "WAV Audio-WaveForm Audio");
        QCOMPARE(announced.size(), 1);
        QDomDocument written;
        QVERIFY(written.setContent(CatalogueFolder::read(recentPath())));
        QCOMPARE(written.documentElement().attribute("unique"), QString("UNI_REC"));
        QCOMPARE(fileEntries(recentPath()), QStringList({"WAV Audio-WaveForm Audio"}));
        const QStringList setAsideFiles = profileFiles().filter("recentused.xml.broken");
        QCOMPARE(setAsideFiles.size(), setAside ? 1 : 0);
        if (setAside)
            QCOMPARE(CatalogueFolder::read(folder->profilePath(setAsideFiles.first())), content);
    }

    void userProfileIsCreatedAndDeleted()
    {
        const auto made = chooser();
        pick(*made, "MP3 Audio-MPEG Layer 3");
        QSignalSpy created(&made->listStore(), &ProfileLists::changed);

        QVERIFY(createFromNewest(*made, "  My Sound  "));
        QCOMPARE(created.size(), 1);
        QCOMPARE(CatalogueFolder::read(folder->profilePath("My Sound.user.xml")),
                 CatalogueFolder::read(folder->profilePath("mp3_audio.format.xml")));
        QCOMPARE(fileEntries(definedPath()), QStringList({"My Sound"}));
        QCOMPARE(fileEntries(recentPath()).first(), QString("My Sound"));
        QVERIFY(!made->isNotDefined("My Sound"));
        QCOMPARE(made->getxmlfile("My Sound"), QString("My Sound.user.xml"));

        // A later chooser lists it from the start.
        const auto later = chooser();
        QVERIFY(!later->isNotDefined("My Sound"));
        QCOMPARE(later->catalogueModel()->entries(GroupKey::UserDefined).size(), 1);

        // The same name again: refused before anything changes.
        const QString definedBefore = CatalogueFolder::read(definedPath());
        QVERIFY(!createFromNewest(*made, "My Sound"));
        QVERIFY(!made->listStore().error().isEmpty());
        QCOMPARE(CatalogueFolder::read(definedPath()), definedBefore);

        QVERIFY(made->listStore().removeDefined("My Sound"));
        QVERIFY(fileEntries(definedPath()).isEmpty());
        QVERIFY(!fileEntries(recentPath()).contains("My Sound"));
        QVERIFY(!QFile::exists(folder->profilePath("My Sound.user.xml")));
        QVERIFY(made->isNotDefined("My Sound"));
        QCOMPARE(made->getxmlfile("My Sound"), QString());
    }

    // A profile whose file is gone leaves the recent list file and every list
    // of the chooser; shown, it gives way to the newest recent profile.
    void unreadableProfileIsForgotten()
    {
        CatalogueFolder::write(definedPath(), listFile("User Defined", entryElement("Gone", "Gone.user.xml")));
        CatalogueFolder::write(recentPath(), listFile("UNI_REC", entryElement("Gone", "Gone.user.xml")
                                                                     + entryElement("MP3 Audio-MPEG Layer 3", "mp3_audio.format.xml")));
        const auto made = chooser();
        QCOMPARE(made->currentText(), QString("Gone"));
        QVERIFY(!made->isNotDefined("Gone"));

        QVERIFY(made->listStore().forgetProfile("Gone.user.xml"));
        QCOMPARE(fileEntries(recentPath()), QStringList({"MP3 Audio-MPEG Layer 3"}));
        QCOMPARE(entryTexts(made->catalogueModel()->entries(GroupKey::Recent)), QStringList({"MP3 Audio-MPEG Layer 3"}));
        QVERIFY(made->isNotDefined("Gone"));
        QVERIFY(made->getxmlfile("Gone").isEmpty());
        QCOMPARE(made->currentText(), QString("MP3 Audio-MPEG Layer 3"));
    }

    // A pick in one chooser heads the recent group of the others. The settings
    // dialog deleted the user profile a chooser shows: the chooser follows the
    // lists to the newest recent profile, and a chooser showing a catalogue
    // profile keeps it.
    void reloadLeavesADeletedUserProfile()
    {
        const auto shown = chooser();
        pick(*shown, "MP3 Audio-MPEG Layer 3");
        QVERIFY(createFromNewest(*shown, "Mine"));
        shown->setItemText(0, "Mine");
        const auto other = chooser();
        pick(*other, "WAV Audio-WaveForm Audio");
        QCOMPARE(entryTexts(shown->catalogueModel()->entries(GroupKey::Recent)).first(), QString("WAV Audio-WaveForm Audio"));

        const auto dialogChooser = chooser();
        QVERIFY(dialogChooser->listStore().removeDefined("Mine"));
        QCOMPARE(shown->currentText(), fileEntries(recentPath()).first());
        QVERIFY(shown->isNotDefined("Mine"));
        QCOMPARE(other->currentText(), QString("WAV Audio-WaveForm Audio"));
    }

    // A damaged user-defined list found by one chooser is set aside; no
    // chooser keeps listing what it held.
    void aListSetAsideLeavesEveryChooser()
    {
        const auto first = chooser();
        pick(*first, "MP3 Audio-MPEG Layer 3");
        QVERIFY(createFromNewest(*first, "Mine"));
        const auto second = chooser();
        QVERIFY(!second->isNotDefined("Mine"));

        CatalogueFolder::write(definedPath(), "<list unique=\"User Defined\"><icon>half");
        const auto reading = chooser();
        QCOMPARE(profileFiles().filter("userdefined.xml.broken").size(), 1);
        for (ComboBox *each : {first.get(), second.get(), reading.get()})
            QVERIFY(each->catalogueModel()->entries(GroupKey::UserDefined).isEmpty());
    }

    // A picked user profile is announced within its group, though picking has
    // every chooser read its lists again.
    void pickedUserProfileIsAnnouncedInItsGroup()
    {
        const auto made = chooser();
        pick(*made, "MP3 Audio-MPEG Layer 3");
        QVERIFY(createFromNewest(*made, "Mine"));
        QVERIFY(createFromNewest(*made, "Mine too"));
        QSignalSpy announced(made.get(), &ComboBox::activatedCom);

        pick(*made, "Mine");
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toModelIndex().data().toString(), QString("Mine"));
        QCOMPARE(made->catalogueModel()->rowCount(), 2);
    }

    // A link at a list file's name is replaced by the written list, and one at
    // a new user profile's name makes the profile fail: nothing is written
    // through either into what they point to.
    void linksAreNotWrittenThrough()
    {
        QTemporaryDir outside;
        CatalogueFolder::write(outside.filePath("list.xml"), "outside");
        QFile::remove(recentPath());
        QVERIFY(QFile::link(outside.filePath("list.xml"), recentPath()));
        QVERIFY(QFile::link(outside.filePath("profile.xml"), folder->profilePath("Linked.user.xml")));
        const auto made = chooser();
        pick(*made, "MP3 Audio-MPEG Layer 3");
        QVERIFY(!QFileInfo(recentPath()).isSymLink());
        QCOMPARE(fileEntries(recentPath()).first(), QString("MP3 Audio-MPEG Layer 3"));

        QVERIFY(!createFromNewest(*made, "Linked"));
        QCOMPARE(CatalogueFolder::read(outside.filePath("list.xml")), QString("outside"));
        QVERIFY(!QFileInfo::exists(outside.filePath("profile.xml")));
    }

    // Deleting trusts only a user profile file of the profiles folder.
    void deletingKeepsOtherFiles()
    {
        CatalogueFolder::write(definedPath(), listFile("User Defined", entryElement("Sneaky", "mp4_video.format.xml")
                                                                          + entryElement("Away", "../outside.user.xml")));
        CatalogueFolder::write(folder->path() + "/outside.user.xml", "keep");
        const auto made = chooser();
        for (const char *name : {"Sneaky", "Away"})
            QVERIFY(made->listStore().removeDefined(name));
        QVERIFY(fileEntries(definedPath()).isEmpty());
        QVERIFY(QFile::exists(folder->profilePath("mp4_video.format.xml")));
        QVERIFY(QFile::exists(folder->path() + "/outside.user.xml"));
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("parent folder") << "../evil";
        QTest::newRow("two dots") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("hidden") << ".hidden";
        QTest::newRow("control character") << "tab\there";
        QTest::newRow("overlong") << QString(65, 'x');
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        const auto made = chooser();
        pick(*made, "MP3 Audio-MPEG Layer 3");
        const QStringList filesBefore = profileFiles();
        const QStringList outsideBefore = QDir(folder->path()).entryList(QDir::Files);
        const QString definedBefore = CatalogueFolder::read(definedPath());
        QVERIFY(!createFromNewest(*made, name));
        QCOMPARE(profileFiles(), filesBefore);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), outsideBefore);
        QCOMPARE(CatalogueFolder::read(definedPath()), definedBefore);
        QVERIFY(made->isNotDefined(name.trimmed()));
    }

    // A list file that cannot be read or written, is no file to read (a named
    // pipe would keep its reading waiting for a writer), or a profiles folder
    // that takes no new file: the failure names that file or folder and what
    // went wrong, each in its place in the sentence. A pick is announced all
    // the same.
    void fileFailuresNameTheFile_data()
    {
        QTest::addColumn<QString>("blocked"); // a list file, or "" for the profiles folder
        QTest::addColumn<QString>("how");     // as blockPath() blocks it, or what replaces it
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sentence"); // the failure's first line: %1 the file or folder, %2 the reason
        const QString folderThere = "a folder stands in its place";
        const QString notRegular = "it is not a regular file";
        const QString denied = "access is denied";
        const QString unread = "The profile list %1 cannot be read: %2.";
        QTest::newRow("recent list a folder") << "recentused.xml" << "folder" << folderThere << unread;
        QTest::newRow("recent list a named pipe") << "recentused.xml" << "named pipe" << notRegular << unread;
        QTest::newRow("recent list a link to /dev/zero") << "recentused.xml" << "link to /dev/zero" << notRegular
                                                         << unread;
        QTest::newRow("recent list unreadable") << "recentused.xml" << "unreadable" << denied << unread;
        QTest::newRow("user list a folder") << "userdefined.xml" << "folder" << folderThere << unread;
        QTest::newRow("user list a named pipe") << "userdefined.xml" << "named pipe" << notRegular << unread;
        QTest::newRow("user list a link to a named pipe") << "userdefined.xml" << "link to a named pipe" << notRegular
                                                          << unread;
        QTest::newRow("user list a character device") << "userdefined.xml" << "character device" << notRegular
                                                       << unread;
        QTest::newRow("user list a link to /dev/zero") << "userdefined.xml" << "link to /dev/zero" << notRegular
                                                        << unread;
        QTest::newRow("user list unreadable") << "userdefined.xml" << "unreadable" << denied << unread;
        QTest::newRow("read-only profiles folder")
            << "" << "read-only" << denied << "No new profile can be saved in the folder %1: %2.";
    }
    void fileFailuresNameTheFile()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QFETCH(QString, sentence);
        CatalogueFolder::write(recentPath(), listFile("UNI_REC", entryElement("P1")));
        const auto made = chooser();
        const QString named = blocked.isEmpty() ? folder->path() + "/profiles" : folder->profilePath(blocked);
        std::optional<ReplacedSource> replaced;
        if (how == "unreadable" || how == "read-only") {
            QVERIFY(blockPath(named, how));
        } else {
            replaced.emplace(named, how);
            if (!replaced->done())
                QSKIP("this user may not replace the file so");
        }

        QString error;
        {
            PermissionsBindRoot bound;
            if (blocked == "recentused.xml") {
                QSignalSpy announced(made.get(), &ComboBox::activatedCom);
                pick(*made, "WAV Audio-WaveForm Audio");
                QCOMPARE(announced.size(), 1);
            }
            else {
                QVERIFY(!createFromNewest(*made, "Mine"));
            }
            error = made->listStore().error();
        }
        if (!replaced) // a replacement may be a link to a device, whose permissions stay
            QFile::setPermissions(named, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The very file or folder, not one inside it.
        QCOMPARE(error.section('\n', 0, 0), sentence.arg(named, reason));
        QVERIFY(!QFile::exists(folder->profilePath("Mine.user.xml")));
    }

    // A folder that refuses writes: the pick is still shown and announced,
    // creating fails and says why, and the old files stay whole.
    void readOnlyFolderKeepsTheOldFiles()
    {
        CatalogueFolder::write(recentPath(), listFile("UNI_REC", entryElement("P1")));
        const auto made = chooser();
        const QString recentBefore = CatalogueFolder::read(recentPath());
        const QString definedBefore = CatalogueFolder::read(definedPath());
        ReadOnlyFolder readOnly(folder->path() + "/profiles");
        if (!readOnly.refusesFiles())
            QSKIP("this file system lets us write into a read-only folder");

        QSignalSpy announced(made.get(), &ComboBox::activatedCom);
        pick(*made, "WAV Audio-WaveForm Audio");
        QCOMPARE(announced.size(), 1);
        QCOMPARE(made->currentText(), QString("WAV Audio-WaveForm Audio"));
        QVERIFY(!made->listStore().error().isEmpty());
        QVERIFY(!createFromNewest(*made, "Mine"));
        QCOMPARE(CatalogueFolder::read(recentPath()), recentBefore);
        QCOMPARE(CatalogueFolder::read(definedPath()), definedBefore);
        QVERIFY(made->isNotDefined("Mine"));
    }
};

QTEST_MAIN(CatalogueListsTest)
#include "test_catalogue_listfiles.moc"
