/*
 * Chooses the QML page and content kind for the left and right sidebars from the state of the open
 * project. Both controllers listen to projectStateChanged and also call their own handler once
 * while being built, so they start with the page of the current state. The left one goes straight
 * from state to page; the right one goes from state to a requested content, then to the content it
 * publishes and its page. In the DEFAULT state the right page also depends on the selected layer,
 * so it follows selection signals too.
 */
#include "tellan/controllers/ProjectSidebarControllers.h"

#include "OpenProject.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"

namespace tellan::controllers {

using commonUI::controllers::openProject;

using application::ProjectState;
using application::SidebarContent;

// --- left ---

ProjectLeftSidebarController::ProjectLeftSidebarController(QObject* parent)
    : ProjectSidebarController(parent)
{
    // The project is looked up once, here. Without an open project nothing is connected and no
    // content is set by this class.
    Project* project = openProject();
    if (!project)
        return;
    connect(project, &Project::projectStateChanged, this, &ProjectLeftSidebarController::updateContentFromProjectState);
    // The signal reports only later changes, so the present state is applied by hand. DEFAULT
    // serves as the old state, which lets a project already in BOUNDARY get its page, since only
    // BASEMAP_LAYER as old state holds that back.
    updateContentFromProjectState(ProjectState::DEFAULT, project->projectState());
}

// Gives an empty path for a state that has no left page. A new state with a page needs a case here
// and another in updateContentFromProjectState, which picks the content kind.
QString ProjectLeftSidebarController::pagePath(ProjectState state)
{
    switch (state) {
    // These three states share the layers page but not the content kind: ANNOTATE is published as
    // itself, while BOUNDARY is published as DEFAULT.
    case ProjectState::DEFAULT:
    case ProjectState::ANNOTATE:
    case ProjectState::BOUNDARY:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/Layers.qml");
    case ProjectState::INDEX:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/IndexGenerator.qml");
    case ProjectState::MAGIC_TOOL:
        return QStringLiteral("qrc:/Components/DidarAdar/Sidebar.qml");
    case ProjectState::INDEX_CALCULATOR:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/IndexCalculator.qml");
    case ProjectState::COMPARE:
        return QStringLiteral("qrc:/Workspace/Sidebar/Comparison.qml");
    case ProjectState::IMPORT:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml");
    case ProjectState::SCAN_IMAGES_SUMMARY:
        return QStringLiteral("qrc:/Workspace/Sidebar/ScanImagesSummary.qml");
    case ProjectState::TRIM:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/TrimLayers.qml");
    case ProjectState::TARGETED_OPERATION:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/TargetedOperations/CreateOperationLayer.qml");
    case ProjectState::PLANT_COUNTING:
        return QStringLiteral("qrc:/Components/PlantCounting/Sidebar.qml");
    case ProjectState::BASEMAP_LAYER:
        return QStringLiteral("qrc:/Components/BasemapLayer/Sidebar.qml");
    default:
        return {};
    }
}

void ProjectLeftSidebarController::updateContentFromProjectState(ProjectState oldState, ProjectState newState)
{
    const int value = static_cast<int>(newState);
    // A state value outside this range leaves the content as it is but still reaches the collapse
    // check at the end. A value inside it without a case of its own clears the content.
    if (value >= -1 && value <= static_cast<int>(ProjectState::BASEMAP_LAYER)) {
        const QString path = pagePath(newState);
        switch (newState) {
        case ProjectState::DEFAULT:
            setContent(SidebarContent::DEFAULT, path);
            break;
        case ProjectState::INDEX:
            setContent(SidebarContent::GENERATE_INDICES, path);
            break;
        case ProjectState::MAGIC_TOOL:
        case ProjectState::PLANT_COUNTING:
            // The mode pages keep the published content kind.
            setSidebarContentPath(path);
            break;
        case ProjectState::INDEX_CALCULATOR:
            setContent(SidebarContent::INDEX_CALCULATOR, path);
            break;
        case ProjectState::COMPARE:
            setContent(SidebarContent::COMPARISON, path);
            break;
        case ProjectState::ANNOTATE:
            setContent(SidebarContent::ANNOTATE, path);
            break;
        case ProjectState::IMPORT:
            setContent(SidebarContent::IMPORT_IMAGES, path);
            break;
        case ProjectState::SCAN_IMAGES_SUMMARY:
            setContent(SidebarContent::SCAN_IMAGES_SUMMARY, path);
            break;
        case ProjectState::TRIM:
            setContent(SidebarContent::TRIM_LAYERS, path);
            break;
        case ProjectState::BOUNDARY:
            // Coming back from the basemap tool its page stays.
            if (oldState != ProjectState::BASEMAP_LAYER)
                setContent(SidebarContent::DEFAULT, path);
            break;
        case ProjectState::TARGETED_OPERATION:
            setContent(SidebarContent::TARGETED_OPERATIONS, path);
            break;
        case ProjectState::BASEMAP_LAYER:
            setContent(SidebarContent::BASEMAP_LAYER, path);
            break;
        default: // MEASURE, EXPORT, SATELLITE_IMPORT, INVALID
            clearContent();
            break;
        }
    }
    // Every state change opens a collapsed sidebar again.
    if (sidebarCollapsed() && newState != ProjectState::INVALID)
        setSidebarCollapsed(false);
}

// --- right ---

ProjectRightSidebarController::ProjectRightSidebarController(QObject* parent)
    : ProjectSidebarController(parent), m_layerSettings(new LayerSettingsController(this))
{
    // The state handler is connected ahead of the layer settings controller's slot for the same
    // signal. Direct connections run in the order they were made, so the sidebar content is
    // settled first.
    if (Project* project = openProject()) {
        connect(project, &Project::projectStateChanged, this, &ProjectRightSidebarController::updateContentFromProjectState);
        connect(project, &Project::goToPdfExport, this, [this] {
            // The PDF options are a step inside the export menu, so the request is ignored in
            // other states.
            if (m_state == ProjectState::EXPORT)
                setSidebarContent(SidebarContent::EXPORT_PDF_OPTIONS);
        });
        // Before the layer-settings controller reacts to the same signals.
        connect(project, &Project::selectedLayerAboutToBeChanged, this, [this] {
            // The page is taken down before the selection moves, and selectedLayerChanged then
            // decides what to show for the new layer. Both handlers test m_state, so a selection
            // made in another state, such as EXPORT, does not replace that state's page.
            if (m_state == ProjectState::DEFAULT)
                clearContent();
        });
        connect(project, &Project::selectedLayerChanged, this, [this](AbstractLayer* layer) {
            if (m_state == ProjectState::DEFAULT)
                showLayer(layer);
        });
        connect(project, &Project::projectStateChanged, m_layerSettings, &LayerSettingsController::onProjectStateChanged);
        connect(project, &Project::selectedLayerChanged, m_layerSettings, &LayerSettingsController::onSelectedLayerChanged);
        // A sidebar made while a layer is already selected takes that selection: without it the
        // layer settings page shows its tab row with no tab open, and for an operation layer the
        // zone statistics box (it needs the operation tab) never slides out, so the zones' means
        // and areas are not computed until another layer is selected.
        m_layerSettings->onSelectedLayerChanged(project->selectedLayer());
        // Comes after the selection has been handed over, because this call can publish DEFAULT
        // content, which makes layerSettingsController return m_layerSettings. It also gives
        // m_state the project's present state, which the handlers above depend on.
        updateContentFromProjectState(ProjectState::DEFAULT, project->projectState());
    }
    // The value of layerSettingsController is worked out from the sidebar content, so each content
    // change must also announce that it may have changed.
    connect(this, &ProjectSidebarController::sidebarContentChanged, this, &ProjectRightSidebarController::layerSettingsControllerChanged);
}

// An empty path has a meaning here: publishedContent turns such a content into INVALID and
// setSidebarContent then clears the sidebar. A new content kind stays invisible until it has a
// case in this switch.
QString ProjectRightSidebarController::pagePath(SidebarContent content)
{
    switch (content) {
    case SidebarContent::DEFAULT:
    case SidebarContent::ANNOTATIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/LayerSettings/LayerSettings.qml");
    case SidebarContent::EXPORT_MENU:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml");
    case SidebarContent::EXPORT_LAYERS_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml");
    case SidebarContent::EXPORT_OPERATIONS_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/TargetedOperations/ExportOperationsOptions.qml");
    case SidebarContent::EXPORT_BOUNDARIES_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml");
    case SidebarContent::EXPORT_ANNOTATIONS_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml");
    case SidebarContent::EXPORT_CSV_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportCsvOptions.qml");
    case SidebarContent::EXPORT_SNAPSHOT_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml");
    case SidebarContent::EXPORT_PDF_OPTIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml");
    case SidebarContent::EXPORT_WATER_MANAGEMENT:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/WaterManagementExportMenu.qml");
    case SidebarContent::EXPORT_XYZ:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportXYZOptions.qml");
    case SidebarContent::EXPORT_TRIMBLE:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportTrimbleOptions.qml");
    case SidebarContent::BOUNDARIES:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Boundaries/BoundariesSettings.qml");
    case SidebarContent::SHARE_MENU:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Share/ShareMenu.qml");
    case SidebarContent::SHARE_TO_CLOUD:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml");
    case SidebarContent::SHARE_TO_JOHNDEERE:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Share/MyJohnDeere/ShareToJohnDeere.qml");
    case SidebarContent::TARGETED_OPERATIONS:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/TargetedOperations/TOpsZonationSettings.qml");
    default:
        return {};
    }
}

// Maps a requested content to the one that is announced. ANNOTATIONS becomes DEFAULT, EXPORT_MENU
// stays itself because it has a page, and a content without a page becomes INVALID.
SidebarContent ProjectRightSidebarController::publishedContent(SidebarContent content)
{
    if (content == SidebarContent::ANNOTATIONS)
        return SidebarContent::DEFAULT; // the annotate state's page gets the layer settings too
    return pagePath(content).isEmpty() ? SidebarContent::INVALID : content;
}

// Null unless the published content is DEFAULT. That includes the annotate state, whose content is
// published as DEFAULT. The object belongs to this controller as its Qt parent, so callers must
// not delete it.
LayerSettingsController* ProjectRightSidebarController::layerSettingsController() const
{
    return sidebarContent() == SidebarContent::DEFAULT ? m_layerSettings : nullptr;
}

// The kind comes from the published content but the path from the requested one. For ANNOTATIONS
// that means kind DEFAULT with the layer settings page.
void ProjectRightSidebarController::setSidebarContent(SidebarContent content)
{
    const SidebarContent published = publishedContent(content);
    if (published == SidebarContent::INVALID)
        clearContent();
    else
        setContent(published, pagePath(content));
}

// The content is cleared first even when the next layer gets the same page, so going from one
// image layer to another passes through an empty sidebar. A null layer and layer types other than
// the two tested here leave it empty.
void ProjectRightSidebarController::showLayer(AbstractLayer* layer)
{
    clearContent();
    if (layer && (layer->layerType() == application::LayerType::IMAGE
                  || layer->layerType() == application::LayerType::TARGETED_OPERATION))
        setSidebarContent(SidebarContent::DEFAULT);
}

void ProjectRightSidebarController::updateContentFromProjectState(ProjectState oldState, ProjectState newState)
{
    // Stored ahead of the switch and for each state, including those that only clear the content,
    // because the selection and PDF handlers decide by it.
    m_state = newState;
    switch (newState) {
    case ProjectState::DEFAULT:
        if (Project* project = openProject())
            showLayer(project->selectedLayer());
        else
            showLayer(nullptr);
        break;
    case ProjectState::ANNOTATE:
        setSidebarContent(SidebarContent::ANNOTATIONS);
        break;
    case ProjectState::EXPORT:
        setSidebarContent(SidebarContent::EXPORT_MENU);
        // Only EXPORT and TARGETED_OPERATION open a collapsed right sidebar; other states leave
        // the collapsed flag alone, unlike the left sidebar, which opens for each state but
        // INVALID.
        setSidebarCollapsed(false);
        break;
    case ProjectState::BOUNDARY:
        if (oldState != ProjectState::BASEMAP_LAYER)
            setSidebarContent(SidebarContent::BOUNDARIES);
        break;
    case ProjectState::TARGETED_OPERATION:
        setSidebarContent(SidebarContent::TARGETED_OPERATIONS);
        setSidebarCollapsed(false);
        break;
    default:
        clearContent();
        break;
    }
}

} // namespace tellan::controllers
