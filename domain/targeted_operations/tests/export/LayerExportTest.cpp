/*
 * Follows an operation layer from the GUI object to its exported form. One test freezes layers
 * into snapshots and compares these with the layer's own answers. The other sends a layer and a
 * zone image through the export service and counts the features of the shapefile it leaves. Both
 * fill the layer with polygon items on a small grid, where the visual geometry type sets the role
 * of an item.
 */
#include "targeted_operations/entities/export/LayerSnapshot.h"
#include "targeted_operations/services/TOpsExportService.h"

#include "../OperationLayerFixture.h"
#include "ExportFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tops_test;

TEST(LayerExport, SnapshotCopiesTheLayerOnTheGuiThread)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid();
    addItem(layer, gridPolygonItem(*grid, rectangle(1, 1, 9, 9), geometry::VisualGeometryType::BOUNDARY_TOPS,
                                   {rectangle(4, 4, 5, 5)}));
    addItem(layer, gridPolygonItem(*grid, rectangle(2, 2, 3, 3), geometry::VisualGeometryType::OBSTACLE_TOPS));
    // Neither boundary nor obstacle: the counts of 1 below also show that an annotation lands in
    // neither list.
    addItem(layer, gridPolygonItem(*grid, rectangle(6, 6, 7, 7), geometry::VisualGeometryType::ANNOTATION));

    const auto snapshot = tops::entities::snapshotOfLayer(&layer, nullptr);
    EXPECT_EQ(snapshot.name, "Operation");
    ASSERT_EQ(snapshot.boundaries.size(), 1);
    ASSERT_EQ(snapshot.boundaries[0].parts.size(), 1u);
    EXPECT_EQ(snapshot.boundaries[0].parts[0].holes.size(), 1u);
    EXPECT_EQ(snapshot.obstacles.size(), 1);
    EXPECT_EQ(snapshot.rates, layer.prescriptionRates());
    EXPECT_EQ(snapshot.flightHeight, layer.flightHeight());
    ASSERT_TRUE(snapshot.raster.has_value());
    EXPECT_EQ(snapshot.raster->rows, 20);

    // The export page's zone model wins over the layer's own.
    tops::entities::ZoneDataModel page({{0, 0.5}}, application::ColorMode::RED_GREEN,
                                       tops::common::PrescriptionUnit::WEIGHT, false);
    const auto fromPage = tops::entities::snapshotOfLayer(&layer, &page);
    // The page model's single rate replaces the layer's rates as a whole; the two are not merged.
    EXPECT_EQ(fromPage.rates.size(), 1);
    EXPECT_EQ(fromPage.unit, tops::common::PrescriptionUnit::WEIGHT);

    // Later edits of the layer do not reach a snapshot already taken.
    addItem(layer, gridPolygonItem(*grid, rectangle(12, 12, 15, 15), geometry::VisualGeometryType::BOUNDARY_TOPS));
    EXPECT_EQ(snapshot.boundaries.size(), 1);
    // A null layer is allowed and gives a snapshot with an empty name.
    EXPECT_TRUE(tops::entities::snapshotOfLayer(nullptr, nullptr).name.isEmpty());
}

TEST(LayerExport, ServiceExportsAnOperationLayer)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid(1.0);
    addItem(layer, gridPolygonItem(*grid, rectangle(2, 2, 18, 18), geometry::VisualGeometryType::BOUNDARY_TOPS));
    auto zones = std::make_shared<QImage>(grid->numberOfCells(), grid->numberOfCells(), QImage::Format_Grayscale8);
    zones->fill(0);
    // Column stripes of values 1 to 3: column 2 gets 1 + 2 % 3 = 3, column 3 gets 1, column 4 gets
    // 2. Cells outside the boundary keep 0.
    for (int r = 2; r < 18; ++r)
        for (int c = 2; c < 18; ++c)
            zones->scanLine(r)[c] = static_cast<uchar>(1 + c % 3);
    QTemporaryDir destination;
    tops::services::TOpsExportService service(&layer, nullptr, zones, grid, tops::common::GENERIC_SHAPEFILE,
                                              destination.path(), {}, 0.0);
    // The spy has to exist before the export starts, or an early signal would be missed.
    QSignalSpy finished(&service, &tops::services::TOpsExportService::exportFinished);
    service.exportOperation();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.first().first().value<WorkflowReport>().result(), application::Result::SUCCESS);
    // No project is open: the project's part of the paths is one plain "_".
    const auto features = readVector(destination.path() + "/_/Rx/Operation_Rx.shp");
    // One feature for each zone value, not one for each of the 16 stripes.
    EXPECT_EQ(features.size(), 3u);
}
