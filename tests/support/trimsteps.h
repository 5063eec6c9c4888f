#pragma once
// The edit dialog's Trim tab used as the user does: a click on a section of
// a time field, keys and digits into the field that has the focus, a click on
// an OK button; the times its fields show; and a clip over an hour long to
// use it on.
#include "editor/nextplayer.h"
#include "widgetlookup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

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
        shown << trimField(dialog, label)->time().toString("hh:mm:ss");
    return shown;
}

// Clicks the middle of a section's two digits ("hh:mm:ss", centred in the
// field), as the user picks the part of a time to change; false when the
// click did not land on that section.
inline bool clickSection(QTimeEdit *field, int section)
{
    auto *text = field->findChild<QLineEdit *>();
    const QFontMetrics metrics(text->font());
    const QString shown = text->text();
    const int from = section * 3;
    const int left = (text->width() - metrics.horizontalAdvance(shown)) / 2;
    const int x = left + metrics.horizontalAdvance(shown.left(from)) + metrics.horizontalAdvance(shown.mid(from, 2)) / 2;
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    return field->currentSectionIndex() == section;
}

// Does one of a row's steps as the user does: "click Start minute" clicks
// that section of that field, "OK End" clicks that field's OK button, a key's
// name presses it and digits are typed, both into the field that has the
// focus. False when a click missed its section.
inline bool doTrimStep(nextPlayer &dialog, const QString &step)
{
    static const QMap<QString, int> sections{{"hour", 0}, {"minute", 1}, {"second", 2}};
    static const QMap<QString, Qt::Key> keys{
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Tab", Qt::Key_Tab}};
    const QStringList words = step.split(' ');
    if (words.first() == "click")
        return clickSection(trimField(dialog, words.at(1)), sections.value(words.at(2)));
    if (words.first() == "OK")
        QTest::mouseClick(trimButton(dialog, words.at(1)), Qt::LeftButton);
    else if (keys.contains(step))
        QTest::keyClick(QApplication::focusWidget(), keys.value(step));
    else
        QTest::keyClicks(QApplication::focusWidget(), step);
    return true;
}
