#pragma once
// The progress row below the job list: the total progress bar and the captions
// and values of the total percentage, the elapsed and the remaining time.
#include <QList>

class QLabel;
class QString;

namespace Ui {
class MainWindow;
}

class ProgressRow {
public:
    explicit ProgressRow(Ui::MainWindow *form);

    // The captions take the width of their texts; each label follows its left
    // neighbour, and the bar takes the rest of the line.
    void layOut();
    // The captions and values show only while a batch converts.
    void setVisible(bool visible);
    void showProgress(int overallPercent, const QString &percentText, const QString &elapsedText,
                      const QString &remainingText);
    void resetBar();
    void clearStateLine();

private:
    // Caption, value, caption, value, caption, value.
    QList<QLabel *> labels() const;

    Ui::MainWindow *ui;
};
