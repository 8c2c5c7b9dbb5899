#include "geometryio/Geometry.h"

#include <Eigen/Core>
#include <gtest/gtest.h>

#include <cstdint>

using namespace corv::geometry;
using corv::coordinates::LatLng;

namespace {

Geometry<> squareWithHole()
{
    Geometry<> g;
    g.kind = POLYGON;
    g.parts.push_back({{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}, {{{0.5, 0.5}, {0.5, 1}, {1, 1}, {0.5, 0.5}}}});
    g.attributes.emplace("name", AttributeValue("field"));
    g.attributes.emplace("rate", AttributeValue(2.5));
    return g;
}

} // namespace

TEST(Geometry, DefaultIsEmpty)
{
    Geometry<> g;
    EXPECT_EQ(g.kind, NONE);
    EXPECT_EQ(g.point, (LatLng{0, 0}));
    EXPECT_TRUE(g.parts.empty());
    EXPECT_TRUE(g.attributes.empty());

    Geometry<Eigen::Vector2d> plane;
    EXPECT_EQ(plane.point, Eigen::Vector2d::Zero());
}

TEST(Geometry, KindValuesAreFixed)
{
    EXPECT_EQ(static_cast<int>(NONE), 0);
    EXPECT_EQ(static_cast<int>(POINT), 1);
    EXPECT_EQ(static_cast<int>(MULTIPOINT), 2);
    EXPECT_EQ(static_cast<int>(LINE), 3);
    EXPECT_EQ(static_cast<int>(MULTILINE), 4);
    EXPECT_EQ(static_cast<int>(POLYGON), 5);
    EXPECT_EQ(static_cast<int>(MULTIPOLYGON), 6);
    EXPECT_EQ(sizeof(GeometryKind), 4u);
    EXPECT_EQ(static_cast<int>(TEXT_LIST), 3);
}

TEST(Geometry, AttributeConstructorsSetOnlyTheirMember)
{
    const AttributeValue text("abc");
    EXPECT_EQ(text.type, TEXT);
    EXPECT_EQ(text.text, "abc");
    const AttributeValue number(4.25);
    EXPECT_EQ(number.type, NUMBER);
    EXPECT_EQ(number.number, 4.25);
    EXPECT_TRUE(number.text.empty());
    EXPECT_EQ(number.integer, 0);
    EXPECT_TRUE(number.list.empty());
    const AttributeValue list(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(list.type, TEXT_LIST);
    EXPECT_EQ(list.list.size(), 2u);
    const auto integer = AttributeValue::fromInteger(-7);
    EXPECT_EQ(integer.type, INTEGER);
    EXPECT_EQ(integer.integer, -7);
}

TEST(Geometry, MoveLeavesKindAndPointButNoPartsOrAttributes)
{
    Geometry<> source = squareWithHole();
    source.point = {1, 2};
    Geometry<> target(std::move(source));
    EXPECT_EQ(target.kind, POLYGON);
    EXPECT_EQ(target.parts.size(), 1u);
    EXPECT_EQ(target.attributes.size(), 2u);
    EXPECT_EQ(source.kind, POLYGON);
    EXPECT_EQ(source.point, (LatLng{1, 2}));
    EXPECT_TRUE(source.parts.empty());
    EXPECT_TRUE(source.attributes.empty());

    Geometry<> assigned;
    assigned = std::move(target);
    EXPECT_EQ(assigned.kind, POLYGON);
    EXPECT_EQ(assigned.parts.size(), 1u);
    EXPECT_TRUE(target.parts.empty());
    EXPECT_TRUE(target.attributes.empty());
}

TEST(Geometry, CopySharesNothing)
{
    Geometry<> original = squareWithHole();
    Geometry<> copy = original;
    copy.attributes.at("name").text = "changed";
    copy.parts[0].outer[1].latitude = 42;
    copy.parts[0].holes[0][0].longitude = 9;
    EXPECT_EQ(original.attributes.at("name").text, "field");
    EXPECT_EQ(original.parts[0].outer[1].latitude, 0);
    EXPECT_EQ(original.parts[0].holes[0][0].longitude, 0.5);
}

TEST(Geometry, GroupHelpersAppendAndSetAttributes)
{
    GeometryGroup<> group;
    EXPECT_EQ(group.appendPointGeometry({1, 2}), 0u);
    EXPECT_EQ(group.appendLineGeometry({{0, 0}, {1, 1}, {2, 0}}), 1u);
    group.setGeometryAttribute(1, "length", 3.0);
    group.setGeometryAttribute(1, "length", 4.0);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].kind, POINT);
    EXPECT_EQ(group[0].point, (LatLng{1, 2}));
    EXPECT_TRUE(group[0].parts.empty());
    EXPECT_EQ(group[1].kind, LINE);
    ASSERT_EQ(group[1].parts.size(), 1u);
    EXPECT_EQ(group[1].parts[0].outer.size(), 3u);
    EXPECT_EQ(group[1].attributes.at("length").number, 4.0);
    EXPECT_THROW(group.setGeometryAttribute(5, "x", 1.0), std::out_of_range);
}

