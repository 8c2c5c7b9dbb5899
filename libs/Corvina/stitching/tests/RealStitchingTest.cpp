// Two neighbouring drone photos as nadir cameras from their own metadata (GPS, relative altitude,
// gimbal yaw as exiftool reports them), over flat ground: each photo's GPS point lies inside its
// single-camera mosaic, and the two mosaics register on their overlap within the GPS error.
#include "stitching/cpuStitchingProcessing.h"
#include "ComposeImageCall.h"
#include "stitching/imageComposition.h"

#include "geocamera/GeolocatedCamera.h"
#include "stitching/TileMapping.h"
#include "testing/Utm15N.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <sstream>

using namespace corv;
using namespace corv::stitching;

namespace {

constexpr double kScale = 0.25;                  // photos read at a quarter of their size
// 3.61 mm over 0.00154 mm is about 2344 pixels at full size, and about 586 at a quarter. It fits
// only images resized by kScale; the full-size test divides kScale out again.
constexpr double kFocal = 3.61 / 1.54e-3 * kScale; // 3.61 mm lens, 1.54 µm pixels
constexpr double kGsd = 0.1;

// Position in metres of UTM zone 15N, the EPSG:32615 of the mosaics. The altitude is exiftool's
// relative one, which the tests use as height above ground at 0.
struct PhotoPose {
    double easting = 0, northing = 0, altitude = 0, yawDegrees = 0;
};

PhotoPose readPose(const std::string& path)
{
    // -n prints plain numbers and -s3 the values without tag names, in the order the tags are
    // listed. That order must stay the same as the order of extraction below.
    const auto text = tillora::testing::runCommand(
        "exiftool -n -s3 -GPSLatitude -GPSLongitude -RelativeAltitude -GimbalYawDegree '" + path + "'");
    // If exiftool prints nothing usable, extraction fails and the altitude stays 0, which the
    // tests' ASSERT_GT on the altitude turns into a clear failure.
    std::istringstream in(text);
    double latitude = 0, longitude = 0;
    PhotoPose pose;
    in >> latitude >> longitude >> pose.altitude >> pose.yawDegrees;
    const auto [x, y] = tillora::testing::utm15NOf(latitude, longitude);
    pose.easting = x;
    pose.northing = y;
    return pose;
}

// A lens without distortion, its principal point in the middle of the image.
geocamera::PlacedRigCamera distortionFreeLens(int rows, int cols, double focal)
{
    geocamera::PlacedRigCamera lens;
    lens.kind = geocamera::CameraKind::Perspective;
    lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
    lens.internals.tangential = {0, 0};
    // The principal point is in x, y order, so columns come first, unlike the rows-then-columns
    // order elsewhere. The focal length must be in pixels of the same image size as rows and cols.
    lens.internals.principalPoint = {cols / 2.0, rows / 2.0};
    lens.internals.affine = {0, 0};
    lens.internals.focalLength = focal;
    lens.internals.aspectRatio = 1;
    lens.rows = rows;
    lens.cols = cols;
    return lens;
}

// A nadir camera at the photo's GPS point and height above flat ground at 0; its image top looks
// along the gimbal yaw (clockwise from north).
std::unique_ptr<geocamera::GeolocatedCamera> photoCamera(const std::string& path, const PhotoPose& pose)
{
    cv::Mat photo = cv::imread(path);
    // This resize is what makes kFocal right for the camera built below. An unreadable file gives
    // an empty Mat, on which cv::resize throws.
    cv::resize(photo, photo, {}, kScale, kScale, cv::INTER_AREA);
    auto image = std::make_unique<image::Image<std::uint8_t>>();
    image->resize(3, photo.rows, photo.cols, true);
    const image::BandType types[3] = {image::BandType::Red, image::BandType::Green, image::BandType::Blue};
    // OpenCV stores blue, green, red, and the bands here are red, green, blue: band 0 reads
    // channel 2, band 2 reads channel 0.
    for (int b = 0; b < 3; ++b) {
        image->band(b).type = types[b];
        for (int r = 0; r < photo.rows; ++r)
            for (int c = 0; c < photo.cols; ++c)
                image->band(b).pixels(r, c) = photo.at<cv::Vec3b>(r, c)[2 - b];
    }
    const geocamera::PlacedRigCamera lens = distortionFreeLens(photo.rows, photo.cols, kFocal);
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.push_back(std::move(image));
    const Eigen::Vector3d centre(pose.easting, pose.northing, pose.altitude);
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(images), std::vector<geocamera::PlacedRigCamera>{lens}, kFocal, photo.rows, photo.cols, centre,
        Eigen::Quaterniond::Identity(), std::vector<std::string>{path},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                                     image::BandInfo(image::BandType::Blue)},
        0, 0, 0, 0, 0, "", "camera");
    // The half turn about X points the view down and the image top north; the turn about Z by
    // minus the yaw then swings it clockwise. With yaw 90 the image's up direction (0, -1, 0)
    // becomes north (0, 1, 0), then east (1, 0, 0). The product is itself a half turn about a
    // horizontal axis, so it equals its own inverse and reads the same from camera to world or
    // back.
    camera->setPose(true, centre,
                    Eigen::Quaterniond(Eigen::AngleAxisd(-pose.yawDegrees * M_PI / 180.0, Eigen::Vector3d::UnitZ()) *
                                       Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

} // namespace

using RealStitching = tillora::testing::TempDirTest;

// Each photo is stitched alone, so that the mosaics are independent and can be compared with one
// another. The second part, against the orthophoto, runs when that file and gdalwarp are at hand;
// otherwise the test ends as passed after the first part.
TEST_F(RealStitching, NeighbouringPhotosLandWhereTheirGpsSays)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    const std::string names[2] = {"DJI_0018.JPG", "DJI_0019.JPG"};
    PhotoPose poses[2];
    std::unique_ptr<geocamera::GeolocatedCamera> cameras[2];
    for (int i = 0; i < 2; ++i) {
        poses[i] = readPose((folder / names[i]).string());
        ASSERT_GT(poses[i].altitude, 10.0);
        cameras[i] = photoCamera((folder / names[i]).string(), poses[i]);
    }
    // 100 m x 100 m at 0.1 m around the two photos' middle
    const double x0 = std::round((poses[0].easting + poses[1].easting) / 2.0) - 50.0;
    // (x0, y0) is the upper left corner, on whole metres: a middle easting of 500123.4 gives x0 =
    // 500073. Northing falls as rows grow, so the corner is 50 m above the middle.
    const double y0 = std::round((poses[0].northing + poses[1].northing) / 2.0) + 50.0;
    Eigen::Matrix3d matrix;
    // Maps (column, row, 1) to easting and northing. The negative row term makes rows run south:
    // row 1000 lies at y0 - 100.
    matrix << kGsd, 0, x0, 0, -kGsd, y0, 0, 0, 1;
    const Tiler tiler(1000, 1000, 512, 512, "EPSG:32615", matrix);
    std::vector<std::size_t> tiles;
    for (std::uint64_t t = 0; t < tiler.tileCount(); ++t)
        tiles.push_back(static_cast<std::size_t>(t));
    // Ground at height 0 everywhere, matching the altitudes used as heights above it. The grid
    // takes its size from the requested tile, since 1000 is not a multiple of 512 and a fixed size
    // would not suit the border tiles.
    DsmTileSource flat;
    flat.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        return true;
    };

    cv::Mat grey[2], alpha[2];
    for (int i = 0; i < 2; ++i) {
        // One camera per map, so no blending with the other photo can hide a misplacement. The
        // finder is built from the same map and has to be made anew for each photo.
        const CameraMap map = {{static_cast<std::uint64_t>(i + 1), cameras[i].get()}};
        const TwoDTreeCameraFinder finder(cameraFinderPositions(map, true));
        const std::string path = (tempDir / ("single" + std::to_string(i) + ".tif")).string();
        RadiometryReport radiometryReport;
        double coverage = 0.0;
        std::vector<TimingEntry> timings;
        PanSharpener panSharpener(false, false, false);
        // The extra parentheses keep the commas between the template arguments from splitting the
        // macro's arguments. The call fills coverage, which is checked further down.
        ASSERT_EQ((cpuStitchingProcessing<std::uint8_t, DsmGroundModel, TwoDTreeCameraFinder>(
                      map, flat, kGsd, 1.0, tiler, tiles, finder, {}, {}, {}, {}, {}, {}, 4, false, false, path, "", {},
                      {}, nullptr, radiometryReport, {}, coverage, timings, panSharpener)),
                  0);
        std::unique_ptr<GDALDataset> mosaic(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(mosaic);
        ASSERT_EQ(mosaic->GetRasterCount(), 4);
        // RasterIO writes straight into the Mat's memory, so it must be allocated first. A freshly
        // made Mat is continuous, which fits the default spacings 0, 0.
        grey[i] = cv::Mat(1000, 1000, CV_8U);
        alpha[i] = cv::Mat(1000, 1000, CV_8U);
        // Band 2, the green one, stands in for a grey image; band 4 is the alpha.
        ASSERT_EQ(mosaic->GetRasterBand(2)->RasterIO(GF_Read, 0, 0, 1000, 1000, grey[i].data, 1000, 1000, GDT_Byte,
                                                     0, 0),
                  CE_None);
        ASSERT_EQ(mosaic->GetRasterBand(4)->RasterIO(GF_Read, 0, 0, 1000, 1000, alpha[i].data, 1000, 1000, GDT_Byte,
                                                     0, 0),
                  CE_None);
        // the photo's GPS point lies inside what it covers
        const int col = static_cast<int>((poses[i].easting - x0) / kGsd);
        // A point 30.05 m east of x0 and 60.05 m south of y0 falls in column 300, row 600. The
        // indices stay inside the grid as long as the photos' GPS points are less than 100 m apart
        // in easting and in northing.
        const int row = static_cast<int>((y0 - poses[i].northing) / kGsd);
        EXPECT_EQ(alpha[i].at<std::uint8_t>(row, col), 255) << names[i];
        EXPECT_GT(coverage, 0.1);
    }
    // the two single-photo mosaics agree on their overlap
    cv::Mat both;
    cv::bitwise_and(alpha[0], alpha[1], both);
    const cv::Rect overlap = cv::boundingRect(both);
    // Without any overlap the rectangle is empty and the test stops here. The bound equals 20 m x
    // 20 m of ground, enough texture to correlate.
    ASSERT_GT(overlap.area(), 200 * 200);
    cv::Mat a, b, window;
    // phaseCorrelate takes floating-point images. The conversion also makes copies, so the zeroing
    // below leaves grey[1] intact for the orthophoto comparison.
    grey[0](overlap).convertTo(a, CV_64F);
    grey[1](overlap).convertTo(b, CV_64F);
    // Pixels seen by one photo alone are cleared in both, as content without a counterpart would
    // disturb the correlation.
    a.setTo(0, both(overlap) == 0);
    b.setTo(0, both(overlap) == 0);
    // Phase correlation treats the images as periodic; the window fades the borders so that the
    // jump from one edge to the opposite one does not count as structure.
    cv::createHanningWindow(window, a.size(), CV_64F);
    double response = 0.0;
    const cv::Point2d shift = cv::phaseCorrelate(a, b, window, &response);
    RecordProperty("overlapShiftMetres", std::to_string(std::hypot(shift.x, shift.y) * kGsd));
    // The shift is in pixels of 0.1 m, so the limit of 3 m is 30 pixels.
    EXPECT_LE(std::hypot(shift.x, shift.y) * kGsd, 3.0) << shift.x << ", " << shift.y;

    // against the park's orthophoto made by other software, on our grid: within GPS and
    // flat-ground error (a wrong yaw turns the photo about its centre by twice the yaw)
    const auto reference = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
    if (!reference || !tillora::testing::hasCommand("gdalwarp"))
        return;
    const std::string warped = (tempDir / "reference.tif").string();
    std::ostringstream command;
    // The default of 6 significant digits would print a northing such as 5181234 as 5.18123e+06, 4
    // m away, and shift the whole box.
    command.precision(12);
    // -te expects xmin, ymin, xmax, ymax, so the lower edge y0 - 100 comes before y0. The 100 m
    // box at 0.1 m gives the 1000 x 1000 pixels read below, and -et 0 turns off the approximated
    // transform. No target system is named, so the box must be in the orthophoto's own
    // coordinates.
    command << "gdalwarp -q -et 0 -r bilinear -te " << x0 << " " << y0 - 100 << " " << x0 + 100 << " " << y0
            << " -tr 0.1 0.1 '" << reference->string() << "' '" << warped << "'";
    ASSERT_TRUE(tillora::testing::runCommandChecked(command.str())) << command.str();
    std::unique_ptr<GDALDataset> theirs(GDALDataset::Open(warped.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(theirs);
    cv::Mat theirGrey(1000, 1000, CV_8U), theirAlpha(1000, 1000, CV_8U);
    ASSERT_EQ(theirs->GetRasterBand(2)->RasterIO(GF_Read, 0, 0, 1000, 1000, theirGrey.data, 1000, 1000, GDT_Byte, 0, 0),
              CE_None);
    ASSERT_EQ(theirs->GetRasterBand(4)->RasterIO(GF_Read, 0, 0, 1000, 1000, theirAlpha.data, 1000, 1000, GDT_Byte, 0,
                                                 0),
              CE_None);
    cv::Mat common;
    // The second photo alone is compared with the orthophoto.
    cv::bitwise_and(alpha[1], theirAlpha, common);
    const cv::Rect area = cv::boundingRect(common);
    ASSERT_GT(area.area(), 200 * 200);
    // compared at the orthophoto's own 0.5 m
    cv::Mat ours5, theirs5, mask5;
    // 0.1 m / 0.2 = 0.5 m per pixel; a 200 pixel side becomes 40.
    cv::resize(grey[1](area), ours5, {}, 0.2, 0.2, cv::INTER_AREA);
    cv::resize(theirGrey(area), theirs5, {}, 0.2, 0.2, cv::INTER_AREA);
    // The mask takes the exact size of ours5 rather than the factor, so rounding cannot make them
    // differ, and nearest neighbour keeps it free of blended values.
    cv::resize(common(area), mask5, ours5.size(), 0, 0, cv::INTER_NEAREST);
    ours5.convertTo(ours5, CV_64F);
    theirs5.convertTo(theirs5, CV_64F);
    ours5.setTo(0, mask5 == 0);
    theirs5.setTo(0, mask5 == 0);
    // The window must have the size of the images, so the one made for the overlap cannot be used
    // again.
    cv::createHanningWindow(window, ours5.size(), CV_64F);
    const cv::Point2d offset = cv::phaseCorrelate(ours5, theirs5, window);
    RecordProperty("orthophotoShiftMetres", std::to_string(std::hypot(offset.x, offset.y) * 0.5));
    // At 0.5 m per pixel the limit of 5 m is 10 pixels.
    EXPECT_LE(std::hypot(offset.x, offset.y) * 0.5, 5.0) << offset.x << ", " << offset.y;
    // and the scenes look alike: normalised correlation over the common area
    cv::Mat ncc;
    cv::Mat ours32, theirs32;
    // matchTemplate does not take 64-bit images, hence the step to 32 bits.
    ours5.convertTo(ours32, CV_32F);
    theirs5.convertTo(theirs32, CV_32F);
    // Image and template have the same size, so the result is a single value at (0, 0), taken
    // without any shift. Subtracting the means and normalising removes differences of brightness
    // and contrast between the two products.
    cv::matchTemplate(ours32, theirs32, ncc, cv::TM_CCOEFF_NORMED);
    RecordProperty("orthophotoCorrelation", std::to_string(ncc.at<float>(0, 0)));
    // 0.88 here; the photo turned the wrong way about the vertical gives 0.74
    EXPECT_GT(ncc.at<float>(0, 0), 0.8f);
}

// The whole composition over both photos on flat ground, with no GPU stitcher so the run falls
// back to the CPU: the orthomosaic has the grid gdalwarp gives the same box and resolution.
TEST_F(RealStitching, ComposeImageMatchesGdalwarpsGrid)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool") || !tillora::testing::hasCommand("gdalwarp"))
        GTEST_SKIP() << "exiftool or gdalwarp not installed";
    const std::string names[2] = {"DJI_0018.JPG", "DJI_0019.JPG"};
    PhotoPose poses[2];
    std::unique_ptr<geocamera::GeolocatedCamera> cameras[2];
    for (int i = 0; i < 2; ++i) {
        poses[i] = readPose((folder / names[i]).string());
        cameras[i] = photoCamera((folder / names[i]).string(), poses[i]);
    }
    const double x0 = std::round((poses[0].easting + poses[1].easting) / 2.0) - 50.0;
    const double y0 = std::round((poses[0].northing + poses[1].northing) / 2.0) + 50.0;
    ComposeImageRequest request;
    // The request holds raw pointers, so the cameras array must live until composeWith returns.
    request.run.cameras = {{1, cameras[0].get()}, {2, cameras[1].get()}};
    request.run.threads = 4;
    request.run.elevationGsd = 1.0;
    request.run.colorBalance.vertical_center = true;
    request.run.colorBalance.enable = false;
    request.run.orthoPath = (tempDir / "composed.tif").string();
    // The extra 0.05 m makes the box no whole number of pixels, which puts the rounding of the
    // grid size to the test.
    request.bboxMin = {x0, y0 - 100.05};
    request.bboxMax = {x0 + 100.05, y0};
    request.gsd = kGsd;
    request.crs = "EPSG:32615";
    request.tileSize = 512;
    // The loader ignores the tile position and returns 512 x 512 heights, the size set in
    // tileSize; the two must change together.
    request.dsmLoader = [](std::int64_t, std::int64_t, MultiTileOcclusionChecker::Heights& heights) {
        heights.setZero(512, 512);
        return true;
    };
    // 1000.5 pixels round up to 1001, so the corners are 0 and 512 on either axis, four tiles in
    // all. Positions are pairs of column, then row, listed row by row.
    for (std::int64_t r = 0; r < 1001; r += 512)
        for (std::int64_t c = 0; c < 1001; c += 512)
            request.tilePositions.push_back({c, r});
    StitchingReport report;
    ASSERT_EQ(composeWith(request, report), 0);
    // The fallback must show in the report: the GPU was requested and did not succeed, yet the run
    // returned 0 and covered ground.
    EXPECT_TRUE(report.gpuRequested);
    EXPECT_FALSE(report.gpuSucceeded);
    EXPECT_GT(report.coverage, 0.1);

    // 100.05 / 0.1 = 1000.5 pixels: gdalwarp and the composition both round it up
    std::ostringstream command;
    command.precision(12);
    // A VRT is enough, as just the size and geotransform of the result are read. Its source is the
    // composed mosaic, which therefore has to exist first.
    command << "gdalwarp -q -overwrite -of VRT -te " << x0 << " " << y0 - 100.05 << " " << x0 + 100.05 << " " << y0
            << " -tr 0.1 0.1 '" << request.run.orthoPath << "' '" << (tempDir / "grid.vrt").string() << "'";
    ASSERT_TRUE(tillora::testing::runCommandChecked(command.str())) << command.str();
    std::unique_ptr<GDALDataset> ours(GDALDataset::Open(request.run.orthoPath.c_str(), GDAL_OF_RASTER));
    std::unique_ptr<GDALDataset> grid(GDALDataset::Open((tempDir / "grid.vrt").c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ours);
    ASSERT_TRUE(grid);
    EXPECT_EQ(ours->GetRasterXSize(), grid->GetRasterXSize());
    EXPECT_EQ(ours->GetRasterYSize(), grid->GetRasterYSize());
    double a[6], b[6];
    ASSERT_EQ(ours->GetGeoTransform(a), CE_None);
    ASSERT_EQ(grid->GetGeoTransform(b), CE_None);
    // Elements 0 and 3 are the upper left corner, 1 and 5 the pixel size and 2 and 4 the rotation.
    // Equal raster sizes alone would not reveal a shifted origin or a stretched pixel.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-6) << k;
    // each photo covers its own GPS point
    ASSERT_EQ(ours->GetRasterCount(), 4);
    for (int i = 0; i < 2; ++i) {
        const int col = static_cast<int>((poses[i].easting - x0) / kGsd);
        const int row = static_cast<int>((y0 - poses[i].northing) / kGsd);
        std::uint8_t alpha = 0;
        // RasterIO takes the column before the row, the reverse of cv::Mat::at.
        ASSERT_EQ(ours->GetRasterBand(4)->RasterIO(GF_Read, col, row, 1, 1, &alpha, 1, 1, GDT_Byte, 0, 0), CE_None);
        EXPECT_EQ(alpha, 255) << names[i];
    }
}

// One photo at full size, read from its file by the composition itself (the camera holds no
// pixels), over flat ground: the orthomosaic's bands, as GDAL reads them under their colour
// names, have the photo's own red, green and blue means as OpenCV decodes it.
TEST_F(RealStitching, MosaicFromAPhotoFileKeepsThePhotosColours)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    const std::string path = (folder / "DJI_0018.JPG").string();
    const PhotoPose pose = readPose(path);
    ASSERT_GT(pose.altitude, 10.0);
    // Ignoring the EXIF orientation gives the pixels as they are stored, so rows and cols describe
    // the stored image for the lens below.
    const cv::Mat photo = cv::imread(path, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    ASSERT_FALSE(photo.empty());
    // Undoes the quarter scale: about 2344 pixels for the full-size photo.
    const double focal = kFocal / kScale;
    const geocamera::PlacedRigCamera lens = distortionFreeLens(photo.rows, photo.cols, focal);
    // The image list is empty and the path is given instead, so the pixel type is stated as
    // image::UInt8, where photoCamera, which hands over pixels, passes 0.
    geocamera::GeolocatedCamera camera(
        {}, std::vector<geocamera::PlacedRigCamera>{lens}, focal, photo.rows, photo.cols,
        Eigen::Vector3d(pose.easting, pose.northing, pose.altitude), Eigen::Quaterniond::Identity(),
        std::vector<std::string>{path},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                                     image::BandInfo(image::BandType::Blue)},
        image::UInt8, 0, 0, 0, 0, "", "camera");
    camera.setPose(true, Eigen::Vector3d(pose.easting, pose.northing, pose.altitude),
                   Eigen::Quaterniond(Eigen::AngleAxisd(-pose.yawDegrees * M_PI / 180.0, Eigen::Vector3d::UnitZ()) *
                                      Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));

    // 200 m x 200 m at 0.2 m around the photo's GPS point holds its whole footprint
    constexpr double gsd = 0.2;
    // 1000 cells of 0.2 m make 200 m, so the photo's point lies in the middle, 100 m from each
    // edge.
    const double x0 = std::round(pose.easting) - 100.0, y0 = std::round(pose.northing) + 100.0;
    Eigen::Matrix3d matrix;
    matrix << gsd, 0, x0, 0, -gsd, y0, 0, 0, 1;
    const Tiler tiler(1000, 1000, 512, 512, "EPSG:32615", matrix);
    std::vector<std::size_t> tiles;
    for (std::uint64_t t = 0; t < tiler.tileCount(); ++t)
        tiles.push_back(static_cast<std::size_t>(t));
    DsmTileSource flat;
    flat.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        return true;
    };
    const CameraMap map = {{1, &camera}};
    const TwoDTreeCameraFinder finder(cameraFinderPositions(map, true));
    const std::string mosaicPath = (tempDir / "photo.tif").string();
    RadiometryReport radiometryReport;
    double coverage = 0.0;
    std::vector<TimingEntry> timings;
    PanSharpener panSharpener(false, false, false);
    ASSERT_EQ((cpuStitchingProcessing<std::uint8_t, DsmGroundModel, TwoDTreeCameraFinder>(
                  map, flat, gsd, 1.0, tiler, tiles, finder, {}, {}, {}, {}, {}, {}, 4, false, false, mosaicPath, "",
                  {}, {}, nullptr, radiometryReport, {}, coverage, timings, panSharpener)),
              0);
    std::unique_ptr<GDALDataset> mosaic(GDALDataset::Open(mosaicPath.c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(mosaic);
    ASSERT_EQ(mosaic->GetRasterCount(), 4);
    cv::Mat alpha(1000, 1000, CV_8U);
    ASSERT_EQ(mosaic->GetRasterBand(4)->RasterIO(GF_Read, 0, 0, 1000, 1000, alpha.data, 1000, 1000, GDT_Byte, 0, 0),
              CE_None);
    // The comparison yields a mask of 0 and 255, which countNonZero and the masked mean below can
    // use directly.
    const cv::Mat valid = alpha == 255;
    // 50000 cells of 0.04 square metres are 2000 square metres, 5 % of the grid. This keeps the
    // colour means from resting on a handful of pixels.
    ASSERT_GT(cv::countNonZero(valid), 50000);
    // the footprint lies inside the grid: no valid pixel on its edge
    EXPECT_EQ(cv::countNonZero(valid.row(0)) + cv::countNonZero(valid.row(999)) + cv::countNonZero(valid.col(0)) +
                  cv::countNonZero(valid.col(999)),
              0);
    // The mean over the whole photo can be set against the mosaic's because a straight-down view
    // of flat ground through a distortion-free lens has one scale, so each photo pixel has the
    // same share of the footprint. A footprint cut by the grid would break this, hence the edge
    // check above.
    const cv::Scalar photoMeans = cv::mean(photo); // blue, green, red
    // Pairs GDAL's colour name with OpenCV's channel number: red is channel 2, blue channel 0.
    const std::pair<GDALColorInterp, int> colours[3] = {{GCI_RedBand, 2}, {GCI_GreenBand, 1}, {GCI_BlueBand, 0}};
    double mosaicMeans[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const auto [interpretation, channel] = colours[k];
        SCOPED_TRACE(channel);
        GDALRasterBand* band = nullptr;
        // The band is found by its colour name, not its position, so a mosaic with right pixels
        // under wrong names fails too. If no band has the name, the pointer stays null and the
        // assertion below stops the test.
        for (int b = 1; b <= 3; ++b)
            if (mosaic->GetRasterBand(b)->GetColorInterpretation() == interpretation)
                band = mosaic->GetRasterBand(b);
        ASSERT_TRUE(band);
        cv::Mat values(1000, 1000, CV_8U);
        ASSERT_EQ(band->RasterIO(GF_Read, 0, 0, 1000, 1000, values.data, 1000, 1000, GDT_Byte, 0, 0), CE_None);
        // Averaging under the mask leaves out cells the photo does not cover, which would
        // otherwise pull the mean away from the photo's.
        mosaicMeans[k] = cv::mean(values, valid)[0];
        EXPECT_NEAR(mosaicMeans[k], photoMeans[channel], 3.0);
    }
    RecordProperty("mosaicMeansRGB", std::to_string(mosaicMeans[0]) + " " + std::to_string(mosaicMeans[1]) + " " +
                                         std::to_string(mosaicMeans[2]));
    // red stands above blue in this park photo by more than the tolerance
    EXPECT_GT(photoMeans[2] - photoMeans[0], 6.0);
}
