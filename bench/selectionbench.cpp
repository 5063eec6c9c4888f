// Times, on the shown main window, the selection change between the first two
// jobs and the opening of the job's profile chooser, each from the call to the
// end of the event loop pass that painted the change:
//   selectionbench MEDIAFILE JOBS LANGUAGE ROUNDS
// prints "selection_ms MEDIAN" and "popup_ms MEDIAN". LANGUAGE is the saved
// interface language (1 to 4), 0 for none saved. One job is added by dropping
// MEDIAFILE on the window; the others are copies of its row. Runs inside a
// scratch copy of the program folder (APP_DIR names the built one), with the
// skin loaded as at start.
#include "addfixture.h"
#include "catalogue/combobox.h"
#include "catalogue/listview.h"
#include "settings/settings.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "testmedia.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {
constexpr int profileColumn = 5;
constexpr int paintDeadlineMs = 20000;
constexpr int popupAttempts = 3;

// Notes a paint of the watched widget.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Milliseconds from 'change' to the end of the event loop pass in which
// 'painted' received a paint event (which may come within the change itself);
// none when its window closed unpainted, as a popup the X server did not let
// stay open.
std::optional<double> timeToPaint(const char *what, QWidget *painted, const std::function<void()> &change)
{
    PaintWatch watch;
    painted->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    change();
    QDeadlineTimer deadline(paintDeadlineMs);
    QTimer wakeAtDeadline;
    wakeAtDeadline.start(paintDeadlineMs);
    while (!watch.painted && painted->window()->isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    painted->removeEventFilter(&watch);
    if (watch.painted)
        return elapsed;
    if (painted->window()->isVisible())
        qFatal("no paint of the %s within %d ms", what, paintDeadlineMs);
    return std::nullopt;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void listJobs(MainWindow &window, QTreeWidget *list, const QString &mediaFile, int count)
{
    dropUrls(&window, {QUrl::fromLocalFile(mediaFile)});
    QTreeWidgetItem *first = list->topLevelItem(0);
    if (!first)
        qFatal("the media file did not become a job");
    for (int copy = 1; copy < count; ++copy)
        list->addTopLevelItem(first->clone());
}

ComboBox *jobChooser(QTreeWidget *list)
{
    auto *chooser = qobject_cast<ComboBox *>(list->itemWidget(list->currentItem(), profileColumn));
    if (!chooser)
        qFatal("the selected job has no profile chooser");
    return chooser;
}
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: selectionbench MEDIAFILE JOBS LANGUAGE ROUNDS\n");
        return 2;
    }
    const int jobs = std::max(2, arguments.at(2).toInt());
    const int language = arguments.at(3).toInt();
    const int rounds = arguments.at(4).toInt();

    ScratchProgramFolder programFolder;
    if (language != 0)
        SettingsFile().setValue(SettingsKey::Language, language);
    registerFontSubstitutions();
    setSkin(application, QStringLiteral("skin.qss"));
    MainWindow window;
    window.show();
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    listJobs(window, list, arguments.at(1), jobs);
    list->setCurrentItem(list->topLevelItem(0));
    settle(1000);

    std::vector<double> selections;
    std::vector<double> popups;
    for (int round = 0; round < rounds; ++round) {
        QTreeWidgetItem *next = list->topLevelItem((round + 1) % 2);
        const std::optional<double> selection =
            timeToPaint("selection change", list->viewport(), [&] { list->setCurrentItem(next); });
        if (!selection)
            qFatal("the window closed");
        selections.push_back(*selection);
        settle(50);
        ComboBox *chooser = jobChooser(list);
        std::optional<double> popup;
        for (int attempt = 0; !popup && attempt < popupAttempts; ++attempt)
            popup = timeToPaint("popup", chooser->profileList()->viewport(), [&] { chooser->showPopup(); });
        if (!popup)
            qFatal("the popup closed unpainted %d times", popupAttempts);
        popups.push_back(*popup);
        chooser->hidePopup();
        settle(50);
    }
    std::printf("selection_ms %.2f\npopup_ms %.2f\n", median(selections), median(popups));
    return 0;
}
