#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace algorithm::vectorize {

// One connected component of a mask as polygon rings on the pixel-corner grid (x = column,
// y = row). Rings are open (the first vertex is not repeated) and hold corner vertices only.
struct VectorizedComponent {
    std::vector<cv::Point> exterior;
    std::vector<std::vector<cv::Point>> holes;
};

// Connectivity of the labelling and the rule at diagonal contacts: Four labels 4-connected and
// keeps a ring on the pixel it bounds; Eight labels 8-connected; FourWithEightRings labels
// 4-connected and lets a ring pass through a diagonal contact. Every caller uses the last.
enum Neighborhood : int {
    Four = 0,
    Eight = 1,
    FourWithEightRings = 2,
};

// As seen on the image with rows running downwards.
enum WindingOrder : int {
    Clockwise = 0,         // exteriors clockwise, holes counter-clockwise
    CounterClockwise = 1,  // exteriors counter-clockwise, holes clockwise
};

// One component per label of cv::connectedComponents (label 1 first); empty for an all-zero
// mask. The mask is 8-bit, one channel; non-zero pixels are foreground. An empty matrix fails
// OpenCV's checks with cv::Exception.
std::vector<VectorizedComponent> vectorize(cv::Mat mask, Neighborhood neighborhood, WindingOrder windingOrder);

// The 4-connected chain of grid cells a straight segment crosses, from a's cell to b's cell.
std::vector<cv::Point> cellsAlongSegment(const cv::Point2d& a, const cv::Point2d& b);


} // namespace algorithm::vectorize

// The names the segmentation, magic tool, zonation and export code call the two operations by.
namespace helpers {

inline std::vector<algorithm::vectorize::VectorizedComponent> maskToPolygons(cv::Mat mask, int connectivity, int orientation)
{
    return algorithm::vectorize::vectorize(std::move(mask), static_cast<algorithm::vectorize::Neighborhood>(connectivity),
                                           static_cast<algorithm::vectorize::WindingOrder>(orientation));
}

namespace geometry {
inline std::vector<cv::Point> segmentCells(const cv::Point2d& a, const cv::Point2d& b)
{
    return algorithm::vectorize::cellsAlongSegment(a, b);
}
} // namespace geometry

} // namespace helpers
