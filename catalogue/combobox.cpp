#include "combobox.h"

#include "clearlabel.h"
#include "itemdelegate.h"
#include "listview.h"
#include "model.h"
#include "profileroles.h"
#include "programfolders.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
constexpr int groupColumnWidth = 250;
constexpr int narrowestProfileList = 190;
// Wide enough for a profile's name and the start of its description.
constexpr int narrowestPopup = 560;
// Styles draw the chosen name this far right of its icon at most, and keep
// a pixel clear at each end of it.
constexpr int iconNameGap = 6;
constexpr int nameMargins = 2;
}

ComboBox::ComboBox(QWidget *parent)
    : ComboBox(new Model, parent)
{
    // The user-defined list waits for the catalogue, which brings its group;
    // the recent list is read once, cut to its limit and loaded.
    profileModel->setParent(this);
    loadListIntoModel(lists.cutRecent());
    const ProfileListEntry shown = firstRecentEntry();
    showEntry(shown.text, shown.iconName);
    connect(&lists, &ProfileLists::changed, this, &ComboBox::followLists);
    connect(&lists, &ProfileLists::profileForgotten, this, &ComboBox::dropProfile);
}

ComboBox::ComboBox(Model *catalogue, QWidget *parent)
    : QComboBox(parent)
    , profileModel(catalogue)
    , imagesDir(imagesFolder())
    , lists(ProfileLists::ofFolder(profilesFolder()))
{
    // Set before the panel is built, the sheet reaches its parts as they are
    // made instead of styling them all again.
    setStyleSheet(QStringLiteral("QListView {margin:0px;border:1px solid ;padding:0px;}"));
    buildPopupPanel();
    const ProfileListEntry shown = firstRecentEntry();
    insertItem(count(), QIcon(QPixmap(imagesDir + shown.iconName)), shown.text);
    groupView->setModel(profileModel->groupModel());
    itemView->setModel(profileModel);
    groupView->setMinimumWidth(110);
    connectPanel();
    showDefaultWhenEmpty();
    fitPopupToNames();
}

ComboBox::~ComboBox() = default;

// The popup keeps the combo box's own list view and covers it with the panel.
// Each part is made in the widget it stays in: moving a widget to another
// parent styles it again.
void ComboBox::buildPopupPanel()
{
    QAbstractItemView *popupView = view();
    auto *leftColumn = new QWidget(popupView);
    groupView = new ListView(leftColumn);
    searchEdit = new QLineEdit(leftColumn);
    clearLabel = new ClearLabel(leftColumn);
    itemView = new ListView(popupView);
    groupView->setType(false);
    itemView->setType(true);
    searchEdit->setFixedHeight(30);
    clearLabel->setPixmap(QPixmap(imagesDir + QStringLiteral("searchprofile.png")));

    auto *leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(groupView);
    auto *searchRow = new QHBoxLayout;
    leftLayout->addLayout(searchRow);
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(clearLabel);
    leftColumn->setMaximumWidth(groupColumnWidth);

    auto *panel = new QHBoxLayout(popupView);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(leftColumn);
    panel->addWidget(itemView);
    popupView->setMinimumSize(narrowestPopup, 350);
    popupContainer = popupView->parentWidget();
}

// The profile list is wide enough for the name of every profile, and the popup
// for the list beside the widest group column.
void ComboBox::fitPopupToNames()
{
    int widestRow = 0;
    for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(GroupKey::All))
        widestRow = qMax(widestRow, ItemDelegate::profileRowWidth(itemView->font(), entry->data(Qt::DisplayRole).toString(),
                                                                  entry->data(Qt::DecorationRole).value<QPixmap>().width()));
    itemView->setMinimumWidth(qMax(narrowestProfileList, widestRow + 2 * itemView->frameWidth()));
    QAbstractItemView *popupView = view();
    popupView->setMinimumWidth(qMax(narrowestPopup, groupColumnWidth + itemView->minimumWidth() + 2 * popupView->frameWidth()));
}

