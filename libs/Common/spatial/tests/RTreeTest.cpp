/*
 * Exercises a spatial index of geographic coordinates with integer ids, from insertion and exact
 * removal to rectangle and clustered queries. Points go in one by one, and the tree splits into
 * levels as nodes fill up; the cluster tests assert the depth first, because collapsing acts on
 * the boxes of child nodes. A translation shifts what is already stored, and later queries,
 * lookups and removals work in the shifted coordinates. Negative ids are reserved for results: -1
 * means nothing was found and -2 marks a collapsed cluster. Random data comes from fixed seeds, so
 * every run builds from the same sequence.
 */
#include "spatial/RTree.h"

#include <gtest/gtest.h>

#include <QGeoRectangle>

#include <cmath>
#include <limits>
#include <random>
#include <set>

using helpers::trees::RTree;

namespace helpers::trees {
// Gives the tests the tree's depth, where 1 means that the root is itself a leaf and no child box
// exists to be collapsed.
struct RTreeProbe {
    static std::size_t depth(const RTree& tree) { return tree.depth(); }
};
} // namespace helpers::trees
using helpers::trees::RTreeProbe;

namespace {

struct SignalCounter {
    int count = 0;
};

} // namespace

TEST(RTree, ConstructionChecksTheNodeSize)
{
    try {
        RTree tree(0);
        // Reached when the constructor accepts a node size of 0. FAIL() returns from the test, so
        // the handler below is not mistaken for a success.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid min or/and max parameters of dynamic_rstar");
    }
    // With room for one object per node, the second insertion has to split the root.
    RTree single(1);
    single.insert(QGeoCoordinate(1, 2), 3);
    single.insert(QGeoCoordinate(2, 3), 4);
    EXPECT_EQ(single.numberOfObjects(), 2);
    RTree standard;
    EXPECT_EQ(standard.numberOfObjects(), 0);
    EXPECT_EQ(standard.parent(), nullptr);
}

TEST(RTree, EmptyTreeQueries)
{
    RTree tree;
    // An empty tree answers with id -1 and an invalid coordinate instead of failing, so callers
    // must check one of them before using the result.
    EXPECT_EQ(tree.firstObject().second, -1);
    EXPECT_FALSE(tree.firstObject().first.isValid());
    EXPECT_EQ(tree.objectInRectangle(QGeoRectangle(QGeoCoordinate(10, 0), QGeoCoordinate(0, 10))).second, -1);
    EXPECT_TRUE(tree.allObjects().isEmpty());
    EXPECT_TRUE(tree.clusteredObjects(QGeoRectangle(QGeoCoordinate(10, 0), QGeoCoordinate(0, 10)), 0).isEmpty());
    EXPECT_FALSE(tree.contains(QGeoCoordinate(0, 0)));
    EXPECT_FALSE(tree.boundingGeoRectangle().isValid());
}

TEST(RTree, TranslateMovesStoredPointsButNotLaterOnes)
{
    RTree tree;
    int objectsChanged = 0;
    QObject::connect(&tree, &RTree::objectsChanged, [&] { ++objectsChanged; });
    // These values and offsets are exact in binary, so 46.5 + 0.5 is exactly 47 and 7.25 - 1
    // exactly 6.25. The contains() calls below compare without a tolerance and rely on that.
    const QGeoCoordinate c(46.5, 7.25);
    tree.insert(c, 7);
    tree.translate(0.5, -1.0);
    // Counts the insertion and the translation together, so a second emission from either would
    // fail here.
    EXPECT_EQ(objectsChanged, 1);
    auto all = tree.allObjects();
    ASSERT_EQ(all.size(), 1);
    EXPECT_DOUBLE_EQ(all[0].first.latitude(), 47.0);
    EXPECT_DOUBLE_EQ(all[0].first.longitude(), 6.25);
    EXPECT_EQ(all[0].second, 7);

    const QGeoCoordinate later(40.0, 5.0);
    tree.insert(later, 8);
    // A point inserted after the translation must come back as it was given. Were the offset added
    // to it as well, it would be reported at (40.5, 4).
    EXPECT_TRUE(tree.contains(later));
    EXPECT_TRUE(tree.contains(QGeoCoordinate(47.0, 6.25)));
    EXPECT_FALSE(tree.contains(c));
    all = tree.allObjects();
    ASSERT_EQ(all.size(), 2);
    for (const auto& [coordinate, id] : all)
        if (id == 8) {
            EXPECT_DOUBLE_EQ(coordinate.latitude(), 40.0);
            EXPECT_DOUBLE_EQ(coordinate.longitude(), 5.0);
        }
    // Removal takes translated coordinates too.
    tree.remove(QGeoCoordinate(47.0, 6.25), 7);
    EXPECT_EQ(tree.numberOfObjects(), 1);
}

