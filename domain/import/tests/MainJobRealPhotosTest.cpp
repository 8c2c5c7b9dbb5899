// The main job in process on the real beach photos: the headless operation with the real pipeline
// ends in an orthomosaic layer, and each photo's centre, found in it with OpenCV's SIFT and a
// RANSAC homography, lies near the photo's GPS position (exiftool, projected to UTM 15N by PROJ)
// moved along its viewing axis to the ground.
#include "import/CorvinaPipeline.h"
#include "import/ImportModule.h"

#include "ColmapBrightonBeach.h"
#include "CommandLineFixture.h"
#include "ProjectLayers.h"

#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

using application::imports::ImportModule;

namespace {

struct Photo {
    QString path;
    cv::Point2d gps; // UTM 15N easting, northing
};

std::vector<Photo> photosWithGps(const QString& folder)
{
    QProcess exiftool;
    exiftool.start("exiftool", {"-n", "-json", "-GPSLatitude", "-GPSLongitude", folder});
    exiftool.waitForFinished(60000);
    OGRSpatialReference wgs84, utm;
    wgs84.importFromEPSG(4326);
    utm.importFromEPSG(32615);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    std::vector<Photo> photos;
    for (const QJsonValue& entry : QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array()) {
        const QJsonObject o = entry.toObject();
        double x = o["GPSLongitude"].toDouble(), y = o["GPSLatitude"].toDouble();
        if (toUtm && o.contains("GPSLatitude") && toUtm->Transform(1, &x, &y))
            photos.push_back({o["SourceFile"].toString(), {x, y}});
    }
    return photos;
}

// The photo's centre in the orthomosaic (UTM), from SIFT matches of the photo scaled to the
// orthomosaic's pixel against an 80 m window around its GPS position; nothing when not placed.
std::optional<cv::Point2d> centreInOrthomosaic(GDALDataset& ortho, const Photo& photo)
{
    double t[6];
    ortho.GetGeoTransform(t);
    const int half = int(40.0 / t[1]);
    const int cx = int((photo.gps.x - t[0]) / t[1]), cy = int((photo.gps.y - t[3]) / t[5]);
    const int x0 = std::max(0, cx - half), y0 = std::max(0, cy - half);
    const int w = std::min(ortho.GetRasterXSize(), cx + half) - x0;
    const int h = std::min(ortho.GetRasterYSize(), cy + half) - y0;
    if (w < 100 || h < 100)
        return std::nullopt;
    constexpr int kReduce = 2;
    cv::Mat window(h / kReduce, w / kReduce, CV_8UC1);
    if (ortho.GetRasterBand(2)->RasterIO(GF_Read, x0, y0, w, h, window.data, window.cols, window.rows, GDT_Byte, 0, 0) !=
        CE_None)
        return std::nullopt;
    cv::Mat image = cv::imread(photo.path.toStdString(), cv::IMREAD_GRAYSCALE);
    if (image.empty())
        return std::nullopt;
    // The photos' own ground pixel: 40.1 m x 6.16 mm / (3.6 mm x 4000 px) = 1.715 cm.
    const double scale = 0.01715 / t[1] / kReduce;
    cv::resize(image, image, cv::Size(), scale, scale, cv::INTER_AREA);
    const auto sift = cv::SIFT::create(4000);
    std::vector<cv::KeyPoint> k1, k2;
    cv::Mat d1, d2;
    sift->detectAndCompute(image, cv::noArray(), k1, d1);
    sift->detectAndCompute(window, cv::noArray(), k2, d2);
    if (d1.empty() || d2.empty())
        return std::nullopt;
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_L2).knnMatch(d1, d2, knn, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : knn)
        if (m.size() == 2 && m[0].distance < 0.75f * m[1].distance) {
            from.push_back(k1[m[0].queryIdx].pt);
            to.push_back(k2[m[0].trainIdx].pt);
        }
    if (from.size() < 20)
        return std::nullopt;
    cv::Mat inliers;
    const cv::Mat H = cv::findHomography(from, to, cv::RANSAC, 3.0, inliers);
    if (H.empty() || cv::countNonZero(inliers) < 15)
        return std::nullopt;
    std::vector<cv::Point2f> centre{{image.cols / 2.0f, image.rows / 2.0f}}, mapped;
    cv::perspectiveTransform(centre, mapped, H);
    return cv::Point2d(t[0] + (x0 + kReduce * mapped[0].x) * t[1], t[3] + (y0 + kReduce * mapped[0].y) * t[5]);
}

} // namespace

