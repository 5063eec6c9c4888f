#pragma once
// The Watermark tab of the edit dialog: one line of text or one picture on the
// output, placed in source pixels, with a transparency and, for a picture, a
// size. The overlay is the watermark over a transparent frame of the source
// size; the result preview shows the part of it inside the crop, and OK writes
// that part as the job's watermark picture, which the conversion lays at the
// crop's top-left corner.
#include "editor/editresult.h"
#include "editor/watermarkpicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <optional>

class EditSource;
class QAbstractButton;
class QLineEdit;
class QPainter;
class QSpinBox;
class QWidget;

struct WatermarkWidgets {
    QAbstractButton *enabled = nullptr;
    QAbstractButton *textKind = nullptr;
    QAbstractButton *pictureKind = nullptr;
    QLineEdit *text = nullptr;
    QAbstractButton *chooseFont = nullptr;
    QLineEdit *picturePath = nullptr;
    QAbstractButton *choosePicture = nullptr;
    QSpinBox *horizontal = nullptr;
    QSpinBox *vertical = nullptr;
    QSpinBox *transparency = nullptr;
    QSpinBox *width = nullptr;
    QSpinBox *height = nullptr;
    QWidget *widthLabel = nullptr;
    QWidget *heightLabel = nullptr;
};

class WatermarkTab : public QObject {
    Q_OBJECT
public:
    enum class Box { Horizontal, Vertical, Transparency, Width, Height };

    // 'dialog' carries the tab's message and file boxes.
    WatermarkTab(const WatermarkWidgets &widgets, const EditSource &source, QWidget *dialog);

    // The job's watermark picture file and its watermark, none when it has none.
    void applyLaunch(const QString &imagePath, const std::optional<WatermarkSettings> &stored);

    void enableByUser(bool checked);
    void chooseText();
    void choosePicture();
    void takeText(const QString &text);
    void boxChanged(Box box, int value);
    void pickPicture();
    void pickFont();

    std::optional<WatermarkSettings> current() const;
    void addTo(EditResult &edit) const;
    // Over the result preview at 'target': the part of the overlay inside 'crop'.
    void paint(QPainter &painter, const QRectF &target, const QRect &crop);
    // Writes the job's watermark picture, the part of the overlay inside
    // 'crop', or empties it when there is no watermark; false when it could not be written.
    bool writeImage(const QRect &crop);

signals:
    // The watermark on the result preview changed.
    void changed();
    // A file or font box opens over the dialog, and closes again.
    void boxOpening();
    void boxClosed();

private:
    void restore(const WatermarkSettings &stored);
    void setSizeWidgetsVisible(bool visible);
    void enableControls();
    void clearPlace();
    void setChanged();
    const QImage &overlay();
    bool keepsUnreadablePicture(const std::optional<WatermarkSettings> &watermark) const;
    static QString pictureProblemText(const QString &path, WatermarkPicture::Problem problem);

    WatermarkWidgets widgets;
    const EditSource &source;
    QWidget *dialog;
    QString imagePath;         // the job's watermark picture, written at OK
    std::optional<WatermarkSettings> launched;  // the job's watermark as the dialog started
    // The watermark's picture, font and colour; its place (source pixels) and
    // transparency are read from the tab's boxes.
    QImage picture;
    QFont font{"Times New Roman", 48};
    QColor colour = Qt::white;
    QImage overlayImage;       // the watermark over a transparent frame, made again only when something changed
    bool overlayStale = true;
};
