#pragma once
// Picks made as the user makes them. A profile is picked in a chooser's popup
// by a click on its entry in the profile list; an entry the catalogue does not
// hold (a profile file made or broken by the test) is put among the chooser's
// recently used ones first. An item of a combo is picked with the keyboard.
#include "catalogue/combobox.h"
#include "catalogue/listview.h"
#include "catalogue/model.h"
#include "catalogue/profileroles.h"

#include <QComboBox>
#include <QPixmap>
#include <QTest>

inline QModelIndex shownProfileEntry(const ComboBox &chooser, const QString &name, const QString &fileName)
{
    const QAbstractItemModel *shown = chooser.profileList()->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex entry = shown->index(row, 0);
        if (entry.data().toString() == name && entry.data(ProfileRole::ProfileFile).toString() == fileName)
            return entry;
    }
    return {};
}

inline void pickProfile(ComboBox *chooser, const QString &name, const QString &fileName)
{
    chooser->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(chooser->profileList()->window()));
    Model *catalogue = chooser->catalogueModel();
    catalogue->setGroup(GroupKey::All);
    QModelIndex entry = shownProfileEntry(*chooser, name, fileName);
    if (!entry.isValid()) {
        catalogue->addRecentItem(GroupKey::Recent, name, QString(), QPixmap(), QString(), fileName);
        catalogue->setGroup(GroupKey::Recent);
        entry = shownProfileEntry(*chooser, name, fileName);
    }
    QVERIFY(entry.isValid());
    ListView *profiles = chooser->profileList();
    profiles->scrollTo(entry);
    QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {}, profiles->visualRect(entry).center());
}

// The combo stands on the item beside 'index', and an arrow key moves to it.
inline void pickWithKeyboard(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index > 0 ? index - 1 : index + 1);
    QTest::keyClick(combo, index > 0 ? Qt::Key_Down : Qt::Key_Up);
}
