/*
 * Proposes a profile name: 'shownName' with "(1)", "(2)", ... appended, the first that the
 * caller's isTaken does not report taken.
 */
#include "profileproposal.h"

namespace {
constexpr int lastCandidate = 32766;
}

QString proposeProfileName(const QString &shownName, const std::function<bool(const QString &)> &isTaken)
{
    for (int number = 1; number <= lastCandidate; ++number) {
        const QString candidate = QStringLiteral("%1(%2)").arg(shownName).arg(number);
        if (!isTaken(candidate))
            return candidate;
    }
    return QString();
}
