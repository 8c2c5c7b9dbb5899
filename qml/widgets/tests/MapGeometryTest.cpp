// The CPU side of the scene-graph map items: property groups, the geo transformation, render
// geometries and their buffer layouts, polygon conversion with change records, validation, the
// shape containers and the items' property rules.

#include "mapwidgets/MapGeometryItems.h"
#include "MapGeometryTestAccess.h"
#include "mapwidgets/MapMaterials.h"
#include "MapChangeRules.h"
#include "mapwidgets/MapNodes.h"
#include "mapwidgets/MapProperties.h"
#include "mapwidgets/PolygonConversion.h"
#include "mapwidgets/PolygonTriangulation.h"
#include "mapwidgets/RenderGeometries.h"
#include "mapwidgets/ShapeGeometries.h"
#include "spatial/RTree.h"
#include "common/helpers/CoordinatesHelpers.h"

#include <QGeoCircle>
#include <QSignalSpy>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include "MapTestSupport.h"
#include "PolygonNodeBuffers.h"
#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

using namespace mapwidgets;

namespace mapwidgets {
// The matrix a map item gives its transform node.
class MapGeometryItemTestAccess {
public:
    static const QMatrix4x4& matrix(const AbstractMapGeometryItem& item) { return item.m_matrix; }
    static PolygonShapeGeometryContainer* polygonContainer(const KwfMultiPolygon& item) { return item.polygonContainer(); }
};
} // namespace mapwidgets
using data::geometry::Polygon;
using data::geometry::PolygonValidStates;
using helpers::geometry::GeoPolygonToPolygonConverter;
using helpers::geometry::PolygonChangeRecord;
using helpers::geometry::triangulatePolygon;

using tillora::testing::near;
using tillora::testing::text;
using tillora::testing::triangleArea;

namespace {

std::vector<QPointF> ring(std::initializer_list<QPointF> points)
{
    return std::vector<QPointF>(points);
}

Polygon squareWithHole()
{
    Polygon p;
    p.rings = {ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), ring({{4, 4}, {6, 4}, {6, 6}, {4, 6}})};
    p.rectangles = {QRectF(0, 0, 10, 10), QRectF(4, 4, 2, 2)};
    return p;
}

QGeoPolygon geoSquare(double lat, double lon, double size)
{
    return QGeoPolygon({{lat, lon}, {lat, lon + size}, {lat - size, lon + size}, {lat - size, lon}});
}

} // namespace

// ---------------------------------------------------------------------------------------------

TEST(MapProperties, DefaultsAndOneSignalPerChange)
{
    DashedBoundingBoxProperties box;
    EXPECT_EQ(box.color(), QColor("#FFFFFF"));
    EXPECT_DOUBLE_EQ(box.dashSize(), 5.2);
    EXPECT_DOUBLE_EQ(box.width(), 3.0);
    EXPECT_FALSE(box.visible());
    QSignalSpy spy(&box, &DashedBoundingBoxProperties::marginChanged);
    box.setMargin(4);
    box.setMargin(4);
    EXPECT_EQ(spy.count(), 1);
    box.setMargin(-3); // negative values are kept
    EXPECT_DOUBLE_EQ(box.margin(), -3);
    box.setMargin(std::nan(""));
    box.setMargin(std::nan(""));
    EXPECT_EQ(spy.count(), 4); // NaN never equals the stored value

    MapBorderProperties border;
    EXPECT_DOUBLE_EQ(border.width(), 2.0);
    EXPECT_EQ(border.color(), QColor(Qt::black));
    MapPointProperties point;
    EXPECT_DOUBLE_EQ(point.radius(), 2.0);
    EXPECT_EQ(point.highlightWidth(), 2);
}

TEST(MapGeoTransformation, ZoomFactorAndFuzzyChanges)
{
    MapGeoTransformationSetter a;
    a.setZoomLevel(0);
    EXPECT_DOUBLE_EQ(a.zoomFactor, 256.0);
    a.setZoomLevel(20);
    EXPECT_DOUBLE_EQ(a.zoomFactor, 268435456.0);

    MapGeoTransformationSetter b = a;
    MapGeoTransformationSetter tiny = a;
    tiny.zoomLevel = a.zoomLevel * (1 + 1e-14);
    EXPECT_FALSE(b.assignFrom(tiny)); // below Qt's fuzzy tolerance
    tiny.setZoomLevel(20.5);
    EXPECT_TRUE(b.assignFrom(tiny));
    EXPECT_DOUBLE_EQ(b.zoomFactor, tiny.zoomFactor);

    EXPECT_FALSE(originsDiffer({0, 0}, {1e-13, 0}));
    EXPECT_TRUE(originsDiffer({0, 0}, {1e-11, 0}));
    EXPECT_TRUE(zoomFactorsDiffer(std::nanf(""), 1.0f));
}

namespace core::helpers {
struct UniformBufferWriterProbe {
    static int offset(const UniformBufferWriter& writer) { return writer.offset; }
};
} // namespace core::helpers

TEST(UniformLayout, MembersLandOnTheShadersOffsets)
{
    // The writer's placement rule gives the std140 offsets of the blocks in the shader sources.
    QByteArray buffer(160, 0);
    core::helpers::UniformBufferWriter writer(&buffer);
    std::vector<int> offsets;
    for (int size : {64, 8, 4, 4, 16, 16, 8, 4, 4, 4, 4, 4, 4}) {
        writer.addOrSkipData(std::uint64_t(size), [&](const auto&) {});
        offsets.push_back(core::helpers::UniformBufferWriterProbe::offset(writer) - size);
    }
    EXPECT_EQ(offsets, (std::vector<int>{0, 64, 72, 76, 80, 96, 112, 120, 124, 128, 132, 136, 140}));
}

// ---------------------------------------------------------------------------------------------

TEST(RenderGeometries, TriangleBorderLayout)
{
    MapPolygonBorderGeometry border;
    border.storeRing(ring({{0, 0}, {1, 0}, {0, 1}}));
    border.buildIndices();
    ASSERT_EQ(border.points.size(), 24u);
    ASSERT_EQ(border.indices.size(), 36u);
    EXPECT_EQ((std::vector<quint32>(border.indices.begin(), border.indices.begin() + 3)), (std::vector<quint32>{2, 3, 4}));
    EXPECT_EQ((std::vector<quint32>(border.indices.end() - 3, border.indices.end())), (std::vector<quint32>{1, 0, 23}));

    MapPolygonBorderGeometry closed;
    closed.storeRing(ring({{0, 0}, {1, 0}, {0, 1}, {0, 0}}));
    EXPECT_EQ(closed.points.size(), 24u);
}

