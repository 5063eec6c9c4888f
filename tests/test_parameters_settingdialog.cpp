// The profile settings dialog on a job of the main window: it shows the job's
// choices, OK gives the job what the dialog shows, Cancel and the close corner
// change nothing; sound alone and Xvid in the dialog itself; saving a
// user-defined profile, and a job converted with what was saved.
#include "addfixture.h"
#include "mediareport.h"
#include "parametersfixture.h"
#include "parameters/settingdialog.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "testmedia.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
constexpr int batchTimeoutMs = 60000;

QString videoFrameRate(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=r_frame_rate", "-of",
                              "csv=p=0", file});
    ffprobe.waitForFinished(10000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

QComboBox *comboOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QComboBox *>(name);
}

// Activates an item of a dialog combo as a user's pick does.
void pick(QWidget *dialog, const char *name, const QString &text)
{
    QComboBox *combo = comboOf(dialog, name);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
}

class SettingDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir outputs;
    QTreeWidgetItem *job = nullptr;

    QTreeWidget *list() const { return window->findChild<QTreeWidget *>("treeWidget"); }

    void addJob(const QString &fixture)
    {
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath(fixture))});
        job = list()->topLevelItem(list()->topLevelItemCount() - 1);
        QTRY_VERIFY(list()->itemWidget(job, JobColumn::Profile));
    }
    // Opens the dialog from the Settings button; 'answer' runs in it and
    // closes it.
    void openSettings(const std::function<void(settingDialog &)> &answer)
    {
        bool answered = false;
        answerNextModal<settingDialog>([&](settingDialog &dialog) {
            answer(dialog);
            answered = true;
        });
        window->findChild<QPushButton *>("SettingButton")->click();
        QVERIFY(answered);
    }
