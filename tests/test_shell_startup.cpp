// The installation check behind the splash, and what a start and a close of
// the program leave outside its folder.
#include "catalogue/profilelistfile.h"
#include "settings/settings.h"
#include "shell/startup.h"
#include "shell/version.h"
#include "consolemessages.h"
#include "testmedia.h"
#include "deadline.h"
#include "processstate.h"
#include "virtualdisplay.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <csignal>
#include <memory>

namespace {
// Where the main window's close button lies, from its top right corner.
constexpr int closeButtonFromRight = 11;
constexpr int closeButtonFromTop = 10;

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


// Each file under a folder (links not followed) with the SHA-256 of its content.
using Fingerprints = QMap<QString, QByteArray>;
Fingerprints fingerprintsOf(const QString &folder)
{
    Fingerprints fingerprints;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        fingerprints[file.fileName()] = file.open(QIODevice::ReadOnly)
            ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
            : QByteArray("unreadable");
    }
    return fingerprints;
}

// The environment the program runs in with 'home' as its home and a lock of
// its own: another program running (another test's, or the user's own) does
// not make it a second instance.
QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    const QString runtime = home + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    return environment;
}

// Starts the program of the program folder 'folder' and waits until it is up:
// its start-up has run once it handles TERM itself. With 'temporaryFolder'
// mounted at /tmp for it alone, its home is 'home' (neither may be under /tmp,
// nor may the folder's program).
bool startProgram(QProcess &program, const QString &folder, const QString &temporaryFolder = QString(),
                  const QString &home = QDir::homePath())
{
    program.setProcessEnvironment(programEnvironment(home));
    program.setWorkingDirectory(folder);
    const QString executable = QDir(folder).filePath("veltconverter");
    if (temporaryFolder.isEmpty())
        program.start(executable, QStringList());
    else
        program.start("unshare", {"--map-root-user", "--mount", "sh", "-c", "mount --bind \"$1\" /tmp && exec \"$2\"",
                                  "sh", temporaryFolder, executable});
    if (!program.waitForStarted(deadlineMs))
        return false;
    return QTest::qWaitFor(
               [&] { return catchesSignal(program.processId(), SIGTERM) || program.state() != QProcess::Running; },
               deadlineMs)
        && catchesSignal(program.processId(), SIGTERM);
}

// Starts the program of the program folder 'folder' on 'display'.
bool startProgramOn(const VirtualDisplay &display, QProcess &program, const QString &folder)
{
    const QByteArray previousDisplay = qgetenv("DISPLAY");
    const QByteArray previousPlatform = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", display.displayName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const bool started = startProgram(program, folder);
    qputenv("DISPLAY", previousDisplay);
    qputenv("QT_QPA_PLATFORM", previousPlatform);
    return started;
}

// Whether the centre of 'box' lies in the middle third of 'window', across and down.
bool centredOver(const QRect &box, const QRect &window)
{
    const auto inMiddleThird = [](int point, int start, int length) {
        return point >= start + length / 3 && point <= start + 2 * length / 3;
    };
    return inMiddleThird(box.center().x(), window.left(), window.width())
        && inMiddleThird(box.center().y(), window.top(), window.height());
}

