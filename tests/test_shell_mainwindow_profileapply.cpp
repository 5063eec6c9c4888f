// Profiles and parameters on the main window's jobs: what a selection shows,
// a picked profile applied to one or several jobs, a profile that cannot be
// read, one parameter changed alone, and real conversions after switching
// between a video and a sound profile.
#include "addfixture.h"
#include "catalogue/combobox.h"
#include "catalogue/listview.h"
#include "catalogue/model.h"
#include "catalogue/profileroles.h"
#include "mediareport.h"
#include "parametersfixture.h"
#include "pickers.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "windowfixture.h"
#include "deadline.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <memory>

namespace {
constexpr int batchTimeoutMs = 60000;
}

// Each private slot runs on a fresh main window that init opens and cleanup closes. The one
// outputs folder lasts for the whole run, so files converted by an earlier slot can still be there
// when a later slot converts.
class ProfileApplyTest : public QObject, WindowFixture {
    Q_OBJECT

    QTemporaryDir outputs;

    // Both lookups go by object name and return nullptr when the window has no child of that name
    // and type.
    QComboBox *combo(const char *name) const { return window->findChild<QComboBox *>(name); }
    QWidget *widget(const char *name) const { return window->findChild<QWidget *>(name); }

    // All files go in one drop. The count check compares the whole list with the number of files,
    // so the list must be empty beforehand. Waiting on the last row's Profile widget means every
    // row added by this drop exists before the caller goes on.
    void addFiles(const QStringList &fixtures)
    {
        QList<QUrl> urls;
        for (const QString &fixture : fixtures)
            urls << QUrl::fromLocalFile(mediaPath(fixture));
        dropUrls(window.get(), urls);
        QCOMPARE(jobList()->topLevelItemCount(), fixtures.size());
        // The last new job is shown once the add has settled.
        QTRY_VERIFY_WITH_TIMEOUT(jobList()->itemWidget(jobList()->topLevelItem(fixtures.size() - 1), JobColumn::Profile), deadlineMs);
    }
    // Goes through the window's main chooser, "comboBoxProfile". The name and file are handed on
    // unchanged, so name can differ from the profile's catalogue text.
    void pickInLanguageChooser(const QString &name, const QString &fileName)
    {
        pickProfile(window->findChild<ComboBox *>("comboBoxProfile"), name, fileName);
    }
    // Needs a current item whose Profile column holds a chooser; the chooser is the widget the
    // selection placed in that row.
    void pickInJobChooser(const QString &name, const QString &fileName)
    {
        pickProfile(qobject_cast<ComboBox *>(jobList()->itemWidget(jobList()->currentItem(), JobColumn::Profile)), name,
                    fileName);
    }
    // Changes the selection only, never the current item, so a caller can select rows without the
    // window loading another job.
    void select(const QList<int> &rows)
    {
        jobList()->clearSelection();
        for (int row : rows)
            jobList()->topLevelItem(row)->setSelected(true);
    }
    // Gives nullptr when the row has no chooser widget, as happens in the selections of
    // selectionShowsTheJob whose rowChooser column is false.
    ComboBox *rowChooser(int row) const
    {
        return qobject_cast<ComboBox *>(jobList()->itemWidget(jobList()->topLevelItem(row), JobColumn::Profile));
    }
    // Keeps the entries' order, so comparing two results checks both the names and their order.
    static QStringList texts(const ProfileList &entries)
    {
        QStringList shown;
        for (const std::shared_ptr<ProfileEntry> &entry : entries)
            shown << entry->text();
        return shown;
    }
    // Convert is waited for because it can become enabled only after the add has settled.
    // isConverting then has batchTimeoutMs to turn false.
    void convertAll()
    {
        auto *convert = window->findChild<QPushButton *>("ConvertePushButton");
        QTRY_VERIFY_WITH_TIMEOUT(convert->isEnabled(), deadlineMs);
        convert->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), batchTimeoutMs);
    }

