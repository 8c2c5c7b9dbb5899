/*
 * Exercises the back end that drives one operation layer and the service that creates such back
 * ends as the project's selection and state change. The fixture opens a project and adds layers
 * built from altered records. A test then either constructs a back end and calls initialize()
 * before using its parts, or constructs the service and steers it through the project's setters.
 * Results are read from signals, from the layer's record and through the test access struct. Image
 * work and deletions finish later, so tests wait for the manager or run posted events before
 * checking them.
 */
#include "TOperationTestAccess.h"
#include "ZonesStatisticsTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/GridSetupHandler.h"
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/services/MixpanelEventGenerator.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/MixpanelService.h"
#include "testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::services::MixpanelEventGenerator;
using tops::services::TOperationBackend;
using tops::services::TOperationService;

namespace {

// An open project (the current one) with storage, and operation layers added to it.
class OperationServiceTest : public ::testing::Test {
protected:
    // Runs the optional change on the record before the layer is constructed from it, so the layer
    // and the back ends built later start from the altered settings. An empty function leaves the
    // default record as it is.
    OperationLayer* addOperationLayer(const std::function<void(data::storage::Layer&)>& change = {})
    {
        auto record = operationRecord(200);
        if (change)
            change(*record);
        auto* layer = new OperationLayer(*record, project->imageManager());
        project->addLayer(layer);
        return layer;
    }

    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
};

TEST_F(OperationServiceTest, BackEndBuildsItsPartsForTheStoredGrid)
{
    auto* layer = addOperationLayer([](data::storage::Layer& record) {
        record.targetedOperationsSettings().gridSettings().setCellSize(12.5);
        record.targetedOperationsSettings().gridSettings().setRotation(30.0);
    });
    TOperationBackend backend(project, layer, provider);
    backend.initialize();
    ASSERT_NE(backend.gridSetupHandler(), nullptr);
    EXPECT_DOUBLE_EQ(backend.gridSetupHandler()->cellSize(), 12.5);
    EXPECT_DOUBLE_EQ(backend.gridSetupHandler()->rotation(), 30.0);
    ASSERT_NE(backend.gridRenderBackend(), nullptr);
    ASSERT_NE(backend.zonesGridImageManager(), nullptr);
    ASSERT_NE(backend.toolbarService(), nullptr);
    ASSERT_NE(tops::services::TOperationTestAccess::statisticsCalculator(backend), nullptr);
    // Work on the zone image may still be running after initialize(), so its width is read only
    // once the manager is idle. The image is as many pixels wide as the grid has cells.
    backend.zonesGridImageManager()->waitForIdle();
    EXPECT_EQ(backend.zonesGridImage()->width(), backend.gridDefinition()->numberOfCells());

    // A new cell size replaces the grid definition but not the parts.
    auto* renderer = backend.gridRenderBackend();
    auto* manager = backend.zonesGridImageManager();
    QSignalSpy gridChanged(&backend, &TOperationBackend::gridDefinitionChanged);
    backend.gridSetupHandler()->setCellSize(25.0);
    EXPECT_EQ(gridChanged.count(), 1);
    EXPECT_EQ(backend.gridRenderBackend(), renderer);
    EXPECT_EQ(backend.zonesGridImageManager(), manager);
    // A new cell size alone leaves the manager on its old grid definition. resetGridDefinition()
    // is the step that hands the new one over, and the manager takes it up asynchronously, hence
    // the wait for both the pointer and isApplying().
    EXPECT_NE(manager->gridDefinition(), backend.gridDefinition());
    backend.resetGridDefinition();
    ASSERT_TRUE(waitFor([&] { return manager->gridDefinition() == backend.gridDefinition() && !manager->isApplying(); }));
    manager->waitForIdle();
    EXPECT_EQ(backend.zonesGridImage()->width(), backend.gridDefinition()->numberOfCells());
}

TEST_F(OperationServiceTest, StatisticsSwitchEmitsOnChangeOnly)
{
    auto* layer = addOperationLayer();
    TOperationBackend backend(project, layer, provider);
    backend.initialize();
    QSignalSpy active(&backend, &TOperationBackend::statisticsActiveChanged);
    // Statistics start inactive, so setting false is no change and must stay silent, while the
    // following true emits once and also reaches the calculator.
    backend.setStatisticsActive(false);
    EXPECT_EQ(active.count(), 0);
    backend.setStatisticsActive(true);
    EXPECT_EQ(active.count(), 1);
    EXPECT_TRUE(ZonesStatisticsTestAccess::active(*tops::services::TOperationTestAccess::statisticsCalculator(backend)));
}

TEST_F(OperationServiceTest, FinishEditingStoresTheGridSetup)
{
    auto* layer = addOperationLayer();
    TOperationBackend backend(project, layer, provider);
    backend.initialize();
    backend.startEditing();
    backend.gridSetupHandler()->setCellSize(7.0);
    backend.gridSetupHandler()->setRotation(12.0);
    backend.finishEditing();
    const auto& stored = layer->record().targetedOperationsSettings().gridSettings();
    EXPECT_DOUBLE_EQ(stored.cellSize(), 7.0);
    EXPECT_DOUBLE_EQ(stored.rotation(), 12.0);
}

TEST_F(OperationServiceTest, CancelWithoutStartLeavesTheRotation)
{
    auto* layer = addOperationLayer([](data::storage::Layer& record) {
        record.targetedOperationsSettings().gridSettings().setCellSize(10.0);
        record.targetedOperationsSettings().gridSettings().setRotation(25.0);
    });
    TOperationBackend backend(project, layer, provider);
    backend.initialize();
    backend.cancelEditing(); // an export page going away without having started
    EXPECT_DOUBLE_EQ(backend.gridSetupHandler()->rotation(), 25.0);
    // Finishing must still leave 25 in the record, which shows that the cancel without a start put
    // no default rotation into the handler.
    backend.finishEditing();
    EXPECT_DOUBLE_EQ(layer->record().targetedOperationsSettings().gridSettings().rotation(), 25.0);

    // With a start, cancelling has a value to go back to: 25 is remembered, 40 is set, and the
    // cancel returns the handler to 25.
    backend.startEditing();
    backend.gridSetupHandler()->setRotation(40.0);
    backend.cancelEditing();
    EXPECT_DOUBLE_EQ(backend.gridSetupHandler()->rotation(), 25.0);
}

TEST_F(OperationServiceTest, ProjectStatesOutsideTheMapStopTheTool)
{
    auto* layer = addOperationLayer();
    TOperationBackend backend(project, layer, provider);
    backend.initialize();
    backend.toolbarService()->setAction(tops::common::ToolbarAction::BRUSH);
    project->setProjectState(application::ProjectState::COMPARE);
    EXPECT_EQ(backend.toolbarService()->action(), tops::common::ToolbarAction::BRUSH);
    // Comparison kept the brush, but a trip through DEFAULT back to TARGETED_OPERATION ends with
    // no tool. The action is read after both changes, so the test leaves open which of the two
    // drops it.
    project->setProjectState(application::ProjectState::DEFAULT);
    project->setProjectState(application::ProjectState::TARGETED_OPERATION);
    EXPECT_EQ(backend.toolbarService()->action(), tops::common::ToolbarAction::NONE);
}

TEST_F(OperationServiceTest, ServiceFollowsTheSelectedLayers)
{
    auto* first = addOperationLayer();
    auto* second = addOperationLayer();
    TOperationService service(provider);
    QSignalSpy backendChanged(&service, &TOperationService::backendChanged);
    QSignalSpy rightChanged(&service, &TOperationService::comparisonModeBackendChanged);

    project->setSelectedLayer(first->id());
    ASSERT_NE(service.backend(), nullptr);
    EXPECT_EQ(tops::services::TOperationTestAccess::layer(*service.backend()), first);
    // A QPointer turns null when its object is deleted, which lets the later check tell whether
    // the back end is still alive.
    QPointer<TOperationBackend> left = service.backend();

    // The same layer on the right shares the left back end.
    project->setRightMapSelectedLayer(first->id());
    EXPECT_EQ(service.comparisonModeBackend(), left.data());
    // Another layer gets its own, and the shared one stays.
    project->setRightMapSelectedLayer(second->id());
    ASSERT_NE(service.comparisonModeBackend(), nullptr);
    EXPECT_NE(service.comparisonModeBackend(), left.data());
    EXPECT_EQ(tops::services::TOperationTestAccess::layer(*service.comparisonModeBackend()), second);
    // Runs pending deleteLater() calls now. Without this, a back end scheduled for deletion by
    // mistake would still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(left.isNull());

    // Selecting the same layer again makes a new back end.
    project->setRightMapSelectedLayer(first->id());
    const int before = backendChanged.count();
    project->setSelectedLayer(first->id());
    // An empty selection lies between two selections of the same layer, so the last call is a real
    // change. The count only has to grow, as the number of signals from the three calls is left
    // open.
    project->setSelectedLayer({});
    project->setSelectedLayer(first->id());
    EXPECT_GT(backendChanged.count(), before);
    EXPECT_NE(service.backend(), nullptr);
    EXPECT_GE(rightChanged.count(), 3);
}

// Only the operation layer a map shows gets a back end: another operation layer of the list has none.
TEST_F(OperationServiceTest, OnlyTheSelectedOperationLayerGetsABackEnd)
{
    auto* first = addOperationLayer();
    auto* second = addOperationLayer();
    TOperationService service(provider);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.backend(), nullptr);
    project->setSelectedLayer(first->id());
    QCoreApplication::processEvents();
    ASSERT_NE(service.backend(), nullptr);
    EXPECT_EQ(tops::services::TOperationTestAccess::layer(*service.backend()), first);
    // Back ends are children of the service, so a single child means the second layer got none
    // although it is in the project.
    EXPECT_EQ(service.findChildren<TOperationBackend*>().size(), 1);
    project->setSelectedLayer(second->id());
    QCoreApplication::processEvents();
    ASSERT_NE(service.backend(), nullptr);
    EXPECT_EQ(tops::services::TOperationTestAccess::layer(*service.backend()), second);
}

