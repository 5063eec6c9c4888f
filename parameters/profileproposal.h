#pragma once
// The name the Save As and Rename prompt proposes for a user-defined profile.
#include <QString>
#include <functional>

// 'shownName' followed by "(1)", "(2)", ...: the first that no profile has
// ('isTaken' false). Empty when every candidate up to a bound is taken.
QString proposeProfileName(const QString &shownName, const std::function<bool(const QString &)> &isTaken);
