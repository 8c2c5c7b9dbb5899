/*
 * Tests the toolbar that paints zones on a grid image and the calculator that turns the image's
 * bytes into zone areas. The fixture builds a layer, a manager holding a 20 by 20 image of empty
 * cells, and a toolbar over both. Toolbar calls change the image through the manager, painting
 * with the zone selected in the layer's data model, and the history records a change after a short
 * delay. Pixels hold zone values, with 251 for an empty cell; 0 and 250 are neither cleared nor
 * counted.
 */
#include "ZoneAreaCalculatorTestAccess.h"
#include "ZonesGridImageHistoryTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/helpers/ZoneAreaCalculator.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::common::ToolbarAction;
using tops::helpers::ZoneAreaCalculator;
using tops::helpers::ZoneAreaCalculatorTestAccess;
using tops::services::TOperationToolbarService;
using tops::services::ZonesGridImageManager;

namespace {

class ToolbarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shortens the delay before the history records a change. It is a default, so it is set
        // before the manager is created; TearDown() puts 1000 back for other tests.
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(30);
        record = operationRecord();
        record->targetedOperationsSettings().setZonesOpacity(0.29);
        record->targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::INVALID));
        layer = std::make_unique<OperationLayer>(*record, nullptr);
        manager = std::make_shared<ZonesGridImageManager>(nullptr, layer.get(), smallGrid(), provider);
        manager->updateZoneImageSource();
        manager->waitForIdle();
        // The loaded image becomes the history's first step.
        ASSERT_TRUE(waitFor([this] { return manager->history()->numberOfOperations() == 1; }));
        toolbar = std::make_unique<TOperationToolbarService>(layer.get(), manager, nullptr);
    }
    void TearDown() override { tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(1000); }

    // Waits for running image work and returns the image by value, so a copy taken earlier keeps
    // its pixels when the manager paints on.
    QImage grid()
    {
        manager->waitForIdle();
        return *manager->zoneGridImage();
    }

    // Members are destroyed in reverse order: the toolbar and the manager go before the layer they
    // point to, and the provider outlives them.
    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
    std::unique_ptr<data::storage::Layer> record;
    std::unique_ptr<OperationLayer> layer;
    std::shared_ptr<ZonesGridImageManager> manager;
    std::unique_ptr<TOperationToolbarService> toolbar;
};

TEST_F(ToolbarTest, StartsFromTheStoredSettings)
{
    // In floating point 0.29 * 100 is 28.999999999999996, which is why 28 comes out.
    EXPECT_EQ(toolbar->opacity(), 28); // 0.29 truncated
    EXPECT_EQ(toolbar->colorset(), application::ColorMode::TURBO);
    EXPECT_EQ(toolbar->brushSize(), 5);
    EXPECT_EQ(toolbar->maxBrushSize(), 3); // 20 cells: round(2.5)
    EXPECT_FALSE(toolbar->undoPossible());
    // The limit is an eighth of the cell count: 80 gives 10. A count of 0 is ignored and leaves 10
    // in place.
    toolbar->setMaxBrushSize(80);
    EXPECT_EQ(toolbar->maxBrushSize(), 10);
    toolbar->setMaxBrushSize(0);
    EXPECT_EQ(toolbar->maxBrushSize(), 10);
    toolbar->setOpacity(60);
    EXPECT_DOUBLE_EQ(layer->zonesOpacity(), 0.6);
}

// The layer's opacity set elsewhere (its layer settings) is the palette's too; a percentage the
// palette set comes back unchanged.
TEST_F(ToolbarTest, FollowsTheLayersZonesOpacity)
{
    layer->setZonesOpacity(0.45);
    EXPECT_EQ(toolbar->opacity(), 45);
    // Unlike the stored 0.29 at start-up, a percentage set here must not come back as 28.
    toolbar->setOpacity(29);
    EXPECT_DOUBLE_EQ(layer->zonesOpacity(), 0.29);
    EXPECT_EQ(toolbar->opacity(), 29);
    EXPECT_DOUBLE_EQ(layer->record().targetedOperationsSettings().zonesOpacity(), 0.29);
}

