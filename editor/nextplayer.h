#pragma once
// The edit dialog: a frameless, skinned, modal window that previews one job's
// media file in its own preview engine and offers the Crop, Trim, Effect and
// Watermark tabs. The source is shown on the left, the edited result on the
// right. It starts playing by itself once shown, and every way out of it (OK,
// Cancel, Escape, the close corner, a window-system close) stops its playback
// before it closes.
//
// The class is split by concern:
//   nextplayer.cpp            construction, relabelling, window drag, ending
//   nextplayer_transport.cpp  play, pause, stop, seek, volume, position display
#include "editor/launchlist.h"
#include "player/previewengine.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace Ui {
class nextPlayer;
}

class nextPlayer : public QDialog {
    Q_OBJECT
public:
    explicit nextPlayer(QWidget *parent = nullptr);
    ~nextPlayer() override;

    // Takes what the launch hands over; called before exec().
    void applyLaunch(const EditLaunch &launch);
    void setInputFile(const QString &path);
    // "0", "1" or "2" opens the Crop, Trim or Effect tab; anything else keeps the form's.
    void selectInitialTab(const QStringList &tab);

    // The dialog's time text: seconds rounded to the nearest second as
    // "hh:mm:ss" (hours not capped), "00:00:00" for a negative value.
    static QString secondsToTimeText(double seconds);

    PreviewEngine &previewEngine() { return engine; }

    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // ---- Life cycle (nextplayer.cpp) ----
    void on_pushButton_2_clicked();
    void TimerPlay();
    void on_closeButton_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonOK_clicked();
    // ---- Transport (nextplayer_transport.cpp) ----
    void on_pushButtonPlay_clicked();
    void on_pushButtonPause_clicked();
    void on_pushButtonStop_clicked();
    void on_pushButtonPlayTrim_clicked();
    void on_horizontalSliderTime_sliderPressed();
    void on_horizontalSliderTime_sliderMoved(int position);
    void on_horizontalSliderTime_sliderReleased();
    void on_MuteButton_clicked();
    void on_unMuteButton_clicked();
    void on_horizontalSliderData_valueChanged(int value);
    void scanTimer();
    void upImage();
    void playTrimTimer();
    void NowStop();

private:
    enum PressMode { NoPress = 0, OverSource = 1, OverResult = 2, InTitle = 5 };

    void applyLanguage();
    void adjustResetButtons();
    void stopPlayback();
    void setTransportButtons(bool showStart, bool showPlay, bool showPause, bool stopEnabled, bool trimEnabled);
    void showPlaying();
    bool hasPlayback() const;
    void requestSeekToSeconds(double seconds);
    static double secondsOf(const class QTimeEdit *edit);
    void paintPreviews(class QPainter &painter);

    std::unique_ptr<Ui::nextPlayer> ui;
    PreviewEngine engine{PreviewRole::Dialog};
    QTimer positionTimer;
    QTimer stopDelayTimer;
    QTimer autoPlayTimer;
    QTimer trimPlayTimer;
    QString inputFile;
    QPoint pressPoint;
    int pressMode = NoPress;
    double playDuration = 0;     // whole seconds of the file, 0 while unknown
    int pausedBeforeDrag = -1;   // -1: no seek drag; else whether the playback was paused at the press
    bool dragResumed = false;
};
