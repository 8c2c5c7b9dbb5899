#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

class LabelLayoutSolver;

namespace helpers::trees {

// An axis-aligned box with an object id. Concrete boxes implement the geometry; the tree keeps
// them by value.
class AABB {
public:
    explicit AABB(int objectId) : id(objectId) {}
    AABB(const AABB&) = default;
    AABB& operator=(const AABB&) = default;
    virtual ~AABB() = default;

    // The concrete box becomes the union of a and b; the base step re-caches the area.
    virtual void merge(const AABB& a, const AABB& b)
    {
        (void)a;
        (void)b;
        cachedArea = area();
    }
    // This (enlarged) box holds the other's tight box.
    virtual bool contains(const AABB& other) const = 0;
    // A positive-area overlap; touching edges do not overlap.
    virtual bool overlaps(const AABB& other) const = 0;
    virtual double distance(const AABB& other) const = 0;
    virtual bool isAtLeast(double size) const = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual double area() const = 0;

    double cachedArea = 0.0;
    int id;
};

// The QObject part of the tree: templates cannot carry signals themselves.
class AABBTreeSignals : public QObject {
    Q_OBJECT

public:
    explicit AABBTreeSignals(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void numberOfObjectsChanged();
    // Declared for views; the tree itself never emits it.
    void objectsChanged();
};


// A dynamic bounding-volume hierarchy over boxes of type Box (a concrete AABB): nodes live in one
// array addressed by 32-bit indices with an intrusive free list; leaves are inserted by the
// surface-area heuristic and the tree is kept balanced by AVL-style rotations.
template <class Box, class Unused = void>
class AABBTree : public AABBTreeSignals {
    // The label layout reads the stored boxes; the tree's tests read its nodes.
    friend class ::LabelLayoutSolver;
    friend struct AABBTreeProbe;

    static constexpr unsigned Null = 0xFFFFFFFFu;

    struct Node {
        Box aabb{-2};
        unsigned parent = Null;
        unsigned next = Null;
        unsigned left = Null;
        unsigned right = Null;
        int height = 0;
        int objectId = -2;

        bool isLeaf() const { return left == Null; }
    };

public:

    // A capacity of 0 would stay 0 when doubled, and the first insertion would write past the
    // node array: it counts as 1.
    explicit AABBTree(unsigned initialCapacity) : nodeCapacity_(std::max(1u, initialCapacity))
    {
        nodes_.resize(nodeCapacity_);
        chainFree(0);
        nextFree_ = 0;
    }

    void insertObject(const Box& box)
    {
        const unsigned leaf = allocateNode();
        nodes_[leaf].aabb = box;
        refreshArea(nodes_[leaf].aabb);
        nodes_[leaf].height = 0;
        insertLeaf(leaf);
        objectMap_.emplace(box.id, leaf);  // an id already present keeps its first leaf
        nodes_[leaf].objectId = box.id;
        emit numberOfObjectsChanged();
    }

    // False without change when the stored box still holds the new one (unless forced).
    bool updateObject(const Box& box, bool force)
    {
        const auto found = objectMap_.find(box.id);
        if (found == objectMap_.end()) // an unknown id has no leaf: reading one would crash
            return false;
        const unsigned leaf = found->second;
        if (!force && nodes_[leaf].aabb.contains(box))
            return false;
        removeLeaf(leaf);
        nodes_[leaf].aabb = box;
        refreshArea(nodes_[leaf].aabb);
        insertLeaf(leaf);
        return true;
    }

    // Ids of the leaves the box overlaps, except `excluded`, in search order (right subtree first).
    std::vector<int> queryOverlaps(int excluded, const AABB& box) const
    {
        std::vector<int> result;
        std::vector<unsigned> stack;
        stack.reserve(256);
        search(excluded, [&box](const Box& stored) { return box.overlaps(stored); }, result, stack);
        return result;
    }

