// Qt's own dialogs and the program's dialogs under the skin and in the chosen
// language: every text is readable on what it is drawn on, Qt's standard
// buttons and dialog texts follow the interface language, and the dialogs that
// ask for files or folders open in a folder that exists.
#include "shell/about.h"
#include "shell/mainwindow.h"
#include "shell/preferencedialog.h"
#include "settings/settings.h"
#include "shell/startup.h"
#include "modaldialogs.h"
#include "testmedia.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOption>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
constexpr double readableContrast = 3.0; // the least contrast for text to be read with ease
constexpr double inkContrast = 1.25;     // a pixel this far from the background is part of a glyph

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The lowest contrast of any glyph in 'area' against the area's background
// (its median brightness). Glyphs are the runs of columns holding ink; each
// counts with its strongest pixel, so that anti-aliased edges do not matter.
double weakestGlyphContrast(const QImage &area)
{
    std::vector<double> levels;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            levels.push_back(luminance(area.pixel(x, y)));
    }
    if (levels.empty())
        return 0;
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double background = levels[levels.size() / 2];

    double weakest = std::numeric_limits<double>::infinity();
    double glyph = 0;
    for (int x = 0; x <= area.width(); ++x) {
        double column = 0;
        for (int y = 0; x < area.width() && y < area.height(); ++y)
            column = std::max(column, contrast(luminance(area.pixel(x, y)), background));
        if (column >= inkContrast) {
            glyph = std::max(glyph, column);
        } else if (glyph > 0) {
            weakest = std::min(weakest, glyph);
            glyph = 0;
        }
    }
    return weakest;
}

QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// Where the widget draws its text, inside its frame and borders (widget coordinates).
QRect textArea(const QWidget *widget)
{
    const QStyle *style = widget->style();
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    QStyleOption option;
    option.initFrom(widget);
    if (qobject_cast<const QLineEdit *>(widget))
        return style->subElementRect(QStyle::SE_LineEditContents, &option, widget);
    if (qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton button;
        button.initFrom(widget);
        return style->subElementRect(QStyle::SE_PushButtonContents, &button, widget);
    }
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->contentsRect();
    return widget->rect().adjusted(2, 2, -2, -2);
}

// Each enabled, visible text of 'window' whose glyphs are too faint, with their contrast.
QStringList faintTexts(QWidget *window)
{
    const QImage shot = window->grab().toImage();
    QStringList faint;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || shownText(widget).trimmed().isEmpty())
            continue;
        const QRect area = textArea(widget).translated(widget->mapTo(window, QPoint(0, 0))).intersected(shot.rect());
        const double weakest = weakestGlyphContrast(shot.copy(area));
        if (weakest < readableContrast)
            faint << QString("%1 \"%2\" (%3)").arg(widget->objectName(), shownText(widget)).arg(weakest, 0, 'f', 2);
    }
    return faint;
}

using DialogMaker = std::function<QWidget *(MainWindow &window)>;
}

class StandardDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;

private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        registerFontSubstitutions();
        QVERIFY(setSkin(*qApp, "skin.qss"));
    }

    void cleanup()
    {
        qApp->setStyleSheet(QString());
        programFolder.reset();
    }

    void everyTextIsReadableUnderTheSkin_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("file dialog") << DialogMaker([](MainWindow &window) -> QWidget * {
            auto *dialog = new QFileDialog(&window, "Open", QDir::homePath(), "Videos (*.mp4)");
            dialog->setFileMode(QFileDialog::ExistingFiles);
            return dialog;
        });
        QTest::newRow("folder dialog") << DialogMaker([](MainWindow &window) -> QWidget * {
            auto *dialog = new QFileDialog(&window, "Folder", QDir::homePath());
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
            return dialog;
        });
        QTest::newRow("message box") << DialogMaker([](MainWindow &window) -> QWidget * {
            return new QMessageBox(QMessageBox::Question, "Question", "Stop the conversion?",
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &window);
        });
        QTest::newRow("colour dialog") << DialogMaker([](MainWindow &window) -> QWidget * {
            return new QColorDialog(Qt::white, &window);
        });
        QTest::newRow("font dialog") << DialogMaker([](MainWindow &window) -> QWidget * {
            return new QFontDialog(&window);
        });
        QTest::newRow("about dialog") << DialogMaker([](MainWindow &) -> QWidget * { return new about; });
        QTest::newRow("preferences dialog") << DialogMaker([](MainWindow &) -> QWidget * {
            return new preferenceDialog;
        });
        QTest::newRow("main window") << DialogMaker([](MainWindow &window) -> QWidget * { return &window; });
    }

    void everyTextIsReadableUnderTheSkin()
    {
        QFETCH(DialogMaker, make);
        MainWindow window;
        window.show();
        QWidget *dialog = make(window);
        const std::unique_ptr<QWidget> owned(dialog == &window ? nullptr : dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QStringList faint = faintTexts(dialog);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    }

    // Qt's translations are switched together with ours, and replaced rather
    // than stacked: English after Japanese is English again.
    void standardTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("savedLanguage");
        QTest::addColumn<QStringList>("languageEntries"); // of the Language menu, triggered
        QTest::addColumn<QStringList>("buttons"); // Yes, No, Cancel
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("German saved at start") << 2 << QStringList{} << QStringList{"&Ja", "&Nein", "Abbrechen"}
                                               << "Suchen in:";
        QTest::newRow("German chosen") << 1 << QStringList{"germanAction"} << QStringList{"&Ja", "&Nein", "Abbrechen"}
                                       << "Suchen in:";
        QTest::newRow("French chosen") << 0 << QStringList{"frenchAction"} << QStringList{"&Oui", "&Non", "Annuler"}
                                       << "Voir dans :";
        QTest::newRow("Japanese chosen") << 0 << QStringList{"japaneseAction"}
                                         << QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル"} << "アドレス:";
        QTest::newRow("English after Japanese") << 4 << QStringList{"englishAction"}
                                                << QStringList{"&Yes", "&No", "Cancel"} << "Look in:";
    }

    void standardTextsFollowTheLanguage()
    {
        QFETCH(int, savedLanguage);
        QFETCH(QStringList, languageEntries);
        QFETCH(QStringList, buttons);
        QFETCH(QString, lookIn);
        SettingsFile().setValue(SettingsKey::Language, savedLanguage);
        MainWindow window;
        for (const QString &entry : languageEntries)
            window.findChild<QAction *>(entry)->trigger();

        QMessageBox box(QMessageBox::Question, "Question", "Stop?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        &window);
        QCOMPARE(QStringList({box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                              box.button(QMessageBox::Cancel)->text()}),
                 buttons);
        QFileDialog files(&window);
        QCOMPARE(files.findChild<QLabel *>("lookInLabel")->text(), lookIn);
    }

    // The start folder of the add dialogs is the desktop folder, which a fresh
    // machine may not have: the dialog then opens at home with an empty name box.
    void addFilesDialogOpensAtHomeWithoutDesktopFolder()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).removeRecursively();
        MainWindow window;
        QString openedIn;
        QString typedName = "not read";
        answerNextModal<QFileDialog>([&](QFileDialog &dialog) {
            openedIn = dialog.directory().absolutePath();
            typedName = dialog.findChild<QLineEdit *>("fileNameEdit")->text();
            dialog.reject();
        });
        window.findChild<QToolButton *>("AddFile")->click();
        QCOMPARE(openedIn, QDir::homePath());
        QCOMPARE(typedName, QString());
    }
};

QTEST_MAIN(StandardDialogsTest)
#include "test_shell_standarddialogs.moc"
