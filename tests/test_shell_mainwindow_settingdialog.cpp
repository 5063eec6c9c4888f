// The profile settings dialog on a job of the main window: it shows the job's
// choices, OK gives the job what the dialog shows, Cancel and the close corner
// change nothing; sound alone and Xvid in the dialog itself; saving, saving
// under a new name, renaming and deleting user-defined profiles; a job
// converted with what was saved.
#include "addfixture.h"
#include "mediareport.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilelistfile.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "modaldialogs.h"
#include "parametersfixture.h"
#include "permissionsbindroot.h"
#include "pickers.h"
#include "replacedsource.h"
#include "parameters/outputformats.h"
#include "parameters/profilechoice.h"
#include "parameters/saveasdialog.h"
#include "parameters/settingdialog.h"
#include "player/mainpreview.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "windowfixture.h"
#include "deadline.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <memory>

namespace {
// Deadline for a whole batch conversion, kept apart from deadlineMs, which covers only the window
// settling.
constexpr int batchTimeoutMs = 60000;

// Asks ffprobe for the frame rate of the first video stream only, printed as a bare CSV value, for
// example "15/1". It waits at most ten seconds and returns trimmed standard output, which is empty
// if ffprobe prints nothing.
QString videoFrameRate(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=r_frame_rate", "-of",
                              "csv=p=0", file});
    ffprobe.waitForFinished(10000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

// Returns nullptr when the dialog has no combo of that name.
QComboBox *comboOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QComboBox *>(name);
}

// Activates an item of a dialog combo as a user's pick does.
void pick(QWidget *dialog, const char *name, const QString &text)
{
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand: the dialog
    // sees a user's pick. A missing text fails through QVERIFY2, which returns from this helper
    // only, and the caller goes on.
    QComboBox *combo = comboOf(dialog, name);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The default, "comboBox", is the dialog's own profile chooser; the main window's choosers are
// named explicitly.
ComboBox *chooserOf(QWidget *window, const char *name = "comboBox")
{
    return window->findChild<ComboBox *>(name);
}

// The display text of a shipped profile in a catalogue language.
QString catalogueName(const QString &fileName, const QString &language = "en")
{
    // Goes through the shared catalogue of the profiles folder. When no profile has that file name
    // the result is an empty string, and compares against it would then be empty compares.
    for (const CatalogueProfile &profile : sharedCatalogueFiles(profilesFolder())->profiles) {
        if (profile.fileName == fileName)
            return profile.displayText(language);
    }
    return QString();
}

ProfileListFile listFile(const QString &fileName)
{
    // Only "recentused.xml" selects the recent list; any other name reads the user-defined list.
    ProfileListFile file = fileName == "recentused.xml" ? recentListFile(profilesFolder()) : definedListFile(profilesFolder());
    file.read();
    return file;
}

QStringList listedNames(const QString &fileName)
{
    QStringList names;
    // Names come in list order, so value(0) is the entry at the head of the list.
    for (const ProfileListEntry &entry : listFile(fileName).entries())
        names << entry.text;
    return names;
}

// A user profile as the dialog leaves it: a copy of the shipped MP4 profile,
// listed first in both list files.
void addUserProfile(const QString &name)
{
    // The file name is the display name plus ".user.xml", so "Mine" becomes "Mine.user.xml". That
    // is the pattern the later checks look for in the folder.
    const QString fileName = name + ".user.xml";
    // A failed QVERIFY here returns only from this helper, and the caller carries on without the
    // profile.
    QVERIFY(QFile::copy(profilesFolder() + "mp4_video.format.xml", profilesFolder() + fileName));
    for (const char *list : {"userdefined.xml", "recentused.xml"}) {
        ProfileListFile file = listFile(list);
        file.prepend({name, "mp4.png", "Mine", fileName});
        QVERIFY(file.write());
    }
}

// A file that cannot be opened gives an empty array, so a missing file and an empty file compare
// equal.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of the profiles folder with its content.
QMap<QString, QByteArray> profilesFolderContent()
{
    QMap<QString, QByteArray> content;
    // QDir::Files leaves folders out, so a folder put in place of a list file does not show up in
    // the snapshot.
    for (const QString &name : QDir(profilesFolder()).entryList(QDir::Files))
        content.insert(name, contentOf(profilesFolder() + name));
    return content;
}

// The dialog shows a profile as the main window hands it over.
void showProfile(settingDialog &dialog, const QString &name, const QString &fileName)
{
    // The profile file is set before the chooser display, the order in which the main window hands
    // both over.
    QVERIFY(dialog.setProfileFile(fileName));
    dialog.setChooserDisplay(name, QIcon());
}

QAction *menuAction(settingDialog &dialog, const QString &text)
{
    // Looks through the Save button's menu by text and returns the first match, or nullptr when no
    // action has that text.
    for (QAction *action : dialog.findChild<QToolButton *>("saveBtn")->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The name prompt's next use: 'name' is typed over the proposal, which
// 'proposal' receives, and OK pressed once the answer has returned, so that
// the boxes OK may open are answered next.
void answerName(ModalAnswers &answers, const QString &name, QString *proposal = nullptr)
{
    // name and proposal are captured by value, because the lambda runs later, when the prompt
    // opens, after this function has returned.
    answers.then([name, proposal](QWidget *modal) {
        auto *prompt = qobject_cast<SaveAsDialog *>(modal);
        QVERIFY(prompt);
        auto *edit = prompt->findChild<QLineEdit *>("nameEdit");
        // The proposal is read before the typed name replaces it, so the caller sees the name the
        // prompt itself offered.
        if (proposal)
            *proposal = edit->text();
        edit->setText(name);
        QMetaObject::invokeMethod(prompt->findChild<QPushButton *>("okBtn"), &QPushButton::click,
                                  Qt::QueuedConnection);
    });
}

// A message box is closed with 'button'; its text goes to 'text', and 'look'
// sees it first.
void answerMessage(ModalAnswers &answers, QString *text, QMessageBox::StandardButton button = QMessageBox::Ok,
                   const std::function<void(const QMessageBox &)> &look = {})
{
    // look runs while the box is still open, before the click. button must be one the box shows,
    // because the click goes through box->button(button).
    answers.then([text, button, look](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        if (look)
            look(*box);
        *text = box->text();
        box->button(button)->click();
    });
}
}

// Each slot gets a fresh window from init. Dialog-only slots build settingDialog by themselves
// without involving the window.
class SettingDialogTest : public QObject, WindowFixture {
    Q_OBJECT

    QTemporaryDir outputs;
    // Set by addJob to the most recently added row. Slots that read it call addJob first, because
    // the item of an earlier slot's window no longer exists.
    QTreeWidgetItem *job = nullptr;


    void pickInJobChooser(const QString &name, const QString &fileName)
    {
        // Needs job to be selected so that its Profile column holds a chooser.
        pickProfile(qobject_cast<ComboBox *>(jobList()->itemWidget(job, JobColumn::Profile)), name, fileName);
    }
    void convertJobs()
    {
        // Convert is waited for because it can enable only after the add has settled.
        auto *button = window->findChild<QPushButton *>("ConvertePushButton");
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), deadlineMs);
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), batchTimeoutMs);
    }
    void addJob(const QString &fixture)
    {
        // Unlike addFiles in the profile test, this works with jobs already in the list: it takes
        // the last top-level row, whatever the count.
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath(fixture))});
        job = jobList()->topLevelItem(jobList()->topLevelItemCount() - 1);
        QTRY_VERIFY_WITH_TIMEOUT(jobList()->itemWidget(job, JobColumn::Profile), deadlineMs);
    }
    // A window started anew after an earlier run that used the catalogue
    // profile 'before' and then made the user profile 'name', with a job of
    // that newest profile.
    void reopenWithJobOfUserProfile(const QString &name, const QString &before)
    {
        // Puts the MP3 profile at the head of the recent list, then adds the user profile, which
        // prepends itself in front. The list then reads name, before, and so on.
        ProfileListFile recent = listFile("recentused.xml");
        recent.prepend({before, "mp3.png", "", "mp3_audio.format.xml"});
        QVERIFY(recent.write());
        addUserProfile(name);
        // The new window reads the prepared lists, and it needs the output folder set again
        // because init set it on the window being replaced.
        window = std::make_unique<MainWindow>();
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
        addJob("h264_aac.mp4");
    }
    // Opens the dialog from the Settings button; 'answer' runs in it and
    // closes it.
    void openSettings(const std::function<void(settingDialog &)> &answer)
    {
        // The answer is registered before the click. answered is read right after the click with
        // no waiting, so the dialog must have opened and closed within that click.
        bool answered = false;
        answerNextModal<settingDialog>([&](settingDialog &dialog) {
            answer(dialog);
            answered = true;
        });
        window->findChild<QPushButton *>("SettingButton")->click();
        QVERIFY(answered);
    }
