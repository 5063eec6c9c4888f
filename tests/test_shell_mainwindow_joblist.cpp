// Editing the job list through the main window: the buttons, menu entries and
// context entries reach the list operations, and the controls follow the list.
#include "addfixture.h"
#include "consolemessages.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"
#include "listfixture.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "urlrecorder.h"
#include "windowfixture.h"
#include "deadline.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {
// Collects the Name column of the top-level rows, top to bottom, so a test can compare the list's
// order and contents in one check; members inside a merge group are children and are left out.
QStringList rowNames(const QTreeWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names << list->topLevelItem(row)->text(JobColumn::Name);
    return names;
}
}

// Each test runs on a fresh main window from WindowFixture that init fills with three jobs and
// cleanup closes again, so no test sees another's rows, selection or settings; every *_data
// function repeats its test once per row it adds.
class AddListEditingTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        openWindow();
        // The list's starting state is set up here: the three added jobs become the rows, the list
        // is shown and the frameBackPic frame is hidden; the removal and clearing tests check that
        // emptying the list turns both of these back.
        list = window->findChild<myTreeWidget *>("treeWidget");
        jobs = addJobs(list, 3);
        list->show();
        window->findChild<QWidget *>("frameBackPic")->hide();
    }
    void cleanup() { closeWindow(); }

    // Each row names a button or an action; use() looks for a button of that name first and falls
    // back to an action, so one test body serves all three ways in.
    void removeThroughEveryEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("button") << "pushButtonRemove";
        QTest::newRow("Edit menu") << "removeAction";
        QTest::newRow("context menu") << "deleteContextAction";
    }
    void removeThroughEveryEntry()
    {
        QFETCH(QString, entry);
        selectRows(list, {jobs[0], jobs[2]});
        use(entry);
        // Removing the first and third of the three jobs leaves only the middle one.
        QCOMPARE(rowNames(list), QStringList({"clip1.mp4"}));
        QVERIFY(!widget("pushButtonRemove")->isEnabled()); // nothing selected any more

        // setCurrentItem with its default command also selects the row, so Remove is enabled again
        // and the second use removes the last row.
        list->setCurrentItem(list->topLevelItem(0));
        use(entry);
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(list->isHidden());
        QVERIFY(!widget("frameBackPic")->isHidden());
        QVERIFY(!widget("pushButtonClear")->isEnabled());
    }

    void clearThroughEveryEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("button") << "pushButtonClear";
        QTest::newRow("Edit menu") << "clearAllAction";
        QTest::newRow("context menu") << "cleanContextAction";
    }
    void clearThroughEveryEntry()
    {
        QFETCH(QString, entry);
        // Two rows are selected first so Merge is enabled, which makes the later check that
        // clearing disables it mean something.
        selectRows(list, {jobs[0], jobs[1]});
        QVERIFY(widget("mergeFile")->isEnabled());
        use(entry);
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(list->isHidden());
        QVERIFY(!widget("frameBackPic")->isHidden());
        for (const char *name : {"mergeFile", "pushButtonRemove", "pushButtonClear", "pushButtonProperties",
                                 "pushButtonRename"})
            QVERIFY2(!widget(name)->isEnabled(), name);
    }

    // The row whose output name was being edited goes; renaming another row
    // afterwards must not reach the removed one.
    void removedRowLeavesNoEditorBehind()
    {
        list->setCurrentItem(jobs[0]);
        use("pushButtonRename");
        QVERIFY(list->isPersistentEditorOpen(jobs[0], JobColumn::OutputFile));
        use("pushButtonRemove");

        // After the removal, the former second row has moved up to the top.
        QTreeWidgetItem *next = list->topLevelItem(0);
        list->setCurrentItem(next);
        use("pushButtonRename");
        QVERIFY(list->isPersistentEditorOpen(next, JobColumn::OutputFile));
        // Clearing while the new editor is still open checks that the list can be emptied with an
        // editor on one of its rows.
        use("pushButtonClear");
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    void renameThroughTheEditor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outputPath");
        // Rows in order: a plain name is taken into /out; a name holding a slash is refused with a
        // warning; clip1.mp4 is the output of the second job, so it clashes and is refused; a
        // blank name leaves the path as it was and raises no warning.
        QTest::addColumn<QString>("warning"); // the beginning of the one told, empty: none
        QTest::newRow("accepted") << "holiday.mkv" << "/out/holiday.mkv" << "";
        QTest::newRow("folder separator") << "sub/holiday.mkv" << "/out/clip0.mp4"
                                          << "The name \"sub/holiday.mkv\" holds a \"/\"";
        QTest::newRow("another job's output") << "clip1.mp4" << "/out/clip0.mp4" << "Another job already writes to";
        QTest::newRow("blank") << "  " << "/out/clip0.mp4" << "";
    }
    void renameThroughTheEditor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, outputPath);
        QFETCH(QString, warning);
        const ConsoleMessages console;
        window->show(); // on the screen, as the user's: the closing editor hands its focus on
        list->setCurrentItem(jobs[0]);
        use("pushButtonRename");
        // The editor sits as the index widget of the first row's Output File cell; qobject_cast
        // gives null if that widget is not a QLineEdit, and the QVERIFY below then fails.
        auto *editor = qobject_cast<QLineEdit *>(list->indexWidget(list->model()->index(0, JobColumn::OutputFile)));
        QVERIFY(editor);
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return); // the editor commits on the next turn of the event loop

        // QTRY waits for the commit that only happens on a later turn of the event loop; checking
        // straight after the key press would still see the editor open.
        QTRY_VERIFY_WITH_TIMEOUT(!list->isPersistentEditorOpen(jobs[0], JobColumn::OutputFile), deadlineMs);
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), outputPath);
        // The cell shows only the file name of the stored path, for example holiday.mkv for
        // /out/holiday.mkv.
        QCOMPARE(jobs[0]->text(JobColumn::OutputFile), QFileInfo(outputPath).fileName());
        QCOMPARE(console.messages(), QStringList()); // the editor closes after the view has taken its text
        QStringList warnings;
        // Message boxes are gathered whether or not they are visible, so a warning that was shown
        // and then closed still counts; exactly one is expected when a warning is named, and none
        // otherwise.
        for (const QMessageBox *box : window->findChildren<QMessageBox *>())
            warnings << box->text();
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
    }

    // The program writes the Output File cell itself (a profile change gives
    // it its extension, a finished job its final name): only what the user
    // typed into the cell's editor is a rename, so such a change neither
    // renames the job nor warns, whether or not the editor is open.
    void programChangesNeverRename_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("editorOpen");
        QTest::newRow("a free name") << "holiday.mkv" << false;
        QTest::newRow("another job's name") << "clip1.mp4" << false;
        QTest::newRow("another job's name, editor open") << "clip1.mp4" << true;
    }
    void programChangesNeverRename()
    {
        QFETCH(QString, written);
        QFETCH(bool, editorOpen);
        list->setCurrentItem(jobs[0]);
        if (editorOpen)
            use("pushButtonRename");
        // Text and tooltip are written straight onto the item, as the program itself would write
        // them, with no editor commit behind the change.
        jobs[0]->setText(JobColumn::OutputFile, written);
        jobs[0]->setToolTip(JobColumn::OutputFile, written);

        // Even a free name such as holiday.mkv must leave the stored path unchanged.
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), QString("/out/clip0.mp4"));
        for (const QMessageBox *box : window->findChildren<QMessageBox *>())
            QVERIFY2(!box->isVisible(), qPrintable(box->text()));
    }

    // At the window's first size the Output File column lies beyond the
    // list's right edge: Rename brings it into view, and the editor fills its
    // cell and takes the keys.
    void renameEditorShowsWholeWithTheFocus()
    {
        window->show();
        // The window must be active, or no widget in it can hold the keyboard focus the test waits
        // for below.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        list->setCurrentItem(jobs[2]);
        use("pushButtonRename");
        QWidget *editor = list->indexWidget(list->model()->index(2, JobColumn::OutputFile));
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), deadlineMs);
        // The cell is where the third row's rectangle meets the Output File column's rectangle;
        // the editor must start at its left edge and lie wholly within the viewport.
        const QRect cell = list->visualItemRect(jobs[2]).intersected(
            list->visualRect(list->model()->index(2, JobColumn::OutputFile)));
        QVERIFY(list->viewport()->rect().contains(editor->geometry()));
        QCOMPARE(editor->geometry().left(), cell.left());
        // Two pixels of slack allow for a frame around the cell; the 100 pixel floor stops a cell
        // squeezed to almost nothing from passing.
        QVERIFY2(editor->width() >= cell.width() - 2, qPrintable(QString::number(editor->width())));
        QVERIFY(editor->width() >= 100);
    }

    void checkBoxesThroughTheWindow()
    {
        auto *checkAll = window->findChild<QCheckBox *>("checkAll");
        checkAll->click();
        // The first click checks every job and the second unchecks them all, so the context action
        // below starts from all unchecked.
        checkAll->click(); // checked, then unchecked
        for (const QTreeWidgetItem *job : jobs)
            QCOMPARE(job->checkState(JobColumn::Check), Qt::Unchecked);

        window->findChild<QAction *>("selectAllContextAction")->trigger();
        for (const QTreeWidgetItem *job : jobs)
            QCOMPARE(job->checkState(JobColumn::Check), Qt::Checked);

        list->setCurrentItem(jobs[1]);
        jobs[0]->setCheckState(JobColumn::Check, Qt::Unchecked);
        // The check-all box follows single boxes only through the idle poll, so the test waits for
        // it rather than reading it at once.
        QTRY_COMPARE_WITH_TIMEOUT(checkAll->checkState(), Qt::PartiallyChecked, deadlineMs);
        jobs[0]->setCheckState(JobColumn::Check, Qt::Checked);
        QTRY_COMPARE_WITH_TIMEOUT(checkAll->checkState(), Qt::Checked, deadlineMs);
    }

    void controlsFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // One selected job enables every per-job control but not Merge, which needs two; two jobs
        // enable Merge but disable the controls that act on a single job; with nothing selected
        // only Clear stays on.
        QTest::newRow("one job") << QList<int>{1}
                                 << QStringList{"pushButtonProperties", "pushButtonRename", "pushButtonRemove",
                                                "editVideo", "SettingButton"}
                                 << QStringList{"mergeFile"};
        QTest::newRow("two jobs") << QList<int>{0, 2} << QStringList{"mergeFile", "pushButtonRemove", "pushButtonClear"}
                                  << QStringList{"pushButtonProperties", "pushButtonRename", "editVideo"};
        QTest::newRow("none") << QList<int>{} << QStringList{"pushButtonClear"}
                              << QStringList{"mergeFile", "pushButtonRemove", "pushButtonProperties"};
    }
    void controlsFollowTheSelection()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        // The third job is selected before anything else, so the "none" row, which expects Remove
        // to be disabled, checks that this earlier selection is gone once selectRows has run.
        jobs[2]->setSelected(true);
        QList<QTreeWidgetItem *> rows;
        for (int row : selected)
            rows << jobs[row];
        // NoUpdate makes the first chosen job current without touching the selection, so the
        // selection comes only from selectRows.
        if (!rows.isEmpty())
            list->setCurrentItem(rows.first(), 0, QItemSelectionModel::NoUpdate);
        selectRows(list, rows);
        for (const QString &name : enabled)
            QVERIFY2(widget(name)->isEnabled(), qPrintable(name));
        for (const QString &name : disabled)
            QVERIFY2(!widget(name)->isEnabled(), qPrintable(name));
    }

    void mergeThroughEveryEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("button") << "mergeFile";
        QTest::newRow("Edit menu") << "mergeAction";
    }
    void mergeThroughEveryEntry()
    {
        QFETCH(QString, entry);
        selectRows(list, {jobs[0], jobs[2]});
        use(entry);
        // The three rows stay and the new group is appended as a fourth top-level row that holds
        // the two merged jobs as its children.
        QCOMPARE(list->topLevelItemCount(), 4);
        const QTreeWidgetItem *group = list->topLevelItem(3);
        QCOMPARE(group->text(JobColumn::Check), mergeGroupMarker);
        QCOMPARE(group->text(JobColumn::Name), QString("merge1"));
        QCOMPARE(group->childCount(), 2);
        QCOMPARE(group->text(JobColumn::Original), QString("00:02:00"));
        QCOMPARE(JobRow::of(group).outputPath(), QString("/out/newmerge1.mp4"));
        // Merging clears the selection, and with it Merge is disabled again.
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!widget("mergeFile")->isEnabled());
    }

    // Adding files resets the rows: jobs can be dragged, groups take drops.
    void addingKeepsGroupsOpenForDrops()
    {
        selectRows(list, {jobs[0], jobs[1]});
        use("mergeFile");
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("audio.wav"))});
        // Three jobs, the group and the dropped audio file make five rows; the group is at index 3
        // and the new job at index 4.
        QCOMPARE(list->topLevelItemCount(), 5);
        const QTreeWidgetItem *group = list->topLevelItem(3);
        QVERIFY(group->flags() & Qt::ItemIsDropEnabled);
        QVERIFY(list->topLevelItem(4)->flags() & Qt::ItemIsDragEnabled);
        QVERIFY(!(list->topLevelItem(4)->flags() & Qt::ItemIsDropEnabled));
        QVERIFY(!(list->topLevelItem(4)->flags() & Qt::ItemIsEditable));
    }

    void propertiesOfAProbedJob_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("button") << "pushButtonProperties";
        QTest::newRow("File menu") << "propertiesAction";
        QTest::newRow("context menu") << "fileInfoContextAction";
    }
    void propertiesOfAProbedJob()
    {
        QFETCH(QString, entry);
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("mpeg4_mp3.avi"))});
        // The dropped file is appended as the fourth row and made current, so Properties acts on
        // it.
        QCOMPARE(list->currentItem(), list->topLevelItem(3));
        QStringList shown;
        ModalAnswers answers;
        // The handler runs once the properties dialog is open: it reads the five probe labels and
        // then accepts the dialog so that use() can return.
        answers.then([&shown](QWidget *modal) {
            for (const char *name : {"labelInputFileFormat", "labelInputFileResolution", "labelInputVideoCodec",
                                     "labelInputAudioCodec", "labelInputVideoFrame"})
                shown << modal->findChild<QLabel *>(name)->text();
            qobject_cast<QDialog *>(modal)->accept();
        });
        use(entry);
        QCOMPARE(shown, QStringList({"avi", "320x240", "mpeg4", "mp3", "25fps"}));
    }

    void browseMovesTheCurrentJobApart()
    {
        QTemporaryDir folder;
        // The second job is given the path the first job would get in the chosen folder, so Browse
        // has to pick a different name for the first job.
        JobRow(jobs[1]).setOutputPath(folder.filePath("clip0.mp4")); // already written there by another job
        list->setCurrentItem(jobs[0]);
        ModalAnswers answers;
        answers.then(chooseInFileDialog(folder.path()));
        use("browsePushButton");

        QCOMPARE(window->findChild<QLineEdit *>("PathLine")->text(), folder.path());
        QCOMPARE(SettingsFile().value(SettingsKey::Output).toString(), folder.path());
        const QString moved = JobRow::of(jobs[0]).outputPath();
        QCOMPARE(QFileInfo(moved).absolutePath(), folder.path());
        QVERIFY(moved != JobRow::of(jobs[1]).outputPath());
        QCOMPARE(jobs[0]->text(JobColumn::OutputFile), QFileInfo(moved).fileName());
        // Only the current job moves; the third job keeps its path under /out.
        QCOMPARE(JobRow::of(jobs[2]).outputPath(), QString("/out/clip2.mp4"));
    }

    void cancelledBrowseChangesNothing()
    {
        list->setCurrentItem(jobs[0]);
        const QString before = window->findChild<QLineEdit *>("PathLine")->text();
        ModalAnswers answers;
        answers.then(cancelFileDialog());
        use("browsePushButton");
        QCOMPARE(window->findChild<QLineEdit *>("PathLine")->text(), before);
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), QString("/out/clip0.mp4"));
        // isNull shows the Output key was never written, so each test starts with a settings file
        // that has no Output value.
        QVERIFY(SettingsFile().value(SettingsKey::Output).isNull());
    }

    // A folder typed into the line and confirmed does what Browse does: a
    // missing one is made, and it is saved and given to the current job. One
    // that cannot take files is told, and the line shows the job's folder again.
    void typedFolderIsTakenAsBrowsed_data()
    {
        // Each typed value is joined onto the fresh temporary folder, except "relative", which is
        // typed as it stands; an empty value means the temporary folder itself.
        QTest::addColumn<QString>("typed"); // under a fresh folder
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("taken");
        QTest::newRow("existing, Return") << "" << "Return" << true;
        QTest::newRow("missing, leaving the line") << "new/out" << "Tab" << true;
        QTest::newRow("a file, Return") << "file.txt" << "Return" << false;
        QTest::newRow("not a full path, leaving the line") << "relative" << "Tab" << false;
    }
    void typedFolderIsTakenAsBrowsed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(bool, taken);
        QTemporaryDir base;
        QFile file(base.filePath("file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // cleanPath drops the trailing slash that filePath("") leaves, so the folder typed for the
        // first row matches the text the line shows afterwards.
        const QString folder = typed == "relative" ? typed : QDir::cleanPath(base.filePath(typed));
        list->setCurrentItem(jobs[0]);
        window->show();
        window->activateWindow();
        // An active window lets Tab move the focus out of the line, so the line loses focus and
        // the folder counts as confirmed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *line = window->findChild<QLineEdit *>("PathLine");
        QTRY_VERIFY_WITH_TIMEOUT(line->isEnabled(), deadlineMs); // jobs checked: the idle poll enables the line
        line->setFocus(Qt::MouseFocusReason);
        // Selecting everything first makes the typed text replace /out instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, folder);
        QTest::keyClick(line, confirm == "Return" ? Qt::Key_Return : Qt::Key_Tab);

        const auto told = [this] {
            for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
                if (box->isVisible() && box->text().contains("cannot take the converted files"))
                    return true;
            }
            return false;
        };
        QCOMPARE(told(), !taken);
        // For the "new/out" row this shows the missing folder was made; a file or a relative name
        // must not end up as a directory.
        QCOMPARE(QFileInfo(folder).isDir(), taken);
        // A refused folder puts the job's own folder, /out, back in the line.
        QCOMPARE(line->text(), taken ? folder : QString("/out"));
        QCOMPARE(SettingsFile().value(SettingsKey::Output).toString(), taken ? folder : QString());
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), taken ? folder + "/clip0.mp4" : QString("/out/clip0.mp4"));
        QCOMPARE(JobRow::of(jobs[1]).outputPath(), QString("/out/clip1.mp4"));
    }

    void openShowsTheOutputFolder()
    {
        UrlRecorder catcher;
        // While it is registered, file URLs passed to QDesktopServices::openUrl are sent to the
        // catcher's open slot instead of the desktop; it is removed at once so later tests are not
        // affected.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        use("openPushButton");
        QDesktopServices::unsetUrlHandler("file");
        const QString folder = window->findChild<QLineEdit *>("PathLine")->text();
        // Exactly one URL is expected, the folder shown in the path line.
        QCOMPARE(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(folder)}));
    }

    void contextMenuOnARow()
    {
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        widget("ConvertePushButton")->setEnabled(true);
        list->setCurrentItem(jobs[0]);
        QStringList entries;
        // The timer is started before the signal so it can read the menu while it is open; if no
        // popup is active after 50 ms, nothing is recorded and the comparison below fails.
        QTimer::singleShot(50, this, [&entries] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction *action : menu->actions())
                entries << (action->isSeparator() ? "--" : action->text() + (action->isEnabled() ? "" : " (off)"));
            menu->close();
        });
        emit list->customContextMenuRequested(list->visualItemRect(jobs[0]).center());
        QCOMPARE(entries, QStringList({"&Add Files...", "&Del", "C&lean", "--", "Selec&t All", "--", "File In&formation"}));
    }

private:
    QWidget *widget(const QString &name) const
    {
        auto *found = window->findChild<QWidget *>(name);
        // qFatal stops the whole run with the missing name, which is clearer than a crash on a
        // null widget later.
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    // Presses the button or triggers the action of that name; either must be enabled.
    void use(const QString &name)
    {
        if (auto *button = window->findChild<QAbstractButton *>(name)) {
            QVERIFY2(button->isEnabled(), qPrintable(name));
            button->click();
            return;
        }
        auto *action = window->findChild<QAction *>(name);
        // QVERIFY2 only returns from this helper, not from the calling test, so a failed check
        // here is followed by the rest of the caller's checks.
        QVERIFY2(action && action->isEnabled(), qPrintable(name));
        action->trigger();
    }

    // init sets list and fills jobs with the three added rows in list order; the tests refer to
    // them by index 0 to 2.
    myTreeWidget *list = nullptr;
    QList<QTreeWidgetItem *> jobs;
};

QTEST_MAIN(AddListEditingTest)
#include "test_shell_mainwindow_joblist.moc"
