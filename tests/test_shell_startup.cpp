// The installation check behind the splash, and emptying the working folder.
#include "shell/startup.h"
#include "consolemessages.h"
#include "testmedia.h"
#include "deadline.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {
void writeFile(const QString &path, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    file.setPermissions(permissions);
}

// A program folder holding every required item.
void layOutInstallation(const QString &folder)
{
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const RequiredItem &item : requiredItems()) {
        const QString path = QDir(folder).filePath(item.name);
        if (item.kind == RequiredItem::Folder)
            QDir().mkpath(path);
        else
            writeFile(path, item.kind == RequiredItem::Executable ? executable : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

}

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(program.isValid());
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(program.path());
    }
    void cleanup()
    {
        QDir::setCurrent(previousDirectory);
        QDir(program.path()).removeRecursively();
        QDir().mkpath(program.path());
    }

    void completeInstallationPasses()
    {
        layOutInstallation(program.path());
        StartupSteps noSteps;
        QCOMPARE(checkRequiredFiles(noSteps), 0);
    }

    // The start-up's work runs while the splash steps through the items: all
    // of it, in order, also what a step adds, and before the check returns.
    void stepsRunInOrderWhenTheInstallationIsComplete()
    {
        layOutInstallation(program.path());
        QStringList ran;
        StartupSteps steps;
        steps.add([&] {
            ran << "first";
            steps.add([&] { ran << "added by the first"; });
        });
        steps.add(QList<StartupSteps::Step>{[&] { ran << "second"; }, [&] { ran << "third"; }});
        QCOMPARE(checkRequiredFiles(steps), 0);
        QCOMPARE(ran, QStringList({"first", "second", "third", "added by the first"}));
        QVERIFY(!steps.runNext());
    }

    void stepsDoNotRunWhenAnItemIsMissing()
    {
        layOutInstallation(program.path());
        QFile::remove("skin.qss");
        bool ran = false;
        StartupSteps steps;
        steps.add([&ran] { ran = true; });
        const ConsoleMessages console;
        QCOMPARE(checkRequiredFiles(steps), -1);
        QVERIFY(!ran);
    }

    // Polished part by part, every widget ends polished, and none is left to
    // be polished all at once by the events handled between the parts.
    void polishingStepsPolishEveryWidget()
    {
        QWidget window;
        auto *outer = new QFrame(&window);
        for (int index = 0; index < 150; ++index)
            new QLabel(QString::number(index), index % 2 ? outer : &window);
        const QList<StartupSteps::Step> steps = polishingSteps(&window);
        QVERIFY(steps.size() > 1);
        QCoreApplication::processEvents();
        QVERIFY(!outer->testAttribute(Qt::WA_WState_Polished));
        for (const StartupSteps::Step &step : steps)
            step();
        for (const QWidget *widget : window.findChildren<QWidget *>())
            QVERIFY(widget->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(window.testAttribute(Qt::WA_WState_Polished));
    }

    void missingItemStopsTheCheck_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("asNotExecutable");
        QTest::newRow("first folder") << "skins" << false;
        QTest::newRow("folder in the middle") << "x264" << false;
        QTest::newRow("encoder") << "mrqenc" << false;
        QTest::newRow("encoder not executable") << "mrqenc" << true;
        QTest::newRow("style sheet, the last item") << "skin.qss" << false;
    }
    void missingItemStopsTheCheck()
    {
        QFETCH(QString, missing);
        QFETCH(bool, asNotExecutable);
        layOutInstallation(program.path());
        QFile::remove(missing);
        QDir(missing).removeRecursively();
        if (asNotExecutable)
            writeFile(missing);

        // Offscreen no one could close a box: the check names the item and ends.
        const ConsoleMessages console;
        StartupSteps noSteps;
        QCOMPARE(checkRequiredFiles(noSteps), -1);
        QCOMPARE(console.messages().size(), 1);
        QVERIFY2(console.messages().first().contains('"' + missing + "\" is missing"),
                 qPrintable(console.messages().first()));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void errorBoxNamesTheMissingItem()
    {
        QString shown;
        QTimer::singleShot(50, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        showMissingFilesError("x264");
        QVERIFY(shown.startsWith("The software lost some file(s),please visit the official website."));
        QVERIFY2(shown.contains("x264"), qPrintable(shown));
    }

    // The program itself, started without a display in a folder that lacks an
    // item: it says which one on its error output and ends at once with 1.
    void programWithoutAnItemEndsAtOnce()
    {
        const QDir built(builtProgramFolder());
        for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != "x264")
                QVERIFY(QFile::link(built.filePath(entry), entry));
        }
        QProcess program;
        program.setWorkingDirectory(QDir::currentPath());
        program.start(built.filePath("veltconverter"), QStringList());
        QVERIFY2(program.waitForFinished(deadlineMs), "the program waited");
        QCOMPARE(program.exitCode(), 1);
        const QString errorOutput = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errorOutput.contains("\"x264\" is missing"), qPrintable(errorOutput));
    }

    void styleSheetLinesAreJoined()
    {
        writeFile("skin.qss");
        QFile sheet("skin.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly | QIODevice::Text));
        sheet.write("QLabel {\ncolor: red;\n}\n");
        sheet.close();
        QVERIFY(setSkin(*qApp, "skin.qss"));
        QCOMPARE(qApp->styleSheet(), QString("QLabel {color: red;}"));
        qApp->setStyleSheet(QString());
        QVERIFY(!setSkin(*qApp, "absent.qss"));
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
        QTest::newRow("empty tmp") << QStringList{} << QStringList{} << QStringList{} << QStringList{"tmp"};
        QTest::newRow("only a hidden file") << QStringList{"tmp/.hidden"} << QStringList{}
                                            << QStringList{"tmp/.hidden"} << QStringList{};
    }
    void removeFolderTreeEmptiesTmp()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QDir().mkpath("app/tmp");
        QDir::setCurrent("app");
        for (const QString &file : files)
            writeFile(file);
        for (const QString &folder : folders)
            QDir().mkpath(folder);

        QVERIFY(removeFolderTree("tmp"));
        for (const QString &path : kept)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : gone)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY2(QFileInfo(program.path() + "/app").isDir(), "the program folder must stay");
    }

    void removeFolderTreeDoesNotFollowLinks()
    {
        writeFile("outside/precious.txt");
        QDir().mkpath("app/tmp");
        QVERIFY(QFile::link(program.path() + "/outside", "app/tmp/link"));
        QVERIFY(removeFolderTree("app/tmp"));
        QVERIFY(QFileInfo::exists("outside/precious.txt"));
        QVERIFY(!QFileInfo("app/tmp/link").isSymLink());
    }

    void removeFolderTreeOfAbsentFolder()
    {
        QVERIFY(!removeFolderTree("nothing-here"));
    }

private:
    QTemporaryDir program;
    QString previousDirectory;
};

QTEST_MAIN(StartupTest)
#include "test_shell_startup.moc"
