// Snapshots are new files: never one already there, never through a link.
#include "player/snapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class SnapshotTest : public QObject {
    Q_OBJECT
private slots:
    void aLinkIsNeitherChosenNorWrittenThrough()
    {
        QTemporaryDir folder;
        QTemporaryDir outside;
        QVERIFY(QFile::link(outside.filePath("made-through-a-link.png"), folder.filePath("pic0.png")));
        const QString path = nextSnapshotPath(folder.path(), ".png");
        QCOMPARE(path, folder.filePath("pic1.png"));

        QImage picture(4, 4, QImage::Format_RGB888);
        picture.fill(Qt::red);
        QCOMPARE(saveSnapshot(picture, path, -1), QString());
        QCOMPARE(QImage(path).pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(!saveSnapshot(picture, folder.filePath("pic0.png"), -1).isEmpty());
        QVERIFY(!saveSnapshot(picture, path, -1).isEmpty()); // never replaces a snapshot
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(SnapshotTest)
#include "test_player_snapshot.moc"
