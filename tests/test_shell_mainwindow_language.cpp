// The Language menu of the main window: every window's key texts in each
// language, the stored choice, the welcome picture and chooser, the start-up
// load of the saved language, and the layout that follows the texts' lengths.
#include "jobs/errfiledialog.h"
#include "jobs/jobrow.h"
#include "jobs/videoinfo.h"
#include "shell/about.h"
#include "widgets/language.h"
#include "shell/openprogress.h"
#include "settings/settings.h"
#include "addfixture.h"
#include "testmedia.h"
#include "windowfixture.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <cmath>
#include <memory>

namespace {
// Returns the first top-level widget that casts to Dialog. If several windows share the class, it
// takes whichever Qt lists first. A dialog that was never created aborts the whole run, which is
// why openKeptDialogs must run before the lookups.
template <typename Dialog>
Dialog *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget))
            return dialog;
    }
    qFatal("no %s window", Dialog::staticMetaObject.className());
}

// Titles keep their '&' mnemonic markers, in menu-bar order, so the expected rows must carry them
// too.
QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    return titles;
}

// Reads every column's header text, including the first column's label, which is empty in each
// row.
QStringList headerLabels(const QTreeWidget *list)
{
    QStringList labels;
    for (int column = 0; column < list->columnCount(); ++column)
        labels << list->headerItem()->text(column);
    return labels;
}

// Entry i belongs to language number i + 1 (English 1, German 2, French 3, Japanese 4). The
// helpers subtract one, so both arrays must keep this order.
const char *const languageActions[] = {"englishAction", "germanAction", "frenchAction", "japaneseAction"};
// One profile chooser per language. Only the chooser at the chosen language's index is expected to
// be shown.
const char *const choosers[] = {"comboBoxProfile", "comboBoxProDE", "comboBoxProFr", "comboBoxProJa"};
}

// The window, jobList, openWindow and closeWindow come from WindowFixture. Each test function gets
// a window of its own through init and cleanup.
class LanguageSwitchTest : public QObject, WindowFixture {
    Q_OBJECT

    template <typename Widget = QWidget>
    Widget *child(const char *name) const
    {
        // Fails with qFatal instead of QVERIFY, because QVERIFY expands to a plain return, which
        // cannot compile in a function returning a pointer.
        auto *found = window->findChild<Widget *>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    void chooseLanguage(int language)
    {
        // Triggering the action takes the same path as picking the entry from the Language menu.
        child<QAction>(languageActions[language - 1])->trigger();
    }

    // The window makes its dialogs when they are first needed: each is opened
    // by its road once, so that the switch that follows has them to relabel.
    void openKeptDialogs(QTreeWidgetItem *job)
    {
        // Each then() answers one modal window, and they are queued in the order the windows
        // appear: About, Properties, then the file chooser followed by the open progress.
        ModalAnswers answers;
        // Rejecting only closes the dialog. The later topLevel lookups find it again, so it
        // outlives being closed.
        const auto close = [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); };
        answers.then(close);
        child<QAction>("aboutAction")->trigger();
        answers.then(close);
        // Properties shows the current job, so the waiting job is selected before the button is
        // pressed.
        jobList()->setCurrentItem(job);
        window->findChild<QPushButton *>("pushButtonProperties")->click();
        answers.then(chooseInFileDialog(QFileInfo(mediaPath("notes.txt")).absolutePath(), {"notes.txt"}));
        answers.then(close);
        child<QAction>("openFilesAction")->trigger();
        // A failure here returns only from this helper. The test is marked failed, but its own
        // checks still run afterwards.
        QVERIFY(answers.allAnswered());
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void wholeInterfaceFollowsTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("exitText");
        QTest::addColumn<QString>("mergeButton");
        QTest::addColumn<QString>("addTip");
        QTest::addColumn<QString>("aboutTitle");
        QTest::addColumn<QString>("propertiesTitle");
        QTest::addColumn<QString>("progressTitle");
        QTest::addColumn<QString>("failedCaption");
        QTest::addColumn<QString>("waiting");

        // The exit text holds its Alt+F4 shortcut after the spaces, as part of the action's text.
        QTest::newRow("English") << 1 << QStringList{"&File", "&Edit", "&Language", "&Help"}
                                 << QStringList{"", "Name", "Status", "Original", "Output", "Profile", "Size",
                                                "Output File"}
                                 << "E&xit      Alt+F4" << "Merge" << "Add File(s)" << "About" << "Properties"
                                 << "Open" << "Error" << "waiting";
        QTest::newRow("German") << 2 << QStringList{"&Datei", "&Bearbeiten", "&Sprache", "&Hilfe"}
                                << QStringList{"", "Name", "Status", "Original", "Ausgabe", "Profil", "Größe",
                                               "Ausgabedatei"}
                                << "&Beenden      Alt+F4" << "Zusammenfügen" << "Datei(en) hinzufügen" << "Über"
                                << "Eigenschaften" << "Öffnen" << "Fehler" << "wartet";
        QTest::newRow("French") << 3 << QStringList{"&Fichier", "&Édition", "&Langue", "&Aide"}
                                << QStringList{"", "Nom", "État", "Original", "Sortie", "Profil", "Taille",
                                               "Fichier de sortie"}
                                << "&Quitter      Alt+F4" << "Fusionner" << "Ajouter des fichiers" << "À propos"
                                << "Propriétés" << "Ouvrir" << "Erreur" << "en attente";
        QTest::newRow("Japanese") << 4 << QStringList{"ファイル(&F)", "編集(&E)", "言語(&L)", "ヘルプ(&H)"}
                                  << QStringList{"", "名前", "状態", "元の長さ", "出力の長さ", "プロファイル",
                                                 "サイズ", "出力ファイル"}
                                  << "終了(&X)      Alt+F4" << "結合" << "ファイルの追加" << "バージョン情報"
                                  << "プロパティ" << "開く" << "エラー" << "待機中";
    }

