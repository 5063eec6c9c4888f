#pragma once
// The splash shown while the start-up checks the installation: product name,
// version and the item being checked. It neither moves nor reacts to the mouse.
#include "widgets/skinneddialog.h"

namespace Ui {
class startdlg;
}

class startdlg : public SkinnedDialog {
    Q_OBJECT
public:
    explicit startdlg(QWidget *parent = nullptr);
    ~startdlg() override;

    void setStatusText(const QString &text);
    void setProductLabels();
    // Relabels the dialog in the saved language.
    void applyLanguage();

private:
    void layOutStatusLine();

    Ui::startdlg *ui;
};