private slots:
    // The dialog holds a playing preview while it is open; the preview plays
    // on once it closes.
    void dialogHoldsThePreview()
    {
        addJob("h264_aac.mp4");
        jobList()->setCurrentItem(job);
        // Playing starts the preview. isPlaying is waited for because playback begins some time
        // after the click.
        window->findChild<QPushButton *>("PlayButton")->click();
        MainPreview *preview = window->findChild<MainPreview *>();
        QTRY_VERIFY_WITH_TIMEOUT(preview->isPlaying(), deadlineMs);
        bool heldMeanwhile = false;
        openSettings([&](settingDialog &dialog) {
            // Inside the dialog the preview engine has to be paused.
            heldMeanwhile = preview->engine().isPaused();
            dialog.reject();
        });
        QVERIFY(heldMeanwhile);
        // After the dialog is rejected, playing resumes without any further click.
        QTRY_VERIFY_WITH_TIMEOUT(preview->isPlaying(), deadlineMs);
    }

    void init()
    {
        openWindow();
        window->findChild<QLineEdit *>("PathLine")->setText(outputs.path());
    }
    void cleanup() { closeWindow(); }

    // No interface language is saved here: the dialog still opens on the job.
    void showsTheJobsChoices()
    {
        addJob("h264_aac.mp4");
        auto *rate = window->findChild<QComboBox *>("VframeRate");
        // The frame rate is changed in the window before the dialog opens, so the dialog can only
        // show it if it reads the job.
        const int thirty = rate->findText("30fps");
        pickWithKeyboard(rate, thirty);

        openSettings([](settingDialog &dialog) {
            QCOMPARE(comboOf(&dialog, "Vcodec")->currentText(), QString("H.264/MPEG-4 AVC"));
            QCOMPARE(comboOf(&dialog, "VframeRate")->currentText(), QString("30fps"));
            QCOMPARE(comboOf(&dialog, "AChannels")->currentText(), QString("Stereo"));
            QCOMPARE(comboOf(&dialog, "Vaspect")->currentText(), QString("default"));
            QVERIFY(comboOf(&dialog, "VSize")->isEnabled());
            QVERIFY(comboOf(&dialog, "VSize")->isEditable());
            // No language is saved: the job still shows its profile, not the placeholder.
            QCOMPARE(comboOf(&dialog, "comboBox")->itemText(0), catalogueName("mp4_video.format.xml"));
            // A non-empty file for the display name shows that the dialog's chooser maps that name
            // to a profile file.
            QVERIFY(!chooserOf(&dialog)->getxmlfile(catalogueName("mp4_video.format.xml")).isEmpty());
            dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        });
    }

    void okGivesTheJobTheDialogsChoices()
    {
        addJob("h264_aac.mp4");
        openSettings([](settingDialog &dialog) {
            // Three picks in the dialog map to three options: "15fps" to -r 15, "320x240" to -s
            // 320x240 and "Mono" to -ac 1.
            pick(&dialog, "VframeRate", "15fps");
            pick(&dialog, "VSize", "320x240");
            pick(&dialog, "AChannels", "Mono");
            dialog.findChild<QPushButton *>("pushButtonOk")->click();
        });
        QCOMPARE(optionValue(job, "-r"), QString("15"));
        QCOMPARE(optionValue(job, "-s"), QString("320x240"));
        QCOMPARE(optionValue(job, "-ac"), QString("1"));
        // The size also reaches the job's stored output frame size, not only its command line.
        QCOMPARE(JobRow::of(job).properties().outputFrameSize, QString("320x240"));
    }

    void cancelAndCloseChangeNothing_data()
    {
        QTest::addColumn<QString>("way");
        // The empty string of the last row stands for Escape, pressed instead of a button click.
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
            // The pending events are handled first, so the dialog has already reacted to the pick
            // before it is closed.
            QTest::qWait(0);
            if (way.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QAbstractButton *>(way)->click();
        });
        // The arguments and saved indexes are what they were before the dialog opened, even though
        // a rate was picked inside it.
        QCOMPARE(argumentsOf(job), arguments);
        QCOMPARE(savedIndexesOf(job), indexes);
    }

    void soundAloneSwitchesVideoOff()
    {
        settingDialog dialog;
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        ParameterChoice job = dialog.chosenChoice();
        // The device slot is switched to the audio-only category while the aspect is given a real
        // value, 16:9 at index 2, to see whether that value survives.
        job.ProfileDevice.index = audioOnlyCategory;
        job.of(Parameter::Vaspect) = {"16:9", 2};
        dialog.showJobChoice(job);
        for (const char *name : {"Vcodec", "VSize", "VBitrate", "VframeRate", "Vaspect"})
            QVERIFY2(!comboOf(&dialog, name)->isEnabled(), name);
        QVERIFY(comboOf(&dialog, "Acodec")->isEnabled());
        // With sound alone, saved slot 6, the aspect, reads "-1": the 16:9 does not survive.
        QCOMPARE(dialog.chosenChoice().savedIndexes().at(6), QString("-1"));

        // Back to device 0 with details 2: all eleven saved slots are there and the aspect box
        // lists three items again.
        job.ProfileDevice.index = 0;
        job.ProfileDetails.index = 2;
        dialog.showJobChoice(job);
        QCOMPARE(dialog.chosenChoice().savedIndexes().size(), 11);
        QCOMPARE(comboOf(&dialog, "Vaspect")->count(), 3);
    }

    // The shown choices go into the new profile, under a free name.
    void saveAsMakesAUserProfile()
    {
        const QString shown = catalogueName("mp4_video.format.xml");
        // "(1)" and "(2)" are already taken, so the free name offered has to be "(3)".
        addUserProfile(shown + "(1)");
        addUserProfile(shown + "(2)");
        settingDialog dialog;
        showProfile(dialog, shown, "mp4_video.format.xml");
        pick(&dialog, "VSize", "320x240");
        ModalAnswers answers;
        QString proposal;
        answerName(answers, shown + "(3)", &proposal);
        // Save As is the button's action here because a shipped profile is shown. The registered
        // answer types the name into the prompt.
        dialog.findChild<QToolButton *>("saveBtn")->click();
        QVERIFY(answers.allAnswered());

        QCOMPARE(proposal, shown + "(3)");
        const QString fileName = shown + "(3).user.xml";
        const std::optional<ProfileParameters> saved = readProfileParameters(profilesFolder(), fileName);
        QVERIFY(saved);
        // The saved file's current VSize item is the "320x240" picked in the dialog before saving.
        QCOMPARE(saved->of(Parameter::VSize).items.value(saved->of(Parameter::VSize).current), QString("320x240"));
        QCOMPARE(listedNames("userdefined.xml").value(0), shown + "(3)");
        QCOMPARE(listedNames("recentused.xml").value(0), shown + "(3)");
        // The new profile is at the head of both lists and known to the chooser. The dialog now
        // shows it, which changes the button to "Save".
        QVERIFY(!chooserOf(&dialog)->isNotDefined(shown + "(3)"));
        QCOMPARE(dialog.chosenProfile().fileName, fileName);
        QCOMPARE(dialog.findChild<QToolButton *>("saveBtn")->text(), QString("Save"));
    }

    void refusedNamesWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Every row is a name the prompt has to refuse. Examples: "taken, with blanks" is " Mine
        // ", which matches the listed "Mine" once its blanks are trimmed; "too long" has 65
        // characters; "Stray" has a file already but no list entry.
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("parent") << "..";
        QTest::newRow("parent path") << "../b";
        QTest::newRow("hidden") << ".b";
        QTest::newRow("control character") << "a\tb";
        QTest::newRow("too long") << QString(65, 'b');
        QTest::newRow("taken") << "Mine";
        QTest::newRow("taken, with blanks") << " Mine ";
        QTest::newRow("file exists") << "Stray";
    }
    void refusedNamesWriteNothing()
    {
        QFETCH(QString, name);
        addUserProfile("Mine");
        // Stray.user.xml is in the folder but in neither list, so only the existing file can cause
        // the refusal.
        QVERIFY(QFile::copy(profilesFolder() + "mp4_video.format.xml", profilesFolder() + "Stray.user.xml"));
        // A byte-for-byte snapshot of every file, the list files included, compared after the
        // refusal.
        const QMap<QString, QByteArray> before = profilesFolderContent();
        settingDialog dialog;
        showProfile(dialog, catalogueName("mp4_video.format.xml"), "mp4_video.format.xml");
        ModalAnswers answers;
        QString warning;
        answerName(answers, name);
        // A warning, as its title says.
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerMessage(answers, &warning, QMessageBox::Ok, [&title, &icon](const QMessageBox &box) {
            title = box.windowTitle();
            icon = box.icon();
        });
        // The third answer expects the name prompt to come back after the warning, and leaves it
        // through exitBtn. The order is: name, warning, prompt again.
        answers.then([](QWidget *modal) {
            QVERIFY2(qobject_cast<SaveAsDialog *>(modal), "the prompt stays open");
            modal->findChild<QPushButton *>("exitBtn")->click();
        });
        dialog.findChild<QToolButton *>("saveBtn")->click();
        QVERIFY(answers.allAnswered());
        QVERIFY(!warning.isEmpty());
        QCOMPARE(title, QString("Warning"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(profilesFolderContent(), before);
        // The dialog keeps showing the shipped profile it started with.
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp4_video.format.xml"));
    }

    // Save As where a list file cannot be read or the profiles folder takes no
    // new file: the box names that file or folder, and the dialog keeps the
    // profile it showed.
    void saveAsNamesTheFileThatFailed_data()
    {
        QTest::addColumn<QString>("blocked"); // a list file, or "" for the profiles folder
        QTest::addColumn<QString>("how");
        QTest::newRow("user list a folder") << "userdefined.xml" << "folder";
        QTest::newRow("user list unreadable") << "userdefined.xml" << "unreadable";
        QTest::newRow("read-only profiles folder") << "" << "read-only";
    }
    void saveAsNamesTheFileThatFailed()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, how);
        settingDialog dialog;
        showProfile(dialog, catalogueName("mp4_video.format.xml"), "mp4_video.format.xml");
        // cleanPath drops the trailing separator when blocked is empty, so for the folder row
        // named is the profiles folder itself without a trailing slash.
        const QString named = QDir::cleanPath(profilesFolder() + blocked);
        QVERIFY(blockPath(named, how));
        ModalAnswers answers;
        QString warning;
        answerName(answers, "Mine");
        answerMessage(answers, &warning);
        {
            // PermissionsBindRoot is held only while Save runs.
            PermissionsBindRoot bound;
            dialog.findChild<QToolButton *>("saveBtn")->click();
        }
        // Gives the owner read, write and execute back, so later slots and the cleanup of the
        // temporary folder can use the path.
        QFile::setPermissions(named, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(answers.allAnswered());
        // The escaped path has to be followed by a character other than "/". For the folder row, a
        // message that named only a file inside it, like ".../profiles/Mine.user.xml", would not
        // match.
        QVERIFY2(warning.contains(QRegularExpression(QRegularExpression::escape(named) + "[^/]")), qPrintable(warning));
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp4_video.format.xml"));
        QVERIFY(!QFile::exists(profilesFolder() + "Mine.user.xml"));
    }

    // Save As where the user list is no file to read (a named pipe would
    // keep its reading waiting for a writer): the box says why in the
    // language chosen in the window, the whole sentence translated.
    void saveAsSaysWhyTheUserListIsNoFile_data()
    {
        QTest::addColumn<QString>("language"); // the window's menu entry
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("sentence"); // %1 the list file
        // The sentences keep "%1" for the list path and "%2" for the reason. arg("%1", reason)
        // puts "%1" back in place of itself and the reason in place of %2, so a later arg(list)
        // can fill in the path.
        const QString german = "Die Profilliste %1 kann nicht gelesen werden: %2.\nVerschieben Sie sie an einen "
                               "anderen Ort, um die Liste neu zu beginnen, oder machen Sie sie zu einer Datei, die "
                               "Sie lesen dürfen.";
        const QString french = "La liste de profils %1 ne peut pas être lue : %2.\nDéplacez-la ailleurs pour "
                               "recommencer la liste, ou faites-en un fichier que vous pouvez lire.";
        const QString japanese = "プロファイル一覧 %1 を読み込めません: %2。\n一覧を新しく始めるにはこれを別の場所へ"
                                 "移動するか、読み取り可能なファイルにしてください。";
        const QString english = "The profile list %1 cannot be read: %2.\nMove it out of the way to start the list "
                                "afresh, or make it a file you may read.";
        QTest::newRow("German, named pipe") << "germanAction" << "named pipe"
                                            << german.arg("%1", "es ist keine gewöhnliche Datei");
        QTest::newRow("German, folder") << "germanAction" << "folder"
                                        << german.arg("%1", "an ihrer Stelle steht ein Ordner");
        QTest::newRow("French, link to /dev/zero")
            << "frenchAction" << "link to /dev/zero" << french.arg("%1", "ce n'est pas un fichier ordinaire");
        QTest::newRow("Japanese, character device")
            << "japaneseAction" << "character device" << japanese.arg("%1", "通常のファイルではありません");
        QTest::newRow("English, link to a named pipe")
            << "englishAction" << "link to a named pipe" << english.arg("%1", "it is not a regular file");
    }
    void saveAsSaysWhyTheUserListIsNoFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, replacement);
        QFETCH(QString, sentence);
        // The language is switched through the window's menu before the dialog is built, so the
        // dialog comes up in that language.
        window->findChild<QAction *>(language)->trigger();
        settingDialog dialog;
        showProfile(dialog, catalogueName("mp4_video.format.xml"), "mp4_video.format.xml");
        const QString list = profilesFolder() + "userdefined.xml";
        const ReplacedSource replaced(list, replacement);
        // When the file cannot be replaced in this way, the row is skipped rather than failed.
        if (!replaced.done())
            QSKIP("this user may not replace the file so");
        ModalAnswers answers;
        QString warning;
        answerName(answers, "Mine");
        answerMessage(answers, &warning);
        dialog.findChild<QToolButton *>("saveBtn")->click();
        QVERIFY(answers.allAnswered());
        // The whole sentence has to match: the translated frame, the reason and the list path.
        QCOMPARE(warning, sentence.arg(list));
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp4_video.format.xml"));
        QVERIFY(!QFile::exists(profilesFolder() + "Mine.user.xml"));
    }

    // Rename makes the new profile, a copy of the old one, then removes the
    // old; when the new one cannot be made, the old stays and is shown.
    void renameMovesTheProfile_data()
    {
        QTest::addColumn<bool>("listWritable");
        QTest::newRow("renamed") << true;
        QTest::newRow("list cannot be written") << false;
    }
    void renameMovesTheProfile()
    {
        QFETCH(bool, listWritable);
        addUserProfile("A");
        const QByteArray content = contentOf(profilesFolder() + "A.user.xml");
        settingDialog dialog;
        showProfile(dialog, "A", "A.user.xml");
        if (!listWritable) {
            // A folder under the list file's name makes writing the user list fail during the
            // rename.
            QVERIFY(QFile::remove(profilesFolder() + "userdefined.xml"));
            QVERIFY(QDir().mkdir(profilesFolder() + "userdefined.xml"));
        }
        ModalAnswers answers;
        QString warning;
        answerName(answers, "B");
        if (!listWritable)
            answerMessage(answers, &warning);
        menuAction(dialog, "Rename")->trigger();
        QVERIFY(answers.allAnswered());

        // For "renamed", B.user.xml holds A's former content and A's file is gone. When the list
        // cannot be written, A stays, no B file remains, and one warning is shown.
        const QString kept = listWritable ? "B" : "A";
        const QString gone = listWritable ? "A" : "B";
        QCOMPARE(contentOf(profilesFolder() + kept + ".user.xml"), content);
        QVERIFY(!QFile::exists(profilesFolder() + gone + ".user.xml"));
        QCOMPARE(comboOf(&dialog, "comboBox")->itemText(0), kept);
        QCOMPARE(dialog.chosenProfile().fileName, kept + ".user.xml");
        QCOMPARE(warning.isEmpty(), listWritable);
        if (listWritable) {
            // On success the user list holds B alone, the recent list no longer names A, and the
            // chooser no longer knows A.
            QCOMPARE(listedNames("userdefined.xml"), QStringList({"B"}));
            QVERIFY(!listedNames("recentused.xml").contains("A"));
            QVERIFY(chooserOf(&dialog)->isNotDefined("A"));
        }
    }

    void delRemovesTheProfile_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("OK") << QMessageBox::Ok;
        QTest::newRow("Cancel") << QMessageBox::Cancel;
    }
    void delRemovesTheProfile()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        addUserProfile("A");
        settingDialog dialog;
        showProfile(dialog, "A", "A.user.xml");
        ModalAnswers answers;
        QString question;
        // The answer decides whether the deletion proceeds: OK removes, Cancel keeps.
        answerMessage(answers, &question, answer);
        menuAction(dialog, "Del")->trigger();
        QVERIFY(answers.allAnswered());

        const bool removed = answer == QMessageBox::Ok;
        // The question is asked the same way for both answers.
        QCOMPARE(question, QString("Are you sure you want to delete this?"));
        QCOMPARE(QFile::exists(profilesFolder() + "A.user.xml"), !removed);
        QCOMPARE(listedNames("userdefined.xml").contains("A"), !removed);
        QCOMPARE(listedNames("recentused.xml").contains("A"), !removed);
        // After OK the profile is gone everywhere: the file, both lists and the chooser. The
        // dialog shows another profile and Del is disabled. After Cancel every one of these checks
        // reads the other way.
        QCOMPARE(chooserOf(&dialog)->isNotDefined("A"), removed);
        QCOMPARE(dialog.chosenProfile().fileName == "A.user.xml", !removed);
        QCOMPARE(menuAction(dialog, "Del")->isEnabled(), !removed);
    }

    // What the dialog saved reaches every chooser of the main window, and the
    // job on OK only.
    void savedAsProfileReachesTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "pushButtonOk";
        QTest::newRow("Cancel") << "pushButtonCancel";
    }
    void savedAsProfileReachesTheWindow()
    {
        QFETCH(QString, button);
        addJob("h264_aac.mp4");
        const QString before = job->text(JobColumn::Profile);
        openSettings([button](settingDialog &dialog) {
            ModalAnswers answers;
            // Save As runs inside the open dialog, before the button that closes it.
            answerName(answers, "Mine");
            dialog.findChild<QToolButton *>("saveBtn")->click();
            QVERIFY(answers.allAnswered());
            dialog.findChild<QPushButton *>(button)->click();
        });
        const bool accepted = button == "pushButtonOk";
        // The job takes the saved profile and its file only when the dialog is accepted.
        QCOMPARE(job->text(JobColumn::Profile), accepted ? QString("Mine") : before);
        QCOMPARE(jobProfileFile(job) == "Mine.user.xml", accepted);
        // Every chooser of the window, the row's included, lists the saved profile, whether the
        // dialog was accepted or cancelled.
        for (const char *name : {"comboBoxProfile", "comboBoxProDE", "comboBoxProFr", "comboBoxProJa"})
            QVERIFY2(!chooserOf(window.get(), name)->isNotDefined("Mine"), name);
        auto *rowChooser = qobject_cast<ComboBox *>(jobList()->itemWidget(job, JobColumn::Profile));
        QVERIFY(!rowChooser->isNotDefined("Mine"));
    }

    // A profile picked in the dialog gives the working choice its defaults.
    void pickedProfileBringsItsDefaults()
    {
        settingDialog dialog;
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        ParameterChoice job = dialog.chosenChoice();
        // Every index is set to 3 so that any slot the picked profile leaves alone would still
        // read 3.
        job.ProfileDevice.index = 3;
        job.ProfileDetails.index = 3;
        for (const Parameter parameter : allParameters)
            job.of(parameter).index = 3;
        dialog.showJobChoice(job);
        QLineEdit *search = chooserOf(&dialog)->searchLine();
        // Typing the name and pressing Return picks the profile through the search line, not
        // through the popup.
        search->setText(catalogueName("mp3_audio.format.xml"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp3_audio.format.xml"));
        const QStringList indexes = dialog.chosenChoice().savedIndexes();
        // Slots 7 to 10, the audio slots, come from the MP3 profile: "0", "2", "4", "1". Slot 3
        // reads "-1".
        QCOMPARE(indexes.mid(7), QStringList({"0", "2", "4", "1"}));
        QCOMPARE(indexes.at(3), QString("-1"));
    }

    void saveStateFollowsTheShownProfile()
    {
        // The profile file is copied under a user name. Nothing puts it on a list; the dialog is
        // given its file name directly.
        const QString profiles = copyShippedProfiles(*programFolder);
        QVERIFY(QFile::copy(profiles + "/mp4_video.format.xml", profiles + "/Mine.user.xml"));
        settingDialog dialog;
        auto *save = dialog.findChild<QToolButton *>("saveBtn");
        const QList<QAction *> actions = save->menu()->actions(); // Save As, separator, Rename, Del
        QVERIFY(dialog.setProfileFile("mp4_video.format.xml"));
        QCOMPARE(save->text(), QString("Save As"));
        // With a shipped profile shown, the button reads Save As, and Rename and Del (actions 2
        // and 3) are disabled.
        QVERIFY(!actions[2]->isEnabled());
        QVERIFY(!actions[3]->isEnabled());
        QVERIFY(dialog.setProfileFile("Mine.user.xml"));
        // With a user profile shown, the button reads Save and Del is enabled.
        QCOMPARE(save->text(), QString("Save"));
        QVERIFY(actions[3]->isEnabled());
    }

    void relabelsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("none saved") << 0 << "Settings" << "Video" << "en";
        // A stored value of 7, outside the known languages, falls back to English as if nothing
        // were saved.
        QTest::newRow("out of range") << 7 << "Settings" << "Video" << "en";
        QTest::newRow("German") << 2 << "Profileinstellungen" << "Video" << "de";
        QTest::newRow("French") << 3 << "Paramètres" << "Vidéo" << "fr";
        QTest::newRow("Japanese") << 4 << "設定" << "ビデオ" << "ja";
    }
    void relabelsInTheSavedLanguage()
    {
        QFETCH(int, language);
        // The language is stored before the dialog is built, so the dialog takes it up when it is
        // created.
        AppSettings().setLanguage(language);
        settingDialog dialog;
        QTEST(dialog.windowTitle(), "title");
        QTEST(dialog.findChild<QGroupBox *>("groupBox")->title(), "video");
        QFETCH(QString, catalogue);
        // The chooser has to find the MP4 profile under its display text in the expected catalogue
        // language.
        QVERIFY(!chooserOf(&dialog)->getxmlfile(catalogueName("mp4_video.format.xml", catalogue)).isEmpty());
    }

    // "Auto", "Stereo" and "default" read in the interface language, while the
    // profile saved from the dialog keeps the encoder's own values.
    void valuesShowInTheLanguageAndSaveAsTheyAre()
    {
        // Stored value 3 gives the French labels checked below.
        AppSettings().setLanguage(3); // French
        const QString profiles = copyShippedProfiles(*programFolder);
        QVERIFY(QFile::copy(profiles + "/android_h264.format.xml", profiles + "/Mine.user.xml"));
        {
            settingDialog dialog;
            QVERIFY(dialog.setProfileFile("Mine.user.xml"));
            ParameterChoice job = dialog.chosenChoice();
            job.of(Parameter::VframeRate) = {"Auto", 0};
            job.of(Parameter::AChannels) = {"Stereo", 1};
            dialog.showJobChoice(job);
            QCOMPARE(comboOf(&dialog, "VframeRate")->currentText(), QString("Automatique"));
            QCOMPARE(comboOf(&dialog, "AChannels")->currentText(), QString("Stéréo"));
            QCOMPARE(comboOf(&dialog, "Vaspect")->itemText(0), QString("par défaut"));
            pick(&dialog, "VSize", "320x240");
            dialog.findChild<QToolButton *>("saveBtn")->click();
        }
        const std::optional<ProfileParameters> saved = readProfileParameters(profilesFolder(), "Mine.user.xml");
        QVERIFY(saved);
        QCOMPARE(saved->of(Parameter::VSize).items.value(saved->of(Parameter::VSize).current), QString("320x240"));
        // Frame rate and channels are saved as "Auto" and "Stereo", the encoder's own values, not
        // as the French labels shown.
        QCOMPARE(saved->of(Parameter::VframeRate).items.value(saved->of(Parameter::VframeRate).current), QString("Auto"));
        QCOMPARE(saved->of(Parameter::AChannels).items.value(saved->of(Parameter::AChannels).current), QString("Stereo"));
    }

    // A user profile saved with 320x240 and 15 fps converts a file into that.
    void savedUserProfileConverts()
    {
        const QString profiles = copyShippedProfiles(*programFolder);
        QVERIFY(QFile::copy(profiles + "/mp4_video.format.xml", profiles + "/Small.user.xml"));
        {
            settingDialog dialog;
            // Small.user.xml is a user profile, so the button reads Save and writes into that file
            // without a prompt.
            QVERIFY(dialog.setProfileFile("Small.user.xml"));
            pick(&dialog, "VSize", "320x240");
            pick(&dialog, "VframeRate", "15fps");
            dialog.findChild<QToolButton *>("saveBtn")->click();
        }
        addJob("pal_16x15.mp4");
        // The job takes Small by file name, and its command then carries -s 320x240 and -r 15.
        pickInJobChooser("Small", "Small.user.xml");
        QCOMPARE(optionValue(job, "-s"), QString("320x240"));
        QCOMPARE(optionValue(job, "-r"), QString("15"));

        convertJobs();
        const QString report = ffprobeReport(outputs.filePath("pal_16x15.mp4"));
        QVERIFY2(report.contains("width=320") && report.contains("height=240"), qPrintable(report));
        // ffprobe has to report a frame rate of "15/1" for the converted video.
        QCOMPARE(videoFrameRate(outputs.filePath("pal_16x15.mp4")), QString("15/1"));
    }

    // A job whose profile cannot be read (renamed meanwhile): the dialog says
    // so and shows the job's own values, and OK leaves the job as it was.
    void unreadableProfileShowsTheJobsValues()
    {
        addJob("h264_aac.mp4");
        const QStringList arguments = argumentsOf(job);
        // The file named here does not exist, so opening Settings cannot read the job's profile.
        JobRow(job).setProfileFile("renamed.user.xml");
        ModalAnswers answers;
        QString warning;
        // The warning box comes before the dialog, so its answer is registered first.
        answerMessage(answers, &warning);
        answers.then([](QWidget *modal) {
            auto *dialog = qobject_cast<settingDialog *>(modal);
            QVERIFY(dialog);
            // The dialog falls back to the job's own values, H.264 and stereo.
            QCOMPARE(comboOf(dialog, "Vcodec")->currentText(), QString("H.264/MPEG-4 AVC"));
            QCOMPARE(comboOf(dialog, "AChannels")->currentText(), QString("Stereo"));
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
        });
        window->findChild<QPushButton *>("SettingButton")->click();
        QVERIFY(answers.allAnswered());
        QVERIFY(warning.contains("cannot be read"));
        QCOMPARE(argumentsOf(job), arguments);
    }

    // A size or bitrate typed in the dialog reaches the job and its command
    // however it is confirmed: by OK alone, by leaving the box with Tab, or by
    // Return, which keeps the dialog open. One that cannot be used is told, the
    // dialog stays open, and the job keeps its own.
    void typedSizeAndBitrate_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("sizeOption");
        QTest::addColumn<QString>("bitrateOption");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("openAfterOk");
        // typed and expected values per row. For example "900" becomes "900K". "bitrate no number,
        // OK" with "fast" is warned about once, so the first OK leaves the dialog open, and the
        // job keeps its 768K. "odd size, OK" with 641x360 keeps 320x240.
        QTest::newRow("OK") << "OK" << "640x360" << "900" << "640x360" << "900K" << 0 << false;
        QTest::newRow("Tab, OK") << "Tab" << "640x360" << "900" << "640x360" << "900K" << 0 << false;
        QTest::newRow("Return, OK") << "Return" << "640x360" << "900" << "640x360" << "900K" << 0 << false;
        QTest::newRow("listed items typed") << "OK" << "640x480" << "1000K" << "640x480" << "1000K" << 0 << false;
        // Told as the bitrate box takes the focus.
        QTest::newRow("odd size, OK") << "OK" << "641x360" << "900K" << "320x240" << "900K" << 1 << false;
        QTest::newRow("bitrate no number, OK") << "OK" << "640x360" << "fast" << "640x360" << "768K" << 1 << true;
        QTest::newRow("bitrate no number, Tab") << "Tab" << "640x360" << "fast" << "640x360" << "768K" << 1 << false;
        QTest::newRow("bitrate no number, Return") << "Return" << "640x360" << "fast" << "640x360" << "768K" << 1
                                                   << false;
    }
    void typedSizeAndBitrate()
    {
        QFETCH(QString, way);
        QFETCH(QString, size);
        QFETCH(QString, bitrate);
        addJob("h264_aac.mp4");
        int told = 0;
        bool openAfterOk = false;
        openSettings([&](settingDialog &dialog) {
            // The dialog is made active so that focus changes and key clicks reach its boxes.
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            for (const auto &[name, typed] : {std::pair<const char *, QString>{"VSize", size}, {"VBitrate", bitrate}}) {
                QLineEdit *box = comboOf(&dialog, name)->lineEdit();
                // One warning answer is registered for each box. told counts the warnings raised
                // by both boxes together.
                answerNextModal<QMessageBox>(
                    [&told](QMessageBox &box) {
                        ++told;
                        box.accept();
                    },
                    &dialog);
                box->setFocus(Qt::MouseFocusReason);
                // Selecting everything first makes the typed text replace the box's current value.
                box->selectAll();
                QTest::keyClicks(box, typed);
                if (way == "Tab")
                    QTest::keyClick(box, Qt::Key_Tab);
                else if (way == "Return")
                    QTest::keyClick(box, Qt::Key_Return);
                // Neither Tab nor Return closes the dialog.
                QVERIFY(dialog.isVisible());
            }
            dialog.findChild<QPushButton *>("pushButtonOk")->click();
            // If the first OK was refused, the dialog is still visible and a second OK closes it,
            // keeping the value the job had.
            openAfterOk = dialog.isVisible();
            if (openAfterOk)
                dialog.findChild<QPushButton *>("pushButtonOk")->click();
        });
        QTEST(told, "warnings");
        QTEST(openAfterOk, "openAfterOk");
        QTEST(optionValue(job, "-s"), "sizeOption");
        QTEST(optionValue(job, "-b:v"), "bitrateOption");
        // The bitrate also reaches the job's stored choice, and the size reaches its output frame
        // size, not only the command line.
        QTEST(JobRow::of(job).parameterChoice().of(Parameter::VBitrate).text, "bitrateOption");
        QTEST(JobRow::of(job).properties().outputFrameSize, "sizeOption");
    }

    // Values typed and saved under a new name come back from the saved
    // profile exactly, whether among its items or not.
    void typedValuesSurviveSaveAs_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("savedBitrate");
        // The middle row types values that are part of listed ones. They must be saved as typed,
        // not replaced by the listed item that contains them: "68" becomes "68K" and nothing
        // longer.
        QTest::newRow("neither listed") << "800x450" << "900" << "900K";
        QTest::newRow("each a part of a listed one") << "40x360" << "68" << "68K";
        QTest::newRow("both listed") << "320x240" << "1000K" << "1000K";
    }
    void typedValuesSurviveSaveAs()
    {
        QFETCH(QString, size);
        QFETCH(QString, bitrate);
        settingDialog dialog;
        showProfile(dialog, catalogueName("mp4_video.format.xml"), "mp4_video.format.xml");
        for (const auto &[name, typed] : {std::pair<const char *, QString>{"VSize", size}, {"VBitrate", bitrate}}) {
            QLineEdit *box = comboOf(&dialog, name)->lineEdit();
            box->setText(typed);
            // Return commits each typed value before Save As is clicked.
            QTest::keyClick(box, Qt::Key_Return);
        }
        ModalAnswers answers;
        answerName(answers, "Typed");
        dialog.findChild<QToolButton *>("saveBtn")->click();
        QVERIFY(answers.allAnswered());

        const std::optional<ProfileParameters> saved = readProfileParameters(profilesFolder(), "Typed.user.xml");
        QVERIFY(saved);
        QCOMPARE(saved->of(Parameter::VSize).items.value(saved->of(Parameter::VSize).current), size);
        QTEST(saved->of(Parameter::VBitrate).items.value(saved->of(Parameter::VBitrate).current), "savedBitrate");
    }

    // A size or bitrate typed and clicked away from straight to Save or Save
    // As is what the profile file gets, checked as OK checks it: a refused one
    // is told, the dialog stays open and nothing is written. A job given the
    // saved profile converts with the typed size.
    void saveTakesWhatTheBoxShows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // An empty saved value marks a refused row. Only "Save As, size" goes on to convert.
        QTest::addColumn<QString>("saved"); // empty: refused
        QTest::addColumn<bool>("convert");
        QTest::newRow("Save As, size") << "Save As" << "VSize" << "68x40" << "68x40" << true;
        QTest::newRow("Save As, bitrate") << "Save As" << "VBitrate" << "900" << "900K" << false;
        QTest::newRow("Save, size") << "Save" << "VSize" << "68x40" << "68x40" << false;
        QTest::newRow("Save, bitrate") << "Save" << "VBitrate" << "900" << "900K" << false;
        QTest::newRow("Save As, odd size") << "Save As" << "VSize" << "67x40" << "" << false;
        QTest::newRow("Save, bitrate no number") << "Save" << "VBitrate" << "fast" << "" << false;
    }
    void saveTakesWhatTheBoxShows()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const bool saveAs = button == "Save As";
        const QString name = saveAs ? QString("Typed") : QString("Mine");
        const QString fileName = name + ".user.xml";
        // The Save rows need an existing user profile, so that the button reads Save for the
        // "Mine" shown.
        if (!saveAs)
            addUserProfile(name);
        const QMap<QString, QByteArray> before = profilesFolderContent();
        settingDialog dialog;
        if (saveAs)
            showProfile(dialog, catalogueName("mp4_video.format.xml"), "mp4_video.format.xml");
        else
            showProfile(dialog, name, fileName);
        // The dialog is shown and made active, so that clicking Save really takes the focus away
        // from the edit the value was typed into.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit *edit = comboOf(&dialog, qPrintable(box))->lineEdit();
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, typed);

        ModalAnswers answers;
        QString warning;
        bool promptedAfterRefusal = false;
        // A refused value raises the warning. Any modal that opens after it is recorded as a
        // prompt that should not have appeared.
        if (saved.isEmpty()) {
            answerMessage(answers, &warning);
            answers.then([&promptedAfterRefusal](QWidget *modal) {
                promptedAfterRefusal = true;
                modal->close();
            });
        } else if (saveAs) {
            answerName(answers, name);
        }
        auto *save = dialog.findChild<QToolButton *>("saveBtn");
        QCOMPARE(save->text(), button);
        // A real mouse click near the button's left edge, so the focus leaves the edit as it would
        // for a user.
        QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(8, save->height() / 2));
        // A refused row waits for the warning text; an accepted row waits until every registered
        // answer has been used.
        QTRY_VERIFY_WITH_TIMEOUT(saved.isEmpty() ? !warning.isEmpty() : answers.allAnswered(), deadlineMs);
        QVERIFY(dialog.isVisible());
        if (saved.isEmpty()) {
            // The warning quotes the refused value, no prompt followed it, and the folder is byte
            // for byte as before.
            QVERIFY2(warning.contains(typed), qPrintable(warning));
            QVERIFY(!promptedAfterRefusal);
            QCOMPARE(profilesFolderContent(), before);
            return;
        }
        const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), fileName);
        QVERIFY(parameters);
        // Reads back whichever parameter the row typed into, size or bitrate.
        const ProfileChoices &written = box == "VSize" ? parameters->of(Parameter::VSize) : parameters->of(Parameter::VBitrate);
        QCOMPARE(written.items.value(written.current), saved);

        QFETCH(bool, convert);
        if (!convert)
            return;
        // The dialog is closed before the job is added. The job then takes the saved profile and
        // converts; the trailing newlines make 68 and 40 match as whole values.
        dialog.close();
        addJob("h264_aac.mp4");
        pickInJobChooser(name, fileName);
        convertJobs();
        const QString report = ffprobeReport(outputs.filePath("h264_aac.mp4"));
        QVERIFY2(report.contains("width=68\n") && report.contains("height=40\n"), qPrintable(report));
    }

    // Del of a user profile shows the profile the job came with, or the
    // shipped profile the deleted one was made from; never the newest recent
    // profile (here an unrelated one).
    void delShowsTheProfileOfItsKind_data()
    {
        QTest::addColumn<bool>("jobHadIt");
        QTest::newRow("made in this opening") << false;
        QTest::newRow("the job's own") << true;
    }
    void delShowsTheProfileOfItsKind()
    {
        QFETCH(bool, jobHadIt);
        addUserProfile("Mine");
        ProfileListFile recent = listFile("recentused.xml");
        // An unrelated MP3 profile heads the recent list, so falling back to the newest recent
        // profile would show up as MP3.
        recent.prepend({catalogueName("mp3_audio.format.xml"), "mp3.png", "", "mp3_audio.format.xml"});
        QVERIFY(recent.write());
        const std::optional<ProfileParameters> mp4 = readProfileParameters(profilesFolder(), "mp4_video.format.xml");
        QVERIFY(mp4);
        // The choice is built from the MP4 parameters and records either Mine or the shipped MP4
        // file as its profile. VSize is set to index 0 so that its text can be compared
        // afterwards.
        ParameterChoice choice = profileChoice(*mp4, jobHadIt ? "Mine.user.xml" : "mp4_video.format.xml", {});
        choice = withParameterIndex(*mp4, choice, Parameter::VSize, 0);

        settingDialog dialog;
        // When the job had Mine, the dialog opens on Mine directly. Otherwise it opens on MP4 and
        // is then switched to Mine, as a pick during this opening would.
        dialog.setChooserDisplay(jobHadIt ? "Mine" : catalogueName("mp4_video.format.xml"), QIcon());
        dialog.showJobChoice(choice);
        if (!jobHadIt)
            showProfile(dialog, "Mine", "Mine.user.xml");
        ModalAnswers answers;
        QString question;
        answerMessage(answers, &question);
        menuAction(dialog, "Del")->trigger();
        QVERIFY(answers.allAnswered());

        // Both rows end on the shipped MP4 profile. When Mine was picked in the dialog, the VSize
        // text also returns to the job's own value.
        QCOMPARE(dialog.chosenProfile().fileName, QString("mp4_video.format.xml"));
        QCOMPARE(comboOf(&dialog, "comboBox")->itemText(0), catalogueName("mp4_video.format.xml"));
        if (!jobHadIt)
            QCOMPARE(dialog.chosenChoice().of(Parameter::VSize).text, choice.of(Parameter::VSize).text);
    }

    // After Del the dialog passes over recent profiles whose files are gone:
    // it never stays on the deleted profile as if it could still be saved.
    void delPassesOverUnreadableRecentProfiles()
    {
        ProfileListFile recent = listFile("recentused.xml");
        // Ghost heads the recent list, but its file does not exist.
        recent.prepend({"Ghost", "mp4.png", "", "ghost.user.xml"});
        QVERIFY(recent.write());
        addUserProfile("A");
        settingDialog dialog;
        showProfile(dialog, "A", "A.user.xml");
        ModalAnswers answers;
        QString question;
        answerMessage(answers, &question);
        menuAction(dialog, "Del")->trigger();
        QVERIFY(answers.allAnswered());
        // After Del the dialog shows neither the deleted profile nor Ghost. The Save As label and
        // disabled Del are what saveStateFollowsTheShownProfile shows for a shipped profile.
        QVERIFY(dialog.chosenProfile().fileName != "A.user.xml");
        QVERIFY(dialog.chosenProfile().fileName != "ghost.user.xml");
        QVERIFY(!menuAction(dialog, "Del")->isEnabled());
        QCOMPARE(dialog.findChild<QToolButton *>("saveBtn")->text(), QString("Save As"));
    }

    // Tab walks the boxes as they stand: the profile row, the video boxes
    // top down, the audio boxes, then the buttons.
    void tabFollowsTheBoxesOnScreen()
    {
        settingDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *first = chooserOf(&dialog);
        QStringList order{first->objectName()};
        // Goes once round the focus chain from the chooser. It keeps widgets that are visible,
        // enabled and reached by Tab, that have no focus proxy, and that belong to this dialog.
        for (QWidget *next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
            if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()
                && next->window() == &dialog)
                order << next->objectName();
        }
        QCOMPARE(order.join(", "), QString("comboBox, saveBtn, Vcodec, VSize, VBitrate, VframeRate, Vaspect, Acodec, "
                                           "ASamplerate, ABitrate, AChannels, pushButtonOk, pushButtonCancel, closeButton"));
    }

    // Deleting the job's own profile and cancelling: the main chooser names
    // the newest recently used profile, not the deleted one.
    void cancelAfterDelLeavesNoDeletedNameShown()
    {
        const QString before = catalogueName("mp3_audio.format.xml");
        // The recent list now reads A, then the MP3 profile. The new window's job uses A, so the
        // main chooser shows A.
        reopenWithJobOfUserProfile("A", before);
        ComboBox *shown = chooserOf(window.get(), "comboBoxProfile");
        QCOMPARE(shown->currentText(), QString("A"));
        openSettings([](settingDialog &dialog) {
            ModalAnswers answers;
            QString question;
            answerMessage(answers, &question);
            menuAction(dialog, "Del")->trigger();
            QVERIFY(answers.allAnswered());
            // Cancel follows Del inside the same opening.
            dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        });
        // Only the MP3 profile remains on the recent list, and the main chooser falls back to it.
        QCOMPARE(listedNames("recentused.xml"), QStringList({before}));
        QCOMPARE(shown->currentText(), before);
        QVERIFY(shown->isNotDefined("A"));
    }

    // A user profile whose file is gone, picked in the main chooser: told,
    // it leaves the recent list and the chooser, and the next job gets the
    // profile used before it.
    void pickedProfileWithoutFileIsForgotten()
    {
        const QString before = catalogueName("mp3_audio.format.xml");
        reopenWithJobOfUserProfile("Gone", before);
        // The file is removed after the window is built, so the window still lists Gone.
        QVERIFY(QFile::remove(profilesFolder() + "Gone.user.xml"));
        ComboBox *shown = chooserOf(window.get(), "comboBoxProfile");
        Model *catalogue = shown->catalogueModel();
        catalogue->setGroup(GroupKey::UserDefined);
        // Gone heads the user-defined group because addUserProfile prepended it.
        QCOMPARE(catalogue->index(0).data().toString(), QString("Gone"));
        ModalAnswers answers;
        QString told;
        answerMessage(answers, &told);
        // The pick goes through itemViewClicked, and the registered answer receives the "cannot be
        // read" box.
        shown->itemViewClicked(catalogue->index(0));
        QVERIFY(answers.allAnswered());
        QCOMPARE(told, QString("The profile \"Gone\" cannot be read."));
        QVERIFY(!listedNames("recentused.xml").contains("Gone"));
        QVERIFY(shown->isNotDefined("Gone"));
        QVERIFY(shown->currentText() != "Gone");

        addJob("h264_aac.mp4");
        // A job added after the failed pick gets the profile that was used before Gone.
        QCOMPARE(job->text(JobColumn::Profile), before);
    }
};

// QTEST_MAIN builds main, which runs the private slots in order, with init and cleanup around each
// one.
QTEST_MAIN(SettingDialogTest)
#include "test_shell_mainwindow_settingdialog.moc"
