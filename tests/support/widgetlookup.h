#pragma once
// Finds a form's widget by object name; a missing one ends the test run at once,
// since every later check on it would be meaningless.
#include <QWidget>

template <typename Widget>
Widget *child(QWidget &parent, const char *name)
{
    auto *widget = parent.findChild<Widget *>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
