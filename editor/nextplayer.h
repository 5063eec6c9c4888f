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
//   nextplayer_tools.cpp      the Crop, Trim and Effect tabs and the edit result
//   nextplayer_crop.cpp       dragging the crop frame over the source preview
//   nextplayer_watermark.cpp  the Watermark tab, its overlay and the job's watermark picture
#include "editor/croptab.h"
#include "editor/editresult.h"
#include "editor/editsource.h"
#include "editor/effecttab.h"
#include "editor/launchlist.h"
#include "editor/trimtab.h"
#include "editor/watermarkpicture.h"
#include "player/mutebuttons.h"
#include "player/positiondrag.h"
#include "player/previewengine.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

class QPainter;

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

    // The job's source frame size and duration, used until the preview has read the file.
    void setSourceDetails(const QSize &frameSize, int durationSeconds);

    // Every edit of the dialog; see editresult.h.
    EditResult buildEditResult() const;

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
    // ---- Crop, Trim, Effect (nextplayer_tools.cpp) ----
    void on_resetCrop_clicked();
    void on_pushButtonStart_clicked();
    void on_pushButtonEnd_clicked();
    void on_pushButtonTrim_clicked();
    void on_resetTrim_clicked();
    void on_hSliderSaturation_valueChanged(int value);
    void on_hSliderBrightness_valueChanged(int value);
    void on_hSliderContrast_valueChanged(int value);
    void on_resetEffect_clicked();
    // ---- Watermark (nextplayer_watermark.cpp) ----
    void on_checkBoxEnableWatermark_clicked(bool checked);
    void on_radioButtonText_clicked(bool checked);
    void on_radioButtonPicture_clicked(bool checked);
    void on_lineEditText_textChanged(const QString &text);
    void on_pushButtonPic_clicked();
    void on_pushButtonFontDia_clicked();
    void on_spinBoxHorizontal_valueChanged(int value);
    void on_spinBoxVertical_valueChanged(int value);
    void on_spinBoxTransparent_valueChanged(int value);
    void on_spinBoxWatermarkWidth_valueChanged(int value);
    void on_spinBoxWatermarkHeight_valueChanged(int value);

private:
    enum PressMode { NoPress = 0, OverSource = 1, OverResult = 2, InTitle = 5 };
    void applyLanguage();
    void adjustResetButtons();
    void stopPlayback();
    void setTransportButtons(bool showStart, bool showPlay, bool showPause, bool stopEnabled, bool trimEnabled);
    void showPlaying();
    bool hasPlayback() const;
    bool hasUnendedPlayback() const;
    void pauseForDialog();
    void playAfterDialog();
    void requestSeekToSeconds(double seconds);
    void requestSeek(int64_t microseconds);
    void seekToSliderPosition(int position);
    MuteButtons muteButtons() const;
    void showPosition(double seconds);
    void paintPreviews(QPainter &painter);
    void connectForm();
    void applyLaunchSettings(const QStringList &settings);
    // ---- Watermark (nextplayer_watermark.cpp) ----
    void restoreWatermark(const QString &settings);
    std::optional<WatermarkSettings> currentWatermark() const;
    void setSizeWidgetsVisible(bool visible);
    void enableWatermarkControls();
    void setWatermarkChanged();
    const QImage &overlay();
    void paintWatermark(QPainter &painter, const QRectF &target, const QRect &crop);
    // Writes the job's watermark picture from the current state, or empties
    // it when there is no watermark; false when it could not be written.
    bool writeWatermarkImage();
    bool keepsUnreadablePicture(const std::optional<WatermarkSettings> &watermark) const;
    static QString pictureProblemText(const QString &path, WatermarkPicture::Problem problem);

    std::unique_ptr<Ui::nextPlayer> ui;
    PreviewEngine engine{PreviewRole::Dialog};
    QTimer positionTimer;
    QTimer stopDelayTimer;
    QTimer autoPlayTimer;
    QTimer trimPlayTimer;
    QString inputFile;
    QString watermarkImagePath;  // the job's watermark picture, written at OK
    QString launchedWatermarkSettings;  // the job's watermark as the launch handed it over
    QPoint pressPoint;
    int pressMode = NoPress;
    // The watermark's picture, font and colour; its place (source pixels) and
    // transparency are read from the Watermark tab's boxes.
    QImage watermarkPicture;
    QFont watermarkFont{"Times New Roman", 48};
    QColor watermarkColor = Qt::white;
    QImage watermarkOverlay;     // the watermark over a transparent frame, made again only when something changed
    bool overlayStale = true;
    PositionDrag positionDrag{engine};
    EditSource source{engine.host()};
    std::unique_ptr<CropTab> crop;
    std::unique_ptr<EffectTab> effect;
    std::unique_ptr<TrimTab> trim;
};
