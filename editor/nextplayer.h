#pragma once
// The edit dialog: a frameless, skinned, modal window that previews one job's
// media file in its own preview engine and offers the Crop, Trim, Effect and
// Watermark tabs. The source is shown on the left, the edited result on the
// right. It starts playing by itself once shown, and every way out of it (OK,
// Cancel, Escape, the close corner, a window-system close) stops its playback
// before it closes.
//
// Each tab and the transport own their widgets and give their part of the
// edit result; the dialog composes them, passes on what they tell each other,
// drags the window and the crop frame, and paints the two previews.
#include "editor/croptab.h"
#include "editor/editresult.h"
#include "editor/editsource.h"
#include "editor/edittransport.h"
#include "editor/effecttab.h"
#include "editor/launchlist.h"
#include "editor/trimtab.h"
#include "editor/watermarktab.h"
#include "player/previewengine.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>

class QPainter;

namespace Ui {
class nextPlayer;
}

class nextPlayer : public QDialog {
    Q_OBJECT
public:
    explicit nextPlayer(QWidget *parent = nullptr);
    ~nextPlayer() override;

    // Starts from the job's edits on the given tab; called before exec().
    void applyLaunch(const EditedJob &job, EditTab tab);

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

private:
    enum PressMode { NoPress = 0, OverSource = 1, OverResult = 2, InTitle = 5 };

    void makeParts();
    void connectParts();
    // OK: a time typed that is no time, or a trim of nothing, is refused; the watermark picture is written before the dialog closes.
    void acceptEdit();
    // The labels and the crop limits follow the size of the pictures once they arrive.
    void showNewPicture();
    void applyLanguage();
    void adjustResetButtons();
    void stopPlayback();
    void paintPreviews(QPainter &painter);

    std::unique_ptr<Ui::nextPlayer> ui;
    PreviewEngine engine{PreviewRole::Dialog};
    EditSource source{engine.host()};
    QPoint pressPoint;
    int pressMode = NoPress;
    std::unique_ptr<CropTab> crop;
    std::unique_ptr<TrimTab> trim;
    std::unique_ptr<EffectTab> effect;
    std::unique_ptr<WatermarkTab> watermark;
    std::unique_ptr<EditTransport> transport;
};