private slots:
    // Every slot writes its conversions into outputs, because PathLine is set before any job is
    // added.
    void init()
    {
        openWindow();
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
    }
    void cleanup()
    {
        closeWindow();
    }

    // One row per kind of selection. Both edit buttons are checked against the single edit column.
    // For example, "several" (two jobs selected) expects no chooser in any row, merge enabled, and
    // edit and Settings disabled.
    void selectionShowsTheJob_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rowChooser");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("settings");
        QTest::newRow("none") << "none" << false << false << false << false;
        QTest::newRow("one video job") << "one" << true << false << true << true;
        QTest::newRow("several") << "several" << false << true << false << false;
        QTest::newRow("sound alone") << "audio" << true << false << false << true;
        QTest::newRow("merge group") << "group" << true << false << false << true;
        QTest::newRow("merge member") << "member" << false << false << true << false;
    }
    // The three files give two videos (rows 0 and 1) and one sound file (row 2); kind decides what
    // gets selected among them.
    void selectionShowsTheJob()
    {
        QFETCH(QString, kind);
        addFiles({"h264_aac.mp4", "mpeg4_mp3.avi", "audio.mp3"});
        QTreeWidgetItem *selected = nullptr;
        if (kind == "one" || kind == "audio") {
            selected = jobList()->topLevelItem(kind == "one" ? 0 : 2);
            jobList()->setCurrentItem(selected);
        } else if (kind == "several") {
            // setCurrentItem selects row 0 and setSelected adds row 1, which leaves two jobs
            // selected with row 0 current.
            jobList()->setCurrentItem(jobList()->topLevelItem(0));
            jobList()->topLevelItem(1)->setSelected(true);
        } else if (kind == "group" || kind == "member") {
            // Rows 0 and 1 are merged. The group is then taken as the last top-level item, and its
            // first child stands for a member.
            select({0, 1});
            window->findChild<QPushButton *>("mergeFile")->click();
            QTreeWidgetItem *group = jobList()->topLevelItem(jobList()->topLevelItemCount() - 1);
            selected = kind == "group" ? group : group->child(0);
            jobList()->setCurrentItem(selected);
        } else {
            // A current item whose selection has been cleared: the "none" row expects this to
            // count as nothing selected.
            jobList()->setCurrentItem(jobList()->topLevelItem(1));
            jobList()->clearSelection();
        }

        // Only top-level rows are scanned, so a chooser inside a group's child would go unseen.
        bool chooserInRow = false;
        for (int row = 0; row < jobList()->topLevelItemCount(); ++row)
            chooserInRow |= jobList()->itemWidget(jobList()->topLevelItem(row), JobColumn::Profile) != nullptr;
        QTEST(chooserInRow, "rowChooser");
        QTEST(widget("mergeFile")->isEnabled(), "merge");
        QTEST(widget("editVideo")->isEnabled(), "edit");
        QTEST(widget("editVideo_Trim")->isEnabled(), "edit");
        QTEST(widget("SettingButton")->isEnabled(), "settings");
        // Checked only for a single job without children. The group has children and "several" and
        // "none" leave selected null, so those rows skip it. The path field must show the folder
        // of the job's last argument (its output), and the name label must show the file name from
        // the Name column.
        if (selected && selected->childCount() == 0) {
            const QString output = argumentsOf(selected).last();
            QCOMPARE(widget("PathLine")->property("text").toString(), QFileInfo(output).path());
            QCOMPARE(widget("labelFileName")->property("text").toString(),
                     QFileInfo(selected->text(JobColumn::Name)).fileName());
        }
    }

    // A video job switched to the sound profile becomes an MP3 of sound
    // alone; switched back, H.264 and AAC again, with the trim kept.
    void videoToSoundAndBackConverts()
    {
        addFiles({"h264_aac.mp4"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        // The trim is written into the job's arguments before any profile switch. The compares
        // that follow check that it stays at the front through both switches.
        QStringList trimmed = argumentsOf(job);
        trimmed = QStringList{"-ss", "0", "-t", "1"} + trimmed;
        JobRow(job).setArguments(JobArguments(trimmed));

        pickInLanguageChooser("MP3 Audio", "mp3_audio.format.xml");
        QStringList arguments = argumentsOf(job);
        // The first seven arguments are the trim, the input and -y. After them come only the
        // sound-only options and an output in outputs with the .mp3 suffix.
        QCOMPARE(arguments.mid(0, 7), QStringList({"-ss", "0", "-t", "1", "-i", mediaPath("h264_aac.mp4"), "-y"}));
        QCOMPARE(arguments.mid(7), QStringList({"-vn", "-acodec", "libmp3lame", "-ar", "44100", "-ab", "192K", "-ac",
                                                "2", outputs.filePath("h264_aac.mp3")}));
        QCOMPARE(job->text(JobColumn::OutputFile), QString("h264_aac.mp3"));
        QCOMPARE(job->text(JobColumn::Profile), QString("MP3 Audio"));
        // Item 0 of the main chooser is its shown text, so this checks that the chooser now names
        // the picked profile.
        QCOMPARE(combo("comboBoxProfile")->itemText(0), QString("MP3 Audio"));
        QCOMPARE(widget("lab_AudioCodec")->property("text").toString(), QString("mp3"));
        convertAll();
        // The converted file has a single mp3 stream, so -vn really dropped the video.
        QCOMPARE(streamCodecNames(outputs.filePath("h264_aac.mp3")), QStringList({"mp3"}));

        job->setCheckState(JobColumn::Check, Qt::Checked);
        pickInJobChooser("MP4 Video", "mp4_video.format.xml");
        arguments = argumentsOf(job);
        // After switching back through the row's chooser, the trim still comes first and -vn is
        // gone.
        QCOMPARE(arguments.mid(0, 4), QStringList({"-ss", "0", "-t", "1"}));
        QVERIFY(!arguments.contains("-vn"));
        QCOMPARE(optionValue(job, "-vcodec"), QString("libx264"));
        QCOMPARE(arguments.last(), outputs.filePath("h264_aac.mp4"));
        convertAll();
        QCOMPARE(streamCodecNames(outputs.filePath("h264_aac.mp4")), QStringList({"aac", "h264"}));
        // Under 1.5 seconds shows that the -t 1 trim still holds after both switches, with some
        // room above the one second asked for.
        QVERIFY(reportedDuration(ffprobeReport(outputs.filePath("h264_aac.mp4"))) < 1.5);
    }

    void pickAppliesToEverySelectedJob()
    {
        addFiles({"h264_aac.mp4", "mpeg4_mp3.avi", "pal_16x15.mp4"});
        // Row 0 is current and row 2 is added to the selection. Row 1 stays unselected and works
        // as the control.
        jobList()->setCurrentItem(jobList()->topLevelItem(0));
        jobList()->topLevelItem(2)->setSelected(true);
        pickInLanguageChooser("MP3 Audio", "mp3_audio.format.xml");
        for (int row : {0, 2}) {
            const QTreeWidgetItem *job = jobList()->topLevelItem(row);
            QCOMPARE(job->text(JobColumn::Profile), QString("MP3 Audio"));
            QCOMPARE(optionValue(job, "-acodec"), QString("libmp3lame"));
            QVERIFY(argumentsOf(job).contains("-vn"));
            QVERIFY(argumentsOf(job).last().endsWith(".mp3"));
            QVERIFY(job->text(JobColumn::OutputFile).endsWith(".mp3"));
        }
        // The unselected row keeps its H.264 video codec, so the pick touched only the selected
        // rows.
        QCOMPARE(optionValue(jobList()->topLevelItem(1), "-vcodec"), QString("libx264"));
    }

    // The job keeps the file of its profile: selecting it again loads that
    // profile, whatever the choosers showed in between.
    void selectingAJobLoadsItsOwnProfile()
    {
        addFiles({"h264_aac.mp4", "mpeg4_mp3.avi"});
        jobList()->setCurrentItem(jobList()->topLevelItem(0));
        // "My sound" is passed as the name while the file is the MP3 one, so what row 0 later
        // loads has to come from the stored file and not from the name.
        pickInJobChooser("My sound", "mp3_audio.format.xml");
        jobList()->setCurrentItem(jobList()->topLevelItem(1));
        // Selecting row 1 loads row 1's own video settings into the window's boxes.
        QCOMPARE(combo("Vcodec")->currentText(), QString("H.264/MPEG-4 AVC"));
        jobList()->setCurrentItem(jobList()->topLevelItem(0));
        QCOMPARE(combo("Acodec")->currentText(), QString("mp3"));
        // Back on row 0 the MP3 profile is loaded again: mp3 audio, and no video sizes at all.
        QCOMPARE(combo("VSize")->count(), 0);
    }

    void unreadableProfileChangesNothing_data()
    {
        // "missing" carries a null string, so no file is written and the pick names a file that
        // does not exist. The other row writes XML whose vcodec element is never closed.
        QTest::addColumn<QString>("content");
        QTest::newRow("missing") << QString();
        QTest::newRow("not well-formed") << "<profile><vcodec default=\"x\"></profile>";
    }
    void unreadableProfileChangesNothing()
    {
        QFETCH(QString, content);
        const QString profiles = copyShippedProfiles(*programFolder);
        // isNull separates the rows. An empty string that is not null would still write an empty
        // file.
        if (!content.isNull()) {
            QFile file(profiles + "/broken.format.xml");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        addFiles({"h264_aac.mp4"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        const QStringList arguments = argumentsOf(job);
        const QString profile = job->text(JobColumn::Profile);
        // A snapshot of the Vcodec box's first item together with the current VSize text, compared
        // again after the failed pick.
        const QString codecs = combo("Vcodec")->itemText(0) + combo("VSize")->currentText();

        bool told = false;
        // The answer is registered before the pick, which raises the box. told turns true only if
        // the box text mentions the profile name "Broken".
        answerNextModal<QMessageBox>([&told](QMessageBox &box) {
            told = box.text().contains("Broken");
            box.accept();
        });
        pickInLanguageChooser("Broken", "broken.format.xml");
        QVERIFY(told);
        // The job's arguments, its profile name and the window's boxes all match the snapshots
        // taken before the pick.
        QCOMPARE(argumentsOf(job), arguments);
        QCOMPARE(job->text(JobColumn::Profile), profile);
        QCOMPARE(combo("Vcodec")->itemText(0) + combo("VSize")->currentText(), codecs);
    }

    // A click in a chooser's popup reaches the job: the language choosers and
    // the chooser the selection puts in the job's row both apply the profile.
    void clickInChooserAppliesTheProfile_data()
    {
        QTest::addColumn<bool>("rowChooser");
        QTest::newRow("language chooser") << false;
        QTest::newRow("row chooser") << true;
    }
    void clickInChooserAppliesTheProfile()
    {
        QFETCH(bool, rowChooser);
        addFiles({"h264_aac.mp4", "mpeg4_mp3.avi"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        // The row chooser exists only because the current item was set just above.
        auto *chooser = rowChooser ? qobject_cast<ComboBox *>(jobList()->itemWidget(job, JobColumn::Profile))
                                   : window->findChild<ComboBox *>("comboBoxProfile");
        QVERIFY(chooser);

        // The popup is shown and waited for until exposed, so the mouse click lands on real item
        // geometry.
        chooser->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(chooser->profileList()->window()));
        // Setting the All group makes sure the MP3 profile is listed whatever group the popup
        // opened on.
        chooser->catalogueModel()->setGroup(GroupKey::All);
        ListView *profiles = chooser->profileList();
        // Looks the profile up by its file role, exact match, first hit only. Its display text
        // then becomes the name every check expects.
        const QModelIndexList found = profiles->model()->match(profiles->model()->index(0, 0), ProfileRole::ProfileFile,
                                                               "mp3_audio.format.xml", 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QString name = found.first().data().toString();
        profiles->scrollTo(found.first());
        // Scrolling first keeps the item in the viewport, so the centre of its visual rect
        // receives the click.
        QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {}, profiles->visualRect(found.first()).center());

        QCOMPARE(job->text(JobColumn::Profile), name);
        QCOMPARE(optionValue(job, "-acodec"), QString("libmp3lame"));
        QVERIFY(argumentsOf(job).contains("-vn"));
        QVERIFY(argumentsOf(job).last().endsWith(".mp3"));
        QVERIFY(job->text(JobColumn::OutputFile).endsWith(".mp3"));
        QCOMPARE(optionValue(jobList()->topLevelItem(1), "-vcodec"), QString("libx264"));
        // Each of the four language choosers must show the same picked name as item 0, whichever
        // chooser the click came through.
        for (const char *language : {"comboBoxProfile", "comboBoxProDE", "comboBoxProFr", "comboBoxProJa"})
            QCOMPARE(combo(language)->itemText(0), name);
        // The German chooser's recent list starts with the profile just picked.
        QCOMPARE(window->findChild<ComboBox *>("comboBoxProDE")->catalogueModel()->entries(GroupKey::Recent).first()->text(),
                 name);

        // The row's chooser belongs to the row: the next selection frees it.
        QPointer<QWidget> oldRowChooser = jobList()->itemWidget(job, JobColumn::Profile);
        // QPointer turns null when the widget is destroyed. QTRY allows for that destruction to
        // happen only after the event loop has run.
        QVERIFY(oldRowChooser);
        jobList()->setCurrentItem(jobList()->topLevelItem(1));
        QTRY_VERIFY_WITH_TIMEOUT(oldRowChooser.isNull(), deadlineMs);
    }

    // The row's chooser lists the catalogue in the saved language (English
    // when none is saved); a profile picked in it heads the recent list of
    // the next row's chooser.
    void rowChooserFollowsTheSavedLanguage_data()
    {
        // language is the value written to the settings, and code is the catalogue language
        // expected in return: 0 writes nothing and expects "en", 2 expects "de", 4 expects "ja".
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("none saved") << 0 << "en";
        QTest::newRow("German") << 2 << "de";
        QTest::newRow("Japanese") << 4 << "ja";
    }
    void rowChooserFollowsTheSavedLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        // The window is destroyed before the setting is written, and a new one is built
        // afterwards, so the saved language is in place before that window exists.
        window.reset();
        if (language != 0)
            SettingsFile().setValue(SettingsKey::Language, language);
        window = std::make_unique<MainWindow>();
        addFiles({"h264_aac.mp4", "mpeg4_mp3.avi"});
        jobList()->setCurrentItem(jobList()->topLevelItem(0));
        ComboBox *first = rowChooser(0);
        QVERIFY(first);
        // A separate Model set to the expected language gives the reference list. Its entry texts,
        // in order, must equal those of the row chooser.
        Model inLanguage;
        inLanguage.setLanguage(code);
        QCOMPARE(texts(first->catalogueModel()->entries(GroupKey::All)), texts(inLanguage.entries(GroupKey::All)));

        Model *model = first->catalogueModel();
        model->setGroup(GroupKey::All);
        const QModelIndexList sound =
            model->match(model->index(0), ProfileRole::ProfileFile, "mp3_audio.format.xml", 1, Qt::MatchExactly);
        QCOMPARE(sound.size(), 1);
        const QString soundName = sound.first().data().toString();
        // itemViewClicked takes the pick without opening the popup.
        first->itemViewClicked(sound.first());
        jobList()->setCurrentItem(jobList()->topLevelItem(1));
        QVERIFY(rowChooser(1));
        // Row 1's chooser is created only after the pick in row 0, and its recent list must
        // already start with the sound profile.
        QCOMPARE(texts(rowChooser(1)->catalogueModel()->entries(GroupKey::Recent)).value(0), soundName);
        // Row 1's chooser shows row 1's own profile, not the sound profile picked for row 0.
        QCOMPARE(rowChooser(1)->itemText(0), jobList()->topLevelItem(1)->text(JobColumn::Profile));
    }

    // One parameter slot changes its option and nothing else.
    void oneParameterChangesOneOption()
    {
        addFiles({"h264_aac.mp4"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        const QStringList before = argumentsOf(job);
        // Finding the index by its text keeps the test independent of where "30fps" sits in the
        // list.
        const int rate = combo("VframeRate")->findText("30fps");
        QVERIFY(rate >= 0);
        pickWithKeyboard(combo("VframeRate"), rate);
        QStringList expected = before;
        // Both insertions use the position of -y in before, which does not change, so "-r" lands
        // right after -y and "30" right after it. For example [..., "-i", in, "-y", "-vcodec",
        // ...] becomes [..., "-y", "-r", "30", "-vcodec", ...], and nothing else may differ.
        expected.insert(before.indexOf("-y") + 1, "-r");
        expected.insert(before.indexOf("-y") + 2, "30");
        QCOMPARE(argumentsOf(job), expected);
        // Saved slot 5 holds the frame-rate box's index, written as a number.
        QCOMPARE(savedIndexesOf(job).at(5), QString::number(rate));
        QCOMPARE(widget("lab_FrameRate")->property("text").toString(), QString("30fps"));
    }

    // A profile picked while the list is empty is the one the jobs added
    // afterwards show and convert with.
    void profilePickedWithoutJobsReachesLaterJobs()
    {
        // The result is unused; the call only fills the program folder with the shipped profiles
        // before the model is read.
        copyShippedProfiles(*programFolder);
        auto *chooser = window->findChild<ComboBox *>("comboBoxProfile");
        Model *model = chooser->catalogueModel();
        model->setGroup(GroupKey::All);
        QModelIndex sound;
        // Scans every row of the All group. If more than one row had this file, the last one would
        // be used.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data(ProfileRole::ProfileFile).toString() == "mp3_audio.format.xml")
                sound = model->index(row);
        }
        QVERIFY(sound.isValid());
        // The pick happens while the job list is still empty.
        chooser->itemViewClicked(sound);

        addFiles({"h264_aac.mp4"});
        const QTreeWidgetItem *job = jobList()->topLevelItem(0);
        // The job added later shows the chooser's current text and stores the MP3 file, so the
        // earlier pick became the default for new jobs.
        QCOMPARE(job->text(JobColumn::Profile), chooser->itemText(0));
        QCOMPARE(JobRow::of(job).profileFile(), QString("mp3_audio.format.xml"));
        QVERIFY(argumentsOf(job).last().endsWith(".mp3"));
        QVERIFY(job->text(JobColumn::OutputFile).endsWith(".mp3"));
        QCOMPARE(optionValue(job, "-acodec"), QString("libmp3lame"));
    }

    // Xvid brings no aspect of its own: a job switched from AVI Video to MP4
    // Video keeps its source's 16:9, as it does with AVI Video itself.
    void xvidLeavesNoAspectBehind()
    {
        // The source is expected to display at 16:9 (its own aspect is checked after the
        // conversion), so any -aspect left behind by Xvid would show up in the output.
        addFiles({"dvd_32x27.mp4"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        // AVI Video brings Xvid without writing any -aspect option.
        pickInLanguageChooser("AVI Video", "video_avi.format.xml");
        QCOMPARE(optionValue(job, "-vcodec"), QString("libxvid"));
        QVERIFY(!argumentsOf(job).contains("-aspect"));
        pickInLanguageChooser("MP4 Video", "mp4_video.format.xml");
        QVERIFY(!argumentsOf(job).contains("-aspect"));
        // Saved slot 6, the aspect, stays at index 0 after the switch to MP4 Video.
        QCOMPARE(savedIndexesOf(job).at(6), QString("0"));
        convertAll();
        const QString report = ffprobeReport(outputs.filePath("dvd_32x27.mp4"));
        // The trailing newline makes the match cover the whole value, so a longer value that only
        // starts with 16:9 would not pass.
        QVERIFY2(report.contains("display_aspect_ratio=16:9\n"), qPrintable(report));
    }

    // A job added with Xvid while another job is current leaves that job as it was.
    void xvidJobAddedLeavesTheCurrentJobAlone()
    {
        // Puts the AVI profile from the built program's profiles folder into the folder copied for
        // this run.
        QFile::copy(builtProgramFolder() + "/profiles/video_avi.format.xml",
                    copyShippedProfiles(*programFolder) + "/video_avi.format.xml");
        addFiles({"h264_aac.mp4"});
        QTreeWidgetItem *current = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(current);
        // The current item stays while the selection is cleared, so the pick in the main chooser
        // has no selected job to apply to.
        jobList()->clearSelection();
        const QStringList arguments = argumentsOf(current);
        const QStringList savedIndexes = savedIndexesOf(current);

        auto *chooser = window->findChild<ComboBox *>("comboBoxProfile");
        Model *model = chooser->catalogueModel();
        model->setGroup(GroupKey::All);
        QModelIndex avi;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data(ProfileRole::ProfileFile).toString() == "video_avi.format.xml")
                avi = model->index(row);
        }
        QVERIFY(avi.isValid());
        // The AVI pick comes before the drop, so the dropped file becomes a new job with that
        // profile.
        chooser->itemViewClicked(avi);
        QList<QUrl> urls = {QUrl::fromLocalFile(mediaPath("mpeg4_mp3.avi"))};
        dropUrls(window.get(), urls);
        // QTRY is used because the second job appears only after the drop has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(jobList()->topLevelItemCount(), 2, deadlineMs);

        // The new job has Xvid and no -aspect. The first job's arguments and saved indexes are
        // exactly as they were captured.
        QCOMPARE(optionValue(jobList()->topLevelItem(1), "-vcodec"), QString("libxvid"));
        QVERIFY(!argumentsOf(jobList()->topLevelItem(1)).contains("-aspect"));
        QCOMPARE(argumentsOf(current), arguments);
        QCOMPARE(savedIndexesOf(current), savedIndexes);
    }

    // An aspect chosen for a PS3 Xvid job is stored and written as chosen.
    void chosenAspectHoldsOnXvid()
    {
        addFiles({"h264_aac.mp4"});
        QTreeWidgetItem *job = jobList()->topLevelItem(0);
        jobList()->setCurrentItem(job);
        pickInLanguageChooser("PS3 Xvid Video", "ps3_xvid.format.xml");
        // Index 2 of the aspect box is "16:9", as the next compare shows.
        pickWithKeyboard(combo("Vaspect"), 2);
        QCOMPARE(optionValue(job, "-aspect"), QString("16:9"));
        QCOMPARE(savedIndexesOf(job).at(6), QString("2"));
        // Clearing the current item and setting it again forces the window to load the job from
        // what it stored.
        jobList()->setCurrentItem(nullptr);
        jobList()->setCurrentItem(job);
        QCOMPARE(combo("Vaspect")->currentText(), QString("16:9"));
        const QString output = argumentsOf(job).last(); // earlier cases left files of the same name
        convertAll();
        // ffprobe reads the file converted from the job's own output argument, and its display
        // aspect must be 16:9.
        const QString report = ffprobeReport(output);
        QVERIFY2(report.contains("display_aspect_ratio=16:9\n"), qPrintable(report));
    }
};

// QTEST_MAIN builds main, which runs every private slot in order, with init before and cleanup
// after each one.
QTEST_MAIN(ProfileApplyTest)
#include "test_shell_mainwindow_profileapply.moc"
