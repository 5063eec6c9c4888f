#include "failurereason.h"

#include <QRegularExpression>

namespace {

const QString adapterPrefix = QStringLiteral("mrqenc: ");
const QString adapterWarningPrefix = QStringLiteral("mrqenc: warning: ");

bool isProgressOrSummary(const QString &line)
{
    return line.contains("time=") || line.contains("overhead") || line == "Conversion failed!"
        || line.startsWith("Error while decoding stream");
}

// ffmpeg's "[muxer @ 0x55d...] " in front of a library's message.
QString withoutContextTag(const QString &line)
{
    static const QRegularExpression tag(QStringLiteral("^\\[[^\\]]* @ 0x[0-9a-f]+\\]\\s*"));
    return QString(line).remove(tag);
}

} // namespace

void FailureReasonReader::startJob()
{
    *this = FailureReasonReader();
}

void FailureReasonReader::feed(const QByteArray &chunk)
{
    pending += chunk;
    const qsizetype end = qMax(pending.lastIndexOf('\r'), pending.lastIndexOf('\n'));
    if (end < 0)
        return;
    const QString text = QString::fromUtf8(pending.left(end + 1));
    pending.remove(0, end + 1);
    for (const QString &line : text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts))
        judgeLine(line.trimmed());
}

void FailureReasonReader::judgeLine(const QString &line)
{
    if (line.isEmpty() || isProgressOrSummary(line))
        return;
    if (line.startsWith(adapterPrefix)) {
        if (!line.startsWith(adapterWarningPrefix))
            adapterReason = line.mid(adapterPrefix.size());
        return;
    }
    lastLine = withoutContextTag(line);
}

QString FailureReasonReader::reason() const
{
    return adapterReason.isEmpty() ? lastLine : adapterReason;
}
