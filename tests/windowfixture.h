#pragma once
// For test classes that drive the main window: each test function gets a fresh
// window in a throw-away program folder of its own. Call openWindow() from
// init() and closeWindow() from cleanup(); the window goes before its folder.
#include "shell/mainwindow.h"
#include "testmedia.h"

#include <QTreeWidget>
#include <memory>

class WindowFixture {
protected:
    void openWindow()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        window = std::make_unique<MainWindow>();
    }
    void closeWindow()
    {
        window.reset();
        programFolder.reset();
    }
    QTreeWidget *jobList() const { return window->findChild<QTreeWidget *>("treeWidget"); }

    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;
};
