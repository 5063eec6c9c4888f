// Progress read from the encoder's console text, and how a job's end decides its outcome.
#include "jobcore/joboutcome.h"
#include "jobcore/progressparser.h"

#include <QTest>

namespace {

// Recorded from a 4 s conversion by Debian's ffmpeg 5.1 (header shortened).
const QByteArray recordedConversion =
    "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'in.mp4':\n"
    "  Duration: 00:00:04.02, start: 0.000000, bitrate: 150 kb/s\n"
    "  Stream #0:0[0x1](und): Video: h264 (High 4:4:4 Predictive) (avc1 / 0x31637661), yuv444p(progressive), "
    "320x240 [SAR 1:1 DAR 4:3], 77 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n"
    "Output #0, mp4, to 'out.mp4':\n"
    "frame=    1 fps=0.0 q=3.8 size=       0kB time=00:00:00.27 bitrate=   1.3kbits/s speed=  10x    \r"
    "frame=   52 fps=0.0 q=2.0 size=      64kB time=00:00:02.05 bitrate= 255.1kbits/s speed=  11x    \r"
    "frame=  100 fps=0.0 q=2.0 Lsize=     140kB time=00:00:04.01 bitrate= 285.5kbits/s speed=19.7x    \n"
    "video:102kB audio:34kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: 2.901235%\n"
    "[aac @ 0x55be6a5b2d40] Qavg: 109.398\n";

// One progress line with the given time= position, ended by a carriage return as the encoder ends
// its updates, so the parser sees a complete line.
QByteArray progressLine(const char *time)
{
    return QByteArray("frame=  250 fps=120 q=2.0 size=     512kB time=") + time
        + " bitrate= 512.0kbits/s speed=4.8x    \r";
}

} // namespace

class ProgressParserTest : public QObject {
    Q_OBJECT
private slots:
    // jobSeconds and totalSeconds go to startJob and startBatch, the chunks are fed in order, and
    // the last three columns are the expected state after the last chunk.
    void percentages_data()
    {
        QTest::addColumn<int>("jobSeconds");
        QTest::addColumn<int>("totalSeconds");
        QTest::addColumn<bool>("lastJob");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("jobPercent");
        QTest::addColumn<int>("overallPercent");
        QTest::addColumn<QString>("percentText");

        // 100 s of a 200 s job is 50%; of the 400 s batch it is 25%.
        QTest::newRow("half of the first of two jobs")
            << 200 << 400 << false << QList<QByteArray>{progressLine("00:01:40.00")} << 50 << 25 << "25%";
        // 9.99 s of 100 is 9.99%, expected as 9.
        QTest::newRow("hundredths are cut, not rounded")
            << 100 << 100 << true << QList<QByteArray>{progressLine("00:00:09.99")} << 9 << 9 << "9%";
        QTest::newRow("hours count")
            << 7200 << 7200 << true << QList<QByteArray>{progressLine("01:00:00.00")} << 50 << 50 << "50%";
        // The 30 s line passes the 10 s job, so the job stays at 5 of 10 s, 50%, and the batch at
        // 5 of 20 s, 25%.
        QTest::newRow("a position beyond the duration leaves the job where it was")
            << 10 << 20 << false << QList<QByteArray>{progressLine("00:00:05.00"), progressLine("00:00:30.00")} << 50
            << 25 << "25%";
        // Whenever the overall reaches 100 the percent text is expected to be empty, as in this
        // and the other completing rows.
        QTest::newRow("all durations 0: the first progress line completes")
            << 0 << 0 << true << QList<QByteArray>{progressLine("00:00:01.00")} << 100 << 100 << "";
        // 4 s of 10 would be 40%, but the last job reaching its length sets the overall to 100.
        QTest::newRow("the last job at its end completes the batch")
            << 4 << 10 << true << QList<QByteArray>{progressLine("00:00:04.00")} << 100 << 100 << "";
        // The first chunk has no line end, so it is held until the second chunk completes the line
        // at the carriage return.
        QTest::newRow("a line cut between two chunks is read whole")
            << 200 << 400 << false
            << QList<QByteArray>{"frame= 250 fps=120 q=2.0 size= 512kB time=00:01:", "40.00 bitrate= 512kbits/s\r"}
            << 50 << 25 << "25%";
        // Without a line end the text is not read yet, so nothing moves.
        QTest::newRow("an incomplete line waits")
            << 200 << 400 << false << QList<QByteArray>{"frame= 250 size= 512kB time=00:01:40.00 bitr"} << 0 << 0
            << "0%";
        // The recording's last time= is 4.01 s, past the 4 s job, yet the job is expected at 100
        // because the final statistics line ends it, as a later row shows on its own.
        QTest::newRow("recorded conversion, the only job")
            << 4 << 4 << true << QList<QByteArray>{recordedConversion} << 100 << 100 << "";
        QTest::newRow("recorded conversion, first of two jobs")
            << 4 << 8 << false << QList<QByteArray>{recordedConversion} << 100 << 50 << "50%";
        QTest::newRow("final statistics without a progress line end the job")
            << 4 << 8 << false
            << QList<QByteArray>{"video:0kB audio:34kB subtitle:0kB global headers:0kB muxing overhead: 1%\n"} << 100
            << 50 << "50%";
        QTest::newRow("text without markers changes nothing")
            << 4 << 8 << false << QList<QByteArray>{"Press [q] to stop, [?] for help\n"} << 0 << 0 << "0%";
    }
    // Each row uses a fresh parser; startBatch comes before startJob, and every chunk is fed with
    // the same clock value of 1000 ms.
    void percentages()
    {
        QFETCH(int, jobSeconds);
        QFETCH(int, totalSeconds);
        QFETCH(bool, lastJob);
        QFETCH(QList<QByteArray>, chunks);
        ProgressParser parser;
        parser.startBatch(totalSeconds);
        parser.startJob(jobSeconds, lastJob);
        for (const QByteArray &chunk : chunks)
            parser.feed(chunk, 1000);
        QTEST(parser.jobPercent(), "jobPercent");
        QTEST(parser.overallPercent(), "overallPercent");
        QTEST(parser.percentText(), "percentText");
    }