TEST(MainJobRealPhotos, PhotoCentresLieWhereTheirViewingAxesMeetTheBeach)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    const QString photos = QString::fromStdString(folder.string());
    import::setPipelineFactory(import::corvinaPipelineFactory());
    ImportModule module;
    applyCommandLine(module, {"--import::process", "--processing::importFolderPath", photos});
    auto operation = module.commandLineOperations().first();
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Beach", {});
    project->finishLoading(application::ProjectState::DEFAULT);
    operation->run(project.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return operation->hasEnded(); }, 1800 * 1000));
    import::setPipelineFactory({});
    ASSERT_TRUE(operation->succeeded()) << operation->failureReason().toStdString();

    QString orthoFile;
    for (ImageLayer* layer : imageLayers(*project))
        if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC)
            orthoFile = QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
    ASSERT_FALSE(orthoFile.isEmpty());
    std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(orthoFile.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(ortho);

    const auto withGps = photosWithGps(photos);
    ASSERT_EQ(withGps.size(), 18u);
    // Against the GPS positions themselves, and against where each photo's viewing axis (COLMAP's
    // rotation of it) meets the beach 40.1 m below: the axes are not exactly nadir, so a photo's
    // centre lies up to about 1.6 m from beneath its camera.
    double squares = 0.0, farthest = 0.0, axisSquares = 0.0, axisFarthest = 0.0;
    int placed = 0;
    for (const Photo& photo : withGps) {
        const auto centre = centreInOrthomosaic(*ortho, photo);
        if (!centre)
            continue;
        const int k = QFileInfo(photo.path).baseName().mid(4).toInt() - 18; // DJI_0018 ... DJI_0035
        ASSERT_TRUE(k >= 0 && k < 18) << photo.path.toStdString();
        const Eigen::Vector3d axis = pipeline_test::kColmapRotations[size_t(k)].conjugate() * Eigen::Vector3d::UnitZ();
        const cv::Point2d beneath(photo.gps.x + 40.1 * axis.x() / -axis.z(), photo.gps.y + 40.1 * axis.y() / -axis.z());
        const double off = std::hypot(centre->x - photo.gps.x, centre->y - photo.gps.y);
        const double axisOff = std::hypot(centre->x - beneath.x, centre->y - beneath.y);
        std::printf("%s %.2f m from GPS, %.2f m from the axis point\n", qPrintable(QFileInfo(photo.path).fileName()),
                    off, axisOff);
        squares += off * off;
        farthest = std::max(farthest, off);
        axisSquares += axisOff * axisOff;
        axisFarthest = std::max(axisFarthest, axisOff);
        ++placed;
    }
    ASSERT_GE(placed, 16) << "photos placed in the orthomosaic";
    const double rms = std::sqrt(squares / placed), axisRms = std::sqrt(axisSquares / placed);
    std::printf("photo centres: %d placed; from GPS RMS %.2f m, farthest %.2f m; from the axis points RMS %.2f m, "
                "farthest %.2f m\n", placed, rms, farthest, axisRms, axisFarthest);
    EXPECT_LE(axisRms, 1.0);
    EXPECT_LE(axisFarthest, 2.0);
    // The tilt alone moves the centres this far from the GPS positions.
    EXPECT_LE(rms, 2.0);
    EXPECT_LE(farthest, 3.0);
}