// The count signal reports each insert and remove call, not each change of the count. Removing
// from the empty tree and removing the unknown id 3 both emit it while the number of objects stays
// the same.
TEST(RTree, RemoveNeedsPositionAndIdButAlwaysSignals)
{
    RTree tree;
    int countChanged = 0;
    QObject::connect(&tree, &RTree::numberOfObjectsChanged, [&] { ++countChanged; });
    tree.remove(QGeoCoordinate(1, 1), 1);  // empty tree
    EXPECT_EQ(countChanged, 1);
    tree.insert(QGeoCoordinate(1, 1), 1);
    tree.insert(QGeoCoordinate(1, 1), 2);  // same position, other id
    EXPECT_EQ(countChanged, 3);
    tree.remove(QGeoCoordinate(1, 1), 3);
    EXPECT_EQ(tree.numberOfObjects(), 2);
    EXPECT_EQ(countChanged, 4);
    tree.remove(QGeoCoordinate(1, 1), 2);
    EXPECT_EQ(tree.numberOfObjects(), 1);
    // The two objects share a position, so the id alone decides which one goes; id 1 must be the
    // survivor.
    EXPECT_EQ(tree.firstObject().second, 1);
}

TEST(RTree, ContainsComparesExactly)
{
    RTree tree;
    tree.insert(QGeoCoordinate(45.0, 9.0), 1);
    EXPECT_TRUE(tree.contains(QGeoCoordinate(45.0, 9.0)));
    EXPECT_FALSE(tree.contains(QGeoCoordinate(std::nextafter(45.0, 46.0), 9.0)));
    EXPECT_FALSE(tree.contains(QGeoCoordinate(45.0, std::nextafter(9.0, 8.0))));
}

TEST(RTree, ObjectInRectangleIsClosedAndDoesNotWrapTheAntimeridian)
{
    RTree tree;
    tree.insert(QGeoCoordinate(10, 179.5), 1);
    tree.insert(QGeoCoordinate(20, 30), 2);
    // Edges are inclusive.
    const auto onEdge = tree.objectInRectangle(QGeoRectangle(QGeoCoordinate(25, 30), QGeoCoordinate(20, 35)));
    EXPECT_EQ(onEdge.second, 2);
    EXPECT_DOUBLE_EQ(onEdge.first.latitude(), 20.0);
    // Read across the antimeridian, the box would hold the point at longitude 179.5. The query
    // takes the longitudes as a plain interval from 170 to -170, which is empty.
    const QGeoRectangle crossing(QGeoCoordinate(15, 170), QGeoCoordinate(5, -170));
    EXPECT_EQ(tree.objectInRectangle(crossing).second, -1);
}

TEST(RTree, BoundingRectangleEnclosesThePointsWithTheOffset)
{
    RTree tree;
    tree.insert(QGeoCoordinate(10, 20), 1);
    tree.insert(QGeoCoordinate(-5, 40), 2);
    tree.insert(QGeoCoordinate(3, 25), 3);
    tree.translate(1, 2);
    const QGeoRectangle box = tree.boundingGeoRectangle();
    ASSERT_TRUE(box.isValid());
    // The points span latitudes -5 to 10 and longitudes 20 to 40; the offset (1, 2) is added to
    // both corners. The top edge is the largest latitude.
    EXPECT_DOUBLE_EQ(box.topLeft().latitude(), 11);
    EXPECT_DOUBLE_EQ(box.topLeft().longitude(), 22);
    EXPECT_DOUBLE_EQ(box.bottomRight().latitude(), -4);
    EXPECT_DOUBLE_EQ(box.bottomRight().longitude(), 42);
}