    // The first job reports only 180 of 200 s, yet after endJob it counts whole: 200 plus the
    // second job's 100 s, out of 400 s, gives 75%.
    void finishedJobsCountInTheOverallProgress()
    {
        ProgressParser parser;
        parser.startBatch(400);
        parser.startJob(200, false);
        parser.feed(progressLine("00:03:00.00"), 1000);
        parser.endJob(2000);
        parser.startJob(200, true);
        QCOMPARE(parser.jobPercent(), 0);
        parser.feed(progressLine("00:01:40.00"), 3000);
        QCOMPARE(parser.jobPercent(), 50);
        QCOMPARE(parser.overallPercent(), 75);
    }

    // The second argument of feed is the clock in milliseconds; 10999 shows as 10 elapsed seconds,
    // with the fraction cut.
    void elapsedAndRemainingTimes()
    {
        ProgressParser parser;
        parser.startBatch(400);
        parser.startJob(200, false);
        parser.feed(progressLine("00:01:40.00"), 10999);
        QCOMPARE(parser.elapsedText(), QString("00:00:10"));
        // 10.999 s for 100 of 400 seconds: 32.997 s still to go.
        QCOMPARE(parser.remainingText(), QString("00:00:32"));
    }

    // An error line containing "overhead" must not pass for the final statistics: feed returns
    // false and both percents stay 0.
    void failureTextNeitherMovesNorEndsTheJob()
    {
        ProgressParser parser;
        parser.startBatch(8);
        parser.startJob(4, false);
        const QByteArray failure = "Error while decoding stream #0:0: Invalid data found, overhead\n";
        QVERIFY(!parser.feed(failure, 100));
        QCOMPARE(parser.jobPercent(), 0);
        QCOMPARE(parser.overallPercent(), 0);
    }

    // The error line ahead of the progress line in the same chunk does not stop the progress from
    // being read: 1 of 4 s is 25%.
    void failureTextBesideProgressKeepsTheProgress()
    {
        ProgressParser parser;
        parser.startBatch(4);
        parser.startJob(4, true);
        parser.feed("Error while decoding stream #0:0: corrupt frame\n" + progressLine("00:00:01.00"), 100);
        QCOMPARE(parser.jobPercent(), 25);
    }

    // A last line with no line end waits at 0% until endJob reads it: 2 of the batch's 8 s gives
    // 25%.
    void textLeftAtTheEndIsRead()
    {
        ProgressParser parser;
        parser.startBatch(8);
        parser.startJob(4, false);
        parser.feed("frame=  50 time=00:00:02.00 bitrate= 1.0kbits/s", 100);
        QCOMPARE(parser.jobPercent(), 0);
        parser.endJob(200);
        QCOMPARE(parser.overallPercent(), 25);
    }

