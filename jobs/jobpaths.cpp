/*
 * Reads and rewrites the paths held in the argument list stored on a job's Name column. The input
 * is the entry after the first "-i", empty when there is none or it is the last entry; the output
 * is always the last entry. setJobOutputFile also sets the Output File text to the part after the
 * last '/'.
 */
#include "jobpaths.h"

#include "jobroles.h"

#include <QStringList>
#include <QTreeWidgetItem>

namespace {
QStringList argumentsOf(const QTreeWidgetItem *job)
{
    return job->data(JobColumn::Name, JobRole::Arguments).toStringList();
}
}

QString jobInputPath(const QTreeWidgetItem *job)
{
    const QStringList arguments = argumentsOf(job);
    const int key = arguments.indexOf(QStringLiteral("-i"));
    // value() returns an empty string when "-i" is the final argument.
    return key >= 0 ? arguments.value(key + 1) : QString();
}

QString jobOutputPath(const QTreeWidgetItem *job)
{
    const QStringList arguments = argumentsOf(job);
    return arguments.isEmpty() ? QString() : arguments.last();
}

void setJobOutputPath(QTreeWidgetItem *job, const QString &path)
{
    QStringList arguments = argumentsOf(job);
    // An empty list becomes a list holding only the output path.
    if (arguments.isEmpty())
        arguments.append(path);
    else
        arguments.last() = path;
    job->setData(JobColumn::Name, JobRole::Arguments, arguments);
}

void setJobOutputFile(QTreeWidgetItem *job, const QString &path)
{
    setJobOutputPath(job, path);
    job->setText(JobColumn::OutputFile, path.mid(path.lastIndexOf('/') + 1));
}
