// The main job in process on the real beach photos: the headless operation with the real pipeline
// ends in an orthomosaic layer, and each photo's centre, found in it with OpenCV's SIFT and a
// RANSAC homography, lies near the photo's GPS position (exiftool, projected to UTM 15N by PROJ)
// moved along its viewing axis to the ground; the same on the extra flights, and on the compact
// camera's flight against another program's mosaic of its site.
#include "OperationWatch.h"
#include "common/CommandLineOutcome.h"
#include "import/CorvinaPipeline.h"
#include "import/ImportModule.h"

#include "ColmapBrightonBeach.h"
#include "CommandLineFixture.h"
#include "PhotoCentres.h"
#include "ProjectLayers.h"

#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "imageio/TiffIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using application::imports::ImportModule;

namespace {

struct Photo {
    QString path;
    Eigen::Vector2d gps; // UTM easting, northing
};

std::vector<Photo> photosWithGps(const QString& folder, int utmEpsg = 32615)
{
    QProcess exiftool;
    exiftool.start("exiftool", {"-n", "-json", "-GPSLatitude", "-GPSLongitude", folder});
    exiftool.waitForFinished(60000);
    OGRSpatialReference wgs84, utm;
    wgs84.importFromEPSG(4326);
    utm.importFromEPSG(utmEpsg);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    std::vector<Photo> photos;
    for (const QJsonValue& entry : QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array()) {
        const QJsonObject o = entry.toObject();
        double x = o["GPSLongitude"].toDouble(), y = o["GPSLatitude"].toDouble();
        if (toUtm && o.contains("GPSLatitude") && toUtm->Transform(1, &x, &y))
            photos.push_back({o["SourceFile"].toString(), Eigen::Vector2d(x, y)});
    }
    return photos;
}

// The folder of the extra flights ($TILLORA_EXTRA_DATA/<name>); empty when there is none.
QString extraFolder(const std::string& name)
{
    const auto folder = tillora::testing::extraData(name);
    return folder ? QString::fromStdString(folder->string()) : QString();
}

// The headless main job with the real pipeline on the folder: it succeeds and its orthomosaic
// layer opens; the run's warnings come back.
// With a place for it, the surface model is opened too.
// With a place for them, the run's notes come back too.
void runMainJob(const QString& photos, std::unique_ptr<GDALDataset>& ortho, QStringList& warnings,
                const QStringList& options = {}, std::unique_ptr<GDALDataset>* dsm = nullptr,
                QStringList* notes = nullptr)
{
    import::setPipelineFactory(import::corvinaPipelineFactory());
    ImportModule module;
    applyCommandLine(module, QStringList{"--import::process", "--processing::importFolderPath", photos} + options);
    auto operation = module.commandLineOperations().first();
    auto project = Project::createEmptyProject(QUuid::createUuid(), QFileInfo(photos).fileName(), {});
    project->finishLoading(application::ProjectState::DEFAULT);
    tillora::testing::runWatched(*operation, project.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tillora::testing::hasEnded(*operation); }, 1800 * 1000));
    import::setPipelineFactory({});
    ASSERT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    warnings = data::common::operationWarnings(*operation);
    if (notes)
        *notes = data::common::operationNotes(*operation);
    QString orthoFile, dsmFile;
    for (ImageLayer* layer : imageLayers(*project)) {
        if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC)
            orthoFile = QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
        if (layer->imageLayerType() == application::ImageLayerType::DSM)
            dsmFile = QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
    }
    ASSERT_FALSE(orthoFile.isEmpty());
    ortho.reset(GDALDataset::Open(orthoFile.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(ortho);
    if (!dsm)
        return;
    ASSERT_FALSE(dsmFile.isEmpty()) << "a surface model layer";
    dsm->reset(GDALDataset::Open(dsmFile.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(*dsm);
}

// Share of a surface model's cells with a height that lie more than `depth` below its median.
double shareOfPits(GDALDataset& dsm, double depth)
{
    GDALRasterBand* band = dsm.GetRasterBand(1);
    const int width = band->GetXSize(), height = band->GetYSize();
    std::vector<float> cells(size_t(width) * size_t(height));
    if (band->RasterIO(GF_Read, 0, 0, width, height, cells.data(), width, height, GDT_Float32, 0, 0) != CE_None)
        return 1.0;
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    std::vector<float> heights;
    for (const float z : cells)
        if (std::isfinite(z) && !(hasNoData && double(z) == noData))
            heights.push_back(z);
    if (heights.empty())
        return 1.0;
    std::vector<float> sorted = heights;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const auto pits = std::count_if(heights.begin(), heights.end(), [&](float z) { return z < median - depth; });
    return double(pits) / double(heights.size());
}

// SIFT matches of the first image's keypoints in the second that pass Lowe's ratio test (0.8),
// as point pairs.
void ratioTestMatches(const std::vector<cv::KeyPoint>& firstPoints, const cv::Mat& first,
                      const std::vector<cv::KeyPoint>& secondPoints, const cv::Mat& second,
                      std::vector<cv::Point2f>& from, std::vector<cv::Point2f>& to)
{
    std::vector<std::vector<cv::DMatch>> matches;
    cv::BFMatcher().knnMatch(first, second, matches, 2);
    for (const auto& pair : matches)
        if (pair.size() == 2 && pair[0].distance < 0.8f * pair[1].distance) {
            from.push_back(firstPoints[size_t(pair[0].queryIdx)].pt);
            to.push_back(secondPoints[size_t(pair[0].trainIdx)].pt);
        }
}

// The orthomosaic against another program's mosaic of the same site (an image without a
// geotransform): SIFT on both, Lowe's ratio test, a RANSAC affine map from ours to the reference;
// its singular values (largest first: equal for a map of the true shape), and the share of the
// reference's content that ours covers through it.
struct ShapeAgainstReference {
    double largest = 0.0;
    double smallest = 0.0;
    int inliers = 0;
    double covered = 0.0;
};

// The pixels of a reference mosaic that show ground: opaque ones, without the pure white or pure
// black it fills its empty ground with (caliterra.png is opaque everywhere, its empty ground white).
cv::Mat referenceContent(const cv::Mat& picture)
{
    std::vector<cv::Mat> channels;
    cv::split(picture, channels);
    cv::Mat white = channels[0] == 255, black = channels[0] == 0;
    for (int c = 1; c < 3; ++c) {
        white &= channels[size_t(c)] == 255;
        black &= channels[size_t(c)] == 0;
    }
    cv::Mat content = ~(white | black);
    if (picture.channels() == 4)
        content &= channels[3] > 0;
    return content;
}

// A reference whose picture is stretched along its rows (rowStretch ground pixels' worth of
// rows for each of its columns) is first brought back to square pixels.
std::optional<ShapeAgainstReference> shapeAgainstReference(GDALDataset& ortho, const std::string& reference,
                                                           double rowStretch = 1.0)
{
    cv::Mat picture = cv::imread(reference, cv::IMREAD_UNCHANGED);
    if (picture.empty() || picture.channels() < 3) return std::nullopt;
    cv::Mat referenceMask = referenceContent(picture);
    if (rowStretch != 1.0) {
        const cv::Size square(picture.cols, static_cast<int>(std::lround(picture.rows / rowStretch)));
        cv::resize(picture, picture, square, 0.0, 0.0, cv::INTER_AREA);
        cv::resize(referenceMask, referenceMask, square, 0.0, 0.0, cv::INTER_NEAREST);
    }
    cv::Mat referenceGray;
    cv::cvtColor(picture, referenceGray, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    // Ours at one and a half times the reference's size.
    const int width = ortho.GetRasterXSize(), height = ortho.GetRasterYSize();
    const double factor = std::max(width, height) / (1.5 * std::max(picture.cols, picture.rows));
    const int w = static_cast<int>(width / factor), h = static_cast<int>(height / factor);
    std::vector<cv::Mat> bands;
    for (int b = 1; b <= std::min(ortho.GetRasterCount(), 4); ++b) {
        cv::Mat band(h, w, CV_8U);
        GDALRasterIOExtraArg extra;
        INIT_RASTERIO_EXTRA_ARG(extra);
        extra.eResampleAlg = GRIORA_Average;
        if (ortho.GetRasterBand(b)->RasterIO(GF_Read, 0, 0, width, height, band.data, w, h, GDT_Byte, 0, 0, &extra) !=
            CE_None)
            return std::nullopt;
        bands.push_back(band);
    }
    if (bands.size() < 3) return std::nullopt;
    cv::Mat ours, oursGray;
    cv::merge(std::vector<cv::Mat>{bands[0], bands[1], bands[2]}, ours);
    cv::cvtColor(ours, oursGray, cv::COLOR_RGB2GRAY);
    const cv::Mat oursMask = bands.size() >= 4 ? cv::Mat(bands[3] > 0) : cv::Mat(oursGray.size(), CV_8U, cv::Scalar(255));
    const auto clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
    clahe->apply(oursGray, oursGray);
    clahe->apply(referenceGray, referenceGray);
    const auto sift = cv::SIFT::create(40000);
    std::vector<cv::KeyPoint> oursPoints, referencePoints;
    cv::Mat oursDescriptors, referenceDescriptors;
    sift->detectAndCompute(oursGray, oursMask, oursPoints, oursDescriptors);
    sift->detectAndCompute(referenceGray, referenceMask, referencePoints, referenceDescriptors);
    if (oursDescriptors.empty() || referenceDescriptors.empty()) return std::nullopt;
    std::vector<cv::Point2f> from, to;
    ratioTestMatches(oursPoints, oursDescriptors, referencePoints, referenceDescriptors, from, to);
    if (from.size() < 12) return std::nullopt;
    cv::Mat inliers;
    const cv::Mat affine = cv::estimateAffine2D(from, to, inliers, cv::RANSAC, 3.0, 20000, 0.999);
    if (affine.empty()) return std::nullopt;
    ShapeAgainstReference shape;
    const cv::Mat linear = affine(cv::Rect(0, 0, 2, 2)).clone();
    cv::Mat values;
    cv::SVD::compute(linear, values, cv::SVD::NO_UV);
    shape.largest = values.at<double>(0);
    shape.smallest = values.at<double>(1);
    shape.inliers = cv::countNonZero(inliers);
    cv::Mat reached;
    cv::warpAffine(oursMask, reached, affine, picture.size(), cv::INTER_NEAREST);
    cv::Mat both;
    cv::bitwise_and(reached > 0, referenceMask, both);
    shape.covered = double(cv::countNonZero(both)) / std::max(1, cv::countNonZero(referenceMask));
    return shape;
}

} // namespace

TEST(MainJobRealPhotos, PhotoCentresLieWhereTheirViewingAxesMeetTheBeach)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    const QString photos = QString::fromStdString(folder.string());
    std::unique_ptr<GDALDataset> ortho;
    QStringList warnings;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings));

    const auto withGps = photosWithGps(photos);
    ASSERT_EQ(withGps.size(), 18u);
    // Against the GPS positions themselves, and against where each photo's viewing axis (COLMAP's
    // rotation of it) meets the beach 40.1 m below: the axes are not exactly nadir, so a photo's
    // centre lies up to about 1.6 m from beneath its camera, and the GPS positions themselves can
    // be no closer than that. The axis points are the measure of the map.
    double squares = 0.0, farthest = 0.0, axisSquares = 0.0, axisFarthest = 0.0;
    int placed = 0;
    for (const Photo& photo : withGps) {
        const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho, photo.path.toStdString(), photo.gps);
        if (!centre)
            continue;
        const int k = QFileInfo(photo.path).baseName().mid(4).toInt() - 18; // DJI_0018 ... DJI_0035
        ASSERT_TRUE(k >= 0 && k < 18) << photo.path.toStdString();
        const Eigen::Vector3d axis = pipeline_test::kColmapRotations[size_t(k)].conjugate() * Eigen::Vector3d::UnitZ();
        const Eigen::Vector2d beneath = photo.gps + 40.1 * axis.head<2>() / -axis.z();
        const double off = (*centre - photo.gps).norm();
        const double axisOff = (*centre - beneath).norm();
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
    EXPECT_LE(axisRms, 0.75);
    EXPECT_LE(axisFarthest, 1.5);
    // The tilt alone moves the centres this far from the GPS positions.
    EXPECT_LE(rms, 2.0);
    EXPECT_LE(farthest, 3.0);
}

