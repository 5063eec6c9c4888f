#pragma once
// The name prompt of the settings dialog: a plain framed dialog asking for the
// name of a user-defined profile.
#include <QDialog>

class QLineEdit;
class QLabel;
class QPushButton;

class SaveAsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveAsDialog(QWidget *parent = nullptr);

    // Shows 'proposedName', selected, in the name field.
    void propose(const QString &proposedName);
    void retranslateTexts();

signals:
    // OK with the name as typed.
    void ok(const QString &name);

private:
    QLabel *prompt;
    QLineEdit *nameEdit;
    QPushButton *okBtn;
    QPushButton *exitBtn;
};
