/*
 * Checks the helpers that turn a run's cameras, masks, tiles, mesh and image files into the
 * records and upload buffers the device reads, and those that size and shrink the device memory.
 * The tests need no device: heaps are described by hand, cameras are synthetic and most rasters
 * are small files whose pixels follow a formula. Camera maps hold plain pointers, so the owner of
 * the cameras must live as long as the map is used. Refusals are mostly compared by their exact
 * text, and several tests fill the buffer first to show that nothing was written before the
 * refusal. File tests work in a folder per process and remove it at the end.
 */
#include "GeolocatedCameraTestAccess.h"
#include "stitching/gpuHelper.h"
#include "GpuEngineInput.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"
#include "testing/SharedData.h"

#include "imageio/Io.h"
#include "stitching/RadiometryWrapper.h"
#include "coordinates/Coordinates.h"

#include <gdal.h>
#include <gdal_priv.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

using namespace corv::stitching;
namespace fs = std::filesystem;

namespace {

// Keeps the cameras alive beside the map of plain pointers that the helpers take. The cameras sit
// on the heap, so the pointers stay valid while the vector grows.
struct Cameras {
    std::vector<std::unique_ptr<corv::geocamera::GeolocatedCamera>> owned;
    CameraMap map;
    void add(std::uint64_t id, std::unique_ptr<corv::geocamera::GeolocatedCamera> camera)
    {
        // The pointer must be taken before the move, which leaves the parameter null. Adding an id
        // twice points the map at the newer camera, and the older one stays owned.
        map[id] = camera.get();
        owned.push_back(std::move(camera));
    }
};

// A camera 100 m up with equal pinhole lenses and 200 x 200 pixels. The files it names do not
// exist, so it suits tests that read only the record.
std::unique_ptr<corv::geocamera::GeolocatedCamera> cameraOf(std::size_t lenses, std::size_t bands, std::int32_t pixelType,
                                                            double x = 0, double y = 0)
{
    std::vector<corv::image::BandInfo> infos(bands, corv::image::BandInfo(corv::image::BandType::Red));
    auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<corv::image::ImageBase>>{},
        std::vector<corv::geocamera::PlacedRigCamera>(lenses, pinholeLens()), 100.0, 200, 200,
        Eigen::Vector3d(x, y, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>(lenses, "f.tif"), infos,
        pixelType, 0, 0, 0, 0, "", "camera");
    // The half turn about x makes the camera look down: x stays, y and z change sign. The identity
    // passed to the constructor is replaced here.
    camera->setPose(true, Eigen::Vector3d(x, y, 100), Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Each heap is a size and whether it is device memory; typeHeaps[t] is the heap of memory type t.
// Entries of typeHeaps must be smaller than the number of heaps.
vk::PhysicalDeviceMemoryProperties memoryOf(std::vector<std::pair<std::uint64_t, bool>> heaps,
                                            std::vector<std::uint32_t> typeHeaps)
{
    vk::PhysicalDeviceMemoryProperties m;
    m.memoryHeapCount = std::uint32_t(heaps.size());
    for (std::size_t i = 0; i < heaps.size(); ++i) m.memoryHeaps[i].size = heaps[i].first;
    m.memoryTypeCount = std::uint32_t(typeHeaps.size());
    for (std::size_t t = 0; t < typeHeaps.size(); ++t) {
        m.memoryTypes[t].heapIndex = typeHeaps[t];
        // The device-local flag is put on the type, not on the heap, so a heap is recognised as
        // device memory only through a type that points to it.
        if (heaps[typeHeaps[t]].second) m.memoryTypes[t].propertyFlags = vk::MemoryPropertyFlagBits::eDeviceLocal;
    }
    return m;
}

constexpr std::uint64_t MiB = 1ull << 20;

fs::path tempFolder(const std::string& name)
{
    // The process id keeps test programs running at the same time out of each other's folders. The
    // name does the same for tests within one process.
    const auto dir = fs::temp_directory_path() / ("gpu-helper-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// An 8-bit raster of the given size and bands whose pixel (r, c) of band b is (r * 7 + c * 3 + b * 50) % 256.
void writeRaster(const std::string& path, int cols, int rows, int bands)
{
    // Registering the drivers again does no harm, so each writer does it itself and the tests can
    // run in any order.
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    GDALDatasetH ds = GDALCreate(driver, path.c_str(), cols, rows, bands, GDT_Byte, nullptr);
    ASSERT_NE(ds, nullptr);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(cols));
    for (int b = 0; b < bands; ++b)
        for (int r = 0; r < rows; ++r) {
            // Row, column and band have different factors, so a swapped index changes the value:
            // row 1, column 2 gives 13 in band 0 and 63 in band 1.
            for (int c = 0; c < cols; ++c) line[std::size_t(c)] = std::uint8_t((r * 7 + c * 3 + b * 50) % 256);
            ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, b + 1), GF_Write, 0, r, cols, 1, line.data(), cols, 1, GDT_Byte,
                                   0, 0),
                      CE_None);
        }
    // Closing writes out what GDAL still buffers; until then the file may be incomplete for a
    // reader.
    GDALClose(ds);
}

} // namespace

TEST(GpuMemoryBudget, DeviceLocalHeapsCountedOnceAgainstSixThousandMiB)
{
    struct Case {
        std::vector<std::pair<std::uint64_t, bool>> heaps;
        std::vector<std::uint32_t> typeHeaps;
        std::uint64_t frames;
    };
    // The threshold is met at exactly 6000 MiB: 5999 gives one frame and 6000 gives three. Two
    // device heaps of 3000 add up to it, but two memory types on one such heap do not.
    const std::vector<Case> cases{
        {{{5999 * MiB, true}}, {0}, 1},
        {{{6000 * MiB, true}}, {0}, 3},
        {{{2048 * MiB, true}}, {0, 0, 0}, 1},            // the software device: one 2 GiB heap
        {{{3000 * MiB, true}}, {0, 0}, 1},               // two types on one heap count it once
        {{{3000 * MiB, true}, {3000 * MiB, true}}, {0, 1}, 3},
        {{{4000 * MiB, true}, {8000 * MiB, false}}, {0, 1}, 1}, // host memory does not count
    };
    for (const auto& c : cases) {
        // The thread count of 6 becomes both the number of loaders and the number of image slots.
        // The empty debug folder leaves the intermediates on the device.
        const auto budget = initialGpuMemoryBudget(memoryOf(c.heaps, c.typeHeaps), 6, "");
        EXPECT_EQ(budget.framesInFlight, c.frames);
        EXPECT_EQ(budget.loaderThreads, 6u);
        EXPECT_EQ(budget.imageSlots, 6u);
        EXPECT_FALSE(budget.downloadIntermediates);
    }
    LogCapture log(corv::log::Info);
    // Naming a debug folder is all it takes to turn on the download of intermediates.
    EXPECT_TRUE(initialGpuMemoryBudget(memoryOf({{2048 * MiB, true}}, {0}), 1, "/tmp/debug").downloadIntermediates);
    EXPECT_NE(log.text().find("Max GPU memory 2048 MB"), std::string::npos) << log.text();
}