// The fixed-wing farm flight (167 photos scaled down from 4000 to 3240 pixels, a NIR-converted
// camera): the run ends without a warning about its GPS, and the photo centres found in its
// orthomosaic lie on the flight's GPS positions at scale 1 (2 %), most of them within metres.
// Photos may be left out only for not being placed among the others, up to the given count; the others
// found outside the map (repetitive fields give a few false placements) are not weighed.
// Reads $TILLORA_EXTRA_DATA/seneca.
void checkFarmFlight(const QStringList& options, int mostLeftOut)
{
    const QString photos = extraFolder("seneca");
    if (photos.isEmpty())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/seneca";
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    std::unique_ptr<GDALDataset> ortho;
    QStringList warnings;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings, options));
    int leftOut = 0;
    for (const QString& warning : warnings) {
        const bool unmatched =
            warning.contains(" left out: ") && warning.endsWith("it could not be placed among the other photos");
        EXPECT_TRUE(unmatched) << warning.toStdString();
        leftOut += unmatched ? 1 : 0;
    }
    EXPECT_LE(leftOut, mostLeftOut) << warnings.join('\n').toStdString();
    const auto withGps = photosWithGps(photos, 32617);
    ASSERT_EQ(withGps.size(), 167u);
    // About 2.9 cm per photo pixel at 66 m above the fields.
    std::vector<Eigen::Vector2d> found, gps;
    std::vector<double> offsets;
    for (const Photo& photo : withGps) {
        const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho, photo.path.toStdString(), photo.gps, 0.029, 80.0);
        if (!centre)
            continue;
        offsets.push_back((*centre - photo.gps).norm());
        found.push_back(*centre);
        gps.push_back(photo.gps);
    }
    ASSERT_GE(found.size(), 80u) << "photos placed in the orthomosaic";
    std::vector<double> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    // The similarity (Umeyama) taking the found centres onto the GPS positions, over the centres
    // within 40 m (repetitive fields give a few false placements): its scale, as the photo-centre
    // tool reports it (below 1: the map is too large).
    std::vector<size_t> kept;
    for (size_t i = 0; i < found.size(); ++i)
        if (offsets[i] < 40.0)
            kept.push_back(i);
    ASSERT_GE(kept.size(), 60u);
    Eigen::Matrix2Xd from(2, Eigen::Index(kept.size())), to(2, Eigen::Index(kept.size()));
    for (size_t k = 0; k < kept.size(); ++k) {
        from.col(Eigen::Index(k)) = found[kept[k]];
        to.col(Eigen::Index(k)) = gps[kept[k]];
    }
    const Eigen::Matrix3d similarity = Eigen::umeyama(from, to, true);
    const double scale = similarity.topLeftCorner<2, 2>().col(0).norm();
    std::printf("farm flight: %d left out, %zu placed, median %.2f m from GPS, scale %.4f over %zu\n", leftOut,
                found.size(), median, scale, kept.size());
    EXPECT_NEAR(scale, 1.0, 0.02);
    EXPECT_LE(median, 12.0);
}