TEST_F(OperationServiceTest, DroppingTheSharedLeftBackEndClearsTheRightToo)
{
    auto* layer = addOperationLayer();
    TOperationService service(provider);
    project->setSelectedLayer(layer->id());
    project->setRightMapSelectedLayer(layer->id());
    ASSERT_EQ(service.comparisonModeBackend(), service.backend());
    // Created after both selections so that it counts only the drop. Both sides share one back
    // end, and its loss must reach the right side as exactly one signal.
    QSignalSpy rightChanged(&service, &TOperationService::comparisonModeBackendChanged);
    emit layer->layerIsGoingToBeRemoved();
    EXPECT_EQ(service.backend(), nullptr);
    EXPECT_EQ(service.comparisonModeBackend(), nullptr);
    EXPECT_EQ(rightChanged.count(), 1);
}

TEST_F(OperationServiceTest, CreationBackEndExistsOnlyInTheOperationState)
{
    int made = 0;
    // The factory is a static setting of the service and captures a local counter by reference. It
    // is cleared at the end of the test, or a later service would call into a dead variable.
    tops::services::TOperationTestAccess::setCreationBackendFactory([&made](const std::shared_ptr<Project>&) {
        ++made;
        return new tops::services::CreateOperationBackend;
    });
    TOperationService service(provider);
    QSignalSpy changed(&service, &TOperationService::createOperationBackendChanged);
    project->setProjectState(application::ProjectState::TARGETED_OPERATION);
    QPointer<QObject> first = service.createOperationBackend();
    ASSERT_FALSE(first.isNull());
    project->setProjectState(application::ProjectState::DEFAULT);
    EXPECT_FALSE(first.isNull()); // it may be delivering the signal that changed the state
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(service.createOperationBackend(), nullptr);
    project->setProjectState(application::ProjectState::TARGETED_OPERATION);
    EXPECT_NE(service.createOperationBackend(), nullptr);
    // Created, dropped, created again: the factory runs for the two creations, and the signal
    // reports all three changes.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(changed.count(), 3);
    tops::services::TOperationTestAccess::setCreationBackendFactory({});
}