    // The hierarchy rebuilt bottom-up by repeatedly joining the listed pair whose union has the
    // smallest area (the first such pair in list order). The same joins as the plain all-pairs
    // search, but each entry keeps its best later partner so that a join costs linear time: the
    // cubic search froze a map export with a few hundred annotation labels (2,000 entries, some
    // 10^10 box unions) for minutes.
    void rebuild()
    {
        std::vector<unsigned> list;
        for (unsigned i = 0; i < nodeCapacity_; ++i) {
            if (nodes_[i].height < 0)
                continue;
            if (nodes_[i].isLeaf()) {
                nodes_[i].parent = Null;
                list.push_back(i);
            } else {
                freeNode(i);
            }
        }
        if (list.empty()) { // an empty tree has no entry to make the root of
            root_ = Null;
            return;
        }

        constexpr double Inf = std::numeric_limits<double>::infinity();
        std::vector<double> rowCost(list.size(), Inf);
        std::vector<std::size_t> rowPartner(list.size(), 0);
        Box scratch{-2};
        const auto cost = [&](std::size_t i, std::size_t j) {
            (scratch).merge(nodes_[list[i]].aabb, nodes_[list[j]].aabb);
            return scratch.cachedArea;
        };
        const auto recomputeRow = [&](std::size_t i) {
            rowCost[i] = Inf;
            rowPartner[i] = i;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const double c = cost(i, j);
                if (c < rowCost[i]) {
                    rowCost[i] = c;
                    rowPartner[i] = j;
                }
            }
        };
        for (std::size_t i = 0; i < list.size(); ++i)
            recomputeRow(i);

        while (list.size() > 1) {
            std::size_t bi = 0;
            std::size_t bj = 1;
            double best = Inf;
            for (std::size_t i = 0; i + 1 < list.size(); ++i)
                if (rowCost[i] < best) {
                    best = rowCost[i];
                    bi = i;
                    bj = rowPartner[i];
                }
            // Non-finite boxes find no pair: the first two are joined then, so that every pass
            // still shortens the list and the loop ends.

            const unsigned parent = allocateNode();
            Node& p = nodes_[parent];
            p.left = list[bi];
            p.right = list[bj];
            p.height = 1 + std::max(nodes_[list[bi]].height, nodes_[list[bj]].height);
            (p.aabb).merge(nodes_[list[bi]].aabb, nodes_[list[bj]].aabb);
            p.parent = Null;
            nodes_[list[bi]].parent = parent;
            nodes_[list[bj]].parent = parent;

            const std::size_t last = list.size() - 1;
            list[bj] = list[last];
            list.pop_back();
            rowCost.pop_back();
            rowPartner.pop_back();
            list[bi] = parent;
            const std::size_t size = list.size();
            const bool moved = bj < size;  // the former last entry now sits at bj

            for (std::size_t i = 0; i < size; ++i) {
                if (i == bi || (moved && i == bj))
                    continue;
                const std::size_t partner = rowPartner[i];
                if (partner == bi || partner == bj || partner == last) {
                    recomputeRow(i);
                    continue;
                }
                if (rowCost[i] == Inf && partner == i) {
                    recomputeRow(i);
                    continue;
                }
                const auto consider = [&](std::size_t j) {
                    const double c = cost(i, j);
                    if (c < rowCost[i] || (c == rowCost[i] && j < rowPartner[i])) {
                        rowCost[i] = c;
                        rowPartner[i] = j;
                    }
                };
                if (bi > i)
                    consider(bi);
                if (moved && bj > i)
                    consider(bj);
            }
            recomputeRow(bi);
            if (moved)
                recomputeRow(bj);
        }
        root_ = list.front();
    }

private:
    // The stored (enlarged) box of an id (null when the id is unknown) and the number of objects.
    std::size_t objectCount() const { return objectMap_.size(); }
    const Box* storedBox(int id) const
    {
        const unsigned leaf = leafOf(id);
        return leaf == Null ? nullptr : &nodes_[leaf].aabb;
    }

    unsigned leafOf(int id) const
    {
        const auto found = objectMap_.find(id);
        return found == objectMap_.end() ? Null : found->second;
    }

