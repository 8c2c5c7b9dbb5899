/*
 * Paints polygons into small 8-bit zone grids with paintGeometries and reads cells back, where 0
 * is outside the field or inside an obstacle, 251 is an empty field cell and small numbers are
 * zones. The first tests check hand-picked cells, the next ones pin the order in which
 * polygonOutlineCells emits cells. The last two compare whole grids with the gdal_rasterize tool:
 * its cell-centre rule gives the cells that must be in the field, its all-touched rule the cells
 * that may be. Both comparisons skip themselves when the tool cannot be run.
 */
#include "targeted_operations/helpers/utils.h"

#include <opencv2/core/mat.hpp>
#include "targeted_operations/helpers/ZoneGridGeometryPass.h"
#include "targeted_operations/helpers/ZoneGridPainting.h"

#include "targeted_operations/helpers/ZoneGridOperations.h"

#include "testing/SharedData.h"

#include <ogr_api.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace tops::helpers;
using utils::polygonOutlineCells;

namespace {

// Corners go round the rectangle without repeating the first one, the form polygonOutlineCells is
// given too. Coordinates count cells, so 2.5 is the middle of cell 2 and a side at 2.5 runs
// through that row or column.
std::vector<QPointF> square(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The row is picked first and then the byte within it. There is no range check, so x and y must
// lie inside the image.
int at(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x];
}

TEST(ZoneGridGeometryPassTest, BoundaryHoleObstacleAndSprayArea)
{
    QImage image = newZoneGrid(20);
    // The obstacle's left side at x 4.5 runs through column 4, and row 6 is between its top and
    // bottom. The cell must be set before the pass, because the test is about a value that is
    // already there surviving it.
    image.scanLine(6)[4] = 3; // a zone cell inside the field, on the obstacle's outline
    GeometryPassInput input;
    // The hole's sides at 12.2 and 15.8 run through rows and columns 12 and 15, so cells 13 and 14
    // are the ones wholly inside it. That is why 14,14 is expected to be 0 while 12,13 stays 251.
    input.boundaries.push_back({square(2.5, 2.5, 17.5, 17.5), {square(12.2, 12.2, 15.8, 15.8)}});
    input.obstacles.push_back({square(4.5, 4.5, 8.5, 8.5), {}});
    input.sprayAreas.push_back({square(9.5, 2.5, 11.5, 4.5), {}});
    input.sprayAreas.push_back({square(0.2, 18.2, 1.8, 19.8), {}}); // outside every boundary
    // The second point lies left of the grid and has no cell. It is there to run the pass with
    // such a position; no expectation below reads it.
    input.sprayPoints = {QPointF(10.5, 10.5), QPointF(-4, 3)};
    input.boundaries.push_back({{QPointF(0, 0), QPointF(1, 1)}, {}}); // two points: ignored
    paintGeometries(image, 20, input);

    EXPECT_EQ(at(image, 0, 0), 0);          // outside
    EXPECT_EQ(at(image, 19, 10), 0);
    EXPECT_EQ(at(image, 3, 3), 251);        // inside, empty
    EXPECT_EQ(at(image, 14, 14), 0);        // inside the hole
    EXPECT_EQ(at(image, 12, 13), 251);      // on the hole's outline: still in the field
    EXPECT_EQ(at(image, 6, 6), 0);          // inside the obstacle
    EXPECT_EQ(at(image, 4, 6), 3);          // on the obstacle's outline: keeps its zone
    EXPECT_EQ(at(image, 10, 3), 1);         // spray area inside the field
    // The spray square covers this cell, yet 0 is expected: being outside the boundary outranks
    // the spray value 1.
    EXPECT_EQ(at(image, 1, 19), 0);         // spray area outside the field
    EXPECT_EQ(at(image, 10, 10), 1);        // spray point
}

TEST(ZoneGridGeometryPassTest, ZoneGeometriesStartFromAClearedGrid)
{
    QImage image = newZoneGrid(10);
    GeometryPassInput input;
    // The polygon is paired with the zone value to paint, here 2. Its square spans cells 1 to 4,
    // so 3,3 must carry the 2, while 6,6 is in the boundary but in no zone geometry and must read
    // 251.
    input.zoneGeometries.push_back({{square(1.5, 1.5, 4.5, 4.5), {}}, 2});
    input.boundaries.push_back({square(0.5, 0.5, 8.5, 8.5), {}});
    paintGeometries(image, 10, input);
    EXPECT_EQ(at(image, 3, 3), 2);
    EXPECT_EQ(at(image, 6, 6), 251);
    // The boundary ends at 8.5, which is in cell 8, so row and column 9 are the first ones
    // outside.
    EXPECT_EQ(at(image, 9, 9), 0);

    QImage untouched = newZoneGrid(4);
    // With a boundary present, cells beyond it become 0. An empty input must not be taken as a
    // field of no size, which would set the whole grid to 0.
    paintGeometries(untouched, 4, {});
    EXPECT_EQ(untouched, newZoneGrid(4)); // no boundary: nothing set to 0
}

TEST(ZoneGridGeometryPassTest, OutlineCellsFollowEverySegment)
{
    std::vector<QPoint> cells;
    // Three corners are passed without a closing point, so the edge from 3.5,2.5 back to 0.5,0.5
    // has to come from the function itself.
    polygonOutlineCells({{0.5, 0.5}, {3.5, 0.5}, {3.5, 2.5}}, cells);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), QPoint(0, 0));
    // Neighbours in the list are compared, not all pairs, because the first cell rightly turns up
    // again at the end. A corner shared by two edges must appear once, not once per edge.
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_NE(cells[i], cells[i - 1]);
    // The closing edge ends on the first cell, which stays as the outline's last point.
    EXPECT_EQ(cells.back(), QPoint(0, 0));
    std::vector<QPoint> single;
    // Coordinates are cut down to the cell that holds them, not rounded: 2.7 gives 2, where
    // rounding would give 3. A lone point yields one cell and no second copy from a closing edge.
    polygonOutlineCells({{2.7, 5.1}}, single);
    EXPECT_EQ(single, std::vector<QPoint>{QPoint(2, 5)});
}

