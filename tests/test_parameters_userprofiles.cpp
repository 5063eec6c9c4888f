// The name rule of user profiles, one table for Save As, Rename and the
// profile reader: a name Save As or Rename takes makes a file the reader
// reads, and a refused name leaves every file of the profiles folder as it was.
#include "catalogue/combobox.h"
#include "catalogue/profilename.h"
#include "catalogue/programfolders.h"
#include "cataloguefixture.h"
#include "parameters/profilefile.h"
#include "parameters/userprofiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

namespace {
QMap<QString, QByteArray> profilesFolderContent()
{
    QMap<QString, QByteArray> content;
    const QDir folder(profilesFolder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return content;
}

PickedProfile mp4()
{
    return {"MP4", "MPEG-4 video", QPixmap(), "mp4.png", "mp4_video.format.xml"};
}
}

class UserProfilesTest : public QObject {
    Q_OBJECT
private slots:
    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("readable"); // a file of that name, made by hand
        QTest::newRow("plain") << "Mine" << true << true;
        QTest::newRow("dot inside") << "v1.2" << true << true;
        QTest::newRow("blanks around") << "  Mine 2 " << true << true;
        QTest::newRow("non-Latin") << "Vidéo 日本" << true << true;
        QTest::newRow("ends in a dot") << "keep." << false << false;
        QTest::newRow("ends in a dot, blank after") << "v1. " << false << false;
        QTest::newRow("two dots inside") << "v1..2" << false << false;
        QTest::newRow("only dots") << ".." << false << false;
        QTest::newRow("leading dot") << ".hidden" << false << false;
        QTest::newRow("slash") << "a/b" << false << false;
        QTest::newRow("backslash") << "a\\b" << false << false;
        QTest::newRow("control character") << "a\tb" << false << false;
        QTest::newRow("too long") << QString(65, 'x') << false << true;
    }

    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QFETCH(bool, readable);
        const QString fileName = userProfileFileName(name);
        QCOMPARE(isSafeProfileName(name), taken);

        // The reader: a copy under the name's file is read exactly when the
        // rule takes its file name (the length is the name's alone).
        {
            CatalogueFolder folder(CatalogueFolder::Start::Shipped);
            if (!fileName.contains('/'))
                QFile::copy(profilesFolder() + mp4().fileName, profilesFolder() + fileName);
            QCOMPARE(readProfileParameters(profilesFolder(), fileName).has_value(), readable);
        }
        // Save As.
        {
            CatalogueFolder folder(CatalogueFolder::Start::Shipped);
            ComboBox chooser;
            chooser.loadCatalogue("en");
            const QMap<QString, QByteArray> before = profilesFolderContent();
            const std::optional<PickedProfile> made = UserProfiles(chooser.listStore(), *chooser.catalogueModel()).create(mp4(), name);
            QCOMPARE(made.has_value(), taken);
            if (taken)
                QVERIFY(readProfileParameters(profilesFolder(), made->fileName).has_value());
            else
                QCOMPARE(profilesFolderContent(), before);
        }
        // Rename of the shown user profile "keep".
        {
            CatalogueFolder folder(CatalogueFolder::Start::Shipped);
            ComboBox chooser;
            chooser.loadCatalogue("en");
            UserProfiles profiles(chooser.listStore(), *chooser.catalogueModel());
            const std::optional<PickedProfile> keep = profiles.create(mp4(), "keep");
            QVERIFY(keep);
            chooser.setItemText(0, keep->name);
            const QMap<QString, QByteArray> before = profilesFolderContent();
            const std::optional<PickedProfile> renamed = profiles.rename(*keep, name);
            QCOMPARE(renamed.has_value(), taken);
            if (taken) {
                QVERIFY(readProfileParameters(profilesFolder(), renamed->fileName).has_value());
                QVERIFY(!QFile::exists(profilesFolder() + keep->fileName));
            } else {
                QCOMPARE(profilesFolderContent(), before);
            }
        }
    }
};

QTEST_MAIN(UserProfilesTest)
#include "test_parameters_userprofiles.moc"