    template <class Overlaps>
    void search(int excluded, const Overlaps& overlaps, std::vector<int>& result, std::vector<unsigned>& stack) const
    {
        stack.clear();
        stack.push_back(root_);
        while (!stack.empty()) {
            const unsigned index = stack.back();
            stack.pop_back();
            if (index == Null)
                continue;
            const Node& node = nodes_[index];
            if (!overlaps(node.aabb))
                continue;
            if (node.isLeaf()) {
                if (node.objectId != excluded)
                    result.push_back(node.objectId);
            } else {
                stack.push_back(node.left);
                stack.push_back(node.right);
            }
        }
    }

    static void refreshArea(Box& box) { box.cachedArea = box.area(); }

    void chainFree(unsigned from)
    {
        for (unsigned i = from; i < nodeCapacity_; ++i) {
            nodes_[i].next = i + 1 < nodeCapacity_ ? i + 1 : Null;
            nodes_[i].height = -1;
        }
    }

    unsigned allocateNode()
    {
        if (nextFree_ == Null) {
            const unsigned oldCapacity = nodeCapacity_;
            nodeCapacity_ *= 2;
            nodes_.resize(nodeCapacity_);
            chainFree(oldCapacity);
            nextFree_ = oldCapacity;
        }
        const unsigned index = nextFree_;
        Node& node = nodes_[index];
        nextFree_ = node.next;
        node.parent = Null;
        node.left = Null;
        node.right = Null;
        node.height = 0;
        ++allocatedCount_;
        return index;
    }

    void freeNode(unsigned index)
    {
        nodes_[index].next = nextFree_;
        nodes_[index].height = -1;
        nextFree_ = index;
        --allocatedCount_;
    }

    void insertLeaf(unsigned leaf)
    {
        if (root_ == Null) {
            root_ = leaf;
            nodes_[leaf].parent = Null;
            return;
        }
        Box combined{-2};
        Box candidate{-2};
        unsigned t = root_;
        while (!nodes_[t].isLeaf()) {
            const unsigned l = nodes_[t].left;
            const unsigned r = nodes_[t].right;
            (combined).merge(nodes_[t].aabb, nodes_[leaf].aabb);
            const double combinedArea = combined.cachedArea;
            const double newParentCost = 2.0 * combinedArea;
            const double pushDownCost = 2.0 * (combinedArea - nodes_[t].aabb.cachedArea);
            const auto childCost = [&](unsigned k) {
                (candidate).merge(nodes_[leaf].aabb, nodes_[k].aabb);
                const double area = nodes_[k].isLeaf() ? candidate.cachedArea : candidate.cachedArea - nodes_[k].aabb.cachedArea;
                return area + pushDownCost;
            };
            const double costLeft = childCost(l);
            const double costRight = childCost(r);
            if (newParentCost < costLeft && newParentCost < costRight)
                break;
            t = costLeft < costRight ? l : r;
        }

        const unsigned sibling = t;
        const unsigned oldParent = nodes_[sibling].parent;
        const unsigned newParent = allocateNode();
        Node& p = nodes_[newParent];
        p.parent = oldParent;
        (p.aabb).merge(nodes_[leaf].aabb, nodes_[sibling].aabb);
        p.height = nodes_[sibling].height + 1;
        p.left = sibling;
        p.right = leaf;
        nodes_[sibling].parent = newParent;
        nodes_[leaf].parent = newParent;
        if (oldParent == Null) {
            root_ = newParent;
        } else if (nodes_[oldParent].left == sibling) {
            nodes_[oldParent].left = newParent;
        } else {
            nodes_[oldParent].right = newParent;
        }
        refit(nodes_[leaf].parent);
    }

    // Balances and refits every node from `index` up to the root.
    void refit(unsigned index)
    {
        while (index != Null) {
            index = balance(index);
            Node& node = nodes_[index];
            node.height = 1 + std::max(nodes_[node.left].height, nodes_[node.right].height);
            (node.aabb).merge(nodes_[node.left].aabb, nodes_[node.right].aabb);
            index = node.parent;
        }
    }

