/*
 * Holds what is chosen for an upload of a layer or a boundary, and notifies listeners when it
 * changes. Choosing a layer or boundary emits a signal that the entry itself listens to, which
 * fills in default names, description and date. The request body builders later read these values,
 * and the geometry getters convert the chosen items at the time of the call.
 */
#include "myjohndeere/entities/UploadEntries.h"

#include "core/DateTimeHelpers.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "utils/Log.h"

#include <QLocale>

namespace myjohndeere::entities {

namespace {
const char* kLayerLog = "JohnDeere UploadLayer: ";

// Objects that aren't a NamedItemBase, and null, give a null id, so two such objects compare as
// equal.
QUuid idOf(const QObject* object)
{
    const auto* named = qobject_cast<const NamedItemBase*>(object);
    return named ? named->id() : QUuid();
}
} // namespace

void AbstractUploadLayer::setLayer(QObject* layer, const ImageInformation* layerInfo)
{
    if (!layer)
        return;
    // Layers are compared by id, not by address: another object with the same id is ignored,
    // together with the information passed along with it. A null layer is ignored as well and
    // leaves the earlier choice in place.
    if (m_layer && idOf(m_layer) == idOf(layer))
        return;
    m_layer = layer;
    m_layerInfo = layerInfo;
    emit layerChanged();
    // The image information is only lent for the duration of the signal. Slots must read it while
    // the signal is being emitted; one connected through a queue would find null.
    m_layerInfo = nullptr;
}

QString AbstractUploadLayer::layerIdString() const
{
    const auto* named = qobject_cast<const NamedItemBase*>(m_layer.data());
    return named ? named->idString() : QString();
}

void AbstractUploadLayer::setTempFilePath(const QString& path)
{
    // As in the other setters with this check, an unchanged value emits nothing, so bound views
    // aren't refreshed without need.
    if (m_tempFilePath == path)
        return;
    m_tempFilePath = path;
    emit tempFilePathChanged();
}

void AbstractUploadLayer::setFileResourceLocation(const QString& location)
{
    if (m_fileResourceLocation == location)
        return;
    m_fileResourceLocation = location;
    emit fileResourceLocationChanged();
}

UploadLayer::UploadLayer(QString organizationId, QUuid fieldId, QObject* parent)
    : AbstractUploadLayer(std::move(organizationId), fieldId, parent)
{
    // Connected in the constructor so that the very first setLayer already fills in the defaults.
    connect(this, &AbstractUploadLayer::layerChanged, this, &UploadLayer::init);
}

// The orthomosaic test comes first: a satellite layer of another image type is reported as OTHER,
// not SATELLITE. No layer also gives OTHER.
MapLayerType UploadLayer::itemKind() const
{
    const auto* image = qobject_cast<const ImageLayer*>(layer());
    if (!image || image->imageLayerType() != application::ImageLayerType::ORTHOMOSAIC)
        return MapLayerType::OTHER;
    return image->isSatelliteLayer() ? MapLayerType::SATELLITE : MapLayerType::DRONE;
}

QString UploadLayer::uploadLayerName() const
{
    const auto* named = qobject_cast<const NamedItemBase*>(layer());
    return named ? named->displayName() : tr("No layer selected");
}

void UploadLayer::setMapLayerSummaryName(const QString& value)
{
    if (m_mapLayerSummaryName == value)
        return;
    m_mapLayerSummaryName = value;
    emit mapLayerSummaryNameChanged();
}

void UploadLayer::setMapLayerSummaryDescription(const QString& value)
{
    if (m_mapLayerSummaryDescription == value)
        return;
    m_mapLayerSummaryDescription = value;
    emit mapLayerSummaryDescriptionChanged();
}

void UploadLayer::setAcquisitionDateTime(const QDateTime& value)
{
    // QDateTime compares moments in time, so the same instant given in another time zone counts as
    // unchanged.
    if (m_acquisitionDateTime == value)
        return;
    m_acquisitionDateTime = value;
    emit acquisitionDateTimeChanged();
}

void UploadLayer::setIsManualAcquisitionDateNeeded(bool value)
{
    if (m_isManualAcquisitionDateNeeded == value)
        return;
    m_isManualAcquisitionDateNeeded = value;
    emit isManualAcquisitionDateNeededChanged();
}

QString UploadLayer::acquisitionDateTimeToString() const
{
    return helpers::datetime::shortDateLongTimeText(m_acquisitionDateTime);
}

// Runs on each layer change and overwrites name, description and date, including values edited by
// hand for the previous layer.
void UploadLayer::init()
{
    const auto* named = qobject_cast<const NamedItemBase*>(layer());
    if (!named) {
        CORV_LOG(corv::log::Error) << kLayerLog << "can't find ImageLayer!";
        return;
    }
    setMapLayerSummaryName(named->displayName());
    setMapLayerSummaryDescription(tr("Uploaded from Tillora."));
    const ImageInformation* info = layerInfo();
    // Without a positive capture time the current time is only a placeholder, and the flag tells
    // that the date has to be entered by hand.
    if (info && info->captureTime > 0) {
        setAcquisitionDateTime(::helpers::datetime::acquisitionStartTime(info->captureTime, info->captureDuration, 1));
        setIsManualAcquisitionDateNeeded(false);
    } else {
        setAcquisitionDateTime(QDateTime::currentDateTimeUtc());
        setIsManualAcquisitionDateNeeded(true);
    }
}

UploadBoundaryItem::UploadBoundaryItem(QString organizationId, QUuid fieldId, QObject* parent)
    : UploadItemBase(std::move(organizationId), fieldId, parent)
{
    connect(this, &UploadBoundaryItem::holeStyleChanged, this, &UploadBoundaryItem::updateEnableObstacleStyleOption);
    connect(this, &UploadBoundaryItem::obstaclesChanged, this, &UploadBoundaryItem::updateEnableObstacleStyleOption);
    // The upload name follows the chosen boundary, replacing a name typed in earlier.
    connect(this, &UploadBoundaryItem::boundaryChanged, this, [this] {
        if (m_boundary)
            setBoundaryName(m_boundary->displayName());
    });
}

void UploadBoundaryItem::setBoundary(LayerItem* item)
{
    if (!item)
        return;
    // Choosing the same boundary again changes nothing, which keeps a name edited since then.
    if (m_boundary && m_boundary->id() == item->id())
        return;
    m_boundary = item;
    emit boundaryChanged();
}

// Has no equality check, so listeners are notified even when the same list is set again.
void UploadBoundaryItem::setObstacles(const QList<LayerItem*>& items)
{
    m_obstacles = items;
    emit obstaclesChanged();
}

void UploadBoundaryItem::setBoundaryName(const QString& value)
{
    if (m_boundaryName == value)
        return;
    m_boundaryName = value;
    emit boundaryNameChanged();
}

void UploadBoundaryItem::setIsValidBoundaryName(bool value)
{
    if (m_isValidBoundaryName == value)
        return;
    m_isValidBoundaryName = value;
    emit isValidBoundaryNameChanged();
}

bool UploadBoundaryItem::enableHoleStyleOption() const
{
    return m_boundary && m_boundary->geometry() && m_boundary->geometry()->hasHoles();
}

// The obstacle style matters if there is anything to treat as an obstacle. A boundary with holes
// and no separate obstacles gives false with style HOLE and true with style OBSTACLE; one separate
// obstacle is enough by itself.
bool UploadBoundaryItem::enableObstacleStyleOption() const
{
    return (enableHoleStyleOption() && m_holeStyle == BoundaryHoleStyle::OBSTACLE) || !m_obstacles.isEmpty();
}

void UploadBoundaryItem::setHoleStyle(BoundaryHoleStyle value)
{
    if (m_holeStyle == value)
        return;
    m_holeStyle = value;
    emit holeStyleChanged();
}

void UploadBoundaryItem::setObstacleStyle(ObstacleStyle value)
{
    if (m_obstacleStyle == value)
        return;
    m_obstacleStyle = value;
    emit obstacleStyleChanged();
}

// No boundary, or one without geometry, gives an empty geometry, which has no parts to write.
corv::geometry::Geometry<> UploadBoundaryItem::boundaryGeometry() const
{
    if (!m_boundary || !m_boundary->geometry())
        return {};
    return m_boundary->geometry()->toGeometry(false, true);
}

std::vector<corv::geometry::Geometry<>> UploadBoundaryItem::obstacleGeometries() const
{
    // Entries without geometry are skipped, so positions here need not match those in the obstacle
    // list. The conversion flags are the same as for the boundary, so both shapes reach the body
    // builder in the same form.
    std::vector<corv::geometry::Geometry<>> geometries;
    for (LayerItem* obstacle : m_obstacles)
        if (obstacle && obstacle->geometry())
            geometries.push_back(obstacle->geometry()->toGeometry(false, true));
    return geometries;
}

} // namespace myjohndeere::entities
