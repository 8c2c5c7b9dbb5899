#include <gtest/gtest.h>

#include "testing/Command.h"
#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "EmulatedPyramids.h"
#include "FakeDevice.h"
#include "RunSettings.h"
#include "kwarel_densify/ClusterProcessing.h"
#include "SyntheticBlock.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_densify/Errors.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_dsm/Utilities.h"

using namespace kwarel;
using namespace kwarel::densify;
using namespace kwarel::densify::testing;

namespace {

std::filesystem::path freshFolder() {
  const auto dir = std::filesystem::temp_directory_path() / dsm::makeUniqueName("densify-test-%%%%%%%%");
  std::filesystem::create_directories(dir);
  return dir;
}

// A ground plane with a raised block (a 4 m step over x >= 13.6 m) seen by a 3 x 6 nadir block.
struct Scene {
  SyntheticBlock block;
  std::vector<camera::CameraParameter> records;
  std::vector<Eigen::Vector3f> seeds;
  std::vector<std::vector<uint64_t>> visibility;
  // Camera 0's mask excludes its left quarter.
  int maskedCamera = 0;
  int maskColumns = SyntheticBlock::kWidth / 4;

  static std::vector<TexturedPlane> surfaces() {
    TexturedPlane upper{Eigen::Vector3d(0, 0, 4), Eigen::Vector3d(0, 0, 1)};
    upper.xMin = 13.6;
    return {{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}, upper};
  }

  explicit Scene(int seedCount) : block(surfaces()) {
    for (const CalibCamera& c : block.calib) records.push_back(c.toCameraParameter());
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * 5 + 5.0), uy(-5.0, SyntheticBlock::kSpacing * 2 + 5.0);
    while (static_cast<int>(seeds.size()) < seedCount) {
      const double x = ux(rng), y = uy(rng);
      const Eigen::Vector3f X(static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(block.surfaceAt(x, y).heightAt(x, y)));
      std::vector<uint64_t> seen;
      for (std::size_t c = 0; c < block.cameras.size(); ++c) {
        Vec2f px;
        if (block.cameras.project(c, X, px)) seen.push_back(c);
      }
      if (seen.size() < 3) continue;
      seeds.push_back(X);
      visibility.push_back(seen);
    }
  }

  // Distance of a point to the surface under it (vertical, or to the step's wall near the edge).
  double distanceToSurface(const Point3& p) const {
    const double lower = std::abs(p[2] - 0.0), upper = std::abs(p[2] - 4.0);
    if (p[0] < 13.6) return std::min(lower, std::hypot(13.6 - p[0], p[2] > 4.0 ? p[2] - 4.0 : 0.0) + 0.0 * upper);
    return upper;
  }

  GrayImageProvider gray() const {
    return [this](uint64_t c, GrayImage& image) {
      const cv::Mat& m = block.images[c];
      image.resize(m.rows, m.cols);
      std::copy(m.data, m.data + m.total(), image.data());
      return true;
    };
  }
  ColorImageProvider color() const {
    return [this](uint64_t c, ColorImage& image) {
      const cv::Mat& m = block.images[c];
      image.resize(m.rows, m.cols);
      for (int i = 0; i < m.rows * m.cols; ++i) {
        const uint32_t v = m.data[i];
        image.data()[i] = (v << 16) | (v << 8) | v;
      }
      return true;
    };
  }
  MaskProvider mask() const {
    return [this](uint64_t c, MaskImage& image) {
      if (static_cast<int>(c) != maskedCamera) return false;
      image.setZero(SyntheticBlock::kHeight, SyntheticBlock::kWidth);
      image.leftCols(maskColumns).setConstant(kMaskedPixel);
      return true;
    };
  }
};

Settings syntheticSettings() { return runSettings(1, 160); }

Resources resourcesIn(const std::filesystem::path& folder, uint64_t threads = 2) {
  Resources r;
  r.workspaceFolder = folder;
  r.hostMemory = 8'000'000'000ull;
  r.gpuMemory = 0;
  r.threadCount = threads;
  return r;
}

