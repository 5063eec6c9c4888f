// The catalogue model: the shipped catalogue in each language, the template and
// profile reading rules on small folders, what the model answers without a
// current list, the adding operations, and a broken profile file among good ones.
#include "catalogue/cataloguefiles.h"
#include "catalogue/model.h"
#include "catalogue/profileroles.h"
#include "cataloguefixture.h"
#include "modaldialogs.h"

#include <QAbstractItemModelTester>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QTest>
#include <unistd.h>

namespace {
// Reads the title of each row of the group model, top to bottom, so a test can compare the whole
// group order and every translated title in one comparison.
QStringList groupTitles(const Model &model)
{
    QStringList titles;
    for (int row = 0; row < model.groupModel()->rowCount(); ++row)
        titles << model.groupModel()->item(row)->text();
    return titles;
}

// Reads the same rows as groupTitles but through the GroupKey role: the key that setGroup and
// entries take. It stays the same in every language while the title changes.
QStringList groupKeys(const Model &model)
{
    QStringList keys;
    for (int row = 0; row < model.groupModel()->rowCount(); ++row)
        keys << model.groupModel()->item(row)->data(ProfileRole::GroupKey).toString();
    return keys;
}

// Only the list that is current is read, because rowCount and index follow whichever group or
// found list the model shows. The result therefore changes after setGroup, switchGroup, showFound
// and the adding calls.
QStringList shownTexts(const Model &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row).data().toString();
    return texts;
}

// Answers every warning box of a load and keeps its text.
class WarningBoxes {
public:
    // Each QMessageBox seen by the watch is accepted at once, so a load that warns never blocks
    // the test. Its text is kept as "title: text", which is why the tests can look for the "Load:
    // " prefix. Other modal widgets are left alone.
    WarningBoxes()
    {
        watchModals([this](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->windowTitle() + ": " + box->text();
                box->accept();
            }
            return false;
        }, &context);
    }
    // Texts in the order the boxes appeared. Tests count them to show that one load gives exactly
    // one box.
    QStringList texts;

private:
    // Handed to watchModals together with the handler.
    QObject context;
};
}

class CatalogueModelTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives five titles. The first two are compared with the first two device categories
    // and the third with the category at position 4. The last two are compared with the final two
    // groups. "iPad" and "Windows Phone" are the same in every language.
    void shippedCatalogueInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("someGroups");
        QTest::addColumn<QString>("mp4Text");
        QTest::newRow("English") << "en" << QStringList({"General Video", "General Audio", "iPad", "Windows Phone", "User Defined"})
                                 << "MP4 Video-H.264 Video and AAC Audio";
        QTest::newRow("German") << "de" << QStringList({"Allgemeines Video", "Allgemeines Audio", "iPad", "Windows Phone", "Benutzerdefiniert"})
                                << "MP4-Video-H.264-Video und AAC-Audio";
        QTest::newRow("French") << "fr" << QStringList({"Vidéo générale", "Audio général", "iPad", "Windows Phone", "Défini par l'utilisateur"})
                                << "Vidéo MP4-Vidéo H.264 et audio AAC";
        QTest::newRow("Japanese") << "ja" << QStringList({"一般ビデオ", "一般オーディオ", "iPad", "Windows Phone", "ユーザー定義"})
                                  << "MP4 ビデオ-H.264 ビデオと AAC オーディオ";
    }
    void shippedCatalogueInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, someGroups);
        CatalogueFolder folder(CatalogueFolder::Start::Shipped);
        Model model;
        model.setLanguage(language);

        // The fixed groups, then the fifteen device categories and the user's,
        // none of them pruned, with a title in the model's language each.
        const QStringList titles = groupTitles(model);
        // 2 fixed groups, 15 device categories and 1 user group make 18 titles in total.
        QCOMPARE(titles.size(), 2 + 15 + 1);
        // The two fixed groups carry these English titles whatever language the model is set to.
        QCOMPARE(titles.mid(0, 2), QStringList({"Recently Used", "All Profiles"}));
        // Group 2 is compared with someGroups 0 and group 3 with someGroups 1.
        QCOMPARE(titles.mid(2, 2), someGroups.mid(0, 2));
        QCOMPARE(titles.at(4), someGroups.at(2));
        // mid(16) takes the last two titles, 16 and 17: the final device category and the user
        // group.
        QCOMPARE(titles.mid(16), someGroups.mid(3));
        QVERIFY(!titles.contains(QString()));
        // The first device category has the key "video" in every language, so keys can be used to
        // select groups no matter what the titles say.
        QCOMPARE(groupKeys(model).mid(2, 1), QStringList({"video"}));

        // The first list is all profiles, in file name order.
        const QStringList shipped = QDir(folder.path() + "/profiles").entryList({"*.format.xml"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        // Straight after setLanguage, the current list is the all-profiles list, with one row for
        // each *.format.xml file in the shipped profiles folder.
        QCOMPARE(model.rowCount(), shipped.size());
        QStringList files;
        for (int row = 0; row < model.rowCount(); ++row)
            files << model.index(row).data(ProfileRole::ProfileFile).toString();
        QCOMPARE(files, shipped);
        // indexOf gives -1 when the file is absent; index(-1) is then invalid and the comparisons
        // below fail.
        const int mp4 = int(files.indexOf("mp4_video.format.xml"));
        QTEST(model.index(mp4).data().toString(), "mp4Text");
        QVERIFY(!model.index(mp4).data(Qt::DecorationRole).value<QPixmap>().isNull());
        // The tooltip role answers with the same value as the Description role.
        QCOMPARE(model.index(mp4).data(Qt::ToolTipRole), model.index(mp4).data(ProfileRole::Description));
        // entries works by group key without making that group current. Its first video entry is
        // the MP4 profile.
        QCOMPARE(model.entries("video").first()->data(ProfileRole::ProfileFile).toString(), QString("mp4_video.format.xml"));
    }

    // What a model language makes of translations: a profile's texts take the
    // first one in the language, else the last English one, else the default;
    // a group title the first one in the language, else the last English one.
    void translationRules_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("profileText");
        QTest::addColumn<QString>("groupTitle");
        // Each pair is written as "language=text" and split at the first '=' below.
        const QStringList enDe = {"en=English", "de=Deutsch"};
        QTest::newRow("German model") << "de" << "Default" << enDe << "Deutsch" << "Deutsch";
        QTest::newRow("French model, English fallback") << "fr" << "Default" << enDe << "English" << "English";
        QTest::newRow("no translations") << "de" << "Default" << QStringList() << "Default" << "";
        // The same two English texts give different answers: "One" for the profile text and "Two"
        // for the group title.
        QTest::newRow("two English: profile first, group last") << "en" << "Default" << QStringList({"en=One", "en=Two"}) << "One" << "Two";
        QTest::newRow("two German: first wins") << "de" << "Default" << QStringList({"de=Eins", "de=Zwei"}) << "Eins" << "Eins";
        // There is no English text to fall back on, so the profile keeps its default and the group
        // title comes out empty.
        QTest::newRow("only de and fr in English") << "en" << "Default" << QStringList({"de=D", "fr=F"}) << "Default" << "";
        // The line feed is removed without putting a space in its place, so "Line\none" becomes
        // "Lineone".
        QTest::newRow("line feeds leave profile texts") << "de" << "Line\none" << QStringList() << "Lineone" << "";
    }
    void translationRules()
    {
        QFETCH(QString, language);
        QFETCH(QString, defaultText);
        QFETCH(QStringList, translations);
        // The profile text starts with only its default. Both objects then get the same
        // translations, in the same order, so the two rules can be compared on equal input.
        LocalizedText text{defaultText, {}};
        CatalogueGroup group;
        for (const QString &pair : translations) {
            // section('=', 1) keeps everything after the first '=', so a text that contains '='
            // stays whole.
            text.translations.append({pair.section('=', 0, 0), pair.section('=', 1)});
            group.titles.append({pair.section('=', 0, 0), pair.section('=', 1)});
        }
        QTEST(text.in(language), "profileText");
        QTEST(group.title(language), "groupTitle");
    }

    void templateAndProfileFiles()
    {
        // A folder built without the Shipped start, filled only by the writes below.
        CatalogueFolder folder;
        // The template declares "video", a comment, "empty", "twice" twice, and "User Defined".
        // The comment and "empty" get no profiles.
        folder.writeTemplate(templateGroup("video", {"en=Video", "de=Video DE"}) + "<!-- a note -->"
                             + templateGroup("empty", {"en=Nothing here"}) + templateGroup("twice", {"en=First"})
                             + templateGroup("twice", {"en=Second"}) + templateGroup("User Defined", {"en=Mine"}));
        // The name is padded with white space and the fourth argument is empty. The expected "Wide
        // Name-" shows that runs of white space shrink to single spaces, the ends are trimmed, and
        // the empty part still follows the dash.
        folder.writeProfile("b.format.xml", "video", "\n  Wide   Name \n", "");
        // The German tagvalue gives "Alfa" in a German model. " Full  Name " is shortened to "Full
        // Name" after the dash.
        folder.writeProfile("A.format.xml", "video", "Alpha<tagvalue lang=\"de\">Alfa</tagvalue>", " Full  Name ");
        // The group "undeclared" is not in the template, so this profile is not shown in any list,
        // not even the all-profiles list.
        folder.writeProfile("c.format.xml", "undeclared", "Lost");
        folder.writeProfile("d.format.xml", "twice", "Twice");
        // Only *.format.xml files are read as catalogue profiles, so this file is skipped.
        folder.writeProfile("e.user.xml", "video", "Not a catalogue profile");
        Model model;
        model.setLanguage("de");

        // The comment became a group with an empty key, pruned like "empty";
        // both "twice" rows stay, sharing the later list.
        QCOMPARE(groupTitles(model), QStringList({"Recently Used", "All Profiles", "Video DE", "First", "Second", "Mine"}));
        // The order A, b, d is file-name order with case ignored: "A" comes before "b". Profiles
        // written without a fourth argument show "Full" after the dash.
        QCOMPARE(shownTexts(model), QStringList({"Alfa-Full Name", "Wide Name-", "Twice-Full"}));
        model.setGroup(QString("twice"));
        QCOMPARE(shownTexts(model), QStringList({"Twice-Full"}));
        // "empty" was pruned, so choosing it leaves the "twice" list current.
        model.setGroup(QString("empty"));
        QCOMPARE(shownTexts(model), QStringList({"Twice-Full"}));
        // "User Defined" is kept even with no profiles, and shows no rows.
        model.setGroup(QString("User Defined"));
        QCOMPARE(model.rowCount(), 0);
    }

    void noCurrentListAnswersNothing()
    {
        // This folder has no template, so setLanguage below has nothing to read.
        CatalogueFolder folder;
        Model model;
        // Before any setLanguage there is no current list. The row count is 0 and data for row 0
        // is invalid.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(model.index(0)).isValid());

        // A missing template: one warning, and still no rows.
        WarningBoxes boxes;
        model.setLanguage("en");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("Load: File does not exist!"));
        QCOMPARE(model.rowCount(), 0);
        // Only the two fixed groups remain when the template is missing.
        QCOMPARE(groupTitles(model), QStringList({"Recently Used", "All Profiles"}));

        // Appending to the recent list's key makes that list current, with one row.
        model.appendItem("UNI_REC", "Recent", "", QPixmap(), "", "r.format.xml");
        QCOMPARE(model.rowCount(), 1);
        // Appending to a key that no group has leaves the model with no current list, so it shows
        // zero rows again.
        model.appendItem("nowhere", "Lost", "", QPixmap(), "", "x.format.xml");
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0).data().isValid());
    }

    // A file that cannot be parsed or read is skipped; the others load, and one
    // box names every file that was skipped.
    void brokenProfileFilesAreSkipped()
    {
        CatalogueFolder folder;
        folder.writeTemplate(templateGroup("video", {"en=Video"}));
        folder.writeProfile("a.format.xml", "video", "First");
        // The closing tags do not match, so this file cannot be parsed.
        folder.writeProfileFile("b.format.xml", "<profile><name>Broken</profile>");
        folder.writeProfile("c.format.xml", "video", "Locked");
        folder.writeProfile("d.format.xml", "video", "Last");
        QFile::setPermissions(folder.profilePath("c.format.xml"), QFileDevice::Permissions());
        const bool lockedIsUnreadable = geteuid() != 0;

        WarningBoxes boxes;
        Model model;
        model.setLanguage("en");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("Load: Cannot read profile file "));
        QVERIFY(boxes.texts.first().contains("b.format.xml"));
        QCOMPARE(boxes.texts.first().contains("c.format.xml"), lockedIsUnreadable);
        // a and d load on either side of the skipped files.
        QCOMPARE(shownTexts(model).first(), QString("First-Full"));
        QCOMPARE(shownTexts(model).last(), QString("Last-Full"));

        // A second model of the same folder shares what was read: no new box.
        Model german;
        german.setLanguage("de");
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(german.rowCount(), model.rowCount());
    }

    // Every profile file broken: one box of a size that fits a screen, with
    // the count and the first few names; the error output names them all.
    void manyUnreadableFilesAreSaidOnce()
    {
        CatalogueFolder folder;
        folder.writeTemplate(templateGroup("video", {"en=Video"}));
        // The names p10 to p49 all have two digits, so name order is also numeric order.
        for (int number = 10; number < 50; ++number)
            folder.writeProfileFile(QString("p%1.format.xml").arg(number), "<profile><name>Broken</profile>");
        for (int number = 10; number < 50; ++number)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("p%1\\.format\\.xml").arg(number)));
        WarningBoxes boxes;
        Model model;
        model.setLanguage("en");
        QCOMPARE(boxes.texts.size(), 1);
        const QString text = boxes.texts.first();
        QVERIFY2(text.contains("40 profile files could not be read"), qPrintable(text));
        // Only the first three names, p10 to p12, appear in the box; the count given stands for
        // the rest.
        QCOMPARE(text.count(".format.xml"), 3);
        QVERIFY(text.contains("p10.format.xml") && !text.contains("p13.format.xml"));
    }

    void addingAndRemoving()
    {
        CatalogueFolder folder;
        folder.writeTemplate(templateGroup("video", {"en=Video"}) + templateGroup("User Defined", {"en=Mine"}));
        folder.writeProfile("a.format.xml", "video", "Alpha");
        Model model;
        // The tester checks every row change the model signals during the adding and removing
        // below.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLanguage("en");

        for (int number = 1; number <= 9; ++number)
            model.addRecentItem("UNI_REC", QString("P%1").arg(number), "", QPixmap(), "", "");
        // Adding P5 again moves it to the front and replaces its tooltip. After nine adds the list
        // keeps the eight newest (P9 down to P2, with P1 dropped), so the result is P5, P9, P8,
        // P7, P6, P4, P3, P2.
        model.addRecentItem("UNI_REC", "P5", "again", QPixmap(), "", "");
        QCOMPARE(shownTexts(model), QStringList({"P5", "P9", "P8", "P7", "P6", "P4", "P3", "P2"}));
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), QString("again"));

        model.addDefinedItem("User Defined", "Mine", "", QPixmap(), "", "Mine.user.xml");
        // Now "Mine" is first among the recent items. This pushes P2 out, because the recent list
        // holds at most eight.
        model.addRecentItem("UNI_REC", "Mine", "", QPixmap(), "", "Mine.user.xml");
        model.setGroup(QString("UNI_ALL"));
        QCOMPARE(shownTexts(model), QStringList({"Alpha-Full", "Mine"}));
        model.switchGroup("video");
        QCOMPARE(shownTexts(model), QStringList({"Alpha-Full"}));

        // The name is removed from the user list, the all-profiles list and the recent list:
        // afterwards the recent list starts with P5 again.
        model.removeItemByName("Mine");
        QCOMPARE(model.rowCount(), 0);  // the user-defined list is current
        QVERIFY(model.entries("User Defined").isEmpty());
        QCOMPARE(model.entries("UNI_ALL").size(), 1);
        QCOMPARE(model.entries("UNI_REC").first()->text(), QString("P5"));

        model.showFound(model.entries("UNI_ALL"));
        QCOMPARE(shownTexts(model), QStringList({"Alpha-Full"}));
        model.setGroup(model.groupModel()->index(0, 0));
        // The Recently Used group is row 0. Its 8 entries lost P2 when "Mine" was added and lost
        // "Mine" when it was removed, leaving 7.
        QCOMPARE(model.rowCount(), 7);
    }
};

QTEST_MAIN(CatalogueModelTest)
#include "test_catalogue_model.moc"
