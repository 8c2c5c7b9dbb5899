/*
 * Checks the text tables and separator helpers that QML uses, without a translation loaded, so the
 * expected texts are the English source texts. Tables are called through the meta-object system by
 * method name, as QML does it, while the helpers are called directly and then as global functions
 * of a script engine.
 */
#include "LocalizationTestSettings.h"

#include "localization/CommonStrings.h"
#include "localization/TrHelpers.h"

#include <QJSEngine>
#include <QMetaMethod>

// Every table method is one invokable text; QML calls them by name.
TEST(TextTables, InvokableTextsByName)
{
    struct Row {
        QObject* table;
        const char* method;
        const char* text;
    };
    commonStrings::ButtonTexts buttons;
    commonStrings::HeaderTexts headers;
    commonStrings::ListLabels lists;
    commonStrings::LayerTypeTexts layers;
    commonStrings::ValueLabels values;
    // The method names are looked up at run time, so their exact spelling is part of the
    // interface. Renaming one still compiles but breaks the callers that use the name.
    const Row rows[] = {
        {&buttons, "continueStr", "Continue"},        {&buttons, "uploadToJohnDeere", "Upload to John Deere"},
        {&headers, "trimbleMuliplane", "Trimble Multiplane"}, {&lists, "noUploadesExistYet", "No uploads exist yet."},
        {&layers, "ndvi", "NDVI"},                    {&values, "sizeWithMeaningSizeOnDisk", "Size"},
    };
    for (const Row& row : rows) {
        QString text;
        // Gives false when the table has no invokable method of that name, so the row stops here
        // instead of comparing an empty text.
        ASSERT_TRUE(QMetaObject::invokeMethod(row.table, row.method, Q_RETURN_ARG(QString, text))) << row.method;
        EXPECT_EQ(text, row.text);
    }
    // tr() uses this full name as its context, so translation files must carry the namespace too.
    EXPECT_STREQ(buttons.metaObject()->className(), "commonStrings::ButtonTexts");
}

TEST(TextTables, SatelliteTextsAndPlurals)
{
    commonStrings::SatelliteLabels labels;
    // The number is filled in, but "(s)" stays, because singular and plural forms come from a
    // translation.
    EXPECT_EQ(labels.credits(1), "1 credit(s)");
    EXPECT_EQ(labels.credits(5), "5 credit(s)");
    EXPECT_EQ(labels.satelliteCopyRightText(data::satellite::ProviderType::SENTINEL, "2024"),
              "Contains modified Copernicus Sentinel data (2024) processed by Sentinel Hub");
    EXPECT_EQ(labels.satelliteCopyRightText(data::satellite::ProviderType::MAXAR, "2023"),
              QString::fromUtf8("Satellite imagery © 2023 Vantor"));
    // An unknown provider gives no text at all, not a line with only the year.
    EXPECT_EQ(labels.satelliteCopyRightText(data::satellite::ProviderType::UNKNOWN_TYPE, "2023"), "");
}

TEST(TextTables, QmlHelperObject)
{
    QmlTrHelperObject helper;
    EXPECT_EQ(helper.noTr(":"), ":");
    EXPECT_EQ(helper.spaceNoTr(), " ");
    EXPECT_EQ(helper.spaceTr(), " ");
    EXPECT_EQ(helper.commaWithSpaceTr(), ", ");
}

// Needs the fixture because a QJSEngine can only be built once a Qt application exists.
TEST_F(LocalizationTest, GlobalHelpersInAnEngine)
{
    // Declared before the engine, so it is destroyed after it.
    QmlTrHelperObject helper;
    QJSEngine engine;
    helper.installGlobals(engine);
    // The parts are ":", " ", " " and ", ", which join to a colon, two blanks, a comma and a
    // blank.
    EXPECT_EQ(engine.evaluate("noTr(':') + spaceNoTr() + spaceTr() + commaWithSpaceTr()").toString(), ":  , ");
}
