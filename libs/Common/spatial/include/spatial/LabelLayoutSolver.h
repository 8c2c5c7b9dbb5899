#pragma once

#include "spatial/AABBTree.h"

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>

#include <array>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

// One map label: the solver moves `label` in place.
struct LabelLayoutItem {
    QRectF label;   // where the text is drawn
    QPointF anchor; // the point the label belongs to
    QRectF pin;     // the pin icon at the anchor; not valid without pin
};

// Spreads labels so that they neither overlap each other, their leaders or pins, stay near their
// anchors and inside the bounds: a force-directed iteration with overlaps found in an AABB tree.
class LabelLayoutSolver {
public:
    enum EntryKind : int {
        Label = 0,
        Anchor = 1,
        LabelWithAnchor = 2,
        Pin = 3,
    };

    // At least one label; the list and the records outlive the solver.
    explicit LabelLayoutSolver(const QList<LabelLayoutItem*>& labels);

    void setBounds(const QRectF& bounds) { bounds_ = bounds; }
    void setConvergenceThreshold(double threshold) { threshold_ = threshold; }
    void setMaxIterations(int iterations) { iterationLimit_ = iterations; }
    bool isDone() const;
    void step();

private:
    // The solver's tests read its entries, tree and forces.
    friend struct LabelLayoutSolverProbe;

    // The id of a label's entry; -1 when it has none (a label without pin has no Pin entry).
    int idOf(int label, EntryKind kind) const;
    QPointF boundsForce(const QRectF& label) const;
    QPointF anchorForce(const QRectF& label, const QPointF& anchor) const;
    QPointF overlapForce(const QRectF& label, const std::vector<int>& neighbours) const;
    static QPointF boxRepulsion(const QRectF& label, const QRectF& other);
    static QPointF leaderRepulsion(const QRectF& label, const QPointF& anchor, const QPointF& centre);
    QRectF entryRect(int label, EntryKind kind) const;
    data::trees::AABBQRectF entryBox(int id, int label, EntryKind kind) const;

    QRectF bounds_;
    const QList<LabelLayoutItem*>* labels_;
    helpers::trees::AABBTree<data::trees::AABBQRectF> tree_;
    std::unordered_map<int, std::pair<int, EntryKind>> entries_;
    QMarginsF margins_{2, 2, 2, 2};
    int iteration_ = 0;
    int iterationLimit_ = 1000;
    double threshold_ = 0.35;
    double largestMove_ = std::numeric_limits<double>::max();
    // Buffers of `step`, kept so that iterations allocate nothing.
    std::vector<QPointF> moves_;
};

// The names the export code uses for the same solver.
namespace data::optimizer {
using BoundingBox = LabelLayoutItem;
} // namespace data::optimizer

class LabelPlacement : public LabelLayoutSolver {
public:
    using LabelLayoutSolver::LabelLayoutSolver;
    void setTolerance(double tolerance) { setConvergenceThreshold(tolerance); }
    void setMaxSteps(int steps) { setMaxIterations(steps); }
    bool isFinished() const { return isDone(); }
};
