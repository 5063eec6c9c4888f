#pragma once
// The job controls' enabled states, as jobControlStates() gives them, kept
// until the list's selection, its current row or its rows change. The idle
// polls ask for them many times a second; they are worked out again only
// after a change.
#include "joblistediting.h"

#include <QObject>
#include <optional>

class QTreeWidget;

class SelectedJobControls : public QObject {
    Q_OBJECT
public:
    // Follows 'list' for as long as both live.
    explicit SelectedJobControls(QTreeWidget *list, QObject *parent = nullptr);

    JobControlStates states() const;

private:
    void forget();

    const QTreeWidget *list;
    mutable std::optional<JobControlStates> known;
};
