// The left and right sidebars of the project view: the page of every workspace state, the layer
// settings that follow the selected layer, the pages that pages ask for, and collapsing.
#include "tellan/controllers/ProjectSidebarControllers.h"

#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ProjectState;
using application::SidebarContent;
using tellan::controllers::ProjectLeftSidebarController;
using tellan::controllers::ProjectRightSidebarController;

namespace {

// Gives each test a fresh current project. A test changes the project's state or selected layer,
// or calls the controller directly, and then reads what the controller publishes. The controllers
// are locals of the test bodies, so they are gone before TearDown takes the project away.
class ProjectSidebarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Sidebars", {}));
        project = ProjectService::instance()->currentProject().get();
        // Set before a test builds its controllers, because the left one takes its first page from
        // the state it finds at construction.
        project->setProjectState(ProjectState::DEFAULT); // as an opened project is
    }
    void TearDown() override { ProjectService::instance()->setCurrentProject(nullptr); }

    // A layer of that type that can be selected (a layer being processed counts as available).
    AbstractLayer* addLayer(application::LayerType type)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(static_cast<int>(type));
        record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
        // An ImageLayer is built whatever type is asked for: a ZONATION or TARGETED_OPERATION
        // layer differs from an IMAGE one by the type in its record, not by its class.
        auto* layer = new ImageLayer(record, project->imageManager());
        layer->setProcessing(true);
        project->addLayer(layer);
        return layer;
    }

    // Not owned. It is borrowed from the service's current project, so it may be used only between
    // SetUp and TearDown.
    Project* project = nullptr;
};

// One change of state and what the left sidebar must publish for it. The state it comes from is
// part of the case because it can decide the page, as the step from BASEMAP_LAYER to BOUNDARY
// shows further down. An empty path means that no page is shown.
struct LeftCase {
    ProjectState from;
    ProjectState to;
    SidebarContent content;
    const char* path;
};

} // namespace

// Kind and path are checked separately because two kinds can share a page: ANNOTATE and DEFAULT
// both lead to Layers.qml. In these rows the INVALID kind goes with an empty path.
TEST_F(ProjectSidebarsTest, LeftPageOfEveryState)
{
    const LeftCase cases[] = {
        {ProjectState::DEFAULT, ProjectState::INDEX, SidebarContent::GENERATE_INDICES, "qrc:/Sidebar/LeftSidebar/IndexGenerator.qml"},
        {ProjectState::DEFAULT, ProjectState::INDEX_CALCULATOR, SidebarContent::INDEX_CALCULATOR, "qrc:/Sidebar/LeftSidebar/IndexCalculator.qml"},
        {ProjectState::DEFAULT, ProjectState::COMPARE, SidebarContent::COMPARISON, "qrc:/Workspace/Sidebar/Comparison.qml"},
        {ProjectState::DEFAULT, ProjectState::MEASURE, SidebarContent::INVALID, ""},
        {ProjectState::DEFAULT, ProjectState::ANNOTATE, SidebarContent::ANNOTATE, "qrc:/Sidebar/LeftSidebar/Layers.qml"},
        {ProjectState::DEFAULT, ProjectState::IMPORT, SidebarContent::IMPORT_IMAGES, "qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml"},
        {ProjectState::IMPORT, ProjectState::SCAN_IMAGES_SUMMARY, SidebarContent::SCAN_IMAGES_SUMMARY, "qrc:/Workspace/Sidebar/ScanImagesSummary.qml"},
        {ProjectState::DEFAULT, ProjectState::EXPORT, SidebarContent::INVALID, ""},
        {ProjectState::DEFAULT, ProjectState::TRIM, SidebarContent::TRIM_LAYERS, "qrc:/Sidebar/LeftSidebar/TrimLayers.qml"},
        {ProjectState::DEFAULT, ProjectState::BOUNDARY, SidebarContent::DEFAULT, "qrc:/Sidebar/LeftSidebar/Layers.qml"},
        {ProjectState::DEFAULT, ProjectState::SATELLITE_IMPORT, SidebarContent::INVALID, ""},
        {ProjectState::DEFAULT, ProjectState::TARGETED_OPERATION, SidebarContent::TARGETED_OPERATIONS,
         "qrc:/Sidebar/LeftSidebar/TargetedOperations/CreateOperationLayer.qml"},
        {ProjectState::DEFAULT, ProjectState::BASEMAP_LAYER, SidebarContent::BASEMAP_LAYER, "qrc:/Components/BasemapLayer/Sidebar.qml"},
        {ProjectState::DEFAULT, ProjectState::DEFAULT, SidebarContent::DEFAULT, "qrc:/Sidebar/LeftSidebar/Layers.qml"},
        {ProjectState::DEFAULT, ProjectState::INVALID, SidebarContent::INVALID, ""},
    };
    for (const LeftCase& c : cases) {
        // A new controller for each row, so that a page left by the row before cannot pass for the
        // result of this one.
        ProjectLeftSidebarController left;
        // Called by name through the meta-object, with the change of state as arguments, so the
        // project itself stays in DEFAULT. Q_ARG passes the type's name as text and the call is
        // matched by it, which is why the enum is written with its namespace despite the using
        // declaration. Controller and test share a thread, so the call has finished when the next
        // line runs.
        QMetaObject::invokeMethod(&left, "updateContentFromProjectState", Q_ARG(application::ProjectState, c.from),
                                  Q_ARG(application::ProjectState, c.to));
        EXPECT_EQ(left.sidebarContent(), c.content) << int(c.to);
        EXPECT_EQ(left.sidebarContentPath(), QString::fromUtf8(c.path)) << int(c.to);
    }
}

