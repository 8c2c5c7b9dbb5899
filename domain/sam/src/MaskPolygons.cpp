/*
 * Turns a decoder mask into map polygons clipped to the visible area. generateMask() finds the
 * best embedding, decodes the prompts and passes the mask through closing, removal of small
 * components, tracing and simplification, then conversion to coordinates. The mask is held
 * transposed from maskImage() until maskToPixelPolygons() swaps the axes back, so these two must
 * change together. Pixel points have the column as x and the row as y; geographic points have
 * latitude as x and longitude as y.
 */
#include "kwsam/MaskPolygons.h"

#include <boost/geometry.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

#include "kwsam/EmbeddingsContainer.h"
#include "kwsam/MapImageEncoder.h"
#include "spatial/Vectorize.h"
#include "utils/Log.h"

namespace bg = boost::geometry;

namespace kwsam {

namespace {
constexpr const char* kLog = "SAMPipeline: ";
}

// A mask of 2 rows and 3 columns becomes an image of 3 rows and 2 columns, and mask(1, 2) lands in
// row 2, column 1.
cv::Mat maskImage(const kwarel::sam::MaskMatrix& mask) {
  cv::Mat image(static_cast<int>(mask.cols()), static_cast<int>(mask.rows()), CV_8UC1);
  for (Eigen::Index r = 0; r < mask.rows(); ++r)
    for (Eigen::Index c = 0; c < mask.cols(); ++c)
      image.at<uint8_t>(static_cast<int>(c), static_cast<int>(r)) = mask(r, c) != 0 ? 255 : 0;
  return image;
}

cv::Mat SAMPipeline::MapImageEncoderImpl::morphologicalClosing(const cv::Mat& mask) {
  if (mask.empty()) {
    CORV_LOG(corv::log::Notice) << kLog << "cannot apply morpthological closing, mask is empty";
    return mask;
  }
  const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(4, 4));
  cv::Mat dilated, closed;
  // Dilating and then eroding closes gaps of up to three pixels between straight edges. The
  // default border value keeps pixels outside the image from affecting either step, so objects at
  // the edge are not eaten away.
  cv::dilate(mask, dilated, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
  cv::erode(dilated, closed, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
  return closed;
}

cv::Mat SAMPipeline::MapImageEncoderImpl::keepLargeComponents(const cv::Mat& mask, double ratio) {
  cv::Mat bytes, labels, stats, centroids;
  mask.convertTo(bytes, CV_8U);
  const int n = cv::connectedComponentsWithStats(bytes, labels, stats, centroids, 8, CV_32S);
  int largest = 0;
  for (int i = 1; i < n; ++i) largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
  // Label 0 is the background and is skipped. The limit is truncated: with a largest area of 95
  // and a ratio of 0.1 it is 9, so a 9-pixel component stays and an 8-pixel one goes.
  const int minimum = static_cast<int>(largest * ratio);
  std::vector<uint8_t> keep(static_cast<std::size_t>(std::max(n, 1)), 0);
  for (int i = 1; i < n; ++i) keep[i] = stats.at<int>(i, cv::CC_STAT_AREA) >= minimum ? 255 : 0;
  cv::Mat result(bytes.size(), CV_8U);
  for (int r = 0; r < labels.rows; ++r) {
    const int* label = labels.ptr<int>(r);
    uint8_t* out = result.ptr<uint8_t>(r);
    for (int c = 0; c < labels.cols; ++c) out[c] = keep[static_cast<std::size_t>(label[c])];
  }
  return result;
}

PlaneMultiPolygon maskToPixelPolygons(const cv::Mat& transposedMask, double maxDistance) {
  PlaneMultiPolygon kept;
  for (const auto& outline : helpers::maskToPolygons(transposedMask, 2, 0)) {
    PlanePolygon polygon;
    auto& ring = polygon.outer();
    // In the transposed image p.x is the mask row and p.y the column, so this swap restores x as
    // the column. Only the exterior is read, so holes are not carried over.
    for (const cv::Point& p : outline.exterior) ring.emplace_back(p.y, p.x);
    // The traced rings are open; spike removal reads a ring as closed, so close it first (an
    // open ring loses a true corner to the closing segment).
    if (ring.size() >= 3 && !bg::equals(ring.front(), ring.back())) ring.push_back(ring.front());
    bg::remove_spikes(polygon);
    if (ring.size() >= 3 && !bg::equals(ring.front(), ring.back())) ring.push_back(ring.front());
    if (ring.size() >= 4) {
      // Shoelace sum: (0,0), (0,1), (1,1), (1,0), (0,0) gives s = 2 and stays, while the opposite
      // order gives -2 and is reversed. is_valid() below also checks the winding and would drop a
      // ring left the wrong way round.
      double s = 0.0;
      for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        s += (ring[i].x() + ring[i + 1].x()) * (ring[i].y() - ring[i + 1].y());
      if (0.5 * s < 0) std::reverse(ring.begin(), ring.end());
    }
    if (bg::is_valid(polygon)) kept.push_back(std::move(polygon));
  }
  PlaneMultiPolygon simplified;
  // Starts with the coarsest tolerance and takes the first valid result: from 5.0 it tries 5, 4,
  // 3, 2 and 1. maxDistance must be at least 0.9, or no pass runs and the result is empty.
  for (double d = maxDistance; d >= 0.9; d -= 1.0) {
    simplified.clear();
    bg::simplify(kept, simplified, d);
    if (bg::is_valid(simplified)) break;
  }
  return simplified;
}

QList<QGeoPolygon> SAMPipeline::MapImageEncoderImpl::toGeoPolygons(const PlaneMultiPolygon& polygons,
                                                                 const corv::geoimage::GeoImageTransform& transform,
                                 const PlanePolygon& visibleArea) {
  QList<QGeoPolygon> result;
  // Before the map's first centre change there is no visible area: nothing lies inside it, and an
  // empty ring is not a polygon the geometry tests accept.
  if (visibleArea.outer().empty()) return result;
  const auto toGeo = [](const auto& ring) {
    QList<QGeoCoordinate> path;
    for (const auto& p : ring) path.append(QGeoCoordinate(p.x(), p.y()));
    return QGeoPolygon(path);
  };
  for (const auto& pixels : polygons) {
    PlanePolygon geo;
    for (const auto& p : pixels.outer()) {
      const auto latLng = transform.pixelToLatLng(p.y(), p.x());
      geo.outer().emplace_back(latLng.latitude, latLng.longitude);
    }
    // This pattern is the "within" relation. A polygon fully inside is kept whole; one crossing
    // the edge is clipped and may come back as several pieces.
    if (bg::relate(geo, visibleArea, bg::de9im::mask("T*F**F***"))) {
      result.append(toGeo(geo.outer()));
    } else if (!bg::disjoint(geo, visibleArea)) {
      PlaneMultiPolygon pieces;
      bg::intersection(geo, visibleArea, pieces);
      for (const auto& piece : pieces) result.append(toGeo(piece.outer()));
    }
  }
  return result;
}

QList<QGeoPolygon> generateMask(const EmbeddingsContainer& embeddings, kwarel::sam::DecoderSession& decoder,
                                const QUuid& layerId, const QGeoRectangle& area, const QList<MapPrompt>& prompts,
                                const PlanePolygon& visibleArea, double maxDistanceForSimplification) {
  // Shared ownership keeps the entry alive through the decoder run, which happens without the
  // container's lock.
  const auto entry = embeddings.find(layerId, area);
  if (!entry) {
    CORV_LOG(corv::log::Warning) << kLog << "could not find any embedding!";
    return {};
  }
  std::vector<kwarel::sam::PromptPoint> points;
  for (const MapPrompt& prompt : prompts) {
    if (!entry->bounds.contains(prompt.coordinate)) continue;
    const auto [column, row] = entry->transform.latLngToPixelIndex(
        corv::coordinates::LatLng{prompt.coordinate.latitude(), prompt.coordinate.longitude()});
    points.push_back({static_cast<float>(column), static_cast<float>(row), prompt.label != 0});
  }
  const auto result = decoder.run(entry->embeddings, points,
                                  {static_cast<uint32_t>(entry->imageSize.width()),
                                   static_cast<uint32_t>(entry->imageSize.height())},
                                  0);
  if (!result.mask) {
    CORV_LOG(corv::log::Warning) << kLog << "mask generation failed!";
    return {};
  }
  using Encoder = SAMPipeline::MapImageEncoderImpl;
  cv::Mat mask = Encoder::keepLargeComponents(Encoder::morphologicalClosing(maskImage(*result.mask)), 0.1);
  return Encoder::toGeoPolygons(maskToPixelPolygons(mask, maxDistanceForSimplification), entry->transform, visibleArea);
}

}  // namespace kwsam
