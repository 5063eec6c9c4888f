// The edit result string, the watermark settings a job keeps, and what an
// accepted edit writes into its job.
#include "editor/applyedit.h"
#include "editor/editresult.h"
#include "jobs/jobrow.h"

#include <QTreeWidgetItem>
#include <QTest>

namespace {
// The crop sets only top and bottom, and saturation is never set, so the string shows 0 for left,
// right and saturation. The colour the watermark is never given appears as 255,255,255.
EditResult exampleEdit()
{
    EditResult edit;
    edit.start = 12;
    edit.duration = 95;
    edit.cropTop = 10;
    edit.cropBottom = 10;
    edit.cropWidth = 640;
    edit.cropHeight = 460;
    edit.brightness = 5;
    edit.contrast = -20;
    edit.startMarkerX = 30;
    edit.endMarkerX = 700;
    WatermarkSettings watermark;
    watermark.x = 20;
    watermark.y = 30;
    watermark.transparency = 35;
    watermark.family = "Times New Roman";
    watermark.pointSize = 48;
    watermark.bold = true;
    watermark.text = "Hello";
    edit.watermark = watermark;
    return edit;
}

// The block argumentsWithEdit is expected to place right after "-i in.avi" for exampleEdit's crop.
const QStringList cropped = {"-cropleft", "0", "-croptop", "10", "-cropright", "0", "-cropbottom", "10",
                             "-cropWidth", "640", "-cropHeight", "460"};
}

class EditorEditResultTest : public QObject {
    Q_OBJECT
private slots:
    void exampleString()
    {
        // This fixes the field order exactly. Every value ends with a comma, "-drop" carries both
        // marker positions (30 and 700), and the watermark fields follow "-watermark,0".
        QCOMPARE(exampleEdit().toString(),
                 QString("-ss,12,-t,95,-cropleft,0,-croptop,10,-cropright,0,-cropbottom,10,-cropWidth,640,"
                         "-cropHeight,460,-saturation,0,-brightness,5,-contrast,-20,-drop,30,700,-watermark,0,"
                         "-Horizontal,20,-Vertical,30,-Transparent,35,-family,Times New Roman,-size,48,-bold,1,"
                         "-italic,0,-red,255,-green,255,-blue,255,-text,Hello,"));
    }

