// The plant-counting crop step's choice: the cascade of its three lists, the inputs it shows, when
// the description is complete, and the texts it hands on.
#include "tellan/controllers/DuzuzUvoCropSelectionController.h"

#include "testing/QmlTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using plant_counting::DuzuzUvoCropOptionModel;
using tellan::controllers::DuzuzUvoCropSelectionController;

namespace {

// The keys come in row order with the fixed rows included, so a whole list compares with one
// expected list. A model without rows gives an empty list, which is not the same as a list holding
// just "__select__"; the tests rely on that difference.
QStringList keys(const DuzuzUvoCropOptionModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->english(row);
    return result;
}

// The key is looked up in the list as it is loaded at that moment, and a key that is not there
// gives -1. The helpers below therefore have to be called from the top down, type first, then
// crop, then stage: "Corn" has a row only once "Row crop" has filled the crop list.
int rowOf(const DuzuzUvoCropOptionModel* model, const QString& key) { return int(keys(model).indexOf(key)); }

class CropSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { tillora::testing::guiApplication(); }

    // Chooses by English key, as the page does by row.
    void type(const QString& key) { crop.setCropTypeIndex(rowOf(crop.cropTypeModel(), key)); }
    void cropOf(const QString& key) { crop.setCropIndex(rowOf(crop.cropModel(), key)); }
    void stage(const QString& key) { crop.setGrowthStageIndex(rowOf(crop.growthStageModel(), key)); }

    // Declared before the testers, which take its models in their initialisers, and so destroyed
    // after them. The testers stay on the model objects they get here and check the row and reset
    // signals of each reload a test causes, with no expectation needed in the test itself.
    DuzuzUvoCropSelectionController crop;
    QAbstractItemModelTester typeTester{crop.cropTypeModel()};
    QAbstractItemModelTester cropTester{crop.cropModel()};
    QAbstractItemModelTester stageTester{crop.growthStageModel()};
};

// What the page shows, as one string per flag that holds.
QString shown(const DuzuzUvoCropSelectionController& c)
{
    // The flags are joined in the fixed order of the table below, so one comparison covers the
    // whole state: a flag that holds unexpectedly fails a test just as a missing one does. No flag
    // at all gives the empty string.
    QStringList flags;
    const std::pair<bool, const char*> all[] = {
        {c.cropTypeIsOther(), "typeOther"},    {c.cropTypeIsValue(), "typeValue"},
        {c.cropIsOther(), "cropOther"},        {c.cropIsValue(), "cropValue"},
        {c.showCropOtherField(), "cropField"}, {c.showGrowthStageDropdown(), "stages"},
        {c.growthStageIsOther(), "stageOther"}, {c.terminalStateReached(), "done"},
    };
    for (const auto& [on, name] : all)
        if (on)
            flags << QString::fromLatin1(name);
    return flags.join(' ');
}

} // namespace

TEST_F(CropSelectionTest, NewChoiceOffersTheCropTypesOnly)
{
    EXPECT_EQ(keys(crop.cropTypeModel()), QStringList({"__select__", "Nut & fruit orchards", "Row crop", "Small grains",
                                                       "Vineyards & plantations", "Other", "Don't know"}));
    EXPECT_EQ(crop.cropTypeModel()->translated(0), "Select...");
    EXPECT_EQ(keys(crop.cropModel()), QStringList({"__select__"}));
    EXPECT_EQ(keys(crop.growthStageModel()), QStringList({"__select__"}));
    EXPECT_EQ(crop.cropTypeIndex() + crop.cropIndex() + crop.growthStageIndex(), 0);
    EXPECT_EQ(shown(crop), "");
    // A default-built set of texts is what an untouched choice hands on, and it counts as
    // consistent: the rule checked by cropTextsConsistent concerns gaps between levels, not
    // completeness.
    EXPECT_EQ(crop.cropTexts(), plant_counting::DuzuzUvoCropData{});
    EXPECT_TRUE(crop.cropTextsConsistent());
}

