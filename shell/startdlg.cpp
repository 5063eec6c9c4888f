#include "startdlg.h"

#include "widgets/language.h"
#include "version.h"
#include "ui_startdlgForm.h"

#include <QApplication>
#include <QFontMetrics>

startdlg::startdlg(QWidget *parent)
    : SkinnedDialog("skins/default/loading.png", parent, SkinTiming::ConstructionAndPaint, Drag::None)
    , ui(new Ui::startdlg)
{
    ui->setupUi(this);
    setProductLabels();
    applySkin();
    applyLanguage();
}

startdlg::~startdlg()
{
    delete ui;
}

void startdlg::setStatusText(const QString &text)
{
    ui->label->clear();
    ui->label->setText(text);
}

void startdlg::setProductLabels()
{
    setWindowTitle(tr("Loading"));
    ui->labelProductName->setText(productName());
    ui->labelProductName2->setText(productName());
    ui->labelVersion->setText(tr("Version: ") + programVersion());
}

void startdlg::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        setProductLabels();
        layOutStatusLine();
    });
}

// "Initializing:" takes the width of its text; the status item follows it.
void startdlg::layOutStatusLine()
{
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(ui->label_2->text());
    ui->label_2->setFixedWidth(captionWidth);
    ui->label->move(ui->label_2->x() + ui->label_2->width() - 2, ui->label->y());
}