    void removeLeaf(unsigned leaf)
    {
        if (leaf == root_) {
            root_ = Null;
            return;
        }
        const unsigned parent = nodes_[leaf].parent;
        const unsigned grandParent = nodes_[parent].parent;
        const unsigned sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
        if (grandParent == Null) {
            root_ = sibling;
            nodes_[sibling].parent = Null;
            freeNode(parent);
            return;
        }
        if (nodes_[grandParent].left == parent)
            nodes_[grandParent].left = sibling;
        else
            nodes_[grandParent].right = sibling;
        nodes_[sibling].parent = grandParent;
        freeNode(parent);
        refit(grandParent);
    }

    void replaceChild(unsigned formerParent, unsigned oldChild, unsigned newChild)
    {
        if (formerParent == Null) {
            root_ = newChild;
        } else if (nodes_[formerParent].left == oldChild) {
            nodes_[formerParent].left = newChild;
        } else {
            nodes_[formerParent].right = newChild;
        }
    }

    unsigned balance(unsigned n)
    {
        Node& a = nodes_[n];
        if (a.isLeaf() || a.height < 2)
            return n;
        const unsigned l = a.left;
        const unsigned r = a.right;
        const int difference = nodes_[r].height - nodes_[l].height;

        if (difference > 1) {
            const unsigned rl = nodes_[r].left;
            const unsigned rr = nodes_[r].right;
            nodes_[r].left = n;
            nodes_[r].parent = a.parent;
            a.parent = r;
            replaceChild(nodes_[r].parent, n, r);
            const unsigned up = nodes_[rl].height > nodes_[rr].height ? rl : rr;  // stays under R
            const unsigned down = up == rl ? rr : rl;                            // goes under N
            nodes_[r].right = up;
            a.right = down;
            nodes_[down].parent = n;
            (a.aabb).merge(nodes_[l].aabb, nodes_[down].aabb);
            (nodes_[r].aabb).merge(a.aabb, nodes_[up].aabb);
            a.height = 1 + std::max(nodes_[l].height, nodes_[down].height);
            nodes_[r].height = 1 + std::max(a.height, nodes_[up].height);
            return r;
        }
        if (difference < -1) {
            const unsigned ll = nodes_[l].left;
            const unsigned lr = nodes_[l].right;
            nodes_[l].left = n;
            nodes_[l].parent = a.parent;
            a.parent = l;
            replaceChild(nodes_[l].parent, n, l);
            const unsigned up = nodes_[ll].height > nodes_[lr].height ? ll : lr;
            const unsigned down = up == ll ? lr : ll;
            nodes_[l].right = up;
            a.left = down;
            nodes_[down].parent = n;
            (a.aabb).merge(nodes_[r].aabb, nodes_[down].aabb);
            (nodes_[l].aabb).merge(a.aabb, nodes_[up].aabb);
            a.height = 1 + std::max(nodes_[r].height, nodes_[down].height);
            nodes_[l].height = 1 + std::max(a.height, nodes_[up].height);
            return l;
        }
        return n;
    }

    unsigned root_ = Null;
    std::vector<Node> nodes_;
    unsigned allocatedCount_ = 0;
    unsigned nodeCapacity_;
    unsigned nextFree_ = Null;
    std::unordered_map<int, unsigned> objectMap_;
};

} // namespace helpers::trees

namespace data::trees {

// A QRectF box enlarged by margins: `rect` is the stored, enlarged box.
class AABBQRectF final : public helpers::trees::AABB {
public:
    explicit AABBQRectF(int objectId) : AABB(objectId) {}

    void setRect(const QRectF& r) { rect = r; }
    void setMargins(const QMarginsF& m)
    {
        margins = m;
        rect = rect.marginsAdded(m);
    }

    void merge(const AABB& a, const AABB& b) override;
    bool contains(const AABB& other) const override;
    bool overlaps(const AABB& other) const override;
    double distance(const AABB& other) const override;
    bool isAtLeast(double size) const override;
    void translate(double dx, double dy) override;
    double area() const override;

    QRectF rect;
    QMarginsF margins;
};

} // namespace data::trees
