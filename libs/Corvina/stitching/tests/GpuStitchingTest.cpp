// The GPU stitching context run for real on the software Vulkan device: two nadir cameras far
// from the origin showing real photos over flat ground, checked against cv::remap of the
// nearest camera's photo.
#include "GpuTileImage.h"
#include "stitching/GpuStitching.h"

#include "LogCapture.h"
#include "NadirPhotos.h"
#include "TestCameras.h"
#include "TestMeshes.h"
#include "VulkanTestSupport.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>

using namespace corv::stitching;
namespace fs = std::filesystem;

namespace {

constexpr double pixelSize = 0.3125; // 128 pixels over 40 m
constexpr int tileSide = 128;
const Eigen::Vector2d site(431000.0, 5800000.0); // far from the origin, as projected coordinates are

// Reference geometry for flat ground at height 0: the cameras stand 30 m apart and 100 m up, so
// the line halfway between them, where the nearest camera changes, is x = 0 relative to the site.
struct NadirScene : NadirPhotos {
    std::vector<double> cameraX{-15.0, 15.0}; // relative to the site
    double height = 100.0;

    bool load(const fs::path& data)
    {
        return NadirPhotos::load(data, {"DJI_0019.JPG", "DJI_0020.JPG"}, site,
                                 {{cameraX[0], 0.0}, {cameraX[1], 0.0}}, height); // sparse ids 10 and 17
    }

    // tiles of tileSide pixels in a row from (site.x - 20, site.y + 20)
    Tiler tiler(int tiles) const
    {
        // The transform takes column and row to ground coordinates, with rows going south. One
        // tile spans 128 * 0.3125 = 40 m, so relative to the site tile 0 covers x from -20 to 20
        // and tile 1 from 20 to 60.
        Eigen::Matrix3d m;
        m << pixelSize, 0, site.x() - 20.0, 0, -pixelSize, site.y() + 20.0, 0, 0, 1;
        return Tiler(tileSide, std::int64_t(tiles) * tileSide, tileSide, tileSide, "", m);
    }