TEST_F(CropSelectionTest, RowCropThenCornThenAStage)
{
    crop.setCropIndex(0);
    QSignalSpy cropModelChanged(&crop, &DuzuzUvoCropSelectionController::cropModelChanged);
    QSignalSpy stageModelChanged(&crop, &DuzuzUvoCropSelectionController::growthStageModelChanged);
    type("Row crop");
    // 11 crops and the three fixed rows "__select__", "Other" and "Don't know" make 14.
    EXPECT_EQ(crop.cropModel()->rowCount(), 14);
    // Choosing a type empties the stage list altogether, while a new choice still has the
    // placeholder in it. Stages come back once a crop is known, so the list must not be read as
    // "at least one row".
    EXPECT_EQ(crop.growthStageModel()->rowCount(), 0);
    EXPECT_EQ(cropModelChanged.count(), 1);
    EXPECT_EQ(stageModelChanged.count(), 1);
    EXPECT_EQ(shown(crop), "typeValue");
    EXPECT_EQ(crop.cropTypeEnglish(), "Row crop");
    EXPECT_EQ(crop.cropTypeTranslated(), "Row crop");
    cropOf("Corn");
    // Corn has 8 stages, framed by the same three fixed rows. The stage list is then shown, but
    // the description is not complete until a stage is chosen.
    EXPECT_EQ(crop.growthStageModel()->rowCount(), 11);
    EXPECT_EQ(shown(crop), "typeValue cropValue stages");
    stage("Grain fill (R2-R5)");
    EXPECT_EQ(shown(crop), "typeValue cropValue stages done");
    const auto texts = crop.cropTexts();
    EXPECT_EQ(texts.cropEnglish, "Corn");
    EXPECT_EQ(texts.growthStageEnglish, "Grain fill (R2-R5)");
    EXPECT_EQ(texts.growthStageTranslated, "Grain fill (R2-R5)");
    EXPECT_TRUE(crop.cropTextsConsistent());
    // Another crop type starts the levels below again.
    QSignalSpy indexChanged(&crop, &DuzuzUvoCropSelectionController::cropIndexChanged);
    type("Small grains");
    EXPECT_EQ(crop.cropIndex(), 0);
    EXPECT_EQ(crop.growthStageIndex(), 0);
    EXPECT_EQ(indexChanged.count(), 1);
    EXPECT_TRUE(crop.cropEnglish().isEmpty());
    EXPECT_TRUE(crop.growthStageEnglish().isEmpty());
    // 5 crops and the three fixed rows. The chosen stage has gone together with the crop, so
    // "done" no longer holds although a complete description stood here a moment ago.
    EXPECT_EQ(crop.cropModel()->rowCount(), 8);
    EXPECT_EQ(shown(crop), "typeValue");
}

// An answer of "Don't know" at the top completes the description by itself. The earlier choice is
// made first so that the test sees "Row crop" and "Corn" being cleared, not merely absent, and the
// crop list ends with no rows.
TEST_F(CropSelectionTest, DontKnowAsCropTypeEndsTheDescriptionWithNoTexts)
{
    type("Row crop");
    cropOf("Corn");
    type("Don't know");
    EXPECT_EQ(shown(crop), "done");
    EXPECT_EQ(crop.cropTexts(), plant_counting::DuzuzUvoCropData{});
    EXPECT_TRUE(crop.cropTextsConsistent());
    EXPECT_EQ(crop.cropModel()->rowCount(), 0);
}

// With "Other" as the type there is no crop list to choose from, so each level opens on typed
// text: a non-blank type text brings up the crop's field, a non-blank crop text loads the stages.
// The typed words travel in the OtherText members while the English keys of type and crop stay
// empty; the stage is still chosen from a list and keeps its key.
TEST_F(CropSelectionTest, OtherCropTypeWithTypedTextsLoadsTheGenericStages)
{
    type("Other");
    EXPECT_EQ(shown(crop), "typeOther");
    EXPECT_EQ(crop.cropModel()->rowCount(), 0);
    crop.setCropTypeOtherText("   ");
    EXPECT_EQ(shown(crop), "typeOther") << "only spaces are blank";
    crop.setCropTypeOtherText("Hemp");
    EXPECT_EQ(shown(crop), "typeOther cropField");
    QSignalSpy stageModelChanged(&crop, &DuzuzUvoCropSelectionController::growthStageModelChanged);
    crop.setCropOtherText("Fibre hemp");
    EXPECT_EQ(stageModelChanged.count(), 1);
    EXPECT_EQ(crop.growthStageModel()->rowCount(), 11);
    EXPECT_EQ(shown(crop), "typeOther cropField stages");
    stage("Flowering");
    EXPECT_EQ(shown(crop), "typeOther cropField stages done");
    const auto texts = crop.cropTexts();
    EXPECT_TRUE(texts.cropTypeEnglish.isEmpty());
    EXPECT_TRUE(texts.cropEnglish.isEmpty());
    EXPECT_EQ(texts.cropTypeOtherText, "Hemp");
    EXPECT_EQ(texts.cropOtherText, "Fibre hemp");
    EXPECT_EQ(texts.growthStageEnglish, "Flowering");
    EXPECT_TRUE(crop.cropTextsConsistent());
}

