// The snapshot menu's folder entries: choosing the folder stores it at once with
// a trailing "/", a cancelled choice changes nothing, and opening shows it in
// the desktop's file manager.
#include "addfixture.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "windowfixture.h"
#include "urlrecorder.h"

#include <QAction>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class SnapshotFolderTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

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

};

QTEST_MAIN(SnapshotFolderTest)
#include "test_shell_mainwindow_snapshotfolder.moc"
