#pragma once

#include "geometryio/GeometryExtFunctions.h"

#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace corv::geometryio {

// Clockwise outer rings, closed rings: the library's default polygon model, in metres.
using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<BoostPoint>;
using BoostMultiPolygon = boost::geometry::model::multi_polygon<BoostPolygon>;

// Every part of the POLYGON and MULTIPOLYGON geometries as one corrected polygon each. False
// when the set is invalid for another reason than spikes (spikes are removed).
bool toBoostMultiPolygon(const PlaneGroup& group, BoostMultiPolygon& polygons);

// Half the sum of (x_i + x_{i+1}) (y_i - y_{i+1}): positive for the model's clockwise outer
// rings, negative for its holes; 0 for rings of fewer than four vertices.
double ringArea(const BoostPolygon::ring_type& ring);
double multiPolygonArea(const BoostMultiPolygon& polygons);

} // namespace corv::geometryio
