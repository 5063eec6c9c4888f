// Durations, sizes and the size estimate as the job list shows them.
#include "jobcore/sizeestimate.h"
#include "jobcore/timetext.h"

#include <QTest>
#include <limits>

class JobTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Negative seconds, even the smallest int, are expected as 00:00:00, and hours neither wrap at
    // 24 nor stop at two digits.
    void secondsAsTimeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("minus one") << -1 << "00:00:00";
        QTest::newRow("smallest int") << std::numeric_limits<int>::min() << "00:00:00";
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("61") << 61 << "00:01:01";
        QTest::newRow("3599") << 3599 << "00:59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("one digit everywhere") << 3600 * 5 + 60 * 7 + 9 << "05:07:09";
        QTest::newRow("86399") << 86399 << "23:59:59";
        QTest::newRow("beyond a day") << 90000 << "25:00:00";
        QTest::newRow("359999") << 359999 << "99:59:59";
        QTest::newRow("three-digit hours") << 360000 << "100:00:00";
    }
    void secondsAsTimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(secondsToTimeText(seconds), text);
    }

    // One decimal is cut toward zero and a zero decimal is dropped; from 1000 MB the text switches
    // to GB by dividing by 1024, so 1000 gives 0.976, shown as 0.9GB.
    void megabytesAsSizeText_data()
    {
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0MB";
        QTest::newRow("whole") << 10.0 << "10MB";
        QTest::newRow("cut, not rounded") << 12.38 << "12.3MB";
        QTest::newRow("just below 1000") << 999.99 << "999.9MB";
        QTest::newRow("999.95 stays MB") << 999.95 << "999.9MB";
        QTest::newRow("1000 switches to GB") << 1000.0 << "0.9GB";
        QTest::newRow("one GB") << 1024.0 << "1GB";
        QTest::newRow("one and a half GB") << 1536.0 << "1.5GB";
        QTest::newRow("GB cut, not rounded") << 2047.9 << "1.9GB";
        QTest::newRow("negative cut toward zero") << -5.55 << "-5.5MB";
        // -0.05 cuts to -0.0 and is expected as 0MB, without a minus sign.
        QTest::newRow("tiny negative") << -0.05 << "0MB";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void megabytesAsSizeText()
    {
        QFETCH(double, megabytes);
        QFETCH(QString, text);
        QCOMPARE(formatSizeText(megabytes), text);
    }

    // The estimate is (video + audio kbit/s) × seconds / 8 / 1024 MB with three decimals: (800 +
    // 128) × 60 / 8 / 1024 = 6.796875, written 6.797, then shown cut as 6.7MB.
    void estimatedSize_data()
    {
        QTest::addColumn<QString>("videoBitrate");
        QTest::addColumn<QString>("audioBitrate");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("megabytes");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("video and audio") << "800" << "128" << "60" << "6.797" << "6.7MB";
        QTest::newRow("audio only") << "" << "128" << "5" << "0.078" << "0MB";
        QTest::newRow("zero seconds") << "800" << "128" << "0" << "0.000" << "0MB";
        // A bitrate that is not a number counts as 0: 96 × 8192 / 8 / 1024 = 96.000.
        QTest::newRow("text that is no number") << "Auto" << "96" << "8192" << "96.000" << "96MB";
        // 0.39999 × 8192 / 8 / 1024 rounds to 0.400, and the size text is read back from that
        // string, giving 0.4MB rather than the cut 0.3MB.
        QTest::newRow("read-back three decimals") << "0" << "0.39999" << "8192" << "0.400" << "0.4MB";
        // (8000 + 192) × 7200 / 8 / 1024 = 7200 MB, which over 1024 is 7.03, shown as 7GB.
        QTest::newRow("gigabytes") << "8000" << "192" << "7200" << "7200.000" << "7GB";
    }
    void estimatedSize()
    {
        QFETCH(QString, videoBitrate);
        QFETCH(QString, audioBitrate);
        QFETCH(QString, seconds);
        QFETCH(QString, megabytes);
        QFETCH(QString, sizeText);
        const QString estimate = estimatedSizeMB(videoBitrate, audioBitrate, seconds);
        QCOMPARE(estimate, megabytes);
        QCOMPARE(estimatedSizeText(estimate), sizeText);
    }

    void bitrateNumberEndsBeforeK_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("number");
        // The number is what comes before a capital K; a lower-case k is not taken as the unit and
        // stays in the text.
        QTest::newRow("with unit") << "800Kbps" << "800";
        QTest::newRow("bare") << "96" << "96";
        QTest::newRow("lower-case unit is kept") << "96k" << "96k";
        QTest::newRow("empty") << "" << "";
    }
    void bitrateNumberEndsBeforeK()
    {
        QFETCH(QString, choice);
        QFETCH(QString, number);
        QCOMPARE(bitrateNumber(choice), number);
    }
};

QTEST_GUILESS_MAIN(JobTextsTest)
#include "test_jobcore_texts.moc"
