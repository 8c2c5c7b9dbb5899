/*
 * Checks the building blocks of a densification run one at a time: settings and their JSON form,
 * argument checks, the workspace and the seeds file, clusters, seed filters, memory forecasts,
 * colouring, delivery and patch filtering. Most scenes come from the same four cameras, so
 * expected pixels and depths can be worked out from one simple geometry. Tests that write files
 * make their own temporary folder and remove it at the end. Scenes and workspaces delete what they
 * put on disk when they are destroyed, which is why several tests use inner blocks and look at the
 * folder afterwards.
 */
#include <gtest/gtest.h>

#include "testing/Command.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "CameraTestSupport.h"
#include "RunSettings.h"
#include "kwarel_densify/ClusterProcessing.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_densify/PatchFiltering.h"

using namespace kwarel;
using namespace kwarel::densify;

namespace {

// The caller owns the folder: it stays on disk until the test's own remove_all.
std::filesystem::path freshFolder() {
  const auto dir = std::filesystem::temp_directory_path() / dsm::makeUniqueName("densify-pieces-%%%%%%%%");
  std::filesystem::create_directories(dir);
  return dir;
}

// Four 400 x 300 pinhole cameras 100 m above the origin, 10 m apart.
std::vector<camera::CameraParameter> fourCameras() {
  // Focal length 300 at a height of 100 m makes one metre three pixels on the ground, with the
  // image centre at (200, 150). The tests below rely on this to place points inside or outside an
  // image.
  const PerspectiveCamera0 lens(300.0, 200.0, 150.0, 400, 300);
  std::vector<camera::CameraParameter> records;
  for (int i = 0; i < 4; ++i)
    records.push_back(densify::testing::makeCamera(lens, {M_PI, 0.0, 0.0, 10.0 * i, 0.0, 100.0}).toCameraParameter());
  return records;
}

Settings defaults() { return densify::testing::runSettings(1, 512); }

}  // namespace

TEST(SettingsJson, DefaultParametersAndTheirWords) {
  std::ostringstream text;
  // The stream width selects an indentation of four spaces. Without it the same operator writes a
  // single line, as the Resources check further down shows. Object keys come out sorted, which is
  // why "cluster" is first.
  text << std::setw(4) << Parameters();
  const nlohmann::json j = nlohmann::json::parse(text.str());
  EXPECT_EQ(text.str().substr(0, 15), "{\n    \"cluster\"");
  EXPECT_EQ(j["exp"]["minExpansionRate"], -1.0);
  EXPECT_EQ(j["exp"]["qualityMetrics"], "entropyLevel");
  EXPECT_FALSE(j["exp"].contains("neighborOffsets"));
  // A depth limit that is not set is written as -1.0 and not left out; the MakeParameters test
  // sees the unset member itself as false.
  EXPECT_EQ(j["filter"]["maxDepth"], -1.0);
  EXPECT_EQ(j["image"]["softRankFilterWindow"], 7);
  EXPECT_EQ(j["image"]["downscalingKernel"], nlohmann::json({1, 4, 6, 4, 1}));
  EXPECT_EQ(j["init"]["maxCandidateRefCam"], 5);
  EXPECT_EQ(j["init"]["camSelectionMethod"], "first");
  // The member is a float and JSON numbers are doubles, so 0.7 appears with its single-precision
  // error. A comparison with the double 0.7 would fail.
  EXPECT_EQ(j["init"]["znccThreshold"].get<double>(), 0.699999988079071);
  EXPECT_EQ(j["opt"]["diffMethod"], "exact");
  EXPECT_FALSE(j["opt"].contains("functionTolerance"));
  EXPECT_EQ(j["score"]["dMethod"], "mad");
  EXPECT_EQ(j["score"]["anchor"], "center");
  std::ostringstream compact;
  Resources r;
  r.hostMemory = 5;
  compact << r;
  EXPECT_EQ(compact.str(), "{\"gpuMemory\":0,\"hostMemory\":5,\"useGPU\":false}");
  Parameters bad;
  // A value outside the enumeration has no word to write, so the conversion must throw and not
  // emit a number. The exception types differ: the quality method raises a runtime_error, the
  // derivative method below a logic_error with the value in its text.
  bad.exp.qualityMetrics = static_cast<QualityMethod>(7);
  EXPECT_THROW(nlohmann::json(bad).dump(), std::runtime_error);
  bad = Parameters();
  bad.opt.diffMethod = static_cast<DiffMethod>(9);
  try {
    (void)nlohmann::json(bad);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "unknown DiffMethos enumeration value (9)");
  }
}

TEST(MakeParameters, FromSettings) {
  const auto cameras = fourCameras();
  std::vector<std::string> lines;
  LogCallback log = [&](model::LogLevel, const std::string& m) { lines.push_back(m); };
  Settings s = defaults();
  s.imageScale = 257;
  s.multiScale = false;
  s.regularizedMultiscale = true;
  const Parameters p = makeParameters(s, log, cameras, {}, {}, model::NoOpBool<true>(), Resources());
  EXPECT_EQ(p.score.imageLevel, 1);
  // Regularisation across scales was asked for, but with multiscale off there is nothing to
  // regularise, so the request is dropped without an error.
  EXPECT_FALSE(p.init.regularize);
  // Zero stands for no partitioning: the whole scene becomes one cluster.
  EXPECT_EQ(p.cluster.maxClusterSize, 0u);
  EXPECT_FALSE(p.filter.maxDepth);
  const nlohmann::json j = p;
  // This is the float 0.02 widened to double, so the digits are exact and not a rounding
  // tolerance.
  EXPECT_EQ(j["init"]["entropyThreshold"].get<double>(), 0.019999999552965164);
  EXPECT_EQ(j["init"]["entropyThresholdUpperBound"].get<double>(), 0.019999980926513672);
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // also fixes the form of the line: compact JSON with its keys in sorted order.
  EXPECT_EQ(lines[0].rfind("Settings: {\"depthLimitPercentile\":", 0), 0u);
}

// Values that used to divide by zero or shift out of range are refused, naming the member.
TEST(MakeParameters, RefusesValuesTheEngineCannotUse) {
  const auto cameras = fourCameras();
  struct Case {
    int32_t pointDensity, minImageSize, imageScale;
    const char* member;
  };
  // The last row is about a combination: a density of 2^20 with a scale of 12, where 2^20 * 2^12 =
  // 2^32 no longer fits 32 bits. The error has to name imageScale there, not pointDensity.
  for (const Case& c : {Case{0, 512, 1, "pointDensity"}, Case{-2, 512, 1, "pointDensity"},
                        Case{2, 0, 1, "minImageSize"}, Case{2, 512, 31, "imageScale"},
                        Case{1 << 20, 512, 12, "imageScale"}}) {
    Settings s = defaults();
    s.pointDensity = c.pointDensity;
    s.minImageSize = c.minImageSize;
    s.imageScale = c.imageScale;
    try {
      makeParameters(s, model::NoOp(), cameras, {}, {}, model::NoOpBool<true>(), Resources());
      ADD_FAILURE() << c.member;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
    }
  }
}

