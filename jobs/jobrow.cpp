/*
 * Wraps a QTreeWidgetItem and keeps a job's data in item data roles, column by column: arguments,
 * saved indexes, choice texts, filter values and watermark settings on Name; state and failure
 * reason on Status; the nineteen properties on Original; output duration on Output; the profile
 * file on Profile. Role numbers repeat across columns, since each column keeps its own set.
 * Setters that affect what is shown also write the cell text, and setState places a progress bar
 * or status picture in the Status cell, which showProgress and showFailureReason later find by
 * type. JobRow holds only the item pointer and owns nothing.
 */
#include "jobrow.h"

#include "jobcore/timetext.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTreeWidget>

namespace {
// Qt keeps the roles below Qt::UserRole for itself.
namespace Role {
// Column Name
constexpr int Arguments = Qt::UserRole;             // QStringList, output path last
constexpr int SavedIndexes = Qt::UserRole + 1;      // QStringList of 11 decimal texts
constexpr int FilterValues = Qt::UserRole + 18;     // QStringList of 6 texts
constexpr int WatermarkSettings = Qt::UserRole + 19;
// Stored beside the saved indexes so parameterChoice() can rebuild the choice from both.
constexpr int ChoiceTexts = Qt::UserRole + 20;      // QStringList of the 11 chosen texts
// Column Status
constexpr int State = Qt::UserRole + 1;
constexpr int FailureReason = Qt::UserRole + 2;   // QStringList: a stored ReasonText
// Column Original: the nineteen job properties
constexpr int SourceSuffix = Qt::UserRole + 1;
// These equal the Status and Name roles by number and stay apart only because they sit on the
// Original column.
constexpr int SourceFrameSize = Qt::UserRole + 2;
constexpr int SourceVideoCodec = Qt::UserRole + 3;
constexpr int SourceAudioCodec = Qt::UserRole + 4;
constexpr int SourceFrameRate = Qt::UserRole + 5;
constexpr int SourceBitrate = Qt::UserRole + 6;
constexpr int SourceSizeMB = Qt::UserRole + 7;
constexpr int OutputFormat = Qt::UserRole + 8;
constexpr int OutputFrameSize = Qt::UserRole + 9;
constexpr int OutputVideoCodec = Qt::UserRole + 10;
constexpr int OutputAudioCodec = Qt::UserRole + 11;
constexpr int OutputFrameRate = Qt::UserRole + 12;
constexpr int OutputVideoBitrate = Qt::UserRole + 13;
constexpr int EstimatedSizeMB = Qt::UserRole + 14;
constexpr int DurationSeconds = Qt::UserRole + 15;  // qint64
constexpr int SourceAudioBitrate = Qt::UserRole + 16;
constexpr int OutputAudioBitrate = Qt::UserRole + 17;
constexpr int SourceAspect = Qt::UserRole + 18;
constexpr int DurationExact = Qt::UserRole + 19;
// Column Output
constexpr int OutputDurationSeconds = Qt::UserRole; // qint64
// Column Profile
constexpr int ProfileFile = Qt::UserRole;           // profile file name in "profiles/"
}

// The text properties and where each is kept.
struct TextProperty {
    int role;
    // A pointer to a JobProperties member, so one table drives both reading and writing.
    QString JobProperties::*field;
};
QString statusPicture(JobState state)
{
    // Ready, Waiting and Converting have no picture, so setState shows either a progress bar or
    // nothing for them.
    switch (state) {
    case JobState::Finished:
        // Relative paths, loaded from the working directory.
        return QStringLiteral("skins/default/status_finished.png");
    case JobState::Failed:
        return QStringLiteral("skins/default/status_err.png");
    case JobState::Stopped:
        return QStringLiteral("skins/default/status_stoped.png");
    case JobState::Ready:
    case JobState::Waiting:
    case JobState::Converting:
        break;
    }
    return QString();
}

QWidget *progressBar()
{
    auto *bar = new QProgressBar;
    // The range matches the percent that showProgress sets.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAlignment(Qt::AlignCenter);
    return bar;
}

QWidget *statusIcon(const QString &picture, const QString &toolTip)
{
    auto *icon = new QLabel;
    icon->setPixmap(QPixmap(picture));
    icon->setAlignment(Qt::AlignCenter);
    icon->setToolTip(toolTip);
    return icon;
}

// Eighteen text properties; the nineteenth, durationSeconds, is a qint64 and is handled
// separately.
const TextProperty textProperties[] = {
    {Role::SourceSuffix, &JobProperties::sourceSuffix},
    {Role::SourceFrameSize, &JobProperties::sourceFrameSize},
    {Role::SourceVideoCodec, &JobProperties::sourceVideoCodec},
    {Role::SourceAudioCodec, &JobProperties::sourceAudioCodec},
    {Role::SourceFrameRate, &JobProperties::sourceFrameRate},
    {Role::SourceBitrate, &JobProperties::sourceBitrate},
    {Role::SourceSizeMB, &JobProperties::sourceSizeMB},
    {Role::OutputFormat, &JobProperties::outputFormat},
    {Role::OutputFrameSize, &JobProperties::outputFrameSize},
    {Role::OutputVideoCodec, &JobProperties::outputVideoCodec},
    {Role::OutputAudioCodec, &JobProperties::outputAudioCodec},
    {Role::OutputFrameRate, &JobProperties::outputFrameRate},
    {Role::OutputVideoBitrate, &JobProperties::outputVideoBitrate},
    {Role::EstimatedSizeMB, &JobProperties::estimatedSizeMB},
    {Role::SourceAudioBitrate, &JobProperties::sourceAudioBitrate},
    {Role::OutputAudioBitrate, &JobProperties::outputAudioBitrate},
    {Role::SourceAspect, &JobProperties::sourceAspect},
    {Role::DurationExact, &JobProperties::durationExact},
};
}

