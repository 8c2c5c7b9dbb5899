// The file export screens' controllers over an open project holding the real orthophoto and
// surface model: the layer export's options and size estimate and its hand-over to the back end.
#include "tellan/controllers/export/ExportLayersController.h"
#include "../../../../application/desktop_common/tests/ProjectsIOBackendTestAccess.h"
#include "tellan/controllers/export/SizeEstimateRounding.h"
#include "ApplicationPathsTestAccess.h"
#include "tellan/controllers/export/ExportXYZController.h"
#include "ExportXYZControllerTestAccess.h"
#include "tellan/controllers/export/ExportTrimbleController.h"
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "tellan/controllers/export/ExportBoundariesController.h"

#include "ExportFileChecks.h"
#include "CsvController.h"
#include "CsvControllerTestAccess.h"
#include "ExportAnnotationsController.h"
#include "TestProduct.h"
#include "common/Product.h"
#include "ExportLayersExtraOptions.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/ApplicationPaths.h"
#include "core/StorageProvider.h"
#include "desktop_common/archives/ProjectsIOBackend.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/FileService.h"
#include "core/ProgressService.h"
#include "export/trimble/TrimbleMultiPlaneConverter.h"
#include "export/layers/ExportLayersBackend.h"
#include "export/xyz/XyzGenerator.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizationSettings.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include <QQmlPropertyMap>
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/services/BackgroundService.h"

#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QFileInfo>
#include <QQmlComponent>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QSemaphore>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QThreadPool>
#include <QTest>

#include <mutex>

#include "kwproject/models/VisualGeometryTypeSettings.h"

#include <gtest/gtest.h>

#include <set>

namespace tellan::controllers {
// The layer export controller's selector, estimator, estimate and backend.
struct ExportLayersControllerProbe {
    // The probes here and below reach private members, so that a test can wait for background work
    // or read a running workflow where the controllers offer no public way.
    static qint64 roundedEstimate(qint64 sum) { return roundedSizeEstimate(sum); }
    static commonUI::utils::LayerSelector* layerSelector(const ExportLayersController& c) { return c.layerSelector; }
    static FileSizeEstimator* fileSizeEstimator(const ExportLayersController& c) { return c.estimator; }
    static void updateEstimatedFileSize(ExportLayersController& c) { c.updateEstimatedFileSize(); }
    static ExportLayersBackend* backend(const ExportLayersController& c) { return c.backend; }
};
// The Trimble export's layer list, intersection answers and benchmark file.
struct ExportTrimbleControllerTestAccess {
    static commonUI::utils::LayerSelector* layerSelectorExtension(const ExportTrimbleController& c)
    {
        return c.layerSelector;
    }
    static QString benchmarkFilePath(const ExportTrimbleController& c) { return c.benchmarkFile; }
    static QString boundaryFilePath(const ExportTrimbleController& c) { return c.boundaryFile; }
    static void selectDsmLayer(ExportTrimbleController& c, QObject* layer) { c.selectDsmLayer(layer); }
    // The controller owns the workflow, so the pointer is good only until the controller replaces
    // its run or is destroyed. Tests fetch it again after each export they start and do not keep
    // it across runs.
    static Workflow* currentWorkflow(const ExportTrimbleController& c) { return c.workflow.get(); }
    static bool hasIntersections(const ExportTrimbleController& c, const QUuid& id) { return c.hasIntersections(id); }
    // The search's first step over a surface model whose project has gone meanwhile.
    static std::unique_ptr<Workflow> readDsmOfClosedProject(ExportTrimbleController& c, const QUuid& layerId,
                                                           std::shared_ptr<GeoTiffImage> image)
    {
        // Only the layer and the image are filled in; the search gets no project, which is the
        // state its first step must recognise. The search is shared with the task's lambda, so it
        // lives as long as the workflow holding that task, even after this function has returned.
        auto search = std::make_shared<ExportTrimbleController::IntersectionSearch>();
        search->layerId = layerId;
        search->image = std::move(image);
        // The workflow is returned without being started and belongs to the caller, who can attach
        // a spy before anything runs.
        std::unique_ptr<Workflow> run = c.makeWorkflow("Reading");
        run->addTask({1.0f, false, true}, [search](WorkflowTask& task) { ExportTrimbleController::readDsm(task, *search); });
        return run;
    }
};
} // namespace tellan::controllers
using tellan::controllers::ExportLayersControllerProbe;
using tellan::controllers::ExportTrimbleControllerTestAccess;

// The run the layer export backend started.
struct ExportLayersBackendProbe {
    static Workflow* workflow(const ExportLayersBackend& backend) { return backend.workflow.get(); }
};

using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using exportUI::utils::ExportLayersExtraOptions;
using tellan::controllers::ExportLayersController;

using exportChecks::waitUntil;

struct FileSizeEstimatorTestAccess {
    static void waitForMeasurements(FileSizeEstimator& estimator) { estimator.waitForMeasurements(); }
    static double ratio(const FileSizeEstimator& estimator, const QUuid& layerId) { return estimator.ratio(layerId); }
};

// Waits for the generator's background scan.
struct XYZGeneratorTestAccess {
    static void waitForScan(XYZGenerator& generator) { generator.waitForScan(); }
};

namespace {

// The path provider is handed over as a plain function pointer, which can carry no state, so the
// folder of the running test has to be kept at file scope.
QString g_root;
QString rootProvider() { return g_root; }


constexpr qint64 MiB = 1048576;

// Holds every thread of Qt's global pool (where workflows run their steps), or of another pool,
// from the moment the work already there has ended until `open`: work started meanwhile waits, so
// a cancel sent before opening reaches it before any of its steps can run, however loaded the
// machine is.
class GlobalPoolGate {
public:
    explicit GlobalPoolGate(QThreadPool* gated = QThreadPool::globalInstance()) : pool(gated)
    {
        // First the work already in the pool runs out, then one task per thread is started that
        // blocks on the gate. The number of threads is read once; it must not be raised while the
        // gate is closed, or an extra thread would be free to work. Must not be called from a
        // thread of the same pool, which would wait for itself.
        pool->waitForDone();
        held = pool->maxThreadCount();
        for (int i = 0; i < held; ++i)
            pool->start([this] {
                started.release();
                gate.acquire();
            });
        // Waits until each blocking task has really begun. Without this, work started right after
        // the constructor could still take a thread before the blocking task reached it.
        started.acquire(held);
    }
    ~GlobalPoolGate()
    {
        // Opens if nobody has done so yet and then waits, because the blocked tasks use the two
        // semaphores of this object and must have returned before it goes.
        open();
        pool->waitForDone();
    }
    GlobalPoolGate(const GlobalPoolGate&) = delete;
    GlobalPoolGate& operator=(const GlobalPoolGate&) = delete;
    void open()
    {
        // One permit per blocked thread. Setting the count to zero makes a second call harmless:
        // the destructor then releases nothing more.
        gate.release(held);
        held = 0;
    }

private:
    QThreadPool* pool;
    QSemaphore started;
    QSemaphore gate;
    int held = 0;
};

} // namespace

// The shown size is rounded up, never down, and is at least 1 MiB, even for a sum of zero. 3.5 MiB
// shows as 10 and 250 MiB as 300, while a sum already on a step, such as 100 MiB, stays. One byte
// over 5 GiB, which is 5,120 MiB, goes on to 5,200.
TEST(ExportLayersEstimate, RoundsUpToWholeSteps)
{
    const struct {
        qint64 sum;
        qint64 shown;
    } cases[] = {
        {0, MiB},
        {MiB - 1, MiB},
        {7 * MiB / 2, 10 * MiB},
        {static_cast<qint64>(99.9 * MiB), 100 * MiB},
        {100 * MiB, 100 * MiB},
        {250 * MiB, 300 * MiB},
        {qint64(5) * 1024 * MiB + 1, qint64(52) * 100 * MiB}, // 5 GiB and a byte: 5,200 MiB
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportLayersControllerProbe::roundedEstimate(c.sum), c.shown) << c.sum;
}

TEST(ExportLayersExtraOptions, EachChangeSignalsOnceAndEqualValuesNothing)
{
    ExportLayersExtraOptions options;
    QSignalSpy changed(&options, &ExportLayersExtraOptions::changed);
    QSignalSpy type(&options, &ExportLayersExtraOptions::exportTypeChanged);
    QSignalSpy overviews(&options, &ExportLayersExtraOptions::overviewsTypeChanged);
    QSignalSpy scale(&options, &ExportLayersExtraOptions::scaleTypeChanged);
    // Five calls but three real changes: the repeated DATA and SCALE_50 are swallowed. The general
    // signal follows each specific one, so it ends at three. That EMBEDDED counts as a change
    // shows that options made on their own do not start with it, unlike those of the controller.
    options.setExportType(LayerExportType::DATA);
    options.setExportType(LayerExportType::DATA);
    options.setOverviewsType(OverviewsType::EMBEDDED);
    options.setScaleType(ImageScale::SCALE_50);
    options.setScaleType(ImageScale::SCALE_50);
    EXPECT_EQ(type.count(), 1);
    EXPECT_EQ(overviews.count(), 1);
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(changed.count(), 3);
}

// Base of the tests over one open project. SetUp opens it with the orthophoto as its first layer,
// adds the surface model as a second, and turns the application's data folder and its opener of
// folders to the test's own, so nothing reaches the user's data or desktop.
class ExportControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        // A skip in SetUp keeps the test body from running, but TearDown still runs. It therefore
        // has to cope with a project that was never opened.
        if (!ortho || !dsm)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1) is not present";
        // The data folder has to be set before the project is opened below, because the project's
        // files are stored and looked up under it.
        g_root = QString::fromStdString((dir.path() / "AppData").string());
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
        // The opener records the address and reports success instead of opening a window. It holds
        // a pointer to this fixture, so TearDown must take it back before the fixture is gone.
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
        ASSERT_NE(surface, nullptr);
        out = QString::fromStdString((dir.path() / "out").string());
        QDir().mkpath(out);
    }
    void TearDown() override
    {
        // The project goes first, while the data folder and the opener it may still use are in
        // place; only then are both put back.
        open.reset();
        fileService::setUrlOpener({});
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    }

    std::optional<std::filesystem::path> ortho, dsm;
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    // Belongs to the project, so it is valid only while `open` is; it is never deleted here.
    ImageLayer* surface = nullptr;
    QString out;
    QList<QUrl> opened;
};

