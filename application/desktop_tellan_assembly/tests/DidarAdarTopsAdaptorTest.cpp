// A magic tool run turned into a targeted-operation layer: the record over the source's image, the
// copied boundaries and obstacles, the zone grid from the predictions and the trimmed georeference,
// read back by GDAL.
#include "DidarAdarTopsAdaptor.h"

#include "OperationLayerFixture.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/services/OperationModule.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using application::DidarAdarTopsAdaptor;
using application::DidarAdarTopsInput;
using geometry::VisualGeometryType;

// A 100 x 100 Float32 surface model of 1 m pixels in UTM 32N at (500000, 6000000).
void writeDsm(const QString& path)
{
    // Drivers must be registered before GetDriverByName can find GTiff; repeating the call for
    // each test does no harm.
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* data = driver->Create(path.toStdString().c_str(), 100, 100, 1, GDT_Float32, nullptr);
    ASSERT_NE(data, nullptr);
    // Origin and pixel size: columns run east and rows run south, hence the -1. Pixel (20, 30)
    // therefore lies at easting 500020 and northing 5999970.
    double transform[6] = {500000.0, 1.0, 0.0, 6000000.0, 0.0, -1.0};
    data->SetGeoTransform(transform);
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    data->SetSpatialRef(&utm);
    // The constant height of 150 sits in the middle of the 140 to 160 colour range that SetUp
    // gives the layer.
    std::vector<float> values(100 * 100, 150.0f);
    EXPECT_EQ(data->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 100, 100, values.data(), 100, 100, GDT_Float32, 0, 0),
              CE_None);
    // Closing writes out what GDAL still holds in memory, so the file is complete before a layer
    // is made from it.
    GDALClose(data);
}

// The geographic outline of a pixel rectangle of that raster, by GDAL's transformation.
corv::geometry::GeometryGroup<> pixelRectangle(double x0, double y0, double x1, double y1)
{
    OGRSpatialReference utm, wgs84;
    utm.importFromEPSG(32632);
    wgs84.importFromEPSG(4326);
    // EPSG:4326 has latitude first by definition. The traditional order makes Transform leave the
    // longitude in e and the latitude in n, which the LatLng below relies on.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toGeographic(OGRCreateCoordinateTransformation(&utm, &wgs84));
    const auto corner = [&toGeographic](double x, double y) {
        // y counts pixels down from the north edge, so it is subtracted. Transform then overwrites
        // both values in place.
        double e = 500000.0 + x, n = 6000000.0 - y;
        toGeographic->Transform(1, &e, &n);
        return corv::coordinates::LatLng(n, e);
    };
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::GeometryKind::POLYGON;
    // The first corner is repeated at the end to close the ring.
    polygon.parts = {{{corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1), corner(x0, y0)}, {}}};
    return corv::geometry::GeometryGroup<>({polygon});
}

// Each test gets a project holding one surface model layer. input() describes a conversion of that
// layer, and run() carries it out inside a workflow and hands the result to the caller, who owns
// it.
class DidarAdarTopsAdaptorTest : public ::testing::Test {
protected:
    // The application exists before the fixture's projects location and storage.
    static void SetUpTestSuite() { tillora::testing::guiApplication(); }

    void SetUp() override
    {
        const QString data = ApplicationPaths::projectsDataPath();
        // The raster has to be on disk before the record that names it is turned into a layer.
        writeDsm(data + "dsm.tif");
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName("Surface model");
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
        record.setFileName("dsm.tif");
        record.setColorMapRange(140.0, 160.0);
        dsm = qobject_cast<ImageLayer*>(LayerService::instance().createLayer(data, record, project->imageManager()).layer);
        ASSERT_NE(dsm, nullptr);
        // The conversion is given only the layer's id, so the layer must belong to the project to
        // be found.
        project->addLayer(dsm);
    }

