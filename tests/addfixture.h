#pragma once
// Driving the main window's modal dialogs from a test: each step answers the
// next modal dialog that opens (a file dialog, the failed-files report, the
// properties dialog) and must close it.
#include "jobs/errfiledialog.h"
#include "modaldialogs.h"
#include "shell/openprogress.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QLineEdit>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>

// Chooses files (names inside 'folder') or, with no names, the folder itself.
inline ModalAnswers::Step chooseInFileDialog(const QString &folder, const QStringList &names = {})
{
    return [folder, names](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            qFatal("expected a file dialog, got %s", modal->metaObject()->className());
        dialog->setDirectory(folder);
        QString typed = folder;
        if (!names.isEmpty())
            typed = names.size() == 1 ? names.first() : '"' + names.join("\" \"") + '"';
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(typed);
        static_cast<QDialog *>(dialog)->accept(); // the file dialog's own accept, public through QDialog
    };
}

inline ModalAnswers::Step cancelFileDialog()
{
    return [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); };
}

// What the failed-files report showed.
struct FailedFilesReport {
    QString addedLine;
    QString failedLine;
    QStringList paths;
    QStringList reasons; // one for each path
    bool shown = false;
};

inline ModalAnswers::Step readFailedFilesReport(FailedFilesReport &report)
{
    return [&report](QWidget *modal) {
        auto *dialog = qobject_cast<errFiledialog *>(modal);
        if (!dialog)
            qFatal("expected the failed-files dialog, got %s", modal->metaObject()->className());
        report.shown = true;
        report.addedLine = dialog->findChild<QLabel *>("successLabel")->text();
        report.failedLine = dialog->findChild<QLabel *>("errorLabel")->text();
        const QTextDocument *listed = dialog->findChild<QTextBrowser *>("errortextBrowser")->document();
        for (QTextBlock file = listed->begin(); file.isValid() && !file.text().isEmpty(); file = file.next()) {
            report.paths << file.text().section(QChar::LineSeparator, 0, 0);
            report.reasons << file.text().section(QChar::LineSeparator, 1);
        }
        dialog->accept();
    };
}

// The window's own progress dialog (a top-level window without parent).
inline openProgress *progressDialogOf()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<openProgress *>(widget))
            return dialog;
    }
    return nullptr;
}

// Drops the addresses on 'window' as a file manager would: the drag enters, then drops.
inline void dropUrls(QWidget *window, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        qFatal("the window refused a drag of files");
    QDropEvent event(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}