JobRow::JobRow(QTreeWidgetItem *item)
    : row(item)
{
}

const JobRow JobRow::of(const QTreeWidgetItem *item)
{
    // The cast lets one class serve both; returning a const JobRow leaves only the const readers
    // callable on a const item.
    return JobRow(const_cast<QTreeWidgetItem *>(item));
}

JobArguments JobRow::arguments() const
{
    return JobArguments(row->data(JobColumn::Name, Role::Arguments).toStringList());
}

void JobRow::setArguments(const JobArguments &arguments)
{
    row->setData(JobColumn::Name, Role::Arguments, arguments.toStringList());
}

void JobRow::setOutputPath(const QString &path)
{
    // The whole list is read, its output replaced and written back, since item data holds a copy.
    JobArguments list = arguments();
    list.setOutput(path);
    setArguments(list);
}

void JobRow::setOutputFile(const QString &path)
{
    setOutputPath(path);
    row->setText(JobColumn::OutputFile, path.mid(path.lastIndexOf('/') + 1));
}

QStringList JobRow::savedIndexes() const
{
    return row->data(JobColumn::Name, Role::SavedIndexes).toStringList();
}

void JobRow::setSavedIndexes(const QStringList &indexes)
{
    row->setData(JobColumn::Name, Role::SavedIndexes, indexes);
}

QStringList JobRow::filterValues() const
{
    return row->data(JobColumn::Name, Role::FilterValues).toStringList();
}

void JobRow::setFilterValues(const QStringList &values)
{
    row->setData(JobColumn::Name, Role::FilterValues, values);
}

JobFilterValues JobRow::filters() const
{
    return filterValuesOf(filterValues());
}

void JobRow::setFilters(const JobFilterValues &values)
{
    setFilterValues(storedFilterValues(values));
}

void JobRow::setEffect(const JobEffect &effect)
{
    // The other filter values are read first and written back unchanged with the new effect.
    JobFilterValues values = filters();
    values.effect = effect;
    setFilters(values);
}

QString JobRow::profileFile() const
{
    return row->data(JobColumn::Profile, Role::ProfileFile).toString();
}

void JobRow::setProfileFile(const QString &fileName)
{
    row->setData(JobColumn::Profile, Role::ProfileFile, fileName);
}

ParameterChoice JobRow::parameterChoice() const
{
    // Rebuilt from the same three stored parts that setParameterChoice writes.
    return ParameterChoice::fromSaved(profileFile(), savedIndexes(),
                                      row->data(JobColumn::Name, Role::ChoiceTexts).toStringList());
}

void JobRow::setParameterChoice(const ParameterChoice &choice)
{
    setProfileFile(choice.profileFile);
    setSavedIndexes(choice.savedIndexes());
    row->setData(JobColumn::Name, Role::ChoiceTexts, choice.texts());
}

QString JobRow::watermarkSettings() const
{
    return row->data(JobColumn::Name, Role::WatermarkSettings).toString();
}

void JobRow::setWatermarkSettings(const QString &settings)
{
    row->setData(JobColumn::Name, Role::WatermarkSettings, settings);
}

JobState JobRow::state() const
{
    // A row with no state stored reads as JobState(0).
    return JobState(row->data(JobColumn::Status, Role::State).toInt());
}