void ComboBox::connectPanel()
{
    connect(groupView, &QListView::entered, profileModel, qOverload<const QModelIndex &>(&Model::setGroup));
    connect(searchEdit, &QLineEdit::textChanged, this, &ComboBox::HandleTextChanged);
    connect(searchEdit, &QLineEdit::textChanged, this, &ComboBox::findChange);
    connect(clearLabel, &ClearLabel::clicked, this, &ComboBox::ClearText);
    connect(itemView, &QListView::clicked, this, &ComboBox::itemViewClicked);
    connect(groupView, &QListView::entered, this, &ComboBox::groupViewClicked);
    searchEdit->installEventFilter(this);
    popupContainer->installEventFilter(this);
}

void ComboBox::loadCatalogue(const QString &language, const Model::ProblemsReport &report)
{
    profileModel->setLanguage(language, report);
    loadListIntoModel(lists.defined());
    showDefaultWhenEmpty();
    fitPopupToNames();
}

ProfileListEntry ComboBox::firstRecentEntry() const
{
    const ProfileList recent = profileModel->entries(GroupKey::Recent);
    return recent.isEmpty() ? ProfileListEntry() : listEntryOf(*recent.first());
}

void ComboBox::showNewestProfile()
{
    const ProfileListEntry newest = firstRecentEntry();
    showEntry(newest.text, newest.iconName);
    showDefaultWhenEmpty();
}

// Shows the first general video profile when nothing is shown yet.
void ComboBox::showDefaultWhenEmpty()
{
    if (!itemText(0).isEmpty())
        return;
    const ProfileList fallback = profileModel->entries(GroupKey::Fallback);
    if (!fallback.isEmpty()) {
        const ProfileListEntry first = listEntryOf(*fallback.first());
        showEntry(first.text, first.iconName);
    }
}

// ---- Picking and showing ----

void ComboBox::itemViewClicked(const QModelIndex &index)
{
    const std::shared_ptr<ProfileEntry> picked = profileModel->entry(index);
    if (!picked)
        return;
    hidePopup();
    const QString groupKey = picked->data(ProfileRole::GroupKey).toString();
    setDisplayItem(index);
    const ProfileListEntry values = listEntryOf(*picked);
    // Once recorded, the pick has every chooser read the lists again, this one too.
    lists.recordPick(values);
    if (groupKey != GroupKey::Recent)
        profileModel->addRecentItem(GroupKey::Recent, values.text, values.description,
                                    picked->data(Qt::DecorationRole).value<QPixmap>(), values.iconName,
                                    values.profileFile);
    profileModel->switchGroup(groupKey);
    emit activatedCom(announcedIndex(picked, groupKey));
}

// The picked entry in its group, or its namesake there when the lists were
// read again since; else the picked entry alone, as a search result.
QModelIndex ComboBox::announcedIndex(const std::shared_ptr<ProfileEntry> &picked, const QString &groupKey)
{
    QModelIndex announced = profileModel->indexOf(picked);
    if (!announced.isValid()) {
        for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(groupKey)) {
            if (entry->text() == picked->text())
                return profileModel->indexOf(entry);
        }
        profileModel->showFound({picked});
        announced = profileModel->index(0);
    }
    return announced;
}

void ComboBox::groupViewClicked(const QModelIndex &index)
{
    hoveredGroup = index;
}

void ComboBox::setDisplayItem(const QModelIndex &index)
{
    setItemText(0, index.data(Qt::DisplayRole).toString());
    setItemIcon(0, QIcon(index.data(Qt::DecorationRole).value<QPixmap>()));
}

void ComboBox::showEntry(const QString &text, const QString &iconName)
{
    setItemText(0, text);
    setItemIcon(0, QIcon(QPixmap(imagesDir + iconName)));
}

void ComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = elidedName(option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The name in the room the style leaves it in the edit field, right of the icon.
QString ComboBox::elidedName(const QStyleOptionComboBox &option) const
{
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int iconRoom = option.currentIcon.isNull() ? 0 : option.iconSize.width() + iconNameGap;
    return ItemDelegate::elidedText(font(), option.currentText, field.width() - iconRoom - nameMargins);
}

QString ComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return elidedName(option);
}