// One controller goes through a chain of project states here, so each step starts from the kind,
// path and collapsed flag that the step before left. Moving or removing a step changes what the
// later ones check.
TEST_F(ProjectSidebarsTest, LeftFollowsTheProjectAndKeepsSpecialPages)
{
    ProjectLeftSidebarController left;
    EXPECT_EQ(left.sidebarContentPath(), "qrc:/Sidebar/LeftSidebar/Layers.qml"); // the state at construction

    // The mode pages change only the path: the content kind and its signal stay.
    project->setProjectState(ProjectState::IMPORT);
    // The spies are created after the step to IMPORT and so do not count its signals.
    // PLANT_COUNTING then adds one path signal and no content signal.
    QSignalSpy content(&left, &ProjectSidebarController::sidebarContentChanged);
    QSignalSpy path(&left, &ProjectSidebarController::sidebarContentPathChanged);
    project->setProjectState(ProjectState::PLANT_COUNTING);
    EXPECT_EQ(left.sidebarContentPath(), "qrc:/Components/PlantCounting/Sidebar.qml");
    // The kind is still the one IMPORT set, so on a mode page it does not tell which page is
    // shown; only the path does.
    EXPECT_EQ(left.sidebarContent(), SidebarContent::IMPORT_IMAGES);
    EXPECT_EQ(content.count(), 0);
    EXPECT_EQ(path.count(), 1);
    project->setProjectState(ProjectState::MAGIC_TOOL);
    EXPECT_EQ(left.sidebarContentPath(), "qrc:/Components/DidarAdar/Sidebar.qml");
    EXPECT_EQ(content.count(), 0);

    // From the basemap tool to its boundary step the basemap page stays, and a collapsed sidebar
    // opens again.
    project->setProjectState(ProjectState::BASEMAP_LAYER);
    left.setSidebarCollapsed(true);
    // In the table above BOUNDARY is reached from DEFAULT and gives Layers.qml. Here the state
    // before it is BASEMAP_LAYER, and that alone makes the difference.
    project->setProjectState(ProjectState::BOUNDARY);
    EXPECT_EQ(left.sidebarContentPath(), "qrc:/Components/BasemapLayer/Sidebar.qml");
    EXPECT_EQ(left.sidebarContent(), SidebarContent::BASEMAP_LAYER);
    EXPECT_FALSE(left.sidebarCollapsed());

    // An empty page also opens a collapsed sidebar; INVALID does not.
    left.setSidebarCollapsed(true);
    project->setProjectState(ProjectState::MEASURE);
    EXPECT_TRUE(left.sidebarContentPath().isEmpty());
    EXPECT_FALSE(left.sidebarCollapsed());
    left.setSidebarCollapsed(true);
    // MEASURE and INVALID both publish the INVALID kind with an empty path, so the collapsed flag
    // is what tells them apart. INVALID is handed to the controller directly, while the project
    // stays in MEASURE.
    QMetaObject::invokeMethod(&left, "updateContentFromProjectState", Q_ARG(application::ProjectState, ProjectState::MEASURE),
                              Q_ARG(application::ProjectState, ProjectState::INVALID));
    EXPECT_TRUE(left.sidebarCollapsed());
    // A state outside the table changes nothing.
    left.setSidebarContentAndPath(SidebarContent::DEFAULT, "qrc:/x.qml");
    // No state leads to qrc:/x.qml, so finding it afterwards shows that the call published no
    // page, not even the usual one for the DEFAULT kind.
    QMetaObject::invokeMethod(&left, "updateContentFromProjectState", Q_ARG(application::ProjectState, ProjectState::DEFAULT),
                              Q_ARG(application::ProjectState, static_cast<ProjectState>(16)));
    EXPECT_EQ(left.sidebarContentPath(), "qrc:/x.qml");
}

