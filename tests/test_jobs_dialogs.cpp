// The properties dialog and the failed-files dialog of the job list.
#include "jobs/errfiledialog.h"
#include "jobs/joblistediting.h"
#include "jobs/videoinfo.h"
#include "listfixture.h"
#include "testmedia.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QTest>

namespace {
// For a missing child label this returns a marker naming it. A wrong object name then fails
// QCOMPARE with a readable text instead of dereferencing null.
QString labelText(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// findChild is dereferenced directly, so the dialog must have a browser with this object name.
QString browserText(const errFiledialog &dialog)
{
    return dialog.findChild<QTextBrowser *>("errortextBrowser")->toPlainText();
}

// Builds a left-button event with both local and global positions. It delivers the event with
// sendEvent, synchronously, so the dialog has handled it before this returns.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

class ListDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around every test function, so each one gets a fresh
    // ScratchProgramFolder that is removed afterwards.
    void init() { scratch = std::make_unique<ScratchProgramFolder>(); }
    void cleanup() { scratch.reset(); }

    void propertiesShowTheJobRow()
    {
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        // The row's source rate becomes 29.97, so the input label shows "29.97fps" while the
        // output label keeps "25fps".
        setJobProperty(job, &JobProperties::sourceFrameRate, "29.97");
        videoInfo dialog;
        // The labels show the list's entries with "fps" and "MB" suffixes added.
        dialog.showJobProperties(jobPropertyList(job));
        const QList<std::pair<const char *, QString>> expected = {
            {"labelInputFileFormat", "mp4"}, {"labelInputFileResolution", "320x240"},
            {"labelInputVideoCodec", "h264"}, {"labelInputAudioCodec", "aac"},
            {"labelInputVideoFrame", "29.97fps"}, {"labelInputFileSize", "12.34MB"},
            {"labelOutputFileFormat", "MP4"}, {"labelOutputFileResolution", "320x240"},
            {"labelOutputVideoCodec", "H.264/MPEG-4 AVC"}, {"labelOutputAudioCodec", "mp3"},
            {"labelOutputVideoFrame", "25fps"}, {"labelOutputFileSize", "10MB"}};
        for (const auto &[name, text] : expected)
            QCOMPARE(labelText(&dialog, name), text);
    }

    // Each job shows its own frame rates; one without (audio only) shows none,
    // not those of the job shown before.
    void propertiesShowEachJobsOwnFrameRate_data()
    {
        // earlierRate is shown first and rate second, in the same dialog.
        QTest::addColumn<QString>("earlierRate");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("audio job after a video job") << "25" << "" << "";
        QTest::newRow("audio job shown first") << "" << "" << "";
        QTest::newRow("a rate of its own") << "25" << "29.97" << "29.97fps";
    }
    void propertiesShowEachJobsOwnFrameRate()
    {
        QFETCH(QString, earlierRate);
        QFETCH(QString, rate);
        videoInfo dialog;
        // Seventeen empty strings. Entries 4 and 11 are what the frame-rate labels read, so the
        // second call tests that an empty rate clears what the first call showed.
        QStringList properties(17);
        properties[4] = properties[11] = earlierRate;
        dialog.showJobProperties(properties);
        properties[4] = properties[11] = rate;
        // The encoder library name "libfaac" is shown as "AAC".
        properties[10] = "libfaac";
        dialog.showJobProperties(properties);
        QTEST(labelText(&dialog, "labelInputVideoFrame"), "shown");
        QTEST(labelText(&dialog, "labelOutputVideoFrame"), "shown");
        QCOMPARE(labelText(&dialog, "labelOutputAudioCodec"), QString("AAC")); // what writes the file
        // An empty size entry is shown as "0MB", like sizeText("").
        QCOMPARE(labelText(&dialog, "labelInputFileSize"), QString("0MB"));
    }

    // Decimals are cut after two digits, not rounded. From 1000 MB up the size is divided by 1024
    // into GB: 1000 / 1024 = 0.976… gives "0.97GB", and 1536 / 1024 gives "1.5GB" without a
    // trailing zero.
    void sizeTextKeepsTwoDecimals_data()
    {
        QTest::addColumn<QString>("megabytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut, not rounded") << "523.456" << "523.45MB";
        QTest::newRow("just below a thousand") << "999.999" << "999.99MB";
        QTest::newRow("a thousand") << "1000" << "0.97GB";
        QTest::newRow("one and a half GB") << "1536" << "1.5GB";
        // 0.29 has no exact binary form, and a text that came out as "0.28MB" would fail this row.
        QTest::newRow("decimal that binary cannot hold") << "0.29" << "0.29MB";
        QTest::newRow("empty") << "" << "0MB";
        QTest::newRow("not a number") << "n/a" << "0MB";
    }
    void sizeTextKeepsTwoDecimals()
    {
        QFETCH(QString, megabytes);
        QFETCH(QString, text);
        QCOMPARE(videoInfo::sizeText(megabytes), text);
    }

    void propertiesDialogFrame()
    {
        videoInfo dialog;
        QCOMPARE(dialog.size(), QSize(400, 330));
        QVERIFY(!dialog.mask().isEmpty());
        QCOMPARE(dialog.windowTitle(), QString("Properties"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.findChild<QPushButton *>("closePushButton")->isHidden());
        // Seventeen "x" entries. The label text set here must survive the relabelling that
        // follows, as must the window title.
        dialog.showJobProperties(QStringList(17, "x"));
        dialog.applyLanguage();
        QCOMPARE(labelText(&dialog, "labelInputFileFormat"), QString("x"));
        QCOMPARE(dialog.windowTitle(), QString("Properties"));
    }

    // A press in the top strip moves the dialog. A press lower down moves it only when the pointer
    // goes to x 367, not to 366, which places the boundary between those two columns.
    void propertiesDialogDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<bool>("moves");
        QTest::newRow("press in the top strip") << QPoint(200, 10) << QPoint(210, 20) << true;
        QTest::newRow("press lower down") << QPoint(200, 100) << QPoint(210, 110) << false;
        QTest::newRow("pointer right of the close column") << QPoint(200, 100) << QPoint(367, 110) << true;
        QTest::newRow("pointer on the close column") << QPoint(200, 100) << QPoint(366, 110) << false;
    }
    void propertiesDialogDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, moveTo);
        QFETCH(bool, moves);
        videoInfo dialog;
        // A known position and an exposed window make the before-and-after comparison meaningful.
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint before = dialog.pos();
        sendMouse(&dialog, QEvent::MouseButtonPress, press);
        sendMouse(&dialog, QEvent::MouseMove, moveTo);
        // Only whether the position changed is checked, not by how much.
        QCOMPARE(dialog.pos() != before, moves);
    }

    void failedFilesAreListedAndCounted()
    {
        errFiledialog dialog;
        dialog.setAddedCount(2);
        // One failed file. The browser shows its path and reason on separate lines.
        dialog.setFailedFiles({{"/home/me/notes.txt", "It is not a media file."}});
        QCOMPARE(labelText(&dialog, "successLabel"), QString("Total 2 file(s) will be added in filelist."));
        QCOMPARE(labelText(&dialog, "errorLabel"), QString("The following 1 file(s) can't be added in filelist."));
        QCOMPARE(browserText(dialog), QString("/home/me/notes.txt\nIt is not a media file."));

        // Markup in paths and reasons appears literally, as plain text. The browser keeps the
        // earlier entry, while the label counts only this call's two files.
        dialog.setFailedFiles({{"/a/<b>bold</b>.mp4", "The file is empty."}, {"/a/b & c.avi", "<i>why</i>"}});
        QCOMPARE(labelText(&dialog, "errorLabel"), QString("The following 2 file(s) can't be added in filelist."));
        QCOMPARE(browserText(dialog), QString("/home/me/notes.txt\nIt is not a media file.\n"
                                              "/a/<b>bold</b>.mp4\nThe file is empty.\n"
                                              "/a/b & c.avi\n<i>why</i>"));

        // clearFailedFiles empties the browser. An empty batch afterwards sets the count to 0.
        dialog.clearFailedFiles();
        QVERIFY(browserText(dialog).isEmpty());
        dialog.setFailedFiles({});
        QCOMPARE(labelText(&dialog, "errorLabel"), QString("The following 0 file(s) can't be added in filelist."));
    }

    // Relabelling rebuilds both texts from the counts the dialog kept, so neither reverts to zero.
    void relabellingKeepsTheAddedCount()
    {
        errFiledialog dialog;
        dialog.setAddedCount(5);
        dialog.setFailedFiles({{"/x.txt", "It is not a media file."}});
        dialog.applyLanguage();
        QCOMPARE(labelText(&dialog, "successLabel"), QString("Total 5 file(s) will be added in filelist."));
        QCOMPARE(labelText(&dialog, "errorLabel"), QString("The following 1 file(s) can't be added in filelist."));
    }

    void failedFilesDialogFrame()
    {
        errFiledialog dialog;
        // A fixed 500x300 masked window. The standard button box stays hidden and the named push
        // buttons and corner button take its place.
        QCOMPARE(dialog.size(), QSize(500, 300));
        QVERIFY(!dialog.mask().isEmpty());
        QVERIFY(dialog.findChild<QWidget *>("buttonBox")->isHidden());
    }

    void everyButtonClosesTheReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // OK accepts. Cancel and the corner button reject, and all three hide the dialog.
        QTest::newRow("OK") << "pushButtonOK" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "pushButtonCancel" << int(QDialog::Rejected);
        QTest::newRow("corner button") << "closeButton" << int(QDialog::Rejected);
    }
    void everyButtonClosesTheReport()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        errFiledialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // click() runs the slot synchronously, so visibility and the result can be checked at
        // once.
        dialog.findChild<QAbstractButton *>(button)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    // Return and Enter take the default button, OK; Escape cancels.
    void keysCloseTheReport_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void keysCloseTheReport()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        errFiledialog dialog;
        dialog.setFailedFiles({{"/home/me/notes.txt", "It is not a media file."}});
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The key goes to the focused child if there is one, otherwise to the dialog itself.
        QWidget *focused = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(focused, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void propertiesCloseButtonCloses()
    {
        videoInfo dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The tool button named "closeButton" hides the properties dialog.
        dialog.findChild<QToolButton *>("closeButton")->click();
        QVERIFY(!dialog.isVisible());
    }

private:
    // Owned per test function and replaced in init, so no state carries over between tests.
    std::unique_ptr<ScratchProgramFolder> scratch;
};

// Widgets are created, so this needs a full application object.
QTEST_MAIN(ListDialogsTest)
#include "test_jobs_dialogs.moc"