QString ComboBox::shownToolTip() const
{
    QStringList whole{currentText(), profileData(currentText(), ProfileRole::Description).toString()};
    whole.removeAll(QString());
    QStringList shown = whole;
    if (!shown.isEmpty())
        shown.first() = shownText();
    return ItemDelegate::cutTextsTip(whole, shown, toolTip());
}

bool ComboBox::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QComboBox::event(event);
    const QString tip = shownToolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this, rect());
    }
    return true;
}

void ComboBox::mousePressEvent(QMouseEvent *e)
{
    emit mousepressCom();
    QComboBox::mousePressEvent(e);
}

void ComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        profileModel->retitleFixedGroups();
    QComboBox::changeEvent(event);
}

// ---- Search ----

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The popup closes on any press reaching it; inside it only the left
    // button may act. A press outside closes it as it should.
    if (watched == popupContainer && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        return press->button() != Qt::LeftButton && popupContainer->rect().contains(press->position().toPoint());
    }
    if (watched != searchEdit || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QComboBox::eventFilter(watched, event);
    // The popup would close on the key and pick nothing.
    const QModelIndex firstHit = profileModel->index(0);
    if (firstHit.isValid())
        itemViewClicked(firstHit);
    return true;
}

void ComboBox::HandleTextChanged(const QString &str)
{
    const QString picture = str.isEmpty() ? QStringLiteral("searchprofile.png") : QStringLiteral("miniwin_clo_d.png");
    clearLabel->setPixmap(QPixmap(imagesDir + picture));
}

void ComboBox::findChange(const QString &text)
{
    if (!profileModel->hasGroup(GroupKey::All))
        return;
    ProfileList found;
    for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(GroupKey::All)) {
        if (entry->data(Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive))
            found.append(entry);
    }
    profileModel->showFound(found);
}

void ComboBox::ClearText()
{
    showPopup();
    searchEdit->clear();
}

void ComboBox::hideWidget()
{
    searchEdit->hide();
    clearLabel->hide();
}

// ---- Lookups ----

QVariant ComboBox::profileData(const QString &name, int role) const
{
    for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(GroupKey::All)) {
        if (entry->data(Qt::DisplayRole).toString() == name)
            return entry->data(role);
    }
    return QVariant();
}

QString ComboBox::getxmlfile(const QString &name) const
{
    return profileData(name, ProfileRole::ProfileFile).toString();
}

bool ComboBox::isNotDefined(const QString &name) const
{
    for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(GroupKey::UserDefined)) {
        if (entry->data(Qt::DisplayRole).toString() == name)
            return false;
    }
    return true;
}

// ---- The list files ----

// The model's group of the list holds the list's entries.
void ComboBox::loadListIntoModel(const ProfileListRead &list)
{
    if (!list.loadable)
        return;
    profileModel->clearGroup(list.groupKey);
    for (const ProfileListEntry &entry : list.entries)
        profileModel->appendItem(list.groupKey, entry.text, entry.description, QPixmap(imagesDir + entry.iconName),
                                 entry.iconName, entry.profileFile);
}

void ComboBox::followLists()
{
    const bool showedUserProfile = !isNotDefined(currentText());
    loadListIntoModel(lists.defined());
    loadListIntoModel(lists.recent());
    if (showedUserProfile && isNotDefined(currentText()))
        showNewestProfile();
    fitPopupToNames();
}

void ComboBox::dropProfile(const QString &profileFile, const QStringList &names)
{
    QStringList dropped = names;
    for (const QString &group : {GroupKey::All, GroupKey::Recent}) {
        for (const std::shared_ptr<ProfileEntry> &entry : profileModel->entries(group)) {
            if (entry->data(ProfileRole::ProfileFile).toString() == profileFile)
                dropped << entry->text();
        }
    }
    dropped.removeDuplicates();
    for (const QString &name : std::as_const(dropped))
        profileModel->removeItemByName(name);
    if (dropped.contains(currentText()))
        showNewestProfile();
    fitPopupToNames();
}