TEST(MainJobRealPhotos, FarmFlightLiesOnItsGpsAtScaleOne)
{
    checkFarmFlight({}, 0);
}

// The accurate calibration places the photos its planar placement left out from their features'
// tracks at their GPS positions (a photo of the yard whose planes disagree with the block's); four
// photos of bare fields taken in the turns keep too few matched features.
TEST(MainJobRealPhotos, FarmFlightLiesOnItsGpsAtScaleOneAccurate)
{
    checkFarmFlight({"--processing::workflowType", "accurate"}, 4);
}

// The consumer compact camera's flight (75 photos, Canon PowerShot SX260 HS, 4.5 mm, about 44 m
// above the site, 1.5 cm per photo pixel; its GPS altitude climbs about 110 m over the flight and
// slows down as it does). A map clearly out of shape, its photo centres (found with SIFT) off the
// GPS positions' scale by 10 % or its shape against another program's mosaic of the site
// (caliterra.png beside the photos' folder, brought back to square pixels) 10 % off, ends with the
// cameras' disagreement with their GPS positions. The camera's GPS positions themselves lie about
// 17 m RMS from where the reference mosaic shows them, beyond any similarity: a warning about them
// stands even for a map of the true shape. Every photo left out has its reason, and the drift
// taken out lets the fast workflow place most photos. Neither the drift nor the climb after take-off
// that the receiver lagged behind tilts the map: the cameras agree with their GPS, none leans.
// Reads $TILLORA_EXTRA_DATA/caliterra (the photos' folder) and caliterra.png in the folder holding it.
struct CompactCameraFigures {
    int leastPlaced;      // photos placed
    double ratio;         // at most, the singular values' ratio against the reference
    double covered;       // at least, the share of the ground the reference shows that ours covers
    bool gpsFoundWorse;   // the run tells the GPS is worse than it claims
    double scaleOff;      // at most, how far the photo centres' scale against the GPS lies from 1
    bool agrees;          // the cameras agree with their GPS: none leans, the map lies level
    double pits = 1.0;    // at most, the share of the surface model's cells 10 m below its median
};

