/*
 * Tests the controller behind the export panel, from its defaults without a project to a shapefile
 * export written into a temporary folder. An OpenProject builds a selected operation layer and
 * makes its project the current one in ProjectService, and the controllers read their layer from
 * that shared state. The test access structs let a test look past the controller's properties at
 * the export service and summary it holds. Exports and background checks finish through Qt's event
 * loop, so those tests wait for a signal before they judge the results.
 */
#include "ExportOperationController.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "core/FileService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/TOpsExportService.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "FileServiceTestAccess.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using tellan::controllers::ExportOperationController;

namespace tellan::controllers {
// Reads what the controller holds after an export, so a test can check what was handed on and not
// only what the panel's properties show.
struct ExportOperationControllerTestAccess {
    // The controller keeps ownership: the pointer is borrowed and is null as long as no export has
    // created a service.
    static tops::services::TOpsExportService* lastExportService(const ExportOperationController& controller)
    {
        return controller.exportService.get();
    }
    // A reference into the controller, not a snapshot: fields read after the export has finished
    // show the finished state. It must not outlive the controller.
    static const tops::services::OperationExportSummary& lastExportSummary(const ExportOperationController& controller)
    {
        return controller.exportSummary;
    }
};
} // namespace tellan::controllers
using tellan::controllers::ExportOperationControllerTestAccess;

namespace tops::services {
// Opens up the request the service works from: the export type and the destination path that the
// controller chose.
struct TOpsExportServiceTestAccess {
    static const tops::entities::TOpsExportData& exportData(const TOpsExportService& service) { return service.exportData(); }
};
} // namespace tops::services
using tops::services::TOpsExportServiceTestAccess;
using tops::common::ExportFormat;
using tops::common::ExportTarget;

namespace {

// Builds the stored record an OperationLayer is made from. The uuid is new on each call, so layers
// from two calls do not share an identity.
std::unique_ptr<data::storage::Layer> operationRecord(const QString& name, QList<data::storage::PrescriptionRate> rates)
{
    auto record = std::make_unique<data::storage::Layer>();
    record->setUuid(QUuid::createUuid());
    record->setDisplayName(name);
    record->setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record->setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
    // Just a name in the record: nothing here creates such a file.
    record->setFileName(QStringLiteral("base.tif"));
    record->targetedOperationsSettings().setPrescriptionRates(rates);
    record->targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::RED_GREEN));
    return record;
}

// An open project holding one operation layer, selected.
struct OpenProject {
    // Declared first so that it is destroyed last: the project keeps a pointer to it through its
    // dependencies, and the destructor body lets go of the project before the members go.
    BusyStateController busy{0};
    // Borrowed: ProjectService owns the project from the end of the constructor on, so this is
    // usable only while the project stays current.
    Project* project = nullptr;
    // Kept here because the layer is constructed from this record by reference.
    std::unique_ptr<data::storage::Layer> record;

    // The default is a single rate, for tests in which the number of rates does not matter; tests
    // of the rate limits pass their own list.
    explicit OpenProject(const QString& layerName, QList<data::storage::PrescriptionRate> rates = {{0, 1e-5}})
        : record(operationRecord(layerName, std::move(rates)))
    {
        ProjectDependencies dependencies;
        dependencies.busyStateController = &busy;
        auto owned = Project::createEmptyProject(QUuid::createUuid(), "Export project", dependencies);
        owned->finishLoading(application::ProjectState::DEFAULT);
        // Taken before ownership moves away below, since the unique pointer is empty after the
        // move.
        project = owned.get();
        auto* layer = new OperationLayer(*record, nullptr);
        project->addLayer(layer);
        // The layer is added and selected before the project becomes current, so a controller
        // created after this constructor finds the selection in place.
        project->selectAndCenterLayer(layer->id());
        ProjectService::instance()->setCurrentProject(std::move(owned));
    }
    // Takes the project out of the shared service so that the next test starts without one. This
    // body runs before the busy controller and the record are destroyed.
    ~OpenProject() { ProjectService::instance()->setCurrentProject(nullptr); }
};

} // namespace