    // Waiting gives the job a status text that must change with the language, checked at the end.
    void wholeInterfaceFollowsTheChosenLanguage()
    {
        QFETCH(int, language);
        auto *waitingJob = new QTreeWidgetItem(jobList());
        JobRow(waitingJob).setState(JobState::Waiting);
        openKeptDialogs(waitingJob);
        // From another language, so that every text really changes.
        chooseLanguage(language == 2 ? 3 : 2);
        chooseLanguage(language);

        // The choice is stored as the language number itself.
        QCOMPARE(SettingsFile().value(SettingsKey::Language).toInt(), language);
        // Exactly one action is checked and exactly one chooser is visible, both at index language
        // - 1.
        for (int index = 0; index < 4; ++index) {
            QCOMPARE(child<QAction>(languageActions[index])->isChecked(), index == language - 1);
            QCOMPARE(!child(choosers[index])->isHidden(), index == language - 1);
        }
        QCOMPARE(child<QFrame>("frameBackPic")->styleSheet(), welcomeStyleSheet(language));

        // QTEST compares against the data column of that name in the current row.
        QTEST(menuTitles(child<QMenuBar>("mainMenuBar")), "menus");
        QTEST(headerLabels(child<QTreeWidget>("treeWidget")), "header");
        QTEST(child<QAction>("exitAction")->text(), "exitText");
        QTEST(child<QPushButton>("mergeFile")->text(), "mergeButton");
        QTEST(child<QToolButton>("AddFile")->toolTip(), "addTip");
        // The title and the label read the same in every language.
        QCOMPARE(window->windowTitle(), QString("Velt TS Converter"));
        QCOMPARE(child<QLabel>("labeltext")->text(), QString("Velt TS Converter"));
        // The language names never change.
        QCOMPARE(child<QAction>("germanAction")->text(), QString("Deutsch"));

        // The dialogs the window keeps are relabelled at once.
        QTEST(topLevel<about>()->windowTitle(), "aboutTitle");
        QTEST(topLevel<videoInfo>()->windowTitle(), "propertiesTitle");
        QTEST(topLevel<openProgress>()->windowTitle(), "progressTitle");
        QTEST(topLevel<errFiledialog>()->findChild<QLabel *>("labeltext")->text(), "failedCaption");

        // Texts made later through the translator are in the chosen language too,
        // and a listed job's status is said in it.
        QTEST(QCoreApplication::translate("MainWindow", "waiting"), "waiting");
        QTEST(waitingJob->text(JobColumn::Status), "waiting");
    }

    // Only German is checked here. BMP is a format name and stays untranslated.
    void editAndContextEntriesAreRelabelled()
    {
        chooseLanguage(int(Language::German));
        QCOMPARE(child<QAction>("preferenceAction")->text(), QString("&Einstellungen"));
        QCOMPARE(child<QAction>("jpgLowAction")->text(), QString("JPG (niedrige Qualität)"));
        QCOMPARE(child<QAction>("selectAllContextAction")->text(), QString("&Alle auswählen"));
        QCOMPARE(child<QMenu>("snapshotFormatMenu")->title(), QString("&Dateiformat"));
        QCOMPARE(child<QAction>("bmpAction")->text(), QString("BMP"));
    }

    // One translator at a time: after German then French nothing German is left.
    void translatorIsReplacedNotStacked()
    {
        // Trace: German then French leaves "Remove" as "Supprimer". English gives back the source
        // text. Japanese is then chosen, but destroying the window takes its translator with it,
        // so the source text comes back again.
        chooseLanguage(int(Language::German));
        chooseLanguage(int(Language::French));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Remove"), QString("Supprimer"));
        chooseLanguage(int(Language::English));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Remove"), QString("Remove"));
        chooseLanguage(int(Language::Japanese));
        window.reset();
        QCOMPARE(QCoreApplication::translate("MainWindow", "Remove"), QString("Remove"));
    }

