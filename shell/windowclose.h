#pragma once
// Leaving the program: the confirmation while jobs are listed or a batch
// converts, and the clean-up of every close of the main window.
#include "platform/ownfiles.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAction;
class QMainWindow;
class QMessageBox;
class QTreeWidget;

// The window's ways out: the title row's close button and File > Exit.
struct CloseWidgets {
    const QTreeWidget *jobList = nullptr; // the jobs listed
    QAbstractButton *closeButton = nullptr;
    QAction *exit = nullptr;
};

class WindowClose : public QObject {
    Q_OBJECT
public:
    // 'converting' tells whether a batch runs.
    WindowClose(QMainWindow *window, const CloseWidgets &widgets, std::function<bool()> converting);

    // Asks whether to stop the running conversion; on yes the encoder is ended
    // and gone before this returns. True when no conversion runs any longer:
    // a batch that ends while the question is open takes the question with
    // it, and the close goes on as the user asked.
    bool stopConversion();
    // A shutdown on its way after a batch is called off, the preview goes and
    // the working folder is emptied: tmp/ in the program folder as it was when
    // this was made, at start, and nothing when that folder is gone or another
    // has taken its place.
    void cleanUp();
    // The batch ended: an open stop question goes with it.
    void batchEnded();

signals:
    // The user agreed to stop the running batch: it is to end before this returns.
    void stopAsked();
    // The window closes: the preview is to go and a shutdown on its way is called off.
    void closing();

private:
    // The window closes once the user confirmed.
    void closeIfConfirmed();
    // While a batch converts the question is whether to stop it; otherwise the
    // exit dialog asks while jobs are listed.
    bool confirm();

    QMainWindow *window;
    const QTreeWidget *jobList;
    std::function<bool()> converting;
    QPointer<QMessageBox> stopQuestion; // while it is open
    const platform::FixedFolder programFolder;
};
