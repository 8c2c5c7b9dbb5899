#pragma once

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>
#include <QUuid>

#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <opencv2/core.hpp>

#include "coordinates/GeoImageTransform.h"
#include "kwarel_sam/Sessions.h"

namespace kwsam {

class EmbeddingsContainer;

// One click on the map: non-zero label inside the wanted object, zero outside.
struct MapPrompt {
  QGeoCoordinate coordinate;
  int label = 1;
};

// (column, row) of an encoded image, or (latitude, longitude) on the map.
using PlanePoint = boost::geometry::model::d2::point_xy<double>;
using PlanePolygon = boost::geometry::model::polygon<PlanePoint>;
using PlaneMultiPolygon = boost::geometry::model::multi_polygon<PlanePolygon>;

// The decoder's mask as an 8-bit image, 255 inside: transposed, W rows by H columns.
cv::Mat maskImage(const kwarel::sam::MaskMatrix& mask);

// The mask cleaning and the conversion to map polygons are the encoder object's helpers
// (SAMPipeline::MapImageEncoderImpl::morphologicalClosing, keepLargeComponents, toGeoPolygons).

// Outer outlines of a transposed mask image as valid pixel polygons of the encoded image (holes
// dropped), simplified with the largest distance from maxDistance down (steps of 1, while at
// least 0.9) that keeps them valid.
PlaneMultiPolygon maskToPixelPolygons(const cv::Mat& transposedMask, double maxDistance);

// Clicks to polygons on the finest embedding of the layer covering the area; empty on any
// failure (no covering embedding, no mask).
QList<QGeoPolygon> generateMask(const EmbeddingsContainer& embeddings, kwarel::sam::DecoderSession& decoder,
                                const QUuid& layerId, const QGeoRectangle& area, const QList<MapPrompt>& prompts,
                                const PlanePolygon& visibleArea, double maxDistanceForSimplification = 1.0);

}  // namespace kwsam
