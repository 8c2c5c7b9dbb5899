/*
 * Drives a run over a list of tiles. The inputs are checked first, then the tiles are taken one
 * after another: a tile's box grows by the border, the caller's provider supplies the points,
 * interpolateTile fills a raster, the smoothing filters may rework it, and the border is stripped
 * before the writer gets it. The threads work inside a tile, not across tiles. Bad input, a cancel
 * and an exception from the computing steps come back as a DsmResult with different status values.
 */
#include "kwarel_dsm/Dsm.h"

#include "InternalParameters.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/Idw.h"
#include "kwarel_dsm/Smoothing.h"
#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/Callbacks.h"
#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {

DsmResult status(DsmStatus s, std::string message) { return {static_cast<int32_t>(s), std::move(message)}; }

// %f prints six decimals: 1.5 becomes 1.500000.
std::string seconds(double s) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", s);
  return text;
}

// A value that must be positive (or, with allowZero, at least zero): NaN and infinities fail too.
// A non-finite border or resolution would reach the fixed-point conversion (llround of a
// non-finite value is unspecified) and size the tile rasters from garbage; a non-finite
// constraints weight would turn every constrained pixel into NaN. They are refused with the
// message of the value at 0.
bool invalid(double v, bool allowZero) { return !std::isfinite(v) || (allowZero ? v < 0.0 : v <= 0.0); }

// Writes the outer rings alone; one ring (0,0), (1,0), (1,1) gives {"roi":[[[0, 0],[1, 0],[1,
// 1]]]}.
std::string roiJson(const RegionOfInterest& roi) {
  std::string json = "{\"roi\":[";
  for (size_t p = 0; p < roi.size(); ++p) {
    if (p) json += ",";
    json += "[";
    for (size_t k = 0; k < roi[p].outer.size(); ++k) {
      if (k) json += ",";
      json += "[" + formatNumber(roi[p].outer[k][0]) + ", " + formatNumber(roi[p].outer[k][1]) + "]";
    }
    json += "]";
  }
  return json + "]}";
}

}  // namespace

DsmResult generateIDWDsm(uint64_t threadCount, const std::vector<BBox>& tiles, std::optional<RegionOfInterest> roi,
                         PointsProvider points, DsmParameters parameters, std::optional<IDWParameters> idw,
                         TileWriter writer, model::LogFunction log, TileProgress progress, CancelFunction cancel,
                         const SurfaceTriangulation* initialTriangulation,
                         std::vector<ConstraintMesh> constraintMeshes, float constraintsWeight) {
  // Must stay a statement of its own: log is still needed here, and the call below moves it away.
  const uint64_t threads = selectThreadCount(threadCount, log);
  return generateDsmTiles(threads, tiles, std::move(roi), std::move(points), parameters, std::move(idw),
                          std::move(writer), std::move(log), std::move(progress), std::move(cancel),
                          initialTriangulation, std::move(constraintMeshes), constraintsWeight);
}

