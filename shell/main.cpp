// The converter's entry point: one instance per user, the installation check
// behind the splash and, while the splash steps through it, the skin, a clean
// working folder (and no partial output a run that is gone left behind) and
// the main window, made in steps; then the window is shown. The font
// configuration loads on a thread while the application connects to the display.
#include "jobcore/partialoutputrecord.h"
#include "jobcore/temporaryjobfiles.h"
#include "shell/mainwindow.h"
#include "shell/singleapplication.h"
#include "shell/startup.h"
#include "shell/terminationsignals.h"
#include "shell/version.h"

#include <memory>

int main(int argc, char **argv)
{
    FontConfigurationLoading fontConfiguration;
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
    fontConfiguration.wait();
    registerFontSubstitutions();
    removeUpdateDownload();
    std::unique_ptr<MainWindow> window;
    // The splash's waits would only sleep: the window is made in them, in
    // steps, and only once the installation is known to be complete.
    StartupSteps preparation;
    // The program folder is the working directory it was started in, fixed
    // now: if it goes, its tmp/ is not looked for anywhere else.
    const platform::FixedFolder programFolder = platform::FixedFolder::workingDirectory();
    preparation.add([&application, &programFolder] {
        setSkin(application, QStringLiteral("skin.qss"));
        emptyTemporaryJobFolder(programFolder);
        for (const QString &recordFolder : partialOutputRecordFolders(programFolder.path()))
            removeAbandonedPartialOutputs(recordFolder);
    });
    preparation.add([&window, &preparation] {
        window = std::make_unique<MainWindow>(MainWindow::AreasInSteps{});
        preparation.add(polishingSteps(window.get()));
        preparation.add(window->areaSteps());
        preparation.add([&window] { prepareToShow(*window); });
    });
    if (checkRequiredFiles(preparation) != 0)
        return 1;
    QObject::connect(&application, &SingleApplication::messageAvailable, window.get(), &MainWindow::receiveMessage);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, window.get(), &MainWindow::closeConfirmed);
    window->show();
    return application.exec();
}