TEST(Errors, Messages) {
  EXPECT_STREQ(ImageProviderError(0).what(), "Error reading image 0");
  // The sizes are passed as rows, then columns, the expected pair before the delivered one.
  // Swapping the pairs would still compile, since all are plain numbers.
  EXPECT_STREQ(ImageProviderResolutionError(3, 3000, 4000, 1500, 2000).what(),
               "Error reading image 3: resolution does not match corresponding camera resolution: expected "
               "(3000,4000) vs actual (1500, 2000)");
  EXPECT_STREQ(MaskProviderResolutionError(3, 3000, 4000, 1500, 2000).what(),
               "Error reading mask 3: resolution does not match corresponding camera resolution: expected "
               "(3000,4000) vs actual (1500, 2000)");
  // Memory is reported in decimal megabytes with six places, so a single byte is still visible: 1
  // / 1,000,000 = 0.000001.
  EXPECT_STREQ(GPUMemoryError(1, 0, 0).what(), "Insufficient GPU memory requirement 0.000001MB");
  EXPECT_STREQ(HostMemoryError(8'000'000'000ull, 0, 0).what(), "Insufficient Host memory requirement 8000.000000MB");
  // The numeric code is not part of the text, only the name of the runtime error.
  EXPECT_STREQ(GpuUnavailableError(35, "cudaErrorInsufficientDriver").what(),
               "No available GPU device could be obtained. Cuda runtime error: \"cudaErrorInsufficientDriver\"");
  EXPECT_STREQ(IOError("").what(), "IO-error on file \"\"");
  EXPECT_STREQ(UserCanceled().what(), "Densification stopped on user request");
}

TEST(ValidateArguments, RefusalsInOrder) {
  const auto cameras = fourCameras();
  const auto folder = freshFolder();
  Resources r;
  r.workspaceFolder = folder;
  GrayImageProvider gray = [](uint64_t, GrayImage&) { return true; };
  struct Case {
    std::vector<camera::CameraParameter> cameras;
    std::vector<Eigen::Vector3f> positions;
    std::vector<std::vector<uint64_t>> ids;
    bool gray;
    std::string message;
  };
  const Eigen::Vector3f X(0, 0, 0);
  // The rows also fix which check wins when several inputs are bad. Seeds with neither points nor
  // camera lists are reported for the missing lists, and an id out of range is reported only if a
  // gray provider is present: the last row has both faults and names the provider.
  const std::vector<Case> cases{
      {{}, {X}, {{0}}, true, "There are no cameras"},
      {cameras, {}, {}, true, "Invalid seedPoints. No matching cameras found"},
      {cameras, {X}, {}, true, "Invalid seedPoints. No matching cameras found"},
      {cameras, {}, {{0}}, true, "Invalid seedPoints. No points in the sparse pointcloud"},
      {cameras, {X, X}, {{0}}, true, "Inconsistent seedPoints. Every point needs visibleCamerasIdsEndIndex"},
      {cameras, {X}, {{0, 4}}, true, "Invalid seedPoints. Camera id out of range"},
      {cameras, {X}, {{0}}, false, "Gray image provider have to be initialized."},
      {cameras, {X}, {{0, 4}}, false, "Gray image provider have to be initialized."},
  };
  for (const Case& c : cases) {
    // Made anew for each case because validateArguments can fill empty callbacks with defaults, so
    // a set shared between cases could carry one case's result into the next.
    ColorImageProvider color;
    MaskProvider mask;
    RegionOfInterest roi;
    LogCallback log;
    CancelCallback cancel;
    ProgressCallback progress;
    try {
      validateArguments(c.cameras, c.positions, c.ids, c.gray ? gray : GrayImageProvider(), color, mask, roi, log,
                        cancel, progress, r);
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  ColorImageProvider color;
  MaskProvider mask;
  RegionOfInterest roi;
  LogCallback log;
  CancelCallback cancel;
  ProgressCallback progress;
  // A seed whose camera list is empty is accepted. The callbacks were passed in empty and come
  // back usable: no colour image for any camera, no limit on the region, and no cancellation.
  validateArguments(cameras, {X}, {{}}, gray, color, mask, roi, log, cancel, progress, r);
  ColorImage image;
  EXPECT_FALSE(color(0, image));
  EXPECT_TRUE(roi(X));
  EXPECT_FALSE(cancel());
  // The temporary stream is closed at the end of the statement, so the regular file is on disk
  // before its path is tried as a folder.
  std::ofstream(folder / "file") << "x";
  r.workspaceFolder = folder / "file";
  try {
    validateArguments(cameras, {X}, {{}}, gray, color, mask, roi, log, cancel, progress, r);
    ADD_FAILURE() << "a file is no workspace folder";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(e.what(), "Invalid workspace folder path \"" + (folder / "file").string() + "\"");
  }
  std::filesystem::remove_all(folder);
}

TEST(Workspace, OwnFolderRemovedAndRefusedUnderAFile) {
  const auto folder = freshFolder();
  std::filesystem::path a, b;
  {
    // Both workspaces live at the same time under one parent with one prefix, so only the
    // generated part of the name keeps them apart.
    const Workspace one = makeWorkspace(folder.string(), "kwarel-densify");
    const Workspace two = makeWorkspace(folder.string(), "kwarel-densify");
    a = one.path();
    b = two.path();
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::filesystem::exists(a / "testWrite"));
    // Fixes the length of the name: the prefix, then twice a hyphen and four characters, 14 + 10 =
    // 24.
    EXPECT_EQ(a.filename().string().size(), std::string("kwarel-densify-hhhh-hhhh").size());
  }
  // Leaving the block destroyed both workspaces and their folders with the test file in them. The
  // parent was given by the caller and stays, as the next steps use it.
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_FALSE(std::filesystem::exists(b));
  // The folder is given in UTF-8: the workspace is made inside that very folder.
  const std::filesystem::path accented = folder / std::filesystem::path(u8"Feld \u00dcber-S\u00fcd");
  std::filesystem::create_directory(accented);
  {
    // The function takes a plain std::string, so the UTF-8 bytes are copied over one by one.
    // Asking the path for its narrow string would give the platform's own encoding, which need not
    // be UTF-8.
    const std::u8string utf8 = accented.u8string();
    const Workspace inside = makeWorkspace(std::string(utf8.begin(), utf8.end()), "kwarel-densify");
    EXPECT_EQ(inside.path().parent_path(), accented);
    EXPECT_TRUE(std::filesystem::exists(inside.path() / "testWrite"));
  }
  // A regular file where the folder should be: creation fails (ENOTDIR), the message quotes the input.
  std::ofstream(folder / "plain") << "x";
  const std::string input = (folder / "plain").string();
  try {
    makeWorkspace(input, "kwarel-densify");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "Could not initialize workspace folder in \"" + input + "\"");
  }
  std::filesystem::remove_all(folder);
}

TEST(PyramidLevelCount, RuleAndRefusals) {
  // The longer side decides. From level 1 on, 4000 pixels become 2000, 1000 and 500, and 500 still
  // meets the minimum, so there are three levels.
  EXPECT_EQ(pyramidLevelCount(4000, 3000, 1, 500), 3);
  // A side equal to the minimum is enough, and the shorter side of 300 does not matter.
  EXPECT_EQ(pyramidLevelCount(512, 300, 0, 512), 1);
  // At level 1 the 512 pixels have shrunk to 256, below the minimum, so not even one level is
  // left. That is an error and not a count of 0.
  EXPECT_THROW(pyramidLevelCount(512, 300, 1, 512), std::invalid_argument);
  EXPECT_THROW(pyramidLevelCount(400, 300, 0, 512), std::invalid_argument);
}

namespace {
std::unique_ptr<GlobalScene> sceneOf(const std::filesystem::path& folder,
                                     const std::vector<camera::CameraParameter>& cameras,
                                     std::vector<Eigen::Vector3f> positions, std::vector<std::vector<uint64_t>> ids) {
  // Built first, because the camera lists it reads are moved away in the next statement. Every
  // provider of this scene answers false, so a gray fetch fails while colour images and masks are
  // simply absent.
  CameraGraph graph = buildCameraGraph(cameras.size(), ids, 1);
  return makeGlobalScene(folder, cameras, std::move(graph), std::move(positions), std::move(ids),
                         [](uint64_t, GrayImage&) { return false; }, model::NoOpBool<false>(),
                         model::NoOpBool<false>());
}

// Calls a scene's grey fetcher; answers the pixels, (width, height) through its out-parameters.
std::vector<uint8_t> fetchGray(const GlobalScene& scene, std::size_t camera, int32_t& width, int32_t& height) {
  std::vector<uint8_t> pixels;
  scene.grayImageFetchers.at(camera)(pixels, width, height);
  return pixels;
}
std::vector<uint8_t> fetchGray(const GlobalScene& scene, std::size_t camera) {
  int32_t width = -1, height = -1;
  return fetchGray(scene, camera, width, height);
}

// What a colour or mask fetcher hands back: the pixels and (rows, cols).
template <typename T>
struct Fetched {
  std::vector<T> pixels{T(7)};  // not empty, so that emptying shows
  // Start values that cannot be mistaken for a result: the fetcher has to write the size itself,
  // even when there is no image.
  uint64_t rows = 99;
  uint64_t cols = 99;
};
Fetched<uint32_t> fetchColor(const GlobalScene& scene, std::size_t camera) {
  Fetched<uint32_t> f;
  scene.colorImageFetchers.at(camera)(f.pixels, f.rows, f.cols);
  return f;
}
Fetched<MaskPixelValue> fetchMask(const GlobalScene& scene, std::size_t camera) {
  Fetched<MaskPixelValue> f;
  scene.maskFetchers.at(camera)(f.pixels, f.rows, f.cols);
  return f;
}
}  // namespace

TEST(GlobalScene, SeedsFileLayoutAndReadBack) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();
  const std::vector<Eigen::Vector3f> positions{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // The middle seed has no cameras. Its place is kept, so its start and end offsets are equal: 0,
  // 2, 2, 5.
  const std::vector<std::vector<uint64_t>> ids{{0, 1}, {}, {3, 2, 1}};
  {
    const std::unique_ptr<GlobalScene> scene = sceneOf(folder, cameras, positions, ids);
    const auto file = folder / "globalSeeds.dat";
    ASSERT_TRUE(std::filesystem::exists(file));
    // 36 bytes of positions, 16 for four offsets and 20 for five camera ids, 72 in total. Ids take
    // four bytes in the file, although the lists passed in hold 64-bit ones.
    EXPECT_EQ(std::filesystem::file_size(file), 12u * 3 + 4u * 4 + 4u * 5);
    // An outside reader of the raw blocks (12N + 4(N + 1) + 4M bytes).
    if (std::filesystem::exists("/usr/bin/python3")) {
      // Parses the file without any code of the library, so a matching mistake in writer and
      // reader would still show. The format is fixed as little-endian without padding; p[3] is the
      // x of the second seed and p[8] the z of the third. The check is skipped where the
      // interpreter is not installed.
      const std::string script =
          "import struct,sys;d=open(sys.argv[1],'rb').read();n=3;"
          "p=struct.unpack('<9f',d[:36]);o=struct.unpack('<4i',d[36:52]);c=struct.unpack('<5i',d[52:72]);"
          "print(p[3],p[8],o,c)";
      EXPECT_EQ(tillora::testing::runCommand("/usr/bin/python3 -c \"" + script + "\" " + file.string()),
                "4.0 9.0 (0, 2, 2, 5) (0, 1, 3, 2, 1)\n");
    }
    const GlobalSeeds seeds = readGlobalSeeds(*scene);
    EXPECT_EQ(seeds.offsets, (std::vector<int32_t>{0, 2, 2, 5}));
    EXPECT_EQ(seeds.cameraIds, (std::vector<int32_t>{0, 1, 3, 2, 1}));
    // A gray image is required, so a provider answering false is an error here.
    EXPECT_THROW(fetchGray(*scene, 2), ImageProviderError);
    // A colour provider answering false is no image and no error.
    const Fetched<uint32_t> none = fetchColor(*scene, 2);
    EXPECT_TRUE(none.pixels.empty());
    EXPECT_EQ(none.rows, 0u);
    EXPECT_EQ(none.cols, 0u);
  }
  // The seeds file belongs to the scene and disappears with it, while the folder remains.
  EXPECT_FALSE(std::filesystem::exists(folder / "globalSeeds.dat"));
  std::filesystem::remove_all(folder);
}

// The seeds go into the file and out of the caller's hands; zero seeds leave the single offset 0.
TEST(GlobalScene, SeedsAreMovedIntoTheFile) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();
  std::vector<Eigen::Vector3f> positions{{1, 2, 3}};
  std::vector<std::vector<uint64_t>> ids{{0, 2}};
  // The graph has to be built while the lists are still intact; the call below empties them.
  CameraGraph graph = buildCameraGraph(cameras.size(), ids, 1);
  {
    const std::unique_ptr<GlobalScene> scene =
        makeGlobalScene(folder, cameras, std::move(graph), std::move(positions), std::move(ids),
                        model::NoOpBool<false>(), model::NoOpBool<false>(), model::NoOpBool<false>());
    EXPECT_TRUE(positions.empty());
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(readGlobalSeeds(*scene).cameraIds, (std::vector<int32_t>{0, 2}));
  }
  {
    // Made only after the first scene is gone, because both use the same file name in the same
    // folder.
    const std::unique_ptr<GlobalScene> empty = sceneOf(folder, cameras, {}, {});
    EXPECT_EQ(std::filesystem::file_size(folder / "globalSeeds.dat"), 4u);
    EXPECT_EQ(readGlobalSeeds(*empty).offsets, std::vector<int32_t>{0});
  }
  std::filesystem::remove_all(folder);
}

TEST(GlobalScene, FetchersCheckTheResolution) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();
  // The three providers differ in how they miss or meet 300 rows by 400 columns: gray delivers
  // half the size, colour the exact size and the mask one column too many. Nothing is rescaled or
  // cropped to fit, and the error type tells a mask from an image.
  const std::unique_ptr<GlobalScene> scene = makeGlobalScene(
      folder, cameras, CameraGraph(), {{0, 0, 0}}, {{0}},
      [](uint64_t, GrayImage& m) {
        m.resize(150, 200);
        return true;
      },
      [](uint64_t, ColorImage& m) {
        m.resize(300, 400);
        return true;
      },
      [](uint64_t, MaskImage& m) {
        m.resize(300, 401);
        return true;
      });
  EXPECT_THROW(fetchGray(*scene, 1), ImageProviderResolutionError);
  EXPECT_EQ(fetchColor(*scene, 1).rows, 300u);
  EXPECT_EQ(fetchColor(*scene, 1).cols, 400u);
  EXPECT_THROW(fetchMask(*scene, 1), MaskProviderResolutionError);
  std::filesystem::remove_all(folder);
}

