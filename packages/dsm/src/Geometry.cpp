/*
 * Tests triangles against boxes in the plane and turns tile boxes into polygons.
 */
#include "kwarel_dsm/Geometry.h"

namespace kwarel::dsm {

// The box is {xmin, ymin, xmax, ymax}. Everything is moved so that the box centre is the origin;
// touching counts as overlap.
bool triangleOverlapsBox(const std::array<float, 4>& box, const std::array<std::array<float, 2>, 3>& triangle) {
  const float cx = (box[0] + box[2]) * 0.5f, cy = (box[1] + box[3]) * 0.5f;
  const float hx = (box[2] - box[0]) * 0.5f, hy = (box[3] - box[1]) * 0.5f;
  float P[3][2];
  for (int k = 0; k < 3; ++k) {
    P[k][0] = triangle[k][0] - cx;
    P[k][1] = triangle[k][1] - cy;
  }
  constexpr float big = std::numeric_limits<float>::max();
  float minX = big, maxX = -big, minY = big, maxY = -big;
  for (const auto& q : P) {
    minX = std::min(minX, q[0]);
    maxX = std::max(maxX, q[0]);
    minY = std::min(minY, q[1]);
    maxY = std::max(maxY, q[1]);
  }
  if (minX > hx || maxX < -hx || minY > hy || maxY < -hy) return false;
  static constexpr int kOpposite[3] = {2, 0, 1};
  // Looks for a separating line along each edge normal. Half sizes 1 and 1 with triangle (3,0),
  // (0,3), (3,3) pass the bounds test, but the first edge gives -9 and -18 against radius 6, so
  // they are apart.
  for (int k = 0; k < 3; ++k) {
    const float* a = P[k];
    const float* b = P[(k + 1) % 3];
    const float* c = P[kOpposite[k]];
    const float ex = b[0] - a[0], ey = b[1] - a[1];
    const float m0 = ex * a[1] - ey * a[0];
    const float m1 = ex * c[1] - ey * c[0];
    const float radius = std::fabs(ex) * hy + std::fabs(ey) * hx;
    if (std::min(m0, m1) > radius || std::max(m0, m1) < -radius) return false;
  }
  return true;
}

BoxPolygon boxToPolygon(const BBox& box) {
  BoxPolygon polygon;
  // Counterclockwise, with the first corner repeated to close the ring.
  polygon.outer() = {{box.xmin, box.ymin}, {box.xmax, box.ymin}, {box.xmax, box.ymax}, {box.xmin, box.ymax},
                     {box.xmin, box.ymin}};
  return polygon;
}

}  // namespace kwarel::dsm
