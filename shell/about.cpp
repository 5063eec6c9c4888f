/*
 * Builds the about dialog: a skinned window with the product name, the running version and two
 * links, both of which open the home page from the settings. The constructor sets up the form,
 * skin and connections, then applyLanguage relabels in the saved language and calls refreshInfo.
 * refreshInfo refills the version, title and links, so they are rebuilt on each relabel.
 */
#include "about.h"

#include "widgets/language.h"
#include "settings/settings.h"
#include "ui_about.h"
#include "version.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace {

// The caption followed by a link to the address in the skin's link colour,
// whose text is shortened in the middle when the whole does not fit the label.
QString captionWithLink(const QLabel &label, const QString &caption, const QUrl &url)
{
    // Example: a 300 px label with a 120 px caption leaves 180 px, and an address wider than that
    // loses its middle to an ellipsis.
    const QFontMetrics metrics(label.font());
    const int room = label.width() - metrics.horizontalAdvance(caption);
    const QString address = url.toString();
    const QString shown = metrics.elidedText(address, Qt::ElideMiddle, room);
    // The text carries markup, so each part is escaped; the href keeps the full address, so the
    // link opens it even when the shown text is shortened.
    return caption.toHtmlEscaped()
        + QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:%3;\">%2</span></a>")
              .arg(address.toHtmlEscaped(), shown.toHtmlEscaped(), label.palette().color(QPalette::Link).name());
}
}

QUrl homePageUrl()
{
    const QString address = AppSettings().homePage();
    // An unset or empty setting falls back to README.md in the current working directory.
    if (address.isEmpty())
        return QUrl::fromLocalFile(QDir::current().absoluteFilePath("README.md"));
    // fromUserInput also accepts a bare host name and gives it a scheme.
    return QUrl::fromUserInput(address);
}

void openHomePage()
{
    QDesktopServices::openUrl(homePageUrl());
}

about::about(QWidget *parent)
    : SkinnedDialog("skins/default/register.png", parent)
    , ui(std::make_unique<Ui::about>())
{
    ui->setupUi(this);
    applySkin();
    ui->closeBun->hide();
    ui->closeButton->setFocusPolicy(Qt::NoFocus);
    connectWidgets();
    // Last, because relabelling runs refreshInfo, which needs the form and skin in place.
    applyLanguage();
}

about::~about() = default;

// Either link opens the home page, whatever address it shows.
void about::connectWidgets()
{
    connect(ui->closeButton, &QToolButton::clicked, this, &about::close);
    connect(ui->closeBun, &QPushButton::clicked, this, &about::close);
    connect(ui->labelHomePage, &QLabel::linkActivated, this, openHomePage);
    connect(ui->labelSupport, &QLabel::linkActivated, this, openHomePage);
}

void about::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        refreshInfo();
    });
}

void about::refreshInfo()
{
    // The empty string selects programVersion().
    setVersion(QString());
    ui->labeltext->setText(productName());
    setWindowTitle(tr("About"));
    // The elision measures each label's width when this runs, not when the dialog was built.
    showHomePageLinks();
}

void about::setVersion(const QString &version)
{
    if (version.isEmpty())
        ui->labelVersion->setText(tr("Version: ") + programVersion());
    else
        ui->labelVersion->setText(tr("Version: %1").arg(version));
}

void about::showHomePageLinks()
{
    const QUrl address = homePageUrl();
    ui->labelSupport->setText(captionWithLink(*ui->labelSupport, tr("Support Center: "), address));
    ui->labelHomePage->setText(captionWithLink(*ui->labelHomePage, tr("HomePage:       "), address));
}