TEST(GpuMemoryBudget, ShrinksFramesThenHalvesImageSlots)
{
    std::vector<std::array<std::uint64_t, 3>> seen;
    // Members in order: loader threads, image slots, frames in flight, download of intermediates.
    std::optional<GpuMemoryBudget> budget = GpuMemoryBudget{4, 4, 3, false};
    LogCapture log(corv::log::Notice);
    // Each step starts from the result of the last one, until an empty optional ends the loop.
    // Frames go from 3 to 1 in one step, then the slots go 4, 2, 1.
    while ((budget = reduceGpuMemoryBudget(*budget)))
        seen.push_back({budget->loaderThreads, budget->imageSlots, budget->framesInFlight});
    const std::vector<std::array<std::uint64_t, 3>> expected{{4, 4, 1}, {4, 2, 1}, {4, 1, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_NE(log.text().find("Could not reduce GPU memory further"), std::string::npos);
    // One frame and one slot are the floor, so there is nothing left to give up.
    EXPECT_FALSE(reduceGpuMemoryBudget({1, 1, 1, true}));
    // loaders never go down, and never below the image slots
    const auto next = reduceGpuMemoryBudget({1, 8, 1, false});
    // With one frame already, the 8 slots are halved to 4 and the single loader is raised to 4 to
    // match them.
    ASSERT_TRUE(next);
    EXPECT_EQ(next->imageSlots, 4u);
    EXPECT_EQ(next->loaderThreads, 4u);
    // the pipeline takes the budget as its pool sizes, member for member
    const corv::vulkan::PoolSizes sizes = poolSizesOf(GpuMemoryBudget{5, 3, 2, true});
    // The members have different values, so two swapped in the conversion would be noticed.
    EXPECT_EQ(sizes.samplingWorkerCount, 5u);
    EXPECT_EQ(sizes.samplingDataCount, 3u);
    EXPECT_EQ(sizes.frameCount, 2u);
    EXPECT_TRUE(sizes.keepIntermediates);
}

TEST(GpuMemoryBudget, MemoryErrorsRethrownWithTheirCodes)
{
    // Puts result code and text into one string for comparison. The Vulkan error is caught first
    // because it also derives from std::exception; an empty string would mean that nothing was
    // thrown.
    const auto rethrown = [](std::exception_ptr e) -> std::string {
        try {
            rethrowMemoryExhausted(e);
        } catch (const vk::SystemError& error) {
            return vk::to_string(vk::Result(error.code().value())) + "|" + error.what();
        } catch (const std::exception& error) {
            return std::string("other|") + error.what();
        }
        return "";
    };
    EXPECT_EQ(rethrown(std::make_exception_ptr(vk::OutOfDeviceMemoryError("x"))),
              "ErrorOutOfDeviceMemory|Tried to reduce gpu memory too many times: ErrorOutOfDeviceMemory");
    EXPECT_EQ(rethrown(std::make_exception_ptr(vk::OutOfHostMemoryError("x"))),
              "ErrorOutOfHostMemory|Tried to reduce host memory too many times: ErrorOutOfHostMemory");
    // An error that has nothing to do with memory passes through with its own text.
    EXPECT_EQ(rethrown(std::make_exception_ptr(std::runtime_error("kept"))), "other|kept");
}

TEST(GpuDataset, ImageFormatOrRefusal)
{
    // A single column holds either the format number or the refusal, so a case that should be
    // refused also fails when a format comes back, and the other way round.
    struct Case {
        std::size_t lenses, bands;
        std::int32_t pixelType;
        bool radiometry;
        std::string expected; // format number or refusal text
    };
    // Pixel type 0 is 8-bit and 1 is 16-bit. With radiometry the result holds floats: 100 for one
    // value a pixel, 109 for four, and two bands already need the 109. Five lenses with five bands
    // count as one band per lens, so they get a single-channel format.
    const std::vector<Case> cases{
        {1, 3, 0, false, "37"},
        {1, 3, 0, true, "109"},
        {1, 2, 0, true, "109"},
        {1, 4, 0, true, "GPU stitching with radiometry does not support Uint8 single-lens cameras with more than 3 bands"},
        {1, 4, 0, false,
         "GPU stitching without radiometry only supports Uint8 datasets with single-lens cameras and 3 band images"},
        {1, 3, 1, false, "91"},
        {1, 1, 1, false, "70"},
        {5, 5, 1, false, "70"},
        {5, 5, 1, true, "100"},
        {1, 1, 2, false, "Invalid image format for GPU stitching"},
        {1, 1, 3, false, "Invalid image format for GPU stitching"},
        {1, 1, 2, true, "100"},
        {1, 1, 0, true, "100"},
        {2, 4, 0, false, "GPU stitching with multilens cameras only supports single-band images."},
    };
    for (const auto& c : cases) {
        Cameras cams;
        cams.add(3, cameraOf(c.lenses, c.bands, c.pixelType));
        std::string got;
        try {
            // The number is turned into text so that it can share the variable with the message of
            // a refusal.
            got = std::to_string(selectGpuImageFormat(cams.map, c.radiometry));
        } catch (const std::runtime_error& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.expected) << c.lenses << " lenses, " << c.bands << " bands, type " << c.pixelType;
    }
    // a later camera whose bands do not match its own lenses refuses a multi-lens run
    Cameras mixed;
    // The first camera has two bands for two lenses and would pass alone; the second has three for
    // two. The check must therefore go through the whole map and not stop at the first camera.
    mixed.add(1, cameraOf(2, 2, 1));
    mixed.add(2, cameraOf(2, 3, 1));
    EXPECT_THROW(selectGpuImageFormat(mixed.map, false), std::runtime_error);
}

TEST(GpuDataset, BlendModes)
{
    // The first three blender types share mode 0; types 3 and 4 have modes of their own. The
    // values on either side of the range are refused below.
    const std::vector<std::pair<int, int>> modes{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& [type, mode] : modes) EXPECT_EQ(gpuBlendMode(type), mode);
    for (const int bad : {-1, 5}) {
        try {
            gpuBlendMode(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid blender type");
        }
    }
}

TEST(GpuCameras, NadirWorldToCameraMatrix)
{
    // looking down from (5, -3, 100): x stays, y and z turn over
    const Eigen::Quaterniond q(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    // Twelve floats, column after column: three for each rotation column, then the translation.
    // The translation is the negated, rotated centre: (5, -3, 100) turns into (5, 3, -100), which
    // gives (-5, -3, 100).
    const auto m = worldToCameraMatrix({5, -3, 100}, q);
    const std::array<float, 12> expected{1, 0, 0, 0, -1, 0, 0, 0, -1, -5, -3, 100};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6) << i;
    // a zero quaternion has a zero inverse (no division by zero): the rotation formula then leaves
    // directions as they are and only the translation remains
    const std::array<float, 12> zero{1, 0, 0, 0, 1, 0, 0, 0, 1, -1, -2, -3};
    // Compared exactly, since nothing here needs rounding.
    EXPECT_EQ(worldToCameraMatrix({1, 2, 3}, Eigen::Quaterniond(0, 0, 0, 0)), zero);
    // a point maps to its camera-frame coordinates
    const Eigen::Vector3d ground(7, -1, 0);
    // Worked through for (7, -1, 0): 7 - 5 = 2, 1 - 3 = -2 and 0 + 100 = 100. The point lies 100 m
    // in front of the camera, so looking down means positive depth.
    const Eigen::Vector3d cam(m[0] * ground.x() + m[3] * ground.y() + m[6] * ground.z() + m[9],
                              m[1] * ground.x() + m[4] * ground.y() + m[7] * ground.z() + m[10],
                              m[2] * ground.x() + m[5] * ground.y() + m[8] * ground.z() + m[11]);
    EXPECT_TRUE(cam.isApprox(Eigen::Vector3d(2, -2, 100), 1e-6)) << cam.transpose();
}

TEST(GpuCameras, RecordsInTheLocalFrameWithSparseIds)
{
    // The ids leave gaps on purpose: code that took an id for a position in the camera list would
    // fail here.
    Cameras cams;
    cams.add(2, cameraOf(1, 3, 0, 10, 20));
    cams.add(40, cameraOf(1, 3, 0, 30, 40));
    auto disabled = cameraOf(1, 3, 0, 50, 60);
    disabled->disable();
    cams.add(41, std::move(disabled));
    // (10 + 30 + 50) / 3 = 30 and (20 + 40 + 60) / 3 = 40.
    const Eigen::Vector2d mean = meanCameraPosition(cams.map);
    EXPECT_TRUE(mean.isApprox(Eigen::Vector2d(30, 40))) << "the disabled camera counts in the mean";
    // Subtracting the mean keeps the coordinates small, so they survive the change to single
    // precision.
    const Eigen::Vector2d offset = -mean;
    // vectors sized by the camera count: id 40 lies past them and takes the defaults
    GpuColorBalance balance(3, Eigen::MatrixXd::Zero(6, 3));
    // Only camera 2 gets a gain. The first row holds the factor of each band, as the identity
    // below has 1 there and 0 in the next place.
    balance[2].row(0).setConstant(2.0);
    const std::vector<Eigen::Vector2d> centres(3, Eigen::Vector2d(11, 22));
    const auto set = buildGpuCameras(cams.map, {2, 40}, centres, balance, offset, GpuCameraMode::Plain);
    // Two records for three cameras: the disabled one is left out, although it counted in the
    // mean. The records follow the order of the ids.
    ASSERT_EQ(set.cameras.size(), 2u);
    const auto& a = set.cameras[0].mapping;
    const auto& b = set.cameras[1].mapping;
    EXPECT_EQ(a.cameraIndex, 2);
    EXPECT_EQ(b.cameraIndex, 40);
    // Camera 2 stands at 10 and 20, so the shift by -30 and -40 puts it at -20 in both.
    EXPECT_FLOAT_EQ(a.center[0], -20.0f);
    EXPECT_FLOAT_EQ(a.center[1], -20.0f);
    EXPECT_FLOAT_EQ(a.center[2], 100.0f);
    EXPECT_FLOAT_EQ(a.bounds[0], 1.0f);
    // The given centre is in world coordinates and gets the same shift as the cameras, which makes
    // it (-19, -18).
    EXPECT_FLOAT_EQ(a.searchPosOrRay[0], 11.0f - 30.0f);
    EXPECT_FLOAT_EQ(a.searchPosOrRay[1], 22.0f - 40.0f);
    EXPECT_FLOAT_EQ(b.searchPosOrRay[0], 0.0f); // own shifted centre
    EXPECT_FLOAT_EQ(b.searchPosOrRay[1], 0.0f);
    const auto& sa = set.cameras[0].samplingPerLayer.at(0);
    const auto& sb = set.cameras[1].samplingPerLayer.at(0);
    for (int band = 0; band < 3; ++band) {
        // The parameters take four floats per band, hence the step of 4.
        EXPECT_FLOAT_EQ(sa.colorBalanceParams1[band * 4], 2.0f);
        EXPECT_FLOAT_EQ(sb.colorBalanceParams1[band * 4], 1.0f); // identity
        EXPECT_FLOAT_EQ(sb.colorBalanceParams1[band * 4 + 1], 0.0f);
    }
    EXPECT_FLOAT_EQ(sa.intrinsics[0], 100.0f);
    // The 3 x 3 matrix is stored in columns of four floats, so index 8 is the top of the third
    // column, the principal point in x, and index 10 is its third row.
    EXPECT_FLOAT_EQ(sa.intrinsics[8], 100.0f);
    EXPECT_FLOAT_EQ(sa.intrinsics[10], 1.0f);
    EXPECT_FLOAT_EQ(sa.radial1[0], 1.0f);
    EXPECT_EQ(sa.distortedRowsCols[0], 200);
    EXPECT_EQ(sa.isFisheye, 0u);
    // Compared byte for byte: the sampling record must carry the very matrix the mapping used, or
    // the two stages would see the camera in slightly different places.
    EXPECT_EQ(std::memcmp(sa.geocamProjection, a.proj, sizeof(a.proj)), 0);
    // an unrotated lens at the rig centre sees as the camera does
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(sa.rigCamProjection[i], a.proj[i], 1e-5) << i;
    EXPECT_FLOAT_EQ(sa.rigCamProjection[15], 1.0f);
    // Without masks the offsets still hold their first zero, the start of the next row to be
    // appended.
    EXPECT_EQ(set.masks.rowOffsets, std::vector<std::uint32_t>{0});
    EXPECT_TRUE(set.masks.cols.empty());
    EXPECT_TRUE(set.masks.vals.empty());
}

TEST(GpuCameras, ModesAndRefusals)
{
    Cameras cams;
    cams.add(1, cameraOf(1, 3, 0));
    // Tile 0 is seen by camera 1; the cameras in use are gathered from these lists.
    TileCameraLists tiles{{0, {1}}};
    try {
        // The last two flags are the vertical centre and the oblique mode, and together they are
        // refused.
        prepareGpuCameras(cams.map, tiles, {}, {}, {0, 0}, true, true);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Vertical center not valid for oblique");
    }
    const auto oblique = prepareGpuCameras(cams.map, tiles, {}, {}, {0, 0}, false, true);
    // In oblique mode the field holds a viewing direction instead of a position; straight down has
    // z = -1.
    EXPECT_NEAR(oblique.cameras[0].mapping.searchPosOrRay[2], -1.0f, 1e-6); // looking down
    const auto vertical = prepareGpuCameras(cams.map, tiles, {}, {}, {0, 0}, true, false);
    EXPECT_NEAR(vertical.cameras[0].samplingPerLayer[0].patchCenter[0], 0.0f, 1e-6);
    auto sphere = cameraOf(1, 3, 0);
    // The lens list is copied, changed and handed back together with the image size.
    auto lenses = sphere->cameras();
    lenses[0].kind = corv::geocamera::CameraKind::Spherical;
    sphere->setCameras(lenses, 200, 200);
    Cameras bad;
    bad.add(1, std::move(sphere));
    try {
        prepareGpuCameras(bad.map, tiles, {}, {}, {0, 0}, false, false);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Spherical camera is not supported!");
    }
}

TEST(GpuCameras, MasksOfUsedCamerasOnlyFromTheImageCentre)
{
    Cameras cams;
    for (const std::uint64_t id : {1, 2}) {
        auto camera = cameraOf(1, 3, 0);
        corv::PLRows mask;
        mask.rowCount = 200;
        // One offset more than there are rows: row r owns the entries from offsets[r] up to
        // offsets[r + 1]. All zeros means that every row is empty.
        std::vector<std::uint32_t> offsets(201, 0);
        // rows 10 and 11 hold knots at columns 20 and 180
        mask.cols = {20, 180, 20, 180};
        mask.vals = {0, 255, 0, 255};
        // Offset 11 becomes 2 and the later ones 4, so row 10 owns entries 0 and 1, row 11 owns 2
        // and 3, and the rows after them are empty.
        for (std::size_t r = 11; r <= 200; ++r) offsets[r] = r == 11 ? 2 : 4;
        mask.rowOffsets = offsets;
        corv::geocamera::GeolocatedCameraTestAccess::setFuzzyMask(*camera, mask);
        cams.add(id, std::move(camera));
    }
    // Both cameras carry the same mask but only the second is in use, so the packed arrays must
    // contain it once.
    const auto set = buildGpuCameras(cams.map, {2}, {}, {}, {0, 0}, GpuCameraMode::Plain);
    const auto& unused = set.cameras[0].mapping;
    EXPECT_EQ(unused.maskRowBeginsOffset, 0u);
    // An empty row range tells the device that this camera has no mask data.
    EXPECT_EQ(unused.maskRowBegin, 0);
    EXPECT_EQ(unused.maskRowEnd, 0);
    const auto& used = set.cameras[1].mapping;
    // Rows count from the centre row 100, and empty rows at either end are cut off. The range is
    // half open: first used row 10, one past the last used row 12.
    EXPECT_EQ(used.maskRowBegin, 10 - 100);
    EXPECT_EQ(used.maskRowEnd, 12 - 100);
    // the engine reads the columns as signed offsets from the centre column
    const corv::vulkan::GpuCameraSet engine = engineCameraSet(set);
    // Column 20 becomes 20 - 100 = -80 and column 180 becomes 80. Four entries, not eight, show
    // that the mask of the unused camera was not packed.
    EXPECT_EQ(engine.maskCols, (std::vector<std::int16_t>{-80, 80, -80, 80}));
    // Two rows need three boundaries, the last of which closes the second row.
    EXPECT_EQ(engine.maskRowBegins, (std::vector<std::uint32_t>{0, 2, 4}));
    EXPECT_EQ(engine.maskVals, (std::vector<std::uint8_t>{0, 255, 0, 255}));
}

TEST(GpuTiles, TileRecordsInTheLocalFrame)
{
    Eigen::Matrix3d transform;
    // Half a metre per pixel with y falling as rows increase, so the tile's first row gives the
    // upper bound in y.
    transform << 0.5, 0, 100, 0, -0.5, 200, 0, 0, 1;
    const TileCameraLists cameras{{3, {4, 9}}};
    // The tile is given as row 10, column 20, 30 rows, 40 columns. In x it runs from 100 + 0.5 *
    // 20 = 110 to 130, in y from 200 - 0.5 * 40 = 180 to 195.
    const auto info = makeTileInfo(3, {10, 20, 30, 40}, transform, cameras);
    EXPECT_EQ(info.index, 3u);
    EXPECT_EQ(info.width, 40u);
    EXPECT_EQ(info.height, 30u);
    EXPECT_TRUE(info.bounds.min().isApprox(Eigen::Vector2d(110, 180)));
    EXPECT_TRUE(info.bounds.max().isApprox(Eigen::Vector2d(130, 195)));
    EXPECT_EQ(info.cameras, (std::vector<std::uint64_t>{4, 9}));
    // A tile missing from the lists gets no cameras, and this is not an error.
    EXPECT_TRUE(makeTileInfo(5, {0, 0, 1, 1}, transform, cameras).cameras.empty());
}

TEST(GpuLoaders, DsmLoaderAsksForZeroBasedGridTilesShiftedByTheOffset)
{
    // 200 rows and 300 columns in tiles of 100 make a grid of 2 x 3, so index 5 is the last tile.
    const Tiler tiler(200, 300, 100, 100, "", Eigen::Matrix3d::Identity());
    std::vector<std::pair<int, int>> calls;
    // Records the position asked for and refuses negative columns, so the test sees both the
    // arguments and whether the answer is passed on.
    DsmLoaderWrapper wrapper{[&](int c, int r, corv::vulkan::HeightView) {
                                 calls.emplace_back(c, r);
                                 return c >= 0;
                             },
                             &tiler};
    Eigen::Array<float, 2, 2, Eigen::RowMajor> heights;
    // Tile 0 shifted by one column to the left gives column -1. The wrapper hands it on as it is
    // and leaves the refusal to the loader.
    EXPECT_FALSE(wrapper(0, {-1, 0}, heights));
    EXPECT_TRUE(wrapper(5, {1, -1}, heights)); // tile 5: column 3, row 2 (1-based)
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}}));
}