void checkCompactCameraFlight(const QStringList& options, const CompactCameraFigures& reached)
{
    const int leastPlaced = reached.leastPlaced;
    const QString photos = extraFolder("caliterra");
    if (photos.isEmpty())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/caliterra";
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    // The folder of photos, as the data set holds it, lies beside the reference mosaic.
    const QString reference = QFileInfo(QFileInfo(photos).canonicalFilePath()).dir().filePath("caliterra.png");
    std::unique_ptr<GDALDataset> ortho, dsm;
    QStringList warnings;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings, options, &dsm));
    const auto withGps = photosWithGps(photos, 32614);
    ASSERT_GE(withGps.size(), 73u);
    int leftOut = 0;
    bool disagrees = false, gpsFoundWorse = false;
    for (const QString& warning : warnings) {
        disagrees = disagrees || warning.startsWith("Camera positions disagree with GPS");
        gpsFoundWorse = gpsFoundWorse || warning.contains("The GPS is worse than it claims");
        const int at = warning.indexOf(" left out: ");
        if (at < 0)
            continue;
        ++leftOut;
        EXPECT_GT(warning.size(), at + 12) << "a reason: " << warning.toStdString();
    }
    EXPECT_GE(int(withGps.size()) - leftOut, leastPlaced) << warnings.join('\n').toStdString();

    std::vector<Eigen::Vector2d> found, gps;
    double squares = 0.0;
    for (const Photo& photo : withGps) {
        const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho, photo.path.toStdString(), photo.gps, 0.0151, 80.0);
        if (!centre)
            continue;
        squares += (*centre - photo.gps).squaredNorm();
        found.push_back(*centre);
        gps.push_back(photo.gps);
    }
    // caliterra.png is stretched 1.265 times along its vertical axis: every photo's footprint in it
    // is (SIFT homographies of the 75 photos, median; the stretch points along the picture's
    // vertical within 2 degrees whatever the photo's heading), where in a map of square pixels the
    // footprints keep the photos' shape within the cameras' tilt (3 %, in every direction).
    const auto shape = shapeAgainstReference(*ortho, reference.toStdString(), 1.265);
    ASSERT_TRUE(shape) << reference.toStdString();
    double scale = 0.0, rms = 1e9;
    if (found.size() >= 10) {
        Eigen::Matrix2Xd from(2, Eigen::Index(found.size())), to(2, Eigen::Index(found.size()));
        for (size_t k = 0; k < found.size(); ++k) {
            from.col(Eigen::Index(k)) = found[k];
            to.col(Eigen::Index(k)) = gps[k];
        }
        scale = Eigen::umeyama(from, to, true).topLeftCorner<2, 2>().col(0).norm();
        rms = std::sqrt(squares / double(found.size()));
    }
    const double ratio = shape->largest / shape->smallest;
    std::printf("compact camera flight: %d left out, %zu of %zu found, %.2f m RMS from GPS at scale %.4f; against the "
                "reference singular values %.4f and %.4f (ratio %.4f, %d inliers), %.1f %% of it covered; %s\n",
                leftOut, found.size(), withGps.size(), rms, scale, shape->largest, shape->smallest, ratio,
                shape->inliers, 100.0 * shape->covered, disagrees ? "disagrees with GPS" : "agrees with GPS");
    const bool outOfShape = found.size() < 10 || std::abs(scale - 1.0) > 0.1 || ratio > 1.1;
    if (outOfShape) {
        EXPECT_TRUE(disagrees) << "a map out of shape passes the check";
    }
    if (reached.agrees) {
        EXPECT_FALSE(disagrees) << warnings.join('\n').toStdString();
    }
    // What the workflows reach against the reference: its shape within a few per cent, and the
    // ground it shows all but a rim of a few metres at the block's edge, where one photo or none
    // sees it (98.7 % fast, 98.5 % accurate).
    EXPECT_LE(ratio, reached.ratio);
    EXPECT_GE(shape->covered, reached.covered);
    EXPECT_LE(std::abs(scale - 1.0), reached.scaleOff);
    if (reached.gpsFoundWorse) {
        EXPECT_TRUE(gpsFoundWorse) << "the photos' finding on the GPS reaches the run's warnings:\n"
                                   << warnings.join('\n').toStdString();
    }
    const double pits = shareOfPits(*dsm, 10.0);
    std::printf("compact camera flight: %.3f %% of the surface model 10 m below its median\n", 100.0 * pits);
    EXPECT_LE(pits, reached.pits) << "pits in the surface model";
}

