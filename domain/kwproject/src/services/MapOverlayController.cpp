#include "kwproject/services/MapOverlayController.h"

#include "common/Product.h"

using application::ProjectState;

namespace {

// Stores the value and emits the signal only on change.
template <typename T, typename Signal>
void assign(MapOverlayController* self, T& member, const T& value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(self->*signal)();
}

} // namespace

MapOverlayController::MapOverlayController(QObject* parent) : QObject(parent)
{
    const bool dornal = Product::isDornal();
    current.usngToolsEnabled = dornal;
    current.manipulationToolsEnabled = dornal;
    current.compareSwitchEnabled = dornal;
    connect(this, &MapOverlayController::boundariesClickEnabledChanged, this,
            &MapOverlayController::updateBoundariesClickable);
    connect(this, &MapOverlayController::overlayItemsVisibleChanged, this,
            &MapOverlayController::updateBoundariesClickable);
    assign(this, statusMessage, QStringLiteral("qrc:/StatusMessageWindow.qml"),
           &MapOverlayController::statusMessagePathChanged);
}

void MapOverlayController::setItem(int flag, bool on)
{
    setOverlayItems(on ? current.overlayItems | flag : current.overlayItems & ~flag);
}

void MapOverlayController::setOverlayItems(int items)
{
    assign(this, current.overlayItems, items, &MapOverlayController::overlayItemsVisibleChanged);
}

void MapOverlayController::setHistogramLegendVisible(bool visible)
{
    setItem(HISTOGRAM_LEGEND, visible);
}

void MapOverlayController::setBoundariesVisible(bool visible)
{
    setItem(BOUNDARIES, visible);
    if (!boundariesVisibilityLocked)
        current.rememberedBoundariesVisible = boundariesVisible();
}

void MapOverlayController::setAnnotationsVisible(bool visible)
{
    setItem(ANNOTATIONS, visible);
}

void MapOverlayController::setBoundariesClickEnabled(bool value)
{
    assign(this, current.boundariesClickEnabled, value, &MapOverlayController::boundariesClickEnabledChanged);
}

void MapOverlayController::setHighlightSelectedBoundary(bool value)
{
    assign(this, current.highlightSelectedBoundary, value, &MapOverlayController::highlightSelectedBoundaryChanged);
}

void MapOverlayController::setLocationIndicatorCanBePlaced(bool value)
{
    assign(this, current.locationIndicatorCanBePlaced, value,
           &MapOverlayController::locationIndicatorCanBePlacedChanged);
}

void MapOverlayController::setMapTypeButtonEnabled(bool value)
{
    assign(this, current.mapTypeButtonEnabled, value, &MapOverlayController::mapTypeButtonEnabledChanged);
}

void MapOverlayController::setOnlyCheckedBoundariesVisible(bool value)
{
    assign(this, current.onlyCheckedBoundariesVisible, value,
           &MapOverlayController::onlyCheckedBoundariesVisibleChanged);
}

void MapOverlayController::setOverlayPath(const QString& value)
{
    assign(this, current.overlayPath, value, &MapOverlayController::overlayPathChanged);
}

void MapOverlayController::setOnlySelectedBoundaryVisible(bool value)
{
    assign(this, current.onlySelectedBoundaryVisible, value,
           &MapOverlayController::onlySelectedBoundaryVisibleChanged);
}

void MapOverlayController::setUsngToolsEnabled(bool value)
{
    assign(this, current.usngToolsEnabled, value, &MapOverlayController::usngToolsEnabledChanged);
}

void MapOverlayController::setManipulationToolsEnabled(bool value)
{
    assign(this, current.manipulationToolsEnabled, value, &MapOverlayController::manipulationToolsEnabledChanged);
}

void MapOverlayController::setCompareSwitchEnabled(bool value)
{
    assign(this, current.compareSwitchEnabled, value, &MapOverlayController::compareSwitchEnabledChanged);
}

void MapOverlayController::setBoundariesClickable(bool value)
{
    assign(this, current.boundariesClickable, value, &MapOverlayController::boundariesClickableChanged);
}

void MapOverlayController::updateBoundariesClickable()
{
    setBoundariesClickable(current.boundariesClickEnabled && boundariesVisible());
}

