/*
 * Tests the box geometry first, then the tree: growth, overlap queries, updates within the margin,
 * rebuilding and random use. The helpers write a tree as nested text, rebuild it by brute force
 * for comparison, and check its links, heights and boxes. The tests read the tree's internals
 * through the probe, so they also fix details such as node counts and result order. Random tests
 * use fixed seeds, so each run draws from the same generator sequence.
 */
#include "spatial/AABBTree.h"

#include "AABBTreeProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>

using data::trees::AABBQRectF;
using Tree = helpers::trees::AABBTree<AABBQRectF>;

using Probe = helpers::trees::AABBTreeProbe;

namespace {

// The margin widens the rectangle on all sides, so expected values must include it: 0..10 with
// margin 2 is stored as -2..12.
AABBQRectF box(int id, const QRectF& rect, double margin = 0.0)
{
    AABBQRectF b(id);
    b.setRect(rect);
    b.setMargins(QMarginsF(margin, margin, margin, margin));
    return b;
}

// Nested leaf ids of the subtree, left first: "(a,b)".
std::string shape(const Tree& tree, unsigned index)
{
    // The index must be that of a real node, so an empty tree cannot be passed.
    const auto& node = Probe::nodes(tree)[index];
    if (node.isLeaf())
        return std::to_string(node.objectId);
    return "(" + shape(tree, node.left) + "," + shape(tree, node.right) + ")";
}

// The plain all-pairs bottom-up build, as the reference for the tree's faster one.
std::string referenceRebuild(const std::vector<AABBQRectF>& boxes)
{
    // Pairs the box of a subtree with its text, so the finished text can be compared directly with
    // shape.
    struct Entry {
        QRectF rect;
        std::string text;
    };
    std::vector<Entry> list;
    for (const auto& b : boxes)
        list.push_back({b.rect, std::to_string(b.id)});
    while (list.size() > 1) {
        double best = std::numeric_limits<double>::infinity();
        std::size_t bi = 0, bj = 1;
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const QRectF u = list[i].rect.united(list[j].rect);
                const double area = u.width() * u.height();
                // The strict comparison lets the first of several equal pairs win, which decides
                // the shape when areas tie.
                if (area < best) {
                    best = area;
                    bi = i;
                    bj = j;
                }
            }
        Entry parent{list[bi].rect.united(list[bj].rect), "(" + list[bi].text + "," + list[bj].text + ")"};
        // The last entry fills the gap at bj, and the parent goes to bi. This reordering affects
        // later ties, so it is part of the expected result. As bi is below bj, it is never the
        // slot that was popped.
        list[bj] = list.back();
        list.pop_back();
        list[bi] = parent;
    }
    // Needs at least one box, as an empty list has no front.
    return list.front().text;
}

void checkInvariants(const Tree& tree)
{
    if (Probe::root(tree) == Probe::Null)
        return;
    // Returns the height of the subtree, with leaves at 0, and on the way checks that each child
    // points back to its parent and that each stored height is one more than that of the taller
    // child.
    std::function<int(unsigned, unsigned)> visit = [&](unsigned index, unsigned parent) -> int {
        const auto& node = Probe::nodes(tree)[index];
        EXPECT_EQ(node.parent, parent);
        if (node.isLeaf())
            return 0;
        const int l = visit(node.left, index);
        const int r = visit(node.right, index);
        EXPECT_EQ(node.height, 1 + std::max(l, r));
        // Unions are exact up to the rounding of x + width.
        const QRectF rect = node.aabb.rect.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        for (const unsigned child : {node.left, node.right}) {
            const QRectF& inner = Probe::nodes(tree)[child].aabb.rect;
            // QRectF never reports a null rectangle as contained, so a child of zero width and
            // height is let through.
            EXPECT_TRUE(rect.contains(inner) || inner.isNull()) << "node " << index;
        }
        return node.height;
    };
    visit(Probe::root(tree), Probe::Null);
}

} // namespace