// Without a layer the getters must answer with defaults instead of failing: target XAG, the
// zero-rate zone switched on, no excess of rates, and no valid name because there is no layer to
// take it from. An export request must end before a service is created.
TEST(ExportOperationController, WithoutProjectEverythingIsQuiet)
{
    ExportOperationController controller;
    EXPECT_EQ(controller.selectedLayer(), nullptr);
    EXPECT_EQ(controller.exportZoneData(), nullptr);
    EXPECT_EQ(controller.exportTarget(), ExportTarget::XAG);
    EXPECT_TRUE(controller.addZeroRateZone());
    EXPECT_FALSE(controller.xagTooManyRates());
    EXPECT_FALSE(controller.eavisionValidExportName());
    controller.exportOperation(QUrl::fromLocalFile("/nonexistent"));
    EXPECT_EQ(ExportOperationControllerTestAccess::lastExportService(controller), nullptr) << "no layer, no export";
}

// No selected operation layer gives null with the error line; a selected one gives the layer, quietly.
TEST(ExportOperationController, SelectedLayerSaysAtErrorLevelWhenThereIsNone)
{
    const std::string line = "ExportOperationController: Cannot extract OperationLayer.";
    {
        ExportOperationController controller;
        // Capture begins after the controller is built, so a line logged by the constructor does
        // not count: the error has to come from the getter itself.
        tillora::testing::LogCapture log(corv::log::Error);
        EXPECT_EQ(controller.selectedLayer(), nullptr);
        EXPECT_TRUE(log.contains(line)) << log.text();
    }
    OpenProject open(QStringLiteral("South field"));
    ExportOperationController controller;
    tillora::testing::LogCapture log(corv::log::Error);
    EXPECT_NE(controller.selectedLayer(), nullptr);
    EXPECT_FALSE(log.contains(line)) << log.text();
}

// The disclaimer is off only when the settings list the disclaimer itself, without a version;
// another dialog's entry or the disclaimer's with a version leaves it on.
TEST(ExportOperationController, DisclaimerIsOffOnlyWhenTheSettingsListIt)
{
    // The settings object is shared and the entries add up, so all three near misses are in the
    // list together when the first expectation runs.
    auto* settings = ApplicationSettings::instance();
    settings->disableDialog(application::OverlayControllerDialog::RELEASE_NOTES);
    settings->disableDialog(application::OverlayControllerDialog::EXPORT_TOPS_DISCLAIMER, QStringLiteral("2.0"));
    // Differs from the real key only in letter case, so the lookup has to be case-sensitive for
    // the disclaimer to stay on.
    settings->addToDisabledList(QStringLiteral("dlg_export_tops_disclaimer"));
    EXPECT_FALSE(ExportOperationController().disclaimerDialogDisabled());
    settings->disableDialog(application::OverlayControllerDialog::EXPORT_TOPS_DISCLAIMER);
    EXPECT_TRUE(settings->isInDisabledList(QStringLiteral("dlg_EXPORT_TOPS_DISCLAIMER")));
    EXPECT_TRUE(ExportOperationController().disclaimerDialogDisabled());
}

// Setting a value that is already there must stay silent, otherwise bindings in the panel would be
// evaluated again for nothing.
TEST(ExportOperationController, SettersNotifyOnlyOnChange)
{
    ExportOperationController controller;
    QSignalSpy target(&controller, &ExportOperationController::exportTargetChanged);
    QSignalSpy continueVisible(&controller, &ExportOperationController::isContinueButtonVisibleChanged);
    QSignalSpy cell(&controller, &ExportOperationController::cellSizeChanged);
    // XAG is the starting target, so this call changes nothing.
    controller.setExportTarget(ExportTarget::XAG);
    EXPECT_EQ(target.size(), 0);
    controller.setExportTarget(ExportTarget::HARDI);
    EXPECT_EQ(target.size(), 1);
    // At least one and not exactly one: the button's visibility depends on more than the target,
    // and a repeated notification does no harm.
    EXPECT_GE(continueVisible.size(), 1);
    EXPECT_FALSE(controller.isContinueButtonVisible());
    EXPECT_TRUE(controller.isExportButtonVisible());
    controller.setCellSize(2.5);
    // The second call with 2.5 is the one under test: the spy must still count one signal.
    controller.setCellSize(2.5);
    EXPECT_EQ(cell.size(), 1);
    EXPECT_FALSE(controller.learnMoreLinkVisible() == false);
    // HARDI has a help link and AGRIFAC has none, so after the switch both the visibility flag and
    // the link itself have to be empty or off.
    controller.setExportTarget(ExportTarget::AGRIFAC);
    EXPECT_FALSE(controller.learnMoreLinkVisible());
    EXPECT_TRUE(controller.learnMoreLink().isEmpty());
}