TEST(RenderGeometries, BorderWalksExteriorsAndHolesInOppositeDirections)
{
    std::vector<shader::MapPolygonBorderVertex2D> a(24), b(24);
    MapPolygonBorderGeometry ccw, cw;
    ccw.isHole = cw.isHole = false;
    ccw.storeRing(ring({{0, 0}, {1, 0}, {0, 1}}));
    cw.storeRing(ring({{0, 1}, {1, 0}, {0, 0}}));
    ccw.isClockwise = false;
    cw.isClockwise = true;
    EXPECT_EQ(ccw.writeVertices(a.data(), 24, 0), 24);
    EXPECT_EQ(cw.writeVertices(b.data(), 24, 0), 24);
    // One of the two is walked backwards and says so.
    EXPECT_NE(a[0].windingReversed, b[0].windingReversed);
    // The first stored point carries the perimeter, wherever the walk puts it.
    const float perimeter = float(2 + std::sqrt(2.0));
    EXPECT_FLOAT_EQ(a[23].cumulativeLengthWrap, perimeter);
    EXPECT_FLOAT_EQ(b[0].cumulativeLengthWrap, perimeter);
    EXPECT_FLOAT_EQ(a[23].isFirstPoint, 1.0f);
    // Both walk the same way round the triangle: next of (0,0) is the same point.
    const auto nextOf = [](const std::vector<shader::MapPolygonBorderVertex2D>& v, float x, float y) {
        for (const auto& vertex : v)
            if (vertex.vertex[0] == x && vertex.vertex[1] == y)
                return QPointF(vertex.next[0], vertex.next[1]);
        return QPointF(-1, -1);
    };
    EXPECT_EQ(nextOf(a, 0, 0), nextOf(b, 0, 0));
}

TEST(RenderGeometries, PointQuadAndWrite)
{
    MapPointGeometry point;
    EXPECT_TRUE(point.setQuad({1, 2}));
    EXPECT_EQ(point.indices, (std::vector<quint32>{0, 1, 2, 3, 2, 1}));
    EXPECT_FALSE(point.setQuad({3, 4}));
    EXPECT_EQ(point.points[3], QPointF(3, 4));
    std::vector<quint32> indices(12, 0);
    std::vector<QSGGeometry::Point2D> vertices(8);
    const auto next = point.write(indices.data(), 12, vertices.data(), 8, 6, 4);
    EXPECT_EQ(next, std::make_pair(8, 12));
    EXPECT_EQ(indices[6], 4u);
    EXPECT_EQ(indices[11], 5u);
}