TEST_F(OperationServiceTest, EditingEventReportsTheToolsUsed)
{
    auto* layer = addOperationLayer();
    // The generator looks up the selected layer, so the selection has to be in place before
    // initialize() creates it.
    project->setSelectedLayer(layer->id());
    TOperationBackend backend(project, layer, provider);
    QList<QMultiMap<QString, QVariant>> events;
    QList<QString> names;
    auto connection = QObject::connect(MixpanelService::instance(), &MixpanelService::eventReceived,
                                       [&](const QString& name, const QMultiMap<QString, QVariant>& properties) {
                                           names << name;
                                           events << properties;
                                       });
    backend.initialize();
    backend.toolbarService()->undo(); // nothing to undo: no use recorded
    // Stands for a real undo: the signal is what marks the tool as used, so it is emitted directly
    // instead of building up history first.
    emit backend.toolbarService()->undoToolUsed();
    backend.toolbarService()->setColorset(application::ColorMode::GLOW);
    backend.toolbarService()->setColorset(application::ColorMode::GRAYSCALE);
    backend.initialize(); // a new generator: the previous one reports
    QCoreApplication::processEvents();
    // The back end was declared before the two lists and is destroyed after them, so the
    // connection must end here, or an event sent during its destruction would write into destroyed
    // lists.
    QObject::disconnect(connection);
    const int index = names.indexOf("TOPS_LAYER_EDITED");
    ASSERT_GE(index, 0) << names.join(",").toStdString();
    const auto& properties = events.at(index);
    EXPECT_TRUE(properties.value("TOPS_UNDO_USED").toBool());
    EXPECT_FALSE(properties.value("TOPS_BRUSH_USED").toBool());
    EXPECT_EQ(properties.value("LAYER_ID").toString(), layer->id().toString(QUuid::WithoutBraces));
}

