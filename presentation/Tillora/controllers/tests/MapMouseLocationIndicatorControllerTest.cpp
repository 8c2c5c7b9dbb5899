// The map's location marker: which clicks it takes, the band values under a right-click on real
// rasters beside gdallocationinfo's (orthomosaic without alpha, a one-band surface model, a
// six-band satellite scene), a transparent pixel, outside placements and the edit that hides it.
#include "tellan/controllers/MapMouseLocationIndicatorController.h"

#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gdal.h>
#include <QSignalSpy>

#include <gtest/gtest.h>

using tellan::controllers::MapMouseLocationIndicatorController;
using Type = tellan::controllers::mapmouse::SpectralBandsType;

namespace {

// Asks GDAL's own command line tool for the pixel at a coordinate and returns one number per band,
// in band order. It serves as an independent reference for the marker's values.
std::vector<double> gdalValues(const std::filesystem::path& file, const QGeoCoordinate& at)
{
    QProcess process;
    // With -wgs84 the tool expects longitude before latitude. Nine decimals resolve about a tenth
    // of a millimetre, far finer than a pixel.
    process.start("gdallocationinfo", {"-valonly", "-wgs84", QString::fromStdString(file.string()),
                                       QString::number(at.longitude(), 'f', 9), QString::number(at.latitude(), 'f', 9)});
    std::vector<double> values;
    // A tool that is not installed, takes over 20 seconds or exits with an error gives an empty
    // result.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return values;
    // Output such as "12\n40\n7\n255\n" ends in a line break. Without SkipEmptyParts the empty
    // last piece would be read as a fifth value, 0.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        values.push_back(line.toDouble());
    return values;
}

class MapMouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GDAL can open no raster until its drivers are registered.
        GDALAllRegister();
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Marker", {}));
        project = ProjectService::instance()->currentProject().get();
        project->setProjectState(application::ProjectState::DEFAULT);
    }
    void TearDown() override { ProjectService::instance()->setCurrentProject(nullptr); }

    // A selected layer showing the raster (a layer being processed counts as available).
    ImageLayer* select(const std::filesystem::path& file, application::ImageLayerType type)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(0);
        record.setImageType(static_cast<int>(type));
        auto* layer = new ImageLayer(record, project->imageManager());
        // Opening a layer caches overviews and histograms beside its file: work on a private copy,
        // never on the shared data in place.
        const QString copy = copies.filePath(record.uuid().toString(QUuid::WithoutBraces) + ".tif");
        // The file is named after the layer's new uuid, so the same raster can be selected twice
        // in one test without the copies colliding.
        if (!QFile::copy(QString::fromStdString(file.string()), copy)) {
            // ASSERT macros cannot be used in a function that returns a pointer, so the failure is
            // recorded and null returned for the caller to assert on. The layer has not joined the
            // project yet and is deleted here.
            ADD_FAILURE() << "cannot copy " << file;
            delete layer;
            return nullptr;
        }
        // The image is registered under the layer's id before the layer is added and selected, so
        // that whatever reacts to the selection already finds the raster. pixelCentre() looks it
        // up by the same id.
        if (!project->imageManager()->addGeoTiffImage(layer->id(), copy)) {
            ADD_FAILURE() << "cannot open " << file;
            delete layer;
            return nullptr;
        }
        layer->setProcessing(true);
        project->addLayer(layer);
        project->setSelectedLayer(layer->id());
        return layer;
    }
    // Takes row before column, with .5 marking the middle: 100.5, 100.5 is the centre of pixel
    // 100, 100. Aiming at the centre keeps small rounding errors in the coordinate conversion from
    // landing in a neighbouring pixel.
    QGeoCoordinate pixelCentre(ImageLayer* layer, double row, double col)
    {
        const auto p = project->imageManager()->geoTiffImage(layer->id())->geoImageTransform().pixelToLatLng(row, col);
        return QGeoCoordinate(p.latitude, p.longitude);
    }

    Project* project = nullptr;
    QTemporaryDir copies;
};

} // namespace

