#include "nextplayer.h"

#include "settings/settings.h"
#include "widgets/language.h"
#include "widgets/skinneddialog.h"
#include "ui_nextPlayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>

namespace {
constexpr int autoPlayDelayMs = 50;
constexpr int titleStripBottom = 24;
constexpr int dragReach = 99;           // a move further sideways than this from the press is no drag step
constexpr int dragRightLimit = 777;
constexpr int resetButtonPadding = 20;
constexpr int resetButtonShift = 20;    // German and French captions are longer: the buttons start further left
}

nextPlayer::nextPlayer(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::nextPlayer>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    applySkinImage(this, "skins/default/edit_bg.png");

    ui->spinBoxHeight->hide();
    ui->spinBoxWidth->hide();
    ui->widgetASDF->hide();          // the two placeholders only hold the previews' geometry
    ui->widgetResultPreview->hide();
    ui->unMuteButton->setEnabled(false);
    ui->unMuteButton->hide();

    engine.host().playerVolume = ui->horizontalSliderData->value();
    engine.host().renderToImage = 1;
    connect(&engine, &PreviewEngine::pictureReady, this, &nextPlayer::upImage);
    connect(&engine, &PreviewEngine::engineMessage, this, &showEngineMessage);

    crop = std::make_unique<CropTab>(CropWidgets{ui->spinBoxRight_X, ui->spinBoxTop_Y, ui->spinBoxRight, ui->spinBoxBottom,
                                                 ui->labelOriginal, ui->labelCropSize, ui->resetCrop},
                                     source);
    effect = std::make_unique<EffectTab>(EffectWidgets{ui->hSliderSaturation, ui->hSliderBrightness, ui->hSliderContrast,
                                                       ui->labelSatur, ui->labelBright, ui->labelContr, ui->resetEffect},
                                         engine);
    trim = std::make_unique<TrimTab>(TrimWidgets{ui->timeEditFirst, ui->timeEditLast, ui->timeEditTrim, ui->pushButtonStart,
                                                 ui->pushButtonEnd, ui->pushButtonTrim, ui->resetTrim, ui->pushButton_3,
                                                 ui->pushButton_4},
                                     source, this);
    connect(crop.get(), &CropTab::changed, this, &nextPlayer::upImage);
    connect(trim.get(), &TrimTab::seekRequested, this, &nextPlayer::requestSeekToSeconds);
    connect(trim.get(), &TrimTab::sliderPositionPicked, this, &nextPlayer::seekToSliderPosition);
    connect(trim.get(), &TrimTab::markersMoved, this, [this] { update(); });
    connect(effect.get(), &EffectTab::pictureChanged, this, &nextPlayer::upImage);
    connectForm();

    for (QTimer *timer : {&positionTimer, &stopDelayTimer, &autoPlayTimer, &trimPlayTimer})
        timer->setSingleShot(true);
    connect(&positionTimer, &QTimer::timeout, this, &nextPlayer::scanTimer);
    connect(&stopDelayTimer, &QTimer::timeout, this, &nextPlayer::NowStop);
    connect(&trimPlayTimer, &QTimer::timeout, this, &nextPlayer::playTrimTimer);
    connect(&autoPlayTimer, &QTimer::timeout, this, &nextPlayer::TimerPlay);

    watermarkFont.setBold(true);
    watermarkFont.setStyleStrategy(QFont::NoAntialias);

    setTransportButtons(true, false, false, false, true);
    ui->horizontalSliderTime->setValue(1);

    enableWatermarkControls();

    autoPlayTimer.start(autoPlayDelayMs);
    applyLanguage();
}

// The buttons, sliders and boxes that the tabs do not own.
void nextPlayer::connectForm()
{
    connect(ui->pushButton_2, &QPushButton::clicked, this, &nextPlayer::on_pushButton_2_clicked);
    connect(ui->closeButton, &QToolButton::clicked, this, &nextPlayer::on_closeButton_clicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &nextPlayer::on_pushButtonCancel_clicked);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &nextPlayer::on_pushButtonOK_clicked);
    connect(ui->pushButtonPlay, &QPushButton::clicked, this, &nextPlayer::on_pushButtonPlay_clicked);
    connect(ui->pushButtonPause, &QPushButton::clicked, this, &nextPlayer::on_pushButtonPause_clicked);
    connect(ui->pushButtonStop, &QPushButton::clicked, this, &nextPlayer::on_pushButtonStop_clicked);
    connect(ui->pushButtonPlayTrim, &QPushButton::clicked, this, &nextPlayer::on_pushButtonPlayTrim_clicked);
    connect(ui->horizontalSliderTime, &QSlider::sliderPressed, this, &nextPlayer::on_horizontalSliderTime_sliderPressed);
    connect(ui->horizontalSliderTime, &QSlider::sliderMoved, this, &nextPlayer::on_horizontalSliderTime_sliderMoved);
    connect(ui->horizontalSliderTime, &QSlider::sliderReleased, this, &nextPlayer::on_horizontalSliderTime_sliderReleased);
    connect(ui->MuteButton, &QToolButton::clicked, this, &nextPlayer::on_MuteButton_clicked);
    connect(ui->unMuteButton, &QToolButton::clicked, this, &nextPlayer::on_unMuteButton_clicked);
    connect(ui->horizontalSliderData, &QSlider::valueChanged, this, &nextPlayer::on_horizontalSliderData_valueChanged);
    connect(ui->checkBoxEnableWatermark, &QCheckBox::clicked, this, &nextPlayer::on_checkBoxEnableWatermark_clicked);
    connect(ui->radioButtonText, &QRadioButton::clicked, this, &nextPlayer::on_radioButtonText_clicked);
    connect(ui->radioButtonPicture, &QRadioButton::clicked, this, &nextPlayer::on_radioButtonPicture_clicked);
    connect(ui->lineEditText, &QLineEdit::textChanged, this, &nextPlayer::on_lineEditText_textChanged);
    connect(ui->pushButtonPic, &QPushButton::clicked, this, &nextPlayer::on_pushButtonPic_clicked);
    connect(ui->pushButtonFontDia, &QPushButton::clicked, this, &nextPlayer::on_pushButtonFontDia_clicked);
    connect(ui->spinBoxHorizontal, &QSpinBox::valueChanged, this, &nextPlayer::on_spinBoxHorizontal_valueChanged);
    connect(ui->spinBoxVertical, &QSpinBox::valueChanged, this, &nextPlayer::on_spinBoxVertical_valueChanged);
    connect(ui->spinBoxTransparent, &QSpinBox::valueChanged, this, &nextPlayer::on_spinBoxTransparent_valueChanged);
    connect(ui->spinBoxWatermarkWidth, &QSpinBox::valueChanged, this, &nextPlayer::on_spinBoxWatermarkWidth_valueChanged);
    connect(ui->spinBoxWatermarkHeight, &QSpinBox::valueChanged, this, &nextPlayer::on_spinBoxWatermarkHeight_valueChanged);
}