// Sends TERM and waits for the program to close, normally.
bool closeProgram(QProcess &program)
{
    ::kill(pid_t(program.processId()), SIGTERM);
    return program.waitForFinished(deadlineMs) && program.exitStatus() == QProcess::NormalExit
        && program.exitCode() == 0;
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

    // The start removes a left-over update download and its folder quietly,
    // and nothing when there is none or the folder is a link.
    void removeUpdateDownloadTakesOnlyTheDownload_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("no download folder") << "none";
        QTest::newRow("the download in its folder") << "download";
        QTest::newRow("the folder a link") << "link";
    }
    void removeUpdateDownloadTakesOnlyTheDownload()
    {
        QFETCH(QString, layout);
        QTemporaryDir temporary;
        const QByteArray previousTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporary.path().toLocal8Bit());
        const QString outside = temporary.filePath("outside");
        QDir().mkpath(outside);
        writeFile(outside + "/velt-video-converter");
        const QString folder = temporary.filePath("veltTmp");
        if (layout == "download") {
            QDir().mkpath(folder);
            writeFile(folder + "/velt-video-converter");
        } else if (layout == "link") {
            QVERIFY(QFile::link(outside, folder));
        }
        const ConsoleMessages console;
        removeUpdateDownload();
        previousTemporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", previousTemporary);
        QCOMPARE(console.messages(), QStringList());
        QCOMPARE(QFileInfo(folder).exists(), layout == "link");
        QVERIFY(QFile::exists(outside + "/velt-video-converter"));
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
        program.setProcessEnvironment(programEnvironment(QDir::homePath()));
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

    // The real start on an X display with a saved output folder that cannot be
    // used: the warning comes up only once the window is shown (shown before,
    // a window manager may stack the window over it), belongs to the window
    // and lies above it; once it is closed, the window answers (its close
    // button ends the program).
    void startUpWarningLiesAboveTheWindow()
    {
        VirtualDisplay display;
        QVERIFY2(display.isValid(), qPrintable(display.failure()));
        QVERIFY(display.watchMaps());
        ScratchProgramFolder folder;
        SettingsFile().setValue(SettingsKey::Language, 2);
        SettingsFile().setValue(SettingsKey::Output, "relative/out");
        QProcess program;
        QVERIFY(startProgramOn(display, program, folder.path()));

        QStringList shown;
        QVERIFY(QTest::qWaitFor([&] { return (shown = display.shownWindows(productName())).size() == 2; }, deadlineMs));
        const QString box = display.transientFor(shown.first()).isEmpty() ? shown.last() : shown.first();
        const QString window = shown.at(1 - shown.indexOf(box));
        QCOMPARE(display.transientFor(box), window);
        QVERIFY2(shown.indexOf(box) < shown.indexOf(window), "the warning lies under the window");
        QStringList mapped;
        QVERIFY(QTest::qWaitFor([&] { return (mapped = display.mappedWindows()).contains(box); }, deadlineMs));
        QVERIFY2(mapped.indexOf(window) >= 0 && mapped.indexOf(window) < mapped.indexOf(box),
                 "the warning came up before the window");

        display.run("xdotool", {"windowfocus", "--sync", QString::number(box.toULongLong(nullptr, 16)), "key", "Return"});
        QVERIFY(QTest::qWaitFor([&] { return display.shownWindows(productName()) == QStringList{window}; }, deadlineMs));
        const QString windowId = QString::number(window.toULongLong(nullptr, 16));
        const QStringList size = display.run("xdotool", {"getwindowgeometry", "--shell", windowId}).split('\n');
        const int width = size.filter(QRegularExpression("^WIDTH=")).value(0).mid(6).toInt();
        display.run("xdotool", {"mousemove", "--window", windowId, QString::number(width - closeButtonFromRight),
                                QString::number(closeButtonFromTop), "click", "1"});
        QVERIFY2(program.waitForFinished(deadlineMs), "the window did not answer its close button");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The real start under a window manager, with two warnings: an output
    // folder of the settings that cannot be used and a recently used profile
    // whose file is gone. They come up one after the other, each centred over
    // the window where the window manager put it, and each is answered by
    // Return alone, sent as a key to whatever the window manager focused.
    void startUpWarningsAnswerReturnOverTheWindow()
    {
        VirtualDisplay display;
        QVERIFY2(display.isValid(), qPrintable(display.failure()));
        const QString windowManagerFailure = display.startWindowManager();
        QVERIFY2(windowManagerFailure.isEmpty(), qPrintable(windowManagerFailure));
        ScratchProgramFolder folder;
        SettingsFile().setValue(SettingsKey::Output, "relative/out");
        ProfileListFile recent = recentListFile(folder.filePath("profiles") + "/");
        recent.prepend({"Lost profile", "mp3.png", "", "Lost profile.user.xml"});
        QVERIFY(recent.write());
        QProcess program;
        QVERIFY(startProgramOn(display, program, folder.path()));

        // Told in this order: the output folder in the window's title, then
        // the profile under the title of loading.
        for (const QString &title : {'^' + productName() + '$', "^Load .*" + productName() + '$'}) {
            ProgramWindows shown;
            QString box;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             shown = display.programWindows();
                             box = display.activeWindow();
                             return shown.boxes.contains(box);
                         },
                         deadlineMs),
                     "no box of the window came up focused");
            const QString boxTitle = display.windowTitle(box);
            const QRect boxArea = display.geometry(box);
            const QRect windowArea = display.geometry(shown.window);
            QString areas;
            QDebug(&areas) << "box" << boxArea << "window" << windowArea;
            QVERIFY2(centredOver(boxArea, windowArea), qPrintable(areas));
            display.run("xdotool", {"key", "Return"});
            QVERIFY2(QTest::qWaitFor([&] { return !display.programWindows().boxes.contains(box); }, deadlineMs),
                     "Return did not answer the box");
            QVERIFY2(QRegularExpression(title).match(boxTitle).hasMatch(), qPrintable(boxTitle));
            QCOMPARE(shown.boxes, QStringList{box});
        }
        QVERIFY(closeProgram(program));
    }

    // The program itself, started in a program folder of its own whose tmp is
    // as each row lays it out, and closed by TERM: it starts and closes
    // normally, and every file outside its folder stays as it was.
    void startAndCloseTouchNothingOutside_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("tmp a link to the outside folder") << "linked tmp";
        QTest::newRow("tmp holding links to an outside folder and file") << "links in tmp";
        QTest::newRow("tmp a regular file") << "file tmp";
        QTest::newRow("tmp unreadable") << "unreadable tmp";
    }
    void startAndCloseTouchNothingOutside()
    {
        QFETCH(QString, layout);
        QTemporaryDir outside;
        writeFile(outside.filePath("notes.txt"));
        writeFile(outside.filePath("sub/photo.jpg"));
        const Fingerprints before = fingerprintsOf(outside.path());
        ScratchProgramFolder folder;
        QDir(folder.path()).rmdir("tmp");
        const QString tmp = folder.filePath("tmp");
        if (layout == "linked tmp") {
            QVERIFY(QFile::link(outside.path(), tmp));
        } else if (layout == "links in tmp") {
            writeFile(tmp + "/avsifile0.ad");
            QVERIFY(QFile::link(outside.path(), tmp + "/folder"));
            QVERIFY(QFile::link(outside.filePath("notes.txt"), tmp + "/avsifile0.png"));
        } else if (layout == "file tmp") {
            writeFile(tmp);
        } else {
            writeFile(tmp + "/avsifile0.ad");
            QVERIFY(QFile::setPermissions(tmp, QFileDevice::Permissions()));
        }

        QProcess program;
        QVERIFY(startProgram(program, folder.path()));
        QVERIFY(closeProgram(program));
        QCOMPARE(fingerprintsOf(outside.path()), before);
        QVERIFY(!QFileInfo(tmp).isSymLink());
        QCOMPARE(QFileInfo(tmp).isFile(), layout == "file tmp");
        QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The program folder removed while the program runs (an uninstall): the
    // close removes nothing, least of all in the system's temporary folder.
    // The program runs with a folder of its own standing in for /tmp, in a
    // mount namespace of its own.
    void closeAfterTheProgramFolderWasRemoved()
    {
        if (QProcess::execute("unshare", {"--map-root-user", "--mount", "true"}) != 0)
            QSKIP("no mount namespace can be made here");
        // Nothing the program uses may be under /tmp, which the stand-in
        // hides: not the build (nor this test's home) when it lies there.
        const QTemporaryDir outside("/var/tmp/velt-test-XXXXXX");
        QVERIFY(outside.isValid());
        QVERIFY(QDir(outside.path()).mkpath("home") && QDir(outside.path()).mkpath("standIn"));
        const QString standIn = outside.filePath("standIn");
        writeFile(standIn + "/someone's work.txt");
        writeFile(standIn + "/session/socket-info");
        const Fingerprints before = fingerprintsOf(standIn);
        auto folder = std::make_unique<ScratchProgramFolder>(outside.path());
        writeFile(folder->filePath("tmp/avsifile0.ad"));

        QProcess program;
        QVERIFY(startProgram(program, folder->path(), standIn, outside.filePath("home")));
        folder.reset();
        QVERIFY(closeProgram(program));
        QCOMPARE(fingerprintsOf(standIn), before);
    }

private:
    QTemporaryDir program;
    QString previousDirectory;
};

QTEST_MAIN(StartupTest)
#include "test_shell_startup.moc"