// The first check that fails decides the message, so the order of the checks is visible to
// callers. points, writer and cancel must be set, as they are called without a test for an empty
// function. Tiles already written stay written when a later one stops or fails the run.
DsmResult generateDsmTiles(uint64_t threadCount, const std::vector<BBox>& tiles, std::optional<RegionOfInterest> roi,
                           PointsProvider points, DsmParameters parameters, std::optional<IDWParameters> idw,
                           TileWriter writer, model::LogFunction log, TileProgress progress, CancelFunction cancel,
                           const SurfaceTriangulation* initialTriangulation,
                           std::vector<ConstraintMesh> constraintMeshes, float constraintsWeight) {
  using model::LogLevel;
  const auto info = [&](const std::string& text) { model::callLog(log, LogLevel::Info, text); };
  info(std::string("running kwarel DSM ") + kVersion);

  if (tiles.empty()) return status(DsmStatus::InvalidInput, "DSM failed because no bounding box provided");
  if (invalid(parameters.borderSize, true))
    return status(DsmStatus::InvalidInput, "DSM failed with invalid border size value");
  if (invalid(constraintsWeight, false))
    return status(DsmStatus::InvalidInput,
                  "constraintsWeight must be positive, DSM failed with invalid parameter for IDW method");
  if (invalid(parameters.resolution, false))
    return status(DsmStatus::InvalidInput, "DSM failed with invalid resolution value");
  if (!idw) return status(DsmStatus::InvalidInput, "DSM failed with missing parameters for IDW method");
  if (roi && !isValidRegion(*roi)) return status(DsmStatus::InvalidInput, "DSM failed with invalid region of interest");
  if (const DsmResult valid = validateIDWParameters(*idw); valid.status != 0) return valid;
  // Read only after the validation has passed, because internal is a std::any that must hold
  // InternalIDWParameters.
  const InternalIDWParameters& internal = internalParametersOf(*idw);

  const int64_t r = toFixedPoint(parameters.resolution);
  // The border is rounded up to whole pixels: resolution 0.5 gives r = 50000, and a border of 1.2
  // gives 119999 / 50000 + 1 = 3 pixels.
  const int b = divideRoundUp(toFixedPoint(parameters.borderSize), r);
  info("** dsm parameters: \n - resolution : " + formatNumber(parameters.resolution) + "\n - noData value : " +
       formatNumber(parameters.noDataValue) + "\n - border size : " + formatNumber(parameters.borderSize) + " -> " +
       std::to_string(b) + " pixel(s)");
  if (roi) info(roiJson(*roi));
  std::string idwLog = "** IDW parameters: \n - min weighing distance: " + formatNumber(internal.minWeighingDistance) +
                       "\n - height cluster radius: " + formatNumber(internal.heightClusterRadius) +
                       "\n - cylinder search radius: " + formatNumber(internal.cylinderSearchRadius) + "\n";
  idwLog += idw->medianRadius
                ? " - smoothing: ON - median radius: " + std::to_string(*idw->medianRadius) + "\n"
                : std::string(" - smoothing: OFF \n");
  idwLog += idw->nnCount ? " - interpolation: ON - nn count: " + std::to_string(*idw->nnCount)
                         : std::string(" - interpolation: OFF");
  info(idwLog);

  std::string timings = "Tiles generation times\n{\n";
  std::optional<CorrectedRegion> region;
  if (roi) {
    region.emplace(*roi);
    model::callLog(log, LogLevel::Debug, "ROI = " + region->toText());
  }
  double total = 0.0;
  // Declared outside the loop so that its buffers keep their capacity from tile to tile; the
  // content is rebuilt for each interpolated tile.
  PointGroups groups;
  const std::string n = std::to_string(tiles.size());
  const DsmResult stopped = status(DsmStatus::Stopped, "DSM stopped on user request");
  for (size_t i = 0; i < tiles.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    // Skipped tiles call this too, so the timing list keeps one line per finished tile. The time
    // includes the caller's provider and writer.
    const auto finishTile = [&] {
      const double elapsed =
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count() / 1e9;
      timings += seconds(elapsed) + "\n";
      info("** Tile " + std::to_string(i + 1) + " generated in " + seconds(elapsed) + "s\n");
      total += elapsed;
    };
    const BBox& tile = tiles[i];
    const std::string number = std::to_string(i + 1);
    std::string message = "** Tile " + number + " / " + n + "\n - bounding box " + tile.toJson() + "\n";
    // Tested before the points are requested, so a tile outside the region costs no provider call.
    // Skipped tiles reach neither the writer nor the progress callback.
    if (region && region->outside(tile)) {
      info(message + "Bounding box " + number + " is outside ROI, moving to next (if any)");
      finishTile();
      continue;
    }
    // Grows by whole pixels, not by borderSize itself: 3 pixels of 0.5 give 1.5 units even if 1.2
    // was asked for. Otherwise the pixel grid would shift against the tile and
    // removeBorderFromTile would cut at the wrong place.
    const BBox grown = growBBox(tile, static_cast<double>(b) * static_cast<double>(r) / 100000.0);
    const bool cut = region && !region->within(tile);
    const Points tilePoints = points(grown);
    bool inside = false;
    // Tests the tile's own box, not the grown one: points that lie only in the border do not make
    // a tile worth computing.
    for (const Point3f& p : tilePoints)
      if (tile.contains(p.x, p.y)) {
        inside = true;
        break;
      }
    if (!inside) {
      info(message + "Bounding box " + number + " contains no point, moving to next (if any)");
      finishTile();
      continue;
    }
    message += " - points count : " + std::to_string(tilePoints.size()) + "\n";
    if (cancel()) return stopped;
    // A tile 10.2 units high at resolution 0.5 gets 1019999 / 50000 + 1 = 21 rows, plus 6 for a
    // border of 3 pixels on both sides. The last row may reach past the southern edge, as rows are
    // counted from the north.
    const int rows = divideRoundUp(tile.ymaxFp - tile.yminFp, r) + 2 * b;
    const int cols = divideRoundUp(tile.xmaxFp - tile.xminFp, r) + 2 * b;
    Raster raster = Raster::Constant(rows, cols, parameters.noDataValue);
    info(message + " - size : [" + std::to_string(rows - 2 * b) + "x" + std::to_string(cols - 2 * b) + "]");

    const auto tileProgress = [&progress, i](double p) { progress(p, i); };
    try {
      // The mask covers the grown raster, border included, so that it lines up with the raster
      // pixel by pixel.
      const Mask mask = cut ? rasterizeMask(toPixelPolygons({grown.xmin, grown.ymin, grown.xmax, grown.ymax}, rows,
                                                            cols, true, *roi),
                                            rows, cols)
                            : Mask::Ones(rows, cols);
      const bool smoothing = idw->medianRadius.has_value();
      // With smoothing on, the interpolation reports 0 to 50 percent, the median filter 50 to 90,
      // and the fixed values 95 and 100 follow.
      interpolateTile(static_cast<int>(threadCount), tilePoints, grown, mask, idw->nnCount.has_value(), internal.cylinderSearchRadius,
                      internal.heightClusterRadius, parameters.resolution, parameters.noDataValue, log, cancel,
                      [&](double p) { tileProgress(smoothing ? p * 0.5 : p); }, raster, groups, initialTriangulation,
                      constraintMeshes, constraintsWeight);
      if (cancel()) return stopped;
      if (smoothing) {
        const auto radius = static_cast<int32_t>(*idw->medianRadius);
        const float epsilon = internal.heightClusterRadius * internal.heightClusterRadius;
        raster = medianSmoothing(threadCount, raster, radius, parameters.noDataValue, log,
                                 [&](double p) { tileProgress(50.0 + 0.4 * p); }, cancel);
        // The guided filter is not given cancel, so a request made while it runs is answered only
        // after this tile has been written.
        raster = guidedFilter(threadCount, raster, epsilon, radius, parameters.noDataValue,
                              log);
        model::callProgress(tileProgress, 95.0);
        raster = guidedFilter(threadCount, raster, epsilon, 1, parameters.noDataValue, log);
      }
      // The cut comes after the smoothing, so no filter changes heights once the mask has been
      // applied.
      if (cut) applyMask(raster, mask, cols, parameters, static_cast<int>(threadCount));
      model::callProgress(tileProgress, 100.0);
    } catch (const model::UserInterruption&) {
      // Caught apart from other exceptions so that a cancel raised inside the steps reports
      // Stopped and not Failed.
      return stopped;
    } catch (const std::exception& e) {
      return status(DsmStatus::Failed, e.what());
    }
    // The writer gets the resolution that was really used, rounded to 1e-5: 0.123456 arrives as
    // 0.12346. The index is the zero-based position in tiles, with skipped tiles counted, while
    // the log numbers start at 1.
    writer(removeBorderFromTile(raster, b), static_cast<double>(r) / 100000.0, i);
    // Also asked after the last tile, so a run can report Stopped although its last raster was
    // written.
    if (cancel()) return stopped;
    finishTile();
  }
  timings += "}\n";
  info("Total tile generation = " + seconds(total) + "s\n");
  model::callLog(log, LogLevel::Debug, timings);
  return status(DsmStatus::Success, "DSM generated with success");
}

}  // namespace kwarel::dsm