struct Delivered {
  std::vector<Point3> positions;
  std::vector<Rgb> colors;
  std::vector<std::vector<uint64_t>> cameras;
  std::vector<std::size_t> batchSizes;
  PointsCallback callback() {
    return [this](std::span<const Point3> p, std::span<const Point3> n, std::span<const Rgb> c,
                  std::span<const float> q, std::span<const std::span<const uint64_t>> ids) {
      EXPECT_EQ(n.size(), p.size());
      EXPECT_EQ(c.size(), p.size());
      EXPECT_EQ(q.size(), p.size());
      EXPECT_EQ(ids.size(), p.size());
      batchSizes.push_back(p.size());
      positions.insert(positions.end(), p.begin(), p.end());
      colors.insert(colors.end(), c.begin(), c.end());
      for (const auto& list : ids) cameras.emplace_back(list.begin(), list.end());
    };
  }
};

// A grey image provider that delivers a copy of the picture.
ImageProvider providerOf(const GrayImage& picture) {
  return [picture](std::vector<uint8_t>& pixels, int32_t& width, int32_t& height) {
    pixels.assign(picture.data(), picture.data() + picture.size());
    width = static_cast<int32_t>(picture.cols());
    height = static_cast<int32_t>(picture.rows());
  };
}

}  // namespace

TEST(Densify, SyntheticBlockGivesADenseColouredCloudOnTheSurface) {
  const Scene scene(300);
  const auto folder = freshFolder();
  Delivered out;
  std::string log;
  double lastPercent = -1.0;
  const DensificationTimes times = densify::densify(
      scene.records, scene.seeds, scene.visibility, scene.gray(), scene.color(), scene.mask(), {}, out.callback(),
      syntheticSettings(), resourcesIn(folder), [&](model::LogLevel, const std::string& m) { log += m + "\n"; },
      [&](double p) {
        EXPECT_GE(p, lastPercent);
        lastPercent = p;
      },
      {});
  std::cout << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_GT(times.algorithmSeconds, 0.0);
  EXPECT_DOUBLE_EQ(lastPercent, 100.0);
  ASSERT_FALSE(out.positions.empty());
  EXPECT_GE(out.positions.size(), 10 * scene.seeds.size());
  for (std::size_t b = 0; b < out.batchSizes.size(); ++b) {
    EXPECT_LE(out.batchSizes[b], 1024u);
    if (b + 1 < out.batchSizes.size()) { EXPECT_EQ(out.batchSizes[b], 1024u); }
  }
  // Global camera ids, and points on the true surface within one ground sample at the working level.
  const double gsd = SyntheticBlock::kHeightAbove / SyntheticBlock::kFocal * 2.0;
  std::vector<double> distances;
  for (std::size_t i = 0; i < out.positions.size(); ++i) {
    ASSERT_GE(out.cameras[i].size(), 3u);
    for (uint64_t c : out.cameras[i]) ASSERT_LT(c, scene.records.size());
    distances.push_back(scene.distanceToSurface(out.positions[i]));
  }
  std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
  std::cout << "points " << out.positions.size() << " from " << scene.seeds.size() << " seeds, median distance "
            << distances[distances.size() / 2] << " m (GSD " << gsd << " m)\n";
  EXPECT_LT(distances[distances.size() / 2], gsd);
  // None lies on a masked pixel of camera 0 when it sees it.
  int masked = 0;
  for (std::size_t i = 0; i < out.positions.size(); ++i) {
    const Vec3f X(out.positions[i][0], out.positions[i][1], out.positions[i][2]);
    Vec2f px;
    if (std::find(out.cameras[i].begin(), out.cameras[i].end(), 0u) != out.cameras[i].end() &&
        scene.block.cameras.project(0, X, px) && px.x() < static_cast<float>(scene.maskColumns + 1))
      ++masked;
  }
  EXPECT_EQ(masked, 0);
  // Colours are the grey texture's: equal channels, not all black.
  int grey = 0;
  for (const Rgb& c : out.colors) grey += c[0] == c[1] && c[1] == c[2] && c[0] > 0 ? 1 : 0;
  EXPECT_GT(grey, static_cast<int>(out.colors.size() * 9 / 10));
  // The run's own folder is gone; the caller's folder is empty again.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

namespace {
struct Captured {
  std::vector<std::pair<model::LogLevel, std::string>> lines;
  LogCallback log() {
    return [this](model::LogLevel l, const std::string& m) { lines.emplace_back(l, m); };
  }
  bool has(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second == text; });
  }
};
}  // namespace