TEST(RTree, RootLeafReturnsEverythingWhateverTheRectangle)
{
    RTree tree;
    tree.insert(QGeoCoordinate(1, 1), 1);
    tree.insert(QGeoCoordinate(1.1, 1.1), 2);
    tree.insert(QGeoCoordinate(1.2, 1.0), 3);
    ASSERT_EQ(RTreeProbe::depth(tree), 1u);
    // The rectangle is far from the points and the threshold is huge, yet neither filters nor
    // collapses anything, since both are applied to child boxes and a root leaf has none.
    const auto far = tree.clusteredObjects(QGeoRectangle(QGeoCoordinate(-40, -60), QGeoCoordinate(-50, -50)), 1e9);
    EXPECT_EQ(far.size(), 3);
}

TEST(RTree, ClustersCollapseSmallChildrenOfTheRoot)
{
    RTree tree;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> latitude(45.0, 46.0);
    std::uniform_real_distribution<double> longitude(7.0, 8.0);
    for (int i = 0; i < 40; ++i)
        tree.insert(QGeoCoordinate(latitude(random), longitude(random)), i);
    ASSERT_GE(RTreeProbe::depth(tree), 2u);
    const QGeoRectangle everything = tree.boundingGeoRectangle();

    // The threshold is a length in metres, and 1e9 exceeds any distance on Earth. Each child of
    // the root collapses into one marker, so the result has as many entries as the root has
    // children.
    const auto markers = tree.clusteredObjects(everything, 1e9);
    ASSERT_GE(markers.size(), 2);
    EXPECT_LE(markers.size(), 4);
    for (const auto& [coordinate, id] : markers) {
        EXPECT_EQ(id, -2);
        EXPECT_TRUE(everything.contains(coordinate));
    }

    // No diagonal is shorter than 0, so every node is opened and all objects come back.
    const auto all = tree.clusteredObjects(everything, 0.0);
    EXPECT_EQ(all.size(), 40);
    std::set<int> ids;
    for (const auto& object : tree.allObjects())
        ids.insert(object.second);
    EXPECT_EQ(ids.size(), 40u);

    // A moderate diagonal keeps some values and collapses others; every value is accounted for
    // at most once.
    const auto mixed = tree.clusteredObjects(everything, 20000.0);
    EXPECT_LE(mixed.size(), 40);
}

// All boxes here have a diagonal of 0, which is below the threshold. A marker would stand for one
// exact position, so such boxes are opened and the real ids, 0 to 11, are returned.
TEST(RTree, ChildrenAtOnePointAreOpenedRatherThanCollapsed)
{
    RTree tree;
    for (int i = 0; i < 12; ++i)
        tree.insert(QGeoCoordinate(10, 10), i);  // every box is a single point
    ASSERT_GE(RTreeProbe::depth(tree), 2u);
    const auto objects = tree.clusteredObjects(tree.boundingGeoRectangle(), 1e9);
    EXPECT_EQ(objects.size(), 12);
    for (const auto& object : objects)
        EXPECT_GE(object.second, 0);
}

