// Trimming a surface model to a boundary drawn inside it, beside gdalwarp -cutline
// -crop_to_cutline on the same polygon: extent and valid pixels; names, listing and overlap.
#include "agIndex/GeometryRaster.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/TrimLayersService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "LayerTestSupport.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include "kwimage/ImageManager.h"

#include <QProcess>
#include <QSignalSpy>

#include <gdal.h>

#include <cmath>

using core::services::TrimLayersService;

namespace {

// What is compared between two cuts: size in pixels, the upper left corner in the raster's own
// coordinates and the number of pixels with a height. All values stay 0 if the file cannot be
// opened, which the comparison then shows as a difference.
struct Raster {
    int width = 0, height = 0;
    double west = 0, north = 0;
    long long valid = 0;
};

// Reads the header through GDAL and then counts the valid pixels of the first band row by row, so
// that only one row is held in memory. Both cuts go through this same count, which keeps their
// numbers comparable.
Raster readRaster(const QString& path)
{
    Raster r;
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return r;
    r.width = GDALGetRasterXSize(dataset);
    r.height = GDALGetRasterYSize(dataset);
    double transform[6];
    GDALGetGeoTransform(dataset, transform);
    // Elements 0 and 3 of a GDAL geotransform are the x and y of the upper left corner of the
    // upper left pixel.
    r.west = transform[0];
    r.north = transform[3];
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    // Stays 0 when the band declares no such value; the number returned with it is then ignored
    // below.
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    std::vector<float> row(r.width);
    for (int y = 0; y < r.height; ++y) {
        // A failed read ends the count, which then covers only the rows before it.
        if (GDALRasterIO(band, GF_Read, 0, y, r.width, 1, row.data(), r.width, 1, GDT_Float32, 0, 0) != CE_None)
            break;
        // The tolerance is relative because the value is stored as a float and declared as a
        // double: for -3.4e38 it is 3.4e32, wider than the rounding between the two. The limit of
        // -1e30 also drops such huge negative fill values where the band declares none.
        for (float v : row)
            if (std::isfinite(v) && !(hasNoData && std::fabs(v - noData) <= std::fabs(noData) * 1e-6) && v > -1e30f)
                ++r.valid;
    }
    GDALClose(dataset);
    return r;
}

// Makes a boundary polygon named "Field" from a closed ring, whose last point repeats the first.
// The name matters: it becomes the second half of the trimmed layer's name. Callers pass the
// returned item straight to the boundary layer and do not delete it.
EditableLayerItem* field(const QList<QGeoCoordinate>& ring)
{
    auto* item = new LayerItem;
    item->setDisplayName("Field");
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon(ring)});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    // The plain item only served as the source of the working copy.
    delete item;
    return editable;
}

// The project service is shared by the whole process, so the project made current by a test is
// unloaded before the folder fixture is taken down and the next test begins.
class TrimLayersServiceTest : public layer_testing::ProjectFolderTest {
protected:
    void TearDown() override
    {
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }
};

} // namespace