TEST(GpuLoaders, UploadBufferRowsNeverOverrun)
{
    using M = corv::image::Matrix<float>;
    // Two planes of 2 rows and 3 columns; the different constants show which plane a float came
    // from.
    M a = M::Constant(2, 3, 1.0f), b = M::Constant(2, 3, 2.0f);
    std::vector<float> buffer(2 * 16, -1.0f);
    // The pitch is counted in floats and the size in bytes. More than one plane is written as four
    // floats per pixel, so 3 pixels take 12 of the 16 floats in a row.
    copyMatricesToBuffer({a, b}, 16, buffer.size() * 4, buffer.data());
    EXPECT_EQ(buffer[0], 1.0f);
    EXPECT_EQ(buffer[1], 2.0f);
    EXPECT_EQ(buffer[2], -1.0f); // channels not written keep their content
    // Row 1 starts at 16 and its third pixel lies 2 * 4 = 8 floats further on.
    EXPECT_EQ(buffer[16 + 8], 1.0f);
    EXPECT_EQ(buffer[12], -1.0f); // beyond the row's pixels
    // A single plane takes one float per pixel, so 3 columns fit a pitch of 4, where four channels
    // would not.
    copyMatricesToBuffer({a}, 4, 2 * 4 * 4, buffer.data());
    EXPECT_EQ(buffer[4], 1.0f);
    // True only if the copy threw the expected text and left the guard values untouched, so the
    // sizes must be checked before the first write.
    const auto refused = [&](const std::vector<M>& planes, std::uint64_t pitch, std::uint64_t bytes) {
        std::vector<float> guard(64, 7.0f);
        try {
            copyMatricesToBuffer(planes, pitch, bytes, guard.data());
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid buffer size");
            return std::all_of(guard.begin(), guard.end(), [](float v) { return v == 7.0f; });
        }
        return false;
    };
    EXPECT_TRUE(refused({a}, 4, 2 * 4 * 4 - 1));         // one byte short
    EXPECT_TRUE(refused({a, b}, 8, 2 * 8 * 4));          // 3 pixels x 4 floats do not fit a row of 8
    EXPECT_TRUE(refused({a}, 2, 64 * 4));                // a row of 3 in a pitch of 2
    EXPECT_TRUE(refused({a, M::Constant(3, 3, 0)}, 16, 64 * 4)); // planes of other sizes
}