TEST_F(ToolbarTest, BrushAndFillPaintTheCurrentZone)
{
    layer->zoneDataModel()->setSelectedIndex(1); // zone value 2
    QSignalSpy brushed(toolbar.get(), &TOperationToolbarService::brushToolUsed);
    QSignalSpy filled(toolbar.get(), &TOperationToolbarService::fillEmptyToolUsed);
    toolbar->applyAction({5, 5}); // no tool: nothing
    toolbar->setAction(ToolbarAction::BRUSH);
    toolbar->setBrushSize(1);
    toolbar->applyAction({5, 5});
    EXPECT_EQ(brushed.count(), 1);
    QImage image = grid();
    EXPECT_EQ(pixel(image, 5, 5), 2);
    EXPECT_EQ(pixel(image, 6, 5), 251);

    toolbar->setAction(ToolbarAction::FILL);
    layer->zoneDataModel()->setEmptyCellsSelected(true);
    toolbar->applyAction({5, 5}); // fills zone 2's region with empty cells again
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(pixel(grid(), 5, 5), 251);
}

TEST_F(ToolbarTest, WholeGridActions)
{
    // The cells with 0 and 250 must outlive clearAll(), while the 3 and the 2, later replaced by
    // 4, must turn into 251.
    manager->apply([](QImage& image) {
        image.scanLine(0)[0] = 0;
        image.scanLine(0)[1] = 250;
        image.scanLine(0)[2] = 3;
        image.scanLine(10)[10] = 2;
    }, ZonesGridImageManager::OperationOnly);
    toolbar->replace(2, 4);
    EXPECT_EQ(pixel(grid(), 10, 10), 4);
    layer->zoneDataModel()->setSelectedIndex(3); // value 4
    // Zone 4 grows from (10, 10) by one cell, diagonals included, so (11, 11) is taken and (12,
    // 12) is not.
    toolbar->expand();
    QImage image = grid();
    EXPECT_EQ(pixel(image, 11, 11), 4);
    EXPECT_EQ(pixel(image, 12, 12), 251);
    QSignalSpy cleared(toolbar.get(), &TOperationToolbarService::clearAllToolUsed);
    toolbar->clearAll();
    image = grid();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(pixel(image, 0, 0), 0);
    EXPECT_EQ(pixel(image, 1, 0), 250);
    EXPECT_EQ(pixel(image, 2, 0), 251);
    EXPECT_EQ(pixel(image, 10, 10), 251);
}

TEST_F(ToolbarTest, UndoBecomesPossibleAfterARecordedChange)
{
    QSignalSpy possible(toolbar.get(), &TOperationToolbarService::undoPossibleChanged);
    toolbar->setAction(ToolbarAction::BRUSH);
    layer->zoneDataModel()->setSelectedIndex(0);
    toolbar->applyAction({3, 3});
    // The stroke can be undone only once the delayed history has recorded it, so calling undo()
    // right away could find nothing to undo.
    ASSERT_TRUE(waitFor([&] { return toolbar->undoPossible(); }));
    EXPECT_TRUE(waitFor([&] { return possible.count() > 0; }));
    QSignalSpy undone(toolbar.get(), &TOperationToolbarService::undoToolUsed);
    toolbar->undo();
    EXPECT_EQ(undone.count(), 1);
    EXPECT_EQ(pixel(grid(), 3, 3), 251);
}

