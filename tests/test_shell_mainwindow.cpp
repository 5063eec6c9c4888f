// The main window as construction leaves it: its widgets, menus, default folders,
// chooser row and the parameter combos reaching their slots.
#include "consolemessages.h"
#include "jobs/jobrow.h"
#include "parametercombonames.h"
#include "pickers.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "deadline.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <memory>

namespace {
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}
}

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        scratch = std::make_unique<ScratchProgramFolder>();
    }
    void cleanup()
    {
        window.reset();
        scratch.reset();
    }

    void formWidgetsExist()
    {
        makeWindow();
        for (const char *name : {"centralWidget", "labeltext", "minimaziAll", "maximizedAll", "restoreRect", "closeAll",
                                 "AddFile", "editVideo_Effect", "editVideo_Trim", "editVideo", "preference", "treeWidget",
                                 "frameBackPic", "MovieWidget", "labelTime", "horizontalSlider", "mergeFile",
                                 "pushButtonRename", "pushButtonRemove", "pushButtonClear", "pushButtonProperties",
                                 "PlayButton", "PauseButton", "StopButton", "captureButton", "setCaptureButton",
                                 "MuteButton", "unMuteButton", "volumeHSlider", "comboBoxProfile", "comboBoxProDE",
                                 "comboBoxProFr", "comboBoxProJa", "SettingButton", "PathLine", "browsePushButton",
                                 "openPushButton", "ConvertePushButton", "PauseContinue", "PausePushButton",
                                 "StopConvertePushButton", "widgetProgress", "progressAll", "labelShowStateA",
                                 "widgetHide", "ProfileDevice", "ProfileDetails", "Vcodec", "VSize", "VBitrate",
                                 "VframeRate", "Vaspect", "Acodec", "ASamplerate", "ABitrate", "AChannels",
                                 "mainMenuBar", "checkAll"})
            QVERIFY2(window->findChild<QWidget *>(name), name);
        QCOMPARE(window->findChild<QWidget *>("treeWidget")->metaObject()->className(), "myTreeWidget");
    }

    // One combo of each parameter's name, the one the window's areas are given.
    void formHoldsOneComboOfEachParameter()
    {
        makeWindow();
        QCOMPARE(comboNameFaults(*window), QStringList());
    }

    void constructionLeavesTheIdleState()
    {
        makeWindow();
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->minimumSize(), QSize(1000, 700));
        QCOMPARE(window->windowTitle(), QString("Velt TS Converter"));
        QVERIFY(window->findChild<QWidget *>("widgetHide")->isHidden());
        QVERIFY(window->findChild<QWidget *>("treeWidget")->isHidden());
        QVERIFY(!window->findChild<QWidget *>("frameBackPic")->isHidden());
        QVERIFY(window->findChild<QWidget *>("restoreRect")->isHidden());
        for (const char *name : {"ConvertePushButton", "SettingButton", "editVideo", "StopButton", "captureButton",
                                 "PlayButton", "mergeFile", "pushButtonRemove"})
            QVERIFY2(!window->findChild<QWidget *>(name)->isEnabled(), name);
        QVERIFY(window->findChild<QWidget *>("AddFile")->isEnabled());
        QCOMPARE(window->findChild<QComboBox *>("ProfileDevice")->count(), 15);
        QCOMPARE(window->findChild<QToolButton *>("AddFile")->toolTip(), QString("Add File(s)"));
    }

    void aspectComboHoldsItsChoices()
    {
        makeWindow();
        const auto *aspect = window->findChild<QComboBox *>("Vaspect");
        QCOMPARE(aspect->count(), 3);
        QCOMPARE(aspect->itemText(0), QString("default"));
        QCOMPARE(aspect->itemText(1), QString("4:3"));
        QCOMPARE(aspect->itemText(2), QString("16:9"));
    }

    void jobListColumns()
    {
        makeWindow();
        const auto *list = window->findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(list->columnCount(), 8);
        QCOMPARE(list->headerItem()->text(7), QString("Output File"));
        QCOMPARE(list->columnWidth(5), 150);
        QCOMPARE(window->findChild<QCheckBox *>("checkAll")->pos(), QPoint(14, 3));
        QCOMPARE(window->findChild<QCheckBox *>("checkAll")->parentWidget(), list->header()->viewport());
    }

    void menusAndTheirStates()
    {
        makeWindow();
        const auto *bar = window->findChild<QMenuBar *>("mainMenuBar");
        QStringList titles;
        for (const QAction *action : bar->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Language", "&Help"}));
        QCOMPARE(actionTexts(menu("fileMenu")),
                 QStringList({"&Open file(s)", "Ope&n Folder", "--", "Properties", "--", "E&xit      Alt+F4"}));
        QCOMPARE(actionTexts(menu("editMenu")),
                 QStringList({"Trim", "Effect", "Crop", "--", "Merge", "--", "Remove", "Clear All"}));
        QCOMPARE(actionTexts(menu("languageMenu")), QStringList({"English", "Deutsch", "Français", "日本語"}));
        QCOMPARE(actionTexts(menu("helpMenu")), QStringList({"&Support", "Homepage", "--", "Pre&ference",
                                                             "&Check update...", "--", "About"}));
        for (const char *name : {"propertiesAction", "trimAction", "effectAction", "cropAction", "mergeAction",
                                 "removeAction", "clearAllAction"})
            QVERIFY2(!action(name)->isEnabled(), name);
        for (const char *name : {"openFilesAction", "openFolderAction", "exitAction", "englishAction", "aboutAction",
                                 "preferenceAction", "checkUpdateAction"})
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(action("englishAction")->isChecked());
        QVERIFY(action("exitAction")->shortcut().isEmpty());
        // The add entries are one pair of actions, shared by the File menu and the drop-down.
        QCOMPARE(window->findChild<QToolButton *>("AddFile")->menu()->actions().first(), action("openFilesAction"));
    }

    void snapshotFormatsAreExclusive()
    {
        makeWindow();
        const QMenu *snapshotMenu = window->findChild<QToolButton *>("setCaptureButton")->menu();
        QCOMPARE(actionTexts(snapshotMenu),
                 QStringList({"S&et Snapshot Folder", "Ope&n Snapshot Folder", "--", "Se&t File Format"}));
        QCOMPARE(actionTexts(menu("snapshotFormatMenu")),
                 QStringList({"TIFF", "BMP", "PNG", "JPG(High Quality)", "JPG(Standard Quality)", "JPG(Low Quality)"}));
        QVERIFY(action("bmpAction")->isChecked());
        action("pngAction")->trigger();
        QVERIFY(action("pngAction")->isChecked());
        QVERIFY(!action("bmpAction")->isChecked());
    }

    void defaultFoldersAreCreatedUnderHome()
    {
        makeWindow();
        const QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velt TS Converter";
        QVERIFY(base.startsWith(qEnvironmentVariable("HOME")));
        QVERIFY(QFileInfo(base + "/output").isDir());
        QVERIFY(QFileInfo(base + "/snap").isDir());
        QCOMPARE(window->findChild<QLineEdit *>("PathLine")->text(), base + "/output");
    }

    void savedOutputFolderIsShownAsStored()
    {
        SettingsFile().setValue(SettingsKey::Output, "/nowhere/out");
        makeWindow();
        QCOMPARE(window->findChild<QLineEdit *>("PathLine")->text(), QString("/nowhere/out"));
        QVERIFY(QFileInfo(defaultOutputFolder()).isDir());
    }

    // A saved value that cannot name a folder gives way to the default, and the user is told.
    void unusableSavedOutputFolderFallsBack_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("a number") << "42";
        QTest::newRow("the root") << "/";
        QTest::newRow("a file") << "FILE";
    }
    void unusableSavedOutputFolderFallsBack()
    {
        QFETCH(QString, saved);
        if (saved == "FILE")
            saved = scratch->filePath("zozidezor.ini");
        SettingsFile().setValue(SettingsKey::Output, saved);
        makeWindow();
        QCOMPARE(window->findChild<QLineEdit *>("PathLine")->text(), defaultOutputFolder());
        const QMessageBox *box = window->findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY2(box->text().contains(saved) && box->text().contains(defaultOutputFolder()), qPrintable(box->text()));
    }

    void chooserOfTheSavedLanguageIsShown_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none saved: English") << 0 << "comboBoxProfile";
        QTest::newRow("German") << 2 << "comboBoxProDE";
        QTest::newRow("French") << 3 << "comboBoxProFr";
        QTest::newRow("Japanese") << 4 << "comboBoxProJa";
        QTest::newRow("out of range: English") << 7 << "comboBoxProfile";
    }
    void chooserOfTheSavedLanguageIsShown()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        SettingsFile().setValue(SettingsKey::Language, language);
        makeWindow();
        for (const char *name : {"comboBoxProfile", "comboBoxProDE", "comboBoxProFr", "comboBoxProJa"})
            QCOMPARE(!window->findChild<QWidget *>(name)->isHidden(), shown == name);
    }

    // An aspect picked in its combo reaches the current job.
    void aspectChoiceReachesTheCurrentJob()
    {
        makeWindow();
        auto *list = window->findChild<QTreeWidget *>("treeWidget");
        auto *job = new QTreeWidgetItem(list);
        JobRow(job).setArguments(JobArguments(QStringList({"-i", "in.mp4", "-y", "-s", "640x480", "out.mp4"})));
        JobRow(job).setSavedIndexes(QStringList(11, "-1"));
        list->setCurrentItem(job);
        job->setCheckState(JobColumn::Check, Qt::Checked);

        auto *aspect = window->findChild<QComboBox *>("Vaspect");
        QTRY_VERIFY_WITH_TIMEOUT(aspect->isEnabled(), deadlineMs); // a job is checked
        pickWithKeyboard(aspect, 1);
        QCOMPARE(JobRow::of(job).arguments().toStringList(),
                 QStringList({"-i", "in.mp4", "-y", "-aspect", "4:3", "-s", "640x480", "out.mp4"}));
        QCOMPARE(JobRow::of(job).savedIndexes().at(6), QString("1"));

        pickWithKeyboard(aspect, 2);
        QCOMPARE(JobRow::of(job).arguments().toStringList().mid(3, 2), QStringList({"-aspect", "16:9"}));

        pickWithKeyboard(aspect, 0);
        QCOMPARE(JobRow::of(job).arguments().toStringList(), QStringList({"-i", "in.mp4", "-y", "-s", "640x480", "out.mp4"}));
        QCOMPARE(JobRow::of(job).savedIndexes().at(6), QString("0"));
    }

    // Neither the construction nor the first moments of the shown window print anything.
    void startUpPrintsNothing()
    {
        const ConsoleMessages console;
        makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(300);
        QCOMPARE(console.messages(), QStringList());
    }

    void skinPropertiesTolerateShortValues()
    {
        makeWindow();
        window->setProperty("skinMaskMargin", "1,2,3,4");
        QCOMPARE(window->property("skinMaskMargin").toString(), QString("1,2,3,4"));
        window->setProperty("contentMargin", "5,6,7,8");
        QCOMPARE(window->property("contentMargin").toString(), QString("5,6,7,8"));
        window->setProperty("skinMaskMargin", "9");
        QCOMPARE(window->property("skinMaskMargin").toString(), QString("9,0,0,0"));
        window->setProperty("contentMargin", "");
        QCOMPARE(window->property("contentMargin").toString(), QString("0,0,0,0"));
        window->setProperty("skinMaskImage", "skins/default/title_close.png");
        QCOMPARE(window->property("skinMaskImage").toString(), QString());
    }

    void titleRowDragsTheWindow()
    {
        makeWindow();
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPoint origin = window->pos();
        const QPoint inTitle(300, 8);
        const QPoint offset(40, 25);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, inTitle);
        QMouseEvent drag(QEvent::MouseMove, inTitle + offset, window->mapToGlobal(inTitle + offset), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drag);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, inTitle + offset);
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), origin + offset, deadlineMs);

        // Below the title row a press does not drag.
        const QPoint inList(300, 300);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, inList);
        QMouseEvent noDrag(QEvent::MouseMove, inList + offset, window->mapToGlobal(inList + offset), Qt::NoButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &noDrag);
        QCOMPARE(window->pos(), origin + offset);
    }

private:
    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
    }
    QMenu *menu(const char *name) const
    {
        auto *found = window->findChild<QMenu *>(name);
        if (!found)
            qFatal("no menu %s", name);
        return found;
    }
    QAction *action(const char *name) const
    {
        auto *found = window->findChild<QAction *>(name);
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    std::unique_ptr<ScratchProgramFolder> scratch;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(MainWindowTest)
#include "test_shell_mainwindow.moc"