TEST(GpuLoaders, TheLoadersImageReaderRefusesWhatWouldRunPastTheBuffer)
{
    const auto dir = tempFolder("reader");
    const std::string rgb = (dir / "rgb.tif").string();
    writeRaster(rgb, 10, 4, 3);
    // Rows of 12 pixels with 4 bytes each for an image 10 pixels wide, so both the fourth channel
    // and two pixels at the end of each row have to keep their 99.
    std::vector<std::uint8_t> buffer(4 * 12 * 4, 99);
    corv::imageio::readImageToBuffer(rgb, 0, 4, 4 * 12, std::int64_t(buffer.size()), buffer.data());
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 50);
    EXPECT_EQ(buffer[2], 100);
    EXPECT_EQ(buffer[3], 99); // the fourth channel keeps its content
    // Row 1 starts at byte 48 and column 2 lies 8 bytes further; the raster formula gives 7 + 6 =
    // 13 there.
    EXPECT_EQ(buffer[1 * 48 + 2 * 4], 7 + 6);
    EXPECT_EQ(buffer[10 * 4], 99); // past the image's row
    // Returns the text of the refusal after checking that the buffer still holds its filling, or
    // the word "read" if the file was accepted.
    const auto reason = [&](const std::string& path, std::uint64_t line, std::uint64_t bytes) {
        std::vector<std::uint8_t> guard(1024, 5);
        try {
            corv::imageio::readImageToBuffer(path, 0, 4, std::int64_t(line), std::int64_t(bytes), guard.data());
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::all_of(guard.begin(), guard.end(), [](std::uint8_t v) { return v == 5; }));
            return std::string(e.what());
        }
        return std::string("read");
    };
    // A row of 32 bytes holds 8 pixels of 4 bytes, fewer than the 10 of the file.
    EXPECT_NE(reason(rgb, 4 * 8, 1024).find("is 10 pixels wide but the buffer rows hold 8"), std::string::npos);
    // One byte less than the four rows need, which tests the limit itself.
    EXPECT_NE(reason(rgb, 4 * 12, 4 * 48 - 1).find("Not enough space in buffer to load image."), std::string::npos);
    // a virtual raster naming the capture is not a capture
    const std::string vrt = (dir / "rgb.vrt").string();
    GDALDatasetH src = GDALOpen(rgb.c_str(), GA_ReadOnly);
    // The copy is closed at once so that its file is written, and the source stays open until then
    // because the copy refers to it.
    GDALClose(GDALCreateCopy(GDALGetDriverByName("VRT"), vrt.c_str(), src, FALSE, nullptr, nullptr, nullptr));
    GDALClose(src);
    EXPECT_EQ(reason(vrt, 4 * 12, 1024), "Could not open image at: " + vrt);
    EXPECT_EQ(reason("/vsicurl/http://127.0.0.1:1/x.tif", 4 * 12, 1024),
              "Could not open image at: /vsicurl/http://127.0.0.1:1/x.tif");
    fs::remove_all(dir);
}