TEST(ExportOperationController, SelectedLayerGivesTheZoneTableAndTheRateLimits)
{
    // Four rates are one more than XAG accepts and three more than HYLIO accepts, so one project
    // trips both limits.
    OpenProject open(QStringLiteral("North field"), {{0, 1e-5}, {1, 2e-5}, {2, 3e-5}, {3, 4e-5}});
    ExportOperationController controller;
    ASSERT_NE(controller.selectedLayer(), nullptr);
    ASSERT_NE(controller.exportZoneData(), nullptr);
    EXPECT_EQ(controller.exportZoneData()->prescriptionRatesCount(), 4);
    controller.setExportFormat(ExportFormat::JSON);
    EXPECT_TRUE(controller.xagTooManyRates());
    // Too many rates disable the button that the current target uses: continue for XAG with JSON
    // here, export for HYLIO below.
    EXPECT_FALSE(controller.isContinueButtonEnabled());
    controller.setExportTarget(ExportTarget::HYLIO);
    EXPECT_TRUE(controller.hylioTooManyRates());
    EXPECT_FALSE(controller.isExportButtonEnabled());
    // The name check looks at the layer's name alone: "North field" passes although the target is
    // HYLIO at this point.
    EXPECT_TRUE(controller.eavisionValidExportName());
}