// What counts is the change between blank and non-blank. Clearing "Spelt" withdraws the completed
// state, and typing the same word again loads the stages anew with the placeholder chosen, so the
// earlier stage does not return. Going from "Spelt" to "Spelt wheat" never passes through blank
// and leaves the stage alone.
TEST_F(CropSelectionTest, RetypingTheOtherCropReloadsTheStages)
{
    type("Small grains");
    cropOf("Other");
    EXPECT_EQ(shown(crop), "typeValue cropOther cropField") << "the stages wait for the crop's text";
    crop.setCropOtherText("Spelt");
    EXPECT_EQ(keys(crop.growthStageModel()).at(1), "Emergence") << "the generic stages of small grains";
    stage("Heading (head emergence)");
    EXPECT_TRUE(crop.terminalStateReached());
    crop.setCropOtherText("");
    EXPECT_FALSE(crop.terminalStateReached());
    crop.setCropOtherText("Spelt");
    EXPECT_EQ(crop.growthStageIndex(), 0);
    EXPECT_EQ(crop.growthStageModel()->rowCount(), 11);
    EXPECT_FALSE(crop.terminalStateReached());
    // Editing a text that stays non-blank keeps the chosen stage.
    stage("Harvest ready");
    crop.setCropOtherText("Spelt wheat");
    EXPECT_EQ(crop.growthStageIndex(), rowOf(crop.growthStageModel(), "Harvest ready"));
}

// A typed stage and a listed stage exclude each other: choosing a listed one clears the typed
// text, and choosing "Other" clears the listed one's English and translated texts. The placeholder
// clears neither, so "Hail damage" survives a detour through it. "Other" is complete only with its
// text, "Don't know" at once.
TEST_F(CropSelectionTest, GrowthStageOtherAndRealStagesReplaceEachOthersTexts)
{
    type("Row crop");
    cropOf("Soy");
    stage("Other");
    EXPECT_EQ(shown(crop), "typeValue cropValue stages stageOther");
    crop.setGrowthStageOtherText("Hail damage");
    EXPECT_TRUE(crop.terminalStateReached());
    stage("__select__");
    stage("Other");
    EXPECT_EQ(crop.growthStageOtherText(), "Hail damage") << "kept through Select...";
    stage("Flowering (R1-R2)");
    EXPECT_TRUE(crop.growthStageOtherText().isEmpty());
    EXPECT_EQ(crop.growthStageEnglish(), "Flowering (R1-R2)");
    stage("Other");
    EXPECT_TRUE(crop.growthStageEnglish().isEmpty());
    EXPECT_TRUE(crop.growthStageTranslated().isEmpty());
    EXPECT_FALSE(crop.terminalStateReached()) << "Other without its text";
    stage("Don't know");
    EXPECT_TRUE(crop.terminalStateReached());
    EXPECT_TRUE(crop.growthStageEnglish().isEmpty());
}

TEST_F(CropSelectionTest, CropDontKnowIsTerminalAndSelectAgainKeepsTheTexts)
{
    type("Vineyards & plantations");
    cropOf("Don't know");
    EXPECT_EQ(shown(crop), "typeValue done");
    cropOf("Grapes");
    stage("Veraison (color change)");
    const auto before = crop.cropTexts();
    QSignalSpy fields(&crop, &DuzuzUvoCropSelectionController::cropFieldsChanged);
    // Going back to the placeholder withdraws the type without touching the texts, hence no
    // cropFieldsChanged. The lists do follow: the crop list shrinks to its placeholder row.
    type("__select__");
    EXPECT_FALSE(crop.terminalStateReached());
    EXPECT_EQ(crop.cropTexts(), before);
    EXPECT_EQ(fields.count(), 0);
    EXPECT_EQ(keys(crop.cropModel()), QStringList({"__select__"}));
}

