#include "folderdialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace {
// The width the detail list lacks for its header texts, once each column is
// as wide as its header needs (a last column that stretches takes the rest).
int missingHeaderWidth(QTreeView &list)
{
    QHeaderView *header = list.header();
    const int stretching = header->stretchLastSection() ? header->logicalIndex(header->count() - 1) : -1;
    int needed = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const int width = qMax(section == stretching ? 0 : header->sectionSize(section),
                               header->sectionSizeHint(section));
        if (section != stretching)
            header->resizeSection(section, width);
        needed += width;
    }
    return needed - list.viewport()->width();
}

// Widens the dialog when it shows, once its parts have their sizes.
class HeaderFit : public QObject {
public:
    explicit HeaderFit(QFileDialog &dialog)
        : QObject(&dialog)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        auto *list = dialog ? dialog->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        if (event->type() != QEvent::Show || !list)
            return false;
        const int missing = missingHeaderWidth(*list);
        if (missing > 0) {
            const int widest = dialog->screen()->availableGeometry().width();
            dialog->resize(qMin(dialog->width() + missing, widest), dialog->height());
        }
        return false;
    }
};

QStringList askForFiles(QFileDialog &dialog)
{
    widenForColumnHeaders(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
}

void widenForColumnHeaders(QFileDialog &dialog)
{
    new HeaderFit(dialog);
}

QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    QFileDialog dialog(parent, title, existingFolderOrHome(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return askForFiles(dialog).value(0);
}

QStringList chooseFiles(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter,
                        QString *selectedFilter)
{
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const QStringList files = askForFiles(dialog);
    if (selectedFilter && !files.isEmpty())
        *selectedFilter = dialog.selectedNameFilter();
    return files;
}

QString chooseFile(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter)
{
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return askForFiles(dialog).value(0);
}

QString existingFolderOrHome(const QString &folder)
{
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}