// Without a selected operation layer the editing generator says so at error level and never reports.
TEST_F(OperationServiceTest, EditingGeneratorWithoutOperationLayerSaysSoAtErrorLevel)
{
    project->setSelectedLayer({});
    tillora::testing::LogCapture log(corv::log::Error);
    {
        // The inner scope destroys the generator before the log is read, so lines from its
        // destruction are captured as well.
        MixpanelEventGenerator generator(nullptr);
    }
    EXPECT_TRUE(log.contains("MixpanelEventGenerator: Could not find a selected layer or selected layer type is not "
                             "targeted operation layer."))
        << log.text();
}

// The export event's averaged rate and total amount are the metric unit functions' values.
TEST(MixpanelEventGeneratorTest, ReportedRatesAndAmounts)
{
    using tops::common::PrescriptionUnit;
    // The volume rate is multiplied by 10,000,000: 0.0012345 gives 12345. The weight rate is
    // multiplied by 10,000 and then rounded to two decimals: 12.345 gives 12.35.
    EXPECT_DOUBLE_EQ(utils::metricRatePerHectare(PrescriptionUnit::VOLUME, 0.0012345, 2), 12345.0);
    EXPECT_DOUBLE_EQ(utils::metricRatePerHectare(PrescriptionUnit::WEIGHT, 0.0012345, 2), 12.35);
    // Volume amounts grow by a factor of 1000, from 2.5 to 2500, while pieces pass unchanged.
    EXPECT_DOUBLE_EQ(utils::metricAmount(PrescriptionUnit::VOLUME, 2.5), 2500.0);
    EXPECT_DOUBLE_EQ(utils::metricAmount(PrescriptionUnit::PIECES, 2.5), 2.5);
}

} // namespace