TEST_F(ExportControllersTest, LayerControllerFromQmlListsImageLayersAndEstimates)
{
    // The engine is declared before the object and so outlives it, as QML requires of an engine
    // whose objects still exist. The same order is kept in the tests below.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.Tellan\nExportLayersController {}", QUrl("qrc:/layers.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* controller = qobject_cast<ExportLayersController*>(object.get());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(ExportLayersControllerProbe::layerSelector(*controller), nullptr);
    EXPECT_EQ(ExportLayersControllerProbe::layerSelector(*controller)->layersCheckableModel()->rowCount(), 2) << "the orthophoto and the surface model";
    // The defaults the screen opens with.
    EXPECT_EQ(controller->options()->exportType(), LayerExportType::BOTH);
    EXPECT_EQ(controller->options()->overviewsType(), OverviewsType::EMBEDDED);
    EXPECT_EQ(controller->options()->scaleType(), ImageScale::SCALE_100);

    // Sizes are estimated for layers whose overviews exist.
    for (ImageLayer* layer : {open->layer, surface})
        open->project->imageManager()->geoTiffImage(layer->id())->setHasOverviews(true);
    CheckableItemModel* model = ExportLayersControllerProbe::layerSelector(*controller)->layersCheckableModel();
    // No estimate until the first check changes the count.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ExportLayersControllerProbe::fileSizeEstimator(*controller)->isReady());
    EXPECT_EQ(controller->estimatedFileSize(), 0);
    // Checking and unchecking changes the number of checked layers twice, which sets the estimator
    // going, and ends with nothing checked. That is the state whose estimate is tested first.
    model->checkAll();
    model->uncheckAll();
    // The measurements run in the background, and their arrival is then noticed through the event
    // loop. Both waits are needed before the estimate is recomputed directly, which spares the
    // test the controller's own timing.
    FileSizeEstimatorTestAccess::waitForMeasurements(*ExportLayersControllerProbe::fileSizeEstimator(*controller));
    ASSERT_TRUE(waitUntil([&] { return ExportLayersControllerProbe::fileSizeEstimator(*controller)->isReady(); }, 10000));
    ExportLayersControllerProbe::updateEstimatedFileSize(*controller);
    EXPECT_EQ(controller->estimatedFileSize(), MiB) << "nothing checked still shows 1 MiB";

    // The surface model's data file alone: its file size plus overviews, rounded.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemObjectAt(row) == surface)
            model->setItemChecked(row, true);
    // With DATA alone one file counts, so the expected size can be worked out by hand below.
    controller->options()->setExportType(LayerExportType::DATA);
    FileSizeEstimatorTestAccess::waitForMeasurements(*ExportLayersControllerProbe::fileSizeEstimator(*controller));
    ASSERT_TRUE(waitUntil([&] { return ExportLayersControllerProbe::fileSizeEstimator(*controller)->isReady(); }, 10000));
    ExportLayersControllerProbe::updateEstimatedFileSize(*controller);
    // Each overview has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... approaches
    // 1/3, hence the factor 1.333 on the size of the source file.
    const double bytes = double(QFileInfo(ApplicationPaths::projectsDataPath() + surface->fileName()).size()) * 1.333;
    EXPECT_EQ(controller->estimatedFileSize(), ExportLayersControllerProbe::roundedEstimate(qint64(bytes)));
    const qint64 withOverviews = controller->estimatedFileSize();
    controller->options()->setScaleType(ImageScale::SCALE_25);
    // A quarter of the scale means less data, but the rounding up to whole steps may hide the
    // difference, so an equal size is accepted.
    EXPECT_LE(controller->estimatedFileSize(), withOverviews);

    // The export goes to a back end owned by the project and writes the data file.
    controller->showTermsAndExport(QUrl::fromLocalFile(out));
    ExportLayersBackend* backend = ExportLayersControllerProbe::backend(*controller);
    ASSERT_NE(backend, nullptr);
    // With the project as its parent the back end does not hang on the controller, so a running
    // export can outlast the screen that started it.
    EXPECT_EQ(backend->parent(), open->project.get());
    ASSERT_NE(ExportLayersBackendProbe::workflow(*backend), nullptr);
    QSignalSpy finished(ExportLayersBackendProbe::workflow(*backend), &Workflow::uiProcessFinished);
    ASSERT_TRUE(finished.wait(60000));
    // DATA leaves out the colour file but not the legend, which belongs to a surface model's
    // export. The files go into a folder named after the project, "Farm", below the one chosen.
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Surface.data.tif"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Surface.rgb.tif"));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Surface.legend.png"));
}

namespace {

// The measurement system for one test, restored afterwards.
struct MeasurementSystemScope {
    // Initialised from the current setting before the constructor's body changes it. Scopes may be
    // nested: an inner one puts back the system of the outer one, as the loop over the statistics
    // runs needs.
    application::MeasurementSystem saved;
    explicit MeasurementSystemScope(application::MeasurementSystem system)
        : saved(localization::common::LocalizationSettings::instance()->defaultMeasurementSystem())
    {
        localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(system);
    }
    ~MeasurementSystemScope() { localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(saved); }
};

// Null, with a test failure already recorded, when QML cannot create the element; the caller has
// to check before use. The engine passed in must outlive the returned controller.
std::unique_ptr<ExportXYZController> makeXyzController(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.Tellan\nExportXYZController {}", QUrl("qrc:/xyz.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return std::unique_ptr<ExportXYZController>(qobject_cast<ExportXYZController*>(object.release()));
}

} // namespace

TEST_F(ExportControllersTest, XyzControllerUnitsAndGsdChanges)
{
    {
        // The system is set before the controller is made, because its limits and its default
        // spacing come in the unit valid then. They are the metric 0.5, 10 and 2 divided by
        // 0.3048: 0.5 m is 1.6404 ft. The block ends the controller before the metric system is
        // restored.
        MeasurementSystemScope feet(application::MeasurementSystem::IMPERIAL);
        ExportXYZController controller;
        EXPECT_NEAR(controller.minGSD(), 1.6404, 5e-5);
        EXPECT_NEAR(controller.maxGSD(), 32.8084, 5e-5);
        EXPECT_NEAR(controller.gsd(), 6.5617, 5e-5);
    }
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    ExportXYZController controller;
    EXPECT_DOUBLE_EQ(controller.minGSD(), 0.5);
    EXPECT_DOUBLE_EQ(controller.maxGSD(), 10.0);
    EXPECT_DOUBLE_EQ(controller.gsd(), 2.0);
    QSignalSpy gsd(&controller, &ExportXYZController::gsdChanged);
    QSignalSpy crs(&controller, &ExportXYZController::selectedCRSChanged);
    // A difference of 1e-15 on 2.0 is far below what Qt's fuzzy comparison tells apart, so
    // rounding noise from a text field causes no signal and no new estimate.
    controller.setGsd(2.0 + 1e-15);
    EXPECT_EQ(gsd.count(), 0) << "equal by fuzzy comparison";
    controller.setGsd(0.5);
    // The first call is a change and the second is not, so one signal is expected for the two.
    controller.setSelectedCRS(ExportXYZController::CRS::Geographic);
    controller.setSelectedCRS(ExportXYZController::CRS::Geographic);
    EXPECT_EQ(gsd.count(), 1);
    EXPECT_EQ(crs.count(), 1);
    // Before a layer is checked: no points, the smallest size text, no system.
    EXPECT_EQ(controller.outputCRSCode(), QString("EPSG:"));
}

TEST_F(ExportControllersTest, XyzControllerEstimatesAndExportsTheCheckedSurfaceModel)
{
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    QQmlEngine engine;
    auto controller = makeXyzController(engine);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(ExportXYZControllerTestAccess::layerSelector(*controller), nullptr);
    CheckableItemModel* model = ExportXYZControllerTestAccess::layerSelector(*controller)->layersCheckableModel();
    ASSERT_EQ(model->rowCount(), 1) << "surface models only";
    QSignalSpy ready(ExportXYZControllerTestAccess::generator(*controller), &XYZGenerator::ready);
    XYZGeneratorTestAccess::waitForScan(*ExportXYZControllerTestAccess::generator(*controller));
    // The result is left unchecked on purpose: the signal may have come before this wait, in which
    // case it merely runs out after two seconds.
    ready.wait(2000);
    QSignalSpy estimated(controller.get(), &ExportXYZController::estimatedOutputChanged);
    model->setItemExclusivelyChecked(0);
    // Checking the row and selecting it are two separate steps here, as the combo box of the
    // screen makes them; the export below relies on the project's selected layer having become the
    // surface model, which is asserted first.
    ExportXYZControllerTestAccess::layerSelector(*controller)->setSelectedLayerIndex(0);
    controller->setGsd(0.5);
    ASSERT_GE(estimated.count(), 1);
    // The expectation comes from the controller's own generator for the same file and spacing, so
    // this checks that the controller passes the right values on and formats them by locale, not
    // whether the point count itself is right.
    const auto expected = ExportXYZControllerTestAccess::generator(*controller)->estimateOutput(ApplicationPaths::projectsDataPath() + surface->fileName(), 0.5);
    EXPECT_EQ(controller->estimatedNumberOfPoints(), "about " + QLocale().toString(expected.points));
    EXPECT_TRUE(controller->estimatedFileSize().startsWith("about "));
    // The system as GDAL names it.
    EXPECT_EQ(controller->outputCRSCode(), QString("EPSG:32616"));
    // GDAL prints the system as WKT, where a projected system opens with PROJCS and its name in
    // quotes. Looking for exactly that piece compares the shown name with GDAL's own for the
    // source file.
    const std::string gdal = tillora::testing::runCommand("gdalsrsinfo -o wkt1 " + dsm->string());
    EXPECT_NE(gdal.find("PROJCS[\"" + controller->outputCRSName().toStdString() + "\""), std::string::npos)
        << controller->outputCRSName().toStdString();

    QSignalSpy finished(controller.get(), &ExportXYZController::exportFinished);
    ASSERT_EQ(open->project->selectedLayer(), surface);
    controller->doExport(QUrl::fromLocalFile(out));
    ASSERT_TRUE(finished.wait(60000));
    // The signal's first argument tells whether the export succeeded. Unlike the layer export, the
    // files lie directly in the chosen folder and carry the project's name.
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm.xyz.txt"));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm.wkt"));

    // A checked layer whose file can no longer be read shows no system and no estimate, and the
    // controller logs nothing of its own about it.
    QFile broken(ApplicationPaths::projectsDataPath() + surface->fileName());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a GeoTIFF");
    broken.close();
    tillora::testing::LogCapture log(5);
    controller->setGsd(1.0);
    EXPECT_EQ(controller->outputCRSCode(), QString("EPSG:"));
    EXPECT_TRUE(controller->outputCRSName().isEmpty());
    // The estimate falls back to zero points instead of keeping the last good number, which would
    // otherwise stand beside an empty system.
    EXPECT_EQ(controller->estimatedNumberOfPoints(), "about " + QLocale().toString(0));
    EXPECT_FALSE(log.contains("ExportXYZController")) << log.text();
}

