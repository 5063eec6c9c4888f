// The about dialog's links and texts, and the exit dialog's answers.
#include "shell/about.h"
#include "shell/exitdialog.h"
#include "settings/settings.h"
#include "shell/version.h"
#include "testmedia.h"
#include "urlrecorder.h"
#include "widgetlookup.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

// Tests for the about and exit dialogs. Each test starts with a new scratch program folder and
// with file and https URLs sent to the recorder, so no link opens a real browser or file viewer.
class TestPeripheryDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;
    // Set by init() as the handler for file and https URLs, so each URL the dialogs open through
    // QDesktopServices is appended to its opened list.
    UrlRecorder recorder;

private slots:
    void init()
    {
        // init() runs before every test function and every data row, so a home page saved by one
        // row is not seen by the next.
        programFolder = std::make_unique<ScratchProgramFolder>();
        // Emptied here so that each row compares only the URLs opened during that row.
        recorder.opened.clear();
        for (const QString scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }

    void cleanup()
    {
        // Removes the handlers that init() set, so QDesktopServices stops calling the recorder
        // once the test is over.
        for (const QString scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        programFolder.reset();
    }

    void aboutShowsProductAndVersion()
    {
        about dialog;
        QCOMPARE(child<QLabel>(dialog, "labeltext")->text(), QString("Velt TS Converter"));
        QCOMPARE(child<QLabel>(dialog, "labelVersion")->text(), "Version: " + programVersion());
        QCOMPARE(dialog.windowTitle(), QString("About"));
        // This button must stay hidden; the dialog closes through the closeButton tool button
        // instead.
        QVERIFY(child<QPushButton>(dialog, "closeBun")->isHidden());
        QCOMPARE(dialog.size(), QSize(400, 287));
        // setVersion replaces the whole label and keeps the "Version: " prefix, so "2.0" is shown
        // as "Version: 2.0".
        dialog.setVersion("2.0");
        QCOMPARE(child<QLabel>(dialog, "labelVersion")->text(), QString("Version: 2.0"));
    }

    void bothLinksOpenTheHomePage_data()
    {
        QTest::addColumn<QString>("setting");
        // An empty setting means no HomePage value is saved, so the expected address is the
        // README.md file in the program folder.
        QTest::newRow("default: the README beside the program") << QString();
        QTest::newRow("configured address") << "https://example.org/velt";
    }

    void bothLinksOpenTheHomePage()
    {
        QFETCH(QString, setting);
        QUrl address = QUrl::fromLocalFile(programFolder->filePath("README.md"));
        if (!setting.isEmpty()) {
            SettingsFile().setValue(SettingsKey::HomePage, setting);
            address = QUrl(setting);
        }

        about dialog;
        // The link text emitted here differs from the home page, yet the recorder must still
        // receive the home page: activating the link ignores its own text.
        emit child<QLabel>(dialog, "labelHomePage")->linkActivated("https://elsewhere.example");
        emit child<QLabel>(dialog, "labelSupport")->linkActivated(QString());
        openHomePage();

        QCOMPARE(recorder.opened, QList<QUrl>({address, address, address}));
        // The label's anchor must carry the same address, HTML-escaped as the label text needs.
        QVERIFY(child<QLabel>(dialog, "labelHomePage")->text().contains("<a href=\"" + address.toString().toHtmlEscaped() + "\">"));
        QVERIFY(child<QLabel>(dialog, "labelSupport")->text().startsWith("Support Center: <a href="));
    }

    void aboutClosesThroughItsCloseButton()
    {
        about dialog;
        dialog.show();
        QTest::mouseClick(child<QToolButton>(dialog, "closeButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void exitDialogAnswers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OKpushButton" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "CancelpushButton" << int(QDialog::Rejected);
        QTest::newRow("close button") << "closeButton" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
    }

    void exitDialogAnswers()
    {
        QFETCH(QString, way);
        QFETCH(int, result);
        exitDialog dialog;
        dialog.show();
        if (way == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(child<QAbstractButton>(dialog, qPrintable(way)), Qt::LeftButton);
        // Only OK accepts; Cancel, the close button and Escape all reject, and every way must also
        // hide the dialog.
        QCOMPARE(dialog.result(), result);
        QVERIFY(!dialog.isVisible());
    }

    void exitDialogKeepsItsFixedSize()
    {
        exitDialog dialog;
        dialog.show();
        // The dialog is shown first, so the check is the 280 by 150 size it has once on screen.
        QCOMPARE(dialog.size(), QSize(280, 150));
        QCOMPARE(child<QLabel>(dialog, "label")->text(), QString("Are you sure you want to exit Velt TS Converter?"));
    }
};

QTEST_MAIN(TestPeripheryDialogs)
#include "test_shell_aboutexit.moc"
