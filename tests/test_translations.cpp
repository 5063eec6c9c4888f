// Every translation source is complete: each text has a finished, non-empty
// translation, all four files list the same texts, and those are the texts the
// code and the forms hold now (refreshing the sources would change nothing).
// No English is left in the other languages, and every window shows each of its
// texts whole in every language.
#include "catalogue/combobox.h"
#include "catalogue/itemdelegate.h"
#include "catalogue/listview.h"
#include "catalogue/model.h"
#include "catalogue/profileroles.h"
#include "editor/fontsetting.h"
#include "editor/nextplayer.h"
#include "jobs/errfiledialog.h"
#include "jobs/jobrow.h"
#include "jobs/videoinfo.h"
#include "parameters/saveasdialog.h"
#include "parameters/settingdialog.h"
#include "settings/settings.h"
#include "shell/about.h"
#include "shell/exitdialog.h"
#include "shell/mainwindow.h"
#include "shell/openprogress.h"
#include "shell/preferencedialog.h"
#include "shell/startdlg.h"
#include "shell/startup.h"
#include "shell/version.h"
#include "testmedia.h"
#include "widgets/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSet>
#include <QStandardItem>
#include <QTabWidget>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <memory>

namespace {
const QStringList translationSources = {"lang_EN.ts", "lang_DE.ts", "lang_FR.ts", "lang_JP.ts"};

QString sourcePath(const QString &fileName)
{
    return QStringLiteral(TRANSLATIONS_SOURCE_DIR "/") + fileName;
}

QDomDocument readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QDomDocument document;
    if (!document.setContent(&file))
        qFatal("%s is not well-formed", qPrintable(file.fileName()));
    return document;
}

bool hasText(const QDomElement &translation)
{
    const QDomNodeList forms = translation.elementsByTagName("numerusform");
    if (forms.isEmpty())
        return !translation.text().isEmpty();
    for (int i = 0; i < forms.size(); ++i) {
        if (forms.at(i).toElement().text().isEmpty())
            return false;
    }
    return true;
}

struct Survey {
    QSet<QString> texts;    // "context | source"
    QStringList problems;
    QSet<QString> sameAsSource;  // sources whose translation reads the same
};

Survey survey(const QDomDocument &document)
{
    Survey result;
    const QDomNodeList contexts = document.documentElement().elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString contextName = context.firstChildElement("name").text();
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message")) {
            const QString text = contextName + " | " + message.firstChildElement("source").text();
            const QDomElement translation = message.firstChildElement("translation");
            const QString type = translation.attribute("type");
            if (type == "vanished" || type == "obsolete")
                continue;
            result.texts.insert(text);
            if (translation.isNull() || !type.isEmpty() || !hasText(translation))
                result.problems.append(text);
            else if (translation.text() == message.firstChildElement("source").text())
                result.sameAsSource.insert(message.firstChildElement("source").text());
        }
    }
    return result;
}

// Texts that read the same in a language as in English: names, file formats,
// symbols, and words the language shares with English.
const QSet<QString> sameEverywhere = {"OK", "TIFF", "BMP", "PNG", "T", "Velt TS Converter", "SDL_OpenAudio: %1\n"};
const QHash<QString, QSet<QString>> sameInLanguage = {
    {"lang_DE.ts",
     {"Video", "Videos", "Audio", "Bitrate", "Name", "Status", "Original", "&Support", "Start:", "Text", "Horizontal",
      "Information", "Mono", "Stereo", "Version: ", "Version: %1"}},
    {"lang_FR.ts", {"Audio", "Original", "Horizontal", "Vertical", "Information", "Mono"}},
    {"lang_JP.ts", {}},
};

// The translations of the texts of 'contextName'.
QStringList translationsOf(const QDomDocument &document, const QString &contextName)
{
    QStringList translations;
    const QDomNodeList contexts = document.documentElement().elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        if (context.firstChildElement("name").text() != contextName)
            continue;
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message"))
            translations << message.firstChildElement("translation").text();
    }
    return translations;
}