// Cells go after what the list holds, without repeating the point appended last.
TEST(ZoneGridGeometryPassTest, OutlineCellsAppendToTheGivenList)
{
    // The last entry equals the first cell of the outline added next. It must not be doubled, so
    // the cell after 0,0 is 1,0 straight away.
    std::vector<QPoint> cells{QPoint(7, 7), QPoint(0, 0)};
    polygonOutlineCells({{0.5, 0.5}, {2.5, 0.5}}, cells);
    // The size is asserted before cells[2] is read, since an index past the end of a vector is
    // undefined.
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0], QPoint(7, 7));
    EXPECT_EQ(cells[1], QPoint(0, 0));
    EXPECT_EQ(cells[2], QPoint(1, 0));
}

// Each edge is walked by the vector library's cell walk: a segment through grid corners steps
// diagonally there instead of adding a cell beside the corner, and the chain of a plain edge is
// the one that walk gives.
TEST(ZoneGridGeometryPassTest, OutlineEdgesFollowTheSharedCellWalk)
{
    struct Case {
        QPointF a, b;
        std::vector<QPoint> firstCells;
    };
    // The first and third segments pass exactly through grid corners and step diagonally. The
    // second reaches x 1 at y 0.91, still above row 1, so it enters 1,0 before 1,1.
    const Case cases[] = {
        {{0.5, 0.5}, {2.5, 2.5}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0.5, 0.5}, {1.6, 1.4}, {{0, 0}, {1, 0}, {1, 1}}},
        {{3.5, 0.5}, {0.5, 3.5}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
    };
    for (const Case& c : cases) {
        // Two points still form a closed outline, so the list goes on with the way back from b to
        // a. Therefore the leading cells alone are compared with the expected chain.
        std::vector<QPoint> cells;
        polygonOutlineCells({c.a, c.b}, cells);
        ASSERT_GE(cells.size(), c.firstCells.size());
        EXPECT_EQ(std::vector<QPoint>(cells.begin(), cells.begin() + std::ptrdiff_t(c.firstCells.size())), c.firstCells)
            << c.a.x() << "," << c.a.y() << " -> " << c.b.x() << "," << c.b.y();
    }
}

