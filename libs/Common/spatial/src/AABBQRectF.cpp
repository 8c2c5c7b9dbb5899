/*
 * Gives the tree's boxes their geometry, with a QRectF as the extent. The operations on two boxes
 * take the base type and downcast it. When a cast fails, merge leaves the box as it was, contains
 * and overlaps answer false, and distance is 0.
 */
#include "spatial/AABBTree.h"

#include <cmath>

namespace data::trees {

void AABBQRectF::merge(const AABB& a, const AABB& b)
{
    const auto* first = dynamic_cast<const AABBQRectF*>(&a);
    const auto* second = dynamic_cast<const AABBQRectF*>(&b);
    if (!first || !second)
        return;
    rect = first->rect.united(second->rect);
    AABB::merge(a, b);
}

bool AABBQRectF::contains(const AABB& other) const
{
    const auto* box = dynamic_cast<const AABBQRectF*>(&other);
    // The other box is compared without its margins: 0..10 with margin 2 spans -2..12, and still
    // holds a box whose tight extent is 1..11.
    return box && rect.contains(box->rect.marginsRemoved(box->margins));
}

bool AABBQRectF::overlaps(const AABB& other) const
{
    const auto* box = dynamic_cast<const AABBQRectF*>(&other);
    return box && rect.intersects(box->rect);
}

double AABBQRectF::distance(const AABB& other) const
{
    const auto* box = dynamic_cast<const AABBQRectF*>(&other);
    if (!box)
        return 0.0;
    const QPointF d = rect.center() - box->rect.center();
    return std::hypot(d.x(), d.y());
}

bool AABBQRectF::isAtLeast(double size) const { return rect.width() >= size || rect.height() >= size; }

void AABBQRectF::translate(double dx, double dy) { rect.translate(dx, dy); }

double AABBQRectF::area() const { return rect.width() * rect.height(); }

} // namespace data::trees
