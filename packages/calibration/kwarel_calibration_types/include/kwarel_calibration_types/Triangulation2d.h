#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kwarel::calibration {

// Planar Delaunay triangulation of image positions whose vertices carry the index given at
// insertion (0, 1, ... across calls until clear). An owning handle made by create; destroy frees
// it (also a null one).
class Triangulation2d {
 public:
  using Triangle = std::array<int32_t, 3>;  // counter-clockwise vertex indices
  struct Data;

  ~Triangulation2d();
  Triangulation2d(const Triangulation2d&) = delete;
  Triangulation2d& operator=(const Triangulation2d&) = delete;

 private:
  Triangulation2d();

  friend Triangulation2d create();
  friend void destroy(Triangulation2d& handle);
  friend void clear(Triangulation2d& handle);
  friend void insertPoints(Triangulation2d& handle, const std::vector<Eigen::Vector2d>& points);
  friend int64_t numberOfVertices(const Triangulation2d& handle);
  friend int64_t numberOfFaces(const Triangulation2d& handle);
  friend std::vector<Triangle> triangles(const Triangulation2d& handle);
  friend bool locateTriangle(const Triangulation2d& handle, float x, float y, int32_t out[3]);

  std::unique_ptr<Data> data_;
};

Triangulation2d create();
void destroy(Triangulation2d& handle);
void clear(Triangulation2d& handle);
void insertPoints(Triangulation2d& handle, const std::vector<Eigen::Vector2d>& points);
int64_t numberOfVertices(const Triangulation2d& handle);
int64_t numberOfFaces(const Triangulation2d& handle);
std::vector<Triangulation2d::Triangle> triangles(const Triangulation2d& handle);
// Vertex hit: (i, i, i); edge: its two ends with the first repeated; face: its corners.
// False (out unchanged) outside the convex or affine hull.
bool locateTriangle(const Triangulation2d& handle, float x, float y, int32_t out[3]);

}  // namespace kwarel::calibration