TEST_F(ToolbarTest, ShiftTogglesEmptyCellsAndBack)
{
    layer->zoneDataModel()->setSelectedIndex(2);
    toolbar->toggleEmptyCellsSelection();
    EXPECT_TRUE(layer->zoneDataModel()->emptyCellsSelected());
    EXPECT_EQ(layer->zoneDataModel()->currentZoneValue(), 251);
    // The second toggle must bring back index 2, the zone chosen before empty cells were selected.
    toolbar->toggleEmptyCellsSelection();
    EXPECT_FALSE(layer->zoneDataModel()->emptyCellsSelected());
    EXPECT_EQ(layer->zoneDataModel()->selectedIndex(), 2);
}

TEST(ZoneAreaCalculatorTest, CountsAndAreasOfADirectImage)
{
    auto image = std::make_shared<QImage>(3, 3, QImage::Format_Grayscale8);
    const uchar values[] = {1, 1, 2, 250, 251, 251, 0, 7, 9};
    // Goes by scan line because QImage pads rows to four bytes, so the nine values are not
    // contiguous in memory.
    for (int i = 0; i < 9; ++i)
        image->scanLine(i / 3)[i % 3] = values[i];
    ZoneAreaCalculator calculator(image, 10.0);
    const QMap<int, int> expected{{1, 2}, {2, 1}, {7, 1}, {9, 1}, {251, 2}};
    EXPECT_EQ(ZoneAreaCalculatorTestAccess::occurrences(calculator), expected);
    calculator.updateZoneDataModelAreas();
    // A cell of side 10 covers 100. The slots are zones 1 to 7 and then empty cells: two cells of
    // 1 give the first 200, and two of 251 give the last. Value 9 is counted but has no slot.
    EXPECT_EQ(ZoneAreaCalculatorTestAccess::areas(calculator), (std::vector<double>{200, 100, 0, 0, 0, 0, 100, 200}));

    ZoneAreaCalculator empty(nullptr, 10.0);
    empty.updateZoneDataModelAreas();
    EXPECT_EQ(ZoneAreaCalculatorTestAccess::areas(empty), std::vector<double>(8, 0.0));
}

// The count reads the image's bytes whatever 8-bit format holds them.
TEST(ZoneAreaCalculatorTest, CountsTheBytesOfAnyEightBitImage)
{
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_Alpha8, QImage::Format_Indexed8}) {
        auto image = std::make_shared<QImage>(2, 2, format);
        const uchar values[] = {3, 0, 250, 3};
        for (int i = 0; i < 4; ++i)
            image->scanLine(i / 2)[i % 2] = values[i];
        ZoneAreaCalculator calculator(image, 2.0);
        EXPECT_EQ(ZoneAreaCalculatorTestAccess::occurrences(calculator), (QMap<int, int>{{3, 2}})) << format;
    }
}

TEST_F(ToolbarTest, AreaCalculatorFollowsTheManager)
{
    // The calculator takes the default interval on construction, so 1000 can be restored right
    // after it.
    ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(50);
    ZoneAreaCalculator calculator;
    ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(1000);
    calculator.setZoneDataModel(layer->zoneDataModel());
    calculator.setZoneGridManager(manager.get());
    ASSERT_TRUE(waitFor([&] { return layer->zoneDataModel()->emptyCellsArea() > 0.0; }));
    EXPECT_TRUE(layer->zoneDataModel()->areaReady());
    EXPECT_DOUBLE_EQ(layer->zoneDataModel()->emptyCellsArea(), 400 * 4.0);
    manager->apply([](QImage& image) { image.fill(1); }, ZonesGridImageManager::OperationOnly);
    // Waits for the flag to fall before waiting for it to rise; otherwise the areas of the old
    // image would pass as ready.
    ASSERT_TRUE(waitFor([&] { return !layer->zoneDataModel()->areaReady(); }));
    ASSERT_TRUE(waitFor([&] { return layer->zoneDataModel()->areaReady(); }));
    EXPECT_DOUBLE_EQ(layer->zoneDataModel()->areas().at(0), 400 * 4.0);
    EXPECT_DOUBLE_EQ(layer->zoneDataModel()->emptyCellsArea(), 0.0);
}

} // namespace