TEST(Triangulation, AreasOrderAndSkippedRings)
{
    const auto square = ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto hole = ring({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    const auto twoPoints = ring({{1, 1}, {2, 2}});
    std::vector<QPointF> all = square;
    all.insert(all.end(), hole.begin(), hole.end());
    const auto indices = triangulatePolygon(square, {&twoPoints, &hole});
    EXPECT_NEAR(triangleArea(all, indices), 96.0, 1e-9);
    EXPECT_TRUE(triangulatePolygon(ring({{0, 0}, {1, 0}}), {}).empty());
    // A self-intersecting bow tie: triangles only between points we gave.
    const auto bowTie = ring({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    for (quint32 i : triangulatePolygon(bowTie, {}))
        EXPECT_LT(i, 4u);
}

TEST(Triangulation, CacheGivesTheSameTrianglesForTheSameCoordinatesOnly)
{
    const auto square = ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto hole = ring({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    const auto otherHole = ring({{1, 1}, {2, 1}, {2, 2}});
    helpers::geometry::CachedTriangulation cache;
    const std::vector<quint32> first = cache.triangulate(square, {&hole});
    EXPECT_EQ(first, triangulatePolygon(square, {&hole}));
    EXPECT_EQ(cache.runs(), 1);

    // A nudge that QPointF's fuzzy equality would not see is still a change.
    auto nudged = square;
    nudged[2].rx() += 1e-13;
    struct Case {
        const char* name;
        std::vector<QPointF> exterior;
        std::vector<const std::vector<QPointF>*> holes;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"same rings", square, {&hole}, false},
        {"nudged exterior point", nudged, {&hole}, true},
        {"back to the first rings", square, {&hole}, true},
        {"hole left out", square, {}, true},
        {"another hole", square, {&otherHole}, true},
        {"two holes", square, {&otherHole, &hole}, true},
        {"the same two holes", square, {&otherHole, &hole}, false},
        {"their order swapped", square, {&hole, &otherHole}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = cache.runs();
        EXPECT_EQ(cache.triangulate(c.exterior, c.holes), triangulatePolygon(c.exterior, c.holes));
        EXPECT_EQ(cache.runs(), before + (c.runs ? 1 : 0));
    }
}

// ---------------------------------------------------------------------------------------------

struct RecordCase {
    const char* name;
    QGeoPolygon after;
    int flags;
    int holeIndex;
};

TEST(GeoPolygonConversion, ChangeRecords)
{
    QGeoPolygon base = geoSquare(50, 8, 0.1);
    base.addHole(QList<QGeoCoordinate>{{49.98, 8.02}, {49.98, 8.03}, {49.97, 8.03}});
    base.addHole(QList<QGeoCoordinate>{{49.95, 8.05}, {49.95, 8.06}, {49.94, 8.06}});
    base.addHole(QList<QGeoCoordinate>{{49.93, 8.02}, {49.93, 8.03}, {49.92, 8.03}});

    QGeoPolygon movedExterior = base;
    movedExterior.replaceCoordinate(1, {50.0, 8.11});
    QGeoPolygon insertedVertex = base;
    insertedVertex.insertCoordinate(1, {50.01, 8.05});
    QGeoPolygon movedHole2 = base;
    auto hole2 = base.holePath(2);
    hole2[0] = {49.931, 8.02};
    movedHole2.removeHole(2);
    movedHole2.addHole(hole2);
    QGeoPolygon addedHole = base;
    addedHole.addHole(QList<QGeoCoordinate>{{49.99, 8.07}, {49.99, 8.08}, {49.98, 8.08}});

    const std::vector<RecordCase> cases = {
        {"unchanged", base, 0, -1},
        {"moved exterior vertex", movedExterior, 2, -1},
        {"inserted exterior vertex", insertedVertex, 1, -1},
        {"moved vertex of hole 2", movedHole2, 8, 2},
        {"added hole", addedHole, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeoPolygonToPolygonConverter converter([](const QGeoCoordinate& g) { return QPointF(g.longitude(), -g.latitude()); });
        converter.setGeoPolygons({base});
        converter.convert();
        EXPECT_EQ(converter.changes()[0].flags, 1 | 4); // first conversion
        converter.setGeoPolygons({c.after});
        converter.convert();
        EXPECT_EQ(converter.changes()[0].flags, c.flags);
        EXPECT_EQ(converter.changes()[0].holeIndex, c.holeIndex);
    }
}

TEST(GeoPolygonConversion, DuplicatesCollapseAndLengthChangesRebuild)
{
    GeoPolygonToPolygonConverter converter([](const QGeoCoordinate& g) { return QPointF(g.longitude(), g.latitude()); });
    converter.setGeoPolygons({QGeoPolygon({{0, 0}, {0, 1}, {0, 1}, {1, 1}})});
    converter.convert();
    EXPECT_EQ(converter.polygons()[0].rings[0].size(), 3u);
    converter.setGeoPolygons({geoSquare(1, 1, 1), geoSquare(5, 5, 1)});
    converter.convert();
    ASSERT_EQ(converter.changes().size(), 2u);
    EXPECT_EQ(converter.changes()[0].flags, 1);
    EXPECT_EQ(converter.changes()[1].flags, 1);
}

TEST(MultiPolygonValidator, BlamesTheEditedRing)
{
    Polygon square = squareWithHole();
    auto& validator = helpers::geometry::MultiPolygonValidator::instance();

    validator.setPolygons({square});
    validator.setChangeRecord({-1, 2});
    validator.validate();
    EXPECT_TRUE(validator.result().isValid());

    Polygon spike = square;
    spike.rings.resize(1);
    spike.rings[0] = ring({{0, 0}, {10, 0}, {15, 0}, {10, 0}, {10, 10}, {0, 10}});
    validator.setPolygons({spike});
    validator.validate();
    EXPECT_TRUE(validator.result().isValid()); // a spike alone is forgiven

    // A spike is forgiven wherever it lies in the multipolygon: the check stops at it.
    Polygon spikedBowTie = square;
    spikedBowTie.rings.resize(1);
    spikedBowTie.rings[0] = ring({{0, 0}, {10, 10}, {15, 10}, {10, 10}, {10, 0}, {0, 10}});
    validator.setPolygons({spikedBowTie});
    validator.setChangeRecord({-1, 2});
    validator.validate();
    EXPECT_TRUE(validator.result().isValid());
    Polygon apart = square;
    apart.rings.resize(1);
    apart.rings[0] = ring({{30, 0}, {40, 0}, {40, 10}, {30, 10}});
    validator.setPolygons({apart, spike});
    validator.validate();
    EXPECT_TRUE(validator.result().isValid());

    Polygon bowTie = square;
    bowTie.rings[0] = ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    validator.setPolygons({bowTie});
    validator.setChangeRecord({-1, 2});
    validator.validate();
    EXPECT_EQ(validator.result().flags, 1);

    Polygon holeOutside = square;
    holeOutside.rings[1] = ring({{14, 4}, {16, 4}, {16, 6}, {14, 6}});
    validator.setPolygons({holeOutside});
    validator.setChangeRecord({0, 8});
    validator.validate();
    EXPECT_EQ(validator.result().flags, 2);
    EXPECT_EQ(validator.result().index, 0);
    validator.setChangeRecord({0, 2 | 8});
    validator.validate();
    EXPECT_EQ(validator.result().flags, 4);

    // Two overlapping polygons make the edited one invalid too.
    Polygon other = square;
    other.rings.resize(1);
    other.rings[0] = ring({{5, 5}, {20, 5}, {20, 20}, {5, 20}});
    validator.setPolygons({other, square});
    validator.setChangeRecord({});
    validator.validate();
    EXPECT_EQ(validator.result().flags, 1);

    // The whole multipolygon is checked: a broken polygon elsewhere marks the edited one too.
    validator.setPolygons({square, apart});
    validator.validate();
    EXPECT_TRUE(validator.result().isValid());
    validator.setPolygons({square, apart, bowTie});
    validator.validate();
    EXPECT_EQ(validator.result().flags, 1);
}

// ---------------------------------------------------------------------------------------------

struct ValidityCase {
    const char* name;
    PolygonValidStates states;
    double bodyArea;
    bool holeDegenerate;
    std::size_t bodyPoints; // an uncut hole leaves its points out of the body fill
};

TEST(MapPolygonGeometry, ValidityDecidesWhatIsFilled)
{
    const std::vector<ValidityCase> cases = {
        {"valid", {}, 96.0, false, 8},
        {"exterior invalid", {-1, 1}, 0.0, false, 4},
        {"hole 0 invalid", {0, 2}, 100.0, true, 4},
        {"exterior and hole moved together", {-1, 4}, 100.0, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapPolygonGeometry shape;
        shape.update(squareWithHole(), c.states);
        EXPECT_NEAR(triangleArea(shape.filling().points, shape.filling().indices), c.bodyArea, 1e-9);
        EXPECT_EQ(shape.filling().points.size(), c.bodyPoints);
        const auto& holeFill = mapwidgets::MapGeometryTestAccess::holesFilling(shape).elements.at(0);
        EXPECT_NEAR(triangleArea(holeFill.points, holeFill.indices), c.holeDegenerate ? 0.0 : 4.0, 1e-9);
        // Borders are always drawn: exterior and hole, 8 vertices and 12 indices per point.
        ASSERT_EQ(shape.borders().elements.size(), 2u);
        EXPECT_EQ(shape.borders().elements[0].points.size(), 32u);
        EXPECT_EQ(shape.borders().indexCount(), 96);
        EXPECT_FALSE(shape.hasPendingChanges());
    }
}

TEST(MapPolygonGeometry, ChangeRecordsDecideWhatIsRebuilt)
{
    MapPolygonGeometry shape;
    shape.update(squareWithHole(), {});
    const auto borderIndices = shape.borders().elements[0].indices;
    shape.borders().clearDirty();
    mapwidgets::MapGeometryTestAccess::holesFilling(shape).clearDirty();
    shape.applyChangeRecord({-1, 2}); // the exterior moved
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::pendingChanges(shape), 1);
    Polygon moved = squareWithHole();
    moved.rings[0][2] = {11, 11};
    shape.update(moved, {});
    EXPECT_EQ(shape.borders().dirtyBits(), 2); // vertices only
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::holesFilling(shape).dirtyBits(), 2);
    EXPECT_EQ(shape.filling().dirtyBits(), 3);
    EXPECT_EQ(shape.borders().elements[0].indices, borderIndices);
    shape.applyChangeRecord({-1, 4});
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::pendingChanges(shape), 1 | 2 | 8);
}

TEST(MapPolygonGeometry, EveryRecordFillsTheBodyAgain)
{
    const std::vector<std::pair<PolygonChangeRecord, int>> cases = {
        {{}, 1},              // unchanged: the body is filled again all the same
        {{-1, 2}, 1},         // exterior moved
        {{-1, 1}, 1 | 4},     // exterior rebuilt: the borders too
        {{0, 8}, 1 | 2},      // a hole moved: body and hole fills
        {{-1, 4}, 1 | 2 | 8}, // holes rebuilt: everything
    };
    for (const auto& [record, pending] : cases) {
        SCOPED_TRACE(record.flags);
        MapPolygonGeometry shape;
        shape.update(squareWithHole(), {});
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::pendingChanges(shape), 0);
        shape.filling().clearDirty();
        mapwidgets::MapGeometryTestAccess::holesFilling(shape).clearDirty();
        shape.borders().clearDirty();
        shape.applyChangeRecord(record);
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::pendingChanges(shape), pending);
        EXPECT_TRUE(shape.hasPendingChanges());
        shape.update(squareWithHole(), {});
        EXPECT_EQ(shape.filling().dirtyBits(), 3);
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::holesFilling(shape).dirtyBits(), (pending & 2) ? 3 : 2);
        EXPECT_EQ(shape.borders().dirtyBits(), (pending & (4 | 8)) ? 3 : 2);
        EXPECT_NEAR(triangleArea(shape.filling().points, shape.filling().indices), 96.0, 1e-9);
        // The rings did not move: their triangles come back without a second triangulation.
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::bodyTriangulation(shape).runs(), 1);
    }
}

TEST(MapPolygonGeometry, TriangleLayoutAndWindings)
{
    Polygon triangle;
    triangle.rings = {ring({{0, 0}, {1, 0}, {0, 1}})};
    triangle.rectangles = {QRectF(0, 0, 1, 1)};
    Polygon closed = triangle;
    closed.rings[0].push_back({0, 0});
    for (const Polygon& p : {triangle, closed}) {
        MapPolygonGeometry shape;
        shape.update(p, {});
        EXPECT_EQ(shape.filling().points.size(), p.rings[0].size()); // the fill keeps the ring as given
        EXPECT_EQ(shape.filling().indexCount(), 3);
        ASSERT_EQ(shape.borders().elements.size(), 1u);
        const auto& border = shape.borders().elements[0];
        EXPECT_FALSE(border.isHole);
        ASSERT_EQ(border.points.size(), 24u);
        ASSERT_EQ(border.indices.size(), 36u);
        EXPECT_EQ((std::vector<quint32>(border.indices.begin(), border.indices.begin() + 3)),
                  (std::vector<quint32>{2, 3, 4}));
        EXPECT_EQ((std::vector<quint32>(border.indices.end() - 3, border.indices.end())), (std::vector<quint32>{1, 0, 23}));
        EXPECT_TRUE(shape.includedIn(0));
        EXPECT_TRUE(shape.includedIn(2));
        EXPECT_FALSE(shape.includedIn(1));
        EXPECT_FALSE(shape.includedIn(3));
    }

    // The same triangle given the other way round: the clockwise test tells them apart and the
    // walk along the border goes the same way for both; a hole of the same turn goes the other way.
    Polygon reversed = triangle;
    std::reverse(reversed.rings[0].begin(), reversed.rings[0].end());
    Polygon withHole;
    withHole.rings = {ring({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}), triangle.rings[0]};
    withHole.rectangles = {QRectF(-5, -5, 10, 10), triangle.rectangles[0]};
    const auto walk = [](const MapPolygonBorderGeometry& border) {
        std::vector<shader::MapPolygonBorderVertex2D> v(border.points.size());
        MapPolygonBorderGeometry copy = border;
        copy.writeVertices(v.data(), int(v.size()), 0);
        // The next point after (0, 0) along the walk, and whether the walk is reversed.
        for (const auto& vertex : v)
            if (vertex.vertex[0] == 0 && vertex.vertex[1] == 0)
                return std::make_pair(QPointF(vertex.next[0], vertex.next[1]), vertex.windingReversed);
        return std::make_pair(QPointF(-1, -1), -1.0f);
    };
    MapPolygonGeometry a, b, c;
    a.update(triangle, {});
    b.update(reversed, {});
    c.update(withHole, {});
    EXPECT_TRUE(a.borders().elements[0].isClockwise); // y points south in local units
    EXPECT_FALSE(b.borders().elements[0].isClockwise);
    EXPECT_EQ(walk(a.borders().elements[0]), std::make_pair(QPointF(1, 0), 0.0f));
    EXPECT_EQ(walk(b.borders().elements[0]), std::make_pair(QPointF(1, 0), 1.0f));
    ASSERT_EQ(c.borders().elements.size(), 2u);
    EXPECT_TRUE(c.borders().elements[1].isHole);
    EXPECT_TRUE(c.borders().elements[1].isClockwise);
    EXPECT_EQ(walk(c.borders().elements[1]), std::make_pair(QPointF(0, 1), 1.0f));
    EXPECT_TRUE(c.includedIn(1));
    EXPECT_FALSE(c.includedIn(2));
}

TEST(MapPolygonGeometry, ClosedRingWhoseFirstPointMovesKeepsItsBorderWhole)
{
    // Rings given closed store one point fewer; moving the first point opens them (and moving it
    // back closes them) without changing the point count, so the change asks for points only.
    Polygon closed = squareWithHole();
    closed.rings[0].push_back(closed.rings[0][0]);
    closed.rings[1].push_back(closed.rings[1][0]);
    Polygon opened = closed;
    opened.rings[0][0] = {-1, -1};
    opened.rings[1][0] = {3.5, 3.5};
    struct Case {
        const char* name;
        const Polygon& before;
        const Polygon& after;
        PolygonChangeRecord record;
    };
    for (const Case& c : {Case{"exterior opened", closed, opened, {-1, 2}}, Case{"hole opened", closed, opened, {0, 8}},
                          Case{"closed again", opened, closed, {-1, 2}}}) {
        SCOPED_TRACE(c.name);
        MapPolygonGeometry shape;
        shape.update(c.before, {});
        shape.borders().clearDirty();
        shape.applyChangeRecord(c.record);
        shape.update(c.after, {});
        MapPolygonGeometry fresh;
        fresh.update(c.after, {});
        ASSERT_EQ(shape.borders().elements.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(shape.borders().elements[i].points.size(), fresh.borders().elements[i].points.size());
            EXPECT_EQ(shape.borders().elements[i].indices, fresh.borders().elements[i].indices);
        }
        EXPECT_EQ(shape.borders().dirtyBits(), 3);
    }
}

TEST(MapPolygonGeometry, NothingToDrawWithoutAnExteriorOrWhenHidden)
{
    struct Case {
        const char* name;
        Polygon polygon;
        bool visible;
        int pending;
    };
    Polygon twoPoints = squareWithHole();
    twoPoints.rings[0].resize(2);
    const std::vector<Case> cases = {
        {"two-point exterior", twoPoints, true, 0},
        {"no rings", Polygon{}, true, 0},
        {"hidden", squareWithHole(), false, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapPolygonGeometry shape;
        shape.visible = c.visible;
        shape.update(squareWithHole(), {});
        shape.borders().clearDirty();
        shape.update(c.polygon, {});
        EXPECT_TRUE(shape.filling().points.empty());
        EXPECT_TRUE(shape.filling().isEmpty());
        EXPECT_TRUE(shape.borders().isEmpty());
        EXPECT_TRUE(mapwidgets::MapGeometryTestAccess::holesFilling(shape).isEmpty());
        EXPECT_EQ(shape.borders().dirtyBits(), 3);
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::pendingChanges(shape), c.pending);
    }
}

TEST(MapPolygonGeometry, RingsComingBackAfterNoExteriorAreBuiltAgain)
{
    // The lists emptied while the exterior was unusable are made again even when the record that
    // brings the exterior back asks for points only.
    Polygon twoPoints = squareWithHole();
    twoPoints.rings[0].resize(2);
    Polygon notFinite = squareWithHole();
    notFinite.rings[0][1] = {std::nan(""), std::nan("")};
    struct Case {
        const char* name;
        Polygon before;
        PolygonChangeRecord record;
    };
    for (const Case& c : {Case{"exterior of two points, then four", twoPoints, {-1, 1}},
                          Case{"exterior point without a position, then with one", notFinite, {-1, 2}}}) {
        SCOPED_TRACE(c.name);
        MapPolygonGeometry shape;
        shape.update(c.before, {});
        EXPECT_TRUE(shape.borders().isEmpty());
        shape.applyChangeRecord(c.record);
        shape.update(squareWithHole(), {});
        MapPolygonGeometry fresh;
        fresh.update(squareWithHole(), {});
        EXPECT_EQ(shape.filling().indices, fresh.filling().indices);
        ASSERT_EQ(mapwidgets::MapGeometryTestAccess::holesFilling(shape).elements.size(), 1u);
        EXPECT_EQ(mapwidgets::MapGeometryTestAccess::holesFilling(shape).elements[0].indices, mapwidgets::MapGeometryTestAccess::holesFilling(fresh).elements[0].indices);
        ASSERT_EQ(shape.borders().elements.size(), 2u);
        EXPECT_EQ(shape.borders().indexCount(), fresh.borders().indexCount());
        EXPECT_EQ(shape.borders().vertexCount(), fresh.borders().vertexCount());
    }
}

TEST(MapPolygonGeometry, KindsUnusableRingsAndNonFinitePoints)
{
    MapPolygonGeometry shape;
    Polygon p = squareWithHole();
    p.rings[1] = ring({{4, 4}, {6, 4}}); // a 2-point hole is ignored
    shape.update(p, {});
    EXPECT_TRUE(shape.includedIn(1));
    EXPECT_TRUE(shape.borders().elements[1].points.empty());
    EXPECT_NEAR(triangleArea(shape.filling().points, shape.filling().indices), 100.0, 1e-9);

    MapPolygonGeometry noHoles;
    Polygon q = squareWithHole();
    q.rings.resize(1);
    q.rectangles.resize(1);
    noHoles.update(q, {});
    EXPECT_TRUE(noHoles.includedIn(2));
    EXPECT_FALSE(noHoles.includedIn(1));

    // A vertex without a Mercator position: the ring is neither triangulated nor drawn.
    MapPolygonGeometry broken;
    Polygon r = squareWithHole();
    r.rings[0][1] = {std::nan(""), std::nan("")};
    broken.update(r, {});
    EXPECT_EQ(broken.filling().indexCount(), 0);
    EXPECT_EQ(broken.borders().indexCount(), 0);
}

// ---------------------------------------------------------------------------------------------

TEST(ShapeContainers, ReferenceCoordinateLocalUnitsAndNonFinitePoints)
{
    PolygonShapeGeometryContainer container;
    const QGeoRectangle bounds({47.0, 8.0}, {46.9964, 8.0013}); // about 100 m wide, 400 m high
    container.setReferenceCoordinateIfUnset(bounds);
    const QGeoCoordinate reference = mapwidgets::MapGeometryTestAccess::referenceCoordinate(container);
    EXPECT_NEAR(reference.distanceTo(QGeoCoordinate(reference.latitude(), 8.0)), 400, 15);
    EXPECT_NEAR(reference.distanceTo(QGeoCoordinate(47.0, reference.longitude())), 400, 15);
    EXPECT_GT(reference.latitude(), 47.0);
    // Set once: another rectangle leaves it.
    container.setReferenceCoordinateIfUnset(QGeoRectangle({10, 10}, {9, 11}));
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::referenceCoordinate(container), reference);
    const QPointF local = container.geoToLocal({47.0, 8.0});
    EXPECT_GT(local.x(), 0);
    EXPECT_GT(local.y(), 0);
    EXPECT_FALSE(std::isfinite(container.geoToLocal(QGeoCoordinate()).x()));
    EXPECT_FALSE(std::isfinite(container.geoToLocal(QGeoCoordinate(90, 8)).y()));
}