// No GPU here: the CUDA runtime's answer fails the run right after validation.
TEST(Densify, GpuRequestedWithoutADevice) {
  const Scene scene(50);
  const auto folder = freshFolder();
  Captured log;
  Resources r = resourcesIn(folder);
  r.useGPU = true;
  r.gpuMemory = 8'000'000'000ull;
  try {
    densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, {}, [](auto...) {},
                     syntheticSettings(), r, log.log(), {}, {});
    FAIL();
  } catch (const GpuUnavailableError& e) {
    EXPECT_NE(std::string(e.what()).find("Cuda runtime error: \"cudaError"), std::string::npos) << e.what();
    EXPECT_TRUE(e.status() == 35 || e.status() == 100) << e.status();
  }
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().second, "Arguments validated.");
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

// A caller's exception comes back as itself after one Error line; the run folder is removed.
TEST(Densify, CallbackExceptionsReachTheCallerUnchanged) {
  const Scene scene(120);
  const auto folder = freshFolder();
  struct Case {
    const char* name;
    bool throwInGray, throwInPoints, throwInRoi;
  };
  for (const Case& c : {Case{"gray", true, false, false}, Case{"points", false, true, false},
                        Case{"roi", false, false, true}}) {
    Captured log;
    GrayImageProvider gray = scene.gray();
    if (c.throwInGray) gray = [](uint64_t, GrayImage&) -> bool { throw std::out_of_range("no photo"); };
    RegionOfInterest roi;
    int roiCalls = 0;
    // The region test first runs on the seeds (calling thread), then on the points (workers).
    if (c.throwInRoi)
      roi = [&roiCalls, n = scene.seeds.size()](const Eigen::Vector3f&) -> bool {
        if (__atomic_add_fetch(&roiCalls, 1, __ATOMIC_RELAXED) > static_cast<int>(n) + 100)
          throw std::out_of_range("region service down");
        return true;
      };
    PointsCallback points = [&](auto...) {
      if (c.throwInPoints) throw std::out_of_range("disk full");
    };
    EXPECT_THROW(densify::densify(scene.records, scene.seeds, scene.visibility, gray, {}, {}, roi, points,
                                  syntheticSettings(), resourcesIn(folder), log.log(), {}, {}),
                 std::out_of_range)
        << c.name;
    EXPECT_TRUE(log.has("Exception thrown in callback or sink. Re-throwing")) << c.name;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.name;
  }
  std::filesystem::remove_all(folder);
}

TEST(Densify, CancelledAtTheFirstCheck) {
  const Scene scene(50);
  const auto folder = freshFolder();
  Captured log;
  EXPECT_THROW(densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, {},
                                [](auto...) {}, syntheticSettings(), resourcesIn(folder), log.log(), {},
                                [] { return true; }),
               UserCanceled);
  EXPECT_TRUE(log.has("Cancelled by user"));
  EXPECT_FALSE(log.has("Checking input seeds reprojections..."));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

// Everything outside the region: the cluster delivers nothing and the run still succeeds.
TEST(Densify, AllPointsFilteredOut) {
  const Scene scene(120);
  const auto folder = freshFolder();
  Captured log;
  int calls = 0;
  // Seeds stay (every camera looks at the region with threshold 0), generated points go.
  Settings s = syntheticSettings();
  std::atomic<int> tests{0};
  const RegionOfInterest roi = [&, n = scene.seeds.size()](const Eigen::Vector3f&) {
    return ++tests <= static_cast<int>(n);
  };
  densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, roi,
                   [&](auto...) { ++calls; }, s, resourcesIn(folder), log.log(), {}, {});
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.has("colorizing 0 points..."));
  EXPECT_TRUE(log.has("Scene [1/1] colorized 0 points."));
  EXPECT_TRUE(log.has("Densification finished with success."));
  std::filesystem::remove_all(folder);
}

