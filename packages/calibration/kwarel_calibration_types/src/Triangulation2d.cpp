/*
 * Wraps a CGAL Delaunay triangulation of 2D points behind a handle and reports triangles as point
 * indices. Points are numbered in the order they are inserted, and that number travels with the
 * vertex, so results can be matched to the caller's own arrays. Until three points that are not on
 * one line are present, there are no faces to list or locate.
 */
#include "kwarel_calibration_types/Triangulation2d.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <utility>

namespace kwarel::calibration {

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int32_t, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
}  // namespace

struct Triangulation2d::Data {
  Delaunay triangulation;
  // Continues across insertions: after a first batch of 3 points, the next batch starts at 3. Only
  // clear sets it back to 0.
  int32_t nextIndex = 0;
};

Triangulation2d::Triangulation2d() : data_(std::make_unique<Data>()) {}
Triangulation2d::~Triangulation2d() = default;

Triangulation2d create() { return Triangulation2d(); }

// Releases the data for good. The other functions dereference it, so the handle must not be passed
// to them afterwards; clear empties it for reuse.
void destroy(Triangulation2d& handle) { handle.data_.reset(); }

void clear(Triangulation2d& handle) {
  handle.data_->triangulation.clear();
  handle.data_->nextIndex = 0;
}

void insertPoints(Triangulation2d& handle, const std::vector<Eigen::Vector2d>& points) {
  Triangulation2d::Data& data = *handle.data_;
  std::vector<std::pair<Kernel::Point_2, int32_t>> items;
  items.reserve(points.size());
  for (const Eigen::Vector2d& p : points) items.emplace_back(Kernel::Point_2(p.x(), p.y()), data.nextIndex++);
  // CGAL may insert a range in a different order, which is why each point is paired with its index
  // beforehand.
  data.triangulation.insert(items.begin(), items.end());
}

int64_t numberOfVertices(const Triangulation2d& handle) {
  return static_cast<int64_t>(handle.data_->triangulation.number_of_vertices());
}

int64_t numberOfFaces(const Triangulation2d& handle) {
  const Delaunay& triangulation = handle.data_->triangulation;
  if (triangulation.dimension() < 2) return 0;
  return static_cast<int64_t>(triangulation.number_of_faces());
}

std::vector<Triangulation2d::Triangle> triangles(const Triangulation2d& handle) {
  const Delaunay& triangulation = handle.data_->triangulation;
  std::vector<Triangulation2d::Triangle> out;
  if (triangulation.dimension() < 2) return out;
  out.reserve(triangulation.number_of_faces());
  // The finite iterator leaves out faces attached to CGAL's infinite vertex, which has no point
  // index.
  for (auto f = triangulation.finite_faces_begin(); f != triangulation.finite_faces_end(); ++f) {
    out.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
  }
  return out;
}

// Fills out with point indices even when the query hits a corner or an edge, by repeating some of
// them. Outside the convex hull it returns false and leaves out unchanged.
bool locateTriangle(const Triangulation2d& handle, float x, float y, int32_t out[3]) {
  const Delaunay& triangulation = handle.data_->triangulation;
  // Without a two-dimensional triangulation there is no triangle to report.
  if (triangulation.dimension() < 2) return false;
  Delaunay::Locate_type type;
  int li = 0;
  const auto face = triangulation.locate(Kernel::Point_2(static_cast<double>(x), static_cast<double>(y)),
                                                type, li);
  switch (type) {
    case Delaunay::VERTEX: {
      const int32_t i = face->vertex(li)->info();
      out[0] = out[1] = out[2] = i;
      return true;
    }
    case Delaunay::EDGE: {
      // For an edge, li names the vertex opposite to it, so the two neighbours of li are its end
      // points.
      const int32_t a = face->vertex(Delaunay::cw(li))->info();
      const int32_t b = face->vertex(Delaunay::ccw(li))->info();
      out[0] = a;
      out[1] = b;
      out[2] = a;
      return true;
    }
    case Delaunay::FACE:
      out[0] = face->vertex(0)->info();
      out[1] = face->vertex(1)->info();
      out[2] = face->vertex(2)->info();
      return true;
    default:
      return false;
  }
}

}  // namespace kwarel::calibration
