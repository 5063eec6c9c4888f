#pragma once
// The progress row below the job list: the total progress bar and the captions
// and values of the total percentage, the elapsed and the remaining time.
#include <QList>

class QLabel;
class QProgressBar;
class QString;
class QWidget;

// The row's widgets in the window's form.
struct ProgressRowWidgets {
    QWidget *row = nullptr;
    QProgressBar *bar = nullptr;
    QLabel *stateLine = nullptr; // above the row
    QList<QLabel *> labels;      // caption, value, caption, value, caption, value
};

class ProgressRow {
public:
    explicit ProgressRow(const ProgressRowWidgets &widgets);

    // The captions take the width of their texts; each label follows its left
    // neighbour, and the bar takes the rest of the line.
    void layOut();
    // The row and the state line keep a fixed margin to the window's width.
    void fitToWindowWidth(int windowWidth);
    // The captions and values show only while a batch converts.
    void setVisible(bool visible);
    void showProgress(int overallPercent, const QString &percentText, const QString &elapsedText,
                      const QString &remainingText);
    void resetBar();
    void clearStateLine();

private:
    ProgressRowWidgets widgets;
};