TEST(ShapeContainers, DirtyBitsOfTheView)
{
    PolygonShapeGeometryContainer container;
    container.setZoomLevel(std::nan(""));
    EXPECT_TRUE(container.dirtyBits() & 1);
    container.setDirtyBits(1, false);
    container.setZoomLevel(std::nan(""));
    EXPECT_TRUE(container.dirtyBits() & 1); // NaN always counts as a change
    container.setDirtyBits(1, false);
    container.setViewportSize({10, 10});
    container.setDirtyBits(1, false);
    container.setViewportSize({10, 10});
    EXPECT_EQ(container.dirtyBits() & 1, 0);
    container.setCurrentIndex(3);
    EXPECT_TRUE(container.currentIndexChanged());
}

namespace {
// A container with two polygons in view, updated once.
void showPolygons(PolygonShapeGeometryContainer& container, const QList<QGeoPolygon>& polygons)
{
    container.setGeoPolygons(polygons);
    container.setViewportSize({800, 800});
    container.setZoomLevel(12);
    container.setVisibleRegion(QGeoRectangle({51, 7}, {49, 9}));
    container.updateGeometries();
}
} // namespace

TEST(ShapeContainers, NodeBufferHoldsEveryShapeOnce)
{
    PolygonShapeGeometryContainer container;
    showPolygons(container, {geoSquare(50.1, 8.0, 0.05), geoSquare(50.0, 8.2, 0.05)});
    ASSERT_TRUE(container.visibleInView());
    QSGGeometry geometry(MapPolygonBorderGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType);
    container.updateRenderGeometry<MapPolygonBordersGeometry>(&geometry, true, 0);
    EXPECT_EQ(geometry.vertexCount(), 64);
    EXPECT_EQ(geometry.indexCount(), 96);
    EXPECT_EQ(geometry.indexDataAsUInt()[48], 32u + 2u); // second ring rebased by its vertex offset
    EXPECT_FALSE(container.anyDirty<MapPolygonBordersGeometry>(0));

    // The editable polygon is left to its own node.
    container.setCurrentIndex(1);
    container.updateRenderGeometry<MapPolygonBordersGeometry>(&geometry, true, 0);
    EXPECT_EQ(geometry.vertexCount(), 32);
    container.setCurrentGeometryMode(1);
    EXPECT_EQ(container.shapeGeometries().size(), 1);
    container.setCurrentGeometryMode(0);

    // A moved vertex rewrites vertices only.
    QGeoPolygon moved = geoSquare(50.1, 8.0, 0.05);
    moved.replaceCoordinate(0, {50.11, 8.0});
    container.setCurrentIndex(-1);
    container.updateRenderGeometry<MapPolygonBordersGeometry>(&geometry, true, 0);
    container.setGeoPolygons({moved, geoSquare(50.0, 8.2, 0.05)});
    container.updateGeometries();
    EXPECT_EQ(container.dirtyState<MapPolygonBordersGeometry>(0) & 3, 2);
}

