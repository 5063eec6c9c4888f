#include "errfiledialog.h"

#include "widgets/language.h"
#include "ui_errFiledialog.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {
const QString failedFilesSkin = QStringLiteral("skins/default/errorBackground.png");

// File names are shown as they are, never read as markup; the reason follows
// on a line of its own, in italics, and a little space parts the files.
void appendNotAddedFile(QTextEdit *browser, const NotAddedFile &file)
{
    constexpr int spaceAfterFile = 4;
    QTextCursor cursor(browser->document());
    cursor.movePosition(QTextCursor::End);
    if (!browser->document()->isEmpty())
        cursor.insertBlock();
    QTextBlockFormat spaced;
    spaced.setBottomMargin(spaceAfterFile);
    cursor.setBlockFormat(spaced);
    cursor.insertText(file.path, QTextCharFormat());
    QTextCharFormat reasonFormat;
    reasonFormat.setFontItalic(true);
    cursor.insertText(QString(QChar::LineSeparator) + file.reason, reasonFormat);
}
}

errFiledialog::errFiledialog(QWidget *parent)
    : SkinnedDialog(failedFilesSkin, parent)
    , form(std::make_unique<Ui::errFiledialogForm>())
{
    form->setupUi(this);
    form->buttonBox->hide();
    connect(form->pushButtonOK, &QPushButton::clicked, this, &errFiledialog::accept);
    connect(form->pushButtonCancel, &QPushButton::clicked, this, &errFiledialog::reject);
    connect(form->closeButton, &QToolButton::clicked, this, &errFiledialog::close);
    applySkin();
    applyLanguage();
}

errFiledialog::~errFiledialog() = default;

void errFiledialog::setAddedCount(int count)
{
    addedCount = count;
    form->successLabel->setText(tr("Total %1 file(s) will be added in filelist.").arg(count));
}

void errFiledialog::setFailedFiles(const QList<NotAddedFile> &files)
{
    for (const NotAddedFile &file : files)
        appendNotAddedFile(form->errortextBrowser, file);
    form->errorLabel->setText(tr("The following %1 file(s) can't be added in filelist.").arg(files.size()));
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
