#pragma once
// The Crop tab of the edit dialog. Its four spin boxes hold the crop (source
// pixels cut at each side); the red frame drawn on the source preview is made
// from them, and dragging the frame writes them at every step, so the numbers
// always show the frame the user sees.
#include "editor/cropframe.h"
#include "jobcore/jobedits.h"

#include <QObject>

class EditSource;
class QAbstractButton;
class QLabel;
class QSpinBox;
struct EditResult;

struct CropWidgets {
    QSpinBox *left = nullptr;
    QSpinBox *top = nullptr;
    QSpinBox *right = nullptr;
    QSpinBox *bottom = nullptr;
    QLabel *sourceSize = nullptr;
    QLabel *cropSize = nullptr;
    QAbstractButton *reset = nullptr;
};

class CropTab : public QObject {
    Q_OBJECT
public:
    CropTab(const CropWidgets &widgets, const EditSource &source);

    // Shows the crop's four edges; the size after cropping follows from them.
    void apply(const JobCrop &crop);
    void reset();
    void addTo(EditResult &edit) const;

    // The labels and the crop limits follow the size of the pictures once they arrive.
    bool followsSourceSize() const;
    void showSourceSize();

    // The crop in source pixels, each edge rounded down to an even number.
    QRect inSource() const;
    // The red frame over the source preview, in dialog pixels.
    QRect frameInPreview() const;

    // A press at 'at' grabs the part of the frame under it, which the moves then drag.
    void grab(const QPointF &at);
    void dragTo(const QPointF &at);
    void release();
    // The pointer's shape over 'at' while nothing is pressed.
    Qt::CursorShape cursorAt(const QPointF &at) const;

signals:
    // An edge changed: the result preview shows another part of the picture.
    void changed();

private:
    QMargins edges() const;
    void showCropSize();
    void edgeChanged();
    void moveFrameTo(const QSize &size, int column, int row);

    CropWidgets widgets;
    const EditSource &source;
    QSize labelledSize;    // the size the labels and crop limits were last set for
    CropHandle handle = CropHandle::None;
};