TEST_F(CropSelectionTest, SameIndexEmitsNothingAndRowsBeyondTheListChangeNoList)
{
    type("Row crop");
    cropOf("Corn");
    QSignalSpy any(&crop, &DuzuzUvoCropSelectionController::cropSelectionStateChanged);
    crop.setCropTypeIndex(crop.cropTypeIndex());
    crop.setCropIndex(crop.cropIndex());
    crop.setGrowthStageIndex(0);
    EXPECT_EQ(any.count(), 0);
    const auto texts = crop.cropTexts();
    QSignalSpy cropIndex(&crop, &DuzuzUvoCropSelectionController::cropIndexChanged);
    QSignalSpy cropModel(&crop, &DuzuzUvoCropSelectionController::cropModelChanged);
    // The type list has 7 rows, so 40 names no entry. The levels below still start again, each
    // signal once, but with no key to look up neither list nor text is replaced: the 14 rows of
    // "Row crop" and the texts of "Corn" remain while no type flag holds any more.
    crop.setCropTypeIndex(40);
    EXPECT_EQ(crop.cropIndex(), 0);
    EXPECT_EQ(crop.growthStageIndex(), 0);
    EXPECT_EQ(cropIndex.count(), 1);
    EXPECT_EQ(cropModel.count(), 1);
    EXPECT_EQ(any.count(), 1);
    EXPECT_EQ(crop.cropModel()->rowCount(), 14) << "no list changes";
    EXPECT_EQ(crop.cropTexts(), texts) << "no text changes";
    EXPECT_EQ(shown(crop), "");
}

TEST(CropSelectionConsistency, TextsOfEveryLevel)
{
    tillora::testing::guiApplication();
    struct Case {
        const char* name;
        plant_counting::DuzuzUvoCropData texts;
        bool consistent;
    };
    // The nine texts run in three groups, type, crop and stage, each as English key, translation
    // and own words. A key needs its translation, and a level may be filled only when the one
    // above it is, by a listed entry or by own words that are not blank: two spaces for the type
    // leave "Fibre" without a type.
    const Case cases[] = {
        {"nothing", {}, true},
        {"key without text", {"Row crop", "", "", "", "", "", "", "", ""}, false},
        {"crop key without text", {"Row crop", "Reihe", "", "Corn", "", "", "", "", ""}, false},
        {"all three", {"Row crop", "Reihe", "", "Corn", "Mais", "", "Harvest ready", "Ernte", ""}, true},
        {"crop without type", {"", "", "", "Corn", "Mais", "", "", "", ""}, false},
        {"stage text without crop", {"", "", "", "", "", "", "", "", "Hail"}, false},
        {"stage without crop", {"Row crop", "Reihe", "", "", "", "", "Harvest ready", "Ernte", ""}, false},
        {"own words at every level", {"", "", "Hemp", "", "", "Fibre", "", "", "Flowering"}, true},
        {"blank own type", {"", "", "  ", "", "", "Fibre", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        // A fresh controller for each case, filled through the text setters with no index chosen,
        // so the check rests on the stored texts alone. The texts must also come back unaltered,
        // the two spaces of the last case included.
        DuzuzUvoCropSelectionController crop;
        crop.setCropTypeEnglish(c.texts.cropTypeEnglish);
        crop.setCropTypeTranslated(c.texts.cropTypeTranslated);
        crop.setCropTypeOtherText(c.texts.cropTypeOtherText);
        crop.setCropEnglish(c.texts.cropEnglish);
        crop.setCropTranslated(c.texts.cropTranslated);
        crop.setCropOtherText(c.texts.cropOtherText);
        crop.setGrowthStageEnglish(c.texts.growthStageEnglish);
        crop.setGrowthStageTranslated(c.texts.growthStageTranslated);
        crop.setGrowthStageOtherText(c.texts.growthStageOtherText);
        EXPECT_EQ(crop.cropTexts(), c.texts) << c.name;
        EXPECT_EQ(crop.cropTextsConsistent(), c.consistent) << c.name;
    }
}
