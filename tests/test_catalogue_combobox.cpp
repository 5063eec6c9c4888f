// The profile chooser offscreen, on a copy of the shipped catalogue: pointing
// at a group shows its profiles, the search and Return in it, a click
// announcing the clicked profile, the scroll buttons, how a hovered row is
// painted and how a row too narrow for its texts cuts them.
#include "catalogue/combobox.h"
#include "catalogue/itemdelegate.h"
#include "catalogue/listview.h"
#include "catalogue/model.h"
#include "catalogue/profileroles.h"
#include "catalogue/scrollbtn.h"
#include "cataloguefixture.h"
#include "deadline.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {
QStringList shownTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// A profile row as the catalogue model answers it: its description is its tool tip too.
QModelIndex appendProfileRow(QStandardItemModel &rows, const QString &name, const QString &description)
{
    auto *row = new QStandardItem(name);
    row->setData(description, ProfileRole::Description);
    row->setData(description, Qt::ToolTipRole);
    rows.appendRow(row);
    return row->index();
}

int groupRow(const ComboBox &chooser, const QString &key)
{
    const QStandardItemModel *groups = chooser.catalogueModel()->groupModel();
    for (int row = 0; row < groups->rowCount(); ++row) {
        if (groups->item(row)->data(ProfileRole::GroupKey).toString() == key)
            return row;
    }
    return -1;
}
}

class CatalogueChooserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogueFolder> folder;
    std::unique_ptr<ComboBox> chooser;

    // Moves the pointer onto a group row, as a user pointing at it.
    void hoverGroup(const QString &key)
    {
        ListView *groups = chooser->groupList();
        const QModelIndex row = groups->model()->index(groupRow(*chooser, key), 0);
        QTest::mouseMove(groups->viewport(), groups->visualRect(row).center());
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        folder = std::make_unique<CatalogueFolder>(CatalogueFolder::Start::Shipped);
        chooser = std::make_unique<ComboBox>();
        chooser->loadCatalogue("en");
        chooser->resize(300, 30);
        chooser->show();
        chooser->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(chooser->profileList()->window()));
    }
    void cleanup()
    {
        chooser.reset();
        folder.reset();
    }

    void pointingAtGroupsSwitchesTheList()
    {
        hoverGroup("audio");
        QVERIFY(shownTexts(*chooser->profileList()->model()).contains("MP3 Audio-MPEG Layer 3"));
        QVERIFY(!shownTexts(*chooser->profileList()->model()).contains("MP4 Video-H.264 Video and AAC Audio"));
        hoverGroup("video");
        QCOMPARE(shownTexts(*chooser->profileList()->model()).first(), QString("MP4 Video-H.264 Video and AAC Audio"));
        QTest::mouseMove(chooser->profileList()->viewport(), QPoint(5, 5));
        QCOMPARE(shownTexts(*chooser->profileList()->model()).first(), QString("MP4 Video-H.264 Video and AAC Audio"));
    }

    void searchIgnoresCase()
    {
        chooser->searchLine()->setText("MP");
        const QStringList upper = shownTexts(*chooser->catalogueModel());
        chooser->searchLine()->setText("mp");
        QCOMPARE(shownTexts(*chooser->catalogueModel()), upper);
        QVERIFY(upper.contains("MP4 Video-H.264 Video and AAC Audio"));
        QVERIFY(!upper.contains("WAV Audio-WaveForm Audio"));
        chooser->searchLine()->setText("waveFORM");
        QCOMPARE(shownTexts(*chooser->catalogueModel()), QStringList({"WAV Audio-WaveForm Audio"}));
        chooser->searchLine()->clear();
        QCOMPARE(chooser->catalogueModel()->rowCount(), int(chooser->catalogueModel()->entries(GroupKey::All).size()));
        QCOMPARE(groupRow(*chooser, GroupKey::Found), -1);
    }

    // The announced index yields the profile that was clicked, wherever it
    // was clicked: in all profiles, in a search result or in its own group.
    void clickAnnouncesTheClickedProfile_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("row");
        QTest::newRow("all profiles, last row") << "" << "UNI_ALL" << -1;
        QTest::newRow("search result") << "Audio" << "" << 3;
        QTest::newRow("own group") << "" << "hdvideo" << 1;
    }
    void clickAnnouncesTheClickedProfile()
    {
        QFETCH(QString, search);
        QFETCH(QString, group);
        QFETCH(int, row);
        if (!search.isEmpty())
            chooser->searchLine()->setText(search);
        else
            hoverGroup(group);
        ListView *profiles = chooser->profileList();
        if (row < 0)
            row = profiles->model()->rowCount() - 1;
        profiles->scrollTo(profiles->model()->index(row, 0));
        const QModelIndex clicked = profiles->model()->index(row, 0);
        const QString clickedFile = clicked.data(ProfileRole::ProfileFile).toString();
        const QString clickedText = clicked.data().toString();

        QSignalSpy announced(chooser.get(), &ComboBox::activatedCom);
        QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {}, profiles->visualRect(clicked).center());
        QCOMPARE(announced.size(), 1);
        const QModelIndex index = announced.first().first().toModelIndex();
        QCOMPARE(index.data(ProfileRole::ProfileFile).toString(), clickedFile);
        QCOMPARE(index.data().toString(), clickedText);
        QCOMPARE(chooser->currentText(), clickedText);
        QCOMPARE(chooser->catalogueModel()->entries(GroupKey::Recent).first()->text(), clickedText);
    }

    // Return in the search line picks the first profile shown, as a click
    // would; with nothing found it picks nothing.
    void returnPicksTheFirstHit_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("picked");
        QTest::newRow("one hit") << "waveFORM" << "WAV Audio-WaveForm Audio";
        QTest::newRow("no hit") << "no such profile" << "";
    }
    void returnPicksTheFirstHit()
    {
        QFETCH(QString, search);
        QFETCH(QString, picked);
        const QString shownBefore = chooser->currentText();
        chooser->searchLine()->setText(search);
        QSignalSpy announced(chooser.get(), &ComboBox::activatedCom);
        QTest::keyClick(chooser->searchLine(), Qt::Key_Return);
        QCOMPARE(announced.size(), picked.isEmpty() ? 0 : 1);
        QCOMPARE(chooser->currentText(), picked.isEmpty() ? shownBefore : picked);
        if (!picked.isEmpty())
            QVERIFY(!chooser->view()->isVisible());
    }

    // A text wider than its row ends in "…"; the tool tip then gives the
    // row's texts whole, else it is the description the model gives.
    void longTextsAreCutAndWholeInTheToolTip()
    {
        ItemDelegate delegate;
        delegate.type = true;
        QStandardItemModel rows;
        const QModelIndex index = appendProfileRow(rows, "MP4 Video-H.264 Video and AAC Audio",
                                                   "Played by almost every player and device.");
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, ItemDelegate::profileRowHeight);
        const QStringList cut = delegate.shownTexts(option, index);
        for (const QString &text : cut)
            QVERIFY2(text.endsWith(QChar(0x2026)), qPrintable(text));
        QCOMPARE(delegate.toolTip(option, index),
                 QString("MP4 Video-H.264 Video and AAC Audio\nPlayed by almost every player and device."));

        option.rect.setWidth(2000);
        QCOMPARE(delegate.shownTexts(option, index),
                 QStringList({"MP4 Video-H.264 Video and AAC Audio", "Played by almost every player and device."}));
        QCOMPARE(delegate.toolTip(option, index), QString("Played by almost every player and device."));
    }

    // A chooser made on a catalogue loaded already shows the catalogue's
    // default profile while nothing was used, then the profile picked last in
    // any chooser on that catalogue.
    void chooserOnALoadedCatalogueShowsItsNewestProfile()
    {
        Model *catalogue = chooser->catalogueModel();
        const ComboBox unused(catalogue, nullptr);
        QCOMPARE(unused.currentText(), catalogue->entries(GroupKey::Fallback).first()->text());
        QCOMPARE(unused.catalogueModel(), catalogue);

        hoverGroup("audio");
        const QModelIndex picked = chooser->profileList()->model()->index(1, 0);
        const QString pickedText = picked.data().toString();
        chooser->itemViewClicked(picked);
        const ComboBox afterPick(catalogue, nullptr);
        QCOMPARE(afterPick.currentText(), pickedText);
    }

    // Nor do they close the popup, wherever they press in it.
    void otherButtonsDoNotPick()
    {
        QSignalSpy announced(chooser.get(), &ComboBox::activatedCom);
        ListView *profiles = chooser->profileList();
        ListView *groups = chooser->groupList();
        QTest::mouseClick(profiles->viewport(), Qt::RightButton, {}, profiles->visualRect(profiles->model()->index(0, 0)).center());
        QTest::mouseClick(groups->viewport(), Qt::RightButton, {}, groups->visualRect(groups->model()->index(0, 0)).center());
        QTest::mouseClick(groups->viewport(), Qt::MiddleButton, {}, groups->visualRect(groups->model()->index(0, 0)).center());
        QCOMPARE(announced.size(), 0);
        QVERIFY(profiles->isVisible());
    }

    // The popup is as wide as the longest name needs, no wider once that
    // profile is gone.
    void popupWidthFollowsTheNames()
    {
        QWidget *popup = chooser->profileList()->window();
        const int usualWidth = popup->width();
        chooser->hidePopup();
        hoverGroup("audio");
        const QString longName = "A profile whose very long name needs a much wider popup list";
        chooser->itemViewClicked(chooser->profileList()->model()->index(0, 0));
        const ProfileListEntry newest = listEntryOf(*chooser->catalogueModel()->entries(GroupKey::Recent).first());
        QVERIFY(chooser->listStore().createDefined(newest, longName));
        chooser->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), deadlineMs);
        QVERIFY(popup->width() > usualWidth);
        chooser->hidePopup();

        QVERIFY(chooser->listStore().removeDefined(longName));
        chooser->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), deadlineMs);
        QCOMPARE(popup->width(), usualWidth);
    }

    void scrollButtonsShowOnlyOnOverflow()
    {
        ListView *profiles = chooser->profileList();
        hoverGroup("ipad");
        QVERIFY(!profiles->scrollUpButton()->isVisible());
        QVERIFY(!profiles->scrollDownButton()->isVisible());

        hoverGroup(GroupKey::All);
        QTRY_VERIFY_WITH_TIMEOUT(profiles->scrollDownButton()->isVisible(), deadlineMs);
        QVERIFY(!profiles->scrollUpButton()->isVisible());
        QScrollBar *bar = profiles->verticalScrollBar();
        bar->setValue(1);
        QVERIFY(profiles->scrollUpButton()->isVisible() && profiles->scrollDownButton()->isVisible());
        bar->setValue(bar->maximum());
        QVERIFY(profiles->scrollUpButton()->isVisible());
        QVERIFY(!profiles->scrollDownButton()->isVisible());

        // Resting on the up button scrolls until the pointer leaves it.
        const int before = bar->value();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(profiles->scrollUpButton(), &enter);
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() < before, deadlineMs);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(profiles->scrollUpButton(), &leave);
        const int stopped = bar->value();
        QTest::qWait(3 * ScrollBtn::repeatMs);
        QCOMPARE(bar->value(), stopped);
    }

    // A hovered row is filled blue; the description of a hovered profile row
    // is white, its name is not.
    void hoveredRowsArePaintedBlue()
    {
        ItemDelegate delegate;
        delegate.type = true;
        QStandardItemModel rows;
        appendProfileRow(rows, "Name", "Description");
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, ItemDelegate::profileRowHeight);
        option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        delegate.paint(&painter, option, rows.index(0, 0));
        painter.end();
        QCOMPARE(QColor(image.pixel(150, 10)), ItemDelegate::hoverColour());
        bool whiteText = false;
        for (int y = ItemDelegate::profileRowHeight / 2; y < ItemDelegate::profileRowHeight - 1; ++y)
            for (int x = 0; x < 100; ++x)
                whiteText = whiteText || QColor(image.pixel(x, y)) == QColor(Qt::white);
        QVERIFY(whiteText);
    }
};

QTEST_MAIN(CatalogueChooserTest)
#include "test_catalogue_combobox.moc"