// The fast workflow finds the GPS as bad from a bundle with free camera positions, lets the
// cameras leave it and keeps the photos' shape; the block, carried onto the GPS once more after
// its last bundle, keeps the GPS's scale. Its ground mesh goes along, also where the free bundle
// could not measure it: the surface model has no pits (1 % of it before, 25 m deep).
TEST(MainJobRealPhotos, CompactCameraFlightIsCheckedAgainstItsShapeFast)
{
    checkCompactCameraFlight({}, {73, 1.03, 0.97, true, 0.02, true, 0.0005});
}

// The accurate calibration's block on its tie points alone shows the GPS about 11 m RMS off per
// axis beyond a similarity, and its track 1.6 times longer one way than the other against the
// photos: the run says so, the bundles weigh the GPS loosely and the block is carried onto it by a
// similarity, so the map keeps the photos' shape and the GPS's scale. The tilt the bundles gave
// the block, starting from the GPS heights (its ground 4 degrees off level, its cameras' mean axis
// 6), is taken out by the photos' own vertical first: the cameras agree with the GPS, none leans.
TEST(MainJobRealPhotos, CompactCameraFlightIsCheckedAgainstItsShapeAccurate)
{
    checkCompactCameraFlight({"--processing::workflowType", "accurate"}, {75, 1.03, 0.97, true, 0.05, true});
}