// The peer's dense baseline on the same views: OpenCV's semi-global matcher on cameras 0 and 1,
// which form a rectified pair (same orientation and lens, 13.6 m apart along the image rows).
TEST(Densify, SyntheticBlockBesideSemiGlobalMatching) {
  const Scene scene(300);
  const auto folder = freshFolder();
  Delivered out;
  densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, {}, out.callback(),
                   syntheticSettings(), resourcesIn(folder), {}, {}, {});
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(out.positions.empty());
  std::vector<double> ours;
  for (const Point3& p : out.positions) ours.push_back(scene.distanceToSurface(p));
  const cv::Mat& left = scene.block.images[0];
  const cv::Mat& right = scene.block.images[1];
  const auto sgbm = cv::StereoSGBM::create(128, 96, 7, 8 * 49, 32 * 49, 1, 0, 10, 100, 2, cv::StereoSGBM::MODE_SGBM);
  cv::Mat disparity;
  sgbm->compute(left, right, disparity);
  const auto& cam = scene.block.cameras;
  const double f = cam.focalLength(0), cx = cam.principalPoint(0).x(), cy = cam.principalPoint(0).y();
  std::vector<double> peer;
  for (int y = 0; y < disparity.rows; ++y)
    for (int x = 0; x < disparity.cols; ++x) {
      const double d = disparity.at<int16_t>(y, x) / 16.0;
      if (d <= 128.0) continue;  // invalid or outside the search range
      const double depth = f * SyntheticBlock::kSpacing / d;
      const Eigen::Vector3f C = cam.center(0);
      // Nadir: x right = world x, y down = world -y.
      const Point3 X{static_cast<float>(C.x() + (x - cx) * depth / f), static_cast<float>(C.y() - (y - cy) * depth / f),
                     static_cast<float>(C.z() - depth)};
      peer.push_back(scene.distanceToSurface(X));
    }
  ASSERT_GT(peer.size(), 10000u);
  auto quantile = [](std::vector<double> v, double q) {
    const std::size_t k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
  };
  const double gsd = SyntheticBlock::kHeightAbove / SyntheticBlock::kFocal * 2.0;
  std::cout << "distance to the surface, median / 90th: ours " << quantile(ours, 0.5) << " / " << quantile(ours, 0.9)
            << " m over " << ours.size() << " points; StereoSGBM " << quantile(peer, 0.5) << " / "
            << quantile(peer, 0.9) << " m over " << peer.size() << " pixels of one pair\n";
  RecordProperty("ours_p90_m", std::to_string(quantile(ours, 0.9)));
  RecordProperty("sgbm_p90_m", std::to_string(quantile(peer, 0.9)));
  // The fronto-parallel ground gives the matcher exact whole disparities; both stay within one
  // ground sample for nine points in ten.
  EXPECT_LT(quantile(ours, 0.9), gsd);
  EXPECT_LT(quantile(peer, 0.9), gsd);
}