TEST(ShapeContainers, DashedFrameCornersSizesAndItsNode)
{
    // Four copies of each corner, top-left first and clockwise, each vertex carrying the frame's size.
    DashedBoundingBoxGeometry frame;
    frame.setRectangle(QGeoRectangle({47.0, 8.0}, {46.9, 8.1}));
    frame.setInView(true);
    const auto toLocal = [](const QGeoCoordinate& c) { return QPointF(c.longitude() * 100, -c.latitude() * 100); };
    frame.update(toLocal);
    ASSERT_EQ(frame.points.size(), 16u);
    const QPointF corners[4] = {{800, -4700}, {810, -4700}, {810, -4690}, {800, -4690}};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(frame.points[std::size_t(i)].x(), corners[i / 4].x(), 1e-6) << i;
        EXPECT_NEAR(frame.points[std::size_t(i)].y(), corners[i / 4].y(), 1e-6) << i;
    }
    EXPECT_EQ(frame.indices.size(), 48u);
    EXPECT_EQ(frame.dirtyBits() & 3, 3);
    std::vector<shader::BoundingBoxVertex2D> vertices(16);
    EXPECT_EQ(frame.writeVertices(vertices.data(), 16, 0), 16);
    for (const auto& v : vertices) {
        EXPECT_NEAR(v.size[0], 10, 1e-3);
        EXPECT_NEAR(v.size[1], 10, 1e-3);
    }
    frame.setInView(false);
    frame.update(toLocal);
    EXPECT_TRUE(frame.isEmpty());

    // The node draws the container's frame, and blocks when it is switched off or out of view.
    auto container = std::make_shared<PolygonShapeGeometryContainer>();
    showPolygons(*container, {geoSquare(50.1, 8.0, 0.05)});
    ASSERT_TRUE(container->boundingBoxGeometry());
    DashedBoundingBoxProperties properties;
    DashedBoundingBoxNode node;
    node.properties = &properties;
    node.update(container);
    EXPECT_TRUE(node.blocked) << "the frame is off by default";
    properties.setVisible(true);
    node.update(container);
    EXPECT_FALSE(node.blocked);
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::nodeGeometry(node).vertexCount(), 16);
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::nodeGeometry(node).indexCount(), 48);
    properties.setVisible(false);
    node.update(container);
    EXPECT_TRUE(node.blocked);
    properties.setVisible(true);
    node.update(container);
    EXPECT_FALSE(node.blocked);
    container->setVisibleRegion(QGeoRectangle({52, 7.9}, {51, 8.2}));  // the content lies below the view
    container->updateGeometries();
    ASSERT_FALSE(container->visibleInView());
    node.update(container);
    EXPECT_TRUE(node.blocked);
}

