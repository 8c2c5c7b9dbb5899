#pragma once

// The 2-D Delaunay triangulation that the IDW method walks: single-precision points with an
// {index, z} record per vertex, and faces that cache their circumcircle. Faces whose edges are
// longer than the search radius mark holes in the cloud ("large" faces); a pixel inside such a
// hole is classified by the region of large faces around it.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Filtered_kernel.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/Triangulation_face_base_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "kwarel_dsm/TriangulationHandle.h"
#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

using TriangulationKernel = CGAL::Filtered_kernel<CGAL::Simple_cartesian<float>>;

struct VertexInfo {
  int32_t index = -1;
  float z = 0.0f;
};

// A face with a lazily filled circumcircle cache. The cache remembers the three vertices it was
// computed for: CGAL reuses faces when it inserts and flips, so a face whose vertices changed
// recomputes its circle instead of reading a stale one. Several threads may fill the cache of the
// same face; one of them stores it (the state moves 0 -> 1 -> 2 with release ordering), the others
// use their own result. `circumcircleComputed` marks the large faces: only the large-face pass of a
// tile sets it, never a lazy fill, so the class of a pixel does not depend on the pixel order.
template <class Gt, class Fb = CGAL::Triangulation_face_base_2<Gt>>
class CircleFaceBase : public Fb {
 public:
  using Vertex_handle = typename Fb::Vertex_handle;
  using Face_handle = typename Fb::Face_handle;

  template <class TDS2>
  struct Rebind_TDS {
    using Fb2 = typename Fb::template Rebind_TDS<TDS2>::Other;
    using Other = CircleFaceBase<Gt, Fb2>;
  };

  CircleFaceBase() = default;
  CircleFaceBase(Vertex_handle v0, Vertex_handle v1, Vertex_handle v2) : Fb(v0, v1, v2) {}
  CircleFaceBase(Vertex_handle v0, Vertex_handle v1, Vertex_handle v2, Face_handle n0, Face_handle n1,
                 Face_handle n2)
      : Fb(v0, v1, v2, n0, n1, n2) {}
  CircleFaceBase(const CircleFaceBase& o) : Fb(o) { copyCache(o); }
  CircleFaceBase& operator=(const CircleFaceBase& o) {
    Fb::operator=(o);
    copyCache(o);
    return *this;
  }

  float centreX = 0.0f, centreY = 0.0f, squaredRadius = 0.0f;
  Vertex_handle cachedFor[3] = {};
  std::atomic<uint8_t> cacheState{0};  // 0 empty, 1 being written, 2 filled
  uint8_t circumcircleComputed = 0;  // set on the large faces of the tile

 private:
  void copyCache(const CircleFaceBase& o) {
    centreX = o.centreX;
    centreY = o.centreY;
    squaredRadius = o.squaredRadius;
    for (int k = 0; k < 3; ++k) cachedFor[k] = o.cachedFor[k];
    cacheState.store(o.cacheState.load(std::memory_order_acquire), std::memory_order_relaxed);
    circumcircleComputed = o.circumcircleComputed;
  }
};

using TriangulationVertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, TriangulationKernel>;
using TriangulationFaceBase = CircleFaceBase<TriangulationKernel>;
using TriangulationDataStructure =
    CGAL::Triangulation_data_structure_2<TriangulationVertexBase, TriangulationFaceBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<TriangulationKernel, TriangulationDataStructure>;
using FaceHandle = Delaunay::Face_handle;
using VertexHandle = Delaunay::Vertex_handle;
using TriPoint = Delaunay::Point;

// The seam triangulation of a run and the triangulation of one tile.
struct SurfaceTriangulation {
  Delaunay dt;
};

struct Circle {
  float x = 0.0f, y = 0.0f, squaredRadius = 0.0f;
};

// The circumcircle of a finite face in single precision: the usual centre formula, and the
// smallest of the three squared distances from the centre to the vertices as squared radius.
Circle computeCircumcircle(FaceHandle face);
// The cached circle of a finite face, filled on first use (safe to call from several threads).
Circle updateCircumcircle(FaceHandle face);

enum class SurroundingType : int32_t { Outside = 0, Near = 1, Far = 2, Mixed = 3 };

// Lists that one thread reuses from pixel to pixel.
struct PixelWorkspace {
  std::vector<float> vertexScratch;
  std::vector<std::pair<FaceHandle, int>> walkStack;
  std::vector<FaceHandle> regionFaces;
  std::vector<VertexHandle> boundaryVertices;
  std::vector<uint8_t> outsideFlags;
  std::vector<float> squaredDistances;
  std::vector<float> reach;
  std::vector<float> neighbourHeights, neighbourWeights;
  std::vector<float> products, best;
  // False when the located place has no usable face (a triangulation of dimension 0 or 1): the
  // face fallback would read a face that does not exist (a crash); the pixel stays void instead.
  bool faceUsable = true;
};

// 1 all inside (or no vertex), 2 all outside, 3 some of each; fills the flags and distances.
int classifyAgainstRadius(PixelCentre point, float squaredSearchRadius, const std::vector<VertexHandle>& vertices,
                          std::vector<uint8_t>& outsideFlags, std::vector<float>& squaredDistances);

// The connected large faces whose circumcircles strictly contain the point, reached from `start`
// across edges, and one boundary vertex per boundary edge. `infinite` is the triangulation's
// infinite vertex; the walk never reaches it (a boundary vertex is always one of a large face's).
void collectLargeFaceRegion(PixelCentre point, FaceHandle start, VertexHandle infinite,
                            std::vector<FaceHandle>& region, std::vector<VertexHandle>& boundary,
                            std::vector<std::pair<FaceHandle, int>>& stack);

// Locates the point from `hint` (replaced by the located face) and classifies its surroundings.
SurroundingType classifySurrounding(const Delaunay& dt, PixelCentre point, FaceHandle& hint,
                                    float squaredSearchRadius, PixelWorkspace& workspace);

// Marks every finite face with an edge longer than the search radius as large and caches its circle.
void markLargeFaces(Delaunay& dt, float squaredSearchRadius, int threadCount);

bool isFiniteFace(const Delaunay& dt, FaceHandle face);

// True when one of the face's edges is strictly longer than the search radius.
bool hasLongEdge(FaceHandle face, float squaredSearchRadius);

}  // namespace kwarel::dsm
