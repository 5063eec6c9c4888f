// The three roads that add files to the main window's job list (file dialog,
// folder, drop), with the real encoder probing the fixtures.
#include "addfixture.h"
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobrow.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <memory>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QList<QUrl> localUrls(const QStringList &fileNames)
{
    QList<QUrl> urls;
    for (const QString &name : fileNames)
        urls << QUrl::fromLocalFile(mediaPath(name));
    return urls;
}

QStringList columnTexts(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

void copyMedia(const QString &fixture, const QString &destination)
{
    QVERIFY(QFile::copy(mediaPath(fixture), destination));
}
}

class AddRoadsTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        openWindow();
        list = jobList();
    }
    void cleanup() { closeWindow(); }

    void everyAddEntryOpensTheFileDialogOnce_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("File menu and drop-down") << "openFilesAction";
        QTest::newRow("context menu") << "addFilesContextAction";
        QTest::newRow("Add button") << "AddFile";
    }
    void everyAddEntryOpensTheFileDialogOnce()
    {
        QFETCH(QString, entry);
        int dialogs = 0;
        ModalAnswers answers;
        answers.then([&dialogs](QWidget *modal) {
            ++dialogs;
            cancelFileDialog()(modal);
        });
        if (auto *button = window->findChild<QToolButton *>(entry))
            button->click();
        else
            window->findChild<QAction *>(entry)->trigger();
        QCOMPARE(dialogs, 1);
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(SettingsFile().value(SettingsKey::Folder).isNull());
    }

    void fileDialogAddsChosenFilesAndReportsTheRest()
    {
        FailedFilesReport report;
        ModalAnswers answers;
        const QString mediaFolder = QFileInfo(mediaPath("h264_aac.mp4")).absolutePath();
        answers.then(chooseInFileDialog(mediaFolder, {"h264_aac.mp4", "notes.txt", "audio.mp3"}));
        answers.then(readFailedFilesReport(report));
        window->findChild<QAction *>("openFilesAction")->trigger();

        QVERIFY(answers.allAnswered());
        QCOMPARE(columnTexts(list, JobColumn::Name), QStringList({"h264_aac.mp4", "audio.mp3"}));
        QCOMPARE(report.addedLine, QString("Total 2 file(s) will be added in filelist."));
        QCOMPARE(report.failedLine, QString("The following 1 file(s) can't be added in filelist."));
        QCOMPARE(report.paths, QStringList({mediaPath("notes.txt")}));
        QCOMPARE(report.reasons, QStringList({"It is not a media file."}));
        QCOMPARE(SettingsFile().value(SettingsKey::Folder).toString(), QDir::toNativeSeparators(mediaFolder));
        QVERIFY(!progressDialogOf()->isVisible());
        QVERIFY(!list->isHidden());
        QVERIFY(window->findChild<QWidget *>("frameBackPic")->isHidden());
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QVERIFY(window->findChild<QWidget *>("ConvertePushButton")->isEnabled());
    }

    void folderRoadTakesRegularFilesOnly()
    {
        QTemporaryDir folder;
        copyMedia("h264_aac.mp4", folder.filePath("B_clip.mp4"));
        copyMedia("audio.wav", folder.filePath("a_sound.wav"));
        copyMedia("h264_aac.mp4", folder.filePath(".hidden.mp4"));
        copyMedia("notes.txt", folder.filePath("notes.txt"));
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe.mp4")).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(folder.filePath("sub.mp4")));

        FailedFilesReport report;
        QVERIFY(addFolderThroughItsDialog(folder.path(), report));
        QCOMPARE(columnTexts(list, JobColumn::Name), QStringList({"a_sound.wav", "B_clip.mp4"}));
        QCOMPARE(report.paths, QStringList({folder.filePath("notes.txt")}));
        QCOMPARE(SettingsFile().value(SettingsKey::Folder).toString(), QDir::toNativeSeparators(folder.path()));
        QVERIFY(!progressDialogOf()->isVisible());
    }

    // A name that is not valid UTF-8 cannot be probed by the name the program
    // holds: it is reported with its reason beside the files that are added.
    void folderRoadReportsANameThatIsNotUtf8()
    {
        QTemporaryDir folder;
        copyMedia("h264_aac.mp4", folder.filePath("normal.mp4"));
        const QByteArray invalidName = QFile::encodeName(folder.path()) + "/caf\xe9 \xff.mp4";
        QVERIFY(QFile::copy(mediaPath("h264_aac.mp4"), folder.filePath("valid.tmp")));
        QCOMPARE(::rename(QFile::encodeName(folder.filePath("valid.tmp")).constData(), invalidName.constData()), 0);

        FailedFilesReport report;
        QVERIFY(addFolderThroughItsDialog(folder.path(), report));
        QCOMPARE(columnTexts(list, JobColumn::Name), QStringList({"normal.mp4"}));
        QCOMPARE(report.paths, QStringList({folder.filePath(QString("caf\uFFFD \uFFFD.mp4"))}));
        QCOMPARE(report.reasons, QStringList({"Its name is not valid UTF-8 text: rename the file to add it."}));
        ::unlink(invalidName.constData()); // the folder's removal cannot name it
    }

    // A web address is reported and skipped; the local files around it are added.
    void dropAddsLocalFilesAroundAWebAddress()
    {
        QList<QUrl> urls = localUrls({"h264_aac.mp4", "truncated.mp4", "mpeg4_mp3.avi"});
        urls.insert(1, QUrl("https://viewer:secret@example.com/clip.mp4"));
        FailedFilesReport report;
        ModalAnswers answers;
        answers.then(readFailedFilesReport(report));
        drop(urls);

        QVERIFY(report.shown);
        QCOMPARE(columnTexts(list, JobColumn::Name), QStringList({"h264_aac.mp4", "mpeg4_mp3.avi"}));
        QCOMPARE(report.addedLine, QString("Total 2 file(s) will be added in filelist."));
        QCOMPARE(report.failedLine, QString("The following 2 file(s) can't be added in filelist."));
        QCOMPARE(report.paths, QStringList({"https://viewer@example.com/clip.mp4", mediaPath("truncated.mp4")}));
        QCOMPARE(report.reasons.value(0), QString("It is not a local file."));
        QVERIFY(!progressDialogOf()->isVisible());
        QVERIFY(SettingsFile().value(SettingsKey::Folder).isNull());
    }

    // A dropped FIFO is reported at once instead of stalling the window on a probe.
    void dropOfAFifoIsReportedWithoutAProbe()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.mp4");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        FailedFilesReport report;
        ModalAnswers answers;
        answers.then(readFailedFilesReport(report));
        QElapsedTimer clock;
        clock.start();
        drop({QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(mediaPath("h264_aac.mp4"))});

        QVERIFY2(clock.elapsed() < 15000, "the drop waited for the FIFO");
        QCOMPARE(columnTexts(list, JobColumn::Name), QStringList({"h264_aac.mp4"}));
        QCOMPARE(report.paths, QStringList({pipe}));
        QCOMPARE(report.reasons, QStringList({"It is not a regular file."}));
    }

    void nothingAddedLeavesTheWelcomePicture()
    {
        FailedFilesReport report;
        ModalAnswers answers;
        answers.then(readFailedFilesReport(report));
        drop(localUrls({"notes.txt", "not_media.mp4"}));

        QCOMPARE(report.addedLine, QString("Total 0 file(s) will be added in filelist."));
        QCOMPARE(report.paths, QStringList({mediaPath("notes.txt"), mediaPath("not_media.mp4")}));
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(list->isHidden());
        QVERIFY(!window->findChild<QWidget *>("frameBackPic")->isHidden());
        QVERIFY(!window->findChild<QWidget *>("ConvertePushButton")->isEnabled());
        QVERIFY(!progressDialogOf()->isVisible());
    }

    void dragsOfFilesOnlyAreAccepted_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("file addresses") << "text/uri-list" << true;
        QTest::newRow("plain text") << "text/plain" << false;
    }
    void dragsOfFilesOnlyAreAccepted()
    {
        QFETCH(QString, format);
        QMimeData data;
        data.setData(format, QUrl::fromLocalFile(mediaPath("h264_aac.mp4")).toEncoded());
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(window.get(), &enter);
        QTEST(enter.isAccepted(), "accepted");
    }

    // The job of a probed fixture: its texts, properties, argument list and size
    // estimate from the parameter combos as the default profile leaves them.
    void addedJobCarriesItsProbeAndChoices()
    {
        drop(localUrls({"h264_aac.mp4"}));

        QCOMPARE(list->topLevelItemCount(), 1);
        const QTreeWidgetItem *job = list->topLevelItem(0);
        QCOMPARE(job->checkState(JobColumn::Check), Qt::Checked);
        const QStringList texts = {job->text(1), job->text(2), job->text(3), job->text(4), job->text(5), job->text(6),
                                   job->text(7)};
        QCOMPARE(texts, QStringList({"h264_aac.mp4", "Ready", "00:00:04", "00:00:04",
                                   "MP4 Video-H.264 Video and AAC Audio", "0.4MB", "h264_aac.mp4"}));

        const QString inputPath = mediaPath("h264_aac.mp4");
        const QString sizeMB = QString::number(QFileInfo(inputPath).size() / 1048576.0, 'f', 3);
        const JobProperties properties = JobRow::of(job).properties();
        const QList<std::pair<QString, QString>> expected = {
            {properties.sourceSuffix, "mp4"},        {properties.sourceFrameSize, "320x240"},
            {properties.sourceVideoCodec, "h264"},   {properties.sourceAudioCodec, "aac"},
            {properties.sourceFrameRate, "25"},      {properties.sourceSizeMB, sizeMB},
            {properties.outputFrameSize, "320x240"}, {properties.outputVideoBitrate, "768"},
            {properties.outputAudioBitrate, "128"},  {properties.estimatedSizeMB, "0.438"},
            {properties.sourceAspect, "1.333"},
        };
        for (const auto &[actual, text] : expected)
            QCOMPARE(actual, text);
        QCOMPARE(properties.durationSeconds, 4);

        const QString outputFolder = window->findChild<QLineEdit *>("PathLine")->text();
        QCOMPARE(JobRow::of(job).arguments().toStringList(),
                 QStringList({"-i", inputPath, "-y", "-s", "320x240", "-b:v", "768K", "-vcodec", "libx264", "-fpre",
                              "x264/libx264-superfast.ffpreset", "-threads", "0", "-acodec", "libfaac", "-ar", "44100",
                              "-ab", "128K", "-ac", "2", outputFolder + "/h264_aac.mp4"}));
        const QStringList filterValues = JobRow::of(job).filterValues();
        QCOMPARE(filterValues.mid(0, 4), QStringList({"1", "0", "1", inputPath}));
        QVERIFY(QFileInfo::exists(filterValues.at(FilterValue::ReservedName)));
        QVERIFY(window->findChild<QTextEdit *>("textEdit")->toPlainText().contains("Duration:"));
    }

    // One file added twice in one go, and once more later: three output paths.
    void outputNamesStayApart()
    {
        drop(localUrls({"h264_aac.mp4", "h264_aac.mp4"}));
        drop(localUrls({"h264_aac.mp4"}));
        QCOMPARE(list->topLevelItemCount(), 3);
        QStringList outputPaths;
        for (int row = 0; row < 3; ++row) {
            const QTreeWidgetItem *job = list->topLevelItem(row);
            outputPaths << JobRow::of(job).outputPath();
            QCOMPARE(QFileInfo(outputPaths.last()).fileName(), job->text(JobColumn::OutputFile));
        }
        outputPaths.removeDuplicates();
        QCOMPARE(outputPaths.size(), 3);
    }

    // Whichever road adds it, the last new job alone is selected: rows selected
    // before are not (a Remove right after would take them too).
    void selectionAfterAdding_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("file dialog") << "openFilesAction";
        QTest::newRow("folder") << "openFolderAction";
        QTest::newRow("drop") << "";
    }
    void selectionAfterAdding()
    {
        QFETCH(QString, road);
        drop(localUrls({"audio.wav"}));
        list->topLevelItem(0)->setSelected(true);

        QTemporaryDir folder;
        copyMedia("audio.mp3", folder.filePath("audio.mp3"));
        ModalAnswers answers;
        if (road.isEmpty()) {
            drop({QUrl::fromLocalFile(folder.filePath("audio.mp3"))});
        } else {
            answers.then(road == "openFilesAction" ? chooseInFileDialog(folder.path(), {"audio.mp3"})
                                                   : chooseInFileDialog(folder.path()));
            window->findChild<QAction *>(road)->trigger();
        }
        QCOMPARE(list->topLevelItemCount(), 2);
        QVERIFY(!list->topLevelItem(0)->isSelected());
        QVERIFY(list->topLevelItem(1)->isSelected());
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
    }

private:
    void drop(const QList<QUrl> &urls) { dropUrls(window.get(), urls); }
    // Add folder with 'folder' chosen in its dialog; true when the dialog and
    // the failed-files report both came.
    bool addFolderThroughItsDialog(const QString &folder, FailedFilesReport &report)
    {
        ModalAnswers answers;
        answers.then(chooseInFileDialog(folder));
        answers.then(readFailedFilesReport(report));
        window->findChild<QAction *>("openFolderAction")->trigger();
        return answers.allAnswered();
    }

    QTreeWidget *list = nullptr;
};

QTEST_MAIN(AddRoadsTest)
#include "test_shell_mainwindow_adding.moc"