// The accurate workflow's surface model tells what its photos measured from what the ground model
// filled: the file's own mask (read with GDAL) marks the filled cells, its metadata and the run's
// note give the same shares, and the filled ground agrees with the dense cloud's own count of the
// ground model samples that filled it (one a square metre). The run's figures come back.
struct SurfaceModelFigures {
    double measured = 0.0; // percent of the cells with a height
    double filledArea = 0.0;  // square metres, from the mask
    double samplesArea = 0.0; // square metres, from the dense cloud's count
};

// The last "... and F of G ground model samples" line of the logs: F.
std::optional<long> groundModelSamplesUsed()
{
    std::optional<long> used;
    QDir folder(ApplicationPaths::logFolder());
    const QRegularExpression line("holes bridged with \\d+ of \\d+ tie points and (\\d+) of \\d+ ground model samples");
    QFileInfoList logs = folder.entryInfoList({"*.log"}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& log : logs) {
        QFile file(log.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = line.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            used = matches.next().captured(1).toLong();
    }
    return used;
}

void checkSurfaceModelShares(const QString& photos, SurfaceModelFigures& figures, const QString& workflow = "accurate")
{
    std::unique_ptr<GDALDataset> ortho, dsm;
    QStringList warnings, notes;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings, {"--processing::workflowType", workflow}, &dsm, &notes));
    GDALRasterBand* band = dsm->GetRasterBand(1);
    EXPECT_EQ(band->GetMaskFlags(), GMF_PER_DATASET) << "the filled cells are masked";
    const int width = band->GetXSize(), height = band->GetYSize();
    std::vector<float> heights(size_t(width) * size_t(height));
    std::vector<std::uint8_t> mask(heights.size());
    EXPECT_EQ(band->RasterIO(GF_Read, 0, 0, width, height, heights.data(), width, height, GDT_Float32, 0, 0), CE_None);
    EXPECT_EQ(band->GetMaskBand()->RasterIO(GF_Read, 0, 0, width, height, mask.data(), width, height, GDT_Byte, 0, 0),
              CE_None);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    std::uint64_t cells = 0, measured = 0;
    for (size_t i = 0; i < heights.size(); ++i) {
        const bool valid = std::isfinite(heights[i]) && !(hasNoData && double(heights[i]) == noData);
        cells += valid ? 1 : 0;
        measured += valid && mask[i] == 255 ? 1 : 0;
        EXPECT_TRUE(valid || mask[i] == 0) << "a cell without a height is not measured";
    }
    ASSERT_GT(cells, 0u) << "a surface model with heights";
    figures.measured = 100.0 * double(measured) / double(cells);
    double transform[6] = {};
    dsm->GetGeoTransform(transform);
    const double cellArea = std::abs(transform[1] * transform[5] - transform[2] * transform[4]);
    figures.filledArea = double(cells - measured) * cellArea;
    // The file's metadata and the run's note say the same.
    const char* cellsItem = dsm->GetMetadataItem("SURFACE_CELLS_WITH_HEIGHT");
    const char* measuredItem = dsm->GetMetadataItem("SURFACE_MEASURED_CELLS");
    ASSERT_TRUE(cellsItem && measuredItem);
    EXPECT_EQ(std::strtoull(cellsItem, nullptr, 10), cells);
    EXPECT_EQ(std::strtoull(measuredItem, nullptr, 10), measured);
    const QRegularExpression shares("^the surface model: (\\d+) % measured by the photos, (\\d+) % filled from the "
                                    "ground model");
    const auto note = std::find_if(notes.begin(), notes.end(), [&](const QString& n) { return shares.match(n).hasMatch(); });
    ASSERT_NE(note, notes.end()) << notes.join('\n').toStdString();
    const auto match = shares.match(*note);
    EXPECT_NEAR(match.captured(1).toDouble(), figures.measured, 1.0) << note->toStdString();
    EXPECT_NEAR(match.captured(2).toDouble(), 100.0 - figures.measured, 1.0) << note->toStdString();
    EXPECT_TRUE(notes.last().endsWith(" photos used")) << "the photos used stay last";
    // The map shows every height: the levels it reads (built as the window builds them) hold the
    // filled ones too.
    const std::string path = dsm->GetDescription();
    ASSERT_TRUE(corv::imageio::finishOverviews(path, {}, corv::imageio::OverviewsMode::ExternalOverviews, false,
                                               false, ""));
    std::unique_ptr<GDALDataset> levels(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(levels && levels->GetRasterBand(1)->GetOverviewCount() > 0);
    GDALRasterBand* level = levels->GetRasterBand(1)->GetOverview(0);
    const int levelWidth = level->GetXSize(), levelHeight = level->GetYSize();
    std::vector<float> reduced(size_t(levelWidth) * size_t(levelHeight));
    EXPECT_EQ(level->RasterIO(GF_Read, 0, 0, levelWidth, levelHeight, reduced.data(), levelWidth, levelHeight,
                              GDT_Float32, 0, 0),
              CE_None);
    std::uint64_t shown = 0;
    for (const float z : reduced)
        shown += std::isfinite(z) && !(hasNoData && double(z) == noData) ? 1 : 0;
    const double shownShare = double(shown) * double(width) * double(height) / double(reduced.size()) / double(cells);
    EXPECT_GT(shownShare, 0.95) << "the reduced heights cover the filled cells as well";
    if (workflow != "accurate") {
        std::printf("surface model (%s): %.1f %% of %llu cells measured, %.0f m2 filled\n", qPrintable(workflow),
                    figures.measured, static_cast<unsigned long long>(cells), figures.filledArea);
        return;
    }
    const auto used = groundModelSamplesUsed();
    ASSERT_TRUE(used) << "the dense cloud's count of ground model samples in the log";
    figures.samplesArea = double(*used);
    std::printf("surface model: %.1f %% of %llu cells measured; %.0f m2 filled, %ld ground model samples (1 m apart) "
                "filled the dense cloud\n",
                figures.measured, static_cast<unsigned long long>(cells), figures.filledArea, *used);
}

