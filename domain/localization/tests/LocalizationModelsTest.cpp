/*
 * Checks the two list models a user picks from, one of languages and one of territories: their row
 * order, their selection and how a language regroups the territories. The list tests set up an
 * English locale first, because territory names and collation depend on it. The helper codes()
 * turns a territory model into its codes in row order, and the checks for membership, duplicates
 * and position work on that list.
 */
#include "LocalizationTestSettings.h"

#include "localization/LanguageModel.h"
#include "localization/TerritoryModel.h"

#include "testing/QmlTestSupport.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>

using localization::Language;

namespace {

// Sorted lists need a real locale: under "C" the collation is plain code-point order.
using tillora::testing::LocaleScope;

QStringList codes(const TerritoryModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.codeAt(row);
    return result;
}

} // namespace

TEST_F(LocalizationTest, LanguageListSortedByNativeName)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    LanguageModel model(Language::NONE);
    // Watches the model's structure and signals for as long as the test runs. In Warning mode a
    // broken model rule is logged and doesn't fail the test by itself.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model.rowCount(), 15);
    // NONE has no row in the list, so nothing is selected.
    EXPECT_EQ(model.selectedIndex(), -1);
    // Collation sorts Č with C, ahead of "Deutsch"; by code point it would come after the whole
    // Latin alphabet.
    EXPECT_EQ(model.data(model.index(0)).toString(), QString::fromUtf8("Čeština"));
    EXPECT_EQ(model.data(model.index(1)).toString(), "Deutsch");
    EXPECT_EQ(model.roleNames().value(Qt::DisplayRole), "display");
    EXPECT_FALSE(model.data(model.index(0), Qt::EditRole).isValid());
    // The list is flat, so a row has no children.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    LanguageModel german(Language::DE_DE);
    EXPECT_EQ(german.languageAt(german.selectedIndex()), Language::DE_DE);
}

TEST_F(LocalizationTest, TerritoryListMatchesIsoCodesAndPutsTheLanguageFirst)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TerritoryModel model("DE", Language::NONE);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const QStringList all = codes(model);
    for (const char* excluded : {"150", "EU", "419", "001"})
        EXPECT_FALSE(all.contains(excluded)) << excluded;
    EXPECT_EQ(model.codeAt(model.selectedIndex()), "DE");

    // Every ISO 3166-1 code, plus Qt's extra regions, exactly once.
    QFile iso("/usr/share/iso-codes/json/iso_3166-1.json");
    // On a machine without this data file the comparison is passed over and the rest of the test
    // still runs.
    if (iso.open(QIODevice::ReadOnly)) {
        QSet<QString> expected;
        for (const QJsonValue& entry : QJsonDocument::fromJson(iso.readAll()).object().value("3166-1").toArray())
            expected.insert(entry.toObject().value("alpha_2").toString());
        // Guards the comparison itself: a file that parsed badly would otherwise show up as a
        // confusing difference between sets.
        EXPECT_EQ(expected.size(), 249);
        for (const char* extra : {"AC", "CP", "DG", "EA", "IC", "QO", "TA", "XK"})
            expected.insert(extra);
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()), expected);
        // The sets above hide duplicates, so the sizes are compared too: 249 codes plus 8 extra
        // ones make 257 rows.
        EXPECT_EQ(all.size(), expected.size());
    }

    // Plain name order without a language.
    for (int row = 1; row < model.rowCount(); ++row)
        EXPECT_LE(QString::localeAwareCompare(model.data(model.index(row - 1), Qt::DisplayRole).toString().toLower(), model.data(model.index(row), Qt::DisplayRole).toString().toLower()), 0);

    // Reordering is announced as one model reset, so views drop their old indexes.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.reorder(Language::PT_BR);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.codeAt(0), "BR");
    // Only membership in the first 12 rows is checked, since the order after Brazil is not fixed
    // here.
    const QStringList portugueseFirst = codes(model).mid(0, 12);
    EXPECT_TRUE(portugueseFirst.contains("PT"));
    EXPECT_TRUE(portugueseFirst.contains("AO"));
    // The countries of the language are moved to the front, not copied there.
    EXPECT_EQ(codes(model).count("BR"), 1);
}

TEST_F(LocalizationTest, UnknownTerritoryCodeSelectsTheSystemDefaultCountry)
{
    TerritoryModel model("??", Language::NONE);
    EXPECT_EQ(model.codeAt(model.selectedIndex()), localization::defaultCountryCode());
    // An empty code is looked up like an unknown one and ends at the default country's row.
    EXPECT_EQ(model.indexOfCode(""), model.indexOfCode(localization::defaultCountryCode()));
}
