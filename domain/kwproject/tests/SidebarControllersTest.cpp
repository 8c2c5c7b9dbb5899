// Sidebar content switches and the tabs of the layer settings panel for each kind of layer.
#include "kwproject/services/SidebarControllers.h"

#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Hands the tests the mask of tabs the controller offers, so that it can be compared as a plain
// number built from Tab bits.
struct LayerSettingsControllerProbe {
    static int selectableTabs(const LayerSettingsController& controller) { return controller.selectableTabs; }
};

using Tab = LayerSettingsController::Tab;

namespace {
// Builds a layer from a record that holds only an id and the two types, with an image manager of
// its own that has no raster. What the controller offers for it therefore has to follow from the
// types alone.
std::unique_ptr<ImageLayer> imageLayer(application::LayerType type, application::ImageLayerType imageType)
{
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(static_cast<int>(type));
    record.setImageType(static_cast<int>(imageType));
    return std::make_unique<ImageLayer>(record, std::make_shared<ImageManager>());
}
} // namespace

// Each spy counts one signal. Setters called twice with the same values must announce the first
// call only, since a second signal would make listeners swap the content again for nothing.
TEST(ProjectSidebarController, SwitchesAnnouncedOnce)
{
    ProjectSidebarController sidebar;
    QSignalSpy about(&sidebar, &ProjectSidebarController::sidebarContentAboutToBeChanged);
    QSignalSpy changed(&sidebar, &ProjectSidebarController::sidebarContentChanged);
    QSignalSpy path(&sidebar, &ProjectSidebarController::sidebarContentPathChanged);
    sidebar.resetSidebar();  // already so: nothing
    // Counts are never negative, so a sum of 0 proves that none of the three signals was sent.
    EXPECT_EQ(about.count() + changed.count() + path.count(), 0);
    sidebar.setSidebarContentAndPath(application::SidebarContent::TRIM_LAYERS, "qrc:/Trim.qml");
    sidebar.setSidebarContentAndPath(application::SidebarContent::TRIM_LAYERS, "qrc:/Trim.qml");
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(path.count(), 1);
    // The signal carries the new content as its first argument.
    EXPECT_EQ(changed.first().at(0).value<application::SidebarContent>(), application::SidebarContent::TRIM_LAYERS);
    QSignalSpy collapsed(&sidebar, &ProjectSidebarController::sidebarCollapsedChanged);
    sidebar.setSidebarCollapsed(true);
    sidebar.setSidebarCollapsed(true);
    EXPECT_EQ(collapsed.count(), 1);
    sidebar.setContent(application::SidebarContent::ANNOTATE, "qrc:/Annotate.qml");
    EXPECT_EQ(sidebar.sidebarContent(), application::SidebarContent::ANNOTATE);
    EXPECT_EQ(sidebar.sidebarContentPath(), "qrc:/Annotate.qml");
    // Clearing sets both halves: the content becomes INVALID and the path empty.
    sidebar.clearContent();
    EXPECT_EQ(sidebar.sidebarContent(), application::SidebarContent::INVALID);
    EXPECT_TRUE(sidebar.sidebarContentPath().isEmpty());
    // Three real changes: to TRIM_LAYERS, to ANNOTATE and to INVALID. The first reset and the
    // repeated call add nothing.
    EXPECT_EQ(changed.count(), 3);
}

// One controller goes through all the steps, so each expectation depends on the tab the steps
// before it left selected. A chosen tab is kept while the new layer offers it, otherwise another
// takes its place.
TEST(LayerSettingsController, TabsFollowTheSelectedLayer)
{
    LayerSettingsController tabs;
    auto ortho = imageLayer(application::LayerType::IMAGE, application::ImageLayerType::ORTHOMOSAIC);
    auto index = imageLayer(application::LayerType::IMAGE, application::ImageLayerType::INDEX);
    auto operation = imageLayer(application::LayerType::TARGETED_OPERATION, application::ImageLayerType::INVALID);

    tabs.setSelectedTab(Tab::VISUAL);
    tabs.onSelectedLayerChanged(ortho.get());  // visual is not offered: annotate
    // Compared for equality, so a tab offered in addition would fail here as well.
    EXPECT_EQ(LayerSettingsControllerProbe::selectableTabs(tabs), int(Tab::ANNOTATE) | int(Tab::INFO));
    EXPECT_EQ(tabs.selectedTab(), Tab::ANNOTATE);
    tabs.setSelectedTab(Tab::INFO);
    tabs.onSelectedLayerChanged(index.get());  // info stays
    EXPECT_EQ(tabs.selectedTab(), Tab::INFO);

    // The preference for the visual tab serves the next operation layer once.
    tabs.setPreferVisualTabOnNextTopsSelection(true);
    tabs.onSelectedLayerChanged(operation.get());
    EXPECT_EQ(tabs.selectedTab(), Tab::VISUAL);
    // Going over the orthomosaic makes the next selection of the operation layer a new one. The
    // preference was used up the first time, so it now opens on OPERATION.
    tabs.onSelectedLayerChanged(ortho.get());
    tabs.onSelectedLayerChanged(operation.get());
    EXPECT_EQ(tabs.selectedTab(), Tab::OPERATION);
    // Annotating is not offered for an operation layer: the tab stays.
    tabs.onProjectStateChanged(application::ProjectState::DEFAULT, application::ProjectState::ANNOTATE);
    EXPECT_EQ(tabs.selectedTab(), Tab::OPERATION);
    tabs.onSelectedLayerChanged(ortho.get());
    tabs.setSelectedTab(Tab::INFO);
    tabs.onProjectStateChanged(application::ProjectState::DEFAULT, application::ProjectState::ANNOTATE);
    // The same state change as before now moves the tab from INFO, because an orthomosaic offers
    // annotating.
    EXPECT_EQ(tabs.selectedTab(), Tab::ANNOTATE);

    // Created only now, so that the single signal counted belongs to the deselection and not to
    // the layer changes above.
    QSignalSpy selectable(&tabs, &LayerSettingsController::selectableTabsChanged);
    tabs.onSelectedLayerChanged(nullptr);
    EXPECT_EQ(tabs.selectedTab(), Tab::NONE);
    EXPECT_EQ(LayerSettingsControllerProbe::selectableTabs(tabs), 0);
    EXPECT_EQ(selectable.count(), 1);
}
