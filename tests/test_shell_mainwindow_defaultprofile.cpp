// The default profile the main window loads at start: what the hidden parameter
// combos and the choosers hold, and a file added right after start converting
// through the real encoder into the profile's codecs.
#include "addfixture.h"
#include "deadline.h"
#include "catalogue/profilelistfile.h"
#include "catalogue/profileroles.h"
#include "jobs/jobrow.h"
#include "parametersfixture.h"
#include "parameters/profilefile.h"
#include "shell/mainwindow.h"
#include "mediareport.h"
#include "testmedia.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <memory>

namespace {
constexpr int batchTimeoutMs = 60000;
const char *const parameterCombos[] = {"Vcodec", "VSize", "VBitrate", "VframeRate",
                                       "Acodec", "ASamplerate", "ABitrate", "AChannels"};
const char *const choosers[] = {"comboBoxProfile", "comboBoxProDE", "comboBoxProFr", "comboBoxProJa"};
}

class ProfileConversionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;

    QComboBox *combo(const char *name) const { return window->findChild<QComboBox *>(name); }

private slots:
    void init() { programFolder = std::make_unique<ScratchProgramFolder>(); }
    void cleanup()
    {
        window.reset();
        programFolder.reset();
    }

    void defaultProfileIsLoadedAtStart()
    {
        window = std::make_unique<MainWindow>();
        QStringList current;
        for (const char *name : parameterCombos)
            current << combo(name)->currentText();
        QCOMPARE(current, QStringList({"H.264/MPEG-4 AVC", "Auto", "768K", "Auto", "AAC", "44100", "128K", "Stereo"}));
        QCOMPARE(combo("Vcodec")->count(), 2);

        // Each chooser shows the profile in its own language.
        const QStringList shown = {"MP4 Video-H.264 Video and AAC Audio", "MP4-Video-H.264-Video und AAC-Audio",
                                   "Vidéo MP4-Vidéo H.264 et audio AAC", "MP4 ビデオ-H.264 ビデオと AAC オーディオ"};
        for (int index = 0; index < 4; ++index)
            QCOMPARE(combo(choosers[index])->itemText(0), shown[index]);
    }

    void missingCatalogueLeavesTheCombosEmpty()
    {
        QVERIFY(QDir(programFolder->filePath("profiles")).removeRecursively());
        QVERIFY(QDir(programFolder->path()).mkdir("profiles"));
        window = std::make_unique<MainWindow>();
        // Told in a box of the window's own, which opens once the window is shown.
        const QList<QMessageBox *> warnings = window->findChildren<QMessageBox *>();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first()->text().startsWith("File does not exist!"));
        for (const char *name : parameterCombos)
            QVERIFY2(combo(name)->count() == 0, name);
        for (const char *name : choosers)
            QVERIFY2(combo(name)->itemText(0).isEmpty(), name);
    }

    void fileAddedAfterStartConverts_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("video and sound") << "h264_aac.mp4" << "h264_aac.mp4" << QStringList({"aac", "h264"});
        QTest::newRow("MPEG-4 and MP3 in AVI") << "mpeg4_mp3.avi" << "mpeg4_mp3.mp4" << QStringList({"aac", "h264"});
        QTest::newRow("pictures alone") << "video_only.mp4" << "video_only.mp4" << QStringList({"h264"});
        QTest::newRow("PAL pixels") << "pal_16x15.mp4" << "pal_16x15.mp4" << QStringList({"aac", "h264"});
        QTest::newRow("sound alone") << "audio.mp3" << "audio.mp4" << QStringList({"aac"});
        QTest::newRow("sound with a cover picture") << "cover.mp3" << "cover.mp4" << QStringList({"aac"});
    }
    void fileAddedAfterStartConverts()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, outputName);
        QTemporaryDir outputs;
        window = std::make_unique<MainWindow>();
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath(fixture))});

        auto *list = window->findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(list->topLevelItemCount(), 1);
        const QTreeWidgetItem *job = list->topLevelItem(0);
        QCOMPARE(job->text(JobColumn::OutputFile), outputName);

        auto *convert = window->findChild<QPushButton *>("ConvertePushButton");
        QTRY_VERIFY_WITH_TIMEOUT(convert->isEnabled(), deadlineMs);
        convert->click();
        QVERIFY(window->isConverting());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), batchTimeoutMs);

        QCOMPARE(JobRow::of(job).state(), JobState::Finished);
        QTEST(streamCodecNames(outputs.filePath(outputName)), "codecs");
    }

    // The newest recently used profile is found by its file, whatever its
    // name; one that cannot be found at all is told, and the catalogue's
    // default takes its place on the choosers and the new jobs.
    void recentProfileAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("usedFile");
        QTest::newRow("renamed") << "Renamed sound" << "mp3_audio.format.xml" << "mp3" << "Renamed sound" << false
                                 << "mp3_audio.format.xml";
        QTest::newRow("lost") << "Lost sound" << "lost.user.xml" << "AAC" << "MP4 Video-H.264 Video and AAC Audio"
                              << true << "mp4_video.format.xml";
    }
    void recentProfileAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString profiles = copyShippedProfiles(*programFolder);
        ProfileListFile recent = recentListFile(profiles + "/");
        recent.prepend({name, "mp3.png", "", fileName});
        QVERIFY(recent.write());

        window = std::make_unique<MainWindow>();
        QTEST(combo("Acodec")->currentText(), "audioCodec");
        QTEST(combo("comboBoxProfile")->itemText(0), "shown");
        auto *box = window->findChild<QMessageBox *>();
        QTEST(box != nullptr, "told");
        if (box)
            QVERIFY(box->text().contains(name));

        QTemporaryDir outputs;
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("h264_aac.mp4"))});
        const QTreeWidgetItem *job = window->findChild<QTreeWidget *>("treeWidget")->topLevelItem(0);
        QTEST(job->text(JobColumn::Profile), "shown");
        QTEST(JobRow::of(job).profileFile(), "usedFile");
        QVERIFY(JobRow::of(job).outputPath().endsWith(job->text(JobColumn::OutputFile)));
        QVERIFY(QFileInfo(job->text(JobColumn::OutputFile)).suffix().size() == 3);
    }

    // A user profile whose file goes while the program runs is told once when
    // a file is added, leaves the recently used list, and the new job gets the
    // catalogue's default.
    void userProfileGoneWhileRunning()
    {
        const QString profiles = copyShippedProfiles(*programFolder);
        const ProfileListEntry gone{"Gone profile", "mp3.png", "", "Gone profile.user.xml"};
        QVERIFY(QFile::copy(profiles + "/mp3_audio.format.xml", profiles + "/" + gone.profileFile));
        for (ProfileListFile list : {definedListFile(profiles + "/"), recentListFile(profiles + "/")}) {
            list.prepend(gone);
            QVERIFY(list.write());
        }
        window = std::make_unique<MainWindow>();
        QVERIFY(!window->findChild<QMessageBox *>());
        QVERIFY(QFile::remove(profiles + "/" + gone.profileFile));

        QTemporaryDir outputs;
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
        auto *list = window->findChild<QTreeWidget *>("treeWidget");
        for (const char *fixture : {"h264_aac.mp4", "audio.mp3"}) {
            dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath(fixture))});
            const QTreeWidgetItem *job = list->topLevelItem(list->topLevelItemCount() - 1);
            QCOMPARE(JobRow::of(job).profileFile(), QString("mp4_video.format.xml"));
            QCOMPARE(job->text(JobColumn::Profile), QString("MP4 Video-H.264 Video and AAC Audio"));
            const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
            QCOMPARE(boxes.size(), 1);
            QVERIFY(boxes.first()->text().contains(gone.text));
        }
        ProfileListFile recent = recentListFile(profiles + "/");
        QCOMPARE(recent.read(), ProfileListFile::ReadResult::Read);
        QVERIFY(recent.entries().isEmpty());
        QCOMPARE(combo("comboBoxProfile")->itemText(0), QString("MP4 Video-H.264 Video and AAC Audio"));
    }
};

QTEST_MAIN(ProfileConversionTest)
#include "test_shell_mainwindow_defaultprofile.moc"