namespace {

// A boundary of the project's boundary layer over pixels of EX_DSM1 (row, column corners).
LayerItem* addBoundary(Project& project, const QString& name, const std::vector<std::pair<double, double>>& pixels)
{
    // The corners are given row first, then column, and turned into latitude and longitude. Rows
    // below zero lie above the image's first row, which is how tests place an item off the model.
    // The ring is closed by repeating its first corner, as the callers do.
    auto* model = qobject_cast<LayerItemsModel*>(project.boundaryLayer()->layerItemsModel());
    auto* item = new LayerItem;
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    QList<QGeoCoordinate> ring;
    for (const auto& [row, col] : pixels) {
        const auto p = exportChecks::dsmLatLngOfPixel(row, col);
        ring << QGeoCoordinate(p.latitude, p.longitude);
    }
    shape->setGeoPolygonsSilently({QGeoPolygon(ring)});
    // The role decides in which list of the boundary export the shape appears: BOUNDARY here,
    // changed to OBSTACLE by the test that needs a pond.
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    item->setGeometry(shape);
    item->setDisplayName(name);
    // Added last, when geometry, role and name are complete, so whatever reacts to the new row
    // sees a finished boundary.
    model->addItem(item);
    return item;
}

// An annotation of the layer through the surface model's pixels (row, column).
AnnotationItem* addAnnotation(ImageLayer& layer, application::GeometryType type, const QString& name,
                              const std::vector<std::pair<double, double>>& pixels)
{
    // The same path serves points, lines and areas. It is always stored as a polygon's ring, and
    // the geometry type given to the GeometryItem says how it is to be read: a point is a ring of
    // one corner.
    auto* model = qobject_cast<AnnotationModel*>(layer.annotationModel());
    auto* item = new AnnotationItem(&layer);
    auto* shape = new GeometryItem(type);
    QList<QGeoCoordinate> path;
    for (const auto& [row, col] : pixels) {
        const auto p = exportChecks::dsmLatLngOfPixel(row, col);
        path << QGeoCoordinate(p.latitude, p.longitude);
    }
    shape->setGeoPolygonsSilently({QGeoPolygon(path)});
    // The size is worked out here because the shape was set without signals. The statistics test
    // compares the exported area with this size.
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    item->setDisplayName(name);
    model->addItem(item);
    return item;
}

AnnotationItem* addPoint(ImageLayer& layer, const QString& name, double row, double col)
{
    return addAnnotation(layer, application::GeometryType::POINT, name, {{row, col}});
}

// The Trimble screen's controller as the screen makes it, a QML element of the workspace module;
// null, with QML's reason in `error`, when it cannot be created.
std::unique_ptr<QObject> createTrimbleController(QQmlEngine& engine, QString& error)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.Tellan\nExportTrimbleController {}", QUrl("qrc:/trimble.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        error = component.errorString();
    return object;
}

} // namespace

