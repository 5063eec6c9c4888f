#pragma once
// The small framed dialog in which the user picks the text watermark's font
// family, point size, style and colour, and may edit the text in a preview box
// that shows it in the chosen format.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QTextCharFormat>
#include <memory>

namespace Ui {
class fontSetting;
}

class fontSetting : public QDialog {
    Q_OBJECT
public:
    explicit fontSetting(QWidget *parent = nullptr);
    ~fontSetting() override;

    void setFromFont(const QFont &font);
    void setTextColor(const QColor &colour);
    void setPreviewText(const QString &text);

    // Read after the dialog was accepted.
    QFont currentFont() const;
    QColor textColor() const;
    QString previewText() const;

protected:
    // Asks for a colour, starting from white; invalid when the user cancelled.
    virtual QColor askForColour();
    // Return in the size box takes the size only; it does not accept the dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectControls();
    // The colour button: the chosen colour, if any, goes into the format.
    void pickColour();
    // OK takes what the boxes show before the dialog closes.
    void acceptChosen();
    void applyLanguage();
    void fillStyleList();
    void rebuildFromControls();
    void applyStyle(int index);
    void applyFormatToPreview(const QTextCharFormat &format);

    std::unique_ptr<Ui::fontSetting> form;
    QTextCharFormat currentFormat;
};