TEST(ShapeContainers, EditedPolygonIsValidated)
{
    PolygonShapeGeometryContainer container;
    container.setCurrentIndex(0);
    QGeoPolygon bowTie({{50.1, 8.0}, {50.0, 8.1}, {50.1, 8.1}, {50.0, 8.0}});
    showPolygons(container, {bowTie});
    EXPECT_FALSE(container.isValid());
    container.setGeoPolygons({geoSquare(50.1, 8.0, 0.05)});
    container.updateGeometries();
    EXPECT_TRUE(container.isValid());

    // The edited polygon is checked with every polygon of the list, far-away ones included.
    const QGeoPolygon farBowTie({{50.1, 9.0}, {50.0, 9.1}, {50.1, 9.1}, {50.0, 9.0}});
    container.setGeoPolygons({geoSquare(50.1, 8.0, 0.05), farBowTie});
    container.updateGeometries();
    EXPECT_FALSE(container.isValid());
    container.setGeoPolygons({geoSquare(50.1, 8.0, 0.05), geoSquare(50.1, 9.0, 0.05)});
    container.updateGeometries();
    EXPECT_TRUE(container.isValid());
}

namespace {
QGeoPolygon geoSquareWithHole(double lat, double lon, double size)
{
    QGeoPolygon p = geoSquare(lat, lon, size);
    const double d = size / 4;
    p.addHole(QList<QGeoCoordinate>{{lat - d, lon + d}, {lat - d, lon + 2 * d}, {lat - 2 * d, lon + 2 * d}, {lat - 2 * d, lon + d}});
    return p;
}

// A container given the list in one go, with the same reference coordinate and view.
void buildFresh(PolygonShapeGeometryContainer& fresh, const PolygonShapeGeometryContainer& like,
                const QGeoRectangle& firstBounds, const QList<QGeoPolygon>& polygons)
{
    fresh.setReferenceCoordinateIfUnset(firstBounds);
    ASSERT_EQ(mapwidgets::MapGeometryTestAccess::referenceCoordinate(fresh), mapwidgets::MapGeometryTestAccess::referenceCoordinate(like));
    fresh.setCurrentIndex(like.currentIndex());
    showPolygons(fresh, polygons);
}
} // namespace

