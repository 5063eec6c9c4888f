// The converter's entry point: one instance per user, the installation check
// behind the splash, the skin, a clean working folder (and no partial output a
// run that is gone left behind), then the main window.
#include "jobcore/partialoutputrecord.h"
#include "jobcore/temporaryjobfiles.h"
#include "shell/mainwindow.h"
#include "shell/singleapplication.h"
#include "shell/startup.h"
#include "shell/terminationsignals.h"
#include "shell/version.h"

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, QStringLiteral("some unique key string"));
    // Message boxes without a title of their own are titled with this name.
    application.setApplicationDisplayName(productName());
    if (application.isRunning()) {
        if (application.sendMessage(QStringLiteral("message from other instance.")))
            return 0;
        if (!application.runAlone()) {
            reportUnansweredInstance(application.runningInstancePid());
            return 1;
        }
    }
    registerFontSubstitutions();
    removeUpdateDownload();
    if (checkRequiredFiles() != 0)
        return 1;
    setSkin(application, QStringLiteral("skin.qss"));
    removeFolderTree(temporaryJobFolder());
    for (const QString &recordFolder : partialOutputRecordFolders())
        removeAbandonedPartialOutputs(recordFolder);

    MainWindow window;
    QObject::connect(&application, &SingleApplication::messageAvailable, &window, &MainWindow::receiveMessage);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &MainWindow::closeConfirmed);
    window.show();
    return application.exec();
}