// The grey fetcher hands the provider's image over as (pixels row after row, width, height),
// replacing what the pixels held; a wrong size still reports what was delivered, and a provider's
// own failure travels as ExceptionInCallback.
TEST(GlobalScene, GrayFetcherFillsPixelsRowAfterRow) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();  // 400 x 300 pixels
  const std::unique_ptr<GlobalScene> scene = makeGlobalScene(
      folder, cameras, CameraGraph(), {{0, 0, 0}}, {{0}},
      [](uint64_t camera, GrayImage& m) {
        if (camera == 3) throw std::runtime_error("camera 3 unreadable");
        if (camera == 2) {
          m.resize(299, 400);
          return true;
        }
        m.resize(300, 400);
        // The value changes by 7 from row to row and by 1 from column to column, so swapped axes
        // or a shifted row would show. The modulus keeps it within a byte: for camera 1, the last
        // pixel of row 0 is 400 % 251 = 149 and the first of row 1 is 8.
        for (int r = 0; r < 300; ++r)
          for (int c = 0; c < 400; ++c) m(r, c) = static_cast<uint8_t>((7 * r + c + camera) % 251);
        return true;
      },
      model::NoOpBool<false>(), model::NoOpBool<false>());
  // Much larger than the 120000 pixels of the image, so the size check below fails if the fetcher
  // appends or only overwrites the front.
  std::vector<uint8_t> pixels(1000000, 9);
  int32_t width = 0, height = 0;
  scene->grayImageFetchers[1](pixels, width, height);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 300);
  ASSERT_EQ(pixels.size(), 400u * 300u);
  EXPECT_EQ(pixels[0], 1);
  EXPECT_EQ(pixels[399], (399 + 1) % 251);
  EXPECT_EQ(pixels[400], (7 + 1) % 251);
  EXPECT_EQ(pixels[299 * 400 + 17], (7 * 299 + 17 + 1) % 251);
  try {
    // The size goes out through references, so it is still readable after the throw. The order
    // differs from the message: width and height here, rows and columns there.
    fetchGray(*scene, 2, width, height);
    ADD_FAILURE() << "no error";
  } catch (const ImageProviderResolutionError& e) {
    EXPECT_STREQ(e.what(),
                 "Error reading image 2: resolution does not match corresponding camera resolution: expected "
                 "(300,400) vs actual (299, 400)");
  }
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 299);
  // The provider's runtime_error does not come through bare, so a caller can tell a failing
  // callback from an error of the library.
  EXPECT_THROW(fetchGray(*scene, 3), model::ExceptionInCallback);
  std::filesystem::remove_all(folder);
}