nextPlayer::~nextPlayer()
{
    stopPlayback();
}

void nextPlayer::applyLaunch(const EditLaunch &launch)
{
    setInputFile(launch.inputFile);
    watermarkImagePath = launch.watermarkImagePath;
    launchedWatermarkSettings = launch.watermarkSettings;
    selectInitialTab(launch.initialTab);
    restoreWatermark(launch.watermarkSettings);
    applyLaunchSettings(launch.launchSettings);
}

void nextPlayer::setInputFile(const QString &path)
{
    ui->textEditTime->append(path);
    inputFile = path;
}

void nextPlayer::selectInitialTab(const QStringList &tab)
{
    const QString index = tab.value(0);
    if (index == "0" || index == "1" || index == "2")
        ui->tabWidgetSettings->setCurrentIndex(index.toInt());
}

void nextPlayer::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        adjustResetButtons();
    });
}

void nextPlayer::adjustResetButtons()
{
    setWindowTitle(tr("Edit"));
    const int language = savedLanguage();
    if (language < static_cast<int>(Language::English) || language > static_cast<int>(Language::Japanese))
        return;
    const bool longerCaptions = language == static_cast<int>(Language::German) || language == static_cast<int>(Language::French);
    const QFontMetrics metrics(QApplication::font());
    for (QPushButton *reset : {ui->resetCrop, ui->resetEffect, ui->resetTrim}) {
        reset->setFixedWidth(metrics.horizontalAdvance(reset->text()) + resetButtonPadding);
        if (longerCaptions)
            reset->move(reset->x() - resetButtonShift, reset->y());
    }
}

// ---- Window drag ----

void nextPlayer::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        pressMode = NoPress;
    } else if (at.y() <= titleStripBottom) {
        pressMode = InTitle;
        pressPoint = at;
    } else if (at.y() == titleStripBottom + 1) {
        pressMode = NoPress;
    } else if (at.x() >= 17 && at.x() <= 369) {
        pressMode = OverSource;
        pressPoint = at;
        crop->grab(event->position());
    } else if (at.x() >= 376 && at.x() <= 729) {
        pressMode = OverResult;
        pressPoint = at;
    } else {
        pressMode = NoPress;
    }
}

void nextPlayer::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    const bool dragsWindow = pressMode == InTitle && pressPoint.y() <= titleStripBottom + 1
        && qAbs(at.x() - pressPoint.x()) <= dragReach && at.x() <= dragRightLimit;
    if (dragsWindow) {
        move(event->globalPosition().toPoint() - pressPoint);
    } else if (pressMode == OverSource) {
        crop->dragTo(at);
    } else if (pressMode == NoPress) {
        setCursor(crop->cursorAt(at));
    }
}

void nextPlayer::mouseReleaseEvent(QMouseEvent *)
{
    pressMode = NoPress;
    crop->release();
}

// ---- Starting and ending ----

void nextPlayer::TimerPlay()
{
    on_pushButton_2_clicked();
}

void nextPlayer::on_pushButton_2_clicked()
{
    setTransportButtons(false, false, true, true, false);
    stopDelayTimer.stop();
    engine.host().endOfMedia = 0;
    positionTimer.start(100);
    engine.startDialogPreview(inputFile);
}

void nextPlayer::stopPlayback()
{
    autoPlayTimer.stop();
    positionTimer.stop();
    stopDelayTimer.stop();
    trimPlayTimer.stop();
    if (engine.hasActivePlayer())
        engine.stopDialogPlayer();
}

void nextPlayer::done(int result)
{
    stopPlayback();
    QDialog::done(result);
}

void nextPlayer::closeEvent(QCloseEvent *event)
{
    stopPlayback();
    QDialog::closeEvent(event);
}

void nextPlayer::on_closeButton_clicked()
{
    reject();
}

void nextPlayer::on_pushButtonCancel_clicked()
{
    reject();
}

void nextPlayer::on_pushButtonOK_clicked()
{
    if (trim->refuseEmpty())
        return;
    if (!writeWatermarkImage())
        QMessageBox::warning(this, QString(), tr("The watermark picture could not be written; the job is converted without it."));
    accept();
}