    DidarAdarTopsInput input(const corv::geometry::GeometryGroup<>& trim) const
    {
        DidarAdarTopsInput in;
        in.project = project;
        in.sourceLayerId = dsm->id();
        in.layerName = "Weeds operation";
        in.trimGeometry = trim;
        // The predictions are 10 x 8 while the raster is 100 x 100, so a zone grid of 10 x 8 shows
        // that the predictions' size is kept and not the raster's.
        in.predictionsImage = QImage(10, 8, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. Opaque black gives every other cell the class 0.
        in.predictionsImage.fill(qRgba(0, 0, 0, 255));
        // The class is the red component, whatever the others hold.
        in.predictionsImage.setPixel(3, 4, qRgba(1, 200, 7, 0));
        // The last column and last row: a grid that was flipped, transposed or cut short would not
        // have the 2 there.
        in.predictionsImage.setPixel(9, 7, qRgba(2, 0, 0, 255));
        in.gridSettings = std::make_shared<data::storage::GridSettings>();
        in.prescriptionUnit = static_cast<int>(tops::common::PrescriptionUnit::WEIGHT);
        return in;
    }

    // Runs the conversion as the export's workflow step does; the made layer or null.
    AbstractLayer* run(DidarAdarTopsInput in, bool cancel = false)
    {
        Workflow workflow;
        // Atomic because the task sets it while the test's thread waits for it.
        std::atomic_bool started{false};
        // The export's step cannot be cancelled; a cancellable one shows what the conversion does then.
        workflow.addTask(WorkflowTaskOptions{0.6f, false, cancel}, [&](WorkflowTask& task) {
            started = true;
            // Holds the task until the cancellation has arrived, so that convert() begins with a
            // task that is already cancelled.
            if (cancel)
                tops_test::waitFor([&task] { return task.isCanceled(); }, 5000);
            DidarAdarTopsAdaptor adaptor;
            return adaptor.convert(in, task);
        });
        // The spy is connected before the start, otherwise a quick run could finish unnoticed.
        QSignalSpy finished(&workflow, &Workflow::uiProcessFinished);
        workflow.start();
        if (cancel) {
            // Cancelling only after the task has begun makes sure that the conversion itself meets
            // the cancellation, not a task that never ran.
            tops_test::waitFor([&started] { return started.load(); }, 5000);
            workflow.cancel();
        }
        // The task refers to locals of this function, so the run must be over before they go out
        // of scope.
        EXPECT_TRUE(tops_test::waitFor([&] { return finished.count() > 0; }, 30000));
        const auto layers = workflow.report().results<AbstractLayer*>();
        // No result and a null result both reach the caller as null.
        return layers.empty() ? nullptr : layers.front();
    }

    operation::OperationModule module;
    // Members are built in this order and destroyed in reverse: the project is opened in the
    // location, so it has to come after it and go before it.
    tops_test::ProjectsLocation location;
    tops_test::OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    ImageLayer* dsm = nullptr;
};

TEST_F(DidarAdarTopsAdaptorTest, SurfaceModelRunBecomesAnOperationLayerWithItsZonesItemsAndTrim)
{
    // A window of 40 x 40 pixels: columns 20 to 60 and rows 30 to 70.
    DidarAdarTopsInput in = input(pixelRectangle(20, 30, 60, 70));
    // A boundary and an obstacle of the run.
    const auto grid = tops_test::smallGrid(1.0, 100);
    auto* boundary = new LayerItem();
    boundary->setDisplayName("Field");
    boundary->setGeometry(tops_test::gridPolygonItem(*grid, tops_test::rectangle(20, 30, 60, 70), VisualGeometryType::BOUNDARY));
    auto* obstacle = new LayerItem();
    obstacle->setDisplayName("Pond");
    obstacle->setGeometry(tops_test::gridPolygonItem(*grid, tops_test::rectangle(30, 40, 35, 45), VisualGeometryType::OBSTACLE));
    // The input gets copies, so the originals can be deleted before the run starts, as the lines
    // below do.
    in.items = tops::services::operationItemCopies({boundary, obstacle});
    delete boundary;
    delete obstacle;

    auto* layer = qobject_cast<OperationLayer*>(run(in));
    ASSERT_NE(layer, nullptr);
    // The layer is not added to the project here, so the test has to delete it.
    std::unique_ptr<OperationLayer> owned(layer);
    // The layer is made inside a workflow task but must belong to the application's thread, since
    // a QObject's queued events are delivered in the thread it belongs to.
    EXPECT_EQ(layer->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(layer->layerType(), application::LayerType::TARGETED_OPERATION);
    EXPECT_EQ(layer->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_EQ(layer->displayName(), "Weeds operation");
    // The operation shares the source's raster file but is a layer of its own, with its own id.
    EXPECT_EQ(layer->fileName(), dsm->fileName());
    EXPECT_NE(layer->id(), dsm->id());
    EXPECT_EQ(layer->record().annotationDisplayState(), static_cast<int>(application::AnnotationDisplayState::VISIBLE));
    ASSERT_NE(layer->zoneDataModel(), nullptr);
    EXPECT_EQ(layer->zoneDataModel()->prescriptionUnit(), tops::common::PrescriptionUnit::WEIGHT);

    // The boundary stays a boundary of the operation, the obstacle an obstacle.
    auto* items = layer->layerItemsController() ? layer->layerItemsController()->itemsModel() : nullptr;
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->rowCount(), 2);
    EXPECT_EQ(items->itemAt(0)->displayName(), "Field");
    EXPECT_EQ(items->itemAt(0)->geometry()->visualType(), VisualGeometryType::BOUNDARY_TOPS);
    EXPECT_EQ(items->itemAt(1)->displayName(), "Pond");
    EXPECT_EQ(items->itemAt(1)->geometry()->visualType(), VisualGeometryType::OBSTACLE_TOPS);

    // The georeference is the window of the surface model that covers the polygon.
    const auto& info = layer->record().targetedOperationsSettings().geoImageInfo();
    // 60 - 20 columns and 70 - 30 rows. The corners went through degrees and back, so an edge may
    // fall one pixel to either side.
    EXPECT_NEAR(info.cols(), 40, 1);
    EXPECT_NEAR(info.rows(), 40, 1);
    const Eigen::Matrix3d window = layer->geoImageTransform().matrix();
    // The third column holds the window's origin: 500000 + 20 east and 6000000 - 30 north. The
    // tolerance is one pixel of 1 m plus a little for rounding.
    EXPECT_NEAR(window(0, 2), 500020.0, 1.01) << "west edge";
    EXPECT_NEAR(window(1, 2), 5999970.0, 1.01) << "north edge";
    // Exact, because trimming moves the origin and changes the size but does not resample.
    EXPECT_DOUBLE_EQ(window(0, 0), 1.0) << "the source's pixel size";

    // The zone grid: one byte per cell, the predictions' red component.
    const QString zones = ApplicationPaths::projectsDataPath() + layer->record().targetedOperationsSettings().zonesGridFileName();
    // The name is derived from the new layer's id, not from the source's.
    EXPECT_EQ(layer->record().targetedOperationsSettings().zonesGridFileName(), zoneGridFileName(layer->id()));
    ASSERT_TRUE(QFileInfo::exists(zones)) << zones.toStdString();
    const std::string info8 = tillora::testing::runCommand("gdalinfo '" + zones.toStdString() + "' 2>/dev/null");
    EXPECT_NE(info8.find("Size is 10, 8"), std::string::npos) << info8;
    EXPECT_NE(info8.find("Type=Byte"), std::string::npos) << info8;
    EXPECT_EQ(info8.find("Band 2"), std::string::npos) << "one band: " << info8;
    // Reads one cell by column and row with GDAL's own tool. The printed value ends in a newline,
    // hence the "\n" in the expected texts; a failed call prints no value and so fails the
    // comparison.
    const auto value = [&zones](int x, int y) {
        return tillora::testing::runCommand("gdallocationinfo -valonly '" + zones.toStdString() + "' " + std::to_string(x) +
                                            " " + std::to_string(y) + " 2>/dev/null");
    };
    // This cell was set with alpha 0 and green 200, so a 1 shows that neither transparency nor the
    // other components change the class.
    EXPECT_EQ(value(3, 4), "1\n");
    EXPECT_EQ(value(9, 7), "2\n");
    EXPECT_EQ(value(0, 0), "0\n");
}

TEST_F(DidarAdarTopsAdaptorTest, TrimOutsideTheImageKeepsTheImagesOwnGeoreference)
{
    // Pixel 5000 is far beyond the raster's 100 columns and rows, so the trim and the image have
    // nothing in common. The layer is still made, with the full 100 x 100 georeference.
    std::unique_ptr<AbstractLayer> layer(run(input(pixelRectangle(5000, 5000, 5100, 5100))));
    auto* operation = qobject_cast<OperationLayer*>(layer.get());
    ASSERT_NE(operation, nullptr);
    const auto& info = operation->record().targetedOperationsSettings().geoImageInfo();
    EXPECT_EQ(info.cols(), 100);
    EXPECT_EQ(info.rows(), 100);
    // Without trim polygons likewise.
    std::unique_ptr<AbstractLayer> whole(run(input({})));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(qobject_cast<OperationLayer*>(whole.get())->record().targetedOperationsSettings().geoImageInfo().cols(), 100);
}

TEST_F(DidarAdarTopsAdaptorTest, NoLayerWithoutSourceOrProjectOrWhenCancelled)
{
    // Counts the zone grids by their file name pattern; a change to the naming has to be repeated
    // here, or the count would be 0 whatever was written.
    const auto zoneFiles = [] {
        return QDir(ApplicationPaths::projectsDataPath()).entryList({"tops_zgf_*.png"}, QDir::Files).size();
    };
    DidarAdarTopsInput missing = input({});
    // A fresh id that no layer of the project has.
    missing.sourceLayerId = QUuid::createUuid();
    EXPECT_EQ(run(missing), nullptr);
    DidarAdarTopsInput gone = input({});
    // Clears the input's pointer only; the fixture's project stays open for the next run.
    gone.project.reset();
    EXPECT_EQ(run(gone), nullptr);
    EXPECT_EQ(run(input({}), true), nullptr) << "a cancelled step makes no layer";
    // Checked after all three runs, so it covers the missing source and the missing project too.
    EXPECT_EQ(zoneFiles(), 0) << "and writes no zone grid";
}

} // namespace