// A colour image or mask that comes back empty in a direction (0 rows or 0 columns) is accepted as
// no image; a non-empty side must match the camera. The gray image must match exactly.
TEST(GlobalScene, EmptyColourImagesAndMasksAreNoImage) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();  // 400 x 300 pixels
  struct Case {
    int64_t rows, cols;
    bool accepted;
  };
  // One zero side is not enough for acceptance, as the other must be zero or match the camera: 0 x
  // 400 passes, 0 x 5 does not.
  for (const Case c : {Case{0, 0, true}, Case{0, 400, true}, Case{300, 0, true}, Case{300, 400, true},
                       Case{0, 5, false}, Case{7, 0, false}, Case{300, 401, false}}) {
    const std::unique_ptr<GlobalScene> scene = makeGlobalScene(
        folder, cameras, CameraGraph(), {{0, 0, 0}}, {{0}},
        [c](uint64_t, GrayImage& m) {
          m.resize(c.rows, c.cols);
          return true;
        },
        [c](uint64_t, ColorImage& m) {
          m.resize(c.rows, c.cols);
          return true;
        },
        [c](uint64_t, MaskImage& m) {
          m.resize(c.rows, c.cols);
          return true;
        });
    if (c.accepted) {
      const Fetched<uint32_t> color = fetchColor(*scene, 1);
      const Fetched<MaskPixelValue> mask = fetchMask(*scene, 1);
      EXPECT_EQ(color.pixels.size(), c.rows * c.cols) << c.rows << "x" << c.cols;
      // An empty image keeps the size its provider gave: 0 x 400 comes back as 0 rows and 400
      // columns, whereas a provider answering false gives 0 and 0.
      EXPECT_EQ(color.rows, static_cast<uint64_t>(c.rows));
      EXPECT_EQ(color.cols, static_cast<uint64_t>(c.cols));
      EXPECT_EQ(mask.pixels.size(), c.rows * c.cols) << c.rows << "x" << c.cols;
    } else {
      EXPECT_THROW(fetchColor(*scene, 1), ImageProviderResolutionError) << c.rows << "x" << c.cols;
      EXPECT_THROW(fetchMask(*scene, 1), MaskProviderResolutionError) << c.rows << "x" << c.cols;
    }
    // Only the exact size passes for gray, so the empty shapes accepted above are refused here.
    if (c.rows != 300 || c.cols != 400) {
      EXPECT_THROW(fetchGray(*scene, 1), ImageProviderResolutionError);
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(CreateClusters, WholeSceneAndTheLocalIdGuard) {
  const auto folder = freshFolder();
  const auto cameras = fourCameras();
  const std::vector<Eigen::Vector3f> positions{{1, 2, 3}, {4, 5, 6}};
  const std::vector<std::vector<uint64_t>> ids{{0, 1}, {3, 2}};
  Parameters p;
  p.image.minImageSize = 100;  // 400 x 300 at level 1: 2 levels
  // The scene is handed over: the cluster set takes ownership of it and works from its seeds file.
  const ClusterSet set = createClusters(p, sceneOf(folder, cameras, positions, ids));
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set.cameraCount(0), 4u);
  EXPECT_EQ(set.seedCount(0), 2u);
  const ClusterScene scene = set.extractClusterScene(0);
  // The seeds' camera lists laid end to end, in seed order and with the order inside each list
  // kept. With a single cluster the local ids equal the global ones.
  EXPECT_EQ(scene.seedCameras, (std::vector<uint16_t>{0, 1, 3, 2}));
  EXPECT_THROW(set.extractClusterScene(1), std::out_of_range);
  // Not partitioned, the camera count is the cluster size: 2 levels x 40000 cameras overflow the
  // 16-bit local ids (the guard used to be skipped).
  std::vector<camera::CameraParameter> many(40000, cameras[0]);
  try {
    createClusters(p, sceneOf(folder, many, positions, ids));
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Cluster size cannot exceed uin16_t largest integer");
  }
  // Partitioned: 4 levels (400 px at level 1 down to 30 px) times 16383 fit, times 16384 do not,
  // with or without multiscale.
  p.image.minImageSize = 30;
  for (const bool multiscale : {true, false}) {
    p.image.multiscale = multiscale;
    // 4 * 16383 = 65532 stays within 65535, while 4 * 16384 = 65536 is one too many. Only four
    // cameras exist, so the guard goes by the configured cluster size and not by the real one.
    p.cluster.maxClusterSize = 16383;
    EXPECT_NO_THROW(createClusters(p, sceneOf(folder, cameras, positions, ids)));
    p.cluster.maxClusterSize = 16384;
    EXPECT_THROW(createClusters(p, sceneOf(folder, cameras, positions, ids)), std::logic_error);
  }
  std::filesystem::remove_all(folder);
}

TEST(SeedFilters, RegionOfInterestRatioAndCameraCount) {
  // Camera 0 sees four seeds, three of them inside; camera 1 sees the outside seed only.
  std::vector<Eigen::Vector3f> base{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {9, 0, 0}, {3, 0, 0}};
  std::vector<std::vector<uint64_t>> ids{{0}, {0}, {0}, {0, 1}, {1}};
  const RegionOfInterest inside = [](const Eigen::Vector3f& X) { return X.x() < 5; };
  struct Case {
    double threshold;
    int32_t minCameras;
    std::size_t kept;
  };
  // An inside seed passes the region test by itself; the outside one needs a camera whose inside
  // share reaches the threshold. Camera 0 has 3 of 4, so 0.75 keeps all five, while 0.8 and 1.5
  // are out of reach and leave four. With two cameras required, only the seed listing {0, 1}
  // remains, although it lies outside.
  for (const Case& c : {Case{0.75, 1, 5}, Case{0.8, 1, 4}, Case{0.0, 1, 5}, Case{1.5, 1, 4}, Case{0.0, 2, 1}}) {
    // The filter shrinks both vectors in place, so every case starts from fresh copies.
    auto positions = base;
    auto lists = ids;
    filterSeedsByRegionOfInterest(2, positions, lists, inside, c.threshold, c.minCameras);
    EXPECT_EQ(positions.size(), c.kept) << c.threshold << " " << c.minCameras;
    EXPECT_EQ(lists.size(), c.kept);
  }
}

TEST(SeedReprojections, ShareOfInvalidObservations) {
  const auto cameras = fourCameras();
  const std::vector<Eigen::Vector3f> positions{{15, 0, 0}, {5000, 0, 0}};
  // The point at x = 15 is at most 15 m, or 45 pixels, from the centre of each image; the one at
  // 5000 is outside all four. That makes 4 invalid observations out of 8.
  EXPECT_DOUBLE_EQ(checkSeedReprojections(cameras, positions, {{0, 1, 2, 3}, {0, 1, 2, 3}}), 0.5);
  // Without observations the share is 0 / 0. It comes back as NaN and not as 0, so a caller
  // comparing it with a limit has to expect that.
  EXPECT_TRUE(std::isnan(checkSeedReprojections(cameras, positions, {{}, {}})));
}

TEST(DepthLimit, PercentileAndItsClamp) {
  const auto cameras = fourCameras();
  std::vector<Eigen::Vector3f> positions;
  std::vector<std::vector<uint64_t>> ids;
  for (int i = 0; i < 10; ++i) {
    positions.emplace_back(0.0f, 0.0f, static_cast<float>(i * 10));  // 100 - 10i below camera 0
    // One camera listed three times counts as three observations, just enough for the minimum of 3
    // used below. With a minimum of 4 no seed is left, which is refused in the same way as having
    // no seeds.
    ids.push_back({0, 0, 0});
  }
  const RegionOfInterest all = model::NoOpBool<true>();
  // The depths in ascending order are 10, 20, up to 100, and position 5 counted from 0 holds 60.
  EXPECT_FLOAT_EQ(estimateDepthLimit(cameras, positions, ids, 0.5f, 3, all), 60.0f);  // k = 5 of 10
  EXPECT_FLOAT_EQ(estimateDepthLimit(cameras, positions, ids, 1.0f, 3, all), 100.0f);
  EXPECT_FLOAT_EQ(estimateDepthLimit(cameras, positions, ids, 7.0f, 3, all), 100.0f);
  // Percentiles outside 0 to 1 end at the nearest end of the list, and NaN is treated as the low
  // end. It must not reach the conversion to an index, where it has no defined value.
  EXPECT_FLOAT_EQ(estimateDepthLimit(cameras, positions, ids, -1.0f, 3, all), 10.0f);
  EXPECT_FLOAT_EQ(estimateDepthLimit(cameras, positions, ids, std::nanf(""), 3, all), 10.0f);
  EXPECT_THROW(estimateDepthLimit(cameras, positions, ids, 0.5f, 4, all), std::invalid_argument);
  EXPECT_THROW(estimateDepthLimit(cameras, {}, {}, 0.5f, 3, all), std::invalid_argument);
}

// The working buffers' forecast: fixed weights per patch, slot and quad on top of the score
// computer's own figures, worked out by hand for small batches.
TEST(Forecast, PatchBuffersFormula) {
  struct Case {
    uint64_t patches;
    int32_t maxProjections, selectionBatch;
    DiffMethod diff;
    int32_t grid;
    uint64_t slots, quads, host, device;
  };
  // The slots are the patches times the larger of the projection limit and the selection batch: 3
  // patches with 20 and 50 need 150, with 20 and 10 they need 60. Each slot takes one quad with
  // exact derivatives, three with forward and six with central differences, so 2 slots become 6 or
  // 12 quads. With no patches only the fixed 16 host and 4 device bytes remain.
  const Case cases[] = {
      // 1560 + 172 * 2 + 44 * 6 + 16 = 2184, score computer 4 * (49 + 3) = 208; device 8 * 49 + 22 + 74 * 6 + 4.
      {1, 2, 1, DiffMethod::ForwardDifference, 7, 2, 6, 2184 + 208, 392 + 22 + 444 + 4},
      {1, 2, 2, DiffMethod::CentralDifference, 1, 2, 12, 1560 + 344 + 528 + 16 + 16, 8 + 22 + 888 + 4},
      {3, 20, 50, DiffMethod::Exact, 3, 150, 150, 4680 + 25800 + 6600 + 16 + 144, 216 + 66 + 11100 + 4},
      {3, 20, 10, DiffMethod::Exact, 3, 60, 60, 4680 + 10320 + 2640 + 16 + 144, 216 + 66 + 4440 + 4},
      {0, 9, 9, DiffMethod::Exact, 7, 0, 0, 16, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.patches << " patches, " << c.maxProjections << "/" << c.selectionBatch);
    Parameters p;
    p.exp.maxProcessingPatchCount = c.patches;
    p.init.maxProjectionsCount = c.maxProjections;
    p.init.cameraSelectionBatchSize = c.selectionBatch;
    p.opt.diffMethod = c.diff;
    p.score.gridSize = c.grid;
    EXPECT_EQ(projectionSlotCount(p), c.slots);
    EXPECT_EQ(quadCount(p), c.quads);
    // The host part is the same for both score computers; the CPU one asks for no device memory at
    // all.
    EXPECT_EQ(forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(p), MemoryFootprint(c.host, 0));
    EXPECT_EQ(forecastPatchBuffersMemory<patchscores::GpuScoreComputer>(p), MemoryFootprint(c.host, c.device));
  }
  // The default settings: 65536 patches, nine slots and nine quads each, a 7 x 7 grid.
  const Parameters defaults;
  // With one quad per slot, a slot costs 172 + 44 = 216 bytes, and 208 is the score computer's 4 *
  // (49 + 3). That is 3712 bytes per patch, about 243 MB for the whole batch.
  EXPECT_EQ(forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(defaults).first, (1560 + 9 * 216 + 208) * 65536ull + 16);

  Parameters unknown;
  unknown.opt.diffMethod = static_cast<DiffMethod>(7);
  try {
    // The number of quads per slot depends on the derivative method, so an unknown one has to stop
    // the forecast; a silent default would give a wrong byte count.
    forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(unknown);
    ADD_FAILURE() << "an unknown derivative method was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unknown DiffMethod enumeration value (7)");
  }
}

