#pragma once
// The job list: one top-level row per job (or merge group), children of a group
// are its merged jobs. Accepts drops of its own rows onto merge groups.
#include <QTreeWidget>

class myTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit myTreeWidget(QWidget *parent = nullptr);
};