    // These two labels hold values set at run time, which the switch must not overwrite. StateA is
    // fixed text and is retranslated.
    void valuesOfTheMomentSurviveTheSwitch()
    {
        child<QLabel>("labelTime")->setText("00:01:02 / 00:04:00");
        child<QLabel>("labelShowStateB")->setText("42%");
        chooseLanguage(int(Language::French));
        QCOMPARE(child<QLabel>("labelTime")->text(), QString("00:01:02 / 00:04:00"));
        QCOMPARE(child<QLabel>("labelShowStateB")->text(), QString("42%"));
        QCOMPARE(child<QLabel>("labelShowStateA")->text(), QString("Progression totale :"));
    }

    void statusRowAndListButtonsFollowTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        // Each row is named after its language's action.
        for (int language = 1; language <= 4; ++language)
            QTest::newRow(languageActions[language - 1]) << language;
    }

    void statusRowAndListButtonsFollowTheirTexts()
    {
        QFETCH(int, language);
        chooseLanguage(language);
        // Button widths use the integer advance, while the labels below use the fractional advance
        // rounded up. For example, 57.3 pixels gives a label 58 wide.
        const QFontMetrics metrics(QApplication::font());
        const QStringList row = {"labelShowStateA", "labelShowStateB", "labelShowStateC",
                                 "labelShowStateD", "labelShowStateE", "labelShowStateF"};
        for (int index = 0; index < row.size(); ++index) {
            const QLabel *label = child<QLabel>(qPrintable(row[index]));
            // The even labels (A, C, E) carry text and are sized to it. The odd ones (B, D, F) are
            // checked only for their place in the row.
            if (index % 2 == 0)
                QCOMPARE(label->width(), int(std::ceil(QFontMetricsF(QApplication::font()).horizontalAdvance(label->text()))));
            if (index > 0) {
                const QLabel *left = child<QLabel>(qPrintable(row[index - 1]));
                // Each label starts where its left neighbour ends, so the row is packed without
                // gaps and moves as the texts lengthen.
                QCOMPARE(label->x(), left->x() + left->width());
            }
        }
        // The first three buttons get 36 pixels beyond their text, Clear and Properties 30.
        const struct {
            const char *name;
            int margin;
        } buttons[] = {{"mergeFile", 36}, {"pushButtonRename", 36}, {"pushButtonRemove", 36},
                       {"pushButtonClear", 30}, {"pushButtonProperties", 30}};
        for (const auto &button : buttons) {
            const QPushButton *widget = child<QPushButton>(button.name);
            QCOMPARE(widget->width(), metrics.horizontalAdvance(widget->text()) + button.margin);
        }
    }

    // The saved language is in force from the start; nothing is written by the load.
    void startUpLoadsTheSavedLanguage_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("checkedAction");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<int>("welcomeLanguage");
        QTest::newRow("French") << 3 << "frenchAction" << "&Fichier" << 3;
        QTest::newRow("Japanese") << 4 << "japaneseAction" << "ファイル(&F)" << 4;
        QTest::newRow("out of range") << 7 << "englishAction" << "&File" << 1;
    }

    void startUpLoadsTheSavedLanguage()
    {
        QFETCH(int, saved);
        // The setting is written while no window exists, so the new window's construction is what
        // reads it.
        window.reset();
        SettingsFile().setValue(SettingsKey::Language, saved);
        window = std::make_unique<MainWindow>();
        QFETCH(QString, checkedAction);
        QVERIFY(child<QAction>(qPrintable(checkedAction))->isChecked());
        QTEST(child<QMenu>("fileMenu")->title(), "fileMenu");
        QFETCH(int, welcomeLanguage);
        QCOMPARE(child<QFrame>("frameBackPic")->styleSheet(), welcomeStyleSheet(welcomeLanguage));
        // Loading does not write the setting back, not even when the value was out of range.
        QCOMPARE(SettingsFile().value(SettingsKey::Language).toInt(), saved);
    }

    // A warning the start gives is in the saved language, titled as every box.
    void startUpWarningIsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("English") << 1 << "The output folder \"relative/out\" of the settings cannot be used.";
        QTest::newRow("German") << 2 << "Der Ausgabeordner \"relative/out\" aus den Einstellungen";
    }
    // A relative output folder makes the start-up show a warning.
    void startUpWarningIsInTheSavedLanguage()
    {
        QFETCH(int, saved);
        QFETCH(QString, textStart);
        window.reset();
        SettingsFile().setValue(SettingsKey::Language, saved);
        AppSettings().setOutputFolder("relative/out");
        window = std::make_unique<MainWindow>();
        // Exactly one message box is a child of the window, and it is built in the language
        // already loaded.
        const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
        QCOMPARE(boxes.size(), 1);
        // On a mismatch, the failure message prints the actual text.
        QVERIFY2(boxes.first()->text().startsWith(textStart), qPrintable(boxes.first()->text()));
        QCOMPARE(boxes.first()->windowTitle(), QString("Velt TS Converter"));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(LanguageSwitchTest)
#include "test_shell_mainwindow_language.moc"
