#pragma once
// Leaving the program: the confirmation while jobs are listed or a batch
// converts, and the clean-up of every close of the main window.
#include "platform/ownfiles.h"

#include <QCoreApplication>

class BatchConversion;
class PreviewTransport;
class ShutdownAfterBatch;
class QMainWindow;

namespace Ui {
class MainWindow;
}

class WindowClose {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    WindowClose(QMainWindow *window, Ui::MainWindow *form, BatchConversion &conversion, PreviewTransport &preview,
                ShutdownAfterBatch &shutdown);

    // While a batch converts the question is whether to stop it; otherwise the
    // exit dialog asks while jobs are listed.
    bool confirm();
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

private:
    QMainWindow *window;
    Ui::MainWindow *ui;
    BatchConversion &conversion;
    PreviewTransport &preview;
    ShutdownAfterBatch &shutdown;
    const platform::FixedFolder programFolder;
};
