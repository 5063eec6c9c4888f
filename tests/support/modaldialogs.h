#pragma once
// Answering the modal dialogs that code under test runs with exec(): a watch
// polls for the active modal widget and hands it to an answer, from inside the
// dialog's own event loop, so such code can be tested headless.
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Polls every 10 ms; 'answer' returns true once it has dealt with a modal
// widget, which ends the watch. The watch also ends with 'context'.
inline void watchModals(const std::function<bool(QWidget *modal)> &answer, QObject *context = nullptr)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !answer(modal))
            return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

// Accepts each message box shown while 'context' lives, keeping its text in 'told'.
inline void keepMessageBoxTexts(QStringList &told, QObject *context)
{
    watchModals(
        [&told](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                told << box->text();
                box->accept();
            }
            return false;
        },
        context);
}

// Answers the next modal dialog of class Dialog.
template <typename Dialog>
void answerNextModal(std::function<void(Dialog &)> answer, QObject *context = nullptr)
{
    watchModals(
        [answer](QWidget *modal) {
            auto *dialog = qobject_cast<Dialog *>(modal);
            if (dialog)
                answer(*dialog);
            return dialog != nullptr;
        },
        context);
}

// A queue of answers: each step answers the next modal dialog that opens, of
// whatever class, and must close it.
class ModalAnswers : public QObject {
public:
    using Step = std::function<void(QWidget *modal)>;

    ModalAnswers()
    {
        watchModals(
            [this](QWidget *modal) {
                if (!steps.isEmpty())
                    steps.takeFirst()(modal);
                return false;
            },
            this);
    }
    void then(const Step &step) { steps.append(step); }
    bool allAnswered() const { return steps.isEmpty(); }

private:
    QList<Step> steps;
};