    // The nearest camera's photo sampled at the centre of every pixel of tile `index`.
    cv::Mat reference(int index) const
    {
        cv::Mat result(tileSide, tileSide, CV_8UC3, cv::Scalar(0, 0, 0));
        std::vector<cv::Mat> maps(4);
        for (auto& m : maps) m = cv::Mat(tileSide, tileSide, CV_32F);
        cv::Mat choice(tileSide, tileSide, CV_8U);
        // The focal length in pixels is taken as the photo width, so at 100 m a photo reaches 50 m
        // to either side of its camera.
        const double f = photos[0].cols, w = photos[0].cols, h = photos[0].rows;
        for (int r = 0; r < tileSide; ++r)
            for (int c = 0; c < tileSide; ++c) {
                // The half pixel moves from the corner to the centre: column 0 of tile 0 gives x =
                // -20 + 0.5 * 0.3125 = -19.84375. These must be the same positions the stitched
                // tile samples, or the two images would be shifted against each other.
                const double x = -20.0 + (index * tileSide + c + 0.5) * pixelSize, y = 20.0 - (r + 0.5) * pixelSize;
                // The strict comparison gives a tie to the first camera.
                choice.at<std::uint8_t>(r, c) = std::abs(x - cameraX[1]) < std::abs(x - cameraX[0]) ? 1 : 0;
                for (int k = 0; k < 2; ++k) {
                    // cv::remap counts whole numbers at pixel centres, while w / 2 is measured
                    // from the image edge, hence the -0.5. A point 5 m east of its camera lands 5
                    // / 100 of the photo width right of the middle.
                    maps[2 * k].at<float>(r, c) = float(f * (x - cameraX[std::size_t(k)]) / height + w / 2.0 - 0.5);
                    // Ground y grows northwards and photo rows grow downwards, so y enters with
                    // its sign turned.
                    maps[2 * k + 1].at<float>(r, c) = float(f * (-y) / height + h / 2.0 - 0.5);
                }
            }
        for (int k = 0; k < 2; ++k) {
            cv::Mat sampled;
            cv::remap(photos[std::size_t(k)], sampled, maps[2 * k], maps[2 * k + 1], cv::INTER_LINEAR, cv::BORDER_CONSTANT);
            // The two masks exclude each other and together cover the tile, so each pixel is
            // written once, from its nearest camera. Where that photo doesn't reach, the constant
            // border leaves black.
            sampled.copyTo(result, choice == k);
        }
        return result;
    }
};

// Submits every tile and collects the finished ones by index; the run must end without failure.
std::map<std::uint64_t, std::unique_ptr<corv::image::ImageBase>> drain(GpuStitching& gpu)
{
    // Submitting has to come first, as the loop below only takes results until nextResult returns
    // false.
    gpu.submitTiles();
    std::map<std::uint64_t, std::unique_ptr<corv::image::ImageBase>> tiles;
    std::unique_ptr<corv::image::ImageBase> image;
    corv::vulkan::TileResults scratch;
    // A starting value that no tile here uses, so an index left unset would show up as a wrong key
    // in the map.
    std::uint64_t index = 99;
    TileOutputFiles files;
    while (gpu.nextResult(image, scratch, index, files)) tiles[index] = std::move(image);
    // Each finished image was moved into the map, which leaves the pointer null; the last,
    // refusing call must not have put anything into it.
    EXPECT_FALSE(image);
    // The failure flags are read only after the wait, when the run has ended and can no longer
    // change them.
    gpu.wait();
    EXPECT_FALSE(gpu.stepFailed() || gpu.stepThrew()) << gpu.pipelineError();
    return tiles;
}

// The setup keeps the addresses of both arguments, so the tiler and the camera lists must outlive
// it.
GpuStitchingSetup setupFor(const Tiler& tiler, const TileCameraLists& tileCameras)
{
    GpuStitchingSetup setup;
    setup.tiler = &tiler;
    setup.tileCameras = &tileCameras;
    setup.maxThreads = 2;
    setup.blender.blenderType = BlenderType::None;
    setup.blender.windowAmount = 4.0;
    setup.blender.numImages = 2;
    setup.options.occlusionWindowSize = 3;
    // Reports success with height 0 for whatever part is asked for. The reference and the plane
    // meshes assume the same height; another value here would shift the photos on the ground.
    setup.options.gpuDsmLoader = [](int, int, corv::vulkan::HeightView heights) {
        heights.setZero();
        return true;
    };
    return setup;
}

// The context of the setup's run over the DSM, or over the mesh.
std::unique_ptr<GpuStitching> create(const CameraMap& cameras, corv::vulkan::VulkanBase& context,
                                     const GpuStitchingSetup& s)
{
    // Both pointers are dereferenced, so the setup must have a tiler and camera lists. This
    // overload ends with the hole filling setting, while the mesh one passes the mesh in its
    // place.
    return createGpuStitching(cameras, *s.tiler, *s.tileCameras, s.verticalCentres, s.verticalCentre, s.oblique,
                              s.colorBalance, s.radiometry, s.maxThreads, s.blender, s.failureLogLevel,
                              s.debugTilesPath, context, s.options, s.fillOcclusionHoles);
}
std::unique_ptr<GpuStitching> create(const CameraMap& cameras, const corv::surface::Mesh& mesh,
                                     corv::vulkan::VulkanBase& context, const GpuStitchingSetup& s)
{
    return createGpuStitching(cameras, *s.tiler, *s.tileCameras, s.verticalCentres, s.verticalCentre, s.oblique,
                              s.colorBalance, s.radiometry, s.maxThreads, s.blender, s.failureLogLevel,
                              s.debugTilesPath, context, s.options, mesh);
}

} // namespace

namespace corv::stitching {
struct GpuStitchingProbe {
    // Hands out a reference to the context's own map, so calls before and after a run see its
    // current content.
    static const std::map<std::uint64_t, vulkan::TileInfo>& tiles(const GpuStitching& gpu) { return gpu.tiles; }
    static int imageFormat(const GpuStitching& gpu) { return gpu.m_pipeline->imageFormat(); }
};
} // namespace corv::stitching

