// The plant-counting crop step's vocabulary and its lists: sizes, framing, the cascade and the
// translation contexts of every level.
#include "plant_counting/DuzuzUvoCropOptionModel.h"
#include "plant_counting/DuzuzUvoCropSelection.h"
#include "plant_counting/DuzuzUvoCropTables.h"
#include "testing/QmlTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using plant_counting::DuzuzUvoCropOptionModel;
using plant_counting::DuzuzUvoCropSelection;
namespace tables = plant_counting::crop_tables;

namespace {

// Marks every text with the context it was translated in.
class ContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

QStringList keys(QObject* model)
{
    auto* options = static_cast<DuzuzUvoCropOptionModel*>(model);
    QStringList result;
    for (int row = 0; row < options->rowCount(); ++row)
        result << options->english(row);
    return result;
}

} // namespace

TEST(CropTables, SizesOfTheVocabulary)
{
    EXPECT_EQ(tables::cropTypes(),
              QStringList({"Nut & fruit orchards", "Row crop", "Small grains", "Vineyards & plantations"}));
    int crops = 0, lists = 0, entries = 0;
    QSet<QString> distinct;
    const int perType[] = {8, 11, 5, 4, 0};
    int t = 0;
    for (const auto& type : tables::table()) {
        EXPECT_EQ(int(type.crops.size()), perType[t++]) << type.name;
        crops += int(type.crops.size());
        // Every crop has its stages, and the list ends with the crop type's own "Other".
        ASSERT_EQ(type.growthStages.size(), type.crops.size() + 1) << type.name;
        EXPECT_STREQ(type.growthStages.back().name, "Other");
        for (const auto& crop : type.growthStages) {
            ++lists;
            entries += int(crop.stages.size());
            for (const char* stage : crop.stages)
                distinct.insert(QString::fromUtf8(stage));
        }
    }
    EXPECT_EQ(crops, 28);
    EXPECT_EQ(lists, 33);
    EXPECT_EQ(entries, 227);
    EXPECT_EQ(distinct.size(), 175);
    // Keys differing only in case or spacing are distinct keys.
    EXPECT_TRUE(distinct.contains("Mid-Vegetative (V4-V6)") && distinct.contains("Mid vegetative"));
    EXPECT_TRUE(distinct.contains("Fruit sizing") && distinct.contains("Fruit Sizing (filling)"));
}

TEST(CropTables, LookupsByTypeAndCrop)
{
    struct Case {
        QString type, crop;
        int stages; // -1: no list
    };
    const Case cases[] = {
        {"Row crop", "Corn", 8},     {"Other", "Other", 8},         {"Other", "Corn", -1},
        {"Row crop", "Rice", -1},    {"Small grains", "Rice", 7},   {"Vineyards & plantations", "Other", 7},
        {"Don't know", "Corn", -1},  {"__select__", "Other", -1},  {"Nut & fruit orchards", "Almonds", 8},
    };
    for (const Case& c : cases) {
        const auto stages = tables::growthStagesOf(c.type, c.crop);
        EXPECT_EQ(stages ? int(stages->size()) : -1, c.stages) << c.type.toStdString() << " / " << c.crop.toStdString();
    }
    EXPECT_EQ(tables::growthStagesOf("Row crop", "Corn")->first(), "Emergence (VE)");
    EXPECT_EQ(tables::cropsOf("Row crop").size(), 11);
    EXPECT_TRUE(tables::cropsOf("Other").isEmpty());
    EXPECT_TRUE(tables::cropsOf("Don't know").isEmpty());
}

TEST(CropTables, ListsAreFramedAndCascade)
{
    tillora::testing::guiApplication();
    DuzuzUvoCropSelection selection([](const auto&, bool, bool) {});
    QAbstractItemModelTester typeTester(static_cast<DuzuzUvoCropOptionModel*>(selection.cropTypeModel()));
    QAbstractItemModelTester cropTester(static_cast<DuzuzUvoCropOptionModel*>(selection.cropModel()));
    QAbstractItemModelTester stageTester(static_cast<DuzuzUvoCropOptionModel*>(selection.growthStageModel()));
    EXPECT_EQ(keys(selection.cropTypeModel()),
              QStringList({"__select__", "Nut & fruit orchards", "Row crop", "Small grains", "Vineyards & plantations",
                           "Other", "Don't know"}));
    EXPECT_EQ(keys(selection.cropModel()), QStringList({"__select__"}));
    selection.setCropTypeIndex(2); // Row crop
    EXPECT_EQ(keys(selection.cropModel()).size(), 14);
    selection.setCropIndex(2); // Corn
    const QStringList cornStages = keys(selection.growthStageModel());
    ASSERT_EQ(cornStages.size(), 11);
    EXPECT_EQ(cornStages.first(), "__select__");
    EXPECT_EQ(cornStages.at(1), "Emergence (VE)");
    EXPECT_EQ(cornStages.mid(9), QStringList({"Other", "Don't know"}));
    // The crop "Other" of a crop type has that crop type's own stages.
    selection.setCropIndex(keys(selection.cropModel()).indexOf("Other"));
    EXPECT_EQ(keys(selection.growthStageModel()).at(1), "Emergence (VE)");
    selection.setCropTypeIndex(3); // Small grains
    selection.setCropIndex(keys(selection.cropModel()).indexOf("Other"));
    EXPECT_EQ(keys(selection.growthStageModel()).at(1), "Emergence");
    // Crop type "Other": only the fixed crop rows, and its crop "Other" has 8 stages.
    selection.setCropTypeIndex(5);
    EXPECT_EQ(keys(selection.cropModel()), QStringList({"__select__", "Other", "Don't know"}));
    selection.setCropIndex(1);
    EXPECT_EQ(keys(selection.growthStageModel()).size(), 11);
    // "Don't know" as crop type: the lists below stay empty.
    selection.setCropTypeIndex(6);
    EXPECT_EQ(keys(selection.cropModel()), QStringList({"__select__"}));
}

TEST(CropTables, EachLevelTranslatesOtherInItsOwnContext)
{
    tillora::testing::guiApplication();
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    DuzuzUvoCropSelection selection([](const auto&, bool, bool) {});
    selection.setCropTypeIndex(2);
    selection.setCropIndex(2);
    const auto translatedOf = [](QObject* model, const QString& key) {
        auto* options = static_cast<DuzuzUvoCropOptionModel*>(model);
        for (int row = 0; row < options->rowCount(); ++row)
            if (options->english(row) == key)
                return options->translated(row);
        return QString();
    };
    EXPECT_EQ(translatedOf(selection.cropTypeModel(), "Other"), "[duzuzUvoCropTypeStrings]Other");
    EXPECT_EQ(translatedOf(selection.cropModel(), "Other"), "[duzuzUvoCropNameStrings]Other");
    EXPECT_EQ(translatedOf(selection.growthStageModel(), "Other"), "[duzuzUvoGrowthStageStrings]Other");
    for (QObject* model : {selection.cropTypeModel(), selection.cropModel(), selection.growthStageModel()}) {
        EXPECT_EQ(translatedOf(model, "__select__"), "[duzuzUvoStrings]Select...");
        EXPECT_EQ(translatedOf(model, "Don't know"), "[duzuzUvoStrings]Don't know");
    }
    EXPECT_EQ(translatedOf(selection.growthStageModel(), "Emergence (VE)"), "[duzuzUvoStrings]Emergence (VE)");
    QCoreApplication::removeTranslator(&translator);
}