    // Each row holds something a comma-separated format could trip on: the separator itself,
    // quotes, trailing blanks, a "%2C" that looks like an encoded comma, and non-Latin letters.
    void freeTextsSurviveStoring_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "Hello, world";
        QTest::newRow("quotes") << "say \"cheese\"";
        QTest::newRow("runs of blanks") << "a   b  ";
        QTest::newRow("percent signs") << "100%2C sure %";
        QTest::newRow("Japanese") << "透かし";
    }
    void freeTextsSurviveStoring()
    {
        QFETCH(QString, text);
        WatermarkSettings text_;
        text_.text = text;
        // The same text goes into the font family too, so both free-text fields are checked for a
        // round trip.
        text_.family = text;
        const std::optional<WatermarkSettings> back = WatermarkSettings::fromString(text_.toString());
        QVERIFY(back);
        QCOMPARE(back->text, text);
        QCOMPARE(back->family, text);

        WatermarkSettings picture;
        picture.kind = WatermarkSettings::Kind::Picture;
        // The picture kind has its own fields; its path carries the same awkward text.
        picture.picturePath = "/p/" + text + ".png";
        picture.width = 120;
        picture.height = 60;
        const std::optional<WatermarkSettings> pictureBack = WatermarkSettings::fromString(picture.toString());
        QVERIFY(pictureBack);
        QCOMPARE(pictureBack->picturePath, picture.picturePath);
        QCOMPARE(pictureBack->width, 120);
    }

    void storedSettingsEndAsTheKindSays()
    {
        QVERIFY(exampleEdit().watermark->toString().endsWith("-text,Hello,"));
        WatermarkSettings picture;
        picture.kind = WatermarkSettings::Kind::Picture;
        picture.height = 60;
        // Picture settings end on the height with no trailing comma, unlike text settings, which
        // end with "-text,Hello,".
        QVERIFY(picture.toString().endsWith("-waterHei,60"));
        QVERIFY(!WatermarkSettings::fromString(""));
        // An empty string and a bare "-watermark" tag with no fields both give no value.
        QVERIFY(!WatermarkSettings::fromString("-watermark,7"));
    }

    void resultReadsBack()
    {
        // The leading "noise," shows that reading copes with text before the first tag.
        const std::optional<EditResult> back = EditResult::fromString("noise," + exampleEdit().toString());
        QVERIFY(back);
        QCOMPARE(back->start, 12);
        QCOMPARE(back->duration, 95);
        QCOMPARE(back->cropHeight, 460);
        QCOMPARE(back->contrast, -20);
        QVERIFY(back->watermark);
        QCOMPARE(back->watermark->toString(), exampleEdit().watermark->toString());
        // A string that starts at "-t", with no "-ss", is rejected.
        QVERIFY(!EditResult::fromString("-t,5,-cropleft,0"));
    }

    void argumentsAfterAnEdit_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("cropHeight");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QStringList>("after");
        const QStringList plain = {"-i", "in.avi", "-y", "-vcodec", "libx264", "out.mp4"};
        // Trim goes in front of "-i" and the crop block goes after the input file; the other
        // arguments keep their order.
        QTest::newRow("first edit") << plain << 460 << 95
                                    << (QStringList{"-ss", "12", "-t", "95", "-i", "in.avi"} + cropped
                                        + QStringList{"-y", "-vcodec", "libx264", "out.mp4"});
        const QStringList edited = QStringList{"-ss", "1", "-t", "2", "-i", "in.avi", "-cropleft", "4", "-croptop", "4",
                                               "-cropright", "4", "-cropbottom", "4", "-cropWidth", "632",
                                               "-cropHeight", "472", "-y", "out.mp4"};
        // An earlier trim and crop are replaced in place, not added a second time.
        QTest::newRow("edited again: values in place")
            << edited << 460 << 95
            << (QStringList{"-ss", "12", "-t", "95", "-i", "in.avi"} + cropped + QStringList{"-y", "out.mp4"});
        // A crop height of 0 (with width 0, set in the test) means no picture, so no crop block is
        // written.
        QTest::newRow("no pictures: no crop") << plain << 0 << 95
                                              << (QStringList{"-ss", "12", "-t", "95"} + plain);
        // Duration 0 removes both "-ss" and "-t", even though the start is still 12.
        QTest::newRow("no duration: the whole file again")
            << edited << 460 << 0 << (QStringList{"-i", "in.avi"} + cropped + QStringList{"-y", "out.mp4"});
    }
    void argumentsAfterAnEdit()
    {
        QFETCH(QStringList, before);
        QFETCH(int, cropHeight);
        QFETCH(int, duration);
        EditResult edit = exampleEdit();
        edit.cropHeight = cropHeight;
        edit.cropWidth = cropHeight ? 640 : 0;
        edit.duration = duration;
        QTEST(argumentsWithEdit(JobArguments(before), edit).toStringList(), "after");
    }

    void jobAfterAnEdit()
    {
        QTreeWidgetItem item;
        JobRow job(&item);
        // The old duration of 600 is replaced by the edit's 95 seconds, shown as 00:01:35.
        job.setOutputDuration(600);
        job.setArguments(JobArguments({"-i", "in.avi", "-y", "out.mp4"}));
        job.setFilterValues({"2", "0.5", "3", "in.avi", "tmp/avsifile3.ad", "tmp/avsifile3.png"});
        applyEditResult(&item, exampleEdit());
        QCOMPARE(job.arguments().toStringList(),
                 QStringList({"-ss", "12", "-t", "95", "-i", "in.avi"}) + cropped + QStringList({"-y", "out.mp4"}));
        // Only the first three values change: saturation 0 becomes 1, brightness 5 becomes 0.05
        // and contrast -20 becomes 0.8. The paths stay as they were.
        QCOMPARE(job.filterValues(), QStringList({"1", "0.05", "0.8", "in.avi", "tmp/avsifile3.ad", "tmp/avsifile3.png"}));
        QCOMPARE(item.text(JobColumn::Output), QString("00:01:35"));
        QCOMPARE(job.watermarkSettings(), exampleEdit().watermark->toString());

        EditResult withoutWatermark = exampleEdit();
        withoutWatermark.watermark.reset();
        // 3725 seconds is 1 h 2 min 5 s, hence "01:02:05".
        withoutWatermark.duration = 3725;
        applyEditResult(&item, withoutWatermark);
        QCOMPARE(item.text(JobColumn::Output), QString("01:02:05"));
        // An edit with no watermark clears the stored settings to an empty string.
        QCOMPARE(job.watermarkSettings(), QString());
    }
};

QTEST_MAIN(EditorEditResultTest)
#include "test_editor_editresult.moc"
