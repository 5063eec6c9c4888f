// The window's own chrome: maximise and restore with the progress widths that
// follow the window, and the preview picture's placement and hand-over.
#include "player/previewpicture.h"
#include "testmedia.h"
#include "windowfixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <QTest>
#include <atomic>
#include <memory>

// Each test slot gets a fresh window: init opens it through the WindowFixture base and cleanup
// closes it, so no maximised state carries over to the next test.
class LanguageChromeTest : public QObject, WindowFixture {
    Q_OBJECT

    QWidget *child(const char *name) const { return window->findChild<QWidget *>(name); }
    void click(const char *button) const { window->findChild<QToolButton *>(button)->click(); }

    void verifyProgressWidthsFollow() const
    {
        // The progress widgets are expected to be 300 pixels narrower than the window, for example
        // 800 for the 1100-wide normal geometry.
        const int expected = window->width() - 300;
        QCOMPARE(child("widgetProgress")->width(), expected);
        // QRect::right() is left + width − 1, so this checks that progressAll's geometry ends one
        // pixel before the expected width.
        QCOMPARE(child("progressAll")->geometry().right(), expected - 1);
        QCOMPARE(child("labelShowState")->width(), expected);
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void maximiseAndRestore()
    {
        const QRect normal(40, 30, 1100, 760);
        window->setGeometry(normal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        click("maximizedAll");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window->pos(), available.topLeft());
        // On a screen smaller than the window's minimum size, the maximised window keeps its
        // minimum size instead of the available size.
        QCOMPARE(window->size(), available.size().expandedTo(window->minimumSize()));
        QVERIFY(child("maximizedAll")->isHidden());
        QVERIFY(!child("restoreRect")->isHidden());
        verifyProgressWidthsFollow();

        click("restoreRect");
        // Restore must bring back exactly the geometry that was set before maximising.
        QCOMPARE(window->geometry(), normal);
        QVERIFY(!child("maximizedAll")->isHidden());
        QVERIFY(child("restoreRect")->isHidden());
        verifyProgressWidthsFollow();
    }

    void pictureRectInTheArea_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("drawn");
        const QRectF area(0, 0, 395, 351);
        // The picture is scaled to the full width, so its height is 480 × 395 / 640 = 296.25.
        QTest::newRow("wider: full width, centred") << QSize(640, 480) << QRectF(0, 27.5, 395, 296.25);
        QTest::newRow("same shape") << QSize(395, 351) << area;
        // A picture narrower than the area is not letterboxed at the sides; it fills the whole
        // area.
        QTest::newRow("narrower: stretched") << QSize(300, 400) << area;
        QTest::newRow("very wide") << QSize(1000, 100) << QRectF(0, 156, 395, 39.5);
    }

    void pictureRectInTheArea()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, drawn);
        QCOMPARE(previewPictureRect(QRectF(0, 0, 395, 351), picture), drawn);
        // Moving the area moves the drawn rectangle by the same offset.
        QCOMPARE(previewPictureRect(QRectF(10, 20, 395, 351), picture), drawn.translated(10, 20));
    }

    // A wide picture leaves black bands above and below.
    void drawnOnBlack()
    {
        QImage canvas(395, 351, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QPainter painter(&canvas);
        drawPreviewPicture(painter, QRectF(canvas.rect()), picture);
        painter.end();
        // These rows lie above and below the red band (about y 27.5 to 323.75), so they show the
        // black fill and not the white canvas.
        QCOMPARE(canvas.pixelColor(200, 10), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(200, 340), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(200, 175), QColor(Qt::red));
        // Near the left edge the picture is still red, because it spans the full width.
        QCOMPARE(canvas.pixelColor(2, 40), QColor(Qt::red));
    }

    // The holder keeps what was handed over, also while the decoder goes on
    // writing into its own picture, and a reader always gets a whole picture.
    void pictureHandOverBetweenThreads()
    {
        PreviewPicture holder;
        QVERIFY(holder.current().isNull());

        std::atomic<bool> done = false;
        // Every frame is one uniform grey, so a torn read would show different colours at two
        // opposite corners.
        QThread *decoder = QThread::create([&holder, &done] {
            QImage frame(64, 48, QImage::Format_RGB32);
            for (int shade = 0; shade < 2000; ++shade) {
                frame.fill(QColor(shade % 256, shade % 256, shade % 256));
                holder.store(frame);
            }
            done = true;
        });
        decoder->start();
        bool everyPictureWhole = true;
        while (!done) {
            const QImage seen = holder.current();
            if (!seen.isNull())
                everyPictureWhole &= seen.pixel(0, 0) == seen.pixel(63, 47);
        }
        // The thread must have finished before it is deleted and before the last frame is checked.
        decoder->wait();
        delete decoder;
        QVERIFY(everyPictureWhole);
        // The last frame stored has shade 1999, which gives 1999 % 256 = 207.
        QCOMPARE(holder.current().pixelColor(0, 0), QColor(1999 % 256, 1999 % 256, 1999 % 256));

        // After clear, current returns a null image again, just as a new holder does.
        holder.clear();
        QVERIFY(holder.current().isNull());
    }
};

QTEST_MAIN(LanguageChromeTest)
#include "test_shell_mainwindow_chrome.moc"
