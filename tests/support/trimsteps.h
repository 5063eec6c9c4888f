#pragma once
// The edit dialog's Trim tab used as the user does: a click on a section of
// a time field or a drag over some of them, keys, digits and pastes into the
// field that has the focus, a click on an OK button; the times its fields
// show; and a clip over an hour long to use it on.
#include "editor/nextplayer.h"
#include "widgetlookup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <utility>

// Makes at 'path' a clip of 'seconds' with one small grey picture a second:
// a file over an hour long is made in a moment.
inline bool makeSparseClip(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", QString("color=c=gray:size=64x48:rate=1:duration=%1").arg(seconds),
                            "-c:v", "ffv1", "-y", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// The Trim tab's time fields and their OK buttons, by the labels the user reads.
inline QTimeEdit *trimField(nextPlayer &dialog, const QString &label)
{
    static const QMap<QString, const char *> names{{"Start", "timeEditFirst"}, {"End", "timeEditLast"}, {"Duration", "timeEditTrim"}};
    return child<QTimeEdit>(dialog, names.value(label));
}

inline QPushButton *trimButton(nextPlayer &dialog, const QString &label)
{
    static const QMap<QString, const char *> names{{"Start", "pushButtonStart"}, {"End", "pushButtonEnd"}, {"Duration", "pushButtonTrim"}};
    return child<QPushButton>(dialog, names.value(label));
}

// Start, End and Duration as the fields show them.
inline QStringList trimTimesShown(nextPlayer &dialog)
{
    QStringList shown;
    for (const char *label : {"Start", "End", "Duration"})
        shown << trimField(dialog, label)->text();
    return shown;
}

// Where a section of a time field's text lies as it stands ("01:5:00" while
// it is typed): its first character and its length.
inline std::pair<int, int> sectionSpan(const QString &text, int section)
{
    int start = 0;
    for (int i = 0; i < section; ++i)
        start = static_cast<int>(text.indexOf(':', start)) + 1;
    const int end = static_cast<int>(text.indexOf(':', start));
    return {start, static_cast<int>(end < 0 ? text.size() : end) - start};
}

// The point of the field's text (centred in the field) before its character 'position'.
inline QPoint textPoint(QLineEdit *text, int position)
{
    const QFontMetrics metrics(text->font());
    const QString shown = text->text();
    const int left = (text->width() - metrics.horizontalAdvance(shown)) / 2;
    return QPoint(left + metrics.horizontalAdvance(shown.left(position)), text->height() / 2);
}

// Clicks the middle of a section's digits, as the user picks the part of a
// time to change; false when the click did not select that section.
inline bool clickSection(QTimeEdit *field, int section)
{
    auto *text = field->findChild<QLineEdit *>();
    const auto [start, length] = sectionSpan(text->text(), section);
    const QPoint from = textPoint(text, start);
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint((from.x() + textPoint(text, start + length).x()) / 2, from.y()));
    return text->selectionStart() == start && text->selectedText() == text->text().mid(start, length);
}

// Drags the pointer over a field's text from the start of one section to the
// end of another, as the user selects a part of the time; false when that
// part did not end up selected.
inline bool dragOverSections(QTimeEdit *field, int first, int last)
{
    auto *text = field->findChild<QLineEdit *>();
    const int start = sectionSpan(text->text(), first).first;
    const auto [lastStart, lastLength] = sectionSpan(text->text(), last);
    const QPoint from = textPoint(text, start);
    const QPoint to = textPoint(text, lastStart + lastLength);
    QTest::mousePress(text, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, text->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &move);
    QTest::mouseRelease(text, Qt::LeftButton, {}, to);
    return text->selectedText() == text->text().mid(start, lastStart + lastLength - start);
}

// Presses 'button' through its accessible action, as a screen reader does:
// without a click, so that the focus stays in the field typed into.
inline bool pressAsAnAssistiveTool(QPushButton *button)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    if (!accessible || !accessible->actionInterface())
        return false;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return clicked.wait(20000);
}

// Does one of a row's steps as the user does: "click Start minute" clicks
// that section of that field, "drag End minute second" selects those sections
// of that field with the pointer, "OK End" clicks that field's OK button,
// "select all" and "paste 01:02:03" (put on the clipboard first) press their
// keys, a key's name presses it and anything else is typed, all into the
// field that has the focus. False when a click or a drag missed its sections,
// or a press reached no button.
inline bool doTrimStep(nextPlayer &dialog, const QString &step)
{
    static const QMap<QString, int> sections{{"hour", 0}, {"minute", 1}, {"second", 2}};
    static const QMap<QString, Qt::Key> keys{{"Left", Qt::Key_Left},           {"Right", Qt::Key_Right},
                                             {"Home", Qt::Key_Home},           {"End", Qt::Key_End},
                                             {"Tab", Qt::Key_Tab},             {"Backspace", Qt::Key_Backspace},
                                             {"Delete", Qt::Key_Delete},       {"Enter", Qt::Key_Return},
                                             {"Up", Qt::Key_Up},               {"Down", Qt::Key_Down}};
    const QStringList words = step.split(' ');
    if (words.first() == "click")
        return clickSection(trimField(dialog, words.at(1)), sections.value(words.at(2)));
    if (words.first() == "drag")
        return dragOverSections(trimField(dialog, words.at(1)), sections.value(words.at(2)), sections.value(words.at(3)));
    if (words.first() == "press")
        return pressAsAnAssistiveTool(trimButton(dialog, words.at(2)));
    if (words.first() == "OK") {
        QTest::mouseClick(trimButton(dialog, words.at(1)), Qt::LeftButton);
    } else if (step == "select all") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    } else if (words.first() == "paste") {
        QGuiApplication::clipboard()->setText(words.at(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else if (keys.contains(step)) {
        QTest::keyClick(QApplication::focusWidget(), keys.value(step));
    } else {
        QTest::keyClicks(QApplication::focusWidget(), step);
    }
    return true;
}
