// The warnings of a window that is on the screen: a warning told while
// another's box is open waits for that box to be answered, and the boxes come
// up one at a time in the order they were told.
#include "shell/windowwarning.h"
#include "deadline.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>

namespace {
// The texts of the window's boxes on the screen.
QStringList shownBoxes(const QMainWindow &window)
{
    QStringList shown;
    for (const QMessageBox *box : window.findChildren<QMessageBox *>()) {
        if (box->isVisible())
            shown << box->text();
    }
    return shown;
}

QMessageBox *shownBox(const QMainWindow &window)
{
    for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}
} // namespace

class WindowWarningTest : public QObject {
    Q_OBJECT

private slots:
    void warningsToldWhileABoxIsOpenWaitForIt()
    {
        QMainWindow window;
        window.setWindowTitle("Converter");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        showWarning(&window, "first");
        QTRY_COMPARE_WITH_TIMEOUT(shownBoxes(window), QStringList{"first"}, deadlineMs);
        QVERIFY(shownBox(window)->isModal());

        showWarning(&window, "second");
        showWarning(&window, "third");
        QCoreApplication::processEvents();
        QCOMPARE(shownBoxes(window), QStringList{"first"});

        for (const char *next : {"second", "third"}) {
            QTest::mouseClick(shownBox(window)->button(QMessageBox::Ok), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(shownBoxes(window), QStringList{QString(next)}, deadlineMs);
        }
        QTest::mouseClick(shownBox(window)->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownBoxes(window).isEmpty(), deadlineMs);
    }
};

QTEST_MAIN(WindowWarningTest)
#include "test_shell_windowwarning.moc"