// gdal_rasterize of the same polygon on the same grid: by cell centres and with all touched cells.
std::optional<std::vector<uchar>> gdalRasterize(const QString& geojson, int n, bool allTouched, const QString& out,
                                               QStringList extent = {}, QStringList where = {})
{
    // An empty result means the tool is missing, failed or left no readable file, and callers turn
    // it into a skip, not a failure.
    if (QStandardPaths::findExecutable("gdal_rasterize").isEmpty())
        return std::nullopt;
    // The default window is x from 0 to n and y from -n to 0, matching a GeoJSON whose rows were
    // negated. Row 0 of the output is then row 0 of the zone grid.
    if (extent.isEmpty())
        extent = {"0", QString::number(-n), QString::number(n), "0"};
    // ENVI output is a plain file of pixel values with its header kept apart. With type Byte it
    // holds one byte per cell, row by row, so y * n + x indexes it directly.
    QStringList args{"-q", "-burn", "1", "-ot", "Byte", "-of", "ENVI", "-te"};
    args << extent << where << "-ts" << QString::number(n) << QString::number(n);
    if (allTouched)
        args << "-at";
    args << geojson << out;
    if (QProcess::execute("gdal_rasterize", args) != 0)
        return std::nullopt;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    return std::vector<uchar>(bytes.begin(), bytes.end());
}

TEST(ZoneGridGeometryPassTest, BoundaryCellsLieBetweenGdalRasterizeByCentresAndAllTouched)
{
    const int n = 64;
    // A field with a hole, in grid coordinates; GeoJSON y grows north, so rows are negated.
    std::vector<QPointF> outer, hole;
    // The hole runs through its angles in the opposite direction to the outer ring. The third
    // harmonic makes the outer ring lopsided, and the uneven offsets keep its centre off the cell
    // raster.
    for (int i = 0; i < 40; ++i) {
        const double a = 2 * M_PI * i / 40;
        outer.emplace_back(32 + 25 * std::cos(a) + 3 * std::sin(3 * a), 31.3 + 21 * std::sin(a));
        hole.emplace_back(36.2 + 6 * std::cos(-a), 29.7 + 5 * std::sin(-a));
    }
    QTemporaryDir dir;
    const auto ring = [](const std::vector<QPointF>& points) {
        QString text = "[";
        // The loop runs one past the last point and the modulo brings back the first, because
        // GeoJSON rings must end on their starting point.
        for (std::size_t i = 0; i <= points.size(); ++i) {
            const QPointF& p = points[i % points.size()];
            // Seventeen significant digits carry a double through text unchanged, so the tool and
            // the pass work on the same outline.
            text += QString("[%1,%2]%3").arg(p.x(), 0, 'g', 17).arg(-p.y(), 0, 'g', 17).arg(i < points.size() ? "," : "");
        }
        return text + "]";
    };
    const QString geojson = dir.filePath("field.geojson");
    QFile f(geojson);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":)"
                    R"({"type":"Polygon","coordinates":[%1,%2]}}]})")
                .arg(ring(outer), ring(hole))
                .toUtf8());
    // Closing flushes the text to disk before another process opens the file.
    f.close();
    const auto centres = gdalRasterize(geojson, n, false, dir.filePath("centres.raw"));
    const auto touched = gdalRasterize(geojson, n, true, dir.filePath("touched.raw"));
    if (!centres || !touched)
        GTEST_SKIP() << "gdal_rasterize is not available";

    QImage image = newZoneGrid(n);
    GeometryPassInput input;
    input.boundaries.push_back({outer, {hole}});
    paintGeometries(image, n, input);
    int inside = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The input has neither obstacles nor zones, so any value other than 0 means the cell
            // belongs to the field.
            const bool ours = at(image, x, y) != 0;
            const std::size_t i = static_cast<std::size_t>(y * n + x);
            inside += ours;
            // Cells that are touched but whose centre is outside meet neither condition, so the
            // pass is free to decide them either way.
            if ((*centres)[i]) {
                EXPECT_TRUE(ours) << "cell " << x << "," << y << " has its centre in the field";
            }
            if (!(*touched)[i]) {
                EXPECT_FALSE(ours) << "cell " << x << "," << y << " does not touch the field";
            }
        }
    // The ring encloses about 1550 cells after the hole is taken off, so 1000 is a loose lower
    // limit that a nearly empty grid would miss.
    EXPECT_GT(inside, 1000);
}