private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        window = std::make_unique<MainWindow>();
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
    }
    void cleanup()
    {
        window.reset();
        programFolder.reset();
    }

    // No interface language is saved here: the dialog still opens on the job.
    void showsTheJobsChoices()
    {
        addJob("h264_aac.mp4");
        auto *rate = window->findChild<QComboBox *>("VframeRate");
        const int thirty = rate->findText("30fps");
        rate->setCurrentIndex(thirty);
        QVERIFY(QMetaObject::invokeMethod(window.get(), "on_VframeRate_activated", Q_ARG(int, thirty)));

        openSettings([](settingDialog &dialog) {
            QCOMPARE(comboOf(&dialog, "Vcodec")->currentText(), QString("H.264/MPEG-4 AVC"));
            QCOMPARE(comboOf(&dialog, "VframeRate")->currentText(), QString("30fps"));
            QCOMPARE(comboOf(&dialog, "AChannels")->currentText(), QString("Stereo"));
            QCOMPARE(comboOf(&dialog, "Vaspect")->currentText(), QString("default"));
            QVERIFY(comboOf(&dialog, "VSize")->isEnabled());
            QVERIFY(!comboOf(&dialog, "VSize")->isEditable());
            QCOMPARE(comboOf(&dialog, "comboBox")->itemText(0), QString("Profile"));
            dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        });
    }

    void okGivesTheJobTheDialogsChoices()
    {
        addJob("h264_aac.mp4");
        openSettings([](settingDialog &dialog) {
            pick(&dialog, "VframeRate", "15fps");
            pick(&dialog, "VSize", "320x240");
            pick(&dialog, "AChannels", "Mono");
            dialog.findChild<QPushButton *>("pushButtonOk")->click();
        });
        QCOMPARE(optionValue(job, "-r"), QString("15"));
        QCOMPARE(optionValue(job, "-s"), QString("320x240"));
        QCOMPARE(optionValue(job, "-ac"), QString("1"));
        QCOMPARE(JobRow::of(job).properties().outputFrameSize, QString("320x240"));
    }

    void cancelAndCloseChangeNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "pushButtonCancel";
        QTest::newRow("close corner") << "closeButton";
        QTest::newRow("Escape") << "";
    }
    void cancelAndCloseChangeNothing()
    {
        QFETCH(QString, way);
        addJob("h264_aac.mp4");
        const QStringList arguments = argumentsOf(job);
        const QStringList indexes = savedIndexesOf(job);
        openSettings([way](settingDialog &dialog) {
            pick(&dialog, "VframeRate", "15fps");
            QTest::qWait(0);
            if (way.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QAbstractButton *>(way)->click();
        });
        QCOMPARE(argumentsOf(job), arguments);
        QCOMPARE(savedIndexesOf(job), indexes);
    }

    void soundAloneAndXvid()
    {
        settingDialog dialog;
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        comboOf(&dialog, "Vcodec")->addItem("Xvid");
        QStringList indexes(11, "0");
        indexes[0] = "1";
        indexes[6] = "2";
        dialog.applySavedIndexes(indexes);
        for (const char *name : {"Vcodec", "VSize", "VBitrate", "VframeRate", "Vaspect"})
            QVERIFY2(!comboOf(&dialog, name)->isEnabled(), name);
        QVERIFY(comboOf(&dialog, "Acodec")->isEnabled());
        QCOMPARE(dialog.savedIndexes().at(6), QString("-1"));

        dialog.applySavedIndexes({"0", "2", "0"}); // a short list is padded
        QCOMPARE(dialog.savedIndexes().size(), 11);
        QCOMPARE(comboOf(&dialog, "Vaspect")->count(), 3);
        pick(&dialog, "Vcodec", "Xvid");
        QCOMPARE(comboOf(&dialog, "Vaspect")->currentText(), QString("4:3"));
        QCOMPARE(dialog.savedIndexes().at(6), QString("1"));
    }

    // A profile picked in the dialog gives the working choice its defaults.
    void pickedProfileBringsItsDefaults()
    {
        settingDialog dialog;
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        dialog.applySavedIndexes(QStringList(11, "3"));
        QStandardItemModel catalogue;
        QVERIFY(QMetaObject::invokeMethod(&dialog, "combox_activated",
                                          Q_ARG(QModelIndex, profileEntry(catalogue, "MP3 Audio", "mp3_audio.format.xml"))));
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp3_audio.format.xml"));
        const QStringList indexes = dialog.savedIndexes();
        QCOMPARE(indexes.mid(7), QStringList({"0", "2", "4", "1"}));
        QCOMPARE(indexes.at(3), QString("-1"));
    }

    void saveStateFollowsTheShownProfile()
    {
        const QString profiles = copyShippedProfiles(*programFolder);
        QVERIFY(QFile::copy(profiles + "/mp4_video.format.xml", profiles + "/Mine.user.xml"));
        settingDialog dialog;
        auto *save = dialog.findChild<QToolButton *>("saveBtn");
        const QList<QAction *> actions = save->menu()->actions(); // Save As, separator, Rename, Del
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        QCOMPARE(save->text(), QString("Save As"));
        QVERIFY(!actions[2]->isEnabled());
        QVERIFY(!actions[3]->isEnabled());
        QVERIFY(dialog.setProfileFile("Mine.user.xml"));
        QCOMPARE(save->text(), QString("Save"));
        QVERIFY(actions[3]->isEnabled());
    }

    void relabelsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("video");
        QTest::newRow("none saved") << 0 << "Settings" << "Video";
        QTest::newRow("German") << 2 << "Einstellungen" << "Video";
        QTest::newRow("French") << 3 << "Paramètres" << "Vidéo";
        QTest::newRow("Japanese") << 4 << "設定" << "ビデオ";
    }
    void relabelsInTheSavedLanguage()
    {
        QFETCH(int, language);
        AppSettings().setLanguage(language);
        settingDialog dialog;
        QTEST(dialog.windowTitle(), "title");
        QTEST(dialog.findChild<QGroupBox *>("groupBox")->title(), "video");
    }

    // A user profile saved with 320x240 and 15 fps converts a file into that.
    void savedUserProfileConverts()
    {
        const QString profiles = copyShippedProfiles(*programFolder);
        QVERIFY(QFile::copy(profiles + "/mp4_video.format.xml", profiles + "/Small.user.xml"));
        {
            settingDialog dialog;
            QVERIFY(dialog.setProfileFile("Small.user.xml"));
            pick(&dialog, "VSize", "320x240");
            pick(&dialog, "VframeRate", "15fps");
            dialog.findChild<QToolButton *>("saveBtn")->click();
        }
        addJob("pal_16x15.mp4");
        QStandardItemModel catalogue;
        QVERIFY(QMetaObject::invokeMethod(window.get(), "combox_activated",
                                          Q_ARG(QModelIndex, profileEntry(catalogue, "Small", "Small.user.xml"))));
        QCOMPARE(optionValue(job, "-s"), QString("320x240"));
        QCOMPARE(optionValue(job, "-r"), QString("15"));

        QVERIFY(QMetaObject::invokeMethod(window.get(), "checkTimer"));
        window->findChild<QPushButton *>("ConvertePushButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), batchTimeoutMs);
        const QString report = ffprobeReport(outputs.filePath("pal_16x15.mp4"));
        QVERIFY2(report.contains("width=320") && report.contains("height=240"), qPrintable(report));
        QCOMPARE(videoFrameRate(outputs.filePath("pal_16x15.mp4")), QString("15/1"));
    }
};

QTEST_MAIN(SettingDialogTest)
#include "test_parameters_settingdialog.moc"
