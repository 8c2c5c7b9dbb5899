#pragma once

#include <QPointF>
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace helpers::geometry {

// Constrained triangulation of a ring with holes: rings with fewer than 3 points are skipped and
// take no indices; indices count through the exterior's points, then each hole's; every face
// inside the exterior and outside every hole (odd nesting depth) gives one triangle. Points at
// equal positions share the index of the last of them.
std::vector<quint32> triangulatePolygon(const std::vector<QPointF>& exterior,
                                        const std::vector<const std::vector<QPointF>*>& holes);

// The last triangulation of one area together with the rings it was made from. The same rings,
// coordinate for coordinate, give the same triangles, so they are handed back without running
// the triangulation again: a vertex drag among many fields triangulates the dragged one only.
class CachedTriangulation {
public:
    const std::vector<quint32>& triangulate(const std::vector<QPointF>& exterior,
                                            const std::vector<const std::vector<QPointF>*>& holes);
    // How many times the triangulation itself ran.
    int runs() const { return m_runs; }

private:
    bool holds(const std::vector<QPointF>& exterior, const std::vector<const std::vector<QPointF>*>& holes) const;

    bool m_filled = false;
    std::vector<QPointF> m_points; // every ring's points, one ring after another
    std::vector<std::size_t> m_ringSizes;
    std::vector<quint32> m_indices;
    int m_runs = 0;
};

} // namespace helpers::geometry
