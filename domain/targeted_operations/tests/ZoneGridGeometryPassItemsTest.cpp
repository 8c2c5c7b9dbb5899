#include "OperationLayerFixture.h"

#include "targeted_operations/helpers/ZoneGridGeometryPass.h"
#include "targeted_operations/helpers/ZoneGridOperations.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tops_test;
using tops::helpers::ZoneGridGeometryPass;

namespace {

int at(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x];
}

QGeoCoordinate geoOf(const corv::image::GridDefinition& grid, double x, double y)
{
    const auto latLng = grid.pixelToGeoCoordinate(x, y);
    return {latLng.latitude, latLng.longitude};
}

// An item of one-point polygons, one per cell centre given.
std::unique_ptr<GeometryItem> pointsItem(const corv::image::GridDefinition& grid, application::GeometryType type,
                                         const QList<QPointF>& cells)
{
    auto item = std::make_unique<GeometryItem>(type);
    QList<QGeoPolygon> polygons;
    for (const auto& c : cells)
        polygons.append(QGeoPolygon(QList<QGeoCoordinate>{geoOf(grid, c.x(), c.y())}));
    item->setGeoPolygonsSilently(polygons);
    item->setVisualType(geometry::VisualGeometryType::ANNOTATION);
    return item;
}

} // namespace

// The pass takes the layer's geometry items, places them on the grid through the grid definition
// and paints them in the order zone geometries, spray points, spray areas, boundaries, obstacles.
TEST(ZoneGridGeometryPassItemsTest, ItemsArePlacedThroughTheGridDefinition)
{
    const auto grid = smallGrid(); // 20 x 20 cells of 2 m
    QImage image = tops::helpers::newZoneGrid(20);
    image.scanLine(6)[4] = 3; // a zone cell on the obstacle's outline

    std::unique_ptr<GeometryItem> boundary(gridPolygonItem(*grid, rectangle(2.5, 2.5, 17.5, 17.5),
                                                           geometry::VisualGeometryType::BOUNDARY_TOPS,
                                                           {rectangle(12.2, 12.2, 15.8, 15.8)}));
    std::unique_ptr<GeometryItem> obstacle(
        gridPolygonItem(*grid, rectangle(4.5, 4.5, 8.5, 8.5), geometry::VisualGeometryType::OBSTACLE_TOPS));
    std::unique_ptr<GeometryItem> area(
        gridPolygonItem(*grid, rectangle(9.5, 2.5, 11.5, 4.5), geometry::VisualGeometryType::ANNOTATION));
    std::unique_ptr<GeometryItem> outsideArea(
        gridPolygonItem(*grid, rectangle(0.2, 18.2, 1.8, 19.8), geometry::VisualGeometryType::ANNOTATION));
    // A point item adds its first point only; a multipoint item all of its points.
    auto point = pointsItem(*grid, application::GeometryType::POINT, {{10.5, 10.5}});
    auto multipoint = pointsItem(*grid, application::GeometryType::MULTIPOINT, {{5.5, 14.5}, {16.5, 5.5}});

    ZoneGridGeometryPass pass(&image, grid);
    pass.addBoundaries({boundary.get()});
    pass.addObstacles({obstacle.get()});
    pass.addSprayAreas({area.get(), outsideArea.get(), point.get(), multipoint.get()});
    pass.paint();

    ASSERT_EQ(image.width(), 20);
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    const struct {
        int x, y, value;
        const char* what;
    } cases[] = {
        {0, 0, 0, "outside the field"},
        {19, 10, 0, "outside the field"},
        {3, 3, 251, "inside the field, empty"},
        {14, 14, 0, "inside the boundary's hole"},
        {12, 13, 251, "on the hole's outline"},
        {6, 6, 0, "inside the obstacle"},
        {4, 6, 3, "on the obstacle's outline: keeps its zone"},
        {10, 3, 1, "spray area inside the field"},
        {1, 19, 0, "spray area outside the field"},
        {10, 10, 1, "point item"},
        {5, 14, 1, "first point of the multipoint item"},
        {16, 5, 1, "second point of the multipoint item"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(image, c.x, c.y), c.value) << c.what << " (" << c.x << "," << c.y << ")";
}

TEST(ZoneGridGeometryPassItemsTest, ZoneGeometriesStartFromAClearedGridAndGridlessPassesLeaveTheImage)
{
    const auto grid = smallGrid();
    QImage image = tops::helpers::newZoneGrid(20);
    std::unique_ptr<GeometryItem> zone(
        gridPolygonItem(*grid, rectangle(2.5, 2.5, 6.5, 6.5), geometry::VisualGeometryType::ANNOTATION));
    std::unique_ptr<GeometryItem> boundary(
        gridPolygonItem(*grid, rectangle(1.5, 1.5, 19.5, 19.5), geometry::VisualGeometryType::BOUNDARY_TOPS));

    ZoneGridGeometryPass pass(&image, grid);
    pass.setZoneGeometries({{zone.get(), 4}, {nullptr, 5}});
    pass.addBoundaries({boundary.get()});
    // The items may go before the pass runs: it keeps what it was given.
    zone.reset();
    boundary.reset();
    pass.paint();
    EXPECT_EQ(at(image, 4, 4), 4);      // the zone polygon, outline included
    EXPECT_EQ(at(image, 2, 4), 4);
    EXPECT_EQ(at(image, 10, 10), 251);  // cleared first, then inside the boundary
    EXPECT_EQ(at(image, 0, 0), 0);

    // A grid definition without cells leaves the image untouched.
    auto empty = std::make_shared<corv::image::GridDefinition>(rasterTransform(20), -1.0);
    ASSERT_FALSE(empty->isValid());
    QImage untouched = tops::helpers::newZoneGrid(20);
    std::unique_ptr<GeometryItem> field(
        gridPolygonItem(*grid, rectangle(2.5, 2.5, 6.5, 6.5), geometry::VisualGeometryType::BOUNDARY_TOPS));
    ZoneGridGeometryPass none(&untouched, empty);
    none.addBoundaries({field.get()});
    none.paint();
    EXPECT_EQ(at(untouched, 0, 0), 251);
}