// Pages ask by content kind here, not by state, and the controller may publish another kind than
// the one requested. ANNOTATIONS comes out as DEFAULT with the layer settings page; TRIM_LAYERS,
// which has a page on the left, comes out as INVALID with an empty path, and so does the unlisted
// value 40.
TEST_F(ProjectSidebarsTest, RightPagesRequestedByPages)
{
    ProjectRightSidebarController right;
    struct Case {
        SidebarContent requested;
        SidebarContent published;
        const char* path;
    };
    const Case cases[] = {
        {SidebarContent::DEFAULT, SidebarContent::DEFAULT, "qrc:/Sidebar/RightSidebar/LayerSettings/LayerSettings.qml"},
        {SidebarContent::ANNOTATIONS, SidebarContent::DEFAULT, "qrc:/Sidebar/RightSidebar/LayerSettings/LayerSettings.qml"},
        {SidebarContent::EXPORT_MENU, SidebarContent::EXPORT_MENU, "qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml"},
        {SidebarContent::EXPORT_OPERATIONS_OPTIONS, SidebarContent::EXPORT_OPERATIONS_OPTIONS,
         "qrc:/Sidebar/RightSidebar/Export/TargetedOperations/ExportOperationsOptions.qml"},
        {SidebarContent::EXPORT_PDF_OPTIONS, SidebarContent::EXPORT_PDF_OPTIONS, "qrc:/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml"},
        {SidebarContent::EXPORT_TRIMBLE, SidebarContent::EXPORT_TRIMBLE, "qrc:/Sidebar/RightSidebar/Export/ExportTrimbleOptions.qml"},
        {SidebarContent::BOUNDARIES, SidebarContent::BOUNDARIES, "qrc:/Sidebar/RightSidebar/Boundaries/BoundariesSettings.qml"},
        {SidebarContent::SHARE_TO_JOHNDEERE, SidebarContent::SHARE_TO_JOHNDEERE,
         "qrc:/Sidebar/RightSidebar/Export/Share/MyJohnDeere/ShareToJohnDeere.qml"},
        {SidebarContent::TARGETED_OPERATIONS, SidebarContent::TARGETED_OPERATIONS,
         "qrc:/Sidebar/RightSidebar/TargetedOperations/TOpsZonationSettings.qml"},
        {SidebarContent::TRIM_LAYERS, SidebarContent::INVALID, ""},
        {SidebarContent::BASEMAP_LAYER, SidebarContent::INVALID, ""},
        {SidebarContent::SCAN_IMAGES_SUMMARY, SidebarContent::INVALID, ""},
        {static_cast<SidebarContent>(40), SidebarContent::INVALID, ""},
    };
    // One controller serves all the rows, so the step from ANNOTATIONS to EXPORT_MENU also checks
    // that the layer settings controller goes away again.
    for (const Case& c : cases) {
        right.setSidebarContent(c.requested);
        EXPECT_EQ(right.sidebarContent(), c.published) << int(c.requested);
        EXPECT_EQ(right.sidebarContentPath(), QString::fromUtf8(c.path)) << int(c.requested);
        // The layer settings exist only on the layer-settings page.
        EXPECT_EQ(right.layerSettingsController() != nullptr, c.published == SidebarContent::DEFAULT) << int(c.requested);
    }
    // The last row left the kind at INVALID, so both requests below change it. The signal follows
    // the kind and not the pointer: from INVALID to EXPORT_MENU the layer settings controller is
    // null before and after, yet the change is signalled.
    QSignalSpy settings(&right, &ProjectRightSidebarController::layerSettingsControllerChanged);
    right.setSidebarContent(SidebarContent::EXPORT_MENU);
    right.setSidebarContent(SidebarContent::SHARE_MENU);
    EXPECT_EQ(settings.count(), 2); // every change of the content kind
}

