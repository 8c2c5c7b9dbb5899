/*
 * Splits a 2D point cloud into a binary tree of buckets, cutting at the mean of the axis with the
 * larger variance, and answers which bucket holds a position and which buckets lie around it.
 * Points are added first and build then reorders them, so that each bucket is a contiguous range
 * of the coordinate arrays. Bucket 0 is empty and stands for "outside the cloud", bucket 1 is the
 * whole cloud, and node i owns buckets 2i+2 (below its split) and 2i+3 (the rest). Queries walk
 * down from the root, and neighbours are found by probing just past the edges of the bucket's
 * rectangle.
 */
#include "kwarel_calibration_impl/SliceTree.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

// How far a probe steps past an edge at v.
float margin(float v) { return static_cast<float>(0.001 + std::abs(static_cast<double>(v)) * 0.001); }

// Running sums from which mean and variance follow without a second pass. For x values 1 and 3,
// count is 2, x is 4 and xx is 10, so the mean is 2 and the variance 10/2 - 2*2 = 1.
struct Sums {
  float count = 0.0f, x = 0.0f, y = 0.0f, xx = 0.0f, yy = 0.0f;
  void add(float px, float py) {
    count += 1.0f;
    x += px;
    y += py;
    xx += px * px;
    yy += py * py;
  }
  SliceTree::Statistics statistics() const {
    const float mx = x / count, my = y / count;
    return {mx, my, xx / count - mx * mx, yy / count - my * my};
  }
};

}  // namespace

void SliceTree::addPoint(float x, float y) {
  // Remembers the insertion index of the point. split swaps this array together with the
  // coordinates, so a point can still be identified after the reordering.
  numbers_.push_back(static_cast<int32_t>(x_.size()));
  x_.push_back(x);
  y_.push_back(y);
}

void SliceTree::build() {
  const auto n = static_cast<int32_t>(x_.size());
  // At least one split must be possible, so a cloud of exactly bucketSize_ points is refused as
  // well.
  if (n <= bucketSize_) throw std::logic_error("Slice Tree: Bucket size greater than point cloud");
  nodes_.clear();
  const auto [minX, maxX] = std::minmax_element(x_.begin(), x_.end());
  const auto [minY, maxY] = std::minmax_element(y_.begin(), y_.end());
  bounds_ = Rect{*minX, *maxY, *maxX, *minY};
  buckets_ = {{0, 0}, {0, n}};
  Sums all;
  for (int32_t i = 0; i < n; ++i) all.add(x_[i], y_[i]);
  // Depth first, lower half before upper half, as a recursion would split them; an explicit queue
  // keeps a degenerate cloud from exhausting the stack.
  std::vector<Pending> queue{{1, all.statistics()}};
  while (!queue.empty()) {
    const Pending pending = queue.back();
    queue.pop_back();
    split(pending, queue);
  }
}

void SliceTree::split(const Pending& pending, std::vector<Pending>& queue) {
  const int32_t k = pending.bucket;
  const Statistics& s = pending.statistics;
  Node node;
  // Equal variances choose the Y axis.
  node.axis = s.varianceX > s.varianceY ? AxisX : AxisY;
  node.split = node.axis == AxisX ? s.meanX : s.meanY;
  const auto index = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(node);
  if (k >= 2) {
    // Inverts the bucket numbering: bucket 5 gives 5/2 - 1 = 1, and being odd it is the right half
    // of node 1. The link is stored as a distance from the parent, so 0 can mean "no child".
    const auto parent = static_cast<std::size_t>(k / 2 - 1);
    (k % 2 == 1 ? nodes_[parent].right : nodes_[parent].left) = index - static_cast<uint32_t>(parent);
  }

  const auto [start, end] = buckets_[static_cast<std::size_t>(k)];
  const std::vector<float>& axis = node.axis == AxisX ? x_ : y_;
  const float value = node.split;
  Sums lower, upper;
  int32_t i = start, j = end - 1;
  // Partitions the range in place from both ends and sums each half on the way, which gives the
  // children their statistics without another pass. A swapped pair is counted when the next round
  // moves past it.
  while (true) {
    while (i <= j && axis[i] < value) {
      lower.add(x_[i], y_[i]);
      ++i;
    }
    // Anything not below the split (a NaN too) belongs above it.
    while (i <= j && !(axis[j] < value)) {
      upper.add(x_[j], y_[j]);
      --j;
    }
    if (i > j) break;
    std::swap(x_[i], x_[j]);
    std::swap(y_[i], y_[j]);
    std::swap(numbers_[i], numbers_[j]);
  }
  const int32_t middle = i;
  buckets_.emplace_back(start, middle);
  buckets_.emplace_back(middle, end);
  // The root's halves are looked at even when one is empty: a cloud of coincident points is
  // split once more and stops there.
  if (k != 1 && (middle == start || middle == end)) return;
  const auto lowerBucket = static_cast<int32_t>(2 * index + 2);
  // Upper queued first, so the lower half is split (with all its descendants) before it.
  if (end - middle > bucketSize_) queue.push_back({lowerBucket + 1, upper.statistics()});
  if (middle - start > bucketSize_) queue.push_back({lowerBucket, lower.statistics()});
}

