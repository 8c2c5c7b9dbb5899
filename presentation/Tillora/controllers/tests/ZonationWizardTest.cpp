// The targeted-operation creation sidebar's controllers with their real back ends over a copy of
// EX_DSM1: the creation controller ticks the field, the zonation settings controller answers the
// wizard's zonation steps, recomputes in the background and collapses bursts of changes.
#include "MultiStateControllerTestAccess.h"
#include "tellan/controllers/MultiStateControllers.h"
#include "tellan/controllers/ZonationSettingsController.h"
#include <QTest>

#include "BoundaryItemsFixture.h"
#include "MultiStateBackendTestAccess.h"
#include "OperationLayerFixture.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/HistogramLegendData.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/project/LayerService.h"
#include "targeted_operations/TOpsSettings.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QFile>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <cmath>

#include "ZonationSettingsControllerTestAccess.h"


using namespace tops_test;
using tellan::controllers::CreateOperationController;
using tellan::controllers::ZonationSettingsController;
using tops::common::CreateOperationPageState;
using tops::common::OperationFillingType;
using tops::services::CreateOperationBackend;
using tops::services::TOperationService;

namespace tops::services {
// The zonation parameters the wizard holds, which only the tests read.
struct CreateOperationBackendTestAccess {
    static const ZonationParameters& zonationParameters(const CreateOperationBackend& wizard)
    {
        return wizard.zonationParameters();
    }
};
} // namespace tops::services

namespace {

// Holds every thread of Qt's shared pool until destroyed: work started meanwhile waits for a thread.
class PoolHold {
public:
    PoolHold()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        threads = pool->maxThreadCount();
        for (int i = 0; i < threads; ++i)
            pool->start([gates = gates] {
                gates->started.release();
                gates->release.acquire();
            });
        held = gates->started.tryAcquire(threads, 60000);
    }
    ~PoolHold() { gates->release.release(threads); }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;
    bool holding() const { return held; }

private:
    struct Gates {
        QSemaphore started, release;
    };
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
    int threads = 0;
    bool held = false;
};

class ZonationWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!dsm)
            GTEST_SKIP() << "shared data not available";
        GDALAllRegister();
        previousCellSize = tops::common::TOpsSettings::instance()->cellSize();
        tops::common::TOpsSettings::instance()->setCellSize(1.0);
        const QString data = ApplicationPaths::projectsDataPath();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), data + "EX_DSM1.tif"));
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(QStringLiteral("Surface"));
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
        record.setFileName(QStringLiteral("EX_DSM1.tif"));
        record.setColorMapRange(330.0, 332.0);
        base = qobject_cast<ImageLayer*>(LayerService::instance().createLayer(data, record, project->imageManager()).layer);
        ASSERT_NE(base, nullptr);
        project->addLayer(base);
        project->setSelectedLayer(base->id());
        const auto image = project->imageManager()->geoTiffImage(base->id());
        ASSERT_NE(image, nullptr);
        transform = image->geoImageTransform();
        // One field over the surface model in the project's boundary layer.
        project->createBoundaryBackend();
        auto* items = qobject_cast<LayerItemsModel*>(project->boundaryLayer()->layerItemsModel());
        ASSERT_NE(items, nullptr);
        boundarytest::addPixelRectangle(items, transform, 100.0, 300.0, 500.0, 1800.0, QStringLiteral("Field"));
    }
    void TearDown() override
    {
        if (dsm)
            tops::common::TOpsSettings::instance()->setCellSize(previousCellSize);
    }

    // Starts the wizard with the sidebar's two controllers bound and walks it to the histogram step.
    void startToHistogram()
    {
        project->setProjectState(application::ProjectState::TARGETED_OPERATION);
        wizard = qobject_cast<CreateOperationBackend*>(service.createOperationBackend());
        ASSERT_FALSE(wizard.isNull());
        creation = std::make_unique<CreateOperationController>();
        creation->setBackend(wizard);
        ASSERT_NE(creation->boundariesObstaclesController(), nullptr);
        zonation = std::make_unique<ZonationSettingsController>();
        zonation->setCreationBackend(wizard);
        zonation->setBoundariesObstaclesController(creation->boundariesObstaclesController());
        EXPECT_EQ(project->customProperties()->value("zonationSettingsController").value<QObject*>(), zonation.get());

        creation->setFillingType(OperationFillingType::ZONATION);
        wizard->goToNextState();
        ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
        EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*creation)->mode(), 0) << "the layer step follows the layer";
        ASSERT_EQ(MultiStateBackendTestAccess::selectedBoundaryItems(*wizard).size(), 1) << "the only field is ticked and handed over";
        wizard->goToNextState();
        ASSERT_TRUE(waitFor([&] { return wizard->operationLayer() != nullptr; }, 60000));
        ASSERT_NE(wizard->tOperationBackend(), nullptr);
        zonation->setGridSetupHandler(wizard->tOperationBackend()->gridSetupHandler());
        zonation->setColorMapData(base->colorMapData());
        wizard->setLayerName(QStringLiteral("Zones"));
        wizard->goToNextState();
        ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::GRID_SETUP));
        EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*creation)->mode(), 2) << "grid step zoomed once";
        wizard->goToNextState();
        ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::HISTOGRAM_SETUP));
    }

    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    operation::OperationModule module;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_zonation_wizard_provider")};
    TOperationService service{provider};
    std::optional<std::filesystem::path> dsm;
    double previousCellSize = 0.0;
    ImageLayer* base = nullptr;
    corv::geoimage::GeoImageTransform transform;
    QPointer<CreateOperationBackend> wizard;
    std::unique_ptr<CreateOperationController> creation;
    std::unique_ptr<ZonationSettingsController> zonation;
};

} // namespace

