// DSM tiles written into a GeoTIFF and read back by GDAL's own tools; a DSM of a real surface
// rebuilt from half of its pixel centres and compared on the other half, beside gdal_grid.
#include <gdal.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <random>

#include "TileSink.h"
#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Seam.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

using namespace kwarel;
using namespace kwarel::dsm;
using namespace dsmtest;
using tillora::testing::hasCommand;
using tillora::testing::runCommandChecked;

namespace {

struct Raw {
  int rows = 0, cols = 0;
  std::array<double, 6> gt{};
  std::vector<float> values;
};

Raw readRaster(const std::string& path) {
  GDALAllRegister();
  Raw raw;
  GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
  if (!ds) return raw;
  raw.cols = GDALGetRasterXSize(ds);
  raw.rows = GDALGetRasterYSize(ds);
  GDALGetGeoTransform(ds, raw.gt.data());
  raw.values.resize(static_cast<size_t>(raw.rows) * raw.cols);
  if (GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, raw.cols, raw.rows, raw.values.data(), raw.cols,
                   raw.rows, GDT_Float32, 0, 0) != CE_None)
    raw.values.clear();
  GDALClose(ds);
  return raw;
}

double bandMean(const std::string& path) {
  const auto out = runCommandChecked("gdalinfo -json -stats '" + path + "'");
  if (!out) return std::nan("");
  const auto j = nlohmann::json::parse(*out);
  return j["bands"][0]["mean"].get<double>();
}

struct Written {
  nlohmann::json info;
  double slope = 0, roughness = 0;
};

// gdalinfo's description of the file and the means of gdaldem's slope and roughness of it.
Written inspect(const std::filesystem::path& dir, const std::string& path) {
  Written w;
  const auto out = runCommandChecked("gdalinfo -json -stats '" + path + "'");
  if (!out) return w;
  w.info = nlohmann::json::parse(*out);
  const std::string slope = (dir / "slope.tif").string(), rough = (dir / "rough.tif").string();
  if (runCommandChecked("gdaldem slope -q '" + path + "' '" + slope + "'")) w.slope = bandMean(slope);
  if (runCommandChecked("gdaldem roughness -q '" + path + "' '" + rough + "'")) w.roughness = bandMean(rough);
  return w;
}

// The points as a CSV behind an OGR virtual layer named `name`, which gdal_grid reads.
std::string pointsVrt(const Points& points, const std::filesystem::path& dir, const std::string& name) {
  {
    std::ofstream csv(dir / (name + ".csv"));
    csv.precision(9);
    csv << "x,y,z\n";
    for (const auto& q : points) csv << q.x << "," << q.y << "," << q.z << "\n";
  }
  const std::string vrt = (dir / (name + ".vrt")).string();
  std::ofstream(vrt) << "<OGRVRTDataSource><OGRVRTLayer name=\"" << name << "\"><SrcDataSource>"
                     << (dir / (name + ".csv")).string() << "</SrcDataSource><SrcLayer>" << name
                     << "</SrcLayer><GeometryType>wkbPoint</GeometryType><GeometryField encoding=\"PointFromColumns\" "
                        "x=\"x\" y=\"y\" z=\"z\"/></OGRVRTLayer></OGRVRTDataSource>";
  return vrt;
}

// gdal_grid with `algorithm` on the grid of cols x rows cells of size s whose lower-left corner is
// the local origin; an empty raster when it fails.
Raw gdalGrid(const std::string& algorithm, const std::string& vrt, const std::string& layer, int cols, int rows,
             double s, const std::filesystem::path& out) {
  char extent[256];
  std::snprintf(extent, sizeof extent, "-txe 0 %.6f -tye %.6f 0 -outsize %d %d", cols * s, rows * s, cols, rows);
  if (!runCommandChecked("gdal_grid -q -a " + algorithm + ":nodata=-10000 " + std::string(extent) +
                         " -ot Float32 -l " + layer + " '" + vrt + "' '" + out.string() + "'"))
    return {};
  return readRaster(out.string());
}