TEST(GpuStitching, FlatGroundTilesAgreeWithRemapOfTheNearestPhoto)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    NadirScene scene;
    ASSERT_TRUE(scene.load(data));
    const Tiler tiler = scene.tiler(3);
    // the third tile is seen by nobody and never queued
    const TileCameraLists tileCameras{{0, {10, 17}}, {1, {17}}, {2, {}}};
    // Capturing starts before the context is created, so that lines logged during creation are
    // caught as well as those of the run.
    LogCapture log(corv::log::Notice);
    auto gpu = create(scene.cameras, *context, setupFor(tiler, tileCameras));
    ASSERT_TRUE(gpu);
    // Tile 2 has an empty camera list, so two of the three tiles are waiting.
    EXPECT_EQ(GpuStitchingProbe::tiles(*gpu).size(), 2u);
    EXPECT_EQ(GpuStitchingProbe::imageFormat(*gpu), 37);
    const auto tiles = drain(*gpu);
    EXPECT_NE(log.text().find("Number of tiles for GPU stitching: 2"), std::string::npos);
    // The run takes its tiles out of the map, so nothing may be left once all results are
    // collected.
    EXPECT_TRUE(GpuStitchingProbe::tiles(*gpu).empty());
    ASSERT_EQ(tiles.size(), 2u);
    for (const auto& [i, tile] : tiles) {
        ASSERT_TRUE(tile) << i;
        // The pointer cast gives null for any other pixel type, which the next assertion turns
        // into a failure.
        const auto* rgba = dynamic_cast<const corv::image::Image<std::uint8_t>*>(tile.get());
        ASSERT_TRUE(rgba);
        ASSERT_EQ(rgba->bandCount(), 4u);
        EXPECT_EQ(rgba->bandInfos()[0].type, corv::image::BandType::Red);
        EXPECT_EQ(rgba->bandInfos()[3].type, corv::image::BandType::Alpha);
        ASSERT_EQ(rgba->rows(), tileSide);
        const cv::Mat reference = scene.reference(int(i));
        std::size_t compared = 0, within2 = 0;
        double sum = 0;
        for (int r = 0; r < tileSide; ++r)
            for (int c = 0; c < tileSide; ++c) {
                const double x = -20.0 + (double(i) * tileSide + c + 0.5) * pixelSize;
                // In tile 0 this leaves out columns 54 to 73, whose centres lie within 2.97 m of
                // the middle. Tile 1 starts at x = 20 and is compared in full.
                if (std::abs(x) < 3.0) continue; // the seam, where both photos are blended
                EXPECT_EQ(rgba->band(3).pixels(r, c), 255) << r << "," << c;
                int d = 0;
                // Band b is held against channel b, so the photos must have red first, as the tile
                // does. The largest of the three differences counts for the pixel, so one wrong
                // channel can't hide behind two good ones.
                for (int b = 0; b < 3; ++b)
                    d = std::max(d, std::abs(int(rgba->band(std::size_t(b)).pixels(r, c)) -
                                             int(reference.at<cv::Vec3b>(r, c)[b])));
                // The comparison binds tighter than +=, so within2 grows by one when d is at most
                // 2.
                ++compared, within2 += d <= 2, sum += d;
            }
        ASSERT_GT(compared, 0u);
        // The mean catches a slight overall shift, the share below catches local errors. In tile
        // 1, with 128 * 128 = 16384 pixels, at most 163 may differ by more than 2.
        EXPECT_LT(sum / double(compared), 0.6) << "tile " << i;
        EXPECT_GE(double(within2) / double(compared), 0.99) << "tile " << i;
        std::printf("tile %llu against cv::remap: %zu pixels, mean abs %.3f, %.4f within 2\n",
                    static_cast<unsigned long long>(i), compared, sum / double(compared),
                    double(within2) / double(compared));
    }
}

// Stops a run of four tiles after one result. The check is that wait returns although nobody
// collects the others; a thread that didn't stop would hang the test here.
TEST(GpuStitching, CancelledRunStopsItsThreads)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    NadirScene scene;
    ASSERT_TRUE(scene.load(data));
    const Tiler tiler = scene.tiler(4);
    const TileCameraLists tileCameras{{0, {10, 17}}, {1, {17}}, {2, {17}}, {3, {17}}};
    auto gpu = create(scene.cameras, *context, setupFor(tiler, tileCameras));
    ASSERT_TRUE(gpu);
    gpu->submitTiles();
    std::unique_ptr<corv::image::ImageBase> image;
    corv::vulkan::TileResults scratch;
    std::uint64_t index = 0;
    TileOutputFiles files;
    // Taking one result first makes sure that the run is under way when it is cancelled.
    ASSERT_TRUE(gpu->nextResult(image, scratch, index, files));
    gpu->cancel();
    // Cancelling is followed by waiting, and only then is the context destroyed, so the threads
    // have ended before what they use goes away.
    gpu->wait();
    gpu.reset(); // nothing left running against the pipeline
}