// The run reserves its batch arrays once for the settings and its thread count: every array gets
// the room of one batch (P patches, R projection slots, Q quads) and stays empty, each thread's
// seed scratch has one bucket with room for twice its share of P, and the byte count follows the
// capacities, not the sizes.
TEST(Forecast, PatchBuffersAreReservedForOneBatch) {
  struct Case {
    uint64_t patches;
    int32_t maxProjections, selectionBatch;
    DiffMethod diff;
    int threads;
    std::size_t slots, quads;
  };
  const Case cases[] = {
      {3, 20, 50, DiffMethod::Exact, 2, 150, 150},
      {3, 20, 10, DiffMethod::CentralDifference, 3, 60, 360},
      {2, 4, 1, DiffMethod::ForwardDifference, 0, 8, 24},
      {64, 9, 9, DiffMethod::Exact, 4, 576, 576},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.patches << " patches, " << c.quads << " quads, " << c.threads
                                      << " threads");
    Parameters p;
    p.exp.maxProcessingPatchCount = c.patches;
    p.init.maxProjectionsCount = c.maxProjections;
    p.init.cameraSelectionBatchSize = c.selectionBatch;
    p.opt.diffMethod = c.diff;
    // The bytes of an unreserved state, subtracted later so that the lower bound covers only what
    // the reservation added.
    const uint64_t before = ExpansionState<patchscores::ReferenceTextures>().memoryUsage().first;
    ExpansionState<patchscores::ReferenceTextures> buffers(c.threads, p);
    const std::size_t P = c.patches, R = c.slots, Q = c.quads;
    EXPECT_EQ(buffers.projectionBuffers.quads.capacity(), 8 * Q);
    EXPECT_EQ(buffers.projectionBuffers.projCamIds.capacity(), Q);
    // One entry more than patches: entry i is the start of patch i and entry i + 1 its end, so the
    // last patch needs a closing one.
    EXPECT_EQ(buffers.projectionBuffers.projIndex.capacity(), P + 1);
    EXPECT_EQ(buffers.jacobianBuffers.quadProjJac.capacity(), 24 * Q);
    EXPECT_EQ(buffers.jacobianBuffers.quadJacMask.capacity(), P);
    EXPECT_TRUE(buffers.projectionBuffers.quads.empty());
    EXPECT_TRUE(buffers.jacobianBuffers.quadScoreJac.empty());
    // The score back end's reference textures: one grid of samples per patch.
    const auto n = static_cast<std::size_t>(p.score.gridSize);
    EXPECT_GE(buffers.referenceData->textures.capacity(), P * n * n);
    EXPECT_GE(buffers.referenceData->means.capacity(), P);
    // Candidates, evaluation, optimiser and patch states.
    const CandidatePatches& cp = buffers.candidates;
    EXPECT_GE(cp.positions.capacity(), 3 * P);
    EXPECT_GE(cp.cameraOffsets.capacity(), P + 1);
    EXPECT_GE(cp.cameraIndices.capacity(), R);
    EXPECT_GE(cp.cameraScores.capacity(), R);
    EXPECT_GE(cp.patchCells.capacity(), P);
    EXPECT_TRUE(cp.positions.empty());
    // Even the leading 0 of these offsets is missing at this point: reserving makes room but
    // writes no element.
    EXPECT_TRUE(cp.seedCameraOffsets.empty());
    EXPECT_GE(buffers.cameraSelection.viewCameras.capacity(), R);
    EXPECT_GE(buffers.cameraSelection.refRays.capacity(), 3 * R);
    EXPECT_GE(buffers.optimizationBuffers.states.capacity(), P);
    EXPECT_GE(buffers.optimizationBuffers.jacobianStore.capacity(), 3 * R);
    EXPECT_GE(buffers.patchFrames.patchParams.capacity(), P);
    EXPECT_GE(buffers.patchFrames.depthYawPitch.capacity(), 3 * P);
    EXPECT_GE(buffers.patchFrames.status.capacity(), P);
    EXPECT_GE(buffers.patchFrames.sigmas.capacity(), 3 * P);
    // One seed scratch per thread, one bucket each, keyed from the fewest projections.
    ASSERT_EQ(cp.threadSeeds.size(), static_cast<std::size_t>(c.threads));
    uint64_t seedBytes = 0;
    for (const ThreadSeedBuckets& t : cp.threadSeeds) {
      EXPECT_EQ(t.firstCount, p.init.minProjectionsCount);
      ASSERT_EQ(t.bucketCount(), 1u);
      // The share is an integer division: 3 patches over 2 threads give 1 each, so room for 2.
      // With zero threads there is no scratch and the loop body is not entered, so the division is
      // not reached.
      EXPECT_GE(t.positions[0].capacity(), 2 * (P / c.threads));
      EXPECT_EQ(t.seedCount(0), 0u);
      seedBytes += t.memoryUsage();
    }
    if (c.threads == 0) EXPECT_EQ(seedBytes, 0u);
    // Capacities, not sizes: filling arrays within their room leaves the byte count as it is.
    const uint64_t reserved = buffers.memoryUsage().first;
    // A lower bound and not the exact sum, since a vector may hold more than was asked for. The
    // term 4 * P * n * n is the reference textures, one float per grid sample.
    EXPECT_GE(reserved - before, 172 * Q + 6 * P + 4 + 4 * P * n * n + seedBytes);
    resizeProjectionBuffers(buffers.projectionBuffers, P, Q);
    buffers.candidates.positions.resize(3 * P);
    buffers.candidates.cameraIndices.resize(R);
    buffers.optimizationBuffers.jacobianStore.resize(3 * R);
    EXPECT_EQ(buffers.memoryUsage().first, reserved);
  }
  // An unknown derivative method stops the creation: no buffers are left.
  Parameters unknown;
  unknown.opt.diffMethod = static_cast<DiffMethod>(7);
  EXPECT_THROW((ExpansionState<patchscores::ReferenceTextures>(4, unknown)), std::logic_error);
}