TEST(GpuLoaders, ImageLoaderLogsAndAnswersFalse)
{
    const auto dir = tempFolder("loader");
    const std::string wide = (dir / "wide.tif").string();
    // The file is 12 pixels wide while the camera record below says 10. The loader must not rely
    // on the record.
    writeRaster(wide, 12, 4, 3);
    Cameras cams;
    auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<corv::image::ImageBase>>{}, std::vector<corv::geocamera::PlacedRigCamera>{pinholeLens()},
        100.0, 4, 10, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{wide},
        std::vector<corv::image::BandInfo>(3, corv::image::BandInfo(corv::image::BandType::Red)), 0, 0, 0, 0, 0, "", "c");
    cams.add(7, std::move(camera));
    // The middle member is the width in pixels of a buffer row, here 10 as in the record.
    const ImageLoader loader{GpuRgba8, 10, &cams.map};
    // 320 bytes, more than the 192 that four rows of 12 pixels need, so the refusal below comes
    // from the row width and not from the size.
    std::vector<std::uint8_t> buffer(4 * 40 * 2, 0);
    LogCapture log(corv::log::Error);
    // An unknown id ends in a log entry and false; the loader lets no exception out here.
    EXPECT_FALSE(loader(42, 0, buffer.size(), buffer.data()));
    EXPECT_NE(log.text().find("Could not load image (id: 42, layer: 0)\ninvalid map<K, T> key"), std::string::npos)
        << log.text();
    // the file is wider than its record says: refused instead of writing across rows
    EXPECT_FALSE(loader(7, 0, buffer.size(), buffer.data()));
    EXPECT_NE(log.text().find("Could not load image (id: 7, layer: 0)"), std::string::npos);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t v) { return v == 0; }));
    EXPECT_FALSE(loader(7, 1, buffer.size(), buffer.data())); // no second file
    // With rows of 12 pixels the same file and the same camera load, which shows that only the
    // width was in the way.
    const ImageLoader wider{GpuRgba8, 12, &cams.map};
    EXPECT_TRUE(wider(7, 0, buffer.size(), buffer.data()));
    // Row 1, column 0, band 1: 7 + 50 = 57, at the second byte of the row.
    EXPECT_EQ(buffer[4 * 12 + 1], 7 + 50);
    fs::remove_all(dir);
}

