#include "openprogress.h"

#include "widgets/language.h"
#include "ui_openProgress.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int countdownStartSeconds = 30;
const QPoint addingTextPosition(10, 90);
const QPoint countdownTextPosition(30, 60);

} // namespace

openProgress::openProgress(QWidget *parent)
    : SkinnedDialog(QStringLiteral("skins/default/Progress.png"), parent, SkinTiming::ConstructionAndPaint,
                    Drag::None)
    , ui(new Ui::openProgressForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->pushButtonCancel->hide();
    ui->pushButtonShutDown->hide();
    connectWidgets();
    retranslateTitle();
    applySkin();
    applyLanguage();
}

openProgress::~openProgress()
{
    delete ui;
}

void openProgress::connectWidgets()
{
    connect(ui->pushButtonShutDown, &QPushButton::clicked, this, &openProgress::shutDownNow);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &openProgress::cancelShutdown);
    connect(ui->closeButton, &QToolButton::clicked, this, &openProgress::stopCountdownAndClose);
    connect(&countdownTimer, &QTimer::timeout, this, &openProgress::countDownOneStep);
}

void openProgress::setProgressValue(int value)
{
    ui->progressBarFileNum->setValue(value);
}

void openProgress::setProgressRange(int minimum, int maximum)
{
    ui->progressBarFileNum->setRange(minimum, maximum);
}

// A name too long for the label loses its middle, keeping its extension; the
// tool tip gives the whole path.
void openProgress::setFilePath(const QString &path)
{
    const QString lead = tr("Add file: ");
    const QFontMetrics metrics = ui->labelFileNum->fontMetrics();
    const int room = ui->labelFileNum->contentsRect().width() - metrics.horizontalAdvance(lead);
    ui->labelFileNum->setText(lead + metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, room));
    ui->labelFileNum->setToolTip(QDir::toNativeSeparators(path));
}

void openProgress::setCountdownStepInterval(int milliseconds)
{
    countdownStepMs = milliseconds;
}

void openProgress::startShutdownCountdown()
{
    ui->progressBarFileNum->hide();
    ui->labeltext->setText(tr("ShutDown"));
    ui->labelFileNum->move(countdownTextPosition);
    ui->labelFileNum->setToolTip(QString());
    ui->pushButtonCancel->show();
    ui->pushButtonShutDown->show();
    countdownSeconds = countdownStartSeconds;
    showCountdownText();
    countdownTimer.start(0);
}

// One step: show the seconds left; after 0 the shutdown goes ahead.
void openProgress::countDownOneStep()
{
    countdownTimer.stop();
    showCountdownText();
    if (countdownSeconds < 0) {
        shutDownNow();
        return;
    }
    --countdownSeconds;
    countdownTimer.start(countdownStepMs);
}

void openProgress::shutDownNow()
{
    leaveCountdown();
    accept();
}

void openProgress::cancelShutdown()
{
    leaveCountdown();
    reject();
}

void openProgress::stopCountdownAndClose()
{
    countdownTimer.stop();
    close();
}

void openProgress::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        retranslateTitle();
    });
}

void openProgress::retranslateTitle()
{
    setWindowTitle(tr("Open"));
}

void openProgress::showCountdownText()
{
    ui->labelFileNum->setText(tr("Your system will shut down in %1 seconds.").arg(countdownSeconds));
}

// Back to the adding layout; the file counter stays hidden.
void openProgress::leaveCountdown()
{
    ui->labeltext->setText(tr("Open"));
    ui->labelFileNum->move(addingTextPosition);
    ui->labelFileNum->clear();
    countdownTimer.stop();
    ui->pushButtonCancel->hide();
    ui->pushButtonShutDown->hide();
}

bool runShutdownCountdown(const std::function<void()> &shutdown, int stepIntervalMs)
{
    openProgress dialog;
    dialog.setCountdownStepInterval(stepIntervalMs);
    dialog.startShutdownCountdown();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.close();
    shutdown();
    return true;
}
