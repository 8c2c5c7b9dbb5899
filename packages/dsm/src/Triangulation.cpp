/*
 * Decides, for a pixel centre, whether the triangulation vertices around it lie within the search
 * radius, beyond it, or on both sides. markLargeFaces runs first, flagging finite faces with an
 * edge longer than the radius and caching their circumcircles on the faces. classifySurrounding
 * then locates the pixel's face, gathers the flagged faces around it whose circles contain the
 * pixel, and compares the ring of vertices bounding them with the radius. Its scratch vectors live
 * in the caller's workspace and are cleared on each use.
 */
#include "kwarel_dsm/Triangulation.h"

#include "kwarel_dsm/ParallelFor.h"

namespace kwarel::dsm {

namespace {
inline int ccw(int i) { return (i + 1) % 3; }
inline int cw(int i) { return (i + 2) % 3; }
}  // namespace

void SurfaceTriangulationDeleter::operator()(SurfaceTriangulation* t) const { delete t; }

bool isFiniteFace(const Delaunay& dt, FaceHandle face) {
  if (face == FaceHandle() || dt.dimension() < 2) return false;
  return !dt.is_infinite(face);
}

// Edge e is the one opposite vertex e. Lengths are compared squared, and an edge exactly as long
// as the radius does not count as long.
bool hasLongEdge(FaceHandle f, float squaredSearchRadius) {
  for (int e = 0; e < 3; ++e) {
    const TriPoint& a = f->vertex(ccw(e))->point();
    const TriPoint& b = f->vertex(cw(e))->point();
    const float dx = a.x() - b.x(), dy = a.y() - b.y();
    if (dx * dx + dy * dy > squaredSearchRadius) return true;
  }
  return false;
}

// Works relative to vertex 0 and divides by det, so the corners must not be collinear. Corners
// (0,0), (2,0), (0,2) give lenB = lenC = 4 and det = 8, hence centre (1,1) and squared radius 2.
Circle computeCircumcircle(FaceHandle face) {
  const TriPoint& a = face->vertex(0)->point();
  const TriPoint& b = face->vertex(1)->point();
  const TriPoint& c = face->vertex(2)->point();
  const float bx = b.x() - a.x(), by = b.y() - a.y(), cx = c.x() - a.x(), cy = c.y() - a.y();
  const float lenB = bx * bx + by * by, lenC = cx * cx + cy * cy;
  const float det = 2.0f * (bx * cy - by * cx);
  Circle circle;
  circle.x = a.x() + (cy * lenB - by * lenC) / det;
  circle.y = a.y() - (cx * lenB - bx * lenC) / det;
  const auto d2 = [&](const TriPoint& p) {
    const float dx = circle.x - p.x(), dy = circle.y - p.y();
    return dx * dx + dy * dy;
  };
  // Rounding makes the three distances differ slightly. Taking the smallest keeps a point on a
  // corner from passing the strict inside test in collectLargeFaceRegion.
  circle.squaredRadius = std::min(d2(a), std::min(d2(b), d2(c)));
  return circle;
}

Circle updateCircumcircle(FaceHandle face) {
  const uint8_t state = face->cacheState.load(std::memory_order_acquire);
  // State 2 means a complete circle is stored, 1 that a thread is writing one. The stored vertices
  // must match too, so a face whose corners have changed gets a new circle.
  if (state == 2 && face->cachedFor[0] == face->vertex(0) && face->cachedFor[1] == face->vertex(1) &&
      face->cachedFor[2] == face->vertex(2))
    return {face->centreX, face->centreY, face->squaredRadius};
  const Circle circle = computeCircumcircle(face);
  uint8_t expected = state;
  // One thread wins the exchange and stores its circle; a loser does not wait but returns the
  // circle it computed itself.
  if (state != 1 && face->cacheState.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
    face->centreX = circle.x;
    face->centreY = circle.y;
    face->squaredRadius = circle.squaredRadius;
    for (int k = 0; k < 3; ++k) face->cachedFor[k] = face->vertex(k);
    // Pairs with the acquire load above: a thread that reads 2 also sees the fields written before
    // it.
    face->cacheState.store(2, std::memory_order_release);
  }
  return circle;
}

// Returns 1 for all inside, 2 for all outside, 3 for mixed; an empty list gives 1. A distance
// equal to the radius is outside: with a squared radius of 4, squared distances 1 and 4 give flags
// 0 and 1, so 3. Both outputs run parallel to vertices.
int classifyAgainstRadius(PixelCentre point, float squaredSearchRadius, const std::vector<VertexHandle>& vertices,
                          std::vector<uint8_t>& outsideFlags, std::vector<float>& squaredDistances) {
  outsideFlags.clear();
  squaredDistances.clear();
  bool allInside = true, allOutside = true;
  for (const VertexHandle& v : vertices) {
    const float dy = v->point().y() - point.y, dx = v->point().x() - point.x;
    const float d2 = dy * dy + dx * dx;
    const bool outside = d2 >= squaredSearchRadius;
    outsideFlags.push_back(outside ? 1 : 0);
    squaredDistances.push_back(d2);
    if (outside)
      allInside = false;
    else
      allOutside = false;
  }
  if (allInside) return 1;
  return allOutside ? 2 : 3;
}

void collectLargeFaceRegion(PixelCentre point, FaceHandle start, VertexHandle /*infinite*/,
                            std::vector<FaceHandle>& region, std::vector<VertexHandle>& boundary,
                            std::vector<std::pair<FaceHandle, int>>& stack) {
  region.clear();
  boundary.clear();
  stack.clear();
  region.push_back(start);
  for (int e = 0; e < 3; ++e) {
    // Each edge's branch is walked to its end before the next edge starts, which keeps the
    // boundary in ring order. With no neighbour taken in, the result is the start face's vertices
    // 1, 2, 0.
    stack.emplace_back(start, e);
    while (!stack.empty()) {
      const auto [f, i] = stack.back();
      stack.pop_back();
      const FaceHandle n = f->neighbor(i);
      const int j = n->index(f);
      if (n == start) {
        boundary.push_back(n->vertex(cw(j)));
        stack.clear();
        return;
      }
      bool inside = false;
      if (n->circumcircleComputed) {
        const Circle c = updateCircumcircle(n);
        const float dx = point.x - c.x, dy = point.y - c.y;
        inside = dx * dx + dy * dy < c.squaredRadius;
      }
      if (inside) {
        region.push_back(n);
        // The ccw edge is pushed last so that it is popped first; swapping the two would break the
        // counterclockwise order of the boundary.
        stack.emplace_back(n, cw(j));
        stack.emplace_back(n, ccw(j));
      } else {
        boundary.push_back(n->vertex(cw(j)));
      }
    }
  }
}

SurroundingType classifySurrounding(const Delaunay& dt, PixelCentre point, FaceHandle& hint,
                                    float squaredSearchRadius, PixelWorkspace& workspace) {
  workspace.faceUsable = false;
  const int dimension = dt.dimension();
  if (dimension < 0) {
    hint = FaceHandle();
    return SurroundingType::Outside;
  }
  if (dimension == 0) {
    // One vertex: no face to locate. A point on it takes the samples around it.
    hint = FaceHandle();
    const TriPoint& v = dt.finite_vertices_begin()->point();
    return static_cast<double>(v.x()) == static_cast<double>(point.x) &&
                   static_cast<double>(v.y()) == static_cast<double>(point.y)
               ? SurroundingType::Near
               : SurroundingType::Outside;
  }
  Delaunay::Locate_type lt;
  int li = 0;
  hint = dt.locate(TriPoint(point.x, point.y), lt, li, hint);
  if (lt == Delaunay::OUTSIDE_CONVEX_HULL || lt == Delaunay::OUTSIDE_AFFINE_HULL) return SurroundingType::Outside;
  if (dimension == 1) return SurroundingType::Near;  // on the line of points: samples only
  if (dt.is_infinite(hint)) {
    // A point on a hull vertex or edge may be located in an infinite face, whose infinite vertex
    // has no elevation for the face fallback: take the finite face across it, which holds the point too.
    hint = hint->neighbor(hint->index(dt.infinite_vertex()));
  }
  workspace.faceUsable = true;
  // An unflagged face has no edge longer than the radius, so a point in it is no farther than that
  // from its corners and the region walk can be skipped.
  if (!hint->circumcircleComputed) return SurroundingType::Near;
  collectLargeFaceRegion(point, hint, dt.infinite_vertex(), workspace.regionFaces, workspace.boundaryVertices,
                         workspace.walkStack);
  switch (classifyAgainstRadius(point, squaredSearchRadius, workspace.boundaryVertices, workspace.outsideFlags,
                                workspace.squaredDistances)) {
    case 1:
      return SurroundingType::Near;
    case 2:
      return SurroundingType::Far;
    default:
      return SurroundingType::Mixed;
  }
}

void markLargeFaces(Delaunay& dt, float squaredSearchRadius, int threadCount) {
  if (dt.dimension() < 2) return;
  std::vector<FaceHandle> faces;
  faces.reserve(dt.tds().number_of_faces());
  for (auto f = dt.all_faces_begin(); f != dt.all_faces_end(); ++f) faces.push_back(f);
  const Delaunay& cdt = dt;
  parallelFor<Schedule::Dynamic, 256>(
      0, static_cast<int32_t>(faces.size()), threadCount,
      [&](int64_t k) {
        const FaceHandle f = faces[k];
        // The infinite test comes first because the infinite vertex has no meaningful coordinates
        // to measure.
        if (cdt.is_infinite(f) || !hasLongEdge(f, squaredSearchRadius)) return;
        updateCircumcircle(f);
        f->circumcircleComputed = 1;
      });
}

}  // namespace kwarel::dsm
