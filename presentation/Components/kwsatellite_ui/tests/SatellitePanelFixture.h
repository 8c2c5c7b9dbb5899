/*
 * Builds the surroundings a SatelliteController needs, so that a test chooses only field sizes and
 * service replies. SatelliteControllerTest connects the loopback service, selects an organisation
 * and records each notice published; SatelliteModelTest adds an account host, a login manager and
 * a monitor, and hands out a fully configured controller through panelOver. Each SetUp runs its
 * base first because it builds on the base's project and manager, and the monitor is released
 * before the base is torn down.
 */
#pragma once

// The satellite panel's controller over the loopback satellite-data service: an open project, a
// signed-in stub provider, an orders monitor and square boundaries of a chosen size.
#include "SatelliteProjectFixture.h"
#include "testing/LoopbackSatelliteService.h"
#include "StubProvider.h"

#include "ProcessedGeometry.h"
#include "SatelliteController.h"

#include "kwsatellite/helpers/SatelliteGeometryValidator.h"
#include "kwsatellite/services/DataPurchaseBackend.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"
#include "kwsatellite/services/SatelliteService.h"

#include "kwsatellite/models/HDPreviewModel.h"
#include "kwsatellite/models/SDPreviewModel.h"

#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "core/NotificationService.h"
#include "login/LoginManager.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"

#include <QPointer>
#include <QQmlPropertyMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace kwsatellite;
using namespace kwsatellite::services;
using satellite_testing::waitFor;
using tellan::controllers::SatelliteController;

namespace satellite_panel {

// SetUp selects this organisation, and tests build service paths from the same constant, so the
// two always match.
inline const QString kOrg = QStringLiteral("0fa1b2c3-d4e5-46f7-8899-aabbccddeeff");

// A rectangle of about `metres` x `metres` around (46.5234, -0.06).
inline LayerItem* squareBoundary(double metres, const QString& name)
{
    // Half the side in degrees, with fewer metres to a degree of longitude at this latitude. For
    // 1000 metres dLat is about 0.0045 and dLon about 0.0065.
    const double dLat = metres / 111200.0 / 2.0, dLon = metres / 76500.0 / 2.0;
    // Returned as a raw pointer: the caller owns it unless it adds it to a layer's item model.
    auto* boundary = new LayerItem;
    boundary->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(46.5234 - dLat, -0.06 - dLon),
                                                QGeoCoordinate(46.5234 - dLat, -0.06 + dLon),
                                                QGeoCoordinate(46.5234 + dLat, -0.06 + dLon),
                                                QGeoCoordinate(46.5234 + dLat, -0.06 - dLon)})});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    boundary->setGeometry(shape);
    return boundary;
}

class SatelliteControllerTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        satellite_testing::selectOrganization(kOrg, QStringLiteral("<b>Acres</b> & \"Sons\""));
        // Static, so it outlives each fixture object, as does the single service instance it is
        // given to.
        static StubProvider serviceProvider;
        SatelliteService::instance()->init(&serviceProvider);
        // A valid empty list for the orders monitor; a test that needs orders replaces this reply.
        service.reply("GET", "/api/v1/orders/", 200, "[]");
        manager = std::make_shared<SatelliteDataManager>(&provider);
        // `context` is the receiver, so the connection ends with the fixture while the
        // notification service lives on.
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                         [this](NotificationDataPtr published) { shown.push_back(published); });
    }
    void TearDown() override
    {
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
    }

    std::vector<NotificationDataPtr> shownWith(notification::Code code)
    {
        // Queued notices are delivered first. The result covers everything since SetUp in order of
        // publication, so counts add up over a test and back() is the newest.
        QCoreApplication::processEvents();
        std::vector<NotificationDataPtr> out;
        for (const auto& n : shown)
            if (n->code == code)
                out.push_back(n);
        return out;
    }

    LayerItemsModel* boundaries()
    {
        // Can be called repeatedly: boundaries added earlier stay in the layer. The result is null
        // if the layer's model is of another type.
        project()->createBoundaryBackend();
        return qobject_cast<LayerItemsModel*>(project()->boundaryLayer()->layerItemsModel());
    }

    tillora::testing::LoopbackSatelliteService service;
    // Declared before the manager that points to it, so it is destroyed after it.
    StubProvider provider;
    std::shared_ptr<SatelliteDataManager> manager;
    QObject context;
    std::vector<NotificationDataPtr> shown;
};

// Overrides nothing: it only gives the login manager an API object that is not null.
class NoCloudApi : public cloud::interfaces::CloudAPIProviderInterface {};

class SatelliteModelTest : public SatelliteControllerTest {
protected:
    void SetUp() override
    {
        SatelliteControllerTest::SetUp();
        // A configured account host lets the session check run its work (the stub token is valid).
        satellite_testing::setDeployment("AccountHost", QStringLiteral("https://account.invalid"));
        monitor = std::make_unique<OrdersMonitor>(manager);
    }
    void TearDown() override
    {
        satellite_testing::setDeployment("AccountHost", QString());
        monitor.reset();
        SatelliteControllerTest::TearDown();
    }

    // A controller of the panel over one boundary of about `metres` x `metres`, set up as the
    // panel does it.
    std::unique_ptr<SatelliteController> panelOver(double metres)
    {
        // Added before the controller is set up, so its first list already has the field at index
        // 0.
        boundaries()->addItem(squareBoundary(metres, "Field"));
        auto controller = std::make_unique<SatelliteController>();
        controller->setAuthProvider(&provider);
        controller->setLoginController(&login);
        controller->setMonitor(monitor.get());
        // The controller uses the fixture's monitor, so it must be gone before TearDown releases
        // that; a local variable in the test body is.
        return controller;
    }

    // Declared before `login`, which is constructed with its address.
    NoCloudApi api;
    login::LoginManager login{nullptr, nullptr, nullptr, &api, nullptr};
    std::unique_ptr<OrdersMonitor> monitor;
};

} // namespace satellite_panel

using satellite_panel::kOrg;
using satellite_panel::squareBoundary;
using satellite_panel::SatelliteControllerTest;
using satellite_panel::SatelliteModelTest;