TEST(GpuStitching, RefusalsBeforeAnythingIsBuilt)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const Tiler tiler(128, 128, 128, 128, "", Eigen::Matrix3d::Identity());
    const TileCameraLists tileCameras{{0, {1}}};
    // The camera map holds a plain pointer, so this owner has to stay in scope while the map is
    // used.
    auto owned = nadirCamera(0, 0, 100, 4); // 8-bit with four bands
    const CameraMap cameras{{1, owned.get()}};
    auto setup = setupFor(tiler, tileCameras);
    try {
        create(cameras, *context, setup);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // The whole text is compared because the type says little: vk::OutOfDeviceMemoryError is a
        // std::runtime_error too, and would also be caught here.
        EXPECT_STREQ(e.what(),
                     "GPU stitching without radiometry only supports Uint8 datasets with single-lens cameras and 3 band images");
    }
}

// A device without room: the budget shrinks to one frame and one image slot, then the DSM pipeline
// passes the device's own error on, the mesh pipeline its "too many times" one.
TEST(GpuStitching, MemoryExhaustionAfterTheBudgetShrank)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context, 1u << 20); // a terabyte kept free
    NadirScene scene;
    ASSERT_TRUE(scene.load(data));
    const Tiler tiler = scene.tiler(2);
    const TileCameraLists tileCameras{{0, {10, 17}}, {1, {17}}};
    auto setup = setupFor(tiler, tileCameras);
    setup.maxThreads = 4;
    LogCapture log(corv::log::Notice);
    try {
        create(scene.cameras, *context, setup);
        ADD_FAILURE() << "built";
    } catch (const vk::OutOfDeviceMemoryError& e) {
        // The device's error must arrive without the wording that the mesh pipeline puts in front
        // of it.
        EXPECT_EQ(std::string(e.what()).find("Tried to reduce"), std::string::npos) << e.what();
    }
    // Checked before the mesh context is created, so the line can only come from the attempt over
    // the DSM.
    EXPECT_NE(log.text().find("Could not reduce GPU memory further"), std::string::npos);
    // A level square at height 0 reaching 100 m from the site on each side; the two tiles need x
    // from -20 to 60.
    const corv::surface::Mesh mesh =
        planeMesh(site.x() - 100, site.y() - 100, site.x() + 100, site.y() + 100, 0, 0);
    try {
        create(scene.cameras, mesh, *context, setup);
        ADD_FAILURE() << "built";
    } catch (const vk::OutOfDeviceMemoryError& e) {
        EXPECT_STREQ(e.what(), "Tried to reduce gpu memory too many times: ErrorOutOfDeviceMemory");
    }
}