TEST(Geometry, ConvertGroupKeepsStructureOrderAndAttributes)
{
    GeometryGroup<> group;
    group.push_back(squareWithHole());
    Geometry<> multipoint;
    multipoint.kind = MULTIPOINT;
    for (int i = 0; i < 3; ++i)
        multipoint.parts.push_back({{LatLng{double(i), double(10 + i)}}, {}});
    group.push_back(multipoint);
    group.appendPointGeometry({5, 6});

    const auto pixels = convertGroup(group, [](const LatLng& p) {
        return Eigen::Matrix<std::int64_t, 2, 1>(static_cast<std::int64_t>(p.latitude * 10),
                                                 static_cast<std::int64_t>(p.longitude * 10));
    });
    ASSERT_EQ(pixels.size(), 3u);
    EXPECT_EQ(pixels[0].kind, POLYGON);
    ASSERT_EQ(pixels[0].parts.size(), 1u);
    EXPECT_EQ(pixels[0].parts[0].outer.size(), 5u);
    ASSERT_EQ(pixels[0].parts[0].holes.size(), 1u);
    EXPECT_EQ(pixels[0].parts[0].holes[0].size(), 4u);
    EXPECT_EQ(pixels[0].parts[0].outer[2], (Eigen::Matrix<std::int64_t, 2, 1>(20, 20)));
    EXPECT_EQ(pixels[0].parts[0].holes[0][1], (Eigen::Matrix<std::int64_t, 2, 1>(5, 10)));
    EXPECT_EQ(pixels[0].attributes, group[0].attributes);
    EXPECT_EQ(pixels[1].kind, MULTIPOINT);
    ASSERT_EQ(pixels[1].parts.size(), 3u);
    for (const auto& part : pixels[1].parts) {
        EXPECT_EQ(part.outer.size(), 1u);
        EXPECT_TRUE(part.holes.empty());
    }
    EXPECT_EQ(pixels[2].kind, POINT);
    EXPECT_EQ(pixels[2].point, (Eigen::Matrix<std::int64_t, 2, 1>(50, 60)));
}

TEST(Geometry, ConversionErrorsPassThroughButUnusedPointsAreNotConverted)
{
    GeometryGroup<> group;
    group.push_back(squareWithHole());  // its unused point is (0, 0)
    int calls = 0;
    const auto counting = [&calls](const LatLng& p) {
        ++calls;
        if (p.latitude > 1.5)
            throw std::runtime_error("outside");
        return p;
    };
    EXPECT_THROW(convertGroup(group, counting), std::runtime_error);

    GeometryGroup<> line;
    line.appendLineGeometry({{0.1, 0.1}, {0.2, 0.2}});
    calls = 0;
    const auto converted = convertGroup(line, counting);
    EXPECT_EQ(calls, 2);  // the line's vertices only
    EXPECT_EQ(converted[0].parts[0].outer[1], (LatLng{0.2, 0.2}));
}

TEST(Geometry, AttributeSettersInsertOrReplaceByKind)
{
    Geometry<> g;
    setGeometryAttribute(g, "objecttype", "boundaries");
    setGeometryAttribute(g, "region", std::string("North"));
    setGeometryAttribute(g, "zone", 3);
    setGeometryAttribute(g, "rate", 12.5);
    ASSERT_EQ(g.attributes.size(), 4u);
    EXPECT_EQ(g.attributes.at("objecttype"), AttributeValue(std::string("boundaries")));
    EXPECT_EQ(g.attributes.at("objecttype").type, TEXT);
    EXPECT_EQ(g.attributes.at("region").type, TEXT);
    EXPECT_EQ(g.attributes.at("region").text, "North");
    EXPECT_EQ(g.attributes.at("zone"), AttributeValue::fromInteger(3));
    EXPECT_EQ(g.attributes.at("zone").type, INTEGER);
    EXPECT_EQ(g.attributes.at("rate").type, NUMBER);
    EXPECT_DOUBLE_EQ(g.attributes.at("rate").number, 12.5);

    // A second value replaces the first, whatever its kind.
    setGeometryAttribute(g, "zone", "none");
    setGeometryAttribute(g, "rate", 7);
    ASSERT_EQ(g.attributes.size(), 4u);
    EXPECT_EQ(g.attributes.at("zone"), AttributeValue(std::string("none")));
    EXPECT_EQ(g.attributes.at("rate"), AttributeValue::fromInteger(7));
}
