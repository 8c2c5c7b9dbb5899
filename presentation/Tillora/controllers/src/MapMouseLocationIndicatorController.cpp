/*
 * Keeps one locator on the map together with the image values found under it. It is placed either
 * by a click, reported by the map item picker to which the controller adds itself as a listener,
 * or by the overlay controller's placeLocator signal. A click reads the bands of the selected
 * layer, while a placement from outside shows none; placedFromOutside remembers which it was, so
 * that a later layer change does not fill in values. The setters emit only on a real change.
 */
#include "tellan/controllers/MapMouseLocationIndicatorController.h"

#include "OpenProject.h"

#include "kwproject/entities/Project.h"
#include "kwproject/helpers/LayerImageValueExtractor.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapOverlayController.h"

#include "utils/Log.h"

namespace tellan::controllers {

MapMouseLocationIndicatorController::MapMouseLocationIndicatorController(QObject* parent) : QObject(parent)
{
    m_project = commonUI::controllers::openProject();
    if (!m_project) {
        CORV_LOG(corv::log::Error) << " Couldn't access project";
        return;
    }
    // A newly selected layer has other values at the same spot, so they are read again for a
    // visible locator that was placed by a click.
    connect(m_project, &Project::selectedLayerChanged, this, [this](AbstractLayer* layer) {
        if (m_showLocator && !placedFromOutside)
            setBands(bandValues(layer, m_coordinate));
    });
    // The picker gets a plain `this`, which the destructor has to take back. A missing picker or
    // overlay costs only that one way of placing the locator.
    if (MapItemPicker* picker = m_project->mapItemPicker())
        picker->addListener(this);
    else
        CORV_LOG(corv::log::Error) << "No MapItemPicker available.";
    if (MapOverlayController* overlay = m_project->mapOverlayController())
        connect(overlay, &MapOverlayController::placeLocator, this, &MapMouseLocationIndicatorController::placeFromOutside);
    else
        CORV_LOG(corv::log::Error) << "No MapOverlayController available.";
    // Editing an annotation hides the locator; the end of editing does not bring it back.
    if (AnnotationBackend* annotations = m_project->annotationBackend())
        connect(annotations, &AnnotationBackend::annotationStateChanged, this, [this, annotations] {
            if (annotations->editingAnnotation())
                setShowLocator(false);
        });
}

MapMouseLocationIndicatorController::~MapMouseLocationIndicatorController()
{
    if (m_project && m_project->mapItemPicker())
        m_project->mapItemPicker()->removeListener(this);
}

void MapMouseLocationIndicatorController::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    emit coordinateChanged();
}

void MapMouseLocationIndicatorController::setMapPosition(application::MapPosition position)
{
    if (position == m_mapPosition)
        return;
    m_mapPosition = position;
    emit mapPositionChanged();
}

void MapMouseLocationIndicatorController::setShowLocator(bool show)
{
    if (show == m_showLocator)
        return;
    m_showLocator = show;
    emit showLocatorChanged();
}

void MapMouseLocationIndicatorController::setAnimateMapEnabled(bool enabled)
{
    if (enabled == m_animateMapEnabled)
        return;
    m_animateMapEnabled = enabled;
    emit animateMapEnabledChanged();
}

QVariant MapMouseLocationIndicatorController::firstVariantValue() const
{
    // With several bands only the first one counts; without bands the result is an invalid
    // QVariant.
    return m_spectralBandsData.isEmpty() ? QVariant() : m_spectralBandsData.first().toMap().value(QStringLiteral("value"));
}

QVariantList MapMouseLocationIndicatorController::bandValues(AbstractLayer* layer, const QGeoCoordinate& coordinate)
{
    QVariantList bands;
    // The cast gives null for a null layer as well as for one without an image, and both end in an
    // empty list.
    auto* imageLayer = dynamic_cast<AbstractLayerWithImage*>(layer);
    if (!imageLayer)
        return bands;
    LayerImageValueExtractor extractor(imageLayer);
    extractor.setSkipAlpha(true);
    extractor.setNoValueWhenTransparent(true);
    const LayerImageValueExtractor::Values values = extractor.valuesAt(coordinate);
    if (!values)
        return bands;
    for (const LayerImageValueExtractor::BandValue& band : *values) {
        QVariant value;
        // The else branch relies on int and float being the only types held: std::get throws on
        // any other.
        if (const int* integer = std::get_if<int>(&band.value))
            value = *integer;
        else
            value = std::get<float>(band.value);
        bands.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(band.name)}, {QStringLiteral("value"), value}});
    }
    return bands;
}

// Takes right clicks on its own map position only; false reports the click as not used.
bool MapMouseLocationIndicatorController::onClick(application::MapPosition mapPosition, double, const QGeoCoordinate& point,
                                                  int mouseButton)
{
    if (mapPosition != m_mapPosition || mouseButton != Qt::RightButton)
        return false;
    placeByClick(point);
    return true;
}

// With Ctrl held any mouse button places the locator, so the button is not looked at.
bool MapMouseLocationIndicatorController::onClickCtrlPressed(application::MapPosition mapPosition, double,
                                                             const QGeoCoordinate& point, int)
{
    if (mapPosition != m_mapPosition)
        return false;
    placeByClick(point);
    return true;
}

// The order matters to listeners: the animation setting and the bands are in place before the new
// coordinate is announced, and the locator is shown last.
void MapMouseLocationIndicatorController::placeByClick(const QGeoCoordinate& coordinate)
{
    placedFromOutside = false;
    setAnimateMapEnabled(true);
    setBands(bandValues(m_project ? m_project->selectedLayer() : nullptr, coordinate));
    setCoordinate(coordinate);
    setShowLocator(true);
}

void MapMouseLocationIndicatorController::placeFromOutside(const QGeoCoordinate& coordinate, bool animateMap)
{
    placedFromOutside = true;
    setAnimateMapEnabled(animateMap);
    // Values of an earlier click belong to another spot and must not stay beside the new one.
    setBands({});
    setCoordinate(coordinate);
    setShowLocator(true);
}

void MapMouseLocationIndicatorController::setBands(const QVariantList& bands)
{
    // The value type is derived from the bands alone, so equal bands need no new type and no
    // signal.
    if (bands == m_spectralBandsData)
        return;
    m_spectralBandsData = bands;
    // No bands give None, a single band named "DSM" gives DSM, a single band of any other name
    // gives INDEX, and three bands give MULTIBANDS. The type is set before the signal, which
    // serves both values.
    if (m_spectralBandsData.isEmpty())
        m_valueType = mapmouse::SpectralBandsType::None;
    else if (m_spectralBandsData.size() == 1)
        m_valueType = m_spectralBandsData.first().toMap().value(QStringLiteral("name")).toString() == QLatin1String("DSM")
                          ? mapmouse::SpectralBandsType::DSM
                          : mapmouse::SpectralBandsType::INDEX;
    else
        m_valueType = mapmouse::SpectralBandsType::MULTIBANDS;
    emit spectralBandsDataChanged();
}

} // namespace tellan::controllers