// A budget for about eight cameras: the scene is cut into clusters, each delivered in turn with
// the caller's camera ids; the logged settings and parameters are JSON to an outside reader.
TEST(Densify, PartitionedSceneAndItsLoggedJson) {
  const Scene scene(300);
  const auto folder = freshFolder();
  Settings s = syntheticSettings();
  s.partitionInputScene = true;
  Resources r = resourcesIn(folder);
  const Parameters p = makeParameters(s, model::NoOp(), scene.records, {}, {}, model::NoOpBool<true>(), r);
  const uint64_t base = forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(p).first;
  for (r.hostMemory = base + 1'000'000;; r.hostMemory += 1'000'000) {
    try {
      if (predictMaxClusterSize(scene.records, p, r) >= 8) break;
    } catch (const HostMemoryError&) {
    }
  }
  Captured log;
  Delivered out;
  densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, {}, out.callback(), s, r,
                   log.log(), {}, {});
  const auto summary = std::find_if(log.lines.begin(), log.lines.end(),
                                    [](const auto& l) { return l.second.rfind("Created ", 0) == 0; });
  ASSERT_NE(summary, log.lines.end());
  std::cout << summary->second;
  EXPECT_EQ(summary->second.rfind("Created 1 clusters", 0), std::string::npos);
  EXPECT_GT(out.positions.size(), 10 * scene.seeds.size());
  std::set<uint64_t> cameras;
  for (const auto& ids : out.cameras) cameras.insert(ids.begin(), ids.end());
  EXPECT_EQ(*cameras.rbegin(), scene.records.size() - 1);  // global ids, not local ones
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no python3 to read the logged JSON";
  const auto file = folder / "lines.txt";
  {
    std::ofstream lines(file);
    for (const auto& [level, text] : log.lines)
      if (text.rfind("Settings: ", 0) == 0 || text.rfind("Parameters: ", 0) == 0 || text.rfind("Resources: ", 0) == 0)
        lines << text.substr(text.find(' ') + 1) << "\x1e";
  }
  const std::string script =
      "import json,sys;r=[json.loads(t) for t in open(sys.argv[1]).read().split(chr(30)) if t.strip()];"
      "print(r[0]['hostMemory'] > 0, r[1]['partitionInputScene'], r[2]['cluster']['maxClusterSize'] >= 8,"
      " r[2]['init']['entropyThresholdUpperBound'])";
  EXPECT_EQ(tillora::testing::runCommand("/usr/bin/python3 -c \"" + script + "\" " + file.string()),
            "True True True 0.019999980926513672\n");
  std::filesystem::remove_all(folder);
}

namespace {
// The cluster scene of the whole synthetic block, as the cluster set extracts it.
ClusterScene clusterOf(const Scene& scene) {
  ClusterScene c;
  for (const CalibCamera& camera : scene.block.calib) c.cameras.push_back(camera);
  for (std::size_t i = 0; i < c.cameras.size(); ++i) {
    c.globalCameraIds.push_back(i);
    c.localCameraIndex.emplace(i, static_cast<uint16_t>(i));
    const GrayImageProvider gray = scene.gray();
    c.grayImageFetchers.push_back([gray, i](std::vector<uint8_t>& pixels, int32_t& width, int32_t& height) {
      GrayImage m;
      gray(i, m);
      pixels.assign(m.data(), m.data() + m.size());
      width = static_cast<int32_t>(m.cols());
      height = static_cast<int32_t>(m.rows());
    });
  }
  c.seedCameraOffsets = {0};
  for (std::size_t s = 0; s < scene.seeds.size(); ++s) {
    c.seedPositions.push_back({scene.seeds[s].x(), scene.seeds[s].y(), scene.seeds[s].z()});
    for (uint64_t cam : scene.visibility[s]) c.seedCameras.push_back(static_cast<uint16_t>(cam));
    c.seedCameraOffsets.push_back(static_cast<int32_t>(c.seedCameras.size()));
  }
  return c;
}

template <typename Backend>
ClusterScene processOn(const Scene& scene, Backend& backend, const std::filesystem::path& folder) {
  ClusterScene c = clusterOf(scene);
  Parameters p;
  p.image.minImageSize = 160;
  const CameraLuts luts = computeLuts(2, c.cameras);
  model::ProgressTask task("expansion");
  uint64_t peaks[2] = {0, 0};
  const LogCallback log = model::NoOp();
  const CancelCallback cancel = model::NoOpBool<false>();
  const ProgressCallback progress = model::NoOp();
  processCluster(2, folder, p, c, *makePerspectiveCameraSet(c.cameras), luts, log, cancel, progress, task,
                 backend.buffers, *backend.images, peaks);
  EXPECT_GT(peaks[0], 0u);
  return c;
}
}  // namespace

