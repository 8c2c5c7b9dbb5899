#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kwarel::calibration {

// Planar Delaunay triangulation of image positions whose vertices carry the index given at
// insertion (0, 1, ... across calls until clear()).
class Triangulation2d {
 public:
  using Triangle = std::array<int32_t, 3>;  // counter-clockwise vertex indices

  ~Triangulation2d();
  Triangulation2d(const Triangulation2d&) = delete;
  Triangulation2d& operator=(const Triangulation2d&) = delete;

  static std::unique_ptr<Triangulation2d> create();
  static void destroy(std::unique_ptr<Triangulation2d>& handle);

  void clear();
  void insertPoints(const std::vector<Eigen::Vector2d>& points);
  int64_t numberOfVertices() const;
  int64_t numberOfFaces() const;
  std::vector<Triangle> triangles() const;
  // Vertex hit: (i, i, i); edge: its two ends with the first repeated; face: its corners.
  // False (out unchanged) outside the convex or affine hull.
  bool locateTriangle(float x, float y, int32_t out[3]) const;

 private:
  Triangulation2d();

  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace kwarel::calibration
