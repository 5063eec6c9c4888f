#pragma once
// The window's own chrome: it has no system frame, so it is dragged by its
// title row, maximised and restored by its own buttons and shaped with rounded
// top corners. It also keeps the values the style sheet may set on the window.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

class QAbstractButton;
class QLayout;
class QMainWindow;
class QMouseEvent;

// The chrome's widgets in the window's form.
struct ChromeWidgets {
    QLayout *titleRow = nullptr; // a press inside it drags the window
    QAbstractButton *maximise = nullptr;
    QAbstractButton *restore = nullptr;
    QAbstractButton *minimise = nullptr;
};

class WindowChrome : public QObject {
    Q_OBJECT
public:
    WindowChrome(QMainWindow *window, const ChromeWidgets &widgets);

    // A left press in the title row starts a drag; the window follows the
    // pointer until the release, unless it is maximised.
    void press(QMouseEvent *event);
    void drag(QMouseEvent *event);
    void release();
    // The window's shape is rebuilt at the paint after a change of size.
    void paint();
    // The window system maximised or restored the window.
    void resized();

    // "left,top,right,bottom", as the style sheet sets them.
    QString contentMargin() const;
    void setContentMargin(const QString &value);
    QString skinMaskMargin() const;
    void setSkinMaskMargin(const QString &value);

signals:
    // The chrome maximised or restored the window, or followed the window system doing so.
    void widthChanged(int width);

private:
    void maximise();
    void restore();
    void minimise();
    void showMaximiseButton(bool shown);
    void tellWidth();
    void rebuildWindowMask();

    QMainWindow *window;
    ChromeWidgets widgets;
    QPoint dragOffset;
    bool dragging = false;
    QRect normalGeometry;
    bool maximised = false;
    std::array<int, 4> skinMaskMargins{};
    bool maskDirty = false;
};