TEST(ShapeContainers, OneChangedPolygonDrawsAsAFreshBuildOfAll)
{
    QList<QGeoPolygon> polygons = {geoSquareWithHole(50.3, 8.0, 0.1), geoSquareWithHole(50.3, 8.2, 0.1),
                                   geoSquare(50.1, 8.0, 0.1), geoSquare(50.1, 8.2, 0.1)};
    PolygonShapeGeometryContainer container;
    container.setCurrentIndex(1);
    showPolygons(container, polygons);
    const QGeoRectangle firstBounds = container.bounds();
    tillora::testing::MultiPolygonBuffers buffers;
    buffers.write(container, true);

    const auto runs = [&] {
        std::vector<int> r;
        for (auto* shape : container.shapes())
            r.push_back(mapwidgets::MapGeometryTestAccess::bodyTriangulation(*static_cast<MapPolygonGeometry*>(shape)).runs());
        return r;
    };
    struct Step {
        const char* name;
        std::function<void(QList<QGeoPolygon>&)> edit;
        std::vector<int> triangulated; // the polygons whose body is triangulated again
        bool valid;
        // False where the verdict blames the ring the edit touched, which a fresh build cannot know.
        bool editedAsFresh = true;
    };
    const QGeoCoordinate corner3 = polygons[1].coordinateAt(3);
    const std::vector<Step> steps = {
        {"vertex of another polygon moved", [](auto& p) { p[2].replaceCoordinate(1, {50.1, 8.11}); }, {2}, true},
        {"vertex of the edited polygon moved", [](auto& p) { p[1].replaceCoordinate(2, {50.19, 8.31}); }, {1}, true},
        {"hole vertex of the edited polygon moved", [](auto& p) {
             auto hole = p[1].holePath(0);
             hole[0] = {50.27, 8.226};
             p[1].removeHole(0);
             p[1].addHole(hole);
         }, {1}, true},
        {"vertex inserted", [](auto& p) { p[0].insertCoordinate(1, {50.31, 8.05}); }, {0}, true},
        {"hole added", [](auto& p) {
             p[3].addHole(QList<QGeoCoordinate>{{50.08, 8.22}, {50.08, 8.23}, {50.07, 8.23}});
         }, {3}, true},
        // An invalid exterior has no body fill to triangulate; moved back, its old triangles return.
        {"edited polygon overlaps its neighbour", [](auto& p) { p[1].replaceCoordinate(3, {50.2, 8.05}); }, {}, false},
        {"and is moved back", [&](auto& p) { p[1].replaceCoordinate(3, corner3); }, {}, true},
        {"hole of the edited polygon moved outside", [](auto& p) {
             auto hole = p[1].holePath(0);
             for (auto& c : hole)
                 c.setLongitude(c.longitude() + 0.2);
             p[1].removeHole(0);
             p[1].addHole(hole);
         }, {1}, false, false},
        {"nothing changed", [](auto&) {}, {}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<int> expected = runs();
        for (int i : step.triangulated)
            ++expected[std::size_t(i)];
        step.edit(polygons);
        container.setGeoPolygons(polygons);
        container.updateGeometries();
        EXPECT_EQ(runs(), expected);
        // Every body fill is marked with new indices, whatever changed.
        for (auto* shape : container.shapes())
            EXPECT_EQ(static_cast<MapPolygonGeometry*>(shape)->filling().dirtyBits(), 3);
        EXPECT_EQ(container.isValid(), step.valid);
        buffers.write(container, false);

        PolygonShapeGeometryContainer fresh;
        buildFresh(fresh, container, firstBounds, polygons);
        tillora::testing::MultiPolygonBuffers freshBuffers;
        freshBuffers.write(fresh, true);
        EXPECT_EQ(fresh.isValid(), container.isValid());
        if (step.editedAsFresh) {
            tillora::testing::expectSameBuffers(buffers, freshBuffers);
        } else {
            tillora::testing::expectSameBuffer(buffers.others.fill, freshBuffers.others.fill, "body fills");
            tillora::testing::expectSameBuffer(buffers.others.borders, freshBuffers.others.borders, "borders");
        }
    }
}

namespace {
// The region a view of `size` pixels around `centre` shows at `zoom`.
QGeoRectangle viewRegion(const QGeoCoordinate& centre, double zoom, QSize size)
{
    const double world = std::pow(2.0, zoom + 8);
    const auto m = helpers::coordinates::toMercator(helpers::coordinates::toPoint(centre));
    const auto toGeo = [](double x, double y) {
        return QGeoCoordinate(std::atan(std::sinh(M_PI * (1 - 2 * y))) * 180 / M_PI, x * 360 - 180);
    };
    const double dx = size.width() / 2.0 / world, dy = size.height() / 2.0 / world;
    return QGeoRectangle(toGeo(m.x - dx, m.y - dy), toGeo(m.x + dx, m.y + dy));
}

struct PoolCount {
    int shapes = 0;
    int clusters = 0;
    int invalid = 0;
};
PoolCount count(const MapPointShapeGeometryContainer& container)
{
    PoolCount c;
    for (auto* shape : container.shapes()) {
        auto* point = static_cast<MapPointShapeGeometry*>(shape);
        ++c.shapes;
        c.clusters += mapwidgets::MapGeometryTestAccess::isCluster(*point);
        c.invalid += !point->coordinate().isValid();
    }
    return c;
}
} // namespace

TEST(ShapeGeometries, PointTakesPlainNumbersAsACoordinate)
{
    MapPointShapeGeometry point;
    point.setCoordinate(50.5, 8.25);
    EXPECT_EQ(point.coordinate(), QGeoCoordinate(50.5, 8.25));
    point.setCoordinate(50.5, 8.25);
    EXPECT_EQ(point.coordinate(), QGeoCoordinate(50.5, 8.25));
    // Out of range or not a number: the invalid coordinate, as QGeoCoordinate makes it.
    struct Case { double latitude, longitude; };
    for (const Case& c : {Case{91, 0}, Case{0, 181}, Case{std::nan(""), 0}, Case{0, -180.5}}) {
        point.setCoordinate(c.latitude, c.longitude);
        EXPECT_FALSE(point.coordinate().isValid()) << c.latitude << ", " << c.longitude;
    }
    point.setCoordinate(90, 10);
    EXPECT_EQ(point.coordinate(), QGeoCoordinate(90, 10));
}

TEST(ShapeContainers, PointPoolClustersAndValidity)
{
    auto tree = std::make_shared<helpers::trees::RTree>();
    for (int i = 0; i < 1000; ++i)
        tree->insert(QGeoCoordinate(50.0 + (i % 40) * 0.001, 8.0 + (i / 40) * 0.001), i);
    MapPointShapeGeometryContainer container;
    container.setMultiPointTree(tree);
    container.setClusterDiameter(6);
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::clusterDiameter(container), 12);
    const QSize viewport(800, 800);
    container.setViewportSize(viewport);

    const QGeoCoordinate centre(50.01, 8.005);
    const auto entries = [&](double zoom) {
        return int(tree->clusteredObjects(viewRegion(centre, zoom, viewport),
                                          12 * metersPerPixel(float(centre.latitude()), float(zoom)))
                       .size());
    };
    // Far out: clusters; the pool is as large as the answer, at least a tenth of the tree.
    container.setZoomLevel(10);
    container.setVisibleRegion(viewRegion(centre, 10, viewport));
    container.updateGeometries();
    ASSERT_TRUE(container.visibleInView());
    const auto far = count(container);
    EXPECT_GT(far.clusters, 0);
    EXPECT_EQ(far.shapes, std::max(entries(10), 100));

    // Close in: every point on its own; the pool keeps its size and the rest draws nothing.
    container.setZoomLevel(17);
    container.setVisibleRegion(viewRegion(centre, 17, viewport));
    container.updateGeometries();
    const auto close = count(container);
    EXPECT_EQ(close.clusters, 0);
    EXPECT_EQ(close.shapes, far.shapes);
    EXPECT_EQ(close.invalid, far.shapes - entries(17));
    EXPECT_GT(close.invalid, 0);

    // The current point's shape is found by its id and shows its position.
    const auto shown = tree->clusteredObjects(viewRegion(centre, 17, viewport),
                                              12 * metersPerPixel(float(centre.latitude()), float(17)));
    ASSERT_GT(shown.size(), 5);
    container.setCurrentIndex(shown[5].second);
    EXPECT_TRUE(container.isValid());
    auto* current = qobject_cast<MapPointShapeGeometry*>(container.currentGeometry());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->coordinate(), shown[5].first);

    container.setCurrentIndex(12345);
    EXPECT_FALSE(container.isValid());
    EXPECT_EQ(container.currentGeometry(), nullptr);
    container.setCurrentIndex(-1);
    EXPECT_TRUE(container.isValid());

    // The same tree again changes nothing; a null tree empties the pool: cleared marks disappear.
    QSignalSpy treeChanged(&container, &MapPointShapeGeometryContainer::multiPointTreeChanged);
    QSignalSpy updated(&container, &AbstractShapeGeometryContainer::geometryUpdated);
    container.setMultiPointTree(tree);
    EXPECT_EQ(treeChanged.count(), 0);
    ASSERT_FALSE(container.shapes().isEmpty());
    container.setMultiPointTree(nullptr);
    EXPECT_EQ(treeChanged.count(), 1);
    EXPECT_GE(updated.count(), 1);
    EXPECT_TRUE(container.shapes().isEmpty());
}

