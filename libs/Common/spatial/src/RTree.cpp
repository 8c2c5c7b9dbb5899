/*
 * Stores geographic points with integer ids in a Boost R*-tree, longitude as x and latitude as y.
 * Points are kept without the accumulated offset: inputs have it subtracted and results have it
 * added, so translate moves everything by changing two numbers. Clustered queries walk the nodes
 * themselves through Boost's detail interface, and replace a subtree with a small box by one
 * marker. The walk hands plain numbers to a sink, which lets the public overloads share it and
 * build different result types.
 */
#include "spatial/RTree.h"

#include <QGeoPath>
#include <QtMath>

#include <boost/geometry.hpp>
#include <boost/geometry/index/detail/rtree/utilities/view.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace helpers::trees {

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Point, int>;
using Tree = bgi::rtree<Value, bgi::dynamic_rstar>;
using View = bgi::detail::rtree::utilities::view<Tree>;
using MembersHolder = View::members_holder;

// The tolerance is relative, but never below one epsilon, so values near zero are compared
// absolutely. An infinity equals only itself, and NaN equals nothing.
bool nearlyEqual(double a, double b)
{
    if (a == b)
        return true;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    const double scale = std::max({1.0, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= std::numeric_limits<double>::epsilon() * scale;
}

bool isSinglePoint(const Box& box)
{
    return nearlyEqual(box.min_corner().get<0>(), box.max_corner().get<0>()) &&
           nearlyEqual(box.min_corner().get<1>(), box.max_corner().get<1>());
}

// The great-circle distance between two corners in metres, computed as QGeoCoordinate::distanceTo
// does (haversine on the mean earth radius; 0 when either corner is not a valid coordinate)
// without making coordinate objects, which allocate.
bool isValidCorner(double latitude, double longitude)
{
    // NaN fails these comparisons, so it makes a corner invalid.
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

double cornerDistance(double latitude1, double longitude1, double latitude2, double longitude2)
{
    if (!isValidCorner(latitude1, longitude1) || !isValidCorner(latitude2, longitude2))
        return 0.0;
    constexpr double earthMeanRadiusMeters = 6371.0072 * 1000;
    const double dlat = qDegreesToRadians(latitude2 - latitude1);
    const double dlon = qDegreesToRadians(longitude2 - longitude1);
    double haversineDlat = std::sin(dlat / 2.0);
    haversineDlat *= haversineDlat;
    double haversineDlon = std::sin(dlon / 2.0);
    haversineDlon *= haversineDlon;
    const double y = haversineDlat + std::cos(qDegreesToRadians(latitude1)) * std::cos(qDegreesToRadians(latitude2)) * haversineDlon;
    // Half the central angle comes from the arcsine. One degree along a meridian gives about
    // 111195 m.
    const double x = 2 * std::asin(std::sqrt(y));
    return x * earthMeanRadiusMeters;
}

// Whether the box's diagonal is at least `length` metres. The great-circle distance lies between
// the latitude difference and the sum of both differences (on the mean radius), so the
// trigonometry is needed only near the threshold; the margins keep the answer the exact one.
bool diagonalReaches(const Box& box, double length)
{
    const double minLatitude = box.min_corner().get<1>(), maxLatitude = box.max_corner().get<1>();
    const double minLongitude = box.min_corner().get<0>(), maxLongitude = box.max_corner().get<0>();
    if (isValidCorner(minLatitude, minLongitude) && isValidCorner(maxLatitude, maxLongitude)) {
        constexpr double metresPerDegree = 6371.0072 * 1000 * M_PI / 180;
        // For a threshold of 1000 m, a box 0.01 degrees tall spans about 1112 m and passes at
        // once. One of 0.003 by 0.003 degrees has an upper bound of about 667 m and fails at once.
        // One of 0.006 by 0.006 lies between the bounds and needs the exact distance.
        const double alongMeridian = (maxLatitude - minLatitude) * metresPerDegree;
        const double upperBound = alongMeridian + (maxLongitude - minLongitude) * metresPerDegree;
        if (alongMeridian > length * (1 + 1e-9))
            return true;
        if (upperBound < length * (1 - 1e-9))
            return false;
    }
    // Invalid corners also end here. Their distance counts as 0, so they reach only a length of 0
    // or less.
    return cornerDistance(maxLatitude, maxLongitude, minLatitude, minLongitude) >= length;
}

// Visits the nodes in stored order, collapsing small subtrees into markers; each value or marker
// goes to `sink`(latitude, longitude, id) with the offsets applied.
template <typename Sink>
class ClusterVisitor : public MembersHolder::visitor_const {
public:
    using internal_node = MembersHolder::internal_node;
    using leaf = MembersHolder::leaf;

    ClusterVisitor(const Box& query, double minimumDiagonal, double latitudeOffset, double longitudeOffset, Sink& sink)
        : query_(query), minimumDiagonal_(minimumDiagonal), latitudeOffset_(latitudeOffset),
          longitudeOffset_(longitudeOffset), sink_(sink)
    {
    }

    // Descends into a child or replaces it by a marker. The root's own box is not tested, so a
    // tree that is a single leaf yields its values and no marker.
    void operator()(const internal_node& node)
    {
        for (const auto& child : bgi::detail::rtree::elements(node)) {
            const Box& box = child.first;
            if (!bg::intersects(box, query_))
                continue;
            // Coincident points have a zero diagonal and would otherwise collapse; descending
            // keeps their ids.
            if (isSinglePoint(box) || diagonalReaches(box, minimumDiagonal_)) {
                bgi::detail::rtree::apply_visitor(*this, *child.second);
            } else {
                // The marker sits at the centre of the box, not at the mean of its points, and can
                // lie outside the query when the box reaches beyond it.
                const double latitude = (box.min_corner().get<1>() + box.max_corner().get<1>()) * 0.5 + latitudeOffset_;
                const double longitude = (box.min_corner().get<0>() + box.max_corner().get<0>()) * 0.5 + longitudeOffset_;
                sink_(latitude, longitude, RTree::ClusterMarker);
            }
        }
    }

    // A visited leaf reports all its values without testing them against the query, so results can
    // include points just outside the rectangle.
    void operator()(const leaf& node)
    {
        for (const auto& value : bgi::detail::rtree::elements(node))
            sink_(value.first.get<1>() + latitudeOffset_, value.first.get<0>() + longitudeOffset_, value.second);
    }

private:
    Box query_;
    double minimumDiagonal_;
    double latitudeOffset_;
    double longitudeOffset_;
    Sink& sink_;
};

// A rectangle in the stored (offset) frame.
Box queryBox(const QGeoRectangle& rectangle, double latitudeOffset, double longitudeOffset)
{
    // Must mirror the shift made in insert, or the query would look in the wrong place after a
    // translate.
    return Box(Point(rectangle.bottomLeft().longitude() - longitudeOffset, rectangle.bottomLeft().latitude() - latitudeOffset),
               Point(rectangle.topRight().longitude() - longitudeOffset, rectangle.topRight().latitude() - latitudeOffset));
}

template <typename Sink>
void visitClustered(const Tree& tree, const Box& query, double minimumDiagonal, double latitudeOffset,
                    double longitudeOffset, Sink sink)
{
    // The visitor keeps a reference to the sink, which is this function's own parameter and so
    // lives through the walk.
    ClusterVisitor<Sink> visitor(query, minimumDiagonal, latitudeOffset, longitudeOffset, sink);
    View(tree).apply_visitor(visitor);
}

} // namespace

class RTree::Impl {
public:
    // The minimum fill and the number of reinserted values are 30 percent of the maximum, rounded
    // down: 16 gives 4 and 4. The floor of 1 keeps the minimum usable for small nodes, as 3 would
    // give 0.
    explicit Impl(unsigned maxValues)
        : tree(bgi::dynamic_rstar(maxValues, std::max<std::size_t>(1, (3 * maxValues) / 10), (3 * maxValues) / 10, 32))
    {
    }

    // The tree cannot prune by an arbitrary predicate, so this checks values one by one until one
    // matches. The comparison is exact, unlike nearlyEqual.
    bool contains(const Point& point) const
    {
        const auto same = [&point](const Value& value) {
            return value.first.get<0>() == point.get<0>() && value.first.get<1>() == point.get<1>();
        };
        return tree.qbegin(bgi::satisfies(same)) != tree.qend();
    }

    Tree tree;
};

RTree::RTree(unsigned maxValuesPerNode) : QObject(nullptr), impl_(std::make_unique<Impl>(maxValuesPerNode)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
RTree::~RTree() = default;

// Equal points and even equal pairs of point and id are kept as separate values.
void RTree::insert(const QGeoCoordinate& coordinate, int id)
{
    impl_->tree.insert(Value(Point(coordinate.longitude() - longitudeOffset_, coordinate.latitude() - latitudeOffset_), id));
    emit numberOfObjectsChanged();
}

// Takes the coordinate as it reads now, after any translate, and removes at most one matching
// value. The signal goes out whether or not one matched.
void RTree::remove(const QGeoCoordinate& coordinate, int id)
{
    impl_->tree.remove(Value(Point(coordinate.longitude() - longitudeOffset_, coordinate.latitude() - latitudeOffset_), id));
    emit numberOfObjectsChanged();
}

int RTree::numberOfObjects() const { return static_cast<int>(impl_->tree.size()); }

void RTree::translate(double deltaLatitude, double deltaLongitude)
{
    // A point inserted at latitude 10 reads as 11 after a shift of 1, and a new point inserted at
    // 11 is then stored as 10. No node is touched.
    latitudeOffset_ += deltaLatitude;
    longitudeOffset_ += deltaLongitude;
    emit objectsChanged();
}

QGeoRectangle RTree::boundingGeoRectangle() const
{
    // These starting values lie far outside the range of coordinates, so an empty tree puts no
    // valid corner into the path.
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    if (!impl_->tree.empty()) {
        const Box bounds = impl_->tree.bounds();
        minX = bounds.min_corner().get<0>();
        minY = bounds.min_corner().get<1>();
        maxX = bounds.max_corner().get<0>();
        maxY = bounds.max_corner().get<1>();
    }
    QGeoPath path;
    path.addCoordinate(QGeoCoordinate(minY, minX));
    path.addCoordinate(QGeoCoordinate(maxY, maxX));
    return path.boundingGeoRectangle().translated(latitudeOffset_, longitudeOffset_);
}

bool RTree::contains(const QGeoCoordinate& coordinate) const
{
    return impl_->contains(Point(coordinate.longitude() - longitudeOffset_, coordinate.latitude() - latitudeOffset_));
}

RTree::Object RTree::firstObject() const
{
    const auto it = impl_->tree.begin();
    if (it == impl_->tree.end())
        return {QGeoCoordinate(), NoObject};
    return {QGeoCoordinate(it->first.get<1>() + latitudeOffset_, it->first.get<0>() + longitudeOffset_), it->second};
}

// Returns whichever match the tree finds first, not the nearest. Points on the border count.
RTree::Object RTree::objectInRectangle(const QGeoRectangle& rectangle) const
{
    const auto it = impl_->tree.qbegin(bgi::intersects(queryBox(rectangle, latitudeOffset_, longitudeOffset_)));
    if (it == impl_->tree.qend())
        return {QGeoCoordinate(), NoObject};
    return {QGeoCoordinate(it->first.get<1>() + latitudeOffset_, it->first.get<0>() + longitudeOffset_), it->second};
}

QList<RTree::Object> RTree::allObjects() const
{
    QList<Object> out;
    if (impl_->tree.empty())
        return out;
    // Any distance reaches a minimum diagonal of 0, so no subtree becomes a marker.
    visitClustered(impl_->tree, impl_->tree.bounds(), 0.0, latitudeOffset_, longitudeOffset_,
                   [&out](double latitude, double longitude, int id) { out.append({QGeoCoordinate(latitude, longitude), id}); });
    return out;
}

QList<RTree::Object> RTree::clusteredObjects(const QGeoRectangle& rectangle, double minimumDiagonal) const
{
    QList<Object> out;
    if (impl_->tree.empty())
        return out;
    visitClustered(impl_->tree, queryBox(rectangle, latitudeOffset_, longitudeOffset_), minimumDiagonal, latitudeOffset_,
                   longitudeOffset_,
                   [&out](double latitude, double longitude, int id) { out.append({QGeoCoordinate(latitude, longitude), id}); });
    return out;
}

void RTree::clusteredObjects(const QGeoRectangle& rectangle, double minimumDiagonal, std::vector<PlainObject>& out) const
{
    // Clearing comes before the empty check so that old results never remain. The vector keeps its
    // capacity, so a reused buffer saves allocations.
    out.clear();
    if (impl_->tree.empty())
        return;
    visitClustered(impl_->tree, queryBox(rectangle, latitudeOffset_, longitudeOffset_), minimumDiagonal, latitudeOffset_,
                   longitudeOffset_,
                   [&out](double latitude, double longitude, int id) { out.push_back({latitude, longitude, id}); });
}

// Boost counts the levels below the root, so one is added: a single leaf has depth 1, and an empty
// tree 0.
std::size_t RTree::depth() const { return impl_->tree.empty() ? 0 : View(impl_->tree).depth() + 1; }

} // namespace helpers::trees
