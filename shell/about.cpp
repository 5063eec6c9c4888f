#include "about.h"

#include "language.h"
#include "settings.h"
#include "ui_about.h"
#include "version.h"

#include <QDesktopServices>
#include <QDir>

namespace {
const QString productName = QStringLiteral("Velt TS Converter");

QString linkHtml(const QUrl &url)
{
    const QString address = url.toString().toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\">%1</span></a>")
        .arg(address);
}
}

QUrl homePageUrl()
{
    const QString address = AppSettings().value(SettingsKey::HomePage).toString();
    if (address.isEmpty())
        return QUrl::fromLocalFile(QDir::current().absoluteFilePath("README.md"));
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
    applyLanguage();
}

about::~about() = default;

void about::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        refreshInfo();
    });
}

void about::refreshInfo()
{
    setVersion(QString());
    ui->labeltext->setText(productName);
    setWindowTitle(tr("About"));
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
    const QString link = linkHtml(homePageUrl());
    ui->labelSupport->setText(tr("Support Center: ") + link);
    ui->labelHomePage->setText(tr("HomePage:       ") + link);
}

void about::on_closeButton_clicked()
{
    close();
}

void about::on_closeBun_clicked()
{
    close();
}

void about::on_labelHomePage_linkActivated(const QString &)
{
    openHomePage();
}

void about::on_labelSupport_linkActivated(const QString &)
{
    openHomePage();
}
