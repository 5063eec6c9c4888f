#pragma once
// Stands in for the desktop's URL handler: install it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open") and read what was opened.
#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};