TEST(Forecast, BudgetsAndPrediction) {
  const auto cameras = fourCameras();
  Parameters p;
  p.image.minImageSize = 100;
  Resources r;
  r.hostMemory = 1000;
  // 1000 bytes do not even cover the fixed patch buffers, so no cluster size is possible. That is
  // an error and not a prediction of 0.
  EXPECT_THROW(predictMaxClusterSize(cameras, p, r), HostMemoryError);
  r.hostMemory = 8'000'000'000ull;
  MemoryFootprint f{0, 0};
  const uint64_t n = predictMaxClusterSize(cameras, p, r, &f);
  EXPECT_GT(n, 4u);
  // Ample memory does not lift the limit of the 16-bit local ids: two pyramid levels per camera
  // leave 65535 / 2 - 1 = 32766 cameras.
  EXPECT_LE(n, 65535u / 2 - 1);
  EXPECT_GT(f.first, forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(p).first);
  std::vector<std::string> lines;
  p.cluster.maxClusterSize = 0;
  // The patch buffers are paid for first, so just 40 MB remain for everything that grows with the
  // number of cameras.
  r.hostMemory = forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(p).first + 40'000'000;
  // One sensor's ray table is shared by all its cameras, so the prediction depends on the count.
  std::vector<camera::CameraParameter> many(400, cameras[0]);
  // Makes sure the scene really exceeds the budget; otherwise the check below would have nothing
  // to report. With partitioning off, the shortfall is logged and the run is not refused.
  ASSERT_LT(predictMaxClusterSize(many, p, r), many.size());
  checkMemoryForecast(many, p, r, [&](model::LogLevel, const std::string& m) { lines.push_back(m); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Input scene partitioning was disabled", 0), 0u);
}

TEST(RegionOfInterestFilter, AThrowingPredicateLeavesTheLoopCarried) {
  std::vector<Point3> points(5000, Point3{1, 2, 3});
  // The failing point lies deep inside the list, so the exception starts in the middle of the
  // loop. It has to be caught there, carried out and raised again wrapped, with the original type
  // still available.
  points[4321] = {-1, 0, 0};
  std::vector<uint8_t> keep(points.size(), 1);
  const RegionOfInterest roi = [](const Eigen::Vector3f& X) {
    if (X.x() < 0) throw std::domain_error("outside the map");
    return true;
  };
  try {
    regionOfInterestFilter(4, points, roi, keep);
    FAIL();
  } catch (const model::ExceptionInCallback& e) {
    EXPECT_THROW(e.rethrowOriginal(), std::domain_error);
  }
  points[4321] = {1, 0, 0};
  // The mask is filled again because the interrupted run may have changed part of it.
  keep.assign(points.size(), 1);
  // A point already dropped must stay dropped even if the predicate accepts it. Point 4321 fails
  // with z = 0, so 5000 - 2 = 4998 remain.
  keep[7] = 0;
  regionOfInterestFilter(4, points, [](const Eigen::Vector3f& X) { return X.z() > 2.5f; }, keep);
  EXPECT_EQ(std::count(keep.begin(), keep.end(), 1), 4998);
}

namespace {
ClusterScene sceneWithPoints(std::size_t n) {
  ClusterScene s;
  // 70000 does not fit 16 bits, so a global id squeezed into the type of the local ids would show.
  // Points alternate between the groups {2, 0} and {0, 1, 2}.
  s.globalCameraIds = {70000, 5, 9};
  s.cameraGroups.offsets = {0, 2, 5};
  s.cameraGroups.cameras = {2, 0, 0, 1, 2};
  for (std::size_t i = 0; i < n; ++i) {
    s.points.push_back({static_cast<float>(i), 0, 0});
    s.normals.push_back({0, 0, 1});
    s.colors.push_back({1, 2, 3});
    s.qualityValues.push_back(static_cast<float>(i));
    s.scores.push_back(1.0f);
    s.referenceCameras.push_back(0);
    s.referenceLevels.push_back(0);
    s.cameraGroupIndices.push_back(i % 2);
  }
  return s;
}
}  // namespace

TEST(DeliverPoints, BatchesOf1024WithGlobalIds) {
  const ClusterScene s = sceneWithPoints(2500);
  std::vector<std::size_t> sizes;
  std::vector<uint64_t> firstIds;
  // Runs on across the batches, so a gap, a repeat or a change of order between two batches is
  // noticed as well.
  float next = 0.0f;
  std::vector<std::string> lines;
  s.deliverPoints(
      [&](std::span<const Point3> p, std::span<const Point3>, std::span<const Rgb>, std::span<const float> q,
          std::span<const std::span<const uint64_t>> ids) {
        sizes.push_back(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
          EXPECT_EQ(p[i][0], next);
          EXPECT_EQ(q[i], next);
          next += 1.0f;
        }
        // The ids are copied because a span does not own its elements. The first point belongs to
        // group {2, 0}, which maps to the global ids 9 and 70000, in the group's order.
        if (firstIds.empty()) firstIds.assign(ids[0].begin(), ids[0].end());
      },
      [&](model::LogLevel, const std::string& m) { lines.push_back(m); });
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1024, 1024, 452}));
  EXPECT_EQ(firstIds, (std::vector<uint64_t>{9, 70000}));
  EXPECT_EQ(lines.back(), "returning 2500 generated points...  done");
  int calls = 0;
  try {
    s.deliverPoints(
        [&](auto...) {
          // Failing on the second of three batches shows that delivery stops at once: the third is
          // not attempted, and the log line ends in "failed".
          if (++calls == 2) throw std::runtime_error("sink full");
        },
        [&](model::LogLevel, const std::string& m) { lines.push_back(m); });
    FAIL();
  } catch (const model::ExceptionInCallback& e) {
    EXPECT_THROW(e.rethrowOriginal(), std::runtime_error);
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(lines.back(), "returning 2500 generated points...  failed");
}