// While an overview build writes into the surface model's file (it holds the file's write lock),
// the controller reads nothing; the items are found once the build lets go.
TEST_F(ExportControllersTest, TrimbleControllerReadsTheSurfaceModelOnlyAfterAnOverviewBuild)
{
    // The value range is filled in by hand only where it is still unknown, which shows as NaN. A
    // range that is already there is kept.
    if (auto* colorMap = surface->colorMapData(); colorMap && std::isnan(colorMap->imageMinValue()))
        colorMap->updateImageBasedProperties({330.0, 332.0}, {330.0, 332.0}, 0.03128, 2193, 608);
    // A square of 200 by 200 pixels, with the benchmark below in its middle at row 1000, column
    // 300, so both lie on the model's data.
    LayerItem* inside = addBoundary(*open->project, "Inside", {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    addPoint(*surface, "Benchmark", 1000, 300);
    const auto image = open->project->imageManager()->geoTiffImage(surface->id());
    ASSERT_TRUE(image);

    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QObject> object = createTrimbleController(engine, error);
    ASSERT_NE(object, nullptr) << error.toStdString();
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    QSignalSpy annotations(controller, &tellan::controllers::ExportTrimbleController::checkableAnnotationsChanged);
    tillora::testing::LogCapture log(5);
    {
        // Takes the place of an overview build: the write lock on the image's own path is held
        // until the end of this block, and the layer is chosen while it is held.
        auto building = fileaccess::lockForWriting(image->sourcePath());
        ExportTrimbleControllerTestAccess::selectDsmLayer(*controller, surface);
        // Keeps the event loop running for half a second, so that a search ignoring the lock would
        // have time to read, log and announce its lists. Three checks follow that none of this has
        // happened.
        QTest::qWait(500);
        EXPECT_EQ(annotations.count(), 0);
        EXPECT_FALSE(ExportTrimbleControllerTestAccess::hasIntersections(*controller, surface->id()));
        EXPECT_FALSE(log.contains("Reading dsm image")) << log.text();
    }
    // The signal may already be counted when the block is left, and waiting for another would then
    // time out. Hence the count is looked at before the wait, here and in the tests below.
    ASSERT_TRUE(annotations.count() > 0 || annotations.wait(30000));
    EXPECT_TRUE(log.contains("ExportTrimbleController: Reading dsm image")) << log.text();
    EXPECT_TRUE(ExportTrimbleControllerTestAccess::hasIntersections(*controller, surface->id()));
    ASSERT_EQ(controller->currentBoundariesObstaclesController()->boundariesModel()->rowCount(), 1);
    EXPECT_EQ(controller->currentBoundariesObstaclesController()->boundariesModel()->itemObjectAt(0), inside);
    EXPECT_EQ(controller->currentAnnotationModel()->rowCount(), 1);
}

// A surface model whose image is gone: the search's first step says which, and the search ends
// as failed without offering anything.
TEST_F(ExportControllersTest, TrimbleSearchFailsForASurfaceModelWithoutItsImage)
{
    // The layer stays in the project while its image is taken away, so choosing it still starts a
    // search, and the failure has to come from the search's first step.
    open->project->imageManager()->removeImages(surface->id());
    ASSERT_FALSE(open->project->imageManager()->geoTiffImage(surface->id()));
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QObject> object = createTrimbleController(engine, error);
    ASSERT_NE(object, nullptr) << error.toStdString();
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    tillora::testing::LogCapture log(5);
    ExportTrimbleControllerTestAccess::selectDsmLayer(*controller, surface);
    // The pointer is checked before a spy is put on it, since the search must have been started
    // even though it cannot succeed.
    ASSERT_NE(ExportTrimbleControllerTestAccess::currentWorkflow(*controller), nullptr);
    QSignalSpy ended(ExportTrimbleControllerTestAccess::currentWorkflow(*controller), &Workflow::uiProcessFinished);
    ASSERT_TRUE(ended.count() > 0 || ended.wait(30000));
    EXPECT_TRUE(log.contains("ExportTrimbleController: Failed to get DSM image '" + surface->id().toString().toStdString() + "'"))
        << log.text();
    EXPECT_TRUE(log.contains("ExportTrimbleController: Failed to generate overlapping boundaries")) << log.text();
    EXPECT_FALSE(ExportTrimbleControllerTestAccess::hasIntersections(*controller, surface->id()));
    // A failed search leaves no list at all, which a screen can tell apart from a list without
    // rows.
    EXPECT_EQ(controller->currentAnnotationModel(), nullptr);
}

// The project closed while the search waited to start: its first step says so and reads nothing.
TEST_F(ExportControllersTest, TrimbleSearchOfAClosedProjectFailsWithTheReason)
{
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QObject> object = createTrimbleController(engine, error);
    ASSERT_NE(object, nullptr) << error.toStdString();
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    tillora::testing::LogCapture log(5);
    // The image handed over is a good one, so the missing project is the only reason left for the
    // step to fail. That the log has no "Reading dsm image" shows that the project is checked
    // before the file is touched.
    const std::unique_ptr<Workflow> run = ExportTrimbleControllerTestAccess::readDsmOfClosedProject(
        *controller, surface->id(), open->project->imageManager()->geoTiffImage(surface->id()));
    // The helper returns the workflow unstarted, so the spy is in place before the first step runs
    // and the end cannot be missed.
    QSignalSpy ended(run.get(), &Workflow::uiProcessFinished);
    run->start();
    ASSERT_TRUE(ended.count() > 0 || ended.wait(30000));
    EXPECT_EQ(run->report().result(), application::Result::FAILED);
    EXPECT_TRUE(log.contains("ExportTrimbleController: Project not available")) << log.text();
    EXPECT_FALSE(log.contains("Reading dsm image")) << log.text();
}

// Closing the screen while an overview build writes the surface model: the waiting read gives up
// at once instead of holding the window until the build ends.
TEST_F(ExportControllersTest, TrimbleScreenClosesWhileAnOverviewBuildWritesTheSurfaceModel)
{
    const auto image = open->project->imageManager()->geoTiffImage(surface->id());
    ASSERT_TRUE(image);
    QQmlEngine engine;
    QString error;
    std::unique_ptr<QObject> object = createTrimbleController(engine, error);
    ASSERT_NE(object, nullptr) << error.toStdString();
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    // Held until the end of the test, by the very thread that destroys the controller below. A
    // destructor waiting for the read to get its lock would therefore never return.
    auto building = fileaccess::lockForWriting(image->sourcePath());
    ExportTrimbleControllerTestAccess::selectDsmLayer(*controller, surface);
    // Gives the search time to reach the lock and wait there, which is the state in which closing
    // has to work.
    QTest::qWait(300);
    QElapsedTimer closing;
    closing.start();
    // Closes the screen by hand while the lock is still held, which is why the pointer is not
    // const here as it is in the other tests.
    object.reset();
    EXPECT_LT(closing.elapsed(), 2000);
}

TEST_F(ExportControllersTest, TrimbleControllerOffersItemsOnTheSurfaceModelAndExports)
{
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    surface->setDisplayName("Field DSM");
    if (auto* colorMap = surface->colorMapData(); colorMap && std::isnan(colorMap->imageMinValue()))
        colorMap->updateImageBasedProperties({330.0, 332.0}, {330.0, 332.0}, 0.03128, 2193, 608);
    LayerItem* inside = addBoundary(*open->project, "Inside", {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    // Reaches from column 500 to 700 and so past the model's edge. It is not offered, as the
    // single row expected further down shows: lying partly on the data is not enough.
    addBoundary(*open->project, "Across the edge", {{900, 500}, {900, 700}, {1100, 700}, {1100, 500}, {900, 500}});
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    AnnotationItem* benchmark = addPoint(*surface, "Benchmark", 1000, 300);
    addPoint(*surface, "Off the model", -100, 300);
    MapOverlayController* overlay = open->project->mapOverlayController();
    // A copy of the settings and the selected layer's id are taken before the screen exists, to be
    // compared once it has closed.
    const MapOverlaySettings before = overlay->overlaySettings();
    const QUuid selectedBefore = open->project->selectedLayer()->id();

    {
        QQmlEngine engine;
        QString error;
        const std::unique_ptr<QObject> object = createTrimbleController(engine, error);
        ASSERT_NE(object, nullptr) << error.toStdString();
        auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
        ASSERT_NE(controller, nullptr);
        CheckableItemModel* layers = ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->layersCheckableModel();
        ASSERT_EQ(layers->rowCount(), 1) << "surface models only";
        EXPECT_EQ(overlay->overlaySettings().overlayPath, QString("qrc:/MapOverlays/ExportTrimbleMapOverlay.qml"));

        QSignalSpy annotations(controller, &tellan::controllers::ExportTrimbleController::checkableAnnotationsChanged);
        // Unchecking first makes the check that follows a real change, whether or not the layer
        // was checked when the screen opened.
        layers->uncheckAll();
        layers->setItemExclusivelyChecked(0);
        ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->setSelectedLayerIndex(0);
        ASSERT_TRUE(annotations.count() > 0 || annotations.wait(30000));
        ASSERT_NE(controller->currentBoundariesObstaclesController(), nullptr);
        CheckableItemModel* boundaries = controller->currentBoundariesObstaclesController()->boundariesModel();
        ASSERT_EQ(boundaries->rowCount(), 1);
        EXPECT_EQ(boundaries->itemObjectAt(0), inside);
        EXPECT_EQ(boundaries->numberOfCheckedItems(), 1) << "the only boundary starts checked";
        ASSERT_EQ(controller->currentAnnotationModel()->rowCount(), 1);
        EXPECT_EQ(controller->currentAnnotationModel()->numberOfCheckedItems(), 1);
        // The lists are published under names in the project's custom properties, where the
        // overlay's QML finds them. The entry is looked at again after the screen has closed.
        EXPECT_TRUE(open->project->customProperties()->contains("trimbleBoundaries"));

        // Checking the layer again uses the cached results: no new workflow.
        Workflow* first = ExportTrimbleControllerTestAccess::currentWorkflow(*controller);
        ExportTrimbleControllerTestAccess::selectDsmLayer(*controller, surface);
        EXPECT_EQ(ExportTrimbleControllerTestAccess::currentWorkflow(*controller), first);

        QSignalSpy finished(controller, &tellan::controllers::ExportTrimbleController::exportFinished);
        // Without a benchmark the first step fails, yet the boundary step still writes its file
        // and no conversion starts.
        {
            tillora::testing::LogCapture log(1);
            // With the benchmark unticked the saving of the items has one step that must fail and
            // one that can still succeed. The block shows that the failure of the first does not
            // stop the second, but does keep the conversion from starting.
            controller->currentAnnotationModel()->uncheckAll();
            controller->doExport(QUrl::fromLocalFile(out));
            Workflow* preparing = ExportTrimbleControllerTestAccess::currentWorkflow(*controller);
            ASSERT_NE(preparing, nullptr);
            // Watches the workflow that saves the items, not the controller: exportFinished
            // belongs to the conversion and must stay at zero here.
            QSignalSpy prepared(preparing, &Workflow::uiProcessFinished);
            ASSERT_TRUE(prepared.wait(30000));
            EXPECT_TRUE(log.contains("ExportTrimbleController: Couldn't save benchmark for trimble export")) << log.text();
            EXPECT_TRUE(QFileInfo::exists(ExportTrimbleControllerTestAccess::boundaryFilePath(*controller)));
            EXPECT_FALSE(QFileInfo::exists(ExportTrimbleControllerTestAccess::benchmarkFilePath(*controller)));
            EXPECT_EQ(finished.count(), 0);
            // Ticks the benchmark again, so the complete export below starts from a valid choice.
            controller->currentAnnotationModel()->setItemExclusivelyChecked(0);
        }
        controller->doExport(QUrl::fromLocalFile(out));
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(finished.first().first().toBool());
        const std::string text = tillora::testing::readFile((out + "/Farm/Field DSM.txt").toStdString());
        // rfind with position 0 is a starts-with test: it looks at the very beginning and nowhere
        // later. The first line has number 0001 and 0.000 in its next two columns.
        EXPECT_EQ(text.rfind("0001\t0.000\t0.000\t", 0), 0u);
        EXPECT_NE(text.find("\tB\n"), std::string::npos);
        EXPECT_TRUE(QFileInfo::exists(ExportTrimbleControllerTestAccess::benchmarkFilePath(*controller)));
        Q_UNUSED(benchmark);
    }
    // Closing the screen gives the map back its settings and selection, and takes back the
    // highlighting of the boundary it had ticked.
    EXPECT_EQ(overlay->overlaySettings().overlayPath, before.overlayPath);
    auto* boundaryItems = qobject_cast<LayerItemsModel*>(open->project->boundaryLayer()->layerItemsModel());
    ASSERT_NE(boundaryItems, nullptr);
    // The controller's destructor has run at the end of the block above, so what is compared from
    // here on is what the screen leaves behind in the project.
    EXPECT_FALSE(boundaryItems->isItemChecked(inside->id()));
    EXPECT_EQ(open->project->customProperties()->value("trimbleBoundaries").value<QObject*>(), nullptr);
    EXPECT_EQ(open->project->selectedLayer()->id(), selectedBefore);
}

namespace {

// The fixture's surface model named, with its value range, and one boundary on its data.
void prepareTrimbleSurface(ImageLayer& surface, Project& project)
{
    // Call before the annotations are added: the name set here appears in the listed benchmarks as
    // "(Field DSM)" and in the exported file's name, and the layer's items are loaded for the
    // points to go into.
    surface.setDisplayName("Field DSM");
    if (auto* colorMap = surface.colorMapData(); colorMap && std::isnan(colorMap->imageMinValue()))
        colorMap->updateImageBasedProperties({330.0, 332.0}, {330.0, 332.0}, 0.03128, 2193, 608);
    addBoundary(project, "Inside", {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    surface.ownLayerItemsControllerPointer().get()->loadItemsModel();
}

// The Trimble screen with the first surface model chosen and its benchmark list made; null, with a
// failure added, when it does not come so far.
std::unique_ptr<QObject> openTrimbleScreen(QQmlEngine& engine)
{
    QString error;
    std::unique_ptr<QObject> object = createTrimbleController(engine, error);
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    // A null object casts to a null controller, so one check covers both a QML error and an
    // element of an unexpected type.
    if (!controller) {
        ADD_FAILURE() << error.toStdString();
        return nullptr;
    }
    CheckableItemModel* layers = ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->layersCheckableModel();
    QSignalSpy annotations(controller, &tellan::controllers::ExportTrimbleController::checkableAnnotationsChanged);
    layers->uncheckAll();
    layers->setItemExclusivelyChecked(0);
    ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->setSelectedLayerIndex(0);
    // The list is made by a background search over the surface model, so it needs the event loop
    // and up to 30 seconds. Callers may use the benchmark and boundary lists at once when a
    // non-null object comes back.
    if (annotations.count() == 0 && !annotations.wait(30000)) {
        ADD_FAILURE() << "the benchmark list was never made";
        return nullptr;
    }
    return object;
}

} // namespace

// Of several benchmark points on the surface model every one starts checked (so Export waits): the
// user picks one, and that one alone stays checked.
TEST_F(ExportControllersTest, TrimbleBenchmarksOfSeveralStartUnchecked)
{
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    prepareTrimbleSurface(*surface, *open->project);
    addPoint(*surface, "North benchmark", 1000, 300);
    addPoint(*surface, "South benchmark", 1050, 350);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openTrimbleScreen(engine);
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    CheckableItemModel* benchmarks = controller->currentAnnotationModel();
    ASSERT_EQ(benchmarks->rowCount(), 2);
    // Of several none is taken for the user, who picks one.
    EXPECT_EQ(benchmarks->numberOfCheckedItems(), 0);
    // Row 1 and not row 0, so that the index found afterwards can come only from this choice and
    // not from a default that takes the first row.
    benchmarks->setItemExclusivelyChecked(1);
    EXPECT_EQ(benchmarks->numberOfCheckedItems(), 1);
    EXPECT_EQ(benchmarks->indexOfFirstCheckedItem(), 1);
}

// The benchmark the user picks is the selected point of the list the map overlay draws, whichever
// layer holds it; the overlay's boundary list holds the boundaries on the model's data only.
TEST_F(ExportControllersTest, TrimbleBenchmarkChosenIsTheOverlaysSelectedPoint)
{
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    prepareTrimbleSurface(*surface, *open->project);
    // Rows -300 to -100 lie wholly above the image. Together with the point at row -200 it shows
    // that both lists are filtered by the model's extent.
    addBoundary(*open->project, "Off the model", {{-300, 200}, {-300, 400}, {-100, 400}, {-100, 200}, {-300, 200}});
    addPoint(*surface, "North benchmark", 1000, 300);
    AnnotationItem* south = addPoint(*surface, "South benchmark", 1050, 350);
    addPoint(*surface, "Off the model", -200, 300);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openTrimbleScreen(engine);
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    // The overlay is given a filtered view of the annotations, stored as a plain QObject, so it
    // has to be cast back. The view must contain what the screen lists, since the selected point
    // is marked in it.
    auto* drawn = qobject_cast<QGeometryTypeFilterModel*>(
        open->project->customProperties()->value("trimbleAnnotations").value<QObject*>());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->rowCount(), 2) << "the two points on the model's data";
    EXPECT_EQ(drawn->selectedItem(), nullptr);
    CheckableItemModel* benchmarks = controller->currentAnnotationModel();
    ASSERT_EQ(benchmarks->rowCount(), 2);
    // The rows follow the names, North before South, so row 1 must be the south point. This is
    // confirmed before the row is ticked, or the comparison with the selected item would prove
    // nothing.
    ASSERT_EQ(benchmarks->items()[1].itemReference.value<QPointer<AnnotationItem>>().data(), south);
    benchmarks->setItemExclusivelyChecked(1);
    EXPECT_EQ(drawn->selectedItem(), south);
    auto* boundaries = qobject_cast<QAbstractItemModel*>(
        open->project->customProperties()->value("trimbleBoundaries").value<QObject*>());
    ASSERT_NE(boundaries, nullptr);
    EXPECT_EQ(boundaries->rowCount(), 1) << "the boundary on the model's data only";
}

// A click on a listed boundary in the map ticks it in the screen's list, or unticks it; a click on
// a boundary off the model's data changes nothing.
TEST_F(ExportControllersTest, TrimbleBoundaryClickedInTheMapFollowsInTheList)
{
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    prepareTrimbleSurface(*surface, *open->project);
    LayerItem* off = addBoundary(*open->project, "Off the model", {{-300, 200}, {-300, 400}, {-100, 400}, {-100, 200}, {-300, 200}});
    addPoint(*surface, "Benchmark", 1000, 300);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openTrimbleScreen(engine);
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->currentBoundariesObstaclesController(), nullptr);
    CheckableItemModel* boundaries = controller->currentBoundariesObstaclesController()->boundariesModel();
    ASSERT_EQ(boundaries->rowCount(), 1);
    ASSERT_EQ(boundaries->numberOfCheckedItems(), 1) << "the only one starts ticked";
    auto* inside = qobject_cast<LayerItem*>(boundaries->itemObjectAt(0));
    ASSERT_NE(inside, nullptr);
    MapItemPicker* picker = open->project->mapItemPicker();
    ASSERT_NE(picker, nullptr);
    // Emitting the picker's signal takes the place of a mouse click on the map. The boundary off
    // the model goes first: its click must leave the single tick as it is.
    emit picker->clickBoundary(off->id(), Qt::LeftButton);
    EXPECT_EQ(boundaries->numberOfCheckedItems(), 1);
    // The same click toggles: it unticks the boundary that started ticked, and the next one ticks
    // it again.
    emit picker->clickBoundary(inside->id(), Qt::LeftButton);
    EXPECT_EQ(boundaries->numberOfCheckedItems(), 0);
    emit picker->clickBoundary(inside->id(), Qt::LeftButton);
    EXPECT_EQ(boundaries->numberOfCheckedItems(), 1);
}

// Every benchmark candidate is listed under its own name and its layer's: a point stored without a
// name is listed as "Point" (in German "Punkt"), numbered past the other points' names, while its
// stored name stays empty; the rows follow the names in natural order.
TEST_F(ExportControllersTest, TrimbleBenchmarksStoredWithoutANameAreListedUnderTheirKind)
{
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    prepareTrimbleSurface(*surface, *open->project);
    // Added in an order that differs from the expected one, so the sorted result cannot come from
    // the order of insertion. Natural order puts "Point 2" before "Point 10", where plain text
    // order would do the opposite.
    AnnotationItem* unnamed = addPoint(*surface, "", 1000, 300);
    AnnotationItem* point10 = addPoint(*surface, "Point 10", 1050, 350);
    AnnotationItem* point2 = addPoint(*surface, "Point 2", 1020, 320);
    AnnotationItem* gate = addPoint(*surface, "Gate", 1010, 310);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openTrimbleScreen(engine);
    auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
    ASSERT_NE(controller, nullptr);
    QStringList names;
    QList<QObject*> objects;
    for (const CheckableItem& entry : controller->currentAnnotationModel()->items()) {
        names << entry.name;
        // The objects are collected beside the names, to show that each row refers to the right
        // point. The unnamed one cannot be told by its stored name.
        objects << entry.itemReference.value<QPointer<AnnotationItem>>().data();
    }
    EXPECT_EQ(names, QStringList({"Gate (Field DSM)", "Point (Field DSM)", "Point 2 (Field DSM)", "Point 10 (Field DSM)"}));
    EXPECT_EQ(objects, QList<QObject*>({gate, unnamed, point2, point10}));
    EXPECT_EQ(unnamed->displayName(), "");

    LocalizationService service(QCoreApplication::instance());
    // The language is set before the second screen is opened and put back right after it. The
    // names are made while the screen builds its list, so they stay German even though the
    // language has changed again when they are read.
    service.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
    const std::unique_ptr<QObject> german = openTrimbleScreen(engine);
    service.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    auto* germanController = qobject_cast<tellan::controllers::ExportTrimbleController*>(german.get());
    ASSERT_NE(germanController, nullptr);
    QStringList germanNames;
    for (const CheckableItem& entry : germanController->currentAnnotationModel()->items())
        germanNames << entry.name;
    // The list is sorted by the shown names: "Punkt" comes after both "Point" entries, whereas
    // "Point" stood before them in the first screen. The point itself is not renamed.
    EXPECT_EQ(germanNames, QStringList({"Gate (Field DSM)", "Point 2 (Field DSM)", "Point 10 (Field DSM)", "Punkt (Field DSM)"}));
    EXPECT_EQ(unnamed->displayName(), "");
}

TEST_F(ExportControllersTest, BoundariesExportRegularAndJohnDeereReadBackByOgr)
{
    if (!tillora::testing::hasCommand("cs2cs") || !tillora::testing::hasCommand("ogrinfo"))
        GTEST_SKIP() << "cs2cs or ogrinfo missing";
    // The fixture's own boundary has no role; these two do.
    addBoundary(*open->project, "North field", {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    // The pond covers rows 950 to 1000 and columns 250 to 300, wholly inside the field, so it can
    // become a hole in it.
    LayerItem* obstacle = addBoundary(*open->project, "Pond", {{950, 250}, {950, 300}, {1000, 300}, {1000, 250}, {950, 250}});
    obstacle->geometry()->setVisualType(geometry::VisualGeometryType::OBSTACLE);
    // Held by pointer so that the test can close the screen before its end and see the
    // highlighting go.
    auto controller = std::make_unique<tellan::controllers::ExportBoundariesController>();
    ASSERT_NE(controller->boundariesModel(), nullptr);
    // The fixture's boundary has no role and is in neither list, which leaves one row in each.
    ASSERT_EQ(controller->boundariesModel()->rowCount(), 1);
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 1);
    ASSERT_EQ(controller->obstaclesModel()->rowCount(), 1);
    EXPECT_TRUE(open->project->mapOverlayController()->highlightSelectedBoundary());
    controller->obstaclesModel()->setItemChecked(0, true);

    // GeoJSON, even with the John Deere flavour still selected: the regular features.
    controller->doExport(QUrl::fromLocalFile(out + "/fields"), application::exports::GeometryFormat::GEOJSON,
                         application::exports::ShapefileFormat::JOHNDEERE_COMPATIBLE);
    const std::string regular = tillora::testing::runCommand("ogrinfo -al " + (out + "/fields.geojson").toStdString());
    EXPECT_NE(regular.find("Feature Count: 2"), std::string::npos) << regular.substr(0, 400);
    EXPECT_NE(regular.find("name (String) = North field"), std::string::npos);
    EXPECT_NE(regular.find("visualType (String) = OBSTACLE"), std::string::npos);

    // John Deere: one field with the pond as a hole and the four attributes, zipped.
    controller->doExport(QUrl::fromLocalFile(out + "/jd"), application::exports::GeometryFormat::SHAPEFILE,
                         application::exports::ShapefileFormat::JOHNDEERE_COMPATIBLE);
    ASSERT_TRUE(QFileInfo::exists(out + "/jd.zip"));
    // GDAL's /vsizip/ prefix opens a shapefile inside the archive without unpacking it, so the zip
    // is tested exactly as written.
    const std::string jd = tillora::testing::runCommand("ogrinfo -al /vsizip/" + (out + "/jd.zip").toStdString());
    EXPECT_NE(jd.find("Feature Count: 1"), std::string::npos) << jd.substr(0, 400);
    EXPECT_NE(jd.find("FIELD_NAME (String) = Farm"), std::string::npos);
    EXPECT_NE(jd.find("POLYGONTYP (String) = 0"), std::string::npos);
    EXPECT_NE(jd.find("CLIENT_NAM (String)"), std::string::npos);
    EXPECT_NE(jd.find("),("), std::string::npos) << "the pond is an interior ring";

    // No boundary checked: no John Deere file.
    controller->boundariesModel()->uncheckAll();
    controller->doExport(QUrl::fromLocalFile(out + "/none"), application::exports::GeometryFormat::SHAPEFILE,
                         application::exports::ShapefileFormat::JOHNDEERE_COMPATIBLE);
    EXPECT_FALSE(QFileInfo::exists(out + "/none.zip"));

    // Destroying the controller must undo the highlighting that opening it switched on.
    controller.reset();
    EXPECT_FALSE(open->project->mapOverlayController()->highlightSelectedBoundary());
}

TEST_F(ExportControllersTest, AnnotationsExportOfTheChosenLayerReadBackByOgr)
{
    if (!tillora::testing::hasCommand("ogrinfo"))
        GTEST_SKIP() << "ogrinfo missing";
    exportUI::controllers::ExportAnnotationsController controller;
    CheckableItemModel* layers = controller.layers();
    ASSERT_GE(layers->rowCount(), 1);
    // The list starts with the project's selected layer checked, the orthophoto here, and its row
    // is then passed on as the combo box would do it.
    const int row = layers->indexOfFirstCheckedItem();
    ASSERT_GE(row, 0) << "the project's selected layer is checked";
    EXPECT_EQ(layers->firstCheckedItemReference().value<QPointer<AbstractLayer>>().data(), open->layer);
    controller.setSelectedLayer(row);
    CheckableItemModel* annotations = controller.annotationsModel();
    ASSERT_EQ(annotations->rowCount(), 2);
    EXPECT_EQ(annotations->numberOfCheckedItems(), 2) << "every annotation starts checked";

    controller.doExport(QUrl::fromLocalFile(out + "/notes"), application::exports::GeometryFormat::GEOJSON);
    const std::string both = tillora::testing::runCommand("ogrinfo -al " + (out + "/notes.geojson").toStdString());
    EXPECT_NE(both.find("Feature Count: 2"), std::string::npos) << both.substr(0, 400);
    EXPECT_NE(both.find("name (String) = Wet patch"), std::string::npos);
    EXPECT_NE(both.find("name (String) = Soil sample"), std::string::npos);

    // Only the area, as a zipped shapefile whose layer is "areas".
    for (int i = 0; i < annotations->rowCount(); ++i)
        if (annotations->data(annotations->index(i), CheckableItemModel::Name).toString() == "Soil sample")
            annotations->setItemChecked(i, false);
    controller.doExport(QUrl::fromLocalFile(out + "/area"), application::exports::GeometryFormat::SHAPEFILE);
    ASSERT_TRUE(QFileInfo::exists(out + "/area.zip"));
    const std::string area = tillora::testing::runCommand("ogrinfo -al /vsizip/" + (out + "/area.zip").toStdString());
    // With the point unticked the areas remain, written as a layer of their own. A shapefile holds
    // one kind of geometry, so points and areas could not share one.
    EXPECT_NE(area.find("Layer name: areas"), std::string::npos) << area.substr(0, 400);
    EXPECT_NE(area.find("Feature Count: 1"), std::string::npos);
    EXPECT_EQ(area.find("Soil sample"), std::string::npos);
}

TEST_F(ExportControllersTest, AnnotationsExportOfTheOtherEditionListsItsOrthomosaicAlone)
{
    // The surface model comes first: the other edition still lists only the orthomosaic.
    open->project->setSelectedLayer(surface->id());
    // The edition is switched only while the controller is made and put back on the next line.
    // What the controller lists is settled in its constructor, and an edition left in place would
    // reach the tests that run afterwards.
    Product::setInstance(std::make_unique<TestProduct>(application::ProductId::DORNAL));
    exportUI::controllers::ExportAnnotationsController controller;
    Product::setInstance(std::make_unique<TestProduct>());
    CheckableItemModel* layers = controller.layers();
    ASSERT_EQ(layers->rowCount(), 1);
    EXPECT_EQ(layers->data(layers->index(0), CheckableItemModel::Name).toString(), open->layer->displayName());
    EXPECT_EQ(layers->firstCheckedItemReference().value<QPointer<AbstractLayer>>().data(), open->layer);
    // Its annotations are listed at once, all checked, with no combo box change needed.
    EXPECT_EQ(controller.annotationsModel()->rowCount(), 2);
    EXPECT_EQ(controller.annotationsModel()->numberOfCheckedItems(), 2);
}

namespace {

// gdalinfo prints one checksum per band, worked out from the pixel values. Joining them gives a
// text that is equal for files with the same pixels, however they are compressed or tagged. A file
// for which it prints none gives an empty text.
std::string checksumsOf(const std::string& path)
{
    const std::string info = tillora::testing::runCommand("gdalinfo -checksum '" + path + "' 2>/dev/null");
    std::string sums;
    for (size_t at = info.find("Checksum="); at != std::string::npos; at = info.find("Checksum=", at + 1))
        sums += info.substr(at, info.find('\n', at) - at) + ";";
    return sums;
}

QStringList filesIn(const QString& folder)
{
    // Sorted by name, so that a folder can be compared with one expected list; subfolders are not
    // listed. A folder that does not exist gives an empty list too.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// One project holding the real orthophoto and surface model: every kind of file the export
// screens write, each read back by the outside tools, and one cancelled run of each workflow
// kind that leaves no file behind.
TEST_F(ExportControllersTest, EveryExportOfOneProjectCheckedAndCancelled)
{
    for (const char* tool : {"cs2cs", "ogrinfo", "gdalinfo", "gdalsrsinfo", "bsdtar", "python3"})
        if (!tillora::testing::hasCommand(tool))
            GTEST_SKIP() << tool << " missing";
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    surface->setDisplayName("Field DSM");
    if (auto* colorMap = surface->colorMapData(); colorMap && std::isnan(colorMap->imageMinValue()))
        colorMap->updateImageBasedProperties({330.0, 332.0}, {330.0, 332.0}, 0.03128, 2193, 608);
    // Coloured as the boundary page colours a boundary it makes.
    addBoundary(*open->project, "North field", {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}})
        ->setColor(VisualGeometryTypeSettings(geometry::VisualGeometryType::BOUNDARY).color);
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    addPoint(*surface, "Benchmark", 1000, 300);
    // Sizes are estimated for layers whose overviews exist, so the flag is set for both before any
    // export screen opens.
    for (ImageLayer* layer : {open->layer, surface})
        open->project->imageManager()->geoTiffImage(layer->id())->setHasOverviews(true);
    QQmlEngine engine;
    // The component is gone when this returns, but the object it made lives on, tied to the engine
    // outside. Null when QML fails, so each block asserts its cast before use.
    const auto create = [&engine](const char* type) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQml\nimport com.kwarel.Tellan\n") + type + " {}", QUrl("qrc:/e2e.qml"));
        return std::unique_ptr<QObject>(component.create());
    };

    // Layers: data files equal the sources, colour files and the legend.
    {
        auto object = create("ExportLayersController");
        auto* controller = qobject_cast<ExportLayersController*>(object.get());
        ASSERT_NE(controller, nullptr);
        ExportLayersControllerProbe::layerSelector(*controller)->layersCheckableModel()->checkAll();
        controller->showTermsAndExport(QUrl::fromLocalFile(out + "/layers"));
        ASSERT_NE(ExportLayersBackendProbe::workflow(*ExportLayersControllerProbe::backend(*controller)), nullptr);
        QSignalSpy finished(ExportLayersBackendProbe::workflow(*ExportLayersControllerProbe::backend(*controller)), &Workflow::uiProcessFinished);
        ASSERT_TRUE(finished.wait(120000));
        const QString folder = out + "/layers/Farm";
        // Comparing the whole list also proves that nothing else was written. The orthophoto gets
        // no legend, since it has no value scale to explain.
        EXPECT_EQ(filesIn(folder), QStringList({"Field 1.data.tif", "Field 1.rgb.tif", "Field DSM.data.tif",
                                                "Field DSM.legend.png", "Field DSM.rgb.tif"}));
        // The layers are exported at full scale, the controller's default, so the data files must
        // hold exactly the source's pixels.
        EXPECT_EQ(checksumsOf((folder + "/Field DSM.data.tif").toStdString()), checksumsOf(dsm->string()));
        EXPECT_EQ(checksumsOf((folder + "/Field 1.data.tif").toStdString()), checksumsOf(ortho->string()));
        EXPECT_EQ(QImage(folder + "/Field DSM.legend.png").width(), 1000);
        // A cancelled run removes what it wrote.
        controller->showTermsAndExport(QUrl::fromLocalFile(out + "/layers-cancelled"));
        // Asked for anew, because the second export has its own workflow; the one from before
        // belongs to the finished run.
        Workflow* run = ExportLayersBackendProbe::workflow(*ExportLayersControllerProbe::backend(*controller));
        ASSERT_NE(run, nullptr);
        QSignalSpy cancelled(run, &Workflow::uiProcessFinished);
        // Sent right after the start, on the same thread, through the global service the progress
        // bar's cancel button uses. The folder may exist afterwards, but it has to be empty.
        emit ProgressService::instance()->progressCancelled();
        ASSERT_TRUE(cancelled.wait(120000));
        EXPECT_EQ(run->report().result(), application::Result::CANCELLED);
        EXPECT_EQ(filesIn(out + "/layers-cancelled/Farm"), QStringList());
    }
    // Boundaries in the three formats and the annotations, read by OGR.
    {
        tellan::controllers::ExportBoundariesController boundaries;
        using application::exports::GeometryFormat;
        // One boundary with a role exists and starts checked, so nothing needs choosing. The three
        // files share one name and differ in their extension.
        boundaries.doExport(QUrl::fromLocalFile(out + "/fields"), GeometryFormat::GEOJSON);
        boundaries.doExport(QUrl::fromLocalFile(out + "/fields"), GeometryFormat::KML);
        boundaries.doExport(QUrl::fromLocalFile(out + "/fields"), GeometryFormat::SHAPEFILE);
        for (const QString& file : {out + "/fields.geojson", out + "/fields.kml", "/vsizip/" + out + "/fields.zip"}) {
            const std::string info = tillora::testing::runCommand("ogrinfo -al -so '" + file.toStdString() + "'");
            EXPECT_NE(info.find("Feature Count: 1"), std::string::npos) << file.toStdString() << info.substr(0, 300);
            EXPECT_NE(info.find("WGS 84"), std::string::npos) << file.toStdString();
        }
        // The boundary's magenta travels as its data; the placemark keeps the style GDAL writes.
        QString styles = QString::fromStdString(tillora::testing::runCommand("ogrinfo -al '" + (out + "/fields.kml").toStdString() + "'"));
        // Brought to lower case because the case of the hexadecimal digits is not what is being
        // tested.
        styles = styles.toLower();
        EXPECT_TRUE(styles.contains("= #fb40f4")) << styles.left(1500).toStdString();
        EXPECT_FALSE(styles.contains("pen(c:#fb40f4")) << styles.left(1500).toStdString();
        exportUI::controllers::ExportAnnotationsController annotations;
        annotations.setSelectedLayer(annotations.layers()->indexOfFirstCheckedItem());
        annotations.doExport(QUrl::fromLocalFile(out + "/notes"), GeometryFormat::GEOJSON);
        const std::string notes = tillora::testing::runCommand("ogrinfo -al -so '" + (out + "/notes.geojson").toStdString() + "'");
        EXPECT_NE(notes.find("Feature Count: 2"), std::string::npos) << notes.substr(0, 300);
    }
    // XYZ points with the layer's own system, and a cancelled run without files.
    {
        auto object = create("ExportXYZController");
        auto* controller = qobject_cast<ExportXYZController*>(object.get());
        ASSERT_NE(controller, nullptr);
        // The generator scans in the background after it is made, and the layer is chosen only
        // once that scan has ended.
        XYZGeneratorTestAccess::waitForScan(*ExportXYZControllerTestAccess::generator(*controller));
        ExportXYZControllerTestAccess::layerSelector(*controller)->layersCheckableModel()->setItemExclusivelyChecked(0);
        ExportXYZControllerTestAccess::layerSelector(*controller)->setSelectedLayerIndex(0);
        controller->setGsd(0.5);
        // The target folder is made by the test for this export, while the layer and Trimble
        // exports make their own folder below the one given.
        QDir().mkpath(out + "/xyz");
        QSignalSpy finished(controller, &ExportXYZController::exportFinished);
        controller->doExport(QUrl::fromLocalFile(out + "/xyz"));
        ASSERT_TRUE(finished.wait(60000));
        // takeFirst empties the spy again, so the wait and the result further down belong to the
        // second, cancelled run.
        EXPECT_TRUE(finished.takeFirst().first().toBool());
        QFile wkt(out + "/xyz/Farm.wkt");
        ASSERT_TRUE(wkt.open(QIODevice::ReadOnly));
        const QByteArray crs = wkt.readAll();
        EXPECT_TRUE(crs.contains("UTM zone 16N")) << crs.left(120).toStdString();
        QDir().mkpath(out + "/xyz-cancelled");
        // A spacing of 0.04 instead of 0.5 asks for about 156 times as many points, (0.5 / 0.04)
        // squared, which leaves the cancel a long run to interrupt.
        controller->setGsd(0.04);
        controller->doExport(QUrl::fromLocalFile(out + "/xyz-cancelled"));
        emit ProgressService::instance()->progressCancelled();
        ASSERT_TRUE(finished.wait(60000));
        // A cancelled XYZ export reports false, whereas the Trimble export below reports true for
        // a cancel. The two signals must not be read alike.
        EXPECT_FALSE(finished.takeFirst().first().toBool());
        EXPECT_EQ(filesIn(out + "/xyz-cancelled"), QStringList());
    }
    // Trimble multi-plane file, and a cancelled export without one.
    {
        auto object = create("ExportTrimbleController");
        auto* controller = qobject_cast<tellan::controllers::ExportTrimbleController*>(object.get());
        ASSERT_NE(controller, nullptr);
        QSignalSpy ready(controller, &tellan::controllers::ExportTrimbleController::checkableAnnotationsChanged);
        ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->layersCheckableModel()->uncheckAll();
        ExportTrimbleControllerTestAccess::layerSelectorExtension(*controller)->layersCheckableModel()->setItemExclusivelyChecked(0);
        // The benchmark and the boundary are the only ones on the model and start checked, so the
        // export can begin as soon as the lists are made.
        ASSERT_TRUE(ready.count() > 0 || ready.wait(30000));
        QSignalSpy finished(controller, &tellan::controllers::ExportTrimbleController::exportFinished);
        controller->doExport(QUrl::fromLocalFile(out + "/trimble"));
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(finished.takeFirst().first().toBool());
        const std::string text = tillora::testing::readFile((out + "/trimble/Farm/Field DSM.txt").toStdString());
        EXPECT_EQ(text.rfind("0001\t", 0), 0u);
        // Cancelled as soon as the conversion has started (right after the items were saved), before
        // any of its steps runs: the pool is held from when the saving steps have ended until the
        // cancel has been sent.
        controller->doExport(QUrl::fromLocalFile(out + "/trimble-cancelled"));
        // The constructor blocks this thread until the saving steps have left the pool. Their end
        // is therefore announced only when the event loop runs again, in the wait below, so the
        // connection made next still comes in time.
        GlobalPoolGate gate;
        // Connected after the controller's own handler, so the conversion has been started, and is
        // waiting for a thread, when the cancel is sent. The gate opens only afterwards. It is
        // captured by reference and has to exist until the workflow has ended.
        QObject::connect(ExportTrimbleControllerTestAccess::currentWorkflow(*controller), &Workflow::uiProcessFinished, controller, [&gate] {
            emit ProgressService::instance()->progressCancelled();
            gate.open();
        });
        ASSERT_TRUE(finished.wait(60000));
        // A cancel is no failure: no "export failed", and no file is left behind; the folder the
        // file would have gone to is opened all the same.
        EXPECT_TRUE(finished.takeFirst().first().toBool());
        EXPECT_FALSE(QFileInfo::exists(out + "/trimble-cancelled/Farm/Field DSM.txt"));
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(QDir::cleanPath(opened.last().toLocalFile()), QDir::cleanPath(out + "/trimble-cancelled/Farm"))
            << opened.last().toString().toStdString();
    }
    // The project as the export menu's Project entry writes it, an archive of stored entries with
    // the project document at the top and the data files under "Data", imported again: a second
    // project whose layer files equal the sources.
    {
        // The export is given no more than the project's id and name and takes the rest from
        // storage, so the open project has to be stored first.
        ASSERT_TRUE(open->project->storeProject());
        projectsIO::ProjectsIOBackend backend(nullptr, nullptr, nullptr);
        QSignalSpy exported(&backend, &projectsIO::ProjectsIOBackend::exportFinished);
        backend.exportProjects(QUrl::fromLocalFile(out + "/archive"),
                               {QVariantHash{{"projectId", QUuid(open->project->id())}, {"projectName", open->project->name()}}},
                               false);
        ASSERT_TRUE(exported.count() == 1 || exported.wait(60000));
        ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), application::Result::SUCCESS);
        const QFileInfoList archives = QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)).entryInfoList({"*.kwz"}, QDir::Files);
        ASSERT_EQ(archives.size(), 1);
        const std::string archive = archives.first().absoluteFilePath().toStdString();
        const QStringList entries = QString::fromStdString(tillora::testing::runCommand("bsdtar -tf '" + archive + "'"))
                                        .split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(entries.filter(QRegularExpression("^[^/]+\\.kwf$")), QStringList({"Farm.kwf"})) << entries.join(' ').toStdString();
        QStringList data = entries.filter(QRegularExpression("^Data/"));
        EXPECT_GE(data.size(), 2) << entries.join(' ').toStdString();
        // The data files and the one document together must account for all entries, so a stray
        // file at the top or in another folder would show.
        EXPECT_EQ(data.size() + 1, entries.size()) << "nothing else beside the document";
        // Python's zipfile tells the method of each entry; stored means not compressed.
        EXPECT_EQ(tillora::testing::runCommand("python3 -c \"import sys, zipfile; print(all(i.compress_type == zipfile.ZIP_STORED "
                                               "for i in zipfile.ZipFile(sys.argv[1]).infolist()))\" '" + archive + "'"),
                  "True\n");

        QSignalSpy imported(&backend, &projectsIO::ProjectsIOBackend::importOneFinished);
        backend.importProject(QString::fromStdString(archive));
        ASSERT_TRUE(imported.count() == 1 || imported.wait(60000));
        const QUuid id = imported.first().first().toUuid();
        ASSERT_FALSE(id.isNull());
        // Importing must make a second project beside the open one and not overwrite it, so the
        // new id has to differ.
        ASSERT_NE(id, QUuid(open->project->id()));
        const auto storage = StorageProvider::storage();
        const auto record = storage->project(id);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->name().startsWith("Farm")) << record->name().toStdString();
        // Collected as a set, because the order of the layers does not matter. Layers without a
        // file of their own are passed over, which leaves exactly the two rasters.
        std::set<std::string> sums;
        for (const QUuid& layerId : record->layers())
            if (const auto layer = storage->layer(layerId); layer && !layer->fileName().isEmpty())
                sums.insert(checksumsOf((ApplicationPaths::projectsDataPath() + layer->fileName()).toStdString()));
        EXPECT_EQ(sums, (std::set<std::string>{checksumsOf(ortho->string()), checksumsOf(dsm->string())}));
    }
}