TEST(AABBQRectF, BoxGeometry)
{
    const auto a = box(1, QRectF(0, 0, 10, 10), 2);
    EXPECT_EQ(a.rect, QRectF(-2, -2, 14, 14));
    EXPECT_DOUBLE_EQ(a.area(), 196.0);
    // The enlarged box holds the other's tight box.
    EXPECT_TRUE(a.contains(box(2, QRectF(1, 1, 10, 10), 2)));
    // The tight box reaches 13, beyond the enlarged edge at 12.
    EXPECT_FALSE(a.contains(box(2, QRectF(3, 3, 10, 10), 2)));
    // Touching edges do not overlap.
    EXPECT_FALSE(box(1, QRectF(0, 0, 1, 1)).overlaps(box(2, QRectF(1, 0, 1, 1))));
    EXPECT_TRUE(box(1, QRectF(0, 0, 1, 1)).overlaps(box(2, QRectF(0.5, 0.5, 1, 1))));
    // The centres are (1, 1) and (4, 5), a 3-4-5 triangle.
    EXPECT_DOUBLE_EQ(box(1, QRectF(0, 0, 2, 2)).distance(box(2, QRectF(3, 4, 2, 2))), 5.0);
    // One long side is enough: the height is 5 although the width is 2.
    EXPECT_TRUE(box(1, QRectF(0, 0, 2, 5)).isAtLeast(5));
    EXPECT_FALSE(box(1, QRectF(0, 0, 2, 5)).isAtLeast(5.5));
    AABBQRectF merged(-2);
    merged.merge(box(1, QRectF(0, 0, 1, 1)), box(2, QRectF(4, 5, 1, 1)));
    EXPECT_EQ(merged.rect, QRectF(0, 0, 5, 6));
    // The united box is 5 by 6, and the merge must also have refreshed the cached area.
    EXPECT_DOUBLE_EQ(merged.cachedArea, 30.0);
    auto moved = box(3, QRectF(0, 0, 1, 1));
    moved.translate(2, 3);
    EXPECT_EQ(moved.rect, QRectF(2, 3, 1, 1));
}

TEST(AABBTree, GrowsByDoubling)
{
    Tree tree(1);
    int emitted = 0;
    QObject::connect(&tree, &helpers::trees::AABBTreeSignals::numberOfObjectsChanged, [&] { ++emitted; });
    EXPECT_EQ(Probe::nodeCapacity(tree), 1u);
    tree.insertObject(box(1, QRectF(0, 0, 1, 1)));
    EXPECT_EQ(Probe::nodeCapacity(tree), 1u);
    tree.insertObject(box(2, QRectF(5, 0, 1, 1)));
    // Two leaves need a parent, so three nodes: capacity goes from 1 through 2 to 4. The third box
    // brings the count to five and the capacity to 8.
    EXPECT_EQ(Probe::nodeCapacity(tree), 4u);
    tree.insertObject(box(3, QRectF(0, 5, 1, 1)));
    EXPECT_EQ(Probe::nodeCapacity(tree), 8u);
    EXPECT_EQ(Probe::allocatedNodeCount(tree), 5u);
    EXPECT_EQ(emitted, 3);
    checkInvariants(tree);
}

TEST(AABBTree, QueriesExcludeTheAskingIdAndSearchTheRightSubtreeFirst)
{
    Tree tree(4);
    const auto a = box(1, QRectF(0, 0, 1, 1));
    const auto b = box(2, QRectF(10, 0, 1, 1));
    tree.insertObject(a);
    tree.insertObject(b);
    EXPECT_TRUE(tree.queryOverlaps(1, a).empty());
    // No stored box has the id -1, so nothing is left out. The result is deliberately not sorted,
    // because the order 2, 1 is what shows that the right subtree comes first.
    const auto all = tree.queryOverlaps(-1, box(0, QRectF(-1, -1, 20, 3)));
    EXPECT_EQ(all, (std::vector<int>{2, 1}));
    // Boxes touching along an edge do not overlap.
    EXPECT_TRUE(tree.queryOverlaps(-1, box(0, QRectF(1, 0, 9, 1))).empty());
}

TEST(AABBTree, UpdatesWithinTheMarginCostNothing)
{
    Tree tree(4);
    tree.insertObject(box(1, QRectF(0, 0, 10, 10), 2));
    tree.insertObject(box(2, QRectF(50, 50, 10, 10), 2));
    const auto before = Probe::nodes(tree)[Probe::leafOf(tree, 1)].aabb.rect;
    // The stored box spans -2..12 and the new tight one 1.5..11.5 by -1.5..8.5, so it still fits
    // and the tree keeps the old box.
    EXPECT_FALSE(tree.updateObject(box(1, QRectF(1.5, -1.5, 10, 10), 2), false));
    EXPECT_EQ(Probe::nodes(tree)[Probe::leafOf(tree, 1)].aabb.rect, before);
    // The same box with the flag set is stored anew, with fresh margins around the new position.
    EXPECT_TRUE(tree.updateObject(box(1, QRectF(1.5, -1.5, 10, 10), 2), true));
    EXPECT_EQ(Probe::nodes(tree)[Probe::leafOf(tree, 1)].aabb.rect, QRectF(-0.5, -3.5, 14, 14));
    // This one leaves the stored box. With margins it spans 43..57 and now overlaps the other,
    // which starts at 48.
    EXPECT_TRUE(tree.updateObject(box(1, QRectF(45, 45, 10, 10), 2), false));
    EXPECT_EQ(tree.queryOverlaps(1, *Probe::storedBox(tree, 1)), (std::vector<int>{2}));
    checkInvariants(tree);
}