TEST_F(ZonationWizardTest, ZonesArePrecalculatedPreviewedAndBurstsCollapse)
{
    startToHistogram();
    ASSERT_FALSE(HasFatalFailure());
    // The index range is the layer's colour range, both ends rounded up to thousandths.
    ColorMapData* colors = base->colorMapData();
    EXPECT_DOUBLE_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::indexMinValue(*zonation), std::ceil(colors->userSetMinValue() * 1000.0) / 1000.0);
    EXPECT_DOUBLE_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::indexMaxValue(*zonation), std::ceil(colors->userSetMaxValue() * 1000.0) / 1000.0);
    EXPECT_LT(tellan::controllers::ZonationSettingsControllerTestAccess::indexMinValue(*zonation), tellan::controllers::ZonationSettingsControllerTestAccess::indexMaxValue(*zonation));

    // The histogram step: the first computation, then the wizard moves on.
    QSignalSpy succeeded(zonation.get(), &ZonationSettingsController::calculationSucceeded);
    wizard->goToNextState();
    ASSERT_TRUE(waitFor([&] { return succeeded.count() > 0; }, 60000));
    EXPECT_EQ(wizard->currentState(), int(CreateOperationPageState::EXCLUSION_SETUP));
    EXPECT_GT(zonation->maxExclusionPixels(), 1u);

    // Opening the zonation panel recomputes and answers once the zone grid has been redrawn.
    wizard->goToNextState();
    EXPECT_TRUE(wizard->zonationSettingsVisible());
    ASSERT_TRUE(waitFor([&] { return succeeded.count() > 1; }, 60000));
    EXPECT_EQ(wizard->currentState(), int(CreateOperationPageState::ZONATION_SETUP));
    EXPECT_TRUE(zonation->histogramLegendData()->hasHistogram());
    EXPECT_EQ(zonation->ranges().size(), 6) << "five zones, six boundaries";
    EXPECT_EQ(zonation->lineRanges().size(), 4);
    EXPECT_NEAR(zonation->ranges().first().toDouble(), zonation->histogramMinValue(), 1e-3);

    // A burst of 200 changes collapses: only the running update and the newest waiting one exist,
    // so the burst runs two updates, not one per change. Every thread of Qt's shared pool is held
    // while the burst reaches the queue, so that its first update is still running (waiting for a
    // thread) when the others arrive, however the machine schedules the threads.
    tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
    QCoreApplication::processEvents();
    const int before = tellan::controllers::ZonationSettingsControllerTestAccess::updatesRun(*zonation);
    {
        PoolHold hold;
        ASSERT_TRUE(hold.holding()) << "Qt's shared pool never gave all its threads";
        for (int i = 0; i < 200; ++i)
            zonation->setNumberOfRates(i % 2 ? 6u : 2u);
        zonation->setNumberOfRates(4);
        // The changes reach the queue through queued calls.
        QCoreApplication::processEvents();
        EXPECT_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::updatesRun(*zonation) - before, 0) << "no update ran while the pool was held";
    }
    ASSERT_TRUE(waitFor([&] {
        tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
        return zonation->ranges().size() == 5;
    }, 60000));
    EXPECT_EQ(tellan::controllers::ZonationSettingsControllerTestAccess::updatesRun(*zonation) - before, 2) << "the waiting changes are replaced, not queued";
    ASSERT_TRUE(waitFor([&] { return tops::services::CreateOperationBackendTestAccess::zonationParameters(*wizard).numberOfZones == 4; }, 10000));

    // Hand-adjusted brackets: a wrong order blocks the layer, a fixed one frees it again.
    zonation->setBinGenerationMode(zonation::BinGenerationMode::MANUAL);
    ASSERT_TRUE(waitFor([&] {
        tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
        return zonation->ranges().size() == 5;
    }, 60000));
    const double second = zonation->ranges().at(2).toDouble();
    zonation->updateManualIndex(1, second + 0.01);
    EXPECT_EQ(zonation->manualIndexError(), 2);
    EXPECT_FALSE(zonation->canCreateLayer());
    zonation->updateManualIndex(1, second - 0.01);
    EXPECT_EQ(zonation->manualIndexError(), -1);
    EXPECT_TRUE(zonation->canCreateLayer());

    // The last step waits for the final redraw, then the layer joins the project with its zones:
    // closing the panel zones the cells again instead of showing the cells only.
    const QUuid id = wizard->operationLayer()->id();
    QPointer<tops::services::TOperationBackend> operation = wizard->tOperationBackend();
    tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
    QCoreApplication::processEvents();
    wizard->goToNextState();
    // The wizard ends by leaving the targeted-operation state once the layer has joined.
    ASSERT_TRUE(waitFor(
        [&] { return wizard.isNull() || project->projectState() != application::ProjectState::TARGETED_OPERATION; },
        60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(project->layer(id), nullptr);
    EXPECT_TRUE(tellan::controllers::MultiStateControllerTestAccess::exitHandled(*creation)) << "the overlay came back when the wizard ended";
    // The back end of the now selected layer loads the stored zone grid in the background.
    std::map<int, int> cells;
    int zoned = 0;
    waitFor([&] {
        tops::services::TOperationBackend* shown = service.backend() ? service.backend() : operation.data();
        const auto zoneImage = shown ? shown->zonesGridImage() : nullptr;
        cells.clear();
        zoned = 0;
        for (int y = 0; zoneImage && y < zoneImage->height(); ++y)
            for (int x = 0; x < zoneImage->width(); ++x)
                ++cells[qGray(zoneImage->pixel(x, y))];
        for (int zone = 1; zone <= 4; ++zone)
            zoned += cells[zone];
        return zoned > 0;
    }, 20000);
    EXPECT_GT(zoned, 0) << "the layer keeps the zones of the panel, not empty cells only";
    for (const auto& [value, count] : cells)
        EXPECT_TRUE(value <= 4 || value >= 250) << "cell value " << value << " beyond the four chosen zones";
}

TEST_F(ZonationWizardTest, ResetToDefaultFoldsThePanelBoxAndStopsTheStatistics)
{
    startToHistogram();
    ASSERT_FALSE(HasFatalFailure());
    tops::services::ZonationParameters parameters;
    parameters.numberOfZones = 3;
    wizard->setZonationParameters(parameters);
    ASSERT_FALSE(wizard->slideOutBoxCollapsed());
    ASSERT_TRUE(wizard->slideOutBoxActive());
    ASSERT_TRUE(wizard->tOperationBackend()->statisticsActive());
    zonation->setNumberOfRates(3);
    zonation->resetToDefault();
    EXPECT_EQ(zonation->numberOfRates(), 5u);
    EXPECT_TRUE(wizard->slideOutBoxCollapsed());
    EXPECT_FALSE(wizard->slideOutBoxActive());
    EXPECT_FALSE(wizard->tOperationBackend()->statisticsActive());
}

TEST_F(ZonationWizardTest, EmptyIndexRangeReportsTheFailure)
{
    startToHistogram();
    ASSERT_FALSE(HasFatalFailure());
    // A colour map whose range is one value: nothing can be zoned, and the service answers neither way.
    ColorMapData flat(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                      application::ColorMapOutOfBoundsMode::TRANSPARENT, {331.0, 331.0});
    zonation->setColorMapData(&flat);
    QSignalSpy failed(zonation.get(), &ZonationSettingsController::creationFailed);
    QSignalSpy succeeded(zonation.get(), &ZonationSettingsController::calculationSucceeded);
    zonation->precalculateZonation();
    EXPECT_EQ(failed.count(), 1) << "the panel learns the outcome";
    QTest::qWait(500);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(succeeded.count(), 0);
    zonation->setColorMapData(base->colorMapData());
    zonation->setNumberOfRates(0);
    zonation->precalculateZonation();
    EXPECT_EQ(failed.count(), 2);
    QTest::qWait(500);
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(succeeded.count(), 0);
}
