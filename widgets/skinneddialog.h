#pragma once
// The frame shared by the frameless dialogs: a skin picture from skins/default/
// is the window background, gives the dialog its size (within the form's bounds)
// and, through its transparent pixels, its shape. Most can be dragged by a left
// press in their top strip.
#include <QDialog>
#include <QPoint>
#include <QString>

void applySkinImage(QWidget *dialog, const QString &imagePath);

class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    enum class SkinTiming { ConstructionAndPaint, PaintOnly };
    enum class Drag { TopStrip, None };

    // 'dragRightOfX' > 0 also drags while the pointer is right of that x.
    SkinnedDialog(const QString &skinImage, QWidget *parent = nullptr,
                  SkinTiming timing = SkinTiming::ConstructionAndPaint,
                  Drag drag = Drag::TopStrip, int dragRightOfX = 0);

    // Call after the form has been set up, so its size bounds apply to the skin.
    void applySkin();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    QPoint dragPosition;

private:
    static constexpr int dragStripHeight = 25;
    QString skinImage;
    SkinTiming timing;
    Drag drag;
    int dragRightOfX;
};