DsmResult generate(const std::vector<BBox>& boxes, const Points& cloud, double s, const IDWParameters& p,
                   TileWriter writer, uint64_t threads = 0, std::optional<RegionOfInterest> roi = std::nullopt) {
  const PointsProvider points = [&](const BBox& b) { return pointsInBox(cloud, b); };
  const DsmParameters parameters{s, computeBorderSize(p, s), -10000.0f};
  const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};
  const SeamTriangulationPtr seam = makeIDWInitialTriangulation(threads, boxes, points, parameters, p, quiet,
                                                                model::NoOp(), model::NoOpBool<false>());
  return generateIDWDsm(threads, boxes, std::move(roi), points, parameters, p, std::move(writer), quiet,
                        [](double, uint64_t) {}, [] { return false; }, seam.get(), {}, 1.0f);
}

}  // namespace

class DsmGeoTiff : public tillora::testing::TempDirTest {
 protected:
  void SetUp() override { GDALAllRegister(); }
};

TEST_F(DsmGeoTiff, TilesMakeOneGeoTiffThatGdalReads) {
  if (!hasCommand("gdalinfo") || !hasCommand("gdaldem")) GTEST_SKIP() << "GDAL tools not installed";
  // A tilted plane (slope atan(0.1) = 5.71 degrees) in a local frame, georeferenced in UTM 16N.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(0.0f, 10.0f);
  Points cloud(40000);
  for (auto& p : cloud) {
    p.x = u(rng);
    p.y = u(rng);
    p.z = 300.0f + 0.1f * p.x;
  }
  const double s = 0.05;
  const int32_t rows = 200, cols = 200;
  const auto rects = tileRects(rows, cols, 70);
  std::vector<BBox> boxes;
  for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, 10.0, s));
  const std::string path = (tempDir / "dsm.tif").string();
  TileSink sink(rects, rows, cols, 0.0, 10.0, s, path, "EPSG:32616", {296600.0, 4888200.0});
  IDWParameters p(0.06);
  p.nnCount = 16;
  const DsmResult r = generate(boxes, cloud, s, p, sink.function());
  ASSERT_EQ(r.status, 0) << r.message;
  ASSERT_TRUE(sink.close());

  const Written w = inspect(tempDir.path(), path);
  ASSERT_FALSE(w.info.is_null());
  EXPECT_EQ(w.info["size"], nlohmann::json::array({200, 200}));
  const auto gt = w.info["geoTransform"];
  EXPECT_NEAR(gt[0].get<double>(), 296600.0, 1e-6);
  EXPECT_NEAR(gt[1].get<double>(), 0.05, 1e-12);
  EXPECT_NEAR(gt[3].get<double>(), 4888210.0, 1e-6);
  EXPECT_NEAR(gt[5].get<double>(), -0.05, 1e-12);
  EXPECT_NE(w.info["coordinateSystem"]["wkt"].get<std::string>().find("\"EPSG\",32616"), std::string::npos);
  const auto band = w.info["bands"][0];
  EXPECT_EQ(band["type"], "Float32");
  EXPECT_EQ(band["noDataValue"].get<double>(), -10000.0);
  EXPECT_NEAR(band["minimum"].get<double>(), 300.0, 0.02);
  EXPECT_NEAR(band["maximum"].get<double>(), 301.0, 0.02);
  // No void but the few edge cells whose centre lies outside the hull of the random points.
  EXPECT_GT(std::stod(band["metadata"][""]["STATISTICS_VALID_PERCENT"].get<std::string>()), 99.9);
  // The plane's slope everywhere, tile edges included; its roughness is the plane's own rise
  // across a 3 x 3 window (2 x 0.05 m x 0.1).
  EXPECT_NEAR(w.slope, 5.71, 0.1);
  EXPECT_NEAR(w.roughness, 0.010, 0.0015);
  std::cout << "plane DSM: gdaldem slope mean " << w.slope << " deg, roughness mean " << w.roughness << " m\n";
}