TEST(RTree, ManyPointsRoundTrip)
{
    RTree tree;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> latitude(-60, 60);
    std::uniform_real_distribution<double> longitude(-170, 170);
    // Kept because removal needs the exact coordinate as well as the id.
    std::vector<QGeoCoordinate> points;
    for (int i = 0; i < 2000; ++i) {
        points.emplace_back(latitude(random), longitude(random));
        tree.insert(points.back(), i);
    }
    EXPECT_EQ(tree.numberOfObjects(), 2000);
    // The window covers 20 of 120 degrees of latitude and 20 of 340 of longitude, so about 2000 /
    // 6 / 17, or 20 points, are expected in it and an empty result would signal an error.
    const QGeoRectangle window(QGeoCoordinate(10, 10), QGeoCoordinate(-10, 30));
    const auto found = tree.objectInRectangle(window);
    ASSERT_GE(found.second, 0);
    EXPECT_TRUE(window.contains(found.first));
    for (int i = 0; i < 2000; i += 2)
        tree.remove(points[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(tree.numberOfObjects(), 1000);
    for (const auto& object : tree.allObjects())
        EXPECT_EQ(object.second % 2, 1);
}

TEST(RTree, ClusterThresholdIsTheGreatCircleDiagonalOfTheBox)
{
    // Two groups of four far apart, each filling one leaf: a square, and one point four times
    // (a single-point box is always opened).
    RTree tree;
    const double corners[4][2] = {{10.0, 10.0}, {10.0, 10.1}, {10.1, 10.0}, {10.1, 10.1}};
    for (int i = 0; i < 4; ++i) {
        tree.insert(QGeoCoordinate(corners[i][0], corners[i][1]), i);
        tree.insert(QGeoCoordinate(-20, 50), 10 + i);
    }
    ASSERT_EQ(RTreeProbe::depth(tree), 2u);
    const QGeoRectangle everything = tree.boundingGeoRectangle();
    // The comparison below is exact to the last bit. Swapping the two ends could change the
    // rounding of the distance, so the order matters.
    const double diagonal = QGeoCoordinate(10.1, 10.1).distanceTo(QGeoCoordinate(10.0, 10.0));
    const auto countMarkers = [&](double minimumDiagonal) {
        int markers = 0;
        for (const auto& object : tree.clusteredObjects(everything, minimumDiagonal))
            markers += object.second == RTree::ClusterMarker ? 1 : 0;
        return markers;
    };
    // A box exactly as long as the threshold is opened; one just shorter is collapsed.
    EXPECT_EQ(countMarkers(diagonal), 0);
    // The next larger double is enough to collapse the square. The count is 1 and not 2 because
    // the leaf with four equal points stays open.
    EXPECT_EQ(countMarkers(std::nextafter(diagonal, 1e300)), 1);
}

TEST(RTree, PlainClusteredQueryGivesTheSameValuesIntoAReusedBuffer)
{
    RTree tree;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> latitude(45.0, 46.0);
    std::uniform_real_distribution<double> longitude(7.0, 8.0);
    for (int i = 0; i < 300; ++i)
        tree.insert(QGeoCoordinate(latitude(random), longitude(random)), i);
    tree.translate(0.5, -0.25); // the offsets are applied to plain values too
    // After the shift the points lie within latitudes 45.5 to 46.5 and longitudes 6.75 to 7.75, so
    // the view cuts through the data and some nodes are left out.
    const QGeoRectangle view(QGeoCoordinate(46.2, 7.0), QGeoCoordinate(45.7, 7.5));
    std::vector<RTree::PlainObject> plain{{1.0, 2.0, 99}}; // stale content is dropped
    for (double diagonal : {0.0, 2000.0, 20000.0, 1e9}) {
        const auto objects = tree.clusteredObjects(view, diagonal);
        tree.clusteredObjects(view, diagonal, plain);
        // The sizes must match before the loop indexes both results. Both overloads have to return
        // the objects in the same order too, as they are compared position by position.
        ASSERT_EQ(plain.size(), std::size_t(objects.size())) << diagonal;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i].id, objects[int(i)].second);
            EXPECT_DOUBLE_EQ(plain[i].latitude, objects[int(i)].first.latitude());
            EXPECT_DOUBLE_EQ(plain[i].longitude, objects[int(i)].first.longitude());
        }
    }
    RTree empty;
    // The buffer still holds the last round's result, which a query on an empty tree must clear.
    empty.clusteredObjects(view, 0.0, plain);
    EXPECT_TRUE(plain.empty());
}