// Over a mesh the tiles come out as over the flat surface model.
TEST(GpuStitching, MeshTilesAgreeWithTheSurfaceModelTiles)
{
    TILLORA_REQUIRE_SHARED_DATA(data, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    NadirScene scene;
    ASSERT_TRUE(scene.load(data));
    const Tiler tiler = scene.tiler(2);
    const TileCameraLists tileCameras{{0, {10, 17}}, {1, {17}}};
    const corv::surface::Mesh mesh =
        planeMesh(site.x() - 100, site.y() - 100, site.x() + 100, site.y() + 100, 0, 0);
    std::map<std::uint64_t, std::unique_ptr<corv::image::ImageBase>> dsmTiles, meshTiles;
    // Each pass destroys its context before the next one is created, while the finished tiles live
    // on in the maps.
    for (const bool overMesh : {false, true}) {
        auto gpu = overMesh ? create(scene.cameras, mesh, *context, setupFor(tiler, tileCameras))
                            : create(scene.cameras, *context, setupFor(tiler, tileCameras));
        ASSERT_TRUE(gpu);
        (overMesh ? meshTiles : dsmTiles) = drain(*gpu);
    }
    ASSERT_EQ(meshTiles.size(), 2u);
    for (const auto& [i, tile] : meshTiles) {
        const auto& a = dynamic_cast<const corv::image::Image<std::uint8_t>&>(*tile);
        // A tile missing from the first run makes at() throw, and a different pixel type makes the
        // cast throw, so either ends the test as a failure.
        const auto& b = dynamic_cast<const corv::image::Image<std::uint8_t>&>(*dsmTiles.at(i));
        double sum = 0;
        // The bands become double before subtracting, as 8-bit unsigned values would wrap: 3 - 5
        // would give 254. Alpha is included, so a pixel covered in only one of the runs adds up to
        // 255.
        for (std::size_t k = 0; k < 4; ++k)
            sum += (a.band(k).pixels.cast<double>() - b.band(k).pixels.cast<double>()).array().abs().sum();
        EXPECT_LT(sum / double(4 * tileSide * tileSide), 0.5) << "tile " << i;
    }
}

TEST(GpuStitchingTiles, BandListsAndAlphaOfFinishedTiles)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    const std::vector<BandInfo> rgb{BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)};
    // Shared by all cases below and without nearest maps until the last one adds its own, so that
    // case has to stay last.
    corv::vulkan::TileResults results;
    {
        SCOPED_TRACE("float RGBA");
        corv::image::Image<float> tile;
        tile.resize(4, 1, 4, true);
        // One value for each side of the rule: a positive alpha becomes 255, while zero, negative
        // and NaN values stay as they are.
        tile.band(3).pixels << 0.3f, 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN();
        finishGpuTileImage(tile, results, 109, rgb);
        EXPECT_EQ(tile.bandInfos()[3].type, BandType::Alpha);
        EXPECT_EQ(tile.band(3).pixels(0, 0), 255.0f);
        EXPECT_EQ(tile.band(3).pixels(0, 1), 0.0f);
        EXPECT_EQ(tile.band(3).pixels(0, 2), -1.0f);
        EXPECT_TRUE(std::isnan(tile.band(3).pixels(0, 3)));
    }
    {
        SCOPED_TRACE("too few bands for the outputs and alpha");
        corv::image::Image<std::uint8_t> tile;
        tile.resize(3, 1, 1, true);
        // Three outputs and alpha need four bands, and this tile has three.
        EXPECT_THROW(finishGpuTileImage(tile, results, 37, rgb), std::logic_error);
    }
    {
        SCOPED_TRACE("two radiometric bands in four channels");
        corv::image::Image<float> tile;
        tile.resize(4, 1, 1, true);
        // The named bands take the first channels and alpha the last; the channel left between
        // them is marked as Garbage.
        finishGpuTileImage(tile, results, 109, {BandInfo(BandType::Red), BandInfo(BandType::Nir)});
        EXPECT_EQ(tile.bandInfos()[1].type, BandType::Nir);
        EXPECT_EQ(tile.bandInfos()[2].type, BandType::Garbage);
        EXPECT_EQ(tile.bandInfos()[3].type, BandType::Alpha);
    }
    {
        SCOPED_TRACE("one 16-bit band without mapping");
        corv::image::Image<std::uint16_t> tile;
        tile.resize(1, 1, 2, true);
        LogCapture log(corv::log::Notice);
        // With a single band, alpha can only come from a nearest map. Without one the tile keeps
        // its one band and the log says why.
        finishGpuTileImage(tile, results, 70, {BandInfo(BandType::Nir)});
        EXPECT_EQ(tile.bandCount(), 1u);
        EXPECT_NE(log.text().find("Mapping image not found. Cannot create alpha channel."), std::string::npos);
        results.nearestMaps.push_back(corv::image::Matrix<std::int32_t>(1, 2));
        // An entry of 4 makes its pixel opaque, and -1 marks a pixel without an image, which gets
        // alpha 0. The alpha band is appended, so the count goes from 1 to 2.
        results.nearestMaps[0] << 4, -1;
        finishGpuTileImage(tile, results, 70, {BandInfo(BandType::Nir)});
        ASSERT_EQ(tile.bandCount(), 2u);
        EXPECT_EQ(tile.bandInfos()[1].type, BandType::Alpha);
        EXPECT_NE(tile.band(1).pixels(0, 0), 0);
        EXPECT_EQ(tile.band(1).pixels(0, 1), 0);
    }
}
