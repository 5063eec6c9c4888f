#pragma once
// The about dialog: product name, version and the home page links.
#include "widgets/skinneddialog.h"

#include <QUrl>
#include <memory>

namespace Ui {
class about;
}

// The home page: the address in the setting /config/homePage, or by default
// the README shipped in the program folder, as a local file.
QUrl homePageUrl();

// Opens the home page in the user's browser.
void openHomePage();

class about : public SkinnedDialog {
    Q_OBJECT
public:
    explicit about(QWidget *parent = nullptr);
    ~about() override;

    void applyLanguage();
    void refreshInfo();
    // An empty version stands for the running program's version.
    void setVersion(const QString &version);

private:
    void connectWidgets();
    void showHomePageLinks();

    std::unique_ptr<Ui::about> ui;
};