TEST(GpuTiles, DebugPathsAndAlphaBands)
{
    // The first number is the layer or level, and the other two belong to the tile.
    EXPECT_EQ(debugImagePath("/d", "weights", 1, 3, 2), "/d/gpu_weights_1_3_2.tif");
    using corv::image::BandInfo;
    using corv::image::BandType;
    const std::vector<BandInfo> rgb{BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)};
    // The first argument is the total number of bands, with Alpha in the last place.
    const auto four = addAlphaBand(4, rgb);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[2].type, BandType::Blue);
    EXPECT_EQ(four[3].type, BandType::Alpha);
    const std::vector<BandInfo> two{BandInfo(BandType::Red), BandInfo(BandType::Nir)};
    // Two bands and Alpha leave one of four places open. It is filled with an unnamed band, so
    // that Alpha still ends up last.
    const auto padded = addAlphaBand(4, two);
    EXPECT_EQ(padded[2].type, BandType::Garbage);
    EXPECT_EQ(padded[3].type, BandType::Alpha);
    EXPECT_TRUE(padded[2].name.empty());
    try {
        // Three colours leave no room for Alpha in a total of three.
        addAlphaBand(3, rgb);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unexpected number of bands");
    }
}

namespace {

// A 16-bit raster of 3 bands.
void writeRaster16(const std::string& path, int cols, int rows)
{
    // No pixels are written, as the test needs only the band count and the data type of this file.
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), cols, rows, 3, GDT_UInt16, nullptr);
    ASSERT_NE(ds, nullptr);
    GDALClose(ds);
}

// An empty string means that the call went through, so comparing with an expected text also
// catches a refusal that did not happen.
std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(GpuLoaders, FloatPlanesOfCaptureFiles)
{
    const auto dir = tempFolder("planes");
    const std::string rgb = (dir / "rgb.tif").string(), one = (dir / "one.tif").string(),
                      wide = (dir / "wide.tif").string();
    writeRaster(rgb, 6, 4, 3);
    writeRaster(one, 6, 4, 1);
    writeRaster16(wide, 6, 4);
    // The length of the vector tells the loader how many bands to expect, so it is an input as
    // well as the place for the result.
    std::vector<corv::image::Matrix<float>> planes;
    EXPECT_EQ(failureOf([&] { loadImageToFMatrices(rgb, planes); }), "loadImageToFMatrices: received empty matrix vector");
    planes.resize(4);
    EXPECT_EQ(failureOf([&] { loadImageToFMatrices("/no/such/file.tif", planes); }),
              "Image /no/such/file.tif has an unexpected number of layers (4)"); // before the file is opened
    planes.resize(2);
    EXPECT_EQ(failureOf([&] { loadImageToFMatrices(rgb, planes); }),
              "Modified RGB image " + rgb + " has an unexpected format : (layers: 3, expected: 2, type: 0, expected: 0)");
    planes.resize(3);
    // Here the band count is right and the 16-bit type alone is refused, unlike in the case
    // before.
    EXPECT_EQ(failureOf([&] { loadImageToFMatrices(wide, planes); }),
              "Modified RGB image " + wide + " has an unexpected format : (layers: 3, expected: 3, type: 1, expected: 0)");
    EXPECT_EQ(failureOf([&] { loadImageToFMatrices((dir / "missing.png").string(), planes); }),
              "Failed to load image " + (dir / "missing.png").string());
    // The planes come in empty and leave with the size of the file.
    loadImageToFMatrices(rgb, planes);
    for (int b = 0; b < 3; ++b) {
        ASSERT_EQ(planes[std::size_t(b)].rows(), 4);
        ASSERT_EQ(planes[std::size_t(b)].cols(), 6);
        // The last pixel of the raster: 21 + 15 = 36, and 50 more for each band.
        EXPECT_EQ(planes[std::size_t(b)](3, 5), float((3 * 7 + 5 * 3 + b * 50) % 256));
    }
    // A single plane gets its size beforehand, because the file is read straight into its memory.
    planes.assign(1, corv::image::Matrix<float>(4, 6));
    loadImageToFMatrices(one, planes); // read as floats straight into the plane
    EXPECT_EQ(planes[0](2, 1), float(2 * 7 + 1 * 3));
    fs::remove_all(dir);
}

