// Languages: the files of each language index, translators, and the dialogs'
// key texts in each language after their relabelling.
#include "shell/about.h"
#include "shell/exitdialog.h"
#include "widgets/language.h"
#include "shell/preferencedialog.h"
#include "settings/settings.h"
#include "testmedia.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {
// Dialogs built after this call read the stored language, as the tests below rely on.
void saveLanguage(int language)
{
    SettingsFile().setValue(SettingsKey::Language, language);
}

// Returns a label's text if a label has that name, otherwise the text of the button with that
// name.
QString textOf(QWidget &dialog, const char *name)
{
    if (auto *label = dialog.findChild<QLabel *>(name))
        return label->text();
    return dialog.findChild<QAbstractButton *>(name)->text();
}
}

class TestPeripheryLanguage : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;

private slots:
    // Every test function and data row gets its own scratch program folder, so a language saved in
    // one does not carry into the next.
    void init() { programFolder = std::make_unique<ScratchProgramFolder>(); }
    void cleanup() { programFolder.reset(); }

    void filesOfEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("welcomePicture");
        // Indexes 1 to 4 have files; 0, 7 and -1 must all give an empty translation and an empty
        // stylesheet.
        QTest::newRow("none") << 0 << QString() << QString();
        QTest::newRow("English") << 1 << "language/lang_EN.qm" << "skins/default/welcome.png";
        QTest::newRow("German") << 2 << "language/lang_DE.qm" << "skins/default/welcome_de.png";
        QTest::newRow("French") << 3 << "language/lang_FR.qm" << "skins/default/welcome_fr.png";
        QTest::newRow("Japanese") << 4 << "language/lang_JP.qm" << "skins/default/welcome_jp.png";
        QTest::newRow("out of range") << 7 << QString() << QString();
        QTest::newRow("negative") << -1 << QString() << QString();
    }

    void filesOfEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, translation);
        QFETCH(QString, welcomePicture);
        QCOMPARE(translationFile(language), translation);
        if (!translation.isEmpty())
            QVERIFY(QTranslator().load(translation));
        // With no picture the stylesheet must be empty, and there is nothing more to check.
        if (welcomePicture.isEmpty()) {
            QVERIFY(welcomeStyleSheet(language).isEmpty());
            return;
        }
        // The picture path is wrapped into a border-image rule for frameBackPic while it is
        // disabled; for German that is skins/default/welcome_de.png.
        QCOMPARE(welcomeStyleSheet(language),
                 "QFrame#frameBackPic:disabled{ border-image: url(" + welcomePicture + ");}");
        // Each welcome picture must be 563 by 461.
        QCOMPARE(QImage(welcomePicture).size(), QSize(563, 461));
    }

    void translationTranslatesWhileInstalled()
    {
        {
            // The German translation applies only while this object exists; once the scope ends,
            // the same lookup gives back the English source text.
            const InstalledTranslation german(int(Language::German));
            QCOMPARE(QCoreApplication::translate("preferenceDialog", "Cancel"), QString("Abbrechen"));
        }
        QCOMPARE(QCoreApplication::translate("preferenceDialog", "Cancel"), QString("Cancel"));
    }

    void dialogsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("aboutTitle");
        QTest::addColumn<QString>("versionPrefix");
        QTest::addColumn<QString>("preferencesTitle");
        QTest::addColumn<QString>("browse");
        QTest::addColumn<QString>("exitQuestion");
        QTest::addColumn<QString>("exitCancel");
        // Index 0 and English must give the same texts.
        QTest::newRow("none") << 0 << "About" << "Version: " << "Preferences" << "Browse..."
                              << "Are you sure you want to exit Velt TS Converter?" << "Cancel";
        QTest::newRow("English") << 1 << "About" << "Version: " << "Preferences" << "Browse..."
                                 << "Are you sure you want to exit Velt TS Converter?" << "Cancel";
        QTest::newRow("German") << 2 << "Über" << "Version: " << "Einstellungen" << "Durchsuchen..."
                                << "Velt TS Converter wirklich beenden?" << "Abbrechen";
        QTest::newRow("French") << 3 << "À propos" << "Version : " << "Préférences" << "Parcourir..."
                                << "Voulez-vous vraiment quitter Velt TS Converter ?" << "Annuler";
        QTest::newRow("Japanese") << 4 << "バージョン情報" << "バージョン: " << "環境設定" << "参照..."
                                  << "Velt TS Converter を\n終了しますか？" << "キャンセル";
    }

    void dialogsInTheSavedLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, aboutTitle);
        QFETCH(QString, versionPrefix);
        QFETCH(QString, preferencesTitle);
        QFETCH(QString, browse);
        QFETCH(QString, exitQuestion);
        QFETCH(QString, exitCancel);
        // Saved before the dialogs are built, so each dialog takes the language when it is
        // constructed.
        saveLanguage(language);

        about aboutDialog;
        QCOMPARE(aboutDialog.windowTitle(), aboutTitle);
        // Only the prefix is compared, since the version number follows it.
        QVERIFY(textOf(aboutDialog, "labelVersion").startsWith(versionPrefix));
        // The product name stays the same in every language.
        QCOMPARE(textOf(aboutDialog, "labeltext"), QString("Velt TS Converter"));

        preferenceDialog preferences;
        QCOMPARE(preferences.windowTitle(), preferencesTitle);
        QCOMPARE(textOf(preferences, "BrowseOutputButton"), browse);

        exitDialog exit;
        QCOMPARE(textOf(exit, "label"), exitQuestion);
        QCOMPARE(textOf(exit, "CancelpushButton"), exitCancel);
    }

    // A dialog kept for the program's whole life follows each change of language.
    void relabellingFollowsTheSavedLanguage()
    {
        saveLanguage(int(Language::German));
        about dialog;
        QCOMPARE(dialog.windowTitle(), QString("Über"));
        saveLanguage(int(Language::French));
        // On an existing dialog, applyLanguage is what picks up the newly saved language: German
        // changes to French here.
        dialog.applyLanguage();
        QCOMPARE(dialog.windowTitle(), QString("À propos"));
        QVERIFY(textOf(dialog, "labelSupport").startsWith("Assistance : <a href="));
        // Language 0 brings the dialog back to English.
        saveLanguage(0);
        dialog.applyLanguage();
        QCOMPARE(dialog.windowTitle(), QString("About"));
    }
};

QTEST_MAIN(TestPeripheryLanguage)
#include "test_shell_language.moc"
