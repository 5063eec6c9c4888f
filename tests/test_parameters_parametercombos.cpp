// The nine parameter combos of a window, found by the names the parameter
// table gives them: the settings dialog's form holds one combo of each name,
// and a form that lacks one or holds two of a name is refused at once.
#include "parameters/parametercombos.h"
#include "parameters/settingdialog.h"
#include "parametercombonames.h"
#include "testmedia.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>

Q_DECLARE_METATYPE(std::optional<Parameter>)

namespace {
// A form of one combo for each parameter's name, less or more as told.
std::unique_ptr<QWidget> formWithCombos(std::optional<Parameter> missing, std::optional<Parameter> twice)
{
    auto form = std::make_unique<QWidget>();
    auto *inner = new QWidget(form.get()); // a second of a name may stand anywhere in the form
    for (const Parameter parameter : allParameters) {
        const QString name = QLatin1String(parameterRow(parameter).comboName);
        if (parameter != missing)
            (new QComboBox(form.get()))->setObjectName(name);
        if (parameter == twice)
            (new QComboBox(inner))->setObjectName(name);
    }
    return form;
}
} // namespace

class ParameterCombosTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> scratch;

private slots:
    void init() { scratch = std::make_unique<ScratchProgramFolder>(); }
    void cleanup() { scratch.reset(); }

    void settingsDialogHoldsOneComboOfEachName()
    {
        const settingDialog dialog;
        QCOMPARE(comboNameFaults(dialog), QStringList());
    }

    void formsWithoutOneComboOfEachNameAreRefused_data()
    {
        QTest::addColumn<std::optional<Parameter>>("missing");
        QTest::addColumn<std::optional<Parameter>>("twice");
        QTest::addColumn<bool>("refused");
        const std::optional<Parameter> none;
        QTest::newRow("one of each") << none << none << false;
        QTest::newRow("the first missing") << std::optional(allParameters.front()) << none << true;
        QTest::newRow("the last missing") << std::optional(allParameters.back()) << none << true;
        QTest::newRow("the first twice") << none << std::optional(allParameters.front()) << true;
        QTest::newRow("the last twice") << none << std::optional(allParameters.back()) << true;
    }
    void formsWithoutOneComboOfEachNameAreRefused()
    {
        QFETCH(std::optional<Parameter>, missing);
        QFETCH(std::optional<Parameter>, twice);
        QFETCH(bool, refused);
        const std::unique_ptr<QWidget> form = formWithCombos(missing, twice);
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(std::logic_error, ParameterCombos::foundIn(*form));
        } else {
            const ParameterCombos combos = ParameterCombos::foundIn(*form);
            for (const Parameter parameter : allParameters)
                QCOMPARE(combos.of(parameter)->objectName(), QLatin1String(parameterRow(parameter).comboName));
        }
    }
};

QTEST_MAIN(ParameterCombosTest)
#include "test_parameters_parametercombos.moc"