// The beach: a forest, a lake and the shore under trees that dense matching does not see.
TEST(MainJobRealPhotos, BeachSurfaceModelTellsWhatTheGroundModelFilled)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    SurfaceModelFigures figures;
    ASSERT_NO_FATAL_FAILURE(checkSurfaceModelShares(QString::fromStdString(folder.string()), figures));
    EXPECT_GT(figures.measured, 5.0);
    EXPECT_LT(figures.measured, 95.0) << "the lake and the forest are filled";
    EXPECT_NEAR(figures.filledArea, figures.samplesArea, 0.25 * figures.samplesArea);
}

// The Sequoia's RGB photos of a field, most of which dense matching leaves empty.
// Reads $TILLORA_EXTRA_DATA/garfield_rgb.
TEST(MainJobRealPhotos, FieldSurfaceModelTellsWhatTheGroundModelFilled)
{
    const QString photos = extraFolder("garfield_rgb");
    if (photos.isEmpty())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/garfield_rgb";
    SurfaceModelFigures figures;
    ASSERT_NO_FATAL_FAILURE(checkSurfaceModelShares(photos, figures));
    EXPECT_LT(figures.measured, 95.0);
    EXPECT_NEAR(figures.filledArea, figures.samplesArea, 0.25 * figures.samplesArea);
}