QString MapOverlayController::overlayPathFor(ProjectState state)
{
    switch (state) {
    case ProjectState::DEFAULT:
        return QStringLiteral("qrc:/Workspace/MapOverlays/DefaultMapOverlay.qml");
    case ProjectState::INDEX_CALCULATOR:
        return QStringLiteral("qrc:/MapOverlays/IndexCalculatorMapOverlay.qml");
    case ProjectState::MEASURE:
        return QStringLiteral("qrc:/MapOverlays/MeasurementMapOverlay.qml");
    case ProjectState::IMPORT:
    case ProjectState::SCAN_IMAGES_SUMMARY:
        return QStringLiteral("qrc:/Workspace/MapOverlays/ScanImagesMapOverlay.qml");
    case ProjectState::SATELLITE_IMPORT:
        return QStringLiteral("qrc:/MapOverlays/KwSatelliteMapOverlay.qml");
    default:
        return {};
    }
}

int MapOverlayController::overlayItemsFor(ProjectState state, bool boundariesRemembered, bool tilloraEdition)
{
    const int remembered = boundariesRemembered ? BOUNDARIES : 0;
    switch (state) {
    case ProjectState::DEFAULT:
    case ProjectState::EXPORT:
        return HISTOGRAM_LEGEND | ANNOTATIONS | remembered;
    case ProjectState::INDEX:
    case ProjectState::INDEX_CALCULATOR:
        return HISTOGRAM_LEGEND;
    case ProjectState::MAGIC_TOOL:
    case ProjectState::TARGETED_OPERATION:
    case ProjectState::PLANT_COUNTING:
        return ANNOTATIONS;
    case ProjectState::COMPARE:
        return tilloraEdition ? HISTOGRAM_LEGEND | ANNOTATIONS | LAYER_NAME_LABEL : HISTOGRAM_LEGEND;
    case ProjectState::MEASURE:
        return HISTOGRAM_LEGEND | ANNOTATIONS;
    case ProjectState::ANNOTATE:
        return HISTOGRAM_LEGEND | ANNOTATIONS | ANNOTATIONS_FORCED | remembered;
    case ProjectState::IMPORT:
    case ProjectState::SCAN_IMAGES_SUMMARY:
        return 0;
    case ProjectState::TRIM:
    case ProjectState::BOUNDARY:
        return HISTOGRAM_LEGEND | BOUNDARIES | ANNOTATIONS;
    case ProjectState::SATELLITE_IMPORT:
        return HISTOGRAM_LEGEND | SATELLITE_ITEM;
    case ProjectState::BASEMAP_LAYER:
        return BOUNDARIES;
    default:
        return HISTOGRAM_LEGEND | ANNOTATIONS;
    }
}

void MapOverlayController::onProjectStateChanged(ProjectState, ProjectState newState)
{
    boundariesVisibilityLocked = newState == ProjectState::MAGIC_TOOL || newState == ProjectState::TARGETED_OPERATION ||
                                 newState == ProjectState::PLANT_COUNTING;
    const bool indicator = !(newState == ProjectState::MAGIC_TOOL || newState == ProjectState::MEASURE ||
                             newState == ProjectState::ANNOTATE || newState == ProjectState::IMPORT ||
                             newState == ProjectState::SCAN_IMAGES_SUMMARY ||
                             newState == ProjectState::TARGETED_OPERATION ||
                             newState == ProjectState::PLANT_COUNTING || newState == ProjectState::BASEMAP_LAYER);
    const bool dornal = Product::isDornal();
    const bool tillora = Product::isTillora();
    setOverlayPath(overlayPathFor(newState));
    setOverlayItems(overlayItemsFor(newState, current.rememberedBoundariesVisible, tillora));
    setLocationIndicatorCanBePlaced(indicator);
    setHighlightSelectedBoundary(newState == ProjectState::TRIM || newState == ProjectState::BOUNDARY);
    setOnlySelectedBoundaryVisible(newState == ProjectState::SATELLITE_IMPORT);
    setUsngToolsEnabled(dornal && newState != ProjectState::COMPARE);
}

void MapOverlayController::applyOverlaySettings(const MapOverlaySettings& settings)
{
    setOverlayPath(settings.overlayPath);
    setOverlayItems(settings.overlayItems);
    setLocationIndicatorCanBePlaced(settings.locationIndicatorCanBePlaced);
    setHighlightSelectedBoundary(settings.highlightSelectedBoundary);
    setOnlySelectedBoundaryVisible(settings.onlySelectedBoundaryVisible);
    setOnlyCheckedBoundariesVisible(settings.onlyCheckedBoundariesVisible);
    setBoundariesClickEnabled(settings.boundariesClickEnabled);
    setBoundariesClickable(settings.boundariesClickable);
    setMapTypeButtonEnabled(settings.mapTypeButtonEnabled);
    setUsngToolsEnabled(settings.usngToolsEnabled);
    setManipulationToolsEnabled(settings.manipulationToolsEnabled);
    setCompareSwitchEnabled(settings.compareSwitchEnabled);
    current.rememberedBoundariesVisible = settings.rememberedBoundariesVisible;
}