TEST(CompactPoints, KeepsFlaggedInOrder) {
  ClusterScene s = sceneWithPoints(5);
  s.compactPoints({1, 0, 1, 0, 0});
  ASSERT_EQ(s.points.size(), 2u);
  EXPECT_EQ(s.points[1][0], 2.0f);
  // Points 0 and 2 remain, and both had group 0. The per-point arrays have to shrink together, or
  // an index would pair one point with another's attributes.
  EXPECT_EQ(s.cameraGroupIndices, (std::vector<uint64_t>{0, 0}));
  // The flags refer to the points as they are now, so the second mask has two entries and not
  // five.
  s.compactPoints({0, 0});
  EXPECT_TRUE(s.qualityValues.empty());
}

namespace {
// Points seen by the first two of four nadir cameras.
struct ColourCase {
  std::vector<CalibCamera> calib;
  PerspectiveCameraSet set;
  ClusterScene scene;
  ColourCase() {
    calib = makeCalibCameras(fourCameras());
    set = *makePerspectiveCameraSet(calib);
    scene.cameraGroups.offsets = {0, 2};
    scene.cameraGroups.cameras = {0, 1};
    for (float x : {5.0f, 12.0f}) {
      scene.points.push_back({x, 0, 0});
      scene.normals.push_back({0, 0, 1});
      scene.scores.push_back(1);
      scene.qualityValues.push_back(1);
      scene.referenceCameras.push_back(0);
      // Level 1 makes both points subject to the consistency test, which points at level 0 always
      // pass.
      scene.referenceLevels.push_back(1);
      scene.cameraGroupIndices.push_back(0);
    }
  }
};
}  // namespace

namespace {
// Colours the case's scene with threshold 200 and the consistency test on.
template <typename Case>
void colorize(Case& c, const std::vector<std::vector<uint32_t>>& lists) {
  ClusterScene& s = c.scene;
  colorizePoints(2, 200, true, c.set, s.colorImageFetchers, s.maskFetchers, lists, s.points, s.normals, s.colors,
                 s.scores, s.qualityValues, s.referenceCameras, s.referenceLevels, s.cameraGroupIndices, {});
}

// A scene fetcher that hands out the matrix the function makes, row after row.
template <typename Make>
auto fetcherOf(Make make) {
  // The matrix is made anew on each call and its values are copied out before it goes out of
  // scope.
  return [make](auto& pixels, uint64_t& rows, uint64_t& cols) {
    const auto m = make();
    rows = static_cast<uint64_t>(m.rows());
    cols = static_cast<uint64_t>(m.cols());
    pixels.assign(m.data(), m.data() + m.size());
  };
}
}  // namespace

TEST(ColorizePoints, MedianColourAndMasks) {
  ColourCase c;
  for (int i = 0; i < 4; ++i) {
    // Only cameras 0 and 1 are in the points' group. Cameras 2 and 3 deliver a slightly different
    // colour, which would change the result if they were sampled by mistake.
    c.scene.colorImageFetchers.push_back(fetcherOf([i] {
      ColorImage m(300, 400);
      m.setConstant(i == 0 ? 0x0A141E : 0x0C1620);
      return i == 1 ? ColorImage() : m;
    }));
    // Camera 1 has no colour image, only a mask over its right half: its bounds come from the mask.
    c.scene.maskFetchers.push_back(fetcherOf([i] {
      if (i != 1) return MaskImage();
      MaskImage m = MaskImage::Zero(300, 400);
      m.rightCols(200).setConstant(kMaskedPixel);
      return m;
    }));
  }
  const auto lists = cameraPointLists(4, c.scene.cameraGroupIndices, c.scene.cameraGroups);
  colorize(c, lists);
  // x = 5 projects left of centre in camera 1 (centre x = 10): kept; x = 12 lands in the masked half.
  ASSERT_EQ(c.scene.points.size(), 1u);
  // At three pixels per metre, camera 1 at x = 10 sees x = 5 in column 200 - 15 = 185 and x = 12
  // in column 206. The mask starts at column 200, so only the second point is hidden, and one
  // masked view is enough to drop it.
  EXPECT_EQ(c.scene.points[0][0], 5.0f);
  // Camera 0 gives the only sample, so the median is that sample. Red is the highest byte:
  // 0x0A141E reads as 10, 20, 30.
  EXPECT_EQ(c.scene.colors[0], (Rgb{10, 20, 30}));
}

TEST(ColorizePoints, InconsistentSamplesDropAtLevelOne) {
  ColourCase c;
  c.scene.cameraGroups.cameras = {0, 1, 2};
  c.scene.cameraGroups.offsets = {0, 3};
  const uint32_t values[3] = {0x0A0A0A, 0x0C0C0C, 0xC8C8C8};
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value because the fetchers run after the loop has ended; the array
    // outlives them, so a reference to it is enough.
    c.scene.colorImageFetchers.push_back(fetcherOf([&values, i] {
      ColorImage m(300, 400);
      m.setConstant(values[std::min(i, 2)]);
      return m;
    }));
    c.scene.maskFetchers.push_back(fetcherOf([] { return MaskImage(); }));
  }
  c.scene.referenceLevels = {0, 1};  // the second point is judged, the first always passes
  const auto lists = cameraPointLists(4, c.scene.cameraGroupIndices, c.scene.cameraGroups);
  colorize(c, lists);
  ASSERT_EQ(c.scene.points.size(), 1u);
  // The median of 10, 12 and 200, so the outlier does not shift the colour as a mean would. Both
  // points get these same samples, and only the level decides which one is dropped.
  EXPECT_EQ(c.scene.colors[0], (Rgb{12, 12, 12}));
}

namespace {
// Cameras that see every point with x below their limit, at pixel (10 x, 10 y).
struct StripCameras {
  std::vector<float> limits;
  // The limit itself is not visible, and a refused point leaves the pixel untouched.
  bool project(std::size_t c, const Vec3f& X, Vec2f& px) const {
    if (X.x() >= limits[c]) return false;
    px = Vec2f(10.0f * X.x(), 10.0f * X.y());
    return true;
  }
};
}  // namespace

// Cells of 4 full-resolution pixels: cell size 4 at image level 0.
static void appendAccepted(const StripCameras& cameras, const AcceptedSeedPatches& patches, SeedBuckets& buckets) {
  ExpansionParameters exp;
  exp.cellSize = 4;
  appendSeedPatches(exp, 0, cameras, patches.positions, patches.normals, patches.referenceCameras,
                    patches.referenceLevels, patches.cameraOffsets, patches.cameraIds,
                    static_cast<int>(patches.size()), buckets);
}

