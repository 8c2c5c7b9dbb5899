/*
 * Checks how VisualGeometryFactory turns a geometry record and a role into a layer item, names
 * items that have no name, and gives a role to an item that exists already. Two builders supply a
 * point and an unfilled square with a colour of its own, and make() passes them to
 * createLayerItem, so a test gets either an item it owns or null. Expected colours and fills show
 * whether a value came from the role or was carried over from the record. Refused input is checked
 * by the null result and, for an empty record, by the logged error.
 */
#include "kwproject/models/VisualGeometryFactory.h"

#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AnnotationItem.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using geometry::VisualGeometryType;
using Record = corv::geometry::Geometry<>;

namespace {
Record pointRecord()
{
    Record record;
    record.kind = corv::geometry::POINT;
    record.point = {55.0, 9.0};
    return record;
}

Record areaRecord()
{
    Record record;
    record.kind = corv::geometry::POLYGON;
    // The outer ring is closed, its fifth point repeating the first, and the empty braces after it
    // are the list of holes.
    record.parts = {{{{55.0, 9.0}, {55.001, 9.0}, {55.001, 9.001}, {55.0, 9.001}, {55.0, 9.0}}, {}}};
    // This colour differs from the ones expected for boundaries, obstacles and obstacle tops, so
    // an item showing it must have taken it from the record.
    helpers::geometry::setGeometryColor(record, QColor("#112233"));
    helpers::geometry::setGeometryFilled(record, false);
    return record;
}

std::unique_ptr<LayerItem> make(Record record, VisualGeometryType type, const QUuid& id = {})
{
    return std::unique_ptr<LayerItem>(VisualGeometryFactory::createLayerItem(std::move(record), nullptr, type, {}, id));
}
} // namespace

TEST(VisualGeometryFactoryTest, RoleDecidesItemKindColourAndFill)
{
    const auto pointAnnotation = make(pointRecord(), VisualGeometryType::ANNOTATION);
    ASSERT_NE(pointAnnotation, nullptr);
    EXPECT_NE(qobject_cast<AnnotationItem*>(pointAnnotation.get()), nullptr);
    // The same point under another role must not become an AnnotationItem: the role, not the
    // shape, picks the class.
    const auto pointBoundary = make(pointRecord(), VisualGeometryType::BOUNDARY);
    ASSERT_NE(pointBoundary, nullptr);
    EXPECT_EQ(qobject_cast<AnnotationItem*>(pointBoundary.get()), nullptr);
    EXPECT_EQ(pointBoundary->geometry()->visualType(), VisualGeometryType::BOUNDARY);

    // Only the ANNOTATION row keeps the record's #112233. OBSTACLE comes out filled although the
    // record says unfilled, so the role overrides both values there.
    const struct {
        VisualGeometryType type;
        QString color;
        bool filled;
    } cases[] = {
        {VisualGeometryType::BOUNDARY, "#fb40f4", false},
        {VisualGeometryType::OBSTACLE, "#fb40f4", true},
        {VisualGeometryType::ANNOTATION, "#112233", false},
        {VisualGeometryType::OBSTACLE_TOPS, "#48eddd", true},
    };
    for (const auto& c : cases) {
        const auto item = make(areaRecord(), c.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->color().name(), c.color) << static_cast<int>(c.type);
        EXPECT_EQ(item->filled(), c.filled) << static_cast<int>(c.type);
    }

    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(make(areaRecord(), VisualGeometryType::OBSTACLE, id)->id(), id);
}

TEST(VisualGeometryFactoryTest, UnsetRoleIsReadFromTheRecord)
{
    Record obstacle = areaRecord();
    helpers::geometry::setGeometryVisualType(obstacle, VisualGeometryType::OBSTACLE);
    const auto item = make(obstacle, VisualGeometryType::UNSET);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->geometry()->visualType(), VisualGeometryType::OBSTACLE);
    // The plain square carries no role, so with UNSET there is nothing to fall back on and no item
    // is made.
    EXPECT_EQ(make(areaRecord(), VisualGeometryType::UNSET), nullptr);
    EXPECT_EQ(make(areaRecord(), static_cast<VisualGeometryType>(9)), nullptr);
    // The capture has to exist before the call below, whose error message it is meant to hold.
    tillora::testing::LogCapture log(corv::log::Notice);
    EXPECT_EQ(make(Record(), VisualGeometryType::BOUNDARY), nullptr);
    EXPECT_TRUE(log.contains("ERROR: Invalid geometry used to create layer item.\n")) << log.text();
}

TEST(VisualGeometryFactoryTest, UnnamedItemsGetDistinctNames)
{
    LayerItem existing;
    existing.setDisplayName("Boundary");
    LayerItem a, b, c, named;
    named.setDisplayName("Kept");
    VisualGeometryFactory::nameUnnamedItems({&a, &b, &c, &named}, {&existing}, "Boundary");
    // A set drops duplicates, so a size of 3 means that the three names differ.
    const QSet<QString> names{a.displayName(), b.displayName(), c.displayName()};
    EXPECT_EQ(names.size(), 3);
    EXPECT_FALSE(names.contains("Boundary"));
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(named.displayName(), "Kept");

    // One alone takes the base name as it is, also when an item of the layer bears it already.
    LayerItem alone, blank, free;
    blank.setDisplayName("  ");
    VisualGeometryFactory::nameUnnamedItems({&alone}, {&existing}, "Boundary");
    EXPECT_EQ(alone.displayName(), "Boundary");
    // A name of blanks is a name: only an empty one is replaced.
    VisualGeometryFactory::nameUnnamedItems({&blank}, {&existing, &alone}, "Boundary");
    EXPECT_EQ(blank.displayName(), "  ");
    VisualGeometryFactory::nameUnnamedItems({&free}, {&existing}, "Obstacle");
    EXPECT_EQ(free.displayName(), "Obstacle");
}

TEST(VisualGeometryFactoryTest, AppliedRoleSetsColourFillAndGeometryRole)
{
    EditableAnnotationItem item(nullptr, application::GeometryType::POLYGON, QGeoCoordinate(55, 9));
    VisualGeometryFactory::applyVisualType(&item, VisualGeometryType::OBSTACLE);
    EXPECT_EQ(item.color().name(), "#fb40f4");
    EXPECT_TRUE(item.filled());
    EXPECT_EQ(item.geometry()->visualType(), VisualGeometryType::OBSTACLE);
}
