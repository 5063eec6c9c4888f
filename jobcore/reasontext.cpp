/*
 * Keeps a translatable source text with its context and parts, translating and filling it in only
 * when text() is called, and converts it to and from a string list for storage.
 */
#include "reasontext.h"

#include <QCoreApplication>

namespace {
// %1 to %9 replaced in one pass, so that a part holding "%2" stays as it is.
QString filledIn(const QString &pattern, const QStringList &parts)
{
    QString result;
    result.reserve(pattern.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar next = at + 1 < pattern.size() ? pattern.at(at + 1) : QChar();
        const int index = next.digitValue() - 1;
        // A '%' followed by a digit n from 1 to the number of parts takes part n. "%0", a digit
        // past the parts or a trailing '%' stays literal, and "%12" gives part 1 followed by "2".
        if (pattern.at(at) == '%' && index >= 0 && index < parts.size()) {
            result += parts.at(index);
            ++at;
        } else {
            result += pattern.at(at);
        }
    }
    return result;
}
}

ReasonText::ReasonText(const char *context, const char *source, const QStringList &parts)
    : context(context)
    , source(source)
    , parts(parts)
{
}

QString ReasonText::text() const
{
    if (isEmpty())
        return QString();
    return filledIn(QCoreApplication::translate(context.constData(), source.constData()), parts);
}

QStringList ReasonText::toStringList() const
{
    if (isEmpty())
        return {};
    return QStringList{QString::fromUtf8(context), QString::fromUtf8(source)} + parts;
}

ReasonText ReasonText::fromStringList(const QStringList &stored)
{
    ReasonText reason;
    // The list needs at least a context and a source; a shorter list gives an empty reason.
    if (stored.size() < 2)
        return reason;
    reason.context = stored.at(0).toUtf8();
    reason.source = stored.at(1).toUtf8();
    reason.parts = stored.mid(2);
    return reason;
}