// The first term (before any comma or bracket) in 'column' of the glossary's
// row for 'english'.
QString glossaryTerm(const QString &english, int column)
{
    QFile glossary(sourcePath("GLOSSARY.md"));
    if (!glossary.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    for (const QString &line : QString::fromUtf8(glossary.readAll()).split('\n')) {
        const QStringList cells = line.split('|');
        if (cells.size() > column && cells[1].trimmed().startsWith(english))
            return cells[column].split(QRegularExpression("[,(]")).first().trimmed();
    }
    return QString();
}

// Whether 'text' holds 'term' anywhere but inside 'allowedWithin'.
bool usesTermOutside(const QString &text, const QString &term, const QString &allowedWithin)
{
    for (qsizetype at = text.indexOf(term, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(term, at + 1, Qt::CaseInsensitive)) {
        bool inside = false;
        for (qsizetype start = std::max<qsizetype>(0, at + term.size() - allowedWithin.size()); start <= at; ++start)
            inside |= text.mid(start, allowedWithin.size()).compare(allowedWithin, Qt::CaseInsensitive) == 0;
        if (!inside)
            return true;
    }
    return false;
}

// ---- Texts that fit ----

// The texts a widget may show: a combo box shows any of its items.
QStringList shownTexts(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return {label->pixmap().isNull() ? label->text() : QString()};
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    QStringList items;
    if (auto *combo = qobject_cast<const QComboBox *>(widget); combo && !combo->isEditable()) {
        for (int item = 0; item < combo->count(); ++item)
            items << combo->itemText(item);
    }
    return items;
}

// Where the widget draws its text (widget coordinates).
QRect textRoom(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QStyle *style = widget->style();
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto *tool = qobject_cast<const QToolButton *>(widget)) {
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.subControls = QStyle::SC_ToolButton;
        if (tool->popupMode() == QToolButton::MenuButtonPopup) {
            option.subControls |= QStyle::SC_ToolButtonMenu;
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
        }
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        return style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
            .adjusted(frame, frame, -frame, -frame);
    }
    QStyleOptionButton option;
    option.initFrom(widget);
    if (qobject_cast<const QCheckBox *>(widget))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget);
    if (qobject_cast<const QRadioButton *>(widget))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
}

// The size the text takes in the widget's font; a label that wraps its words
// wraps them at its own width.
QSize neededSize(const QWidget *widget, const QString &text, const QRect &room)
{
    auto *label = qobject_cast<const QLabel *>(widget);
    const bool wraps = label && label->wordWrap();
    const bool rich = label && (label->textFormat() == Qt::RichText
                                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)));
    if (rich) {
        QTextDocument document;
        document.documentLayout()->setPaintDevice(const_cast<QWidget *>(widget));
        document.setDocumentMargin(0);
        document.setDefaultFont(widget->font());
        document.setHtml(text);
        if (wraps)
            document.setTextWidth(room.width());
        return QSize(std::ceil(document.idealWidth()), std::ceil(document.size().height()));
    }
    const QString shown = label ? text : QString(text).remove(QRegularExpression("&(?!&)"));
    const int flags = wraps ? Qt::TextWordWrap : 0;
    return widget->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, shown).size();
}

// Each visible text of 'window' that its label, button or combo box cannot hold whole.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        auto *label = qobject_cast<const QLabel *>(widget);
        const bool wraps = label && label->wordWrap();
        const QRect room = textRoom(widget);
        for (const QString &text : shownTexts(widget)) {
            if (text.trimmed().isEmpty())
                continue;
            const QSize needed = neededSize(widget, text, room);
            if (needed.width() > room.width() || (wraps && needed.height() > room.height()))
                cut << QString("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(widget->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
        }
    }
    return cut;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

template <typename Window>
WindowMaker plain()
{
    return [] { return std::make_unique<Window>(); };
}