// The GPU back end, on a device emulated on the host, processes the cluster as the CPU one does.
TEST(ProcessCluster, GpuBackEndOnTheFakeDeviceMatchesTheCpu) {
  const Scene scene(200);
  const auto folder = freshFolder();
  CpuScoreBackend cpu;
  const ClusterScene a = processOn(scene, cpu, folder);
  patchscores::testing::FakeDevice device;
  EmulatedGpuScoreBackend gpu(1, device);  // threshold 1: every batch on the device kernels
  const ClusterScene b = processOn(scene, gpu, folder);
  EXPECT_GT(device.launches, 0);
  ASSERT_GT(a.points.size(), 10000u);
  EXPECT_NEAR(static_cast<double>(b.points.size()), static_cast<double>(a.points.size()), 0.1 * a.points.size());
  std::vector<double> d;
  for (const Point3& p : b.points) d.push_back(scene.distanceToSurface(p));
  std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
  EXPECT_LT(d[d.size() / 2], 0.05);
  EXPECT_TRUE(std::filesystem::is_empty(folder));  // the store file is removed
  std::filesystem::remove_all(folder);
}

// The GPU back end builds its pyramids with the device's downscaling and soft rank filter; on the
// emulated device every level equals the CPU back end's, for both anchors, with and without the filter.
TEST(LoadImagePyramids, GpuBackEndLevelsEqualTheCpu) {
  const int rows = 75, cols = 101;
  std::mt19937 random(7);
  GrayImage picture(rows, cols);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x)
      picture(y, x) = static_cast<uint8_t>((x * 3 + y * 5) % 200 + random() % 40);
  const std::vector<ImageProvider> fetchers(2, providerOf(picture));
  const std::vector<std::pair<int32_t, int32_t>> sizes(2, {cols, rows});
  for (const InterpAnchor anchor : {InterpAnchor::Center, InterpAnchor::TopLeft}) {
    for (const std::optional<int32_t> window : {std::optional<int32_t>(7), std::optional<int32_t>()}) {
      SCOPED_TRACE(::testing::Message() << "anchor " << static_cast<int>(anchor) << ", window " << window.value_or(0));
      ScoreParameters score;
      score.anchor = anchor;
      score.imageLevel = 1;
      ImageParameters image;
      image.minImageSize = 10;
      image.softRankFilterWindow = window;
      image.downscalingKernel = anchor == InterpAnchor::Center ? std::vector<int>{1, 4, 6, 4, 1}
                                                               : std::vector<int>{1, 3, 3, 1};
      CpuScoreBackend cpu;
      loadImagePyramids(2, score, image, sizes, fetchers, *cpu.images, {});
      patchscores::testing::FakeDevice device;
      EmulatedGpuImageSet gpu(device);
      loadImagePyramids(2, score, image, sizes, fetchers, gpu, {});
      const auto& levels = cpu.images->images;
      ASSERT_EQ(levels.size(), 2u * pyramidLevelCount(cols, rows, 1, 10));
      ASSERT_GT(levels.size(), 4u);
      ASSERT_EQ(device.arrays.size(), levels.size());
      std::size_t k = 0;
      for (const auto& [id, pixels] : device.arrays) {
        EXPECT_EQ(device.sizes[id], std::make_pair(cpu.images->widths[k], cpu.images->heights[k]));
        EXPECT_EQ(pixels, levels[k]) << "level " << k;
        ++k;
      }
    }
  }
  // The back end's own routines are the device kernels: without a CUDA device they fail instead of
  // quietly falling back to the host.
  if (!patchscores::gpuDeviceAvailable()) {
    patchscores::testing::FakeDevice device;
    GpuScoreBackend gpu(1, device);
    ImageParameters image;
    image.minImageSize = 10;
    // (Built with the CUDA compiler the device buffers fail to allocate; without it the kernels
    // answer as the runtime does with no driver.)
    EXPECT_ANY_THROW(
        loadImagePyramids(2, ScoreParameters{}, image, sizes, fetchers, *gpu.images, {}));
    EXPECT_TRUE(device.arrays.empty());
  }
}