TEST(GpuLoaders, CorrectedImagesGoToTheFourChannelBuffer)
{
    const auto dir = tempFolder("corrected");
    const std::string rgb = (dir / "rgb.tif").string();
    writeRaster(rgb, 6, 4, 3);
    // Makes captures that differ only in their rig id, the key under which the correction is
    // looked up. Lens and camera both get the 4 x 6 pixels of the raster.
    const auto captureOf = [&](std::uint64_t rigId) {
        auto lens = pinholeLens();
        lens.rows = 4, lens.cols = 6;
        lens.bands.assign(3, corv::image::BandInfo(corv::image::BandType::Red));
        return std::make_unique<corv::geocamera::GeolocatedCamera>(
            std::vector<std::unique_ptr<corv::image::ImageBase>>{}, std::vector<corv::geocamera::PlacedRigCamera>{lens},
            100.0, 4, 6, Eigen::Vector3d(0, 0, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>{rgb},
            std::vector<corv::image::BandInfo>(3, corv::image::BandInfo(corv::image::BandType::Red)), 0, rigId, 0, 0, 0,
            "", "camera");
    };
    auto camera = captureOf(0);
    const corv::coordinates::ProjectedCoordinates utm("EPSG:32615");
    RadiometryInfo info;
    // rig 0 needs no correction; some other rig of the run does
    info.correctionTypes[{0, 0}] = kwarel::radiometry::optical::CorrectionType::None;
    // Without this entry no rig of the run would need correction; with it the wrapper has to
    // decide for each rig.
    info.correctionTypes[{99, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
    ImageInfos infos;
    ImageInfo loading;
    loading.pixelType = corv::image::UInt8;
    infos[{0, 0}] = loading;
    infos[{99, 0}] = loading;
    auto other = captureOf(99);
    const RadiometryWrapper wrapper(MutableCameraMap{{1, camera.get()}, {2, other.get()}}, infos,
                                    {true, WeatherCondition::Overcast}, info, utm);
    // format 109: four floats per pixel, rows 8 pixels apart; the fourth channel stays
    std::vector<float> buffer(4 * 8 * 4, -7.0f);
    // The pitch is 8 pixels * 4 floats = 32 and the size is in bytes. Only 6 of the 8 pixels in a
    // row belong to the image.
    loadCorrectedImage(*camera, 0, wrapper, 4 * 8, buffer.size() * 4, buffer.data());
    // Row 3, column 5, band 2: 21 + 15 + 100 = 136. The value arrives as it is in the file, since
    // rig 0 is not corrected.
    EXPECT_EQ(buffer[(3 * 32) + 4 * 5 + 2], float((3 * 7 + 5 * 3 + 2 * 50) % 256));
    EXPECT_EQ(buffer[(3 * 32) + 4 * 5 + 3], -7.0f);
    EXPECT_EQ(buffer[4 * 6], -7.0f); // past the image's row
    // a rig camera the correction does not know: the camera is disabled, the text names rig and lens
    camera = captureOf(7);
    // Checked beforehand, so that the disabled state below is known to come from the failed load.
    EXPECT_TRUE(camera->isEnabled());
    EXPECT_EQ(failureOf([&] { loadCorrectedImage(*camera, 0, wrapper, 32, buffer.size() * 4, buffer.data()); }),
              "Image could not be corrected for rig with ID 7-0. Error: invalid unordered_map<K, T> key");
    // The failure has a lasting effect besides the exception: the camera no longer counts as
    // enabled for whoever uses it next.
    EXPECT_FALSE(camera->isEnabled());
    fs::remove_all(dir);
}

TEST(GpuMesh, VerticesShiftedInSinglePrecisionAndTileHeightRanges)
{
    // 100 x 100 m whose height climbs from 10 to 30, so a height tells the x it was taken at.
    auto mesh = planeMesh(430000, 5800000, 430100, 5800100, 10, 30); // z rises with x
    const auto gpu = buildGpuMesh(mesh, {-430050.0, -5800050.0});
    ASSERT_EQ(gpu.vertices.size(), 4u);
    // Both terms are rounded to float before they are added. The test repeats this order because
    // adding first and rounding afterwards may give another last digit.
    EXPECT_EQ(gpu.vertices[1][0], float(430100.0) + float(-430050.0));
    EXPECT_EQ(gpu.vertices[1][2], 30.0f);
    // Two triangles of three indices cover the square with its four shared corners.
    EXPECT_EQ(gpu.indices.size(), 6u);
    EXPECT_EQ(gpu.indices[3], 0u);

    Eigen::Matrix3d m;
    m << 0.1, 0, 430000, 0, -0.1, 5800100, 0, 0, 1; // 1000 x 1000 pixels over the mesh
    // 2000 rows and 1300 columns in tiles of 1000 x 300 give 2 x 5 tiles, the last column being
    // only 100 pixels wide.
    const Tiler tiler(2000, 1300, 1000, 300, "", m);
    const MeshTileCallbackFunc heights{&mesh, &tiler, {0, 0}};
    float lo = 0, hi = 0;
    corv::vulkan::TileInfo tile;
    tile.index = 0; // 1000 x 300 pixels: sampled every 50, columns 0 to 250
    ASSERT_TRUE(heights(tile, &lo, &hi));
    // Samples are taken at pixel centres: column 0 lies 0.05 m in, at height 10.01, and column 250
    // lies 25.05 m in, at 15.01. The range therefore covers the samples, not the full width of the
    // tile.
    EXPECT_NEAR(lo, 10.0f + 20.0f * 0.05f / 100.0f, 1e-3);
    EXPECT_NEAR(hi, 10.0f + 20.0f * (25.0f + 0.05f) / 100.0f, 1e-3);
    tile.index = 5 * 2 - 1; // row 1, last column: 1000 x 100 pixels from x = 430120, outside the mesh
    EXPECT_FALSE(heights(tile, &lo, &hi));
    // Without a hit the limits keep their start values, with the lower one above the upper. A
    // caller has to look at the returned flag before using them.
    EXPECT_EQ(lo, FLT_MAX);
    EXPECT_EQ(hi, -FLT_MAX);
}

TEST(GpuTiles, DebugImagesOnlyOfMappedTiles)
{
    const auto dir = tempFolder("debug");
    corv::vulkan::TileResults results;
    TileOutputFiles files;
    // With no mapping at all there is nothing to write, and this must not raise an error.
    writeGpuDebugImages(dir.string(), results, 1, 1, Eigen::Matrix3d::Identity(), "", files, true);
    results.nearestMaps.push_back(corv::image::Matrix<std::int32_t>::Constant(2, 2, -1));
    writeGpuDebugImages(dir.string(), results, 1, 1, Eigen::Matrix3d::Identity(), "", files, true);
    EXPECT_TRUE(fs::is_empty(dir));
    // One mapped pixel is enough for the tile's images to be written.
    results.nearestMaps[0](1, 1) = 4;
    results.blendWeights.push_back(corv::image::Matrix<std::uint16_t>::Constant(2, 2, 9));
    auto nearest = std::make_unique<corv::image::Image<std::uint8_t>>();
    nearest->resize(3, 2, 2, true);
    results.nearestImages.push_back(std::move(nearest));
    results.occlusionLevels.push_back(corv::image::Matrix<float>::Zero(2, 2));
    // The second occlusion level has half the size of the first and covers the same ground.
    results.occlusionLevels.push_back(corv::image::Matrix<float>::Zero(1, 1));
    writeGpuDebugImages(dir.string(), results, 3, 2, Eigen::Matrix3d::Identity(), "", files, false);
    for (const char* name : {"gpu_nearest_0_3_2.tif", "gpu_mapping_0_3_2.tif", "gpu_weights_0_3_2.tif",
                             "gpu_occlusion_0_3_2.tif", "gpu_occlusion_1_3_2.tif"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_FALSE(fs::exists(dir / "gpu_composite_0_3_2.tif"));
    // The paths are collected per layer or level, so the later steps of a run can find the files:
    // one mapping, two occlusion levels.
    ASSERT_EQ(files.mapping.size(), 1u);
    EXPECT_EQ(files.mapping[0], (std::vector<std::string>{(dir / "gpu_mapping_0_3_2.tif").string()}));
    ASSERT_EQ(files.occlusion.size(), 2u);
    double transform[6];
    const std::unique_ptr<GDALDataset> level(
        GDALDataset::Open((dir / "gpu_occlusion_1_3_2.tif").c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(level);
    ASSERT_EQ(level->GetGeoTransform(transform), CE_None);
    EXPECT_DOUBLE_EQ(transform[1], 2.0); // twice the pixel size per level
    results.accumulatedWeight = std::make_unique<corv::image::Image<float>>();
    results.nearestImages.clear();
    // With the nearest images gone but an accumulated weight present, the writer throws instead of
    // skipping the missing image.
    EXPECT_THROW(writeGpuDebugImages(dir.string(), results, 3, 2, Eigen::Matrix3d::Identity(), "", files, false),
                 std::out_of_range);
    fs::remove_all(dir);
}

// A five-lens 16-bit capture (one single-band file per lens) as the files tell it.
TEST(GpuDataset, MultispectralCaptureFormats)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "micasense_rededge");
    GDALAllRegister();
    std::vector<std::string> files;
    std::vector<corv::geocamera::PlacedRigCamera> lenses;
    // Becomes 1, the 16-bit type, only after a file has been checked to hold 16-bit samples.
    int pixelType = -1;
    for (int lens = 1; lens <= 5; ++lens) {
        files.push_back((data / ("IMG_0001_" + std::to_string(lens) + ".tif")).string());
        const std::unique_ptr<GDALDataset> file(GDALDataset::Open(files.back().c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(file);
        ASSERT_EQ(file->GetRasterCount(), 1);
        ASSERT_EQ(file->GetRasterBand(1)->GetRasterDataType(), GDT_UInt16);
        pixelType = 1;
        auto l = pinholeLens();
        // The lens takes its size from the file, so the buffer size checked below comes from the
        // capture itself.
        l.rows = file->GetRasterYSize(), l.cols = file->GetRasterXSize();
        lenses.push_back(l);
    }
    const auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<corv::image::ImageBase>>{}, lenses, 100.0, lenses[0].rows, lenses[0].cols,
        Eigen::Vector3d(0, 0, 100), Eigen::Quaterniond::Identity(), files,
        std::vector<corv::image::BandInfo>(5, corv::image::BandInfo(corv::image::BandType::Red)), pixelType, 3, 0, 0,
        0, "", "camera");
    const CameraMap cameras{{1, camera.get()}};
    // Five bands over five lenses count as single-band images, so one channel is enough: 16-bit
    // samples without radiometry, floats with it.
    EXPECT_EQ(selectGpuImageFormat(cameras, false), 70);
    EXPECT_EQ(selectGpuImageFormat(cameras, true), 100);
    // Width first, then height; the width serves as the row length of the upload buffer.
    EXPECT_EQ(maxImageSize(cameras), (std::array<std::int32_t, 2>{1280, 960}));
    // each lens uploads its own file: one 16-bit sample per pixel, rows at the widest lens
    std::vector<std::uint16_t> buffer(1280 * 960);
    const ImageLoader loader{70, 1280, &cameras, nullptr};
    // The layer picks the lens, counted from 0, so layer 4 loads the fifth file. The buffer size
    // is given in bytes, two per sample.
    ASSERT_TRUE(loader(1, 4, buffer.size() * 2, buffer.data()));
    std::uint16_t pixel = 0;
    const std::unique_ptr<GDALDataset> fifth(GDALDataset::Open(files[4].c_str(), GDAL_OF_RASTER));
    // Read directly with GDAL, which takes x before y, as a reference that does not depend on the
    // loader.
    ASSERT_EQ(fifth->GetRasterBand(1)->RasterIO(GF_Read, 700, 500, 1, 1, &pixel, 1, 1, GDT_UInt16, 0, 0), CE_None);
    EXPECT_EQ(buffer[500 * 1280 + 700], pixel);
    // The index just past the last file is answered with false, as with the single-file camera.
    EXPECT_FALSE(loader(1, 5, buffer.size() * 2, buffer.data())); // past the camera's files
}
