// The main job in process on the real beach photos: the headless operation with the real pipeline
// ends in an orthomosaic layer, and each photo's centre, found in it with OpenCV's SIFT and a
// RANSAC homography, lies near the photo's GPS position (exiftool, projected to UTM 15N by PROJ)
// moved along its viewing axis to the ground.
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

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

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

// The headless main job with the real pipeline on the folder: it succeeds and its orthomosaic
// layer opens; the run's warnings come back.
void runMainJob(const QString& photos, std::unique_ptr<GDALDataset>& ortho, QStringList& warnings)
{
    import::setPipelineFactory(import::corvinaPipelineFactory());
    ImportModule module;
    applyCommandLine(module, {"--import::process", "--processing::importFolderPath", photos});
    auto operation = module.commandLineOperations().first();
    auto project = Project::createEmptyProject(QUuid::createUuid(), QFileInfo(photos).fileName(), {});
    project->finishLoading(application::ProjectState::DEFAULT);
    operation->run(project.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return operation->hasEnded(); }, 1800 * 1000));
    import::setPipelineFactory({});
    ASSERT_TRUE(operation->succeeded()) << operation->failureReason().toStdString();
    warnings = operation->warnings();
    QString orthoFile;
    for (ImageLayer* layer : imageLayers(*project))
        if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC)
            orthoFile = QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
    ASSERT_FALSE(orthoFile.isEmpty());
    ortho.reset(GDALDataset::Open(orthoFile.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(ortho);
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
// Reads $TILLORA_EXTRA_DATA/seneca.
TEST(MainJobRealPhotos, FarmFlightLiesOnItsGpsAtScaleOne)
{
    const char* extra = std::getenv("TILLORA_EXTRA_DATA");
    const QString photos = extra ? QDir(QString::fromLocal8Bit(extra)).filePath("seneca") : QString();
    if (photos.isEmpty() || !QFileInfo(photos).isDir())
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/seneca";
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    std::unique_ptr<GDALDataset> ortho;
    QStringList warnings;
    ASSERT_NO_FATAL_FAILURE(runMainJob(photos, ortho, warnings));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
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
    std::printf("farm flight: %zu placed, median %.2f m from GPS, scale %.4f over %zu\n", found.size(), median, scale,
                kept.size());
    EXPECT_NEAR(scale, 1.0, 0.02);
    EXPECT_LE(median, 12.0);
}