TEST_F(DsmGeoTiff, RealSurfaceFromHalfItsPixelsBesideGdalGrid) {
  TILLORA_REQUIRE_SHARED_DATA(source, "fieldimager_dsm/EX_DSM0.tif");
  const Raw dsm0 = readRaster(source.string());
  ASSERT_FALSE(dsm0.values.empty());
  const double s = dsm0.gt[1];  // 0.034
  // Local frame: the raster's upper-left corner is (0, rows x s); its origin comes back in the
  // georeference. Odd/even split by a fixed random draw.
  const double x0 = dsm0.gt[0], yTop = dsm0.gt[3];
  const double height = dsm0.rows * s;
  std::mt19937 rng(7);
  std::bernoulli_distribution half(0.5);
  Points kept;
  std::vector<std::pair<int, int>> heldOut;
  for (int r = 0; r < dsm0.rows; ++r)
    for (int c = 0; c < dsm0.cols; ++c) {
      const float z = dsm0.values[static_cast<size_t>(r) * dsm0.cols + c];
      if (half(rng))
        kept.push_back({static_cast<float>((c + 0.5) * s), static_cast<float>(height - (r + 0.5) * s), z});
      else
        heldOut.emplace_back(r, c);
    }
  const auto rects = tileRects(dsm0.rows, dsm0.cols, 256);
  ASSERT_GT(rects.size(), 8u);
  std::vector<BBox> boxes;
  for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, height, s));
  const std::string path = (tempDir / "dsm0.tif").string();
  TileSink sink(rects, dsm0.rows, dsm0.cols, 0.0, height, s, path, "EPSG:32616", {x0, yTop - height});
  // Search radius 2.5 x 0.034 = 0.085 m, as gdal_grid's radius below. The region of interest
  // leaves a band of 0.5 m along every side out and cuts the outer tiles.
  IDWParameters p(s);
  p.nnCount = 64;
  const double width = dsm0.cols * s, m = 0.5;
  const RegionOfInterest roi = {{{{m, m}, {m, height - m}, {width - m, height - m}, {width - m, m}, {m, m}}, {}}};
  const DsmResult r = generate(boxes, kept, s, p, sink.function(), 8, roi);
  ASSERT_EQ(r.status, 0) << r.message;
  ASSERT_TRUE(sink.close());

  // One thread gives the same tiles.
  TileSink single(rects, dsm0.rows, dsm0.cols, 0.0, height, s);
  ASSERT_EQ(generate(boxes, kept, s, p, single.function(), 1, roi).status, 0);
  EXPECT_EQ(single.mosaic, sink.mosaic);
  // Heights everywhere inside the region (no void), noData outside it.
  int64_t voids = 0, leaks = 0;
  for (int row = 0; row < dsm0.rows; ++row)
    for (int col = 0; col < dsm0.cols; ++col) {
      const double x = (col + 0.5) * s, y = height - (row + 0.5) * s;
      const bool in = x > m + s && x < width - m - s && y > m + s && y < height - m - s;
      const bool out = x < m - s || x > width - m + s || y < m - s || y > height - m + s;
      const float v = sink.mosaic(row, col);
      voids += in && v == -10000.0f;
      leaks += out && v != -10000.0f;
    }
  EXPECT_EQ(voids, 0);
  EXPECT_EQ(leaks, 0);

  const Raw ours = readRaster(path);
  ASSERT_EQ(ours.rows, dsm0.rows);
  ASSERT_EQ(ours.cols, dsm0.cols);
  EXPECT_NEAR(ours.gt[0], x0, 1e-6);
  EXPECT_NEAR(ours.gt[3], yTop, 1e-6);
  const auto rmse = [&](const std::vector<float>& values, double& lo, double& hi) {
    double sum = 0;
    lo = 1e9;
    hi = -1e9;
    int64_t n = 0;
    for (const auto& [row, col] : heldOut) {
      const size_t k = static_cast<size_t>(row) * dsm0.cols + col;
      if (ours.values[k] == -10000.0f) continue;  // outside the region of interest
      const double d = values[k] - dsm0.values[k];
      sum += d * d;
      ++n;
    }
    for (const float v : values) {
      if (v == -10000.0f) continue;
      lo = std::min<double>(lo, v);
      hi = std::max<double>(hi, v);
    }
    return std::sqrt(sum / static_cast<double>(n));
  };
  double lo = 0, hi = 0;
  const double ourRmse = rmse(ours.values, lo, hi);
  // Without smoothing every height lies within the points' range (a cluster mean cannot leave it),
  // and there is no void.
  float zmin = kept[0].z, zmax = kept[0].z;
  for (const auto& q : kept) {
    zmin = std::min(zmin, q.z);
    zmax = std::max(zmax, q.z);
  }
  EXPECT_GE(lo, zmin - 1e-4);
  EXPECT_LE(hi, zmax + 1e-4);
  EXPECT_GT(zmin, 330.90);
  EXPECT_LT(zmax, 331.19);
  std::cout << "EX_DSM0 half-set: held-out RMSE " << ourRmse * 1000 << " mm over " << heldOut.size() << " pixels\n";

  if (hasCommand("gdaldem")) {
    const Written w = inspect(tempDir.path(), path);
    std::cout << "gdaldem on ours: slope " << w.slope << " deg, roughness " << w.roughness
              << " m (original: 8.27 deg, 0.011 m)\n";
    EXPECT_NEAR(w.slope, 8.27, 1.5);
    EXPECT_NEAR(w.roughness, 0.011, 0.004);
    EXPECT_EQ(w.info["bands"][0]["noDataValue"].get<double>(), -10000.0);
    EXPECT_EQ(w.info["size"], nlohmann::json::array({dsm0.cols, dsm0.rows}));
  }
  if (!hasCommand("gdal_grid")) GTEST_SKIP() << "gdal_grid not installed: no peer figure";
  const std::string vrt = pointsVrt(kept, tempDir.path(), "half");
  const Raw theirs = gdalGrid("invdistnn:power=1:radius=0.085:max_points=64", vrt, "half", dsm0.cols, dsm0.rows, s,
                              tempDir.path() / "peer.tif");
  ASSERT_EQ(theirs.rows, dsm0.rows);
  double plo = 0, phi = 0;
  const double peerRmse = rmse(theirs.values, plo, phi);
  std::cout << "gdal_grid invdistnn on the same half: held-out RMSE " << peerRmse * 1000 << " mm\n";
  EXPECT_LE(ourRmse, 1.5 * peerRmse);
}