// ---------------------------------------------------------------------------------------------

TEST(MapGeometryItems, PlacementRegionZoomAndIndex)
{
    KwfMultiPolygon item;
    item.setWidth(800);
    EXPECT_DOUBLE_EQ(item.x(), -400);
    EXPECT_FLOAT_EQ(mapwidgets::MapGeometryItemTestAccess::matrix(item)(0, 3), 400.0f);

    QSignalSpy region(&item, &AbstractMapGeometryItem::visibleRegionChanged);
    item.setVisibleRegion(QGeoCircle({50, 8}, 1000));
    EXPECT_EQ(region.count(), 1);
    EXPECT_EQ(item.visibleRegion().type(), QGeoShape::RectangleType);
    item.setVisibleRegion(QGeoCircle({50, 8}, 1000).boundingGeoRectangle());
    EXPECT_EQ(region.count(), 1);

    QSignalSpy zoom(&item, &AbstractMapGeometryItem::zoomLevelChanged);
    item.setZoomLevel(std::nan(""));
    item.setZoomLevel(std::nan(""));
    EXPECT_EQ(zoom.count(), 2);

    QSignalSpy index(&item, &AbstractMapGeometryItem::editableIndexChanged);
    item.setEditableIndex(-1);
    EXPECT_EQ(index.count(), 0);
    item.setEditableIndex(2);
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(item.editableIndex(), 2);
}

TEST(MapGeometryItems, PolygonListAndFillDefaults)
{
    KwfMultiPolygon item;
    EXPECT_EQ(item.fillType(), geometry::VisualGeometryFillType::INVISIBLE);
    EXPECT_EQ(item.holeType(), geometry::VisualGeometryFillType::INVISIBLE);
    QSignalSpy spy(&item, &KwfMultiPolygon::geoPolygonsChanged);
    item.setGeoPolygons({geoSquare(50, 8, 0.1)});
    item.setGeoPolygons({geoSquare(50, 8, 0.1)});
    EXPECT_EQ(spy.count(), 1);
    item.setGeoPolygons({geoSquare(50, 8, 0.2)});
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(mapwidgets::MapGeometryItemTestAccess::polygonContainer(item)->shapes().size(), 1);
}

TEST(MapGeometryItems, QmlTypesAndGroups)
{
    QQmlEngine engine;
    QString errors;
    auto object = tillora::testing::createQml(engine, R"(
        import QtQuick
        import QtPositioning
        import com.kwarel.Widgets 1.0
        Item {
            property alias polygons: polygons
            property alias points: points
            KwfMultiPolygon {
                id: polygons
                origin: QtPositioning.coordinate(50, 8)
                zoomLevel: 12
                visibleRegion: QtPositioning.rectangle(QtPositioning.coordinate(51, 7), QtPositioning.coordinate(49, 9))
                geoPolygons: [QtPositioning.polygon([QtPositioning.coordinate(50, 8), QtPositioning.coordinate(50, 8.1),
                                                     QtPositioning.coordinate(49.9, 8.1)])]
                filled: true
                fillTexturePath: ""
                holeTexturePath: ""
                border.width: 5
                boundingBox.visible: true
            }
            KwfMultiPoint {
                id: points
                origin: QtPositioning.coordinate(50, 8)
                zoomLevel: 12
                visibleRegion: QtPositioning.rectangle(QtPositioning.coordinate(51, 7), QtPositioning.coordinate(49, 9))
                radius: 7
                editablePoint.radius: 3
                cluster.radius: 6.7
            }
        }
    )", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    auto* polygons = object->property("polygons").value<KwfMultiPolygon*>();
    ASSERT_TRUE(polygons);
    EXPECT_DOUBLE_EQ(polygons->border()->width(), 5.0);
    EXPECT_TRUE(polygons->boundingBox()->visible());
    EXPECT_EQ(polygons->geoPolygons().size(), 1);
    auto* points = object->property("points").value<KwfMultiPoint*>();
    ASSERT_TRUE(points);
    // The point style of the item itself is its QML extension object.
    auto* style = qobject_cast<MapPointProperties*>(qmlExtendedObject(points));
    ASSERT_TRUE(style);
    EXPECT_DOUBLE_EQ(style->radius(), 7.0);
    EXPECT_DOUBLE_EQ(points->editablePoint()->radius(), 3.0);
    EXPECT_NE(style, points->editablePoint());

    auto bad = tillora::testing::createQml(engine, "import com.kwarel.Widgets 1.0\nMapBorderProperties {}", &errors);
    EXPECT_FALSE(bad);
    auto wrongVersion = tillora::testing::createQml(engine, "import com.kwarel.Widgets 2.0\nKwfMultiPolygon {}", &errors);
    EXPECT_FALSE(wrongVersion);
}
