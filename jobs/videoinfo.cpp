#include "videoinfo.h"

#include "jobcore/codectables.h"
#include "widgets/language.h"
#include "ui_videoInfo.h"

#include <cmath>

namespace {
const QString propertiesSkin = QStringLiteral("skins/default/videoinfo.png");
constexpr int propertiesDragRightOfX = 366;

// Positions in the property list.
enum Property : int {
    SourceSuffix = 0, SourceFrameSize, SourceVideoCodec, SourceAudioCodec, SourceFrameRate, SourceBitrate,
    SourceSizeMB, OutputFormat, OutputFrameSize, OutputVideoCodec, OutputAudioCodec, OutputFrameRate,
    OutputVideoBitrate, EstimatedSizeMB
};

// Cuts to two decimals; the small allowance keeps "0.29" from becoming 0.28
// through binary rounding.
double cutToHundredths(double value)
{
    return std::trunc(value * 100 + 1e-7) / 100;
}

// A job without a frame rate (audio only) shows none, not the previous job's.
void setFrameRate(QLabel *label, const QString &rate)
{
    label->setText(rate.isEmpty() ? QString() : rate + "fps");
}
}

videoInfo::videoInfo(QWidget *parent)
    : SkinnedDialog(propertiesSkin, parent, SkinTiming::ConstructionAndPaint, Drag::TopStrip, propertiesDragRightOfX)
    , form(std::make_unique<Ui::videoInfoForm>())
{
    form->setupUi(this);
    applySkin();
    form->closePushButton->hide();
    connect(form->closeButton, &QToolButton::clicked, this, &videoInfo::close);
    connect(form->closePushButton, &QPushButton::clicked, this, &videoInfo::close);
    applyLanguage();
}

videoInfo::~videoInfo() = default;

QString videoInfo::sizeText(const QString &megabytes)
{
    const double value = cutToHundredths(megabytes.toDouble());
    if (value < 1000)
        return QString::number(value, 'g', 6) + "MB";
    return QString::number(cutToHundredths(value / 1024), 'g', 6) + "GB";
}

void videoInfo::showFailureReason(const QString &reason)
{
    QLabel *label = form->labelFailureReason;
    label->setText(label->fontMetrics().elidedText(reason, Qt::ElideRight, label->width()));
    label->setToolTip(reason);
}

void videoInfo::showJobProperties(const QStringList &properties)
{
    const auto text = [&properties](int index) { return properties.value(index); };
    form->labelInputFileFormat->setText(text(SourceSuffix));
    form->labelInputFileResolution->setText(text(SourceFrameSize));
    form->labelInputVideoCodec->setText(text(SourceVideoCodec));
    form->labelInputAudioCodec->setText(text(SourceAudioCodec));
    setFrameRate(form->labelInputVideoFrame, text(SourceFrameRate));
    form->labelInputFileSize->setText(sizeText(text(SourceSizeMB)));
    form->labelOutputFileFormat->setText(text(OutputFormat));
    form->labelOutputFileResolution->setText(text(OutputFrameSize));
    form->labelOutputVideoCodec->setText(text(OutputVideoCodec));
    form->labelOutputAudioCodec->setText(shownAudioCodecName(text(OutputAudioCodec)));
    setFrameRate(form->labelOutputVideoFrame, text(OutputFrameRate));
    form->labelOutputFileSize->setText(sizeText(text(EstimatedSizeMB)));
}

void videoInfo::applyLanguage()
{
    relabelInSavedLanguage([this] {
        form->retranslateUi(this);
        retranslateTitle();
    });
}

void videoInfo::retranslateTitle()
{
    setWindowTitle(tr("Properties"));
}