// Every field of the Danish register sample that has holes, on a 2 m grid over the field.
TEST(ZoneGridGeometryPassTest, RealFieldsWithHolesLieBetweenGdalRasterizeByCentresAndAllTouched)
{
    TILLORA_REQUIRE_SHARED_DATA(shp, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    OGRRegisterAll();
    OGRDataSourceH source = OGROpen(shp.string().c_str(), FALSE, nullptr);
    ASSERT_NE(source, nullptr);
    OGRLayerH layer = OGR_DS_GetLayer(source, 0);
    QTemporaryDir dir;
    int fieldsWithHoles = 0;
    int holes = 0;
    OGRFeatureH feature = nullptr;
    while ((feature = OGR_L_GetNextFeature(layer)) != nullptr) {
        OGRGeometryH polygon = OGR_F_GetGeometryRef(feature);
        const int rings = OGR_G_GetGeometryCount(polygon);
        // Ring 0 is the outer one, so fewer than two rings means no hole. A feature handed out by
        // OGR_L_GetNextFeature belongs to the caller and must be destroyed on this path as well.
        if (rings < 2) {
            OGR_F_Destroy(feature);
            continue;
        }
        ++fieldsWithHoles;
        holes += rings - 1;
        OGREnvelope env;
        OGR_G_GetEnvelope(polygon, &env);
        const double cell = 2.0;
        // The longer side in cells, rounded up, plus two cells of margin at either end, then
        // raised to an even number. A field 101 m wide gives 51 + 4 = 55 and so n = 56.
        int n = static_cast<int>(std::ceil(std::max(env.MaxX - env.MinX, env.MaxY - env.MinY) / cell)) + 4;
        n += n % 2;
        // This is the grid's upper left corner in map coordinates. Northing grows upwards and rows
        // grow downwards, so y is later subtracted from y0; a point at MinX lands on column 4 / 2
        // = 2.
        const double x0 = env.MinX - 2 * cell, y0 = env.MaxY + 2 * cell;
        GridPolygon grid;
        for (int r = 0; r < rings; ++r) {
            OGRGeometryH ring = OGR_G_GetGeometryRef(polygon, r);
            std::vector<QPointF> points;
            for (int i = 0; i + 1 < OGR_G_GetPointCount(ring); ++i) // the closing point repeats the first
                points.emplace_back((OGR_G_GetX(ring, i) - x0) / cell, (y0 - OGR_G_GetY(ring, i)) / cell);
            (r == 0 ? grid.outer : grid.holes.emplace_back()) = points;
        }
        // The window is in map coordinates here, ordered xmin, ymin, xmax, ymax, and covers the
        // same n by n cells as the grid, so the two results can be compared by index.
        const QStringList extent{QString::number(x0, 'f', 6), QString::number(y0 - n * cell, 'f', 6),
                                 QString::number(x0 + n * cell, 'f', 6), QString::number(y0, 'f', 6)};
        const QStringList where{"-where", QString("FID = %1").arg(OGR_F_GetFID(feature))};
        const QString file = QString::fromStdString(shp.string());
        const auto centres = gdalRasterize(file, n, false, dir.filePath("c.raw"), extent, where);
        const auto touched = gdalRasterize(file, n, true, dir.filePath("t.raw"), extent, where);
        // The polygon belongs to the feature and the filter needs its FID, so the feature may go
        // only after both have been used.
        OGR_F_Destroy(feature);
        if (!centres || !touched)
            GTEST_SKIP() << "gdal_rasterize is not available";
        QImage image = newZoneGrid(n);
        GeometryPassInput input;
        input.boundaries.push_back(grid);
        paintGeometries(image, n, input);
        // Mismatches are counted per field, so a bad one gives a single message and not one per
        // cell.
        int wrong = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const bool ours = at(image, x, y) != 0;
                const std::size_t i = static_cast<std::size_t>(y * n + x);
                wrong += ((*centres)[i] && !ours) || (!(*touched)[i] && ours);
            }
        EXPECT_EQ(wrong, 0) << "field " << fieldsWithHoles;
    }
    OGR_DS_Destroy(source);
    EXPECT_EQ(holes, 8); // the register sample's interior rings (shared data README)
    EXPECT_GT(fieldsWithHoles, 0);
}

} // namespace
