/*
 * Gives tests read access to a tree's internals through static functions that forward to its
 * members. Nothing is copied for the node list: nodes returns a reference, so a node reference
 * taken from it must not be used after an insert makes the vector grow.
 */
#pragma once

#include "spatial/AABBTree.h"

#include <vector>

namespace helpers::trees {
// The tree's nodes, counts and stored boxes as its tests read them.
struct AABBTreeProbe {
    using Tree = AABBTree<data::trees::AABBQRectF>;
    using Node = Tree::Node;
    static constexpr unsigned Null = Tree::Null;

    static unsigned root(const Tree& t) { return t.root_; }
    static const std::vector<Node>& nodes(const Tree& t) { return t.nodes_; }
    static unsigned allocatedNodeCount(const Tree& t) { return t.allocatedCount_; }
    static unsigned nodeCapacity(const Tree& t) { return t.nodeCapacity_; }
    static unsigned leafOf(const Tree& t, int id) { return t.leafOf(id); }
    static const data::trees::AABBQRectF* storedBox(const Tree& t, int id) { return t.storedBox(id); }
    static std::size_t objectCount(const Tree& t) { return t.objectCount(); }
};
} // namespace helpers::trees
