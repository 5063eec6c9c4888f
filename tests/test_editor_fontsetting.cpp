// The font dialog of the text watermark: what it hands back after OK.
#include "editor/fontsetting.h"
#include "widgetlookup.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTest>

namespace {
// Replaces the colour dialog with a fixed answer, so clicking the colour button needs no user.
// answer starts as an invalid QColor, and asked counts the calls.
class ScriptedFontSetting : public fontSetting {
public:
    QColor answer;
    int asked = 0;

protected:
    QColor askForColour() override
    {
        ++asked;
        return answer;
    }
};

QFont boldFont(const QString &family, int size)
{
    QFont font(family, size);
    font.setBold(true);
    return font;
}
}

class EditorFontSettingTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedAtOnceGivesTheFontBack()
    {
        fontSetting dialog;
        // The first entry of the font list is used, so the family surely exists on the machine
        // running the test.
        const QString family = child<QFontComboBox>(dialog, "fontComboBoxFont")->itemText(0);
        dialog.setFromFont(boldFont(family, 48));
        dialog.setTextColor(Qt::white);
        dialog.setPreviewText("Hello");
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.currentFont().family(), family);
        QCOMPARE(dialog.currentFont().pointSize(), 48);
        QVERIFY(dialog.currentFont().bold());
        QVERIFY(!dialog.currentFont().italic());
        QCOMPARE(dialog.textColor(), QColor(Qt::white));
        QCOMPARE(dialog.previewText(), QString("Hello"));
    }

    // The sample is written in the font the watermark will be drawn with.
    void theSampleShowsTheWholeFont_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Bold 48") << 48 << true << false;
        QTest::newRow("Italic 20") << 20 << false << true;
        QTest::newRow("Regular 72") << 72 << false << false;
    }
    void theSampleShowsTheWholeFont()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        fontSetting dialog;
        QFont font(child<QFontComboBox>(dialog, "fontComboBoxFont")->itemText(0), size);
        font.setBold(bold);
        font.setItalic(italic);
        dialog.setFromFont(font);
        dialog.setTextColor(Qt::white);
        dialog.setPreviewText("Sample");
        // The cursor at the end of the document reports the format of the last character of the
        // sample.
        QTextCursor sample(child<QTextEdit>(dialog, "textEdit")->document());
        sample.movePosition(QTextCursor::End);
        const QFont shown = sample.charFormat().font();
        QCOMPARE(shown.pointSize(), size);
        QCOMPARE(shown.bold(), bold);
        QCOMPARE(shown.italic(), italic);
        QCOMPARE(shown.family(), font.family());
    }

    void aMissingFamilyStillNamesAFamily()
    {
        fontSetting dialog;
        dialog.setFromFont(boldFont("No Such Family 123", 48));
        child<QPushButton>(dialog, "pushButtonOK")->click();
        // A family the system lacks still comes back as a non-empty name after OK.
        QVERIFY(!dialog.currentFont().family().isEmpty());
    }

    void styles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Regular") << 0 << false << false;
        QTest::newRow("Italic") << 1 << false << true;
        QTest::newRow("Bold") << 2 << true << false;
        QTest::newRow("Bold Italic") << 3 << true << true;
    }
    void styles()
    {
        QFETCH(int, index);
        fontSetting dialog;
        auto *styles = child<QComboBox>(dialog, "comboStyle");
        // The style list must hold exactly four entries, in the order the data rows give: Regular,
        // Italic, Bold, Bold Italic.
        QCOMPARE(styles->count(), 4);
        styles->setCurrentIndex(index);
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QTEST(dialog.currentFont().bold(), "bold");
        QTEST(dialog.currentFont().italic(), "italic");
    }

    void typedSizeAndPlainTextAreTaken()
    {
        fontSetting dialog;
        child<QComboBox>(dialog, "comboBoxSize")->setEditText("30");
        // Markup in the text is not kept: "<b>strong</b> words" comes back as plain "strong
        // words".
        dialog.setPreviewText("<b>strong</b> words");
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QCOMPARE(dialog.currentFont().pointSize(), 30);
        QCOMPARE(dialog.previewText(), QString("strong words"));
    }

    // Return in the size box takes the typed size; the dialog stays open.
    void returnInTheSizeBoxTakesTheSizeOnly()
    {
        fontSetting dialog;
        dialog.show();
        // The window must be active so the key clicks below reach the size box.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *size = child<QComboBox>(dialog, "comboBoxSize");
        size->setFocus();
        // Selecting everything first makes the typed "31" replace the current size instead of
        // being added to it.
        size->lineEdit()->selectAll();
        QTest::keyClicks(size, "31");
        QTest::keyClick(size, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // A result of 0 means the dialog was neither accepted nor finished by Return.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.currentFont().pointSize(), 31);
    }

    void aCancelledColourChangesNothing()
    {
        ScriptedFontSetting dialog;
        dialog.setTextColor(Qt::blue);
        // The first answer is the invalid default colour, which leaves blue in place. The second
        // click returns red and is taken.
        child<QToolButton>(dialog, "toolButton")->click();
        QCOMPARE(dialog.textColor(), QColor(Qt::blue));
        dialog.answer = Qt::red;
        child<QToolButton>(dialog, "toolButton")->click();
        QCOMPARE(dialog.asked, 2);
        QCOMPARE(dialog.textColor(), QColor(Qt::red));
    }
};

QTEST_MAIN(EditorFontSettingTest)
#include "test_editor_fontsetting.moc"
