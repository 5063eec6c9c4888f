// The snapshot menu's folder entries: choosing the folder stores it at once with
// a trailing "/", a cancelled choice changes nothing, and opening shows it in
// the desktop's file manager.
#include "addfixture.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "urlrecorder.h"

#include <QAction>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class SnapshotFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        window.reset();
        programFolder.reset();
    }

    void chosenFolderIsStoredWithTrailingSeparator()
    {
        QTemporaryDir chosen;
        ModalAnswers answers;
        answers.then(chooseInFileDialog(chosen.path()));
        action("setSnapshotFolderAction")->trigger();
        QVERIFY(answers.allAnswered());
        QCOMPARE(SettingsFile().value(SettingsKey::Snapshot).toString(), chosen.path() + '/');
    }

    void cancelledChoiceChangesNothing()
    {
        ModalAnswers answers;
        answers.then(cancelFileDialog());
        action("setSnapshotFolderAction")->trigger();
        QVERIFY(answers.allAnswered());
        QVERIFY(!SettingsFile().contains(SettingsKey::Snapshot));
    }

    void openShowsTheFolder()
    {
        QTemporaryDir chosen;
        ModalAnswers answers;
        answers.then(chooseInFileDialog(chosen.path()));
        action("setSnapshotFolderAction")->trigger();

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        action("openSnapshotFolderAction")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(chosen.path() + '/')});
    }

private:
    QAction *action(const char *name) { return window->findChild<QAction *>(name); }

    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(SnapshotFolderTest)
#include "test_shell_mainwindow_snapshotfolder.moc"
