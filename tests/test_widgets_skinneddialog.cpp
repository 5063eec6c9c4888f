// A skinned dialog takes its picture's size and, through its transparent
// pixels, its shape; a picture that is not the PNG its name says still shows,
// and a missing one gives the dialog no shape and says nothing on the console.
#include "widgets/skinneddialog.h"
#include "consolemessages.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class SkinnedDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogTakesItsPicturesSizeAndShape_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("png with a transparent corner") << QByteArray("PNG") << QSize(120, 80) << true;
        QTest::newRow("jpeg under a .png name") << QByteArray("JPEG") << QSize(90, 60) << false;
    }
    void dialogTakesItsPicturesSizeAndShape()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, shaped);
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(0, 0, 10, 10, Qt::transparent);
        painter.end();
        const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
        QVERIFY(picture.save(path, format.constData()));

        QDialog dialog;
        applySkinImage(&dialog, path);
        QCOMPARE(dialog.size(), size);
        if (shaped) {
            QVERIFY(!dialog.mask().contains(QPoint(2, 2)));
            QVERIFY(dialog.mask().contains(QPoint(size.width() / 2, size.height() / 2)));
        } else {
            QVERIFY(dialog.mask().isEmpty());
        }
    }

    void missingPictureIsPassedOverQuietly()
    {
        QDialog dialog;
        const ConsoleMessages console;
        applySkinImage(&dialog, folder.filePath("absent.png"));
        QCOMPARE(console.messages(), QStringList());
        QVERIFY(dialog.mask().isEmpty());
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(SkinnedDialogTest)
#include "test_widgets_skinneddialog.moc"
