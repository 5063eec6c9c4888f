// Opening a folder hands the desktop a local file URL, whatever its name holds.
#include "widgets/desktopfolder.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QTest>

class DesktopFolderTest : public QObject {
    Q_OBJECT
private slots:
    void folderOpensAsLocalFileUrl()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        QVERIFY(openFolderInFileManager("/tmp/some folder#1"));
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile("/tmp/some folder#1")});
        QVERIFY(recorder.opened.first().isLocalFile());
    }
};

QTEST_MAIN(DesktopFolderTest)
#include "test_widgets_desktopfolder.moc"