    // reached and jobSeconds are the seconds reported and the job's length; stopped says a stop
    // was asked for.
    void outcome_data()
    {
        QTest::addColumn<EncoderEnd>("end");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<double>("reached");
        QTest::addColumn<double>("jobSeconds");
        QTest::addColumn<JobOutcome>("outcome");
        QTest::newRow("clean exit") << EncoderEnd::Exited << 0 << false << 4.01 << 4.0 << JobOutcome::Finished;
        QTest::newRow("non-zero exit") << EncoderEnd::Exited << 1 << false << 4.0 << 4.0 << JobOutcome::Error;
        QTest::newRow("crash") << EncoderEnd::Crashed << 0 << false << 4.0 << 4.0 << JobOutcome::Error;
        QTest::newRow("failed to start") << EncoderEnd::FailedToStart << -1 << false << 0.0 << 4.0
                                         << JobOutcome::Error;
        // A stop request turns a crash with code 9 into Stopped rather than Error.
        QTest::newRow("stopped by the user") << EncoderEnd::Crashed << 9 << true << 1.0 << 4.0 << JobOutcome::Stopped;
        // A stop request does not override a clean exit that reached the whole length.
        QTest::newRow("stopped as the encoder exited on its own") << EncoderEnd::Exited << 0 << true << 4.0 << 4.0
                                                                 << JobOutcome::Finished;
        QTest::newRow("stopped while the encoder failed") << EncoderEnd::Exited << 1 << true << 1.0 << 4.0
                                                          << JobOutcome::Stopped;
        // 24.7 of 60 s is far short, so even a clean exit is Incomplete.
        QTest::newRow("input cut short") << EncoderEnd::Exited << 0 << false << 24.7 << 60.0
                                         << JobOutcome::Incomplete;
        QTest::newRow("nothing reported") << EncoderEnd::Exited << 0 << false << 0.0 << 6.0
                                          << JobOutcome::Incomplete;
        // 3 s short of 60 and 0.5 s short of 4 still pass as Finished, while 2 s short of 4 is
        // Incomplete.
        QTest::newRow("just inside the tolerance") << EncoderEnd::Exited << 0 << false << 57.0 << 60.0
                                                   << JobOutcome::Finished;
        QTest::newRow("short clip, sound half a second shorter") << EncoderEnd::Exited << 0 << false << 3.5 << 4.0
                                                            << JobOutcome::Finished;
        QTest::newRow("short clip cut in half") << EncoderEnd::Exited << 0 << false << 2.0 << 4.0
                                                << JobOutcome::Incomplete;
        // A length of 0 gives nothing to compare against, so a clean exit is Finished whatever was
        // reached.
        QTest::newRow("unknown length") << EncoderEnd::Exited << 0 << false << 2.0 << 0.0 << JobOutcome::Finished;
        // The adapter ends with 3 when ffmpeg ended well but the written file could not be checked.
        QTest::newRow("file not checked") << EncoderEnd::Exited << 3 << false << 4.0 << 4.0 << JobOutcome::Unverified;
        QTest::newRow("file not checked, stopped as the encoder exited on its own")
            << EncoderEnd::Exited << 3 << true << 4.0 << 4.0 << JobOutcome::Unverified;
        // Being cut short outweighs the unchecked file.
        QTest::newRow("file not checked and cut short") << EncoderEnd::Exited << 3 << false << 2.0 << 4.0
                                                        << JobOutcome::Incomplete;
        // Code 3 means Unverified only for a normal exit, not when it comes with a crash.
        QTest::newRow("crash by signal 3") << EncoderEnd::Crashed << 3 << false << 4.0 << 4.0 << JobOutcome::Error;
    }
    void outcome()
    {
        QFETCH(EncoderEnd, end);
        QFETCH(int, exitCode);
        QFETCH(bool, stopped);
        QFETCH(double, reached);
        QFETCH(double, jobSeconds);
        QTEST(decideJobOutcome(end, exitCode, stopped, reached, jobSeconds), "outcome");
    }

    // reachedSeconds keeps the recording's 4.01 though it passes the 4 s length, returns to 0 at
    // startJob, and a time=N/A line leaves it at 0.
    void reachedSecondsKeepsFractionsAndResetsPerJob()
    {
        ProgressParser parser;
        parser.startBatch(8);
        parser.startJob(4, false);
        parser.feed(recordedConversion, 100);
        QCOMPARE(parser.reachedSeconds(), 4.01);
        parser.endJob(200);
        parser.startJob(4, true);
        QCOMPARE(parser.reachedSeconds(), 0.0);
        parser.feed("frame=  1 time=N/A bitrate=N/A\r", 300);
        QCOMPARE(parser.reachedSeconds(), 0.0);
    }
};

// Same console entry point as the other jobcore tests, with the moc include for the Q_OBJECT
// class.
QTEST_GUILESS_MAIN(ProgressParserTest)
#include "test_jobcore_progressparser.moc"
