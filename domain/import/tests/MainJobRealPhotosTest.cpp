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

#include <gdal_priv.h>
#include <ogr_spatialref.h>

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
    Eigen::Vector2d gps; // UTM 15N easting, northing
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
            photos.push_back({o["SourceFile"].toString(), Eigen::Vector2d(x, y)});
    }
    return photos;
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
    EXPECT_LE(axisRms, 1.0);
    EXPECT_LE(axisFarthest, 2.0);
    // The tilt alone moves the centres this far from the GPS positions.
    EXPECT_LE(rms, 2.0);
    EXPECT_LE(farthest, 3.0);
}
