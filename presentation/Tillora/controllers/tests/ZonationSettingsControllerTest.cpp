// The zonation settings: defaults, the index range taken from the colour map, the manual zone
// boundaries' checks and the reset, without a running zonation.
#include "tellan/controllers/ZonationSettingsController.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/entities/Project.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "kwimage/GridSetupHandler.h"
#include "testing/QmlTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ZonationSettingsControllerTestAccess.h"


using tellan::controllers::ZonationSettingsController;
using zonation::BinGenerationMode;
using zonation::IndexCellMode;

namespace {

// The unique_ptr stays with the test, because the controller is handed only the raw pointer.
// Equalization is disabled and out-of-bounds values are transparent here, the opposite of what the
// histogram's map must show, so a test can tell the controller's modes from the source's.
std::unique_ptr<ColorMapData> colorMap(double low, double high)
{
    return std::make_unique<ColorMapData>(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                                          application::ColorMapOutOfBoundsMode::TRANSPARENT, std::pair{low, high});
}

} // namespace

TEST(ZonationSettingsController, StartsWithTheDefaults)
{
    tillora::testing::guiApplication();
    ZonationSettingsController controller;
    EXPECT_EQ(controller.numberOfRates(), 5u);
    EXPECT_EQ(controller.mergeCells(), 3u);
    EXPECT_EQ(controller.indexCellMode(), IndexCellMode::MEAN);
    EXPECT_EQ(controller.binGenerationMode(), BinGenerationMode::LINEAR);
    EXPECT_EQ(controller.exclusionPixels(), 0u);
    EXPECT_EQ(controller.manualIndexError(), -1);
    EXPECT_EQ(controller.minMergeCells(), 0u);
    EXPECT_EQ(controller.maxMergeCells(), 10u);
    EXPECT_EQ(controller.minExclusionPixels(), 0u);
    EXPECT_EQ(controller.maxExclusionPixels(), 0u) << "no grid";
    // All settings still hold their defaults at this point, yet the answer is false: the check
    // also needs a colour map to compare the index range with.
    EXPECT_FALSE(controller.isDefault()) << "no colour map yet";
    EXPECT_TRUE(controller.canCreateLayer());
    // The legend object exists from construction and is merely empty. The ASSERT stops the test
    // before the next line would dereference null.
    ASSERT_NE(controller.histogramLegendData(), nullptr);
    EXPECT_FALSE(controller.histogramLegendData()->hasHistogram());
    // Null keeps the previous grid handler (none here).
    QSignalSpy grid(&controller, &ZonationSettingsController::gridSetupHandlerChanged);
    controller.setGridSetupHandler(nullptr);
    EXPECT_EQ(grid.count(), 0);
}

TEST(ZonationSettingsController, IndexRangeIsTheColourMapRangeRoundedUp)
{
    tillora::testing::guiApplication();
    ZonationSettingsController controller;
    // The digits tell rounding up from rounding to nearest: 123.41 thousandths become 124 and
    // 876.49 become 877, while nearest would give 0.123 and 0.876.
    auto colors = colorMap(0.12341, 0.87649);
    QSignalSpy histogramColors(&controller, &ZonationSettingsController::histogramColorMapDataChanged);
    QSignalSpy minChanged(&controller, &ZonationSettingsController::histogramMinValueChanged);
    controller.setColorMapData(colors.get());
    EXPECT_DOUBLE_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::indexMinValue(controller), 0.124);
    EXPECT_DOUBLE_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::indexMaxValue(controller), 0.877);
    EXPECT_DOUBLE_EQ(controller.histogramMinValue(), 0.124);
    EXPECT_DOUBLE_EQ(controller.histogramMaxValue(), 0.877);
    // The histogram's ends have moved by now, but only the colour map signal reports it. A
    // listener to histogramMinValueChanged alone would keep the old value.
    EXPECT_EQ(minChanged.count(), 0) << "no value signals";
    EXPECT_EQ(histogramColors.count(), 1);
    ASSERT_NE(controller.histogramColorMapData(), nullptr);
    EXPECT_EQ(controller.histogramColorMapData()->equalizationMode(), application::ColorMapEqualizationMode::ENABLED);
    EXPECT_EQ(controller.histogramColorMapData()->outOfBoundsMode(), application::ColorMapOutOfBoundsMode::SOLID);
    // The colour map's user range differs from the rounded one by less than 1e-3 but more than 1e-6.
    EXPECT_FALSE(controller.isDefault());
    // The ends were off by 0.00059 and 0.00051, enough to count as changed. Setting them on the
    // map itself, without a second setColorMapData, turns the answer to true, so the controller
    // compares with the live map and not with a snapshot.
    colors->setUserSetMinValue(0.124);
    colors->setUserSetMaxValue(0.877);
    EXPECT_TRUE(controller.isDefault());
    // The exclusion is the one setting changed here, so it alone decides the next two answers: 4
    // survives the reset and blocks the default state, and 0 restores it.
    controller.setExclusionPixels(4);
    controller.resetToDefault();
    EXPECT_FALSE(controller.isDefault()) << "the reset keeps the exclusion";
    controller.setExclusionPixels(0);
    EXPECT_TRUE(controller.isDefault());
}