// In the DEFAULT state the type of the selected layer decides: IMAGE and TARGETED_OPERATION layers
// get the layer settings, a ZONATION layer gets an empty page.
TEST_F(ProjectSidebarsTest, RightFollowsTheSelectedLayerInDefaultOnly)
{
    AbstractLayer* ortho = addLayer(application::LayerType::IMAGE);
    AbstractLayer* operation = addLayer(application::LayerType::TARGETED_OPERATION);
    AbstractLayer* zones = addLayer(application::LayerType::ZONATION);
    // Clears the selection whatever adding the layers did to it, so that the controller is built
    // with no layer selected.
    project->setSelectedLayer({});

    ProjectRightSidebarController right;
    EXPECT_TRUE(right.sidebarContentPath().isEmpty()); // no selected layer: empty
    project->setSelectedLayer(ortho->id());
    EXPECT_EQ(right.sidebarContent(), SidebarContent::DEFAULT);
    EXPECT_NE(right.layerSettingsController(), nullptr);
    // The zonation layer comes between the two others on purpose: the kind goes from DEFAULT to
    // INVALID and back, so each expectation sees a real change.
    project->setSelectedLayer(zones->id());
    EXPECT_EQ(right.sidebarContent(), SidebarContent::INVALID);
    project->setSelectedLayer(operation->id());
    EXPECT_EQ(right.sidebarContent(), SidebarContent::DEFAULT);

    // Other states: the selection does not touch the page.
    project->setProjectState(ProjectState::EXPORT);
    EXPECT_EQ(right.sidebarContent(), SidebarContent::EXPORT_MENU);
    // A real change of selection, from the operation layer to the image layer, which would publish
    // the layer settings if the state were DEFAULT.
    project->setSelectedLayer(ortho->id());
    EXPECT_EQ(right.sidebarContent(), SidebarContent::EXPORT_MENU);
    project->setProjectState(ProjectState::DEFAULT);
    EXPECT_EQ(right.sidebarContent(), SidebarContent::DEFAULT);
}

TEST_F(ProjectSidebarsTest, RightStatesAndCollapsing)
{
    AbstractLayer* ortho = addLayer(application::LayerType::IMAGE);
    // With a layer selected the DEFAULT state has a page to show; with none the right sidebar is
    // empty, as the test above finds at construction.
    project->setSelectedLayer(ortho->id());
    ProjectRightSidebarController right;
    struct Case {
        ProjectState from;
        ProjectState to;
        SidebarContent content;
        // Whether the step opens a collapsed sidebar. Having a page is not enough for that:
        // BOUNDARY publishes one and leaves the sidebar collapsed, while EXPORT and
        // TARGETED_OPERATION open it.
        bool expands;
    };
    const Case cases[] = {
        {ProjectState::DEFAULT, ProjectState::ANNOTATE, SidebarContent::DEFAULT, false},
        {ProjectState::DEFAULT, ProjectState::EXPORT, SidebarContent::EXPORT_MENU, true},
        {ProjectState::DEFAULT, ProjectState::BOUNDARY, SidebarContent::BOUNDARIES, false},
        {ProjectState::DEFAULT, ProjectState::TARGETED_OPERATION, SidebarContent::TARGETED_OPERATIONS, true},
        {ProjectState::DEFAULT, ProjectState::IMPORT, SidebarContent::INVALID, false},
        {ProjectState::DEFAULT, ProjectState::MEASURE, SidebarContent::INVALID, false},
        {ProjectState::DEFAULT, ProjectState::INVALID, SidebarContent::INVALID, false},
        {ProjectState::DEFAULT, ProjectState::DEFAULT, SidebarContent::DEFAULT, false},
    };
    for (const Case& c : cases) {
        // Collapsed again for every row because the controller is shared: after EXPORT has opened
        // the sidebar, the BOUNDARY row would otherwise start with it open and could not show that
        // it stays collapsed.
        right.setSidebarCollapsed(true);
        QMetaObject::invokeMethod(&right, "updateContentFromProjectState", Q_ARG(application::ProjectState, c.from),
                                  Q_ARG(application::ProjectState, c.to));
        EXPECT_EQ(right.sidebarContent(), c.content) << int(c.to);
        EXPECT_EQ(right.sidebarCollapsed(), !c.expands) << int(c.to);
    }
    // From the basemap tool the boundary step keeps the (empty) page.
    right.setSidebarContent(SidebarContent::INVALID);
    // From DEFAULT the same target publishes BOUNDARIES, as the table shows. The project is in
    // DEFAULT during this call too, so it is the passed previous state that keeps the page empty.
    QMetaObject::invokeMethod(&right, "updateContentFromProjectState", Q_ARG(application::ProjectState, ProjectState::BASEMAP_LAYER),
                              Q_ARG(application::ProjectState, ProjectState::BOUNDARY));
    EXPECT_TRUE(right.sidebarContentPath().isEmpty());
}
