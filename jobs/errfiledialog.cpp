#include "errfiledialog.h"

#include "widgets/language.h"
#include "ui_errFiledialog.h"

#include <QTextCursor>

namespace {
const QString failedFilesSkin = QStringLiteral("skins/default/errorBackground.png");

// File names are shown as they are, never read as markup.
void appendPlainParagraph(QTextEdit *browser, const QString &text)
{
    QTextCursor cursor(browser->document());
    cursor.movePosition(QTextCursor::End);
    if (!browser->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}
}

errFiledialog::errFiledialog(QWidget *parent)
    : SkinnedDialog(failedFilesSkin, parent)
    , form(std::make_unique<Ui::errFiledialogForm>())
{
    form->setupUi(this);
    form->buttonBox->hide();
    applySkin();
    applyLanguage();
}

errFiledialog::~errFiledialog() = default;

void errFiledialog::setAddedCount(int count)
{
    addedCount = count;
    form->successLabel->setText(tr("Total %1 file(s) will be added in filelist.").arg(count));
}

void errFiledialog::setFailedFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        appendPlainParagraph(form->errortextBrowser, path);
    form->errorLabel->setText(tr("The following %1 file(s) can't be added in filelist.").arg(paths.size()));
}

void errFiledialog::clearFailedFiles()
{
    form->errortextBrowser->clear();
}

void errFiledialog::applyLanguage()
{
    relabelInSavedLanguage([this] {
        form->retranslateUi(this);
        retranslateCounts();
    });
}

void errFiledialog::retranslateCounts()
{
    setAddedCount(addedCount);
}

void errFiledialog::on_pushButtonCancel_clicked()
{
    reject();
}

void errFiledialog::on_pushButtonOK_clicked()
{
    accept();
}

void errFiledialog::on_closeButton_clicked()
{
    close();
}
