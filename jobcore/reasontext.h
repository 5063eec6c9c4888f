#pragma once
// A text for the user kept as its English original and the parts filled into
// it, so that it reads in whichever language is in force when it is shown:
// a job row keeps its failure reason so, and a language switch relabels it.
#include <QByteArray>
#include <QString>
#include <QStringList>

class ReasonText {
public:
    ReasonText() = default;
    // 'source' is marked for translation in 'context' (QT_TRANSLATE_NOOP);
    // 'parts' fill its %1, %2, ... as they are, untranslated.
    ReasonText(const char *context, const char *source, const QStringList &parts = {});

    bool isEmpty() const { return source.isEmpty(); }
    // In the language of the translators installed now.
    QString text() const;

    // The stored form, and back; a list that is no stored form reads empty.
    QStringList toStringList() const;
    static ReasonText fromStringList(const QStringList &stored);

private:
    QByteArray context;
    QByteArray source;
    QStringList parts;
};