// The edges count as inside.
bool SliceTree::outside(float x, float y) const {
  return x < bounds_.left || x > bounds_.right || y < bounds_.bottom || y > bounds_.top;
}

int32_t SliceTree::bucketAt(float x, float y, int32_t c) const {
  return bucketWithBounds(x, y, c).first;
}

// Walks down and narrows the rectangle at each split, until the chosen half holds at most c points
// or has no further node. A position outside the cloud gives bucket 0 with a default rectangle.
std::pair<int32_t, SliceTree::Rect> SliceTree::bucketWithBounds(float x, float y, int32_t c) const {
  if (outside(x, y)) return {0, Rect{}};
  if (nodes_.empty()) return {1, bounds_};
  Rect rect = bounds_;
  std::size_t k = 0;
  while (true) {
    const Node& node = nodes_[k];
    const bool onX = node.axis == AxisX;
    if ((onX ? x : y) < node.split) {
      (onX ? rect.right : rect.top) = node.split;
      const auto bucket = static_cast<int32_t>(2 * k + 2);
      if (node.left == 0 || bucketPoints(bucket) <= c) return {bucket, rect};
      k += node.left;
    } else {
      (onX ? rect.left : rect.bottom) = node.split;
      const auto bucket = static_cast<int32_t>(2 * k + 3);
      if (node.right == 0 || bucketPoints(bucket) <= c) return {bucket, rect};
      k += node.right;
    }
  }
}

// Finds the bucket around the position and probes just beyond its requested edges, with half the
// point limit. For a left edge at 10 the probe is at 10 - (0.001 + 0.01) = 9.989. Sides that were
// not asked for keep their initial value.
SliceTree::Sides SliceTree::sideBuckets(float x, float y, int32_t c, bool left, bool top, bool right,
                                        bool bottom) const {
  const auto [central, rect] = bucketWithBounds(x, y, c);
  Sides sides;
  sides.central = central;
  sides.leftX = rect.left - margin(rect.left);
  sides.topY = rect.top + margin(rect.top);
  sides.rightX = rect.right + margin(rect.right);
  sides.bottomY = rect.bottom - margin(rect.bottom);
  const int32_t half = c / 2;
  if (left) sides.left = bucketAt(sides.leftX, y, half);
  if (top) sides.top = bucketAt(x, sides.topY, half);
  if (right) sides.right = bucketAt(sides.rightX, y, half);
  if (bottom) sides.bottom = bucketAt(x, sides.bottomY, half);
  return sides;
}

SliceTree::Neighbourhood SliceTree::neighbourhood(float x, float y, int32_t c) const {
  Neighbourhood slots{};
  if (outside(x, y)) return slots;
  const Sides sides = sideBuckets(x, y, c, true, true, true, true);
  slots[0] = sides.central;
  slots[1] = sides.left;
  slots[2] = sides.top;
  slots[3] = sides.right;
  slots[4] = sides.bottom;
  // Further buckets are gathered only when a side lies outside the cloud. At most three groups of
  // four can then follow the first five slots. With c = 100 the limits are 100 for the centre, 50
  // for the sides and 25 for these.
  if (sides.left != 0 && sides.top != 0 && sides.right != 0 && sides.bottom != 0) return slots;
  const int32_t half = c / 2, quarter = c / 4;
  std::size_t next = 5;
  const auto put = [&](int32_t a, int32_t b, int32_t d, int32_t e) {
    slots[next] = a;
    slots[next + 1] = b;
    slots[next + 2] = d;
    slots[next + 3] = e;
    next += 4;
  };
  // Through a left or right neighbour: the buckets above and below it.
  const auto beside = [&](float probeX) {
    const Rect r = bucketWithBounds(probeX, y, half).second;
    put(0, bucketAt(probeX, r.top + margin(r.top), quarter), 0, bucketAt(probeX, r.bottom - margin(r.bottom), quarter));
  };
  // Through a top or bottom neighbour: the buckets left and right of it.
  const auto across = [&](float probeY) {
    // sideBuckets halves the limit it is given, so these buckets end up with a quarter of c, as in
    // beside.
    const Sides s = sideBuckets(x, probeY, half, true, false, true, false);
    put(s.left, 0, s.right, 0);
  };
  if (sides.left != 0) beside(sides.leftX);
  if (sides.top != 0) across(sides.topY);
  if (sides.right != 0) beside(sides.rightX);
  if (sides.bottom != 0) across(sides.bottomY);
  return slots;
}

}  // namespace kwarel::calibration