const QList<QPair<const char *, WindowMaker>> windows = {
    {"main window", plain<MainWindow>()},
    {"preferences", plain<preferenceDialog>()},
    {"settings",
     [] {
         auto dialog = std::make_unique<settingDialog>();
         dialog->setProfileFile("android_h264.format.xml");
         return std::unique_ptr<QWidget>(std::move(dialog));
     }},
    {"name prompt", plain<SaveAsDialog>()},
    {"edit", plain<nextPlayer>()},
    {"font", plain<fontSetting>()},
    {"properties", plain<videoInfo>()},
    {"failed files",
     [] {
         auto dialog = std::make_unique<errFiledialog>();
         dialog->setAddedCount(12);
         dialog->setFailedFiles({{"notes.txt", notAddedReason("notes.txt", QString())},
                                  {"letter.doc", notAddedReason("letter.doc", QString())}});
         return std::unique_ptr<QWidget>(std::move(dialog));
     }},
    {"exit", plain<exitDialog>()},
    // The home page link shows the program folder's path, which is a random
    // temporary one here: a fixed path, longer than the link has room for,
    // keeps the shortened link the same from run to run.
    {"about",
     [] {
         SettingsFile().setValue(SettingsKey::HomePage, "/home/someone/Programs/Velt TS Converter/README.md");
         return std::unique_ptr<QWidget>(std::make_unique<about>());
     }},
    {"progress", plain<openProgress>()},
    {"shutdown countdown",
     [] {
         auto dialog = std::make_unique<openProgress>();
         dialog->startShutdownCountdown();
         return std::unique_ptr<QWidget>(std::move(dialog));
     }},
    {"splash", plain<startdlg>()},
    {"main window, converting",
     [] {
         // The progress line as a batch shows it, with its widest values.
         auto window = std::make_unique<MainWindow>();
         const QStringList values = {"labelShowStateB", "100%", "labelShowStateD", "00:00:00",
                                     "labelShowStateF", "00:00:00"};
         for (int index = 0; index < values.size(); index += 2)
             window->findChild<QLabel *>(values[index])->setText(values[index + 1]);
         for (QLabel *label : window->findChild<QWidget *>("widgetProgress")->findChildren<QLabel *>())
             label->setVisible(label->objectName() != "labelShowState");
         return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"properties of a failed job",
     [] {
         auto dialog = std::make_unique<videoInfo>();
         dialog->showFailureReason("x");
         return std::unique_ptr<QWidget>(std::move(dialog));
     }},
};

// The chooser of the settings dialog, or one made in the job list as the main
// window makes it in a job's Profile cell, showing 'catalogue'; 'window' holds it.
ComboBox *placedChooser(bool jobCell, Model *catalogue, std::unique_ptr<QWidget> &window)
{
    if (!jobCell) {
        auto dialog = std::make_unique<settingDialog>();
        dialog->setProfileFile("android_h264.format.xml");
        auto *chooser = dialog->findChild<ComboBox *>("comboBox");
        window = std::move(dialog);
        return chooser;
    }
    window = std::make_unique<MainWindow>();
    auto *jobList = window->findChild<QTreeWidget *>("treeWidget");
    auto *chooser = new ComboBox(catalogue, jobList->viewport());
    chooser->resize(jobList->columnWidth(JobColumn::Profile), chooser->sizeHint().height());
    return chooser;
}

std::shared_ptr<ProfileEntry> widestProfile(const Model &catalogue, const QFontMetrics &metrics)
{
    std::shared_ptr<ProfileEntry> widest;
    for (const std::shared_ptr<ProfileEntry> &entry : catalogue.entries(GroupKey::All)) {
        if (!widest || metrics.horizontalAdvance(entry->text()) > metrics.horizontalAdvance(widest->text()))
            widest = entry;
    }
    return widest;
}

// Where a widget draws its text, in 'window' coordinates: the text's own
// extent, placed in the widget as the widget aligns it.
QRect drawnTextRect(QWidget *widget, QWidget *window)
{
    const QRect room = textRoom(widget);
    QSize extent;
    for (const QString &text : shownTexts(widget)) {
        if (!text.trimmed().isEmpty())
            extent = extent.expandedTo(neededSize(widget, text, room).boundedTo(room.size()));
    }
    if (extent.isEmpty())
        return QRect();
    auto *label = qobject_cast<QLabel *>(widget);
    const Qt::Alignment alignment = label ? label->alignment() : Qt::AlignCenter;
    const QRect drawn = QStyle::alignedRect(widget->layoutDirection(), alignment, extent, room);
    return drawn.translated(widget->mapTo(window, QPoint(0, 0)));
}

bool isAncestor(const QWidget *ancestor, const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Each visible text of 'window' that another visible widget covers or lies
// under: another text, or a widget that is neither a container of the text's
// widget nor inside it. A text over the same text is its shadow; boxes that
// touch by a pixel or two of leading show nothing of one another.
constexpr int visibleOverlap = 3;
QStringList overlappingTexts(QWidget *window)
{
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(window))
            shown << widget;
    }
    QStringList overlapping;
    for (int first = 0; first < shown.size(); ++first) {
        const QRect drawn = drawnTextRect(shown[first], window);
        if (drawn.isEmpty())
            continue;
        for (int second = 0; second < shown.size(); ++second) {
            QWidget *other = shown[second];
            const QRect otherText = drawnTextRect(other, window);
            const bool pairSeenAlready = !otherText.isEmpty() && second <= first;
            if (pairSeenAlready || isAncestor(other, shown[first]) || isAncestor(shown[first], other))
                continue;
            const bool shadow = shownTexts(other) == shownTexts(shown[first]);
            const QRect area = otherText.isEmpty() ? QRect(other->mapTo(window, QPoint(0, 0)), other->size()) : otherText;
            const QRect common = drawn.intersected(area);
            if (!shadow && common.width() >= visibleOverlap && common.height() >= visibleOverlap)
                overlapping << QString("%1 \"%2\" and %3").arg(shown[first]->objectName(), shownTexts(shown[first]).value(0),
                                                                 other->objectName());
        }
    }
    return overlapping;
}
}

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("fileName");
        for (const QString &fileName : translationSources)
            QTest::newRow(qPrintable(fileName)) << fileName;
    }

    void everyTextTranslated()
    {
        QFETCH(QString, fileName);
        const Survey found = survey(readDocument(sourcePath(fileName)));
        QVERIFY2(!found.texts.isEmpty(), "no texts at all");
        QVERIFY2(found.problems.isEmpty(),
                 qPrintable("unfinished or empty: " + found.problems.join("; ")));
    }

    // A text shown in German, French or Japanese reads as in English only where
    // that language says it so too.
    void noEnglishLeft_data()
    {
        QTest::addColumn<QString>("fileName");
        for (const QString &fileName : sameInLanguage.keys())
            QTest::newRow(qPrintable(fileName)) << fileName;
    }

    void noEnglishLeft()
    {
        QFETCH(QString, fileName);
        const QStringList english = survey(readDocument(sourcePath(fileName)))
                                        .sameAsSource.subtract(sameEverywhere)
                                        .subtract(sameInLanguage[fileName])
                                        .values();
        QVERIFY2(english.isEmpty(), qPrintable("left in English: " + english.join("; ")));
    }

    void everyTextFitsItsWidget_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<WindowMaker>("make");
        const QStringList languageNames = {"English", "German", "French", "Japanese"};
        for (int language = 1; language <= 4; ++language) {
            for (const auto &[name, make] : windows)
                QTest::addRow("%s, %s", qPrintable(languageNames[language - 1]), name) << language << make;
        }
    }

    void everyTextFitsItsWidget()
    {
        QFETCH(int, language);
        QFETCH(WindowMaker, make);
        ScratchProgramFolder programFolder;
        registerFontSubstitutions();
        QVERIFY(setSkin(*qApp, "skin.qss"));
        SettingsFile().setValue(SettingsKey::Language, language);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList cut = cutTexts(window.get());
        cut << overlappingTexts(window.get());
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int page = 1; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                cut << cutTexts(tabs->widget(page));
                cut << overlappingTexts(tabs->widget(page));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // In the chooser's popup every group title and every profile name shows
    // whole; a description too long for its row is cut with "…" and then shows
    // whole in the row's tool tip.
    void chooserRowsShowTheirNames_data() { everyWindowHasItsOwnTitle_data(); }

    void chooserRowsShowTheirNames()
    {
        QFETCH(int, language);
        ScratchProgramFolder programFolder;
        registerFontSubstitutions();
        QVERIFY(setSkin(*qApp, "skin.qss"));
        ComboBox chooser;
        chooser.loadCatalogue(catalogueLanguage(language));
        chooser.show();
        chooser.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(chooser.profileList()->window()));
        QStringList cut;
        for (ListView *list : {chooser.groupList(), chooser.profileList()}) {
            if (list == chooser.profileList())
                chooser.catalogueModel()->setGroup(GroupKey::All);
            auto *rows = static_cast<ItemDelegate *>(list->itemDelegate());
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                QStyleOptionViewItem option;
                option.initFrom(list->viewport());
                option.rect = list->visualRect(index);
                const QStringList shown = rows->shownTexts(option, index);
                if (shown.first() != index.data().toString())
                    cut << shown.first();
                if (shown.size() > 1 && shown.last() != index.data(ProfileRole::Description).toString()
                    && !rows->toolTip(option, index).endsWith(index.data(ProfileRole::Description).toString()))
                    cut << shown.last();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // Closed, the chooser of the settings dialog and the one a job gets in its
    // Profile cell show a name within their room: whole, or cut with "…" and
    // then given whole, with its description, in the tool tip.
    void closedChooserCutsLongNames_data() { everyWindowHasItsOwnTitle_data(); }

    void closedChooserCutsLongNames()
    {
        QFETCH(int, language);
        ScratchProgramFolder programFolder;
        registerFontSubstitutions();
        QVERIFY(setSkin(*qApp, "skin.qss"));
        SettingsFile().setValue(SettingsKey::Language, language);
        Model catalogue;
        catalogue.setLanguage(catalogueLanguage(language));
        for (const bool jobCell : {false, true}) {
            std::unique_ptr<QWidget> window;
            ComboBox *chooser = placedChooser(jobCell, &catalogue, window);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const std::shared_ptr<ProfileEntry> widest = widestProfile(catalogue, chooser->fontMetrics());
            QVERIFY(widest);
            // A name twice the widest one is too long for any chooser.
            const QString description = widest->data(ProfileRole::Description).toString();
            const QString overlong = widest->text() + ' ' + widest->text();
            const int room = textRoom(chooser).width() - chooser->iconSize().width();
            for (const auto &[name, wholeTip] : {std::pair{widest->text(), widest->text() + '\n' + description},
                                                 std::pair{overlong, overlong}}) {
                chooser->setItemText(0, name);
                const QString shown = chooser->shownText();
                const QByteArray where = QString("%1: %2").arg(jobCell ? "job cell" : "settings", shown).toUtf8();
                QVERIFY2(chooser->fontMetrics().horizontalAdvance(shown) <= room, where);
                QVERIFY2(shown == name || shown.endsWith(u'…'), where);
                QVERIFY2(chooser->shownToolTip() == (shown == name ? QString() : wholeTip), where);
            }
            QVERIFY(chooser->shownText() != overlong);
        }
    }

    // Each window's title says which window it is: never the form's "Dialog",
    // and no two windows under one name. The name prompt takes its title from
    // the use its owner puts it to.
    void everyWindowHasItsOwnTitle_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("German") << 2;
        QTest::newRow("French") << 3;
        QTest::newRow("Japanese") << 4;
    }

    void everyWindowHasItsOwnTitle()
    {
        QFETCH(int, language);
        ScratchProgramFolder programFolder;
        SettingsFile().setValue(SettingsKey::Language, language);
        QHash<QString, QString> windowOfTitle;
        for (const auto &[name, make] : windows) {
            const std::unique_ptr<QWidget> window = make();
            const QString title = window->windowTitle();
            const QString kind = window->metaObject()->className();
            if (kind == "SaveAsDialog")
                continue;
            QVERIFY2(!title.isEmpty() && title != "Dialog", qPrintable(QString("%1: \"%2\"").arg(name, title)));
            QVERIFY2(windowOfTitle.value(title, kind) == kind,
                     qPrintable(QString("%1 and %2: \"%3\"").arg(windowOfTitle[title], kind, title)));
            windowOfTitle.insert(title, kind);
        }
    }

    // The program has one name: every window, in every language, that names
    // it, in its title or its texts, says "Velt TS Converter".
    void everyWindowSaysOneProductName_data() { everyWindowHasItsOwnTitle_data(); }

    void everyWindowSaysOneProductName()
    {
        QFETCH(int, language);
        ScratchProgramFolder programFolder;
        SettingsFile().setValue(SettingsKey::Language, language);
        QStringList otherNames;
        for (const auto &[name, make] : windows) {
            const std::unique_ptr<QWidget> window = make();
            QStringList texts = {window->windowTitle()};
            for (const QWidget *widget : window->findChildren<QWidget *>())
                texts << shownTexts(widget);
            for (const QString &text : texts) {
                if (QString(text).remove(productName()).contains("Velt", Qt::CaseInsensitive))
                    otherNames << QString("%1: \"%2\"").arg(name, text);
            }
        }
        QVERIFY2(otherNames.isEmpty(), qPrintable(otherNames.join("; ")));
    }

    // The preferences dialog speaks of the program's preferences in the
    // glossary's term, never in the term of a profile's settings (which may be
    // a part of the former, as in Japanese, or contain it, as in German).
    void preferencesUseThePreferencesTerm_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("glossaryColumn");
        QTest::newRow("German") << "lang_DE.ts" << 2;
        QTest::newRow("French") << "lang_FR.ts" << 3;
        QTest::newRow("Japanese") << "lang_JP.ts" << 4;
    }

    void preferencesUseThePreferencesTerm()
    {
        QFETCH(QString, fileName);
        QFETCH(int, glossaryColumn);
        const QString preferences = glossaryTerm("preferences (the program's)", glossaryColumn);
        const QString settings = glossaryTerm("settings (a profile's", glossaryColumn);
        QVERIFY(!preferences.isEmpty() && !settings.isEmpty());
        QStringList misnamed;
        for (const QString &text : translationsOf(readDocument(sourcePath(fileName)), "preferenceDialog")) {
            if (usesTermOutside(text, settings, preferences))
                misnamed << text;
        }
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join("; ")));
    }

    // A text added to or removed from the code without refreshing the sources.
    void sourcesMatchTheCode()
    {
        QTemporaryDir refreshed;
        for (const QString &fileName : translationSources)
            QVERIFY(QFile::copy(sourcePath(fileName), refreshed.filePath(fileName)));
        QProcess refresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TRANSLATIONS_DIR", refreshed.path());
        environment.insert("LUPDATE", LUPDATE_PROGRAM);
        refresh.setProcessEnvironment(environment);
        refresh.start(UPDATE_TRANSLATIONS_SCRIPT, {});
        QVERIFY(refresh.waitForFinished(60000));
        QVERIFY2(refresh.exitStatus() == QProcess::NormalExit && refresh.exitCode() == 0,
                 refresh.readAllStandardError().constData());
        for (const QString &fileName : translationSources) {
            const QSet<QString> current = survey(readDocument(sourcePath(fileName))).texts;
            const QSet<QString> wanted = survey(readDocument(refreshed.filePath(fileName))).texts;
            QVERIFY2(current == wanted,
                     qPrintable(fileName + " is not current, run scripts/update-translations.sh; missing: "
                                + QSet<QString>(wanted).subtract(current).values().join("; ") + "; no longer used: "
                                + QSet<QString>(current).subtract(wanted).values().join("; ")));
        }
    }

    void allFilesListTheSameTexts()
    {
        QSet<QString> all;
        QHash<QString, QSet<QString>> perFile;
        for (const QString &fileName : translationSources) {
            perFile[fileName] = survey(readDocument(sourcePath(fileName))).texts;
            all.unite(perFile[fileName]);
        }
        for (const QString &fileName : translationSources) {
            const QStringList missing = QSet<QString>(all).subtract(perFile[fileName]).values();
            QVERIFY2(missing.isEmpty(), qPrintable(fileName + " lacks: " + missing.join("; ")));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
