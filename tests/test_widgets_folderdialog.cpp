// Asking for files and folders: the dialog opens wide enough for the column
// headers of its detail list in every interface language, and hands back what
// the user chose, or nothing when the user cancels.
#include "widgets/folderdialog.h"
#include "widgets/language.h"
#include "deadline.h"
#include "modaldialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>

namespace {
// Each header of the dialog's detail list that its column cannot hold whole.
QStringList cutHeaders(QFileDialog &dialog)
{
    const QHeaderView *header = dialog.findChild<QTreeView *>("treeView")->header();
    QStringList cut;
    for (int section = 0; section < header->count(); ++section) {
        if (!header->isSectionHidden(section) && header->sectionSize(section) < header->sectionSizeHint(section))
            cut << header->model()->headerData(section, Qt::Horizontal).toString();
    }
    return cut;
}

using Ask = std::function<QStringList(const QString &folder)>;
}

class FolderDialogTest : public QObject {
    Q_OBJECT

private slots:
    void columnHeadersShowWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Ask>("ask");
        const Ask files = [](const QString &folder) { return chooseFiles(nullptr, "Open", folder, "Videos (*.mp4)"); };
        const Ask oneFolder = [](const QString &folder) { return QStringList{chooseFolder(nullptr, "Folder", folder)}; };
        const char *const names[] = {"English", "German", "French", "Japanese"};
        for (int language = 1; language <= 4; ++language) {
            QTest::addRow("%s, files", names[language - 1]) << language << files;
            QTest::addRow("%s, folder", names[language - 1]) << language << oneFolder;
        }
    }

    void columnHeadersShowWhole()
    {
        QFETCH(int, language);
        QFETCH(Ask, ask);
        const InstalledTranslation translation(language);
        const QTemporaryDir folder;
        QStringList cut = {"no dialog"};
        QElapsedTimer waited;
        waited.start();
        watchModals([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            dialog->setViewMode(QFileDialog::Detail);
            cut = cutHeaders(*dialog);
            if (!cut.isEmpty() && waited.elapsed() < deadlineMs)
                return false;
            dialog->reject();
            return true;
        });
        ask(folder.path());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void handsBackTheChoice()
    {
        const QTemporaryDir folder;
        const QString video = folder.filePath("clip.mp4");
        QVERIFY(QFile(video).open(QIODevice::WriteOnly));
        const QString filters = "Pictures (*.png)\nVideos (*.mp4)";
        QString filter = "Videos (*.mp4)";
        answerWith(video);
        QCOMPARE(chooseFiles(nullptr, "Open", folder.path(), filters, &filter), QStringList{video});
        QCOMPARE(filter, QString("Videos (*.mp4)"));

        answerWith(folder.path());
        QCOMPARE(chooseFolder(nullptr, "Folder", folder.path()), folder.path());

        answerNextModal<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
        QCOMPARE(chooseFile(nullptr, "Picture", folder.path(), filters), QString());
    }

private:
    // Types 'path' into the next file dialog and opens it, as often as the
    // dialog, still reading its folder, stays open.
    static void answerWith(const QString &path)
    {
        watchModals([path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            auto *nameEdit = dialog->findChild<QLineEdit *>("fileNameEdit");
            nameEdit->setText(path);
            QTest::keyClick(nameEdit, Qt::Key_Return);
            return !dialog->isVisible();
        });
    }
};

QTEST_MAIN(FolderDialogTest)
#include "test_widgets_folderdialog.moc"
