#pragma once

// A two-dimensional bucket tree over points in the horizontal plane: each split halves a bucket
// at the mean of its wider axis until no bucket holds more than the bucket size. It answers which
// bucket holds a position, the buckets just beyond that bucket's four edges and, near the border
// of the cloud, the diagonal buckets reachable through the edges that exist. Coordinates and
// statistics are single precision: callers hand in positions near the origin.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kwarel::calibration {

class SliceTree {
 public:
  enum Axis : uint8_t { AxisY = 0, AxisX = 1 };

  // A split. A child offset is the child node's index minus this node's index, 0 for a leaf bucket.
  // Offsets are 32 bits wide: 16-bit ones wrap in a flight of a few hundred thousand photos, and a
  // wrapped offset sends the descent into an unrelated bucket, so photos would be paired with
  // far-away photos instead of their neighbours.
  struct Node {
    float split = 0.0f;
    uint32_t left = 0;
    uint32_t right = 0;
    uint8_t axis = AxisY;
  };

  struct Rect {
    float left = 0.0f;    // smallest x
    float top = 0.0f;     // largest y
    float right = 0.0f;   // largest x
    float bottom = 0.0f;  // smallest y
    bool operator==(const Rect&) const = default;
  };

  // (start, end) into the point arrays. Bucket 0 is the empty range and stands for no bucket.
  using Bucket = std::pair<int32_t, int32_t>;

  struct Sides {
    int32_t central = 0, left = 0, top = 0, right = 0, bottom = 0;
    float leftX = 0.0f, topY = 0.0f, rightX = 0.0f, bottomY = 0.0f;  // the probe coordinates
  };

  // Means and variances (mean of squares minus square of mean) of the points of a bucket.
  struct Statistics {
    float meanX, meanY, varianceX, varianceY;
  };

  // Slot 0 the central bucket, slots 1 to 20 side buckets; 0 marks an empty slot.
  using Neighbourhood = std::array<int32_t, 21>;

  explicit SliceTree(int32_t bucketSize = 3) : bucketSize_(bucketSize) {}

  // Appends the point with the next point number.
  void addPoint(float x, float y);
  // Builds the tree over the points held; throws std::logic_error when there are no more points
  // than the bucket size.
  void build();

  // The bucket holding (x, y): the first bucket on the descent that holds at most c points, or a
  // leaf; 0 outside the bounds.
  int32_t bucketAt(float x, float y, int32_t c) const;
  // That bucket with its rectangle (outside the bounds: 0 and a zero rectangle).
  std::pair<int32_t, Rect> bucketWithBounds(float x, float y, int32_t c) const;
  // The central bucket and the bucket just beyond each asked-for edge (limit c / 2); 0 for an edge
  // not asked for or beyond the bounds.
  Sides sideBuckets(float x, float y, int32_t c, bool left, bool top, bool right, bool bottom) const;
  Neighbourhood neighbourhood(float x, float y, int32_t c) const;

  std::size_t size() const { return x_.size(); }
  float x(std::size_t i) const { return x_[i]; }
  float y(std::size_t i) const { return y_[i]; }
  // The number point i (in tree order) was added with.
  int32_t pointNumber(std::size_t i) const { return numbers_[i]; }
  const Rect& bounds() const { return bounds_; }
  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<Bucket>& buckets() const { return buckets_; }

 private:
  struct Pending {
    int32_t bucket;
    Statistics statistics;
  };

  // Splits the bucket, appends its node and its two buckets, and queues the halves that need
  // splitting (lower first).
  void split(const Pending& pending, std::vector<Pending>& queue);
  int32_t bucketPoints(int32_t bucket) const { return buckets_[bucket].second - buckets_[bucket].first; }
  bool outside(float x, float y) const;

  Rect bounds_;
  std::vector<Node> nodes_;
  std::vector<Bucket> buckets_;
  std::vector<float> x_;
  std::vector<float> y_;
  std::vector<int32_t> numbers_;
  int32_t bucketSize_;
};

}  // namespace kwarel::calibration