TEST(ZonationSettingsController, ZoneCountAndModeChangesEmptyTheRangesSilently)
{
    tillora::testing::guiApplication();
    ZonationSettingsController controller;
    // Six boundaries enclose five zones. The line ranges are the inner boundaries only, so 0.1 and
    // 0.6 drop out and four remain.
    controller.setRanges({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    EXPECT_EQ(controller.lineRanges(), QVariantList({0.2, 0.3, 0.4, 0.5}));
    QSignalSpy ranges(&controller, &ZonationSettingsController::rangesChanged);
    // Boundaries computed for another zone count no longer fit, so they are dropped. No
    // rangesChanged accompanies this, so a listener still shows the old ones until new ranges
    // arrive.
    controller.setNumberOfRates(3);
    EXPECT_TRUE(controller.ranges().isEmpty());
    EXPECT_EQ(ranges.count(), 0);
    // Two boundaries are just the outer ends of one zone, which leaves no inner line.
    controller.setRanges({0.1, 0.2});
    EXPECT_TRUE(controller.lineRanges().isEmpty());
    controller.setBinGenerationMode(BinGenerationMode::QUANTILE);
    EXPECT_TRUE(controller.ranges().isEmpty());
}

TEST(ZonationSettingsController, ManualBoundariesAreCheckedInOrderAndRange)
{
    tillora::testing::guiApplication();
    ZonationSettingsController controller;
    // Both ends are already whole thousandths, so rounding leaves the index limits at exactly 0
    // and 1 for the rows below.
    auto colors = colorMap(0.0, 1.0);
    controller.setColorMapData(colors.get());
    controller.setBinGenerationMode(BinGenerationMode::MANUAL);
    struct Case {
        int index;
        double value;
        int error;
        bool canCreate;
    };
    // The rows share one controller and run in order, each rejected value followed by one that
    // clears it. The error is the index of the offending boundary, which need not be the edited
    // one: 0.6 at index 1 passes 0.5 at index 2, so 2 is reported. -1 means no error.
    const Case cases[] = {
        {1, 0.6, 2, false},    // above the next boundary
        {1, 0.3004, -1, true}, // back in order
        {0, -0.5, 0, false},   // below the index minimum
        {0, 0.1, -1, true},
        {2, 1.5, 2, false},    // the last one above the index maximum
        {2, 0.5, -1, true},
    };
    // This has to follow the switch to manual mode, since changing the mode empties the ranges.
    controller.setRanges({0.1, 0.3, 0.5});
    for (const Case& c : cases) {
        controller.updateManualIndex(c.index, c.value);
        EXPECT_EQ(controller.manualIndexError(), c.error) << c.index << " " << c.value;
        EXPECT_EQ(controller.canCreateLayer(), c.canCreate) << c.index << " " << c.value;
    }
    // Within 0.001 of the stored value nothing changes.
    const QVariantList before = controller.ranges();
    // Both values lie less than 0.001 from 0.3 as well as from 0.3004, so neither call may alter
    // the list.
    controller.updateManualIndex(1, 0.3004);
    controller.updateManualIndex(1, 0.3 + 0.0009);
    EXPECT_EQ(controller.ranges(), before);
    // Outside the list nothing happens.
    controller.updateManualIndex(3, 0.7);
    // Three boundaries have the valid indexes 0 to 2, so both ends of the index check are covered.
    controller.updateManualIndex(-1, 0.7);
    EXPECT_EQ(controller.ranges(), before);
    // The first boundary moves the histogram's lower end, silently.
    controller.updateManualIndex(0, 0.2);
    EXPECT_DOUBLE_EQ(controller.histogramMinValue(), 0.2);
    // Another mode lifts the error with the next settings.
    controller.updateManualIndex(1, 0.9);
    EXPECT_EQ(controller.manualIndexError(), 2);
    controller.setBinGenerationMode(BinGenerationMode::LINEAR);
    // Layer creation is possible again as soon as the mode is no longer manual, before any
    // settings are built. The error index itself is checked only after the build.
    EXPECT_TRUE(controller.canCreateLayer());
    tellan::controllers::ZonationSettingsControllerTestAccess::buildZonationSettings(controller);
    EXPECT_EQ(controller.manualIndexError(), -1);
}

TEST(ZonationSettingsController, SettingsRecordCarriesTheExclusionShareAndKeyNames)
{
    tillora::testing::guiApplication();
    ZonationSettingsController controller;
    // Without a grid the maximum is 0, so the 10 requested here must not reach the settings
    // record, neither as pixels nor as a percentage.
    controller.setExclusionPixels(10);
    controller.setIndexCellMode(IndexCellMode::MAX);
    controller.setBinGenerationMode(BinGenerationMode::QUANTILE);
    ZonationSettings settings = tellan::controllers::ZonationSettingsControllerTestAccess::buildZonationSettings(controller);
    EXPECT_EQ(settings.exclusionPixels, 0u) << "no grid: at most one pixel a cell, no exclusion";
    EXPECT_EQ(settings.exclusionPercentage, 0);
    EXPECT_TRUE(settings.ranges.empty());
    // The parameters carry the two modes as enumerator names in text, so renaming an enumerator
    // would change them. The counts 5 and 3 are the untouched defaults.
    const auto param = tellan::controllers::ZonationSettingsControllerTestAccess::paramFrom(settings);
    EXPECT_EQ(param.binGenerationMode, "QUANTILE");
    EXPECT_EQ(param.indexCellMode, "MAX");
    EXPECT_EQ(param.numberOfRates, 5);
    EXPECT_EQ(param.mergeCells, 3);
}