// Holes cut into real surfaces: the pixels inside them are bridged from the points around, beside
// gdal_grid's linear interpolation on the same points and GDAL's fill of the void cells
// (gdal_fillnodata.py on gdal_grid's inverse-distance raster); nothing void inside the points'
// hull, nothing written outside it.
class DsmHoles : public tillora::testing::TempDirTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { GDALAllRegister(); }
};

TEST_P(DsmHoles, BridgedBesideGdalGridLinearAndFillNodata) {
  TILLORA_REQUIRE_SHARED_DATA(source, std::string("fieldimager_dsm/") + GetParam());
  const Raw truth = readRaster(source.string());
  ASSERT_FALSE(truth.values.empty());
  const double s = truth.gt[1];
  const double W = truth.cols * s, H = truth.rows * s, cx = W / 2, cy = H / 2;
  // A diamond of half the raster's points, with five round holes of 0.3 to 1.5 m.
  const auto diamond = [&](double x, double y) { return std::abs(x - cx) / (W / 2) + std::abs(y - cy) / (H / 2); };
  struct Hole {
    double x, y, r;
  };
  const std::vector<Hole> holes = {{cx, cy, 1.5}, {cx - W / 4, cy, 0.3}, {cx + W / 4, cy, 0.6},
                                   {cx, cy - H / 4, 1.0}, {cx, cy + H / 4, 0.8}};
  const auto inHole = [&](double x, double y) {
    for (const Hole& h : holes)
      if ((x - h.x) * (x - h.x) + (y - h.y) * (y - h.y) < h.r * h.r) return true;
    return false;
  };
  // Cells within 3 pixels of the diamond's edge may lie outside the hull of its random points.
  const double margin = 3 * s / std::min(W / 2, H / 2);
  std::mt19937 rng(13);
  std::bernoulli_distribution half(0.5);
  Points kept;
  std::vector<size_t> heldOut, holeCells;
  float zmin = 1e9f, zmax = -1e9f;
  for (int r = 0; r < truth.rows; ++r)
    for (int c = 0; c < truth.cols; ++c) {
      const size_t k = static_cast<size_t>(r) * truth.cols + c;
      const double x = (c + 0.5) * s, y = H - (r + 0.5) * s;
      const bool take = half(rng);
      if (diamond(x, y) > 0.95) continue;
      if (inHole(x, y)) {
        holeCells.push_back(k);
      } else if (take) {
        kept.push_back({static_cast<float>(x), static_cast<float>(y), truth.values[k]});
        zmin = std::min(zmin, truth.values[k]);
        zmax = std::max(zmax, truth.values[k]);
      } else if (diamond(x, y) < 0.95 - margin) {  // inside the hull of the kept points
        heldOut.push_back(k);
      }
    }
  const auto rects = tileRects(truth.rows, truth.cols, 256);
  std::vector<BBox> boxes;
  for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, H, s));
  TileSink sink(rects, truth.rows, truth.cols, 0.0, H, s);
  IDWParameters p(s);
  p.nnCount = 64;
  ASSERT_EQ(generate(boxes, kept, s, p, sink.function(), 8).status, 0);
  const std::vector<float> ours(sink.mosaic.data(), sink.mosaic.data() + sink.mosaic.size());

  // No void inside the hull, nothing outside it.
  int64_t voids = 0, leaks = 0;
  float lo = 1e9f, hi = -1e9f;
  for (int r = 0; r < truth.rows; ++r)
    for (int c = 0; c < truth.cols; ++c) {
      const float v = ours[static_cast<size_t>(r) * truth.cols + c];
      const double m = diamond((c + 0.5) * s, H - (r + 0.5) * s);
      voids += m < 0.95 - margin && (v == -10000.0f || std::isnan(v));
      leaks += m > 0.95 + margin && v != -10000.0f;
      if (v != -10000.0f) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    }
  EXPECT_EQ(voids, 0);
  EXPECT_EQ(leaks, 0);
  // Every height a weighted mean of the points' heights.
  EXPECT_GE(lo, zmin - 1e-4f);
  EXPECT_LE(hi, zmax + 1e-4f);

  const auto rmse = [&](const std::vector<float>& values, const std::vector<size_t>& cells, int64_t& missing) {
    double sum = 0;
    int64_t n = 0;
    missing = 0;
    for (const size_t k : cells) {
      if (values[k] == -10000.0f || std::isnan(values[k])) {
        ++missing;
        continue;
      }
      sum += (values[k] - truth.values[k]) * (values[k] - truth.values[k]);
      ++n;
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : std::nan("");
  };
  int64_t missing = 0;
  const double ourHoles = rmse(ours, holeCells, missing);
  EXPECT_EQ(missing, 0);
  const double ourHeldOut = rmse(ours, heldOut, missing);
  EXPECT_EQ(missing, 0);
  std::cout << GetParam() << ": " << kept.size() << " points, " << holeCells.size() << " hole cells; ours RMSE "
            << ourHoles * 1000 << " mm in the holes, " << ourHeldOut * 1000 << " mm on the held-out half\n";

  if (!hasCommand("gdal_grid") || !hasCommand("gdal_fillnodata.py"))
    GTEST_SKIP() << "gdal_grid or gdal_fillnodata.py not installed: no peer figures";
  const std::string vrt = pointsVrt(kept, tempDir.path(), "kept");
  const Raw linear = gdalGrid("linear:radius=0", vrt, "kept", truth.cols, truth.rows, s, tempDir.path() / "linear.tif");
  ASSERT_FALSE(linear.values.empty());
  const std::string idw = (tempDir / "idw.tif").string(), filled = (tempDir / "filled.tif").string();
  ASSERT_FALSE(gdalGrid("invdistnn:power=1:radius=0.085:max_points=64", vrt, "kept", truth.cols, truth.rows, s, idw)
                   .values.empty());
  ASSERT_TRUE(runCommandChecked("gdal_edit.py -a_nodata -10000 '" + idw + "'"));
  ASSERT_TRUE(runCommandChecked("gdal_fillnodata.py -q -md 100 '" + idw + "' '" + filled + "'"));
  const Raw fill = readRaster(filled);
  ASSERT_FALSE(fill.values.empty());
  int64_t linearMissing = 0, fillMissing = 0;
  const double linearHoles = rmse(linear.values, holeCells, linearMissing);
  const double fillHoles = rmse(fill.values, holeCells, fillMissing);
  std::cout << "  gdal_grid linear: " << linearHoles * 1000 << " mm in the holes (" << linearMissing
            << " void); gdal_fillnodata.py: " << fillHoles * 1000 << " mm (" << fillMissing << " void)\n";
  EXPECT_LE(ourHoles, 1.5 * std::min(linearHoles, fillHoles));
}

INSTANTIATE_TEST_SUITE_P(FieldDsms, DsmHoles, ::testing::Values("EX_DSM0.tif", "EX_DSM1.tif"));
