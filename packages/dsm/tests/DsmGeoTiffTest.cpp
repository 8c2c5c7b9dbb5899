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
  {
    std::ofstream csv(tempDir / "half.csv");
    csv.precision(9);
    csv << "x,y,z\n";
    for (const auto& q : kept) csv << q.x << "," << q.y << "," << q.z << "\n";
  }
  const std::string vrt = (tempDir / "half.vrt").string();
  std::ofstream(vrt) << "<OGRVRTDataSource><OGRVRTLayer name=\"half\"><SrcDataSource>" << (tempDir / "half.csv").string()
                     << "</SrcDataSource><SrcLayer>half</SrcLayer><GeometryType>wkbPoint</GeometryType><GeometryField encoding=\"PointFromColumns\" "
                        "x=\"x\" y=\"y\" z=\"z\"/></OGRVRTLayer></OGRVRTDataSource>";
  const std::string peer = (tempDir / "peer.tif").string();
  char extent[256];
  std::snprintf(extent, sizeof extent, "-txe 0 %.6f -tye %.6f 0 -outsize %d %d", dsm0.cols * s, height, dsm0.cols,
                dsm0.rows);
  ASSERT_TRUE(runCommandChecked("gdal_grid -q -a invdistnn:power=1:radius=0.085:max_points=64:nodata=-10000 " +
                                std::string(extent) + " -ot Float32 -l half '" + vrt + "' '" + peer + "'"));
  const Raw theirs = readRaster(peer);
  ASSERT_EQ(theirs.rows, dsm0.rows);
  double plo = 0, phi = 0;
  const double peerRmse = rmse(theirs.values, plo, phi);
  std::cout << "gdal_grid invdistnn on the same half: held-out RMSE " << peerRmse * 1000 << " mm\n";
  EXPECT_LE(ourRmse, 1.5 * peerRmse);
}
