/*
 * Holds the watermark's font choice in one QTextCharFormat, currentFormat. The three boxes write
 * it through rebuildFromControls, a font handed in writes it through setFromFont, and the colour
 * comes from setTextColor or the colour button. After each write the format is merged over the
 * whole preview text, so what is shown always follows it. The getters read the font and colour
 * back out of that format.
 */
#include "fontsetting.h"

#include "widgets/language.h"
#include "ui_fontSetting.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextCursor>

namespace {
constexpr int styleCount = 4; // Regular, Italic, Bold, Bold Italic: bit 1 bold, bit 0 italic
}

fontSetting::fontSetting(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::fontSetting>())
{
    form->setupUi(this);
    connectControls();
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        form->comboBoxSize->addItem(QString::number(size));
    // Starts at the middle standard size: of 16 sizes, index 8.
    form->comboBoxSize->setCurrentIndex(sizes.size() / 2);
    for (int index = 0; index < styleCount; ++index)
        form->comboStyle->addItem(QString());
    // Builds the format from the boxes' starting state, so the getters give a value even if the
    // user picks nothing.
    rebuildFromControls();
    applyLanguage();
}

fontSetting::~fontSetting() = default;

// Each box applies what it shows as soon as the user picks an entry.
void fontSetting::connectControls()
{
    connect(form->fontComboBoxFont, &QComboBox::textActivated, this, &fontSetting::rebuildFromControls);
    connect(form->comboBoxSize, &QComboBox::textActivated, this, &fontSetting::rebuildFromControls);
    connect(form->comboStyle, &QComboBox::activated, this, &fontSetting::rebuildFromControls);
    connect(form->toolButton, &QAbstractButton::clicked, this, &fontSetting::pickColour);
    connect(form->pushButtonOK, &QAbstractButton::clicked, this, &fontSetting::acceptChosen);
    connect(form->pushButtonCancel, &QAbstractButton::clicked, this, &fontSetting::reject);
}

void fontSetting::applyLanguage()
{
    relabelInSavedLanguage([this] {
        form->retranslateUi(this);
        fillStyleList();
    });
}

void fontSetting::fillStyleList()
{
    const QString names[styleCount] = {tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")};
    for (int index = 0; index < styleCount; ++index)
        form->comboStyle->setItemText(index, names[index]);
}

void fontSetting::applyStyle(int index)
{
    if (index < 0 || index >= styleCount)
        return;
    // Index 3 (Bold Italic) sets bold from 3 & 2 and italic from 3 & 1; index 1 sets italic only.
    currentFormat.setFontWeight(index & 2 ? QFont::Bold : QFont::Normal);
    currentFormat.setFontItalic(index & 1);
}

// What the three boxes show, plus the colour.
void fontSetting::rebuildFromControls()
{
    currentFormat.setFontFamilies({form->fontComboBoxFont->currentText()});
    currentFormat.setFontPointSize(form->comboBoxSize->currentText().toInt());
    applyStyle(form->comboStyle->currentIndex());
    applyFormatToPreview(currentFormat);
}

void fontSetting::applyFormatToPreview(const QTextCharFormat &format)
{
    QTextCursor cursor(form->textEdit->document());
    cursor.select(QTextCursor::Document);
    // mergeCharFormat over the whole document changes only the properties the format sets, so the
    // existing text keeps the rest. mergeCurrentCharFormat makes newly typed text follow the
    // format too.
    cursor.mergeCharFormat(format);
    form->textEdit->mergeCurrentCharFormat(format);
}

// The sample shows the whole font at once: family, size and style, as the watermark will be drawn.
void fontSetting::setFromFont(const QFont &font)
{
    currentFormat.setFontFamilies({font.family()});
    if (font.pointSizeF() > 0)
        currentFormat.setFontPointSize(font.pointSizeF());
    // Uses the same bit layout as the style list: bold counts 2 and italic 1, so a bold italic
    // font picks index 3.
    const int style = 2 * font.bold() + font.italic();
    applyStyle(style);
    // A family this system lacks shows as the one that stands in for it, not as no family at all.
    form->fontComboBoxFont->setCurrentFont(font);
    // pointSize gives whole points. findText returns -1 for a size not in the list, which leaves
    // the size box with no current entry, while the format keeps the exact fractional size.
    form->comboBoxSize->setCurrentIndex(form->comboBoxSize->findText(QString::number(font.pointSize()), Qt::MatchExactly));
    form->comboStyle->setCurrentIndex(style);
    applyFormatToPreview(currentFormat);
}

void fontSetting::setTextColor(const QColor &colour)
{
    currentFormat.setForeground(colour);
    applyFormatToPreview(currentFormat);
}

void fontSetting::setPreviewText(const QString &text)
{
    form->textEdit->setText(text);
    applyFormatToPreview(currentFormat);
}

QFont fontSetting::currentFont() const
{
    QFont font;
    const QStringList families = currentFormat.fontFamilies().toStringList();
    // families.value(0) gives an empty family when the format holds none.
    font.setFamily(families.value(0));
    if (currentFormat.fontPointSize() > 0)
        font.setPointSizeF(currentFormat.fontPointSize());
    // Any weight from Bold upward counts as bold.
    font.setBold(currentFormat.fontWeight() >= QFont::Bold);
    font.setItalic(currentFormat.fontItalic());
    return font;
}

QColor fontSetting::textColor() const
{
    return currentFormat.foreground().color();
}

QString fontSetting::previewText() const
{
    return form->textEdit->toPlainText();
}

QColor fontSetting::askForColour()
{
    return QColorDialog::getColor(Qt::white, this);
}

void fontSetting::keyPressEvent(QKeyEvent *event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget *focus = focusWidget();
    const bool inSizeBox = form->comboBoxSize->isAncestorOf(focus); // the box itself counts
    if (returnKey && inSizeBox)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

void fontSetting::pickColour()
{
    const QColor chosen = askForColour();
    if (!chosen.isValid())
        return;
    currentFormat.setForeground(chosen);
    // Rebuilds from the boxes, so the new colour reaches the preview together with the family,
    // size and style the boxes show.
    rebuildFromControls();
}

void fontSetting::acceptChosen()
{
    rebuildFromControls();
    accept();
}