// The progress bar or status picture goes in the Status cell, which owns it
// and deletes the one it held before; a state without one empties the cell.
void JobRow::setState(JobState state)
{
    row->setData(JobColumn::Status, Role::State, int(state));
    row->setText(JobColumn::Status, statusText(state));
    QTreeWidget *list = row->treeWidget();
    // Data and text are set even off a list, but a cell widget needs a tree.
    if (!list)
        return;
    QWidget *shown = nullptr;
    if (state == JobState::Converting)
        shown = progressBar();
    else if (const QString picture = statusPicture(state); !picture.isEmpty())
        shown = statusIcon(picture, failureReason());
    // Passing nullptr empties the cell when the state has neither bar nor picture.
    list->setItemWidget(row, JobColumn::Status, shown);
}

void JobRow::relabelState()
{
    row->setText(JobColumn::Status, statusText(state()));
    showFailureReason();
}

void JobRow::showProgress(int percent)
{
    const QTreeWidget *list = row->treeWidget();
    // Only a Converting row holds a progress bar; for any other state this does nothing.
    if (auto *bar = list ? qobject_cast<QProgressBar *>(list->itemWidget(row, JobColumn::Status)) : nullptr)
        bar->setValue(percent);
}

QString JobRow::failureReason() const
{
    // The reason is stored as a string list and decoded through ReasonText each time it is read.
    return ReasonText::fromStringList(row->data(JobColumn::Status, Role::FailureReason).toStringList()).text();
}

void JobRow::setFailureReason(const ReasonText &reason)
{
    row->setData(JobColumn::Status, Role::FailureReason, reason.toStringList());
    showFailureReason();
}

// The reason is every cell's tool tip and that of the status picture; a row
// without one keeps no tool tip.
void JobRow::showFailureReason()
{
    const QString reason = failureReason();
    // An invalid QVariant clears the tool tips, where an empty string would still be set as data.
    const QVariant toolTip = reason.isEmpty() ? QVariant() : QVariant(reason);
    for (int column = 0; column < JobColumn::Count; ++column)
        row->setData(column, Qt::ToolTipRole, toolTip);
    const QTreeWidget *list = row->treeWidget();
    if (auto *icon = list ? qobject_cast<QLabel *>(list->itemWidget(row, JobColumn::Status)) : nullptr)
        icon->setToolTip(reason);
}

JobProperties JobRow::properties() const
{
    JobProperties properties;
    for (const TextProperty &property : textProperties)
        properties.*property.field = row->data(JobColumn::Original, property.role).toString();
    // Read as qint64 through its own role rather than through the text table.
    properties.durationSeconds = durationSeconds();
    return properties;
}

void JobRow::setProperties(const JobProperties &properties)
{
    for (const TextProperty &property : textProperties)
        row->setData(JobColumn::Original, property.role, properties.*property.field);
    // Only the data is written; setDuration also updates the Original cell's time text.
    row->setData(JobColumn::Original, Role::DurationSeconds, properties.durationSeconds);
}

JobCommandSource JobRow::commandSource() const
{
    const JobProperties source = properties();
    return commandSourceOf(arguments().toStringList(), filterValues(), profileFile(), source.sourceFrameSize,
                           source.sourceAspect, source.durationSeconds);
}

qint64 JobRow::durationSeconds() const
{
    return row->data(JobColumn::Original, Role::DurationSeconds).toLongLong();
}

void JobRow::setDuration(qint64 seconds)
{
    row->setData(JobColumn::Original, Role::DurationSeconds, seconds);
    row->setText(JobColumn::Original, secondsToTimeText(seconds));
}

qint64 JobRow::convertedSeconds() const
{
    const qint64 trimmed = outputDurationSeconds();
    // A zero or unset output duration falls back to the source: with no output duration and a 120
    // s source this gives 120.
    return trimmed > 0 ? trimmed : durationSeconds();
}

qint64 JobRow::outputDurationSeconds() const
{
    return row->data(JobColumn::Output, Role::OutputDurationSeconds).toLongLong();
}

void JobRow::setOutputDuration(qint64 seconds)
{
    row->setData(JobColumn::Output, Role::OutputDurationSeconds, seconds);
    row->setText(JobColumn::Output, secondsToTimeText(seconds));
}

bool JobRow::isChecked() const
{
    return row->checkState(JobColumn::Check) == Qt::Checked;
}

void JobRow::setChecked(bool checked)
{
    row->setCheckState(JobColumn::Check, checked ? Qt::Checked : Qt::Unchecked);
}

void JobRow::copyConversionData(const JobRow &from)
{
    // Only the five conversion roles of the Name column and the profile file are copied; state,
    // properties, failure reason and cell texts stay as they are.
    for (int role : {Role::Arguments, Role::SavedIndexes, Role::ChoiceTexts, Role::FilterValues,
                     Role::WatermarkSettings})
        row->setData(JobColumn::Name, role, from.row->data(JobColumn::Name, role));
    setProfileFile(from.profileFile());
}