TEST(SeedInitialization, AcceptedSeedPatchesAreFiledByTheirFullCameraCount) {
  // Camera 0 sees everything, camera 1 only x < 1, camera 2 only x < 5.
  const StripCameras cameras{{100.0f, 1.0f, 5.0f}};
  AcceptedSeedPatches patches;
  struct Patch {
    float x, y;
    uint16_t reference;
    std::vector<uint16_t> finals;
  };
  const std::vector<Patch> table{
      {0.5f, 0.3f, 0, {1, 2}},     // stored with both final cameras
      {2.0f, 0.7f, 0, {1, 2}},     // camera 1 left out, bucket still by two final cameras
      {3.0f, 0.1f, 1, {0}},        // its centre misses its reference camera: dropped
      {4.0f, 0.2f, 2, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},  // ten final cameras grow the buckets
  };
  for (const Patch& p : table) {
    patches.positions.insert(patches.positions.end(), {p.x, p.y, 0.0f});
    patches.normals.insert(patches.normals.end(), {0.0f, 0.0f, 1.0f});
    patches.referenceCameras.push_back(p.reference);
    // One above the reference camera, so a mix-up of the two columns would show in the hints
    // below.
    patches.referenceLevels.push_back(static_cast<uint8_t>(p.reference + 1));
    patches.cameraIds.insert(patches.cameraIds.end(), p.finals.begin(), p.finals.end());
    // Only the end of each list is added, so a fresh object must already hold the leading 0; the
    // hand-filled example further down sets {0, 2} in full.
    patches.cameraOffsets.push_back(static_cast<int32_t>(patches.cameraIds.size()));
  }
  SeedBuckets buckets(2, 9);
  appendAccepted(cameras, patches, buckets);

  // The buckets are made for keys 2 to 9, and the patch with ten final cameras adds one more.
  ASSERT_EQ(buckets.buckets.size(), 9u);  // keys 2 to 10
  EXPECT_EQ(buckets.seedCount(), 3u);
  EXPECT_EQ(buckets.bucketFor(3).size(), 0u);  // the reference camera is not counted
  const SeedBucket& two = buckets.bucketFor(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(std::vector<uint16_t>(two.camIdLists[0].begin(), two.camIdLists[0].end()),
            (std::vector<uint16_t>{1, 2}));
  // Camera 1 does not see x = 2 and is left out of the stored list, yet the patch stays in the
  // bucket for two. The key is the count before that check, so a stored list can be shorter than
  // its key.
  EXPECT_EQ(std::vector<uint16_t>(two.camIdLists[1].begin(), two.camIdLists[1].end()), (std::vector<uint16_t>{2}));
  ASSERT_EQ(two.camValueLists[1].size(), 1u);
  EXPECT_EQ(two.camValueLists[1][0].x, 5);  // pixel 20 over cells of 4 pixels
  EXPECT_EQ(two.camValueLists[1][0].y, 1);  // pixel 7
  EXPECT_EQ(two.refCamIdHints[1], 0);
  EXPECT_EQ(two.refLevelIdHints[1], 1);
  EXPECT_EQ(buckets.bucketFor(9).size(), 0u);
  const SeedBucket& ten = buckets.bucketFor(10);
  ASSERT_EQ(ten.size(), 1u);
  // The ten entries repeat cameras 0 and 1 five times each; duplicates are kept, and only the five
  // for camera 0 pass the projection.
  EXPECT_EQ(ten.camIdLists[0].size(), 5u);  // camera 1 does not see x = 4
  EXPECT_EQ(ten.refCamIdHints[0], 2);
  // The patch's own cell: x = 4 projects to pixel 40, and 40 / 4 = 10.
  EXPECT_EQ(ten.cells[0].x, 10);

  SeedBuckets untouched(3, 9);
  appendAccepted(cameras, AcceptedSeedPatches{}, untouched);
  EXPECT_EQ(untouched.buckets.size(), 7u);

  // No bucket yet (the largest key one below the first) and only patches below the first key:
  // the first bucket is made for them rather than written past an empty list.
  AcceptedSeedPatches small;
  small.positions = {0.5f, 0.3f, 0.0f};
  small.normals = {0.0f, 0.0f, 1.0f};
  small.referenceCameras = {0};
  small.referenceLevels = {1};
  small.cameraIds = {1, 2};
  small.cameraOffsets = {0, 2};
  SeedBuckets none(3, 2);
  appendAccepted(cameras, small, none);
  ASSERT_EQ(none.buckets.size(), 1u);
  EXPECT_EQ(none.bucketFor(3).size(), 1u);
}

TEST(PatchFiltering, ChunksOutsideTheGroupListAreRefused) {
  const std::vector<uint16_t> refs{0, 0};
  const std::vector<uint8_t> levels{0, 0};
  const std::vector<uint64_t> groupIndices{0, 0};
  const CameraGroups groups{{0, 2}, {0, 1}};
  const std::vector<Point3> points(2), normals(2);
  const std::vector<float> scores{1.0f, 1.0f};
  const detail::VisibilityFilter filter{refs, levels, groupIndices, groups, points, normals, scores, 4, 0, 5, 0.7f, 0.5f};
  // The range is half open, so 0 to 2 covers both patches. Their group holds cameras 0 and 1, so
  // each camera lists both patches in ascending order.
  EXPECT_EQ(filter.collectCameraPatches(2, 0, 2), (std::vector<std::vector<uint32_t>>{{0, 1}, {0, 1}}));
  const auto message = [&](int64_t first, int64_t last) {
    // The handler for out_of_range has to come first: it derives from logic_error, which would
    // otherwise catch both and hide the difference.
    try {
      filter.collectCameraPatches(2, first, last);
    } catch (const std::out_of_range& e) {
      return std::string("range: ") + e.what();
    } catch (const std::logic_error& e) {
      return std::string("logic: ") + e.what();
    }
    return std::string();
  };
  // Two separate checks: a chunk that ends before it starts is corrupted, while one that ends past
  // the two patches is out of range.
  EXPECT_EQ(message(2, 1), "logic: Unexpected: Patch filtering corrupted patch chunks");
  EXPECT_EQ(message(0, 3), "range: Unexpected: Patch filtering out-of-range patch chunk");
}

namespace {
// One 100 x 100 camera into which every point projects at pixel (50, 50).
struct OnePixelCamera {
  std::size_t size() const { return 1; }
  int32_t width(std::size_t) const { return 100; }
  int32_t height(std::size_t) const { return 100; }
  bool project(std::size_t, const Vec3f&, Vec2f& px) const {
    px = Vec2f(50.0f, 50.0f);
    return true;
  }
};
}  // namespace

TEST(PatchFiltering, PatchesBeyondTheKeepMaskAreLoggedAndTakeNoCell) {
  const std::vector<uint16_t> refs{0, 0, 0};
  const std::vector<uint8_t> levels{0, 0, 0};
  const std::vector<uint64_t> groupIndices{0, 0, 0};
  const CameraGroups groups{{0, 2}, {0, 0}};
  const std::vector<Point3> points(3), normals(3);
  // Patch 2 has the best score on purpose: if it were not left out, it would win the cell.
  const std::vector<float> scores{0.2f, 0.5f, 0.9f};
  detail::VisibilityFilter filter{refs, levels, groupIndices, groups, points, normals, scores, 4, 0, 5, 0.7f, 0.5f};
  std::vector<std::string> messages;
  const LogCallback log = [&](model::LogLevel level, const std::string& text) {
    EXPECT_EQ(level, model::LogLevel::Info);
    messages.push_back(text);
  };
  const std::vector<uint8_t> keep{1, 1};  // patch 2 lies beyond the mask
  filter.buildCellGrids(1, OnePixelCamera{}, keep, log);
  // The group lists camera 0 twice, so patch 2 is met twice in its list.
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Unexpected: Patch filtering encountered out-of-range patch index : {2, 2, }"}));
  ASSERT_EQ(filter.grids.size(), 1u);
  // Cells of 4 pixels make a grid of 25 by 25, and pixel 50 falls into cell 12 in both directions.
  // The entry is the index of the winning patch: 1 with score 0.5 beats 0 with 0.2.
  EXPECT_EQ(filter.grids[0].cells[12 * 25 + 12], 1);  // the better of the two masked patches
}
