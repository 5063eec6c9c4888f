#pragma once
// The small picture beside a chooser's search line; a press clears the search.
#include <QLabel>

class ClearLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClearLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