// The fast workflow's surface model is the ground mesh: what its faces' tie points held is told
// from what the faces between them spanned, the same way.
TEST(MainJobRealPhotos, BeachFastSurfaceModelTellsWhatTheTiePointsHeld)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    SurfaceModelFigures figures;
    ASSERT_NO_FATAL_FAILURE(checkSurfaceModelShares(QString::fromStdString(folder.string()), figures, "fast"));
    EXPECT_GT(figures.measured, 5.0);
    EXPECT_LT(figures.measured, 99.0) << "the lake holds no tie point";
}

// Reads $TILLORA_EXTRA_DATA/garfield_rgb.
TEST(MainJobRealPhotos, FieldFastSurfaceModelTellsWhatTheTiePointsHeld)
{
    const QString photos = extraFolder("garfield_rgb");
    if (photos.isEmpty())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/garfield_rgb";
    SurfaceModelFigures figures;
    ASSERT_NO_FATAL_FAILURE(checkSurfaceModelShares(photos, figures, "fast"));
    EXPECT_GT(figures.measured, 5.0);
}

// The RGB photos of a Parrot Sequoia (28 of the garfield flight, 4608 x 3456 pixels, 4.9 mm, about
// 3 cm per photo pixel), whose rows are read one after another (the photos record a 47.5 ms line
// readout) while the aircraft flies on; the photos are placed with a global shutter. Every photo
// left out was one that could not be placed among the others; the photo centres found in the
// orthomosaic keep the GPS positions' scale.
// Reads $TILLORA_EXTRA_DATA/garfield_rgb.
void checkSequoiaRgbFlight(const QStringList& options, int leastPlaced)
{
    const QString photos = extraFolder("garfield_rgb");
    if (photos.isEmpty())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/garfield_rgb";
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    std::unique_ptr<GDALDataset> ortho;
    QStringList warnings;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings, options));
    const auto withGps = photosWithGps(photos, 32617);
    ASSERT_EQ(withGps.size(), 28u);
    int leftOut = 0;
    for (const QString& warning : warnings) {
        const int at = warning.indexOf(" left out: ");
        if (at < 0)
            continue;
        ++leftOut;
        const QString path = warning.left(at), reason = warning.mid(at + 11);
        const auto photo = std::find_if(withGps.begin(), withGps.end(), [&](const Photo& p) {
            return QFileInfo(p.path).fileName() == QFileInfo(path).fileName();
        });
        ASSERT_NE(photo, withGps.end()) << warning.toStdString();
        EXPECT_EQ(reason, "it could not be placed among the other photos") << warning.toStdString();
    }
    EXPECT_GE(28 - leftOut, leastPlaced) << warnings.join('\n').toStdString();
    std::vector<Eigen::Vector2d> found, gps;
    double squares = 0.0;
    for (const Photo& photo : withGps) {
        const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho, photo.path.toStdString(), photo.gps, 0.03, 80.0);
        if (!centre)
            continue;
        squares += (*centre - photo.gps).squaredNorm();
        found.push_back(*centre);
        gps.push_back(photo.gps);
    }
    ASSERT_GE(found.size(), 20u) << "photos placed in the orthomosaic";
    Eigen::Matrix2Xd from(2, Eigen::Index(found.size())), to(2, Eigen::Index(found.size()));
    for (size_t k = 0; k < found.size(); ++k) {
        from.col(Eigen::Index(k)) = found[k];
        to.col(Eigen::Index(k)) = gps[k];
    }
    const double scale = Eigen::umeyama(from, to, true).topLeftCorner<2, 2>().col(0).norm();
    std::printf("sequoia rgb flight: %d left out, %zu of 28 found, %.2f m RMS from GPS at scale %.4f\n", leftOut,
                found.size(), std::sqrt(squares / double(found.size())), scale);
    EXPECT_NEAR(scale, 1.0, 0.05);
}

// The fast workflow leaves out five photos: four whose features match their neighbours elsewhere
// than their GPS positions put them, and one with too few matched.
TEST(MainJobRealPhotos, RollingShutterFlightPlacesItsPhotosFast)
{
    checkSequoiaRgbFlight({}, 23);
}

// The accurate calibration places all but one photo, whose features match too few of its
// neighbours'.
TEST(MainJobRealPhotos, RollingShutterFlightPlacesItsPhotosAccurate)
{
    checkSequoiaRgbFlight({"--processing::workflowType", "accurate"}, 27);
}
