/*
 * Runs the orders controller against monitors that share one data manager and a loopback service,
 * with a project open. The service answers with a single failed order, so a model gets one row but
 * has nothing to download. The tests cover the life of the model, the question after a failed
 * download with its retry, and the return to the default workspace after a successful one. Replies
 * and notifications arrive through the event loop, so the tests wait for them.
 */
#include "SatelliteProjectFixture.h"
#include "StubProvider.h"

#include "OrdersController.h"

#include "kwsatellite/models/OrdersModel.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"
#include "kwsatellite/services/SatelliteService.h"

#include "core/NotificationService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kwsatellite;
using namespace kwsatellite::services;
using satellite_testing::waitFor;
using tellan::controllers::OrdersController;

namespace {

// Pastes the values into the JSON text without escaping them, so quotes or backslashes in an
// argument would break the reply.
std::string item(const std::string& id, const std::string& status, const std::string& date)
{
    return "{\"id\":\"" + id + "\",\"status\":\"" + status + "\",\"acquisitionDatetime\":\"" + date +
           "\",\"isDownloaded\":false}";
}

class OrdersControllerTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        manager = std::make_shared<SatelliteDataManager>(&provider);
        // The controllers take the process-wide service's data manager, which outlives the test.
        static StubProvider serviceProvider;
        // The provider is static for the same reason: a fixture member would be gone after the
        // test while the service had been handed its address.
        SatelliteService::instance()->init(&serviceProvider);
        // Registered before any test creates a monitor. The one item is broken, which makes
        // downloadAll fail immediately in the tests below.
        service.reply("GET", "/api/v1/orders/", 200,
                      "[{\"status\":\"failed\",\"items\":[" +
                          item("00000000-0000-4000-8000-000000000006", "broken", "2024-06-07T12:00:00.000Z") + "]}]");
    }
    void TearDown() override
    {
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
    }

    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    std::shared_ptr<SatelliteDataManager> manager;
};

} // namespace

TEST_F(OrdersControllerTest, EachNewMonitorGetsItsOwnModel)
{
    // Declared before the controller, so both monitors are still alive when the controller is
    // destroyed.
    OrdersMonitor first(manager), second(manager);
    OrdersController controller;
    QSignalSpy orders(&controller, &OrdersController::ordersChanged);
    QSignalSpy monitors(&controller, &OrdersController::monitorChanged);
    EXPECT_EQ(controller.orders(), nullptr);
    controller.downloadAll(); // no model: nothing

    controller.setMonitor(&first);
    ASSERT_EQ(orders.count(), 1);
    auto* model = controller.orders();
    ASSERT_NE(model, nullptr);
    // The controller as parent owns the model, and an object with a parent is not collected by the
    // QML engine.
    EXPECT_EQ(model->parent(), &controller);
    controller.setMonitor(&first);
    EXPECT_EQ(monitors.count(), 1);
    EXPECT_EQ(orders.count(), 1);

    // The row comes from the service's reply, so it is not there yet when the monitor has just
    // been set.
    ASSERT_TRUE(waitFor([&] { return model->rowCount() == 1; }));

    controller.setMonitor(&second);
    EXPECT_EQ(orders.count(), 2);
    EXPECT_NE(controller.orders(), model);

    // A null monitor keeps the last model.
    auto* last = controller.orders();
    controller.setMonitor(nullptr);
    // Three changes in all: the first monitor, the second and null. Setting the first one twice
    // added none.
    EXPECT_EQ(monitors.count(), 3);
    EXPECT_EQ(controller.orders(), last);
}

TEST_F(OrdersControllerTest, WithoutProjectNoModelIsMade)
{
    OrdersMonitor monitor(manager);
    // Unloaded before the monitor is set, because that is the moment at which a model would be
    // made. The monitor is taken over all the same.
    ProjectService::instance()->unloadCurrentProject();
    OrdersController controller;
    controller.setMonitor(&monitor);
    EXPECT_EQ(controller.monitor(), &monitor);
    EXPECT_EQ(controller.orders(), nullptr);
}

TEST_F(OrdersControllerTest, AFailedDownloadAsksToRetryAndRetryDownloadsAgain)
{
    OrdersMonitor monitor(manager);
    OrdersController controller;
    controller.setMonitor(&monitor);
    auto* model = controller.orders();
    ASSERT_TRUE(model);
    // A state other than the default, so that the check further down can tell that a failure
    // leaves the workspace as it was.
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);

    NotificationDataPtr shown;
    // Ties the connection to this scope. The notification service outlives the test, and without
    // the context a later notification would call the lambda with its reference to a local that no
    // longer exists. Declared after that local, it is destroyed first.
    QObject context;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](NotificationDataPtr published) { shown = published; });
    QSignalSpy finished(model, &models::OrdersModel::downloadAllFinished);
    controller.downloadAll(); // nothing ready: FAILED at once
    ASSERT_EQ(finished.count(), 1);
    // The download signal has come synchronously, but the notification is delivered later.
    ASSERT_TRUE(waitFor([&] { return shown != nullptr; }));
    EXPECT_EQ(shown->code, notification::Code::FAILED_TO_CREATE_SATELLITE_LAYERS);
    EXPECT_TRUE(shown->message.endsWith("The creation of layers from the days you selected failed.")) << shown->message.toStdString();
    EXPECT_EQ(project()->projectState(), application::ProjectState::SATELLITE_IMPORT);
    ASSERT_TRUE(shown->optionCallbacks.contains(notification::OK));
    EXPECT_FALSE(shown->optionCallbacks.contains(notification::CANCEL)); // "Back to selection" only closes

    // Runs what the button would run. There is still nothing to download, so the repeated attempt
    // fails at once and the count goes from 1 to 2.
    shown->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(OrdersControllerTest, ASuccessfulDownloadReturnsToTheDefaultWorkspace)
{
    OrdersMonitor monitor(manager);
    OrdersController controller;
    controller.setMonitor(&monitor);
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    QObject context;
    int published = 0;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](NotificationDataPtr) { ++published; });

    // Emits the model's signal by hand instead of downloading. The canceled case comes first,
    // while the project is still in the import state, and shows that canceling does not leave it.
    emit controller.orders()->downloadAllFinished(api::SatelliteStatus::CANCELED);
    EXPECT_EQ(project()->projectState(), application::ProjectState::SATELLITE_IMPORT);
    emit controller.orders()->downloadAllFinished(api::SatelliteStatus::SUCCESS);
    EXPECT_EQ(project()->projectState(), application::ProjectState::DEFAULT);
    // Notifications can arrive late, so pending events are delivered before the count is taken;
    // otherwise a zero would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(published, 0);
}