// Statistics of the surface model and its annotations against gdalinfo -stats of the same file,
// with both decimal separators.
TEST_F(ExportControllersTest, CsvStatisticsOfTheSurfaceModelAgainstGdal)
{
    if (!tillora::testing::hasCommand("gdalinfo") || !tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "gdalinfo or cs2cs missing";
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    surface->setDisplayName("Field DSM");
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    addPoint(*surface, "Benchmark", 1000, 300);
    // A patch (its height and area in hectares) and a ditch, which the annotation file leaves out.
    AnnotationItem* patch = addAnnotation(*surface, application::GeometryType::POLYGON, "Patch",
                                          {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    addAnnotation(*surface, application::GeometryType::LINE, "Ditch", {{900, 200}, {1100, 400}});
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.ExportUI\nExportCsvController {}", QUrl("qrc:/csv.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* controller = qobject_cast<exportUI::controllers::CsvController*>(object.get());
    ASSERT_NE(controller, nullptr);
    CheckableItemModel* layers = exportUI::controllers::CsvControllerTestAccess::layerSelector(*controller)->layersCheckableModel();
    ASSERT_EQ(layers->rowCount(), 1) << "surface models and index layers only";
    layers->checkAll();

    // Mean of the whole surface model by GDAL (a private copy: no side file in the shared data).
    const std::string copy = (dir.path() / "stats.tif").string();
    QFile::copy(QString::fromStdString(dsm->string()), QString::fromStdString(copy));
    const std::string info = tillora::testing::runCommand("gdalinfo -stats '" + copy + "'");
    const auto meanAt = info.find("Mean=");
    ASSERT_NE(meanAt, std::string::npos);
    // stod reads from behind "Mean=", five characters, and stops at the first character that is no
    // part of the number.
    const double gdalMean = std::stod(info.substr(meanAt + 5));
    // The range of every pixel (gdalinfo reads them all), not of the blocks a histogram samples.
    const auto minimumAt = info.find("STATISTICS_MINIMUM=");
    const auto maximumAt = info.find("STATISTICS_MAXIMUM=");
    ASSERT_NE(minimumAt, std::string::npos);
    ASSERT_NE(maximumAt, std::string::npos);
    // 19 is the length of "STATISTICS_MINIMUM=", and that of the maximum's key as well.
    const double gdalMinimum = std::stod(info.substr(minimumAt + 19));
    const double gdalMaximum = std::stod(info.substr(maximumAt + 19));

    // Both separators in metres, then feet and acres (heights converted, the range not).
    struct Run {
        // Each run writes to a folder of its own, so the exact file lists checked below are not
        // disturbed by the run before.
        QString separator;
        application::MeasurementSystem system;
        QString folder;
    };
    for (const Run& run : {Run{".", application::MeasurementSystem::METRIC, "csvpoint"},
                           Run{",", application::MeasurementSystem::METRIC, "csvcomma"},
                           Run{".", application::MeasurementSystem::IMPERIAL, "csvfeet"}}) {
        const QString& separator = run.separator;
        MeasurementSystemScope units(run.system);
        const bool feet = run.system == application::MeasurementSystem::IMPERIAL;
        // Metres per unit of height: dividing a metric height by it gives feet. A mean of 300 m
        // becomes about 984 ft.
        const double perUnit = feet ? 0.3048 : 1.0;
        const QString target = out + "/" + run.folder;
        QDir().mkpath(target);
        {
            tillora::testing::LogCapture log(5);
            controller->doExport(QUrl::fromLocalFile(target), separator);
            EXPECT_TRUE(log.contains("Selected csv decimal point separator: [" + separator.toStdString() + "]"))
                << log.text();
            EXPECT_FALSE(log.contains("CSV: Selected")) << log.text();
        }
        // Attached after the export was started, which is in time because the end is delivered
        // while the wait below runs the event loop.
        QSignalSpy finished(exportUI::controllers::CsvControllerTestAccess::workflow(*controller), &Workflow::uiProcessFinished);
        ASSERT_TRUE(finished.wait(120000));
        ASSERT_EQ(exportUI::controllers::CsvControllerTestAccess::workflow(*controller)->report().result(), application::Result::SUCCESS);
        EXPECT_EQ(filesIn(target + "/Farm"), QStringList({"Field DSM-annotation-statistics.csv", "layer-statistics.csv"}));
        const QStringList lines = QString::fromStdString(tillora::testing::readFile(
                                                             (target + "/Farm/layer-statistics.csv").toStdString()))
                                      .split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(feet ? "\"Name\",\"Type\",\"Area [ac]\"" : "\"Name\",\"Type\",\"Area [ha]\""))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(feet ? "\"Mean height [ft]\"" : "\"Mean height [m]\"")) << lines[0].toStdString();
        // Column 11 of a DSM row: the mean height in metres.
        // Fields are split at commas outside the double quotes.
        const QString row = lines[1];
        // A small reader for one CSV row. A quote switches between inside and outside and is
        // dropped; a comma outside starts a new field. With a comma as the decimal separator a
        // quoted "1,5" thus stays one field, and the row has 16 fields in each run.
        QStringList fields{QString()};
        bool inside = false;
        for (const QChar c : row) {
            if (c == '"')
                inside = !inside;
            else if (c == ',' && !inside)
                fields << QString();
            else
                fields.last() += c;
        }
        ASSERT_EQ(fields.size(), 16) << row.toStdString();
        EXPECT_FALSE(row.contains("nan")) << row.toStdString();
        // A copy, because replace changes the text it is called on; the field itself is still
        // needed with its own separator.
        QString mean = fields[10];
        EXPECT_TRUE(mean.contains(separator)) << mean.toStdString();
        EXPECT_NEAR(mean.replace(',', '.').toDouble(), gdalMean / perUnit, 0.01) << row.toStdString();
        // Columns 5 and 6: the minimum and maximum, written with three decimals.
        EXPECT_NEAR(QString(fields[4]).replace(',', '.').toDouble(), gdalMinimum, 0.0006) << row.toStdString();
        EXPECT_NEAR(QString(fields[5]).replace(',', '.').toDouble(), gdalMaximum, 0.0006) << row.toStdString();
        const QStringList notes = QString::fromStdString(tillora::testing::readFile(
                                                             (target + "/Farm/Field DSM-annotation-statistics.csv").toStdString()))
                                      .split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(notes.size(), 3) << "header, the benchmark point and the patch";
        // Python's CSV reader: seven fields a row, the ditch left out, the patch's area in hectares.
        const std::string read = tillora::testing::runCommand(
            "python3 -c 'import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline=\"\")): "
            "print(len(r), \"|\".join(r))' " +
            exportChecks::shellQuoted((target + "/Farm/Field DSM-annotation-statistics.csv").toStdString()));
        const QStringList readRows = QString::fromStdString(read).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(readRows.size(), 3) << read;
        EXPECT_TRUE(readRows[1].startsWith("7 Benchmark|Point|")) << read;
        ASSERT_TRUE(readRows[2].startsWith("7 Patch|Area|")) << read;
        // The script prints the number of fields, a space and then the fields, so the first two
        // characters are cut off before splitting.
        const QStringList patchFields = readRows[2].mid(2).split('|');
        ASSERT_EQ(patchFields.size(), 7) << read;
        EXPECT_GT(QString(patchFields[2]).replace(',', '.').toDouble(), 300.0 / perUnit) << "mean height in the unit";
        // The area is compared with the size of the drawn shape in square metres, divided by
        // 10,000 for hectares or by 4046.8564224 for acres.
        EXPECT_NEAR(QString(patchFields[6]).replace(',', '.').toDouble(),
                    patch->geometry()->sizeInMetric() / (feet ? 4046.8564224 : 10000.0), 1e-5)
            << read;
    }
    // A cancelled export leaves none of its files and removes the folder it made.
    tillora::testing::LogCapture log(4);
    controller->doExport(QUrl::fromLocalFile(out + "/csvcancelled"), ".");
    QSignalSpy finished(exportUI::controllers::CsvControllerTestAccess::workflow(*controller), &Workflow::uiProcessFinished);
    emit ProgressService::instance()->progressCancelled();
    ASSERT_TRUE(finished.wait(120000));
    // The cancel races the export, which may have finished already. Only a run that did end as
    // cancelled is held to leaving nothing behind.
    if (exportUI::controllers::CsvControllerTestAccess::workflow(*controller)->report().result() == application::Result::CANCELLED) {
        EXPECT_FALSE(QFileInfo::exists(out + "/csvcancelled/Farm"));
        EXPECT_TRUE(log.contains("Export cancelled")) << log.text();
        EXPECT_FALSE(log.contains("CSV: Export cancelled")) << log.text();
    }
}

namespace {

// The statistics screen's controller as the screen makes it, with every listed layer checked.
std::unique_ptr<QObject> openCsvScreen(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.ExportUI\nExportCsvController {}", QUrl("qrc:/csv.qml"));
    std::unique_ptr<QObject> object(component.create());
    auto* controller = qobject_cast<exportUI::controllers::CsvController*>(object.get());
    if (!controller) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // Checking comes after creation, since the selector belongs to the controller. Annotations a
    // test adds later still count, as the cancel test uses.
    exportUI::controllers::CsvControllerTestAccess::layerSelector(*controller)->layersCheckableModel()->checkAll();
    return object;
}

// The steps by which a workflow moves the global progress bar, heard in the thread that reports
// them; `onStep` runs there too, with the steps so far.
class ProgressSteps {
public:
    explicit ProgressSteps(std::function<void(const std::vector<float>&)> onStep = {}) : react(std::move(onStep))
    {
        // The direct connection runs the handler in the thread that reports the step, so a test
        // can act between two rows of a running export. It captures this object, which therefore
        // has to outlive the run it watches; the destructor ends the connection.
        connection = QObject::connect(
            ProgressService::instance(), &ProgressService::requestIncrementProgress, ProgressService::instance(),
            [this](float step) {
                std::vector<float> now;
                {
                    // The lock covers only storing the step and taking a copy. `react` is called
                    // after it is released, since it may block on the GUI thread, which in turn
                    // may be calling all().
                    std::lock_guard lock(mutex);
                    steps.push_back(step);
                    now = steps;
                }
                if (react)
                    react(now);
            },
            Qt::DirectConnection);
    }
    ~ProgressSteps() { QObject::disconnect(connection); }
    std::vector<float> all() const
    {
        std::lock_guard lock(mutex);
        return steps;
    }

private:
    std::function<void(const std::vector<float>&)> react;
    QMetaObject::Connection connection;
    mutable std::mutex mutex;
    std::vector<float> steps;
};

// Runs `work` in the GUI thread and waits for it (from a worker thread).
void onGuiThread(std::function<void()> work)
{
    // The caller sleeps until the GUI thread has done the work, so the effect is in place before
    // the worker goes on. Called from the GUI thread itself it would wait for itself forever, and
    // the GUI thread must be running its event loop.
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::BlockingQueuedConnection);
}

} // namespace