TEST_F(MapMouseTest, TakesRightClicksAndCtrlClicksOfItsOwnMap)
{
    MapMouseLocationIndicatorController left;
    left.setMapPosition(application::MapPosition::LEFT);
    const QGeoCoordinate here(46.8, -92.0);
    EXPECT_FALSE(left.onClick(application::MapPosition::LEFT, 18, here, Qt::LeftButton));
    EXPECT_FALSE(left.onClick(application::MapPosition::RIGHT, 18, here, Qt::RightButton));
    EXPECT_FALSE(left.onClickCtrlPressed(application::MapPosition::RIGHT, 18, here, Qt::LeftButton));
    // Checked after all three refused clicks, so none of them showed the marker in passing.
    EXPECT_FALSE(left.showLocator());
    EXPECT_TRUE(left.onClickCtrlPressed(application::MapPosition::LEFT, 18, here, Qt::LeftButton));
    EXPECT_TRUE(left.showLocator());
    EXPECT_TRUE(left.animateMapEnabled());
    EXPECT_EQ(left.coordinate(), here);
    // The click is accepted and the marker shown even though there is no layer to read values
    // from.
    EXPECT_EQ(left.valueType(), Type::None) << "no layer selected";
    // The map item picker hands clicks to it.
    left.setShowLocator(false);
    // The marker was hidden just before, so seeing it again proves that the picker passed the
    // click on.
    project->mapItemPicker()->processClick(application::MapPosition::LEFT, 18, here, Qt::RightButton);
    EXPECT_TRUE(left.showLocator());
}

TEST_F(MapMouseTest, BandValuesAgreeWithGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    // One marker serves all three rasters, so it has to follow each newly selected layer.
    MapMouseLocationIndicatorController marker;
    marker.setMapPosition(application::MapPosition::LEFT);
    // The bands field counts what the marker should report, which can be fewer than the bands in
    // the file.
    struct Case {
        std::filesystem::path file;
        application::ImageLayerType type;
        double row, col;
        Type expected;
        std::size_t bands;
    };
    const Case cases[] = {{ortho, application::ImageLayerType::ORTHOMOSAIC, 100.5, 100.5, Type::MULTIBANDS, 3},
                          {dsm, application::ImageLayerType::DSM, 1000.5, 300.5, Type::INDEX, 1},
                          {landsat, application::ImageLayerType::ORTHOMOSAIC, 200.5, 150.5, Type::MULTIBANDS, 6}};
    for (const Case& c : cases) {
        ImageLayer* layer = select(c.file, c.type);
        ASSERT_NE(layer, nullptr);
        const QGeoCoordinate at = pixelCentre(layer, c.row, c.col);
        ASSERT_TRUE(marker.onClick(application::MapPosition::LEFT, 18, at, Qt::RightButton));
        const QVariantList bands = marker.spectralBandsData();
        ASSERT_EQ(bands.size(), int(c.bands)) << c.file;
        // Reads the shared original while the marker reads the private copy; the pixels are the
        // same.
        const std::vector<double> gdal = gdalValues(c.file, at);
        // At least as many, not exactly as many: the orthomosaic reports 3 bands here while GDAL
        // also prints its alpha. The check also keeps the loop below within the vector.
        ASSERT_GE(gdal.size(), c.bands) << c.file; // the orthomosaic's alpha band is left out here
        for (std::size_t band = 0; band < c.bands; ++band)
            EXPECT_NEAR(bands[int(band)].toMap().value("value").toDouble(), gdal[band], 1e-3) << c.file << " band " << band;
        // For a single band the type depends on the band's name: "DSM" gives DSM, any other name
        // gives INDEX. The expected field is used only for the multiband rasters.
        if (c.bands == 1)
            EXPECT_EQ(marker.valueType(), bands[0].toMap().value("name").toString() == "DSM" ? Type::DSM : Type::INDEX);
        else
            EXPECT_EQ(marker.valueType(), c.expected);
        EXPECT_EQ(marker.firstVariantValue(), bands[0].toMap().value("value"));
    }
}

