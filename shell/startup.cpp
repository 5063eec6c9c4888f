#include "startup.h"

#include "platform/ownfiles.h"
#include "settings/settings.h"
#include "startdlg.h"
#include "widgets/language.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTextStream>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <optional>

namespace {
constexpr int itemWaitMs = 20;
constexpr qsizetype widgetsPolishedPerStep = 60;

// The skin's colours for everything the style sheet leaves to the style: Qt's
// own dialogs (files, folders, messages, colours, fonts) and the skinned
// dialogs' texts are drawn light on dark, as the main window is.
QPalette skinPalette()
{
    const QColor window(0x2b, 0x30, 0x36);
    const QColor text(0xe6, 0xe9, 0xed);
    const QColor dimmedText(0x6e, 0x77, 0x81);
    QPalette palette(QColor(0x3a, 0x41, 0x4a), window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x1f, 0x24, 0x29));
    palette.setColor(QPalette::AlternateBase, QColor(0x25, 0x2b, 0x31));
    palette.setColor(QPalette::ToolTipBase, QColor(0x1f, 0x24, 0x29));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimmedText);
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x5f, 0x8f));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xee));
    palette.setColor(QPalette::LinkVisited, QColor(0x9d, 0x8c, 0xe6));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmedText);
    return palette;
}

// Platforms that show nothing to anyone: a box there would wait for ever.
bool displayAvailable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::optional<QString> firstMissingItem()
{
    for (const RequiredItem &item : requiredItems()) {
        if (!requiredItemExists(item))
            return item.name;
    }
    return std::nullopt;
}

void reportMissingItem(const QString &item)
{
    qCritical().noquote() << QStringLiteral("The installation is incomplete: \"%1\" is missing in %2")
                                 .arg(item, QDir::currentPath());
    if (displayAvailable())
        showMissingFilesError(item);
}

}

const QList<RequiredItem> &requiredItems()
{
    static const QList<RequiredItem> items = {
        {"skins", RequiredItem::Folder},
        {"profiles", RequiredItem::Folder},
        {"x264", RequiredItem::Folder},
        {"images", RequiredItem::Folder},
        {"language", RequiredItem::Folder},
        {"mrqenc", RequiredItem::Executable},
        {"novup", RequiredItem::Executable},
        {"skin.qss", RequiredItem::File},
    };
    return items;
}

bool requiredItemExists(const RequiredItem &item)
{
    const QFileInfo info(item.name);
    switch (item.kind) {
    case RequiredItem::Folder:
        return info.isDir();
    case RequiredItem::File:
        return info.isFile();
    case RequiredItem::Executable:
        return info.isFile() && info.isExecutable();
    }
    return false;
}

bool StartupSteps::runNext()
{
    if (queue.empty())
        return false;
    const Step step = std::move(queue.front());
    queue.pop_front();
    step();
    return true;
}

int checkRequiredFiles(StartupSteps &steps)
{
    const std::optional<QString> missing = firstMissingItem();
    if (missing)
        steps.clear();
    // Each item is due 20 ms after the one before, counted from the moment the
    // splash begins to be made: making and showing it is part of the first
    // wait, and a step that runs long in one wait shortens the waits after it.
    QElapsedTimer sinceSplashStart;
    sinceSplashStart.start();
    startdlg splash;
    splash.show();
    qint64 due = 0;
    const auto waitForNextItem = [&] {
        due += itemWaitMs;
        waitMs(int(std::max<qint64>(0, due - sinceSplashStart.elapsed())), &steps);
    };
    for (const RequiredItem &item : requiredItems()) {
        waitForNextItem();
        splash.setStatusText(item.name);
        if (item.name == missing) {
            splash.close();
            reportMissingItem(item.name);
            return -1;
        }
    }
    waitForNextItem();
    while (steps.runNext()) {
    }
    splash.close();
    return 0;
}

void waitMs(int milliseconds, StartupSteps *steps)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
    while (steps && stopwatch.elapsed() < milliseconds && steps->runNext()) {
    }
    const qint64 left = milliseconds - stopwatch.elapsed();
    if (left > 0)
        QThread::msleep(left);
}

QList<StartupSteps::Step> polishingSteps(QWidget *window)
{
    // The requests the new widgets posted would polish them all at once, in
    // the events handled before the first step.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    // Innermost first: a widget polishes its children with it, and each step
    // should take only its own share.
    QList<QPointer<QWidget>> widgets;
    const QList<QWidget *> descendants = window->findChildren<QWidget *>();
    for (auto widget = descendants.crbegin(); widget != descendants.crend(); ++widget)
        widgets.append(*widget);
    widgets.append(window);
    QList<StartupSteps::Step> steps;
    for (qsizetype first = 0; first < widgets.size(); first += widgetsPolishedPerStep) {
        steps.append([part = widgets.mid(first, widgetsPolishedPerStep)] {
            for (const QPointer<QWidget> &widget : part) {
                if (widget)
                    widget->ensurePolished();
            }
        });
    }
    return steps;
}

void prepareToShow(QWidget &window)
{
    window.createWinId();
    if (QLayout *layout = window.layout())
        layout->activate();
}

FontConfigurationLoading::FontConfigurationLoading()
    : loading([] { FcInit(); })
{
}

FontConfigurationLoading::~FontConfigurationLoading()
{
    wait();
}

void FontConfigurationLoading::wait()
{
    if (loading.joinable())
        loading.join();
}

// The start's messages come before the main window puts the saved language in
// force: each is told with that language installed for its own run.
void reportUnansweredInstance(qint64 pid)
{
    relabelInSavedLanguage([pid] {
        const QString text = QObject::tr("Velt TS Converter is running already (process %1) but does not answer. "
                                         "Close or end it, then start the converter again.")
                                 .arg(pid);
        qCritical().noquote() << text;
        if (displayAvailable())
            QMessageBox(QMessageBox::Warning, QObject::tr("Error"), text, QMessageBox::Ok).exec();
    });
}

void showMissingFilesError(const QString &item)
{
    relabelInSavedLanguage([&item] {
        QMessageBox box(QMessageBox::Warning, QObject::tr("Error"),
                        QObject::tr("The software lost some file(s),please visit the official website.") + "\n\n"
                            + QObject::tr("Missing: %1").arg(item),
                        QMessageBox::Ok);
        box.exec();
    });
}

bool setSkin(QApplication &application, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug("%s: %s: File does not exist or failed to open %s", "main", "setSkin", qPrintable(fileName));
        return false;
    }
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(skinPalette());
    QTextStream in(&file);
    QString sheet;
    while (!in.atEnd())
        sheet += in.readLine();
    application.setStyleSheet(sheet);
    return true;
}

void removeUpdateDownload()
{
    // Only in a real folder: one that is a link is not the download folder.
    const platform::FixedFolder folder = platform::FixedFolder::at(updateDownloadFolder());
    if (!folder.isValid())
        return;
    platform::removeFile(folder, QFileInfo(updateDownloadFile()).fileName());
    QDir().rmdir(folder.path());
}

void registerFontSubstitutions()
{
    QFont::insertSubstitutions("Calibri", {"Carlito", "Noto Sans CJK JP"});
    QFont::insertSubstitution("Carlito", "Noto Sans CJK JP");
}
