/*
 * Checks a force-driven label layout: labels are pulled towards their anchors, pushed off each
 * other and held inside bounds. A test fills Labels, hands its pointer list to a solver, sets
 * bounds and limits, then calls step() once or until isDone(). The solver moves the rectangles in
 * place, so results are read back from the items the test still owns. The probe exposes the entry
 * ids, the stored boxes and the single forces, which pin down the arithmetic without running a
 * layout.
 */
#include "spatial/LabelLayoutSolver.h"

#include "AABBTreeProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Owns the items behind the raw pointers given to the solver, so it must outlive it. Each item has
// its own heap allocation, which keeps the pointers in list and the references returned by add()
// valid when the vector grows.
struct Labels {
    std::vector<std::unique_ptr<LabelLayoutItem>> items;
    QList<LabelLayoutItem*> list;

    LabelLayoutItem& add(const QRectF& label, const QPointF& anchor, const QRectF& pin = QRectF())
    {
        items.push_back(std::make_unique<LabelLayoutItem>(LabelLayoutItem{label, anchor, pin}));
        list.append(items.back().get());
        return *items.back();
    }
};

// Edges about 1e5 away make the bounds' push negligible: 25 / 1e5² is 2.5e-9, far below the 1e-6
// tolerance used on positions.
const QRectF farBounds(-1e5, -1e5, 2e5, 2e5);

} // namespace

// The solver's private parts as its tests read them.
struct LabelLayoutSolverProbe {
    static std::size_t entryCount(const LabelLayoutSolver& s) { return s.entries_.size(); }
    static int idOf(const LabelLayoutSolver& s, int label, LabelLayoutSolver::EntryKind kind) { return s.idOf(label, kind); }
    static const helpers::trees::AABBTree<data::trees::AABBQRectF>& tree(const LabelLayoutSolver& s) { return s.tree_; }
    static int iteration(const LabelLayoutSolver& s) { return s.iteration_; }
    static QPointF boundsForce(const LabelLayoutSolver& s, const QRectF& l) { return s.boundsForce(l); }
    static QPointF boxRepulsion(const QRectF& l, const QRectF& r) { return LabelLayoutSolver::boxRepulsion(l, r); }
    static QPointF leaderRepulsion(const QRectF& l, const QPointF& a, const QPointF& c)
    {
        return LabelLayoutSolver::leaderRepulsion(l, a, c);
    }
};
using Probe = LabelLayoutSolverProbe;

// Ids run on from label to label. A label takes three entries, or four with a pin, so the labels
// here start at 0, 3 and 7 and the total is 3 + 4 + 3 = 10.
TEST(LabelLayoutSolver, EntriesAndIds)
{
    Labels labels;
    labels.add(QRectF(0, 0, 40, 10), QPointF(20, -20));
    labels.add(QRectF(100, 0, 40, 10), QPointF(120, -20), QRectF(115, -30, 10, 10));
    labels.add(QRectF(200, 0, 40, 10), QPointF(220, -20));
    LabelLayoutSolver solver(labels.list);
    EXPECT_EQ(Probe::entryCount(solver), 10u);
    EXPECT_EQ(Probe::idOf(solver, 0, LabelLayoutSolver::LabelWithAnchor), 0);
    EXPECT_EQ(Probe::idOf(solver, 0, LabelLayoutSolver::Label), 1);
    EXPECT_EQ(Probe::idOf(solver, 0, LabelLayoutSolver::Anchor), 2);
    // A label with a null pin rectangle has no pin entry, and asking for its id gives -1.
    EXPECT_EQ(Probe::idOf(solver, 0, LabelLayoutSolver::Pin), -1);
    EXPECT_EQ(Probe::idOf(solver, 1, LabelLayoutSolver::LabelWithAnchor), 3);
    EXPECT_EQ(Probe::idOf(solver, 1, LabelLayoutSolver::Pin), 6);
    EXPECT_EQ(Probe::idOf(solver, 2, LabelLayoutSolver::LabelWithAnchor), 7);
    // Boxes carry the 2-pixel margin; the anchor box is 2 x 2 around the anchor.
    EXPECT_EQ(helpers::trees::AABBTreeProbe::storedBox(Probe::tree(solver), 1)->rect, QRectF(-2, -2, 44, 14));
    EXPECT_EQ(helpers::trees::AABBTreeProbe::storedBox(Probe::tree(solver), 2)->rect, QRectF(17, -23, 6, 6));
    // The combined entry is the union of the two grown boxes: x from -2 to 42 and y from -23 to
    // 12, hence 44 x 35.
    EXPECT_EQ(helpers::trees::AABBTreeProbe::storedBox(Probe::tree(solver), 0)->rect, QRectF(-2, -23, 44, 35));
    EXPECT_EQ(helpers::trees::AABBTreeProbe::storedBox(Probe::tree(solver), 6)->rect, QRectF(113, -32, 14, 14));
}

TEST(LabelLayoutSolver, DoneTest)
{
    Labels labels;
    labels.add(QRectF(0, 0, 40, 10), QPointF(20, -5));
    LabelLayoutSolver solver(labels.list);
    EXPECT_FALSE(solver.isDone());  // the largest move starts at the largest double
    solver.setMaxIterations(1);
    solver.setBounds(farBounds);
    solver.step();
    EXPECT_TRUE(solver.isDone());
    EXPECT_EQ(Probe::iteration(solver), 1);
    // One step is already taken, so lowering the limit to 0 afterwards must still count as done.
    solver.setMaxIterations(0);
    EXPECT_TRUE(solver.isDone());
}