TEST_F(MapMouseTest, TransparentPixelsSameValuesOutsidePlacementAndEditing)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    MapMouseLocationIndicatorController marker;
    marker.setMapPosition(application::MapPosition::LEFT);
    ImageLayer* layer = select(ortho, application::ImageLayerType::ORTHOMOSAIC);
    ASSERT_NE(layer, nullptr);
    // The orthomosaic's corner lies outside the photographed area: transparent, no values.
    const QGeoCoordinate corner = pixelCentre(layer, 0.5, 0.5);
    // Alpha is the last band, so the last printed value tells whether the pixel is transparent.
    ASSERT_EQ(gdalValues(ortho, corner).back(), 0.0) << "the corner pixel is transparent";
    marker.onClick(application::MapPosition::LEFT, 18, corner, Qt::RightButton);
    EXPECT_EQ(marker.valueType(), Type::None);
    EXPECT_TRUE(marker.spectralBandsData().isEmpty());

    // Attached while the marker holds no values from the corner click. The first click on the
    // centre fills them and signals once, the second finds them equal and stays silent.
    QSignalSpy changed(&marker, &MapMouseLocationIndicatorController::spectralBandsDataChanged);
    const QGeoCoordinate centre = pixelCentre(layer, 100.5, 100.5);
    marker.onClick(application::MapPosition::LEFT, 18, centre, Qt::RightButton);
    marker.onClick(application::MapPosition::LEFT, 18, centre, Qt::RightButton);
    EXPECT_EQ(changed.count(), 1) << "the same values again change nothing";

    // Placed from outside (the map search): no values, and a new layer brings none either.
    emit project->mapOverlayController()->placeLocator(QGeoCoordinate(46.8, -92.0), false);
    // The layer is still selected and held values a moment ago, so the outside placement itself
    // cleared them.
    EXPECT_TRUE(marker.spectralBandsData().isEmpty());
    EXPECT_FALSE(marker.animateMapEnabled());
    EXPECT_TRUE(marker.showLocator());
    ImageLayer* second = select(ortho, application::ImageLayerType::ORTHOMOSAIC);
    ASSERT_NE(second, nullptr);
    // select() also makes the new layer current. That change must not fill in values for a marker
    // that was not placed by a click.
    EXPECT_TRUE(marker.spectralBandsData().isEmpty());
    // Placed by a click, a new selected layer recomputes the values there.
    marker.onClick(application::MapPosition::LEFT, 18, pixelCentre(second, 100.5, 100.5), Qt::RightButton);
    // An empty id deselects the layer. The values go, but the marker keeps its position.
    project->setSelectedLayer({});
    EXPECT_TRUE(marker.spectralBandsData().isEmpty());
    project->setSelectedLayer(second->id());
    // No click came after the layer was selected again, so the three bands were read at the
    // remembered position.
    EXPECT_EQ(marker.spectralBandsData().size(), 3);
}

// Without an open project the marker has nothing to listen to, and says so as an error.
TEST(MapMouseWithoutProject, SaysAtErrorLevelThatItHasNoProject)
{
    // Earlier tests run in the same process, so the current project is cleared explicitly. A plain
    // TEST is used because the fixture would open one.
    ProjectService::instance()->setCurrentProject(nullptr);
    // The capture has to start before the marker is created, as the message is logged during
    // construction.
    tillora::testing::LogCapture log(corv::log::Error);
    MapMouseLocationIndicatorController marker;
    EXPECT_TRUE(log.contains(" Couldn't access project")) << log.text();
    EXPECT_FALSE(marker.onClick(application::MapPosition::LEFT, 18, QGeoCoordinate(46.8, -92.0), Qt::RightButton));
}
