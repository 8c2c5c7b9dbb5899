/*
 * Runs zone images through the extractor and checks the polygons that come out: their kind, parts,
 * holes and area. The tests call extractAll before they read records, while extractDefault hands
 * back its single record directly. Zone n sits at index n - 1, and when the last constructor
 * argument is true, a record with value 251 for the empty cells follows the zones.
 */
#include "targeted_operations/entities/export/ZoneGeometryExtractor.h"

#include "ExportFixture.h"
#include "geometryio/GeometryExtFunctions.h"

#include <gtest/gtest.h>

using tops::helpers::ZoneGeometryExtractor;

namespace {

double area(const corv::geometry::Geometry<>& g)
{
    return corv::geometryio::totalUnionArea(corv::geometry::GeometryGroup<>{g});
}

std::shared_ptr<QImage> blank(int n, std::uint8_t value = 0)
{
    auto image = std::make_shared<QImage>(n, n, QImage::Format_Grayscale8);
    image->fill(value);
    return image;
}

// The block is half-open: column c1 and row r1 stay untouched, so 5, 5, 8, 8 sets 3 x 3 cells.
// Nothing is clipped, so the block must lie inside the image.
void setCells(QImage& image, int c0, int r0, int c1, int r1, std::uint8_t v)
{
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            image.scanLine(r)[c] = v;
}

} // namespace

TEST(ZoneGeometryExtractor, ZonesOfTheFieldWithTheirAreas)
{
    tops_test::ExportField field;
    // Three zones are asked for although the image holds cells of two, which makes the third
    // record the empty case.
    ZoneGeometryExtractor extractor(field.zones, field.grid, 3, true);
    extractor.extractAll();
    const auto& records = extractor.records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].zoneValue, 1);
    EXPECT_EQ(records[1].zoneValue, 2);
    EXPECT_EQ(records[2].zoneValue, 3);
    EXPECT_EQ(records[3].zoneValue, 251);
    EXPECT_EQ(records[0].geometry.kind, corv::geometry::POLYGON);
    EXPECT_NEAR(area(records[0].geometry), 1600.0, 2.0); // 40 x 40 cells of 1 m
    EXPECT_NEAR(area(records[1].geometry), 1600.0, 2.0);
    EXPECT_EQ(records[2].geometry.kind, corv::geometry::NONE) << "a zone without cells stays empty";
    EXPECT_TRUE(records[2].geometry.parts.empty());
    // The empty half encloses the obstacle: one polygon with one hole.
    ASSERT_EQ(records[3].geometry.parts.size(), 1u);
    EXPECT_EQ(records[3].geometry.parts[0].holes.size(), 1u);
    // The two zones take 1600 each of the 80 x 80 field, which leaves 3200, less the 10 x 10
    // obstacle.
    EXPECT_NEAR(area(records[3].geometry), 3200.0 - 100.0, 3.0);
    for (const auto& part : records[0].geometry.parts)
        EXPECT_EQ(part.outer.front(), part.outer.back()) << "rings are closed";
}

TEST(ZoneGeometryExtractor, CornerContactGivesTwoPolygons)
{
    tops_test::ExportField field;
    auto image = blank(field.cells);
    setCells(*image, 5, 5, 8, 8, 1);
    // The blocks cover cells 5 to 7 and 8 to 10 both ways, so they share only a corner point and
    // no edge.
    setCells(*image, 8, 8, 11, 11, 1);
    ZoneGeometryExtractor extractor(image, field.grid, 1, false);
    extractor.extractAll();
    EXPECT_EQ(extractor.records()[0].geometry.kind, corv::geometry::MULTIPOLYGON);
    EXPECT_EQ(extractor.records()[0].geometry.parts.size(), 2u);
}

TEST(ZoneGeometryExtractor, DefaultRecordTakesValuesAbove250Only)
{
    tops_test::ExportField field;
    auto image = blank(field.cells);
    setCells(*image, 0, 0, 2, 2, 250);
    setCells(*image, 10, 10, 12, 12, 251);
    setCells(*image, 20, 20, 22, 22, 255);
    ZoneGeometryExtractor extractor(image, field.grid, 0, false);
    const ZoneGeometryRecord record = extractor.extractDefault();
    EXPECT_EQ(record.zoneValue, 0);
    EXPECT_EQ(record.geometry.parts.size(), 2u);
    // The 2 x 2 blocks of 251 and 255 give 4 + 4 = 8; counting the 250 block too would give 12.
    EXPECT_NEAR(area(record.geometry), 8.0, 0.1);
}

TEST(ZoneGeometryExtractor, NullImageGivesEmptyRecords)
{
    tops_test::ExportField field;
    ZoneGeometryExtractor extractor(nullptr, field.grid, 2, false);
    extractor.extractAll();
    // Without an image there is still one record per zone asked for, so indexing by zone stays
    // valid.
    ASSERT_EQ(extractor.records().size(), 2u);
    EXPECT_EQ(extractor.records()[1].geometry.kind, corv::geometry::NONE);
    EXPECT_EQ(extractor.extractDefault().geometry.kind, corv::geometry::NONE);
}
