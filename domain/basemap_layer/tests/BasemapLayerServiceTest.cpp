#include "basemap_layer/BasemapLayerService.h"

#include "BasemapLayerServiceTestAccess.h"

#include "core/StatusMessageService.h"
#include "kwproject/models/GeometryItem.h"

#include "testing/QtTestApplication.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ProjectState;
using basemap_layer::BasemapLayerBackend;
using basemap_layer::BasemapLayerService;
using Access = basemap_layer::BasemapLayerServiceTestAccess;

namespace {

// The program's one application object is made in BasemapTestMain.cpp.

// A project that records what the service does to it.
struct StandInProject {
    QVariant pending;
    QString overlay = "overlay A";
    QStringList restored;
    int validators = 0;
    std::function<bool(double)> validator;
    bool hasBoundaryBackend = true;

    Access::ProjectAccess access()
    {
        Access::ProjectAccess a;
        a.pendingVisualType = [this] { return pending; };
        if (hasBoundaryBackend)
            a.installAreaValidator = [this](std::function<bool(double)> check) {
                ++validators;
                validator = std::move(check);
            };
        a.overlaySettings = [this] {
            MapOverlaySettings settings;
            settings.overlayPath = overlay;
            return std::optional<MapOverlaySettings>(settings);
        };
        a.restoreOverlay = [this](const MapOverlaySettings& settings) { restored << settings.overlayPath; };
        return a;
    }
};

// Moves the project from one state to another as the project announces it.
void change(BasemapLayerService& service, ProjectState from, ProjectState to)
{
    Access::change(service, from, to);
}

// A service over the stand-in project.
std::unique_ptr<BasemapLayerService> serviceOver(StandInProject& project)
{
    auto service = std::make_unique<BasemapLayerService>();
    Access::setProjectAccess(*service, project.access());
    return service;
}

} // namespace

TEST(BasemapLayerService, BackEndKeptWhileDrawingABoundaryOnly)
{
    StandInProject project;
    const auto owned = serviceOver(project);
    BasemapLayerService& service = *owned;
    QSignalSpy changed(&service, &BasemapLayerService::basemapLayerBackendChanged);
    change(service, ProjectState::DEFAULT, ProjectState::BASEMAP_LAYER);
    QPointer<BasemapLayerBackend> backend = service.basemapLayerBackend();
    ASSERT_TRUE(backend);
    EXPECT_EQ(Access::savedOverlaySettings(service).overlayPath, "overlay A");

    // Out to draw a boundary and back: the same back end; the saved overlay is not overwritten.
    GeometryItem preview(application::GeometryType::POLYGON);
    backend->setBasemapBufferPreview(&preview, true);
    EXPECT_TRUE(backend->basemapBufferPreview() && backend->basemapAddBuffer());
    // What the back end's startBoundaryCreation writes on the project before the state changes.
    project.pending = 2;
    project.overlay = "overlay while drawing";
    change(service, ProjectState::BASEMAP_LAYER, ProjectState::BOUNDARY);
    EXPECT_FALSE(backend->basemapBufferPreview() && backend->basemapAddBuffer());
    EXPECT_EQ(project.validators, 1);
    change(service, ProjectState::BOUNDARY, ProjectState::BASEMAP_LAYER);
    EXPECT_EQ(service.basemapLayerBackend(), backend.data());
    EXPECT_EQ(Access::savedOverlaySettings(service).overlayPath, "overlay A");
    EXPECT_EQ(changed.count(), 1);

    // An obstacle drawn from the tool gets no area check.
    project.pending = 4; // startObstacleCreation
    change(service, ProjectState::BASEMAP_LAYER, ProjectState::BOUNDARY);
    EXPECT_EQ(project.validators, 1);
    change(service, ProjectState::BOUNDARY, ProjectState::BASEMAP_LAYER);

    // The tool ends: the overlay is restored, and leaving the mode removes the back end.
    emit backend->aboutToExit();
    EXPECT_EQ(project.restored, QStringList({"overlay A"}));
    change(service, ProjectState::BASEMAP_LAYER, ProjectState::DEFAULT);
    EXPECT_EQ(service.basemapLayerBackend(), nullptr);
    EXPECT_TRUE(backend.isNull());
    EXPECT_EQ(changed.count(), 2);

    // Boundary drawing that does not come from the tool touches nothing.
    change(service, ProjectState::DEFAULT, ProjectState::BOUNDARY);
    EXPECT_EQ(service.basemapLayerBackend(), nullptr);
    EXPECT_EQ(project.validators, 1);
}

TEST(BasemapLayerService, NoBoundaryBackEndMeansNoCheck)
{
    StandInProject project;
    project.hasBoundaryBackend = false;
    const auto owned = serviceOver(project);
    BasemapLayerService& service = *owned;
    change(service, ProjectState::DEFAULT, ProjectState::BASEMAP_LAYER);
    change(service, ProjectState::BASEMAP_LAYER, ProjectState::BOUNDARY);
    EXPECT_NE(service.basemapLayerBackend(), nullptr);
}

TEST(BasemapLayerService, AreaLimit)
{
    QList<statusMessage::Code> shown;
    QObject listening; // the connection ends with the test
    QObject::connect(StatusMessageService::instance(), &StatusMessageService::statusMessageChanged, &listening,
                     [&](StatusMessageDataPtr message) { shown << (message ? message->code : statusMessage::Code::NONE); });
    struct Row {
        double area;
        bool accepted;
    };
    for (const Row row : {Row{1e8, false}, Row{1e8 + 1, false}, Row{std::nextafter(1e8, 0.0), true}, Row{0.0, true}}) {
        shown.clear();
        EXPECT_EQ(Access::acceptArea(row.area), row.accepted) << row.area;
        ASSERT_FALSE(shown.isEmpty()) << row.area;
        EXPECT_EQ(shown.last(), row.accepted ? statusMessage::Code::NONE : statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_BASEMAP_CREATION)
            << row.area;
    }
}
