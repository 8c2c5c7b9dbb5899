#pragma once

// The dense cloud as the DSM package asks for it: the points of a box through a 2-D k-d tree,
// batches of the cloud for the spacing estimate, and the outline of the cloud.
#include <Eigen/Core>

#include <nanoflann.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kwarel_dsm/Resolution.h"
#include "kwarel_dsm/Roi.h"
#include "kwarel_dsm/Types.h"

namespace corv::pipeline::dsm {

class PointCloudWrapper {
public:
    PointCloudWrapper(const std::vector<Eigen::Vector3f>& points, double altitudeOffset, double unitFactor);
    ~PointCloudWrapper();

    // The points of a box (bounds included), nearest the box centre first, heights turned into the
    // output's units.
    kwarel::dsm::PointsProvider pointsInBBox() const;
    // The points offset ... offset + count - 1 unchanged.
    kwarel::dsm::BatchProvider pointsProvider() const;
    // Index of the point nearest to (x, y) in the plane.
    size_t nearest(double x, double y) const;
    const std::vector<Eigen::Vector3f>& points() const { return *points_; }

    // Adaptor interface of the tree.
    size_t kdtree_get_point_count() const { return points_->size(); }
    double kdtree_get_pt(size_t i, size_t dim) const { return static_cast<double>((*points_)[i][dim]); }
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }

private:
    // Points with min <= x, y <= max (either order of the bounds).
    kwarel::dsm::Points pointsInBox(double x0, double x1, double y0, double y1) const;

    using Tree =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, PointCloudWrapper>, PointCloudWrapper, 2, size_t>;
    const std::vector<Eigen::Vector3f>* points_;
    std::unique_ptr<Tree> tree_;
    double altitudeOffset_;
    double unitFactor_;
};

// The cloud's outline: the nearest points to samples every 100 r along the box's edges, up the
// left edge, along the top, down the right edge, back along the bottom, closed at the start.
kwarel::dsm::RegionOfInterest dsmOutline(const PointCloudWrapper& cloud, const std::array<double, 4>& box,
                                         double resolution);

// Per-tile progress summed over the tiles; the pipeline's answer becomes the package's cancel flag.
struct DsmProgress {
    const std::function<bool(float)>* progress = nullptr;
    std::vector<double> perTile;
    double total = 0.0;
    bool cancelled = false;

    kwarel::dsm::TileProgress tileProgress();
    kwarel::dsm::CancelFunction cancelCallback() const;
};

} // namespace corv::pipeline::dsm