// The label starts 100 below its anchor, yet the first step moves it just 0.2. That exceeds the
// threshold of 0.15, so the loop goes on until the permitted move has shrunk below it, after about
// 3333 steps. The limit of 5000 leaves room for that, so the threshold and not the step limit ends
// the run.
TEST(LabelLayoutSolver, SingleLabelCreepsTowardsItsAnchorUntilTheBoundRelaxes)
{
    Labels labels;
    auto& item = labels.add(QRectF(0, 100, 40, 10), QPointF(20, 0));
    LabelLayoutSolver solver(labels.list);
    solver.setBounds(farBounds);
    solver.setConvergenceThreshold(0.15);
    solver.setMaxIterations(5000);
    const double top = item.label.top();
    solver.step();
    EXPECT_NEAR(top - item.label.top(), 0.2, 1e-6);
    EXPECT_NEAR(item.label.left(), 0.0, 1e-6);
    while (!solver.isDone())
        solver.step();
    EXPECT_GE(Probe::iteration(solver), 3330);
    EXPECT_LE(Probe::iteration(solver), 3340);
}

// Coinciding labels have no direction in which to separate, so both must follow the same path up
// to the shared anchor.
TEST(LabelLayoutSolver, IdenticalLabelsMoveTogether)
{
    Labels labels;
    auto& a = labels.add(QRectF(0, 50, 40, 10), QPointF(20, 0));
    auto& b = labels.add(QRectF(0, 50, 40, 10), QPointF(20, 0));
    LabelLayoutSolver solver(labels.list);
    solver.setBounds(farBounds);
    for (int i = 0; i < 20; ++i)
        solver.step();
    EXPECT_EQ(a.label, b.label);
    EXPECT_LT(a.label.top(), 50.0);
}

TEST(LabelLayoutSolver, OverlappingLabelsArePushedApart)
{
    Labels labels;
    auto& a = labels.add(QRectF(0, 0, 40, 10), QPointF(10, -10));
    auto& b = labels.add(QRectF(10, 4, 40, 10), QPointF(30, -10));
    LabelLayoutSolver solver(labels.list);
    solver.setBounds(QRectF(-200, -200, 400, 400));
    solver.setConvergenceThreshold(0.15);
    solver.setMaxIterations(2000);
    while (!solver.isDone())
        solver.step();
    // The labels start with an overlap of 30 x 6. QRectF does not count a shared edge as an
    // intersection, so touching labels would pass.
    EXPECT_FALSE(a.label.intersects(b.label));
}

// One step has to bring the first label in from -5, far more than the 0.2 a force moved a label in
// the test above, so the bounds act on the position itself.
TEST(LabelLayoutSolver, LabelsAreKeptInsideTheBounds)
{
    Labels labels;
    auto& partly = labels.add(QRectF(-5, 10, 40, 10), QPointF(15, 30));
    auto& wide = labels.add(QRectF(10, 60, 300, 10), QPointF(100, 80));
    LabelLayoutSolver solver(labels.list);
    const QRectF bounds(0, 0, 200, 100);
    solver.setBounds(bounds);
    solver.step();
    EXPECT_GE(partly.label.left(), 0.0);
    EXPECT_TRUE(bounds.contains(partly.label));
    // A label 300 wide cannot fit into 200. Its right edge is the one that is kept, which leaves
    // the left edge at -100.
    EXPECT_DOUBLE_EQ(wide.label.right(), bounds.right());
}

TEST(LabelLayoutSolver, ForceParts)
{
    Labels labels;
    labels.add(QRectF(0, 0, 40, 10), QPointF(20, -5));
    LabelLayoutSolver solver(labels.list);
    solver.setBounds(QRectF(0, 0, 100, 100));
    // A label edge lying on the bounds' edge gets no push from it.
    const QPointF bounds = Probe::boundsForce(solver, QRectF(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(bounds.x(), 0.0);
    EXPECT_DOUBLE_EQ(bounds.y(), 0.0);
    // Close to the left edge the push is capped at 2, pointing inwards.
    const QPointF nearLeft = Probe::boundsForce(solver, QRectF(1, 40, 10, 10));
    // The label spans x from 1 to 11, so the right edge is 89 away and pushes back with 25 / 89²,
    // about 0.003. The result is therefore slightly below the cap.
    EXPECT_NEAR(nearLeft.x(), 2.0 - 25.0 / (89.0 * 89.0), 1e-12);
    // Box repulsion pushes centres apart on each axis.
    const QPointF push = Probe::boxRepulsion(QRectF(0, 0, 20, 20), QRectF(10, 0, 20, 20));
    // The centres are (10, 10) and (20, 10). The x difference of -10 gives -4 / 10, and the zero y
    // difference must give zero rather than a division by zero.
    EXPECT_DOUBLE_EQ(push.x(), -4.0 / 10.0);
    EXPECT_DOUBLE_EQ(push.y(), 0.0);
    // The leader push has magnitude 1 and points to the label's side of the leader.
    const QPointF leader = Probe::leaderRepulsion(QRectF(0, -20, 10, 10), QPointF(-50, 0), QPointF(50, 0));
    EXPECT_NEAR(leader.x(), 0.0, 1e-12);
    // The label's centre (5, -15) lies above the horizontal leader, and y grows downwards, so the
    // push is (0, -1).
    EXPECT_NEAR(leader.y(), -1.0, 1e-12);
}

TEST(LabelLayoutSolver, PlacementNamesDriveTheSameSolver)
{
    Labels labels;
    labels.add(QRectF(0, 0, 40, 10), QPointF(20, -5));
    LabelPlacement placement(labels.list);
    placement.setBounds(farBounds);
    placement.setTolerance(0.15);
    placement.setMaxSteps(3);
    int steps = 0;
    while (!placement.isFinished()) {
        placement.step();
        ++steps;
    }
    // The tolerance may end the loop early, so three steps are an upper limit and not the expected
    // count.
    EXPECT_LE(steps, 3);
}
