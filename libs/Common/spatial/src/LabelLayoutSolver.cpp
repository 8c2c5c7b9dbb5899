/*
 * Spreads labels out by repeated small moves driven by forces. The constructor gives each label
 * several entries in a box tree: its rectangle, its anchor, the two joined, and a valid pin. Each
 * step asks the tree for neighbours, turns them into moves, applies these, keeps the labels inside
 * the bounds and refreshes the boxes that moved. The caller's labels are changed in place through
 * a kept pointer, so the list must outlive the solver. isDone judges the last step by its largest
 * move.
 */
#include "spatial/LabelLayoutSolver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A floor for divisors: a zero vector or number gives 0 / Tiny = 0 instead of NaN.
constexpr double Tiny = DBL_MIN;

double sign(double v) { return v / std::max(Tiny, std::abs(v)); }

double length(const QPointF& v) { return std::hypot(v.x(), v.y()); }

QPointF unit(const QPointF& v) { return v / std::max(Tiny, length(v)); }

// The distance between the points; the axes of the frame do not change the layout's needs.
double frameDistance(const QPointF& a, const QPointF& b, const QPointF& axis1, const QPointF& axis2)
{
    (void)axis1;
    (void)axis2;
    return length(a - b);
}

} // namespace

// Reserves for at most four entries per label, and for at least one when the list is empty.
LabelLayoutSolver::LabelLayoutSolver(const QList<LabelLayoutItem*>& labels)
    : labels_(&labels), tree_(static_cast<unsigned>(std::max<qsizetype>(1, 4 * labels.size())))
{
    int id = 0;
    for (int i = 0; i < labels.size(); ++i) {
        std::vector<EntryKind> kinds{LabelWithAnchor, Label, Anchor};
        if (labels[i]->pin.isValid())
            kinds.push_back(Pin);
        for (const EntryKind kind : kinds) {
            entries_.emplace(id, std::make_pair(i, kind));
            tree_.insertObject(entryBox(id, i, kind));
            ++id;
        }
    }
    if (tree_.objectCount() > 0)
        tree_.rebuild();
}

// Ids cannot be computed from the label index, because a pin takes an extra one: label 1 starts at
// 4 if label 0 has a pin, otherwise at 3. Hence the scan, which gives -1 when the label has no
// such entry.
int LabelLayoutSolver::idOf(int label, EntryKind kind) const
{
    for (const auto& [id, entry] : entries_)
        if (entry.first == label && entry.second == kind)
            return id;
    return -1;
}

QRectF LabelLayoutSolver::entryRect(int label, EntryKind kind) const
{
    const LabelLayoutItem& item = *(*labels_)[label];
    // A 2 by 2 square centred on the anchor, so the point has an area that can overlap: (5, 5)
    // gives 4..6 on both axes.
    const QRectF anchorBox = QRectF(item.anchor, QSizeF(2, 2)).translated(-1, -1);
    switch (kind) {
    case Label:
        return item.label;
    case Anchor:
        return anchorBox;
    case LabelWithAnchor:
        return item.label.united(anchorBox);
    case Pin:
        return item.pin;
    }
    return {};
}

data::trees::AABBQRectF LabelLayoutSolver::entryBox(int id, int label, EntryKind kind) const
{
    data::trees::AABBQRectF box(id);
    box.setRect(entryRect(label, kind));
    box.setMargins(margins_);
    return box;
}

bool LabelLayoutSolver::isDone() const
{
    const int k = iteration_;
    const int m = iterationLimit_;
    if (k >= m)
        return true;
    // The second half of the iterations accepts larger moves. With a limit of 100, step 50 still
    // needs the plain threshold, step 51 accepts 1.255 times it and step 99 accepts 1.495 times.
    const double f = k > m * 0.5 ? static_cast<double>(k) / (2.0 * m) : 0.0;
    return largestMove_ <= threshold_ * f + threshold_;
}

QPointF LabelLayoutSolver::boundsForce(const QRectF& l) const
{
    // Each edge pushes by the inverse square of the gap, capped at 2: a gap of 10 gives 0.25, a
    // gap of 5 gives 1. Opposite edges have gaps of opposite sign inside the bounds, so a centred
    // label feels nothing.
    const auto push = [](double d) { return sign(d) * std::min(2.0, 25.0 / std::max(1e-5, d * d)); };
    return {push(l.left() - bounds_.left()) + push(l.right() - bounds_.right()),
            push(l.top() - bounds_.top()) + push(l.bottom() - bounds_.bottom())};
}

