#include "PointCloudWrapper.h"

#include <algorithm>
#include <limits>

namespace corv::pipeline::dsm {

PointCloudWrapper::PointCloudWrapper(const std::vector<Eigen::Vector3f>& points, double altitudeOffset,
                                     double unitFactor)
    : points_(&points), tree_(), altitudeOffset_(altitudeOffset), unitFactor_(unitFactor)
{
    // The tree is built once all points are in: the buckets split in one pass.
    tree_ = std::make_unique<Tree>(2, *this, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    tree_->buildIndex();
}

PointCloudWrapper::~PointCloudWrapper() = default;

kwarel::dsm::Points PointCloudWrapper::pointsInBox(double x0, double x1, double y0, double y1) const
{
    const double minX = std::min(x0, x1), maxX = std::max(x0, x1), minY = std::min(y0, y1), maxY = std::max(y0, y1);
    const double centre[2] = {(minX + maxX) / 2, (minY + maxY) / 2};
    const double radius = (centre[0] - minX) * (centre[0] - minX) + (centre[1] - minY) * (centre[1] - minY);
    std::vector<std::pair<size_t, double>> found;
    nanoflann::SearchParams parameters;
    parameters.sorted = true;
    tree_->radiusSearch(centre, radius, found, parameters);
    kwarel::dsm::Points out;
    out.reserve(found.size());
    for (const auto& [index, distance] : found)
    {
        const Eigen::Vector3f& p = (*points_)[index];
        if (p.x() < minX || p.x() > maxX || p.y() < minY || p.y() > maxY) continue;
        out.push_back({p.x(), p.y(), static_cast<float>((p.z() + altitudeOffset_) / unitFactor_)});
    }
    return out;
}

kwarel::dsm::PointsProvider PointCloudWrapper::pointsInBBox() const
{
    return [this](const kwarel::dsm::BBox& box) { return pointsInBox(box.xmin, box.xmax, box.ymin, box.ymax); };
}

kwarel::dsm::BatchProvider PointCloudWrapper::pointsProvider() const
{
    return [this](kwarel::dsm::Points& out, size_t offset, size_t count) {
        out.resize(count);
        for (size_t i = 0; i < count; ++i)
        {
            const Eigen::Vector3f& p = (*points_)[offset + i];
            out[i] = {p.x(), p.y(), p.z()};
        }
    };
}

size_t PointCloudWrapper::nearest(double x, double y) const
{
    const double query[2] = {x, y};
    size_t index = 0;
    double distance = std::numeric_limits<double>::max();
    tree_->knnSearch(query, 1, &index, &distance);
    return index;
}

kwarel::dsm::TileProgress DsmProgress::tileProgress()
{
    return [this](double percent, uint64_t tile) {
        total += percent - perTile.at(tile);
        perTile[tile] = percent;
        if (progress && *progress)
            cancelled = !(*progress)(static_cast<float>(total / (static_cast<double>(perTile.size()) * 100.0)));
        else
            cancelled = false;
    };
}

kwarel::dsm::CancelFunction DsmProgress::cancelCallback() const
{
    return [this] { return cancelled; };
}

kwarel::dsm::RegionOfInterest dsmOutline(const PointCloudWrapper& cloud, const std::array<double, 4>& box,
                                         double resolution)
{
    const double minX = box[0], minY = box[1], maxX = box[2], maxY = box[3];
    const double s = 100.0 * resolution;
    kwarel::dsm::Ring ring;
    const auto add = [&](double x, double y) {
        const Eigen::Vector3f& p = cloud.points()[cloud.nearest(x, y)];
        ring.push_back({static_cast<double>(p.x()), static_cast<double>(p.y())});
    };
    for (double y = minY; y <= maxY; y += s) add(minX, y);
    for (double x = minX; x <= maxX; x += s) add(x, maxY);
    for (double y = maxY; y >= minY; y -= s) add(maxX, y);
    for (double x = maxX; x >= minX; x -= s) add(x, minY);
    add(minX, minY);
    return {kwarel::dsm::Polygon{std::move(ring), {}}};
}

} // namespace corv::pipeline::dsm