// The load checks its inputs before it fetches anything; a builder fetches its image, then the host
// routines check the thread count; each finished camera reports its share of the load.
TEST(LoadImagePyramids, ChecksInOrderAndReportsEveryCamera) {
  GrayImage picture(40, 60);
  picture.setConstant(90);
  struct Case {
    const char* name;
    std::size_t sizes, providers;
    int threads;
    std::optional<int32_t> window;
    const char* error;  // nullptr: the load succeeds
    int fetches;
  };
  const Case cases[] = {
      {"three sizes, two providers", 3, 2, 2, {}, "mismatching number of image providers and image dimensions", 0},
      {"mismatch and a negative thread count", 3, 2, -1, {}, "mismatching number of image providers and image dimensions", 0},
      {"negative thread count", 2, 2, -1, {}, "Invalid threads count", 1},
      {"window wider than the image", 2, 2, 2, 61, "Image got downsampled too much for soft rank filter.", 1},
      {"four cameras", 4, 4, 0, 7, nullptr, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fetched = 0;
    const ImageProvider provide = providerOf(picture);
    const std::vector<ImageProvider> fetchers(c.providers, [&](std::vector<uint8_t>& pixels, int32_t& w, int32_t& h) {
      ++fetched;
      provide(pixels, w, h);
    });
    const std::vector<std::pair<int32_t, int32_t>> sizes(c.sizes, {60, 40});
    ImageParameters image;
    image.multiscale = false;
    image.softRankFilterWindow = c.window;
    std::vector<double> reported;
    CpuScoreBackend cpu;
    const auto load = [&] {
      loadImagePyramids(c.threads, ScoreParameters{}, image, sizes, fetchers, *cpu.images,
                        [&](double step) { reported.push_back(step); });
    };
    if (c.error) {
      try {
        load();
        ADD_FAILURE() << "no error";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
      EXPECT_TRUE(reported.empty());
    } else {
      load();
      EXPECT_EQ(reported, std::vector<double>(4, 0.25));
      EXPECT_EQ(cpu.images->images.size(), 4u);  // one level each without multiscale
      // An empty progress function is replaced by one that does nothing.
      EXPECT_NO_THROW(loadImagePyramids(c.threads, ScoreParameters{}, image, sizes, fetchers, *cpu.images, {}));
    }
    EXPECT_EQ(fetched, c.error ? c.fetches : 2 * c.fetches);
  }
}

// A builder takes exactly width x height bytes from its provider: extra bytes are left out, and a
// provider that delivers fewer bytes than its size is refused instead of read past its end.
TEST(LoadImagePyramids, BuildersTakeExactlyTheProvidersImageSize) {
  const std::vector<std::pair<int32_t, int32_t>> sizes(1, {6, 4});
  ImageParameters image;
  image.multiscale = false;
  image.softRankFilterWindow.reset();
  ScoreParameters score;
  score.imageLevel = 0;  // the level is the provider's image itself
  for (const int extra : {5, 0, -1}) {
    SCOPED_TRACE(extra);
    const std::vector<ImageProvider> providers(1, [extra](std::vector<uint8_t>& pixels, int32_t& w, int32_t& h) {
      w = 6;
      h = 4;
      pixels.resize(static_cast<std::size_t>(24 + extra));
      for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(10 * i);
    });
    CpuScoreBackend cpu;
    const auto load = [&] { loadImagePyramids(1, score, image, sizes, providers, *cpu.images, {}); };
    if (extra < 0) {
      EXPECT_THROW(load(), std::invalid_argument);
      continue;
    }
    load();
    ASSERT_EQ(cpu.images->images.size(), 1u);
    EXPECT_EQ(cpu.images->widths, std::vector<int>{6});
    EXPECT_EQ(cpu.images->heights, std::vector<int>{4});
    ASSERT_EQ(cpu.images->images[0].size(), 24u);
    EXPECT_EQ(cpu.images->images[0][23], 230);
  }
}

// A stricter filled-cell count than the fewest cameras of a patch: every delivered point has at
// least that many cameras, and the visibility filter's consistency check holds.
TEST(Densify, MinNoMatchAboveTheProjectionCount) {
  const Scene scene(200);
  const auto folder = freshFolder();
  Settings s = syntheticSettings();
  s.minNoMatch = 5;
  Delivered out;
  densify::densify(scene.records, scene.seeds, scene.visibility, scene.gray(), {}, {}, {}, out.callback(), s,
                   resourcesIn(folder), {}, {}, {});
  ASSERT_FALSE(out.positions.empty());
  for (const auto& ids : out.cameras) ASSERT_GE(ids.size(), 5u);
  std::filesystem::remove_all(folder);
}
