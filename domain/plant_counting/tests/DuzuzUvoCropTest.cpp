// The crop step: the option model's rows and roles, and the choices' way into the nine texts.
#include "plant_counting/DuzuzUvoCropOptionModel.h"
#include "plant_counting/DuzuzUvoCropSelection.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace plant_counting;

TEST(DuzuzUvoCropOptionModel, RowsRolesAndOutOfRange)
{
    QObject owner;
    DuzuzUvoCropOptionModel* model = DuzuzUvoCropOptionModel::createSelectOnly(&owner);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->data(model->index(0), 257).toString(), "__select__");
    EXPECT_EQ(model->data(model->index(0), 258).toString(), "Select...");
    EXPECT_EQ(model->roleNames(), (QHash<int, QByteArray>{{257, "english"}, {258, "translated"}}));
    for (int role : {256, 259})
        EXPECT_FALSE(model->data(model->index(0), role).isValid());
    EXPECT_FALSE(model->data(model->index(1), 257).isValid());
    EXPECT_FALSE(model->data(QModelIndex(), 257).isValid());
    EXPECT_TRUE(model->english(-1).isEmpty());
    EXPECT_TRUE(model->translated(1).isEmpty());
    EXPECT_EQ(model->rowCount(model->index(0)), 0);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->setOptions(QList<DuzuzUvoCropOption>{});
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(reset.size(), 1);
}

TEST(DuzuzUvoCropSelection, ChoicesBecomeTheNineTexts)
{
    DuzuzUvoCropData last;
    bool complete = false, consistent = false;
    DuzuzUvoCropSelection selection([&](const DuzuzUvoCropData& d, bool c, bool k) {
        last = d;
        complete = c;
        consistent = k;
    });
    auto* types = static_cast<DuzuzUvoCropOptionModel*>(selection.cropTypeModel());
    auto* crops = static_cast<DuzuzUvoCropOptionModel*>(selection.cropModel());
    auto* stages = static_cast<DuzuzUvoCropOptionModel*>(selection.growthStageModel());
    ASSERT_EQ(types->english(0), "__select__");
    EXPECT_EQ(types->english(types->rowCount() - 2), "Other");
    EXPECT_EQ(types->english(types->rowCount() - 1), "Don't know");
    const auto rowOf = [](DuzuzUvoCropOptionModel* m, const QString& english) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->english(r) == english)
                return r;
        return -1;
    };
    selection.setCropTypeIndex(rowOf(types, "Row crop"));
    EXPECT_TRUE(selection.cropTypeIsValue());
    EXPECT_FALSE(complete);
    ASSERT_GE(rowOf(crops, "Corn"), 0);
    selection.setCropIndex(rowOf(crops, "Corn"));
    EXPECT_TRUE(selection.showGrowthStageDropdown());
    ASSERT_EQ(stages->english(1), "Emergence (VE)");
    selection.setGrowthStageIndex(1);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(consistent);
    EXPECT_EQ(last.cropTypeEnglish, "Row crop");
    EXPECT_EQ(last.cropEnglish, "Corn");
    EXPECT_EQ(last.growthStageTranslated, "Emergence (VE)");

    // "Other" crop: English empty, the user's own words; a new crop type clears the levels below.
    selection.setCropIndex(rowOf(crops, "Other"));
    EXPECT_TRUE(selection.showCropOtherField());
    selection.setCropOtherText("Hops");
    EXPECT_TRUE(last.cropEnglish.isEmpty());
    EXPECT_EQ(last.cropOtherText, "Hops");
    EXPECT_FALSE(complete);
    selection.setCropTypeIndex(rowOf(types, "Don't know"));
    EXPECT_TRUE(complete);
    EXPECT_TRUE(consistent);
    EXPECT_TRUE(last.cropOtherText.isEmpty());
    EXPECT_TRUE(last.cropTypeEnglish.isEmpty());
    EXPECT_EQ(crops->rowCount(), 1);
    selection.setCropTypeIndex(99);  // beyond the rows: ignored
    EXPECT_EQ(selection.cropTypeIndex(), rowOf(types, "Don't know"));
}
