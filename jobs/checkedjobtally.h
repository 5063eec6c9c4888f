#pragma once
// The number of checked jobs of a list, as checkedJobCount() gives it, kept
// until the list's rows or their check states change. The idle polls ask for
// it many times a second; a long list is scanned again only after a change.
#include <QObject>
#include <optional>

class QTreeWidget;

class CheckedJobTally : public QObject {
    Q_OBJECT
public:
    // Follows 'list' for as long as both live.
    explicit CheckedJobTally(QTreeWidget *list, QObject *parent = nullptr);

    int checkedJobs() const;

private:
    void forget();

    const QTreeWidget *list;
    mutable std::optional<int> counted;
};