TEST(ExportOperationController, ExportWritesIntoTheChosenFolderAndClearsTheZeroRateOption)
{
    OpenProject open(QStringLiteral("South"));
    QList<QUrl> opened;
    // Records the folders the export wants to show instead of opening them on the desktop. The
    // lambda refers to the local list, so it has to be removed again before the list goes out of
    // scope.
    fileService::setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    ExportOperationController controller;
    controller.setExportTarget(ExportTarget::JOHNDEERE);
    QTemporaryDir destination;
    controller.exportOperation(QUrl::fromLocalFile(destination.path()));
    // The option was on by default; starting the export for this target switches it off, before
    // the files are written.
    EXPECT_FALSE(controller.addZeroRateZone());
    ASSERT_NE(ExportOperationControllerTestAccess::lastExportService(controller), nullptr);
    // The test sets no format, so choosing JOHNDEERE must be enough to arrive at the shapefile
    // type.
    EXPECT_EQ(TOpsExportServiceTestAccess::exportData(*ExportOperationControllerTestAccess::lastExportService(controller)).exportType, tops::common::JOHNDEERE_SHAPEFILE);
    EXPECT_EQ(TOpsExportServiceTestAccess::exportData(*ExportOperationControllerTestAccess::lastExportService(controller)).destinationPath, destination.path());
    // The spy can only be attached now because the service does not exist before the export
    // starts. This relies on the finish being signalled later from the event loop: a signal sent
    // inside exportOperation would be missed and the wait would run out.
    QSignalSpy finished(ExportOperationControllerTestAccess::lastExportService(controller), &tops::services::TOpsExportService::exportFinished);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(ExportOperationControllerTestAccess::lastExportSummary(controller).format, ExportFormat::SHAPEFILE);
    // The path is built from the chosen folder, the project name, "Rx" and the layer name with a
    // suffix: layer "South" gives South_Rx.shp.
    EXPECT_TRUE(QFile::exists(destination.path() + "/Export project/Rx/South_Rx.shp"));
    ASSERT_EQ(opened.size(), 1);
    // The folder that holds the files is opened, not the one chosen above it.
    EXPECT_EQ(QDir(opened[0].toLocalFile()), QDir(destination.path() + "/Export project/Rx"));
    EXPECT_EQ(ExportOperationControllerTestAccess::lastExportSummary(controller).result, application::Result::SUCCESS);
    // The analytics figures come from the selected layer's zone table.
    const auto& summary = ExportOperationControllerTestAccess::lastExportSummary(controller);
    ASSERT_NE(controller.exportZoneData(), nullptr);
    EXPECT_EQ(summary.target, ExportTarget::JOHNDEERE);
    EXPECT_FALSE(summary.zeroRateZone); // only a generic shapefile reports the zero-rate zone
    EXPECT_EQ(summary.prescriptionUnit, controller.exportZoneData()->prescriptionUnit());
    EXPECT_EQ(summary.prescriptionRatesCount, controller.exportZoneData()->prescriptionRatesCount());
    // Keeps the comparison above from passing on two zeros.
    EXPECT_GT(summary.prescriptionRatesCount, 0);
    EXPECT_DOUBLE_EQ(summary.totalArea, controller.exportZoneData()->totalArea());
    EXPECT_DOUBLE_EQ(summary.meanRate, controller.exportZoneData()->meanRate());
    EXPECT_EQ(summary.colorset, controller.exportZoneData()->colorset());
    fileService::setUrlOpener({});
    // The success reaches the project's log at NOTICE, which the default threshold keeps.
    QFile log(ApplicationPaths::projectLogFilePath(open.project->id()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains("NOTICE: ExportOperationController: Export operation finished successfully\n"));
}

// The export panel creates the controller from QML with its required back end.
TEST(ExportOperationController, CreatedFromQmlWithItsBackEnd)
{
    QQmlEngine engine;
    QQmlComponent required(&engine);
    // The component itself is well formed; it is the omitted backend that makes create() return
    // null.
    required.setData("import QtQml\nimport com.kwarel.Tellan\nExportOperationController {}", QUrl("qrc:/export.qml"));
    std::unique_ptr<QObject> refused(required.create());
    EXPECT_EQ(refused, nullptr) << "the back end is required";

    QQmlComponent component(&engine);
    // A required property has to be given a value, but null is accepted, so the panel's controller
    // can exist before there is a back end. The enum is written by its QML name to show that it is
    // reachable from there.
    component.setData("import QtQml\nimport com.kwarel.Tellan\n"
                      "ExportOperationController { backend: null; exportTarget: TOpsEnums.ExportTarget.HARDI }",
                      QUrl("qrc:/export.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("exportTarget").toInt(), static_cast<int>(ExportTarget::HARDI));
    EXPECT_TRUE(object->property("isExportButtonVisible").toBool());
    // Read through the property system, as a QML binding would read it.
    EXPECT_DOUBLE_EQ(object->property("xagAreaLimit").toDouble(), 330000.0);
}

// The background checks of a DJI shapefile export run through the controller's queues: the open
// project is never blocked by them and is free afterwards, and the answers land in the panel's
// properties. A prescription without zones covers no cell and has no holes. (Checks this fast end
// inside the busy-state debounce, so the busy mark itself is watched in the export library's
// tests of the same jobs with slow requests.)
TEST(ExportOperationController, BackgroundChecksLeaveTheProjectFreeAndSetTheirProperties)
{
    OpenProject open(QStringLiteral("East"));
    corv::image::ShaderTextureImageProvider provider(QStringLiteral("export_checks_test"));
    // Declared outside the inner block so that it outlives the controller, which holds a pointer
    // to it.
    tops::services::TOperationBackend backend(ProjectService::instance()->currentProject(),
                                              open.project->selectedLayer(), provider);
    std::vector<std::pair<bool, bool>> states; // busy, blocked, as the project took them in
    // Takes a sample at each busy change. The blocked flag is read at the same moment, so the pair
    // shows whether the project was locked while it was busy.
    QObject::connect(&open.busy, &BusyStateController::isBusyChanged, &open.busy,
                     [&] { states.emplace_back(open.busy.isBusy(), open.busy.isBlocked()); });
    {
        ExportOperationController controller;
        // Both spies are attached before the back end, target and format are set, so an answer
        // cannot arrive unseen.
        QSignalSpy shapefile(&controller, &ExportOperationController::exportOptionDisabled);
        QSignalSpy area(&controller, &ExportOperationController::isAreaEmpty);
        controller.setBackend(&backend);
        controller.setExportTarget(ExportTarget::DJI_T_SERIES);
        controller.setExportFormat(ExportFormat::SHAPEFILE);
        // Each setter may start the checks again, so one or more answers are accepted and only the
        // last of each is examined.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shapefile.size() >= 1 && area.size() >= 1; }, 20000));
        EXPECT_FALSE(shapefile.last().first().toBool()) << "no zone, no hole";
        EXPECT_TRUE(area.last().first().toBool()) << "no zone covers a cell";
        QTest::qWait(20); // the queued answers reach the properties
        EXPECT_FALSE(controller.shapefileExportDisabled());
        EXPECT_TRUE(controller.isAppliedAreaEmpty());
        // A target the checks do not concern clears the property without asking.
        controller.setExportTarget(ExportTarget::HARDI);
        EXPECT_FALSE(controller.isAppliedAreaEmpty());
    }
    // The controller is gone by now: the busy mark must clear even though nobody is left to take
    // the answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !open.busy.isBusy(); }, 5000)) << "the checks leave the project free";
    // An empty list passes too, which is the normal case when the debounce swallows short checks.
    EXPECT_TRUE(std::none_of(states.begin(), states.end(), [](const auto& s) { return s.second; }));
}