// The annotation file moves the progress bar a step per annotation row (the ditch too, which the
// file leaves out), together half of the layer's share; its row of the layer file the other half.
TEST_F(ExportControllersTest, CsvStatisticsProgressMovesByAnnotationRow)
{
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    addPoint(*surface, "Benchmark", 1000, 300);
    addAnnotation(*surface, application::GeometryType::POLYGON, "Patch",
                  {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    addAnnotation(*surface, application::GeometryType::LINE, "Ditch", {{900, 200}, {1100, 400}});
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openCsvScreen(engine);
    auto* controller = qobject_cast<exportUI::controllers::CsvController*>(object.get());
    ASSERT_NE(controller, nullptr);
    // Made before the export starts, so that the very first step is heard.
    const ProgressSteps steps;
    controller->doExport(QUrl::fromLocalFile(out), ".");
    QSignalSpy finished(exportUI::controllers::CsvControllerTestAccess::workflow(*controller), &Workflow::uiProcessFinished);
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_EQ(exportUI::controllers::CsvControllerTestAccess::workflow(*controller)->report().result(), application::Result::SUCCESS);
    const std::vector<float> seen = steps.all();
    // More steps may follow the first four, which are those of the rows.
    ASSERT_GE(seen.size(), 4u);
    // One layer has the whole bar. Its three annotations, point, patch and ditch, share one half,
    // so each moves it by 0.5 / 3 = 1/6, and the layer's own row adds the other half in one step.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(seen[i], 1.0f / 6.0f, 1e-4f) << "row " << i;
    EXPECT_NEAR(seen[3], 0.5f, 1e-4f) << "the layer's row";
}

// A cancel while the annotation rows are written stops them: the rows after it wait for no
// statistics (the patch's, held back here, is never computed for the export), the export ends as
// cancelled at once and leaves no file; the project leaves the export state all the same.
TEST_F(ExportControllersTest, CsvStatisticsCancelStopsTheAnnotationRows)
{
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    AnnotationItem* point = addPoint(*surface, "Benchmark", 1000, 300);
    // The layer's and the point's statistics are known before the export.
    surface->requestStatistics();
    surface->requestAnnotationStatistics();
    surface->waitForAnnotationStatistics();
    for (AbstractAsyncStatistics* s : {surface->layerAsyncStatistics(), surface->layerAsyncStatisticsVisible()})
        if (s)
            s->waitForResult();
    ASSERT_TRUE(point->annotationAsyncStatistics() && point->annotationAsyncStatistics()->ready());
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openCsvScreen(engine);
    auto* controller = qobject_cast<exportUI::controllers::CsvController*>(object.get());
    ASSERT_NE(controller, nullptr);
    // The patch's statistics wait in the statistics pool until the gate opens.
    std::optional<GlobalPoolGate> statisticsPool;
    // This gate holds the pool of the statistics, not the global one in which workflows run their
    // steps. The export itself can therefore go on while any new statistics wait.
    statisticsPool.emplace(qtgenerics::services::BackgroundService::instance()->threadPool.data());
    // Added only after the gate has closed, so its statistics cannot have been computed
    // beforehand.
    AnnotationItem* patch = addAnnotation(*surface, application::GeometryType::POLYGON, "Patch",
                                          {{900, 200}, {900, 400}, {1100, 400}, {1100, 200}, {900, 200}});
    // The user cancels when the first row is done.
    const ProgressSteps steps([](const std::vector<float>& now) {
        // Only the first step triggers it. The worker that wrote the row waits until the cancel
        // has been delivered, so it is known before the second row, the patch's, is begun.
        if (now.size() == 1)
            onGuiThread([] { emit ProgressService::instance()->progressCancelled(); });
    });
    // The test puts the project into the export state itself, to see at the end that a cancelled
    // export brings it back to DEFAULT.
    open->project->setProjectState(application::ProjectState::EXPORT);
    controller->doExport(QUrl::fromLocalFile(out + "/cancelled"), ".");
    QSignalSpy finished(exportUI::controllers::CsvControllerTestAccess::workflow(*controller), &Workflow::uiProcessFinished);
    const bool ended = finished.wait(20000);
    // Read before the gate opens, because the patch's statistics would be computed soon afterwards
    // in any case.
    const bool patchComputed = patch->annotationAsyncStatistics() && patch->annotationAsyncStatistics()->ready();
    // Opened before the assertion, so that an export wrongly waiting for the patch can still
    // finish within the second wait. The test then fails with its message instead of hanging as
    // the fixture is torn down.
    statisticsPool.reset();
    ASSERT_TRUE(ended || finished.wait(120000));
    EXPECT_TRUE(ended) << "the export waited for the statistics of a row after the cancel";
    EXPECT_FALSE(patchComputed);
    EXPECT_EQ(exportUI::controllers::CsvControllerTestAccess::workflow(*controller)->report().result(), application::Result::CANCELLED);
    EXPECT_FALSE(QFileInfo::exists(out + "/cancelled/Farm"));
    EXPECT_EQ(open->project->projectState(), application::ProjectState::DEFAULT);
}

// The project closed while the files are written: they stay, the folder is shown, and the
// export ends as failed.
TEST_F(ExportControllersTest, CsvStatisticsFailsWhenTheProjectClosesMeanwhile)
{
    MeasurementSystemScope metres(application::MeasurementSystem::METRIC);
    surface->setDisplayName("Field DSM");
    surface->ownLayerItemsControllerPointer().get()->loadItemsModel();
    addPoint(*surface, "Benchmark", 1000, 300);
    QQmlEngine engine;
    const std::unique_ptr<QObject> object = openCsvScreen(engine);
    auto* controller = qobject_cast<exportUI::controllers::CsvController*>(object.get());
    ASSERT_NE(controller, nullptr);
    // The project closes with the last step, the layer's row (the fixture keeps the object).
    const ProgressSteps steps([](const std::vector<float>& now) {
        float sum = 0.0f;
        for (float step : now)
            sum += step;
        // Holds for one step only, the one that brings the sum to the full bar. With one point the
        // steps are 0.5 and 0.5: at the second the sum is 1.0 and was 0.5 before, so the project
        // closes. Any later step finds the sum before it already full. 0.999 allows for rounding
        // of the floats.
        if (sum > 0.999f && std::abs(sum - now.back()) < 0.999f)
            onGuiThread([] { ProjectService::instance()->unloadCurrentProject(); });
    });
    // Forgets folders opened while the project was set up, so the last entry checked below can
    // come only from this export.
    opened.clear();
    controller->doExport(QUrl::fromLocalFile(out), ".");
    QSignalSpy finished(exportUI::controllers::CsvControllerTestAccess::workflow(*controller), &Workflow::uiProcessFinished);
    ASSERT_TRUE(finished.wait(120000));
    // Checked first, because without the project really closed in time the results after it would
    // say nothing about this case.
    ASSERT_EQ(ProjectService::instance()->currentProject(), nullptr) << "the project was not closed";
    EXPECT_EQ(exportUI::controllers::CsvControllerTestAccess::workflow(*controller)->report().result(), application::Result::FAILED);
    // A failure of this kind differs from a cancel: both files are already complete, so they are
    // kept and their folder is still opened for the user.
    EXPECT_EQ(filesIn(out + "/Farm"), QStringList({"Field DSM-annotation-statistics.csv", "layer-statistics.csv"}));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(QDir::cleanPath(opened.last().toLocalFile()), QDir::cleanPath(out + "/Farm"));
}