// Follows one trim from its preconditions to its result: the overlap of two boundaries with the
// raster, the list the service offers, the trim and its state change, and last the raster itself
// beside the one gdalwarp cuts.
TEST_F(TrimLayersServiceTest, SurfaceModelCutLikeGdalwarp)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    GDALAllRegister();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Trim", {}));
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project->storeProject());
    auto& layers = LayerService::instance();
    ImageLayer* surface = layers.createDsmLayer("DSM", project->imageManager(), {}, {}, {});
    // The raster has to lie in the data folder under the layer's own file name before it is loaded
    // from there.
    ASSERT_TRUE(copyIn(dsm, surface->fileName()));
    ASSERT_EQ(layers.loadLayerImage(surface, data + surface->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(surface);
    // Selected before the service is made, which is why this layer starts checked in its list.
    project->setSelectedLayer(surface->id());
    // A field inside the surface model, and one far away (the Danish fields lie elsewhere).
    const QList<QGeoCoordinate> ring{{44.11905, -89.54190}, {44.11905, -89.54178}, {44.11870, -89.54176},
                                     {44.11868, -89.54192}, {44.11905, -89.54190}};
    auto* boundaries = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(boundaries);
    boundaries->addBoundaryItem(field({{55.0, 9.5}, {55.0, 9.51}, {54.99, 9.51}, {54.99, 9.5}, {55.0, 9.5}}));
    // An added boundary becomes the selected one, so each is fetched right after it was added. The
    // field inside comes last and is therefore the one the service takes.
    LayerItem* far = boundaries->selectedBoundaryItem();
    // The corners are in the raster's projection while the boundaries are in latitude and
    // longitude, so the check is given the projection too. Proving here that one field misses and
    // the other hits gives the isTrimPossible checks below a known answer.
    const auto extent = project->imageManager()->geoTiffImage(surface->id())->projectedExtent();
    const auto& projection = project->imageManager()->geoTiffImage(surface->id())->geoImageTransform().coordinates();
    EXPECT_FALSE(corv::agIndex::rectangleIntersectsGeometries(extent.first, extent.second, projection,
                                                              far->toFeatureGroup(false)));
    boundaries->addBoundaryItem(field(ring));
    LayerItem* inside = boundaries->selectedBoundaryItem();
    ASSERT_TRUE(corv::agIndex::rectangleIntersectsGeometries(extent.first, extent.second, projection,
                                                             inside->toFeatureGroup(false)));

    TrimLayersService service(project);
    EXPECT_EQ(service.boundaryId(), inside->id());
    // The boundary layer is not listed, only the surface model. The assertion guards the access to
    // row 0.
    ASSERT_EQ(service.layersToTrimModel()->rowCount(), 1);
    EXPECT_EQ(service.layerId(0), surface->id());
    EXPECT_EQ(service.layersToTrimModel()->numberOfCheckedItems(), 1);  // the selected layer starts checked
    LayersListFilterModel images(project->layersModel(), nullptr, LayersListFilterModel::IMAGE_LAYERS);
    EXPECT_TRUE(TrimLayersService::isTrimPossible(inside, &images, project->imageManager()));
    {
        // A miss is said at debug level, a layer without raster at error level; both go on.
        tillora::testing::LogCapture log(5);
        EXPECT_FALSE(TrimLayersService::isTrimPossible(far, &images, project->imageManager()));
        EXPECT_TRUE(log.contains("Trim Layers: Layer " + surface->id().toString(QUuid::WithoutBraces).toStdString() +
                                 " does not intersect with boundary " + far->id().toString(QUuid::WithoutBraces).toStdString()))
            << log.text();
        EXPECT_FALSE(log.contains("ERROR")) << log.text();
        // A manager that knows no raster: the answer is no although the boundary lies inside the
        // surface model.
        const auto noRasters = std::make_shared<ImageManager>();
        EXPECT_FALSE(TrimLayersService::isTrimPossible(inside, &images, noRasters));
        EXPECT_TRUE(log.contains("ERROR") &&
                    log.contains("Trim Layers: Could not find geoTiffImage for overlap check with boundary."))
            << log.text();
    }

    // Set before the spy is created, so that entering the trim state is not counted as the end of
    // a trim.
    project->setProjectState(application::ProjectState::TRIM);
    // A trim ends by leaving the trim state, whatever its outcome.
    QSignalSpy finished(project.get(), &Project::projectStateChanged);
    const int layersBefore = project->layersModel()->layerCount();
    // Returns while the trim is still running, so the second call below meets it at work.
    service.doTrim();
    {
        tillora::testing::LogCapture log(int(corv::log::Warning));
        service.doTrim();  // ignored while the first runs, and said
        EXPECT_TRUE(log.contains("ignoring a trim request while one runs")) << log.text();
    }
    ASSERT_TRUE(layer_testing::waitUntil([&] { return finished.count() > 0; }, 120000));
    // The condition is never true, so this simply waits 300 ms. Had the ignored request started a
    // trim after all, its end could show up as a second signal.
    layer_testing::waitUntil([] { return false; }, 300);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(project->layersModel()->layerCount(), layersBefore + 1);  // a successful trim adds its layer
    EXPECT_EQ(project->projectState(), application::ProjectState::BOUNDARY);  // trimming goes on to boundaries
    // The new layer is selected when the trim ends. The cast gives null if any other kind of layer
    // is selected.
    auto* cut = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->displayName(), "DSM - Field");
    EXPECT_EQ(cut->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_EQ(cut->sourceLayerUuid(), surface->id());
    const Raster ours = readRaster(data + cut->fileName());

    // The same cut by gdalwarp.
    QFile cutline(root + "/cutline.geojson");
    ASSERT_TRUE(cutline.open(QIODevice::WriteOnly));
    QString coordinates;
    // GeoJSON puts longitude first, the reverse of QGeoCoordinate. The first point becomes
    // [-89.541900,44.119050], and only the later ones get a comma in front.
    for (const QGeoCoordinate& c : ring)
        coordinates += QString("%1[%2,%3]").arg(coordinates.isEmpty() ? "" : ",").arg(c.longitude(), 0, 'f', 6).arg(c.latitude(), 0, 'f', 6);
    cutline.write(QString(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
                          R"("geometry":{"type":"Polygon","coordinates":[[%1]]}}]})").arg(coordinates).toUtf8());
    // Closed before gdalwarp starts, so that it reads the whole polygon and not what the buffer
    // has let through.
    cutline.close();
    QProcess warp;
    // The cutline blanks what lies outside the polygon and the crop shrinks the raster to it.
    // Blanked pixels get -3.4e38, which readRaster leaves out of its count.
    warp.start("gdalwarp", {"-q", "-overwrite", "-cutline", cutline.fileName(), "-crop_to_cutline", "-dstnodata", "-3.4e38",
                            layer_testing::q(dsm), root + "/warped.tif"});
    if (!warp.waitForFinished(120000) || warp.exitCode() != 0)
        GTEST_SKIP() << "gdalwarp is not available";
    const Raster theirs = readRaster(root + "/warped.tif");
    // Keeps two nearly empty rasters from passing as equal.
    ASSERT_GT(theirs.valid, 1000);
    // The two programs may round the polygon's edge to different pixels, so a difference of two
    // columns or rows is accepted.
    EXPECT_NEAR(ours.width, theirs.width, 2);
    EXPECT_NEAR(ours.height, theirs.height, 2);
    EXPECT_NEAR(ours.west, theirs.west, 0.07);   // two pixels of 3.4 cm
    EXPECT_NEAR(ours.north, theirs.north, 0.07);
    // Two percent of gdalwarp's count: with 100000 valid pixels the two may differ by 2000, room
    // for pixels along the edge.
    EXPECT_NEAR(static_cast<double>(ours.valid), static_cast<double>(theirs.valid), theirs.valid * 0.02);

    // A second cut with the same boundary gets a numbered name.
    project->setSelectedLayer(surface->id());
    // A new service, made after the surface model was selected again, because the first trim had
    // left its own result selected.
    TrimLayersService again(project);
    QSignalSpy done(project.get(), &Project::projectStateChanged);
    again.doTrim();
    ASSERT_TRUE(layer_testing::waitUntil([&] { return done.count() > 0; }, 120000));
    EXPECT_EQ(project->selectedLayer()->displayName(), "DSM - Field 2");
}

// A trim that ends incomplete adds no layer, and the rasters it cut go with their side files:
// nothing names them, and left in the data folder they would fill the disk unseen.
TEST_F(TrimLayersServiceTest, RastersOfLayersThatAreNotAddedAreRemoved)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    GDALAllRegister();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Trim", {}));
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project->storeProject());
    auto& layers = LayerService::instance();
    ImageLayer* surface = layers.createDsmLayer("DSM", project->imageManager(), {}, {}, {});
    ASSERT_TRUE(copyIn(dsm, surface->fileName()));
    ASSERT_EQ(layers.loadLayerImage(surface, data + surface->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(surface);
    // A second surface model whose raster goes away before the trim: its cut fails.
    ImageLayer* gone = layers.createDsmLayer("Gone", project->imageManager(), {}, {}, {});
    // Each layer has its own copy of the same raster, so removing one file later leaves the other
    // layer whole.
    ASSERT_TRUE(copyIn(dsm, gone->fileName()));
    ASSERT_EQ(layers.loadLayerImage(gone, data + gone->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(gone);
    project->setSelectedLayer(surface->id());
    const QList<QGeoCoordinate> ring{{44.11905, -89.54190}, {44.11905, -89.54178}, {44.11870, -89.54176},
                                     {44.11868, -89.54192}, {44.11905, -89.54190}};
    auto* boundaries = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(boundaries);
    boundaries->addBoundaryItem(field(ring));

    TrimLayersService service(project);
    ASSERT_EQ(service.layersToTrimModel()->rowCount(), 2);
    // Only the selected layer starts checked; both must take part, so that one cut succeeds and
    // the other fails.
    service.layersToTrimModel()->checkAll();
    ASSERT_EQ(service.layersToTrimModel()->numberOfCheckedItems(), 2);
    // Removed only after loading and listing, so the layer still counts as trimmable and the
    // failure comes during the trim itself.
    ASSERT_TRUE(QFile::remove(data + gone->fileName()));
    // The files of the data folder, once the overviews of the loaded rasters are built.
    const auto settledFiles = [this] {
        layer_testing::waitUntil([] { return false; }, 1500);
        QStringList files = dataFiles();
        // Lock files come and go on their own and would make the two listings differ by chance.
        files.removeIf([](const QString& name) { return name.endsWith(".lock"); });
        return files;
    };
    // Taken once things are quiet: an overview finished only after this listing would look like a
    // file the trim left behind.
    const QStringList before = settledFiles();

    project->setProjectState(application::ProjectState::TRIM);
    QSignalSpy finished(project.get(), &Project::projectStateChanged);
    const int layersBefore = project->layersModel()->layerCount();
    service.doTrim();
    ASSERT_TRUE(layer_testing::waitUntil([&] { return finished.count() > 0; }, 120000));
    // The surface model could be cut, yet its layer is not added either: one failed cut holds back
    // the whole trim.
    EXPECT_EQ(project->layersModel()->layerCount(), layersBefore);
    const QStringList after = settledFiles();
    // The same names as before, so the raster of the successful cut is gone as well, with its side
    // files.
    EXPECT_EQ(after, before) << after.join(' ').toStdString();
}