TEST(AABBTree, RebuildJoinsTheSmallestPairsFirst)
{
    Tree tree(4);
    tree.insertObject(box(0, QRectF(0, 0, 1, 1)));   // W
    tree.insertObject(box(1, QRectF(10, 0, 1, 1)));  // X
    tree.insertObject(box(2, QRectF(0, 10, 1, 1)));  // Y
    tree.insertObject(box(3, QRectF(10, 10, 1, 1))); // Z
    tree.rebuild();
    // All four sides of the square give unions of area 11, and the first pair, 0 and 1, wins. Box
    // 3 then moves into the slot of box 1, ahead of box 2, so the next pair reads (3,2).
    EXPECT_EQ(shape(tree, Probe::root(tree)), "((0,1),(3,2))");
    EXPECT_EQ(Probe::allocatedNodeCount(tree), 7u);
    auto all = tree.queryOverlaps(-1, box(9, QRectF(-1, -1, 13, 13)));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));
}

TEST(AABBTree, FastRebuildEqualsTheAllPairsSearch)
{
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round) {
        // Integer grids make many equal areas, so ties are exercised.
        std::uniform_int_distribution<int> position(0, round < 3 ? 6 : 200);
        std::uniform_int_distribution<int> size(1, 3);
        // The rounds use 5, 35, 65, 95, 125 and 155 boxes; the first three are crowded onto the
        // small grid.
        const int count = 5 + round * 30;
        Tree tree(4);
        std::vector<AABBQRectF> boxes;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(box(i, QRectF(position(random), position(random), size(random), size(random)), 0.5));
            tree.insertObject(boxes.back());
        }
        // The build lists leaves in node order, which is insertion order here only for the
        // first two; read the order back from the tree.
        std::vector<std::pair<unsigned, AABBQRectF>> byIndex;
        for (const auto& b : boxes)
            byIndex.emplace_back(Probe::leafOf(tree, b.id), b);
        std::sort(byIndex.begin(), byIndex.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<AABBQRectF> listed;
        for (const auto& [index, b] : byIndex)
            listed.push_back(b);
        tree.rebuild();
        EXPECT_EQ(shape(tree, Probe::root(tree)), referenceRebuild(listed)) << "round " << round;
        // A binary tree with n leaves has n - 1 inner nodes.
        EXPECT_EQ(Probe::allocatedNodeCount(tree), static_cast<unsigned>(2 * count - 1));
    }
}

TEST(AABBTree, RandomInsertsAndMovesKeepTheHierarchyConsistent)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> position(0, 500);
    Tree tree(8);
    std::vector<AABBQRectF> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.push_back(box(i, QRectF(position(random), position(random), 10, 6), 2));
        tree.insertObject(boxes.back());
    }
    checkInvariants(tree);
    for (int round = 0; round < 3; ++round)
        for (auto& b : boxes) {
            b = box(b.id, QRectF(position(random), position(random), 10, 6), 2);
            // Without the flag, a box that still fits its old margins is not stored again, so the
            // tree may hold another rectangle than this list.
            tree.updateObject(b, false);
        }
    checkInvariants(tree);
    // Queries agree with a plain scan.
    for (int i = 0; i < 50; ++i) {
        const auto& query = boxes[static_cast<std::size_t>(i)];
        auto found = tree.queryOverlaps(query.id, *Probe::storedBox(tree, query.id));
        // Query order follows the tree, while the expected ids are gathered in rising order.
        std::sort(found.begin(), found.end());
        std::vector<int> expected;
        // The scan compares the stored boxes, not those in the list, because the stored ones are
        // what the query sees.
        for (const auto& other : boxes)
            if (other.id != query.id && Probe::storedBox(tree, query.id)->rect.intersects(Probe::storedBox(tree, other.id)->rect))
                expected.push_back(other.id);
        EXPECT_EQ(found, expected);
    }
}
