#pragma once
// The start-up of the converter: the installation check behind the splash,
// the style sheet, and the removal of a left-over update download.
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <thread>

class QApplication;
class QWidget;

// One item the installation must hold, relative to the program folder.
struct RequiredItem {
    enum Kind { Folder, File, Executable };
    QString name;
    Kind kind;
};

// The items checked at start, in the order they are checked.
const QList<RequiredItem> &requiredItems();

// True when 'item' exists relative to the working directory as its kind says.
bool requiredItemExists(const RequiredItem &item);

// Work the start-up does while the splash is shown: steps that run in the
// order they were added, each short enough to run between two of the splash's
// items. A step may add further steps; they run after those already added.
class StartupSteps {
public:
    using Step = std::function<void()>;
    void add(Step step) { queue.push_back(std::move(step)); }
    void add(const QList<Step> &steps) { queue.insert(queue.end(), steps.cbegin(), steps.cend()); }
    // Runs the first step left; false when none is left.
    bool runNext();
    void clear() { queue.clear(); }

private:
    std::deque<Step> queue;
};

// Shows the splash stepping through the required items, one every 20 ms.
// Returns 0 when all exist, -1 at the first missing one, after it was named on
// the error output and, where a display shows it, in the error box (the splash
// stops at that item). Only when every item exists do the 'steps' run: in the
// waits between the items, in the time they would otherwise sleep, and what
// is left after the last wait, before the splash closes.
int checkRequiredFiles(StartupSteps &steps);

// Waits at least 'milliseconds' while keeping the interface alive: handles the
// pending events, runs 'steps' (when given) while the time lasts, and sleeps what is left.
void waitMs(int milliseconds, StartupSteps *steps = nullptr);

// Steps that polish the widgets of 'window' (build their style), a part at a
// time, so that showing it afterwards only has to draw it.
QList<StartupSteps::Step> polishingSteps(QWidget *window);

// Creates the native window of 'window' and lays out its widgets, so that
// showing it afterwards only has to map and draw it.
void prepareToShow(QWidget &window);

// Loads the system's font configuration on a thread of its own while the
// application connects to the display, instead of at the splash's first text.
// wait() (or the destructor) waits for the loading; call it before any text is
// laid out, or Qt loads the same configuration a second time alongside.
class FontConfigurationLoading {
public:
    FontConfigurationLoading();
    ~FontConfigurationLoading();
    FontConfigurationLoading(const FontConfigurationLoading &) = delete;
    FontConfigurationLoading &operator=(const FontConfigurationLoading &) = delete;
    void wait();

private:
    std::thread loading;
};

// Says, on the error output and where a display shows it in a box, that the
// running instance 'pid' did not take a second start's message.
void reportUnansweredInstance(qint64 pid);

// The warning box of a missing installation item, naming it.
void showMissingFilesError(const QString &item);

// Loads 'fileName' as the application style sheet (with the "Windows" style
// in the skin's colours).
// Returns false, leaving the default style, when the file cannot be read.
bool setSkin(QApplication &application, const QString &fileName);

// Deletes the installer an earlier update left in the update download folder,
// then the folder itself when it is empty; nothing when that folder is a link.
void removeUpdateDownload();

// "Calibri" is drawn with the metric-compatible Carlito; CJK texts with Noto Sans CJK JP.
void registerFontSubstitutions();