QPointF LabelLayoutSolver::anchorForce(const QRectF& l, const QPointF& anchor) const
{
    const QPointF c = l.center();
    const double hw = l.width() / 2.0;
    const double hh = l.height() / 2.0;
    const double dx = c.x() - anchor.x();
    const double dy = c.y() - anchor.y();
    const double x = sign(dx) * (0.1 * 0.1) / std::max(1.0, std::abs(dx)) - sign(dx) * dx * dx / hw;
    // Push and pull cancel when the centre is half a label height above or below the anchor: with
    // hh = 10 and dy = 10 both terms are 10. Horizontally the push is tiny, so the label is drawn
    // over the anchor.
    const double y = sign(dy) * hh * hh / std::max(1.0, std::abs(dy)) - sign(dy) * dy * dy / hh;
    return {x, y};
}

QPointF LabelLayoutSolver::boxRepulsion(const QRectF& l, const QRectF& r)
{
    const QPointF d = l.center() - r.center();
    const double wx = (l.width() + r.width()) / 20.0;
    const double wy = (l.height() + r.height()) / 20.0;
    // The axes act separately. Two labels 100 wide give wx = 10, so centres 50 apart push with 100
    // / 50 = 2. Equal centres on an axis give no push there.
    return {sign(d.x()) * wx * wx / std::max(1.0, std::abs(d.x())), sign(d.y()) * wy * wy / std::max(1.0, std::abs(d.y()))};
}

QPointF LabelLayoutSolver::leaderRepulsion(const QRectF& l, const QPointF& a, const QPointF& c)
{
    const QPointF d = c - a;
    const QPointF n = QPointF(d.y(), -d.x()) / std::max(Tiny, length(d));
    const QPointF m = (a + c) * 0.5;
    const QPointF p = l.center();
    const double cross = (p.y() - a.y()) * d.x() - d.y() * (p.x() - a.x());
    // Tells on which side of the leader the label's centre lies. A centre exactly on the line
    // counts as the positive side, so it is still pushed off.
    const double side = cross >= 0 ? 1.0 : -1.0;
    const double leaderDistance = frameDistance(p, m, d * 0.5, n * 2.0);
    const double labelDistance = frameDistance(m, p, QPointF(l.right(), 0), QPointF(0, l.bottom()));
    const double w = labelDistance * labelDistance / std::max(1e-6, leaderDistance * leaderDistance);
    return -side * w * n;
}

QPointF LabelLayoutSolver::overlapForce(const QRectF& l, const std::vector<int>& neighbours) const
{
    QPointF sum(0, 0);
    int count = 0;
    for (const int id : neighbours) {
        const auto found = entries_.find(id);
        if (found == entries_.end())
            continue;
        const auto [index, kind] = found->second;
        const LabelLayoutItem& other = *(*labels_)[index];
        switch (kind) {
        case Label:
            sum += boxRepulsion(l, other.label);
            ++count;
            break;
        case LabelWithAnchor:
            // The query leaves out only the asking id, so the label's joint entry can come back as
            // a neighbour; it is known by its equal rectangle.
            if (other.label.topLeft() == l.topLeft() && other.label.size() == l.size())
                break;  // the label's own entry
            sum += leaderRepulsion(l, other.anchor, other.label.center());
            ++count;
            break;
        case Pin:
            sum += boxRepulsion(l, other.pin);
            ++count;
            break;
        case Anchor:
            break;
        }
    }
    // The mean keeps the force from growing with the number of neighbours; the floor of 1 covers
    // having none.
    return sum / std::max(count, 1);
}

void LabelLayoutSolver::step()
{
    ++iteration_;
    largestMove_ = 0.0;
    const int count = static_cast<int>(labels_->size());
    moves_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const LabelLayoutItem& item = *(*labels_)[i];
        const QRectF& l = item.label;
        const int id = idOf(i, Label);
        const std::vector<int> neighbours = tree_.queryOverlaps(id, *tree_.storedBox(id));
        // The anchor force counts only by direction, so it adds at most 0.2 to the move, however
        // far the anchor is.
        const QPointF move = 0.1 * boundsForce(l) + 0.7 * overlapForce(l, neighbours) + 0.2 * unit(anchorForce(l, item.anchor));
        moves_[static_cast<std::size_t>(i)] = move;
        largestMove_ = std::max(largestMove_, length(move));
    }
    // Labels move only after all moves are known, so each force is computed from the same layout
    // whatever the label order.
    for (int j = 0; j < count; ++j) {
        QRectF& l = (*labels_)[j]->label;
        l.translate(moves_[static_cast<std::size_t>(j)]);
        l.translate(std::max(bounds_.left() - l.left(), 0.0), std::max(bounds_.top() - l.top(), 0.0));
        // Right and bottom are corrected last, so they win for a label larger than the bounds.
        l.translate(std::min(bounds_.right() - l.right(), 0.0), std::min(bounds_.bottom() - l.bottom(), 0.0));
        tree_.updateObject(entryBox(idOf(j, Label), j, Label), false);
        tree_.updateObject(entryBox(idOf(j, LabelWithAnchor), j, LabelWithAnchor), false);
    }
}
