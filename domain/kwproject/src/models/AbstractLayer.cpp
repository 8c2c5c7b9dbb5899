/*
 * Keeps the state a map layer shares with others of its kind (identity, UTC metadata, file name,
 * bounds) and passes questions about its items to a controller. That controller is looked up on
 * each call: one shared by the whole process wins over the layer's own. The image-backed subclass
 * fills the base from a storage record, keeps a private copy of the record and then creates the
 * items controller. Saving items or changing how they are displayed comes back as a signal that
 * moves the modification date.
 */
#include "kwproject/models/AbstractLayer.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "core/ApplicationPaths.h"
#include "coordinates/GeoImageTransform.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGeoPath>

namespace {
// A weak pointer, so this slot does not keep the controller alive: whoever registers one must hold
// the shared_ptr for as long as layers should use it.
std::weak_ptr<LayerItemsController>& sharedController()
{
    static std::weak_ptr<LayerItemsController> controller;
    return controller;
}

// The metadata of a stored record.
LayerMetadata layerMetadataFromRecord(const data::storage::Layer& record)
{
    return {record.creationDate().toUTC(), record.modificationDate().toUTC(), record.version()};
}
} // namespace

AbstractLayer::AbstractLayer(const QString& displayName, const QUuid& id, application::LayerType layerType,
                             application::LayerCreationType creationType, const QString& fileName,
                             const LayerMetadata& metadata, QObject* parent)
    : NamedItemBase(displayName, id, parent), m_metadata(metadata), m_layerType(layerType), m_creationType(creationType), m_fileName(fileName)
{
    // Valid dates are brought to UTC whatever zone the caller used; an invalid date is kept as it
    // is, so it can still be recognised as unset.
    if (m_metadata.creationDate.isValid())
        m_metadata.creationDate = m_metadata.creationDate.toUTC();
    if (m_metadata.modificationDate.isValid())
        m_metadata.modificationDate = m_metadata.modificationDate.toUTC();
    // dataItemAvailable() answers true during processing, so a change of that flag has to be
    // announced as a possible change of availability too.
    connect(this, &AbstractLayer::processingChanged, this, &AbstractLayer::dataItemAvailableChanged);
}

AbstractLayer::~AbstractLayer() = default;

void AbstractLayer::setDisplayName(const QString& value)
{
    if (value == displayName())
        return;
    // Must be read before the new name is stored. Giving a nameless layer its first name is not an
    // edit: "" to "North" leaves the modification date alone, "North" to "South" moves it.
    const bool wasEmpty = displayName().isEmpty();
    storeDisplayName(value);
    if (!wasEmpty)
        touchModificationDate();
    // Goes out after metaDataChanged; the new name is already stored when either signal arrives.
    emit displayNameChanged();
}

void AbstractLayer::setCreationType(application::LayerCreationType value)
{
    if (m_creationType == value)
        return;
    m_creationType = value;
    emit creationTypeChanged();
}

void AbstractLayer::setFileName(const QString& value)
{
    if (m_fileName == value)
        return;
    m_fileName = value;
    emit fileNameChanged();
}

void AbstractLayer::setProcessing(bool value)
{
    if (m_processing == value)
        return;
    m_processing = value;
    emit processingChanged();
}

void AbstractLayer::setCreationDate(const QDateTime& value)
{
    // An invalid date is replaced by the current time, so the creation date is valid after this
    // call. Unlike the setters above, there is no comparison: the signal is emitted even for an
    // equal date.
    m_metadata.creationDate = value.isValid() ? value.toUTC() : QDateTime::currentDateTimeUtc();
    emit metaDataChanged(id());
}

void AbstractLayer::touchModificationDate()
{
    m_metadata.modificationDate = QDateTime::currentDateTimeUtc();
    emit metaDataChanged(id());
}

void AbstractLayer::extendBounds(const QGeoCoordinate& coordinate)
{
    helpers::coordinates::extendBoundingRectangle(m_bounds, coordinate);
}

// Replaces the bounds, where extendBounds() grows them. All four corners are converted because a
// rotated image may have its extreme latitude or longitude at any of them. With 100 rows and 200
// columns they are (0,0), (0,200), (100,0) and (100,200): the outer edges, one past the last pixel
// index.
void AbstractLayer::setBoundsFromImage(const corv::geoimage::GeoImageTransform& transform)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    QGeoPath path;
    for (const auto& [row, col] : {std::pair{0.0, 0.0}, {0.0, cols}, {rows, 0.0}, {rows, cols}}) {
        const auto corner = transform.pixelToLatLng(row, col);
        path.addCoordinate(QGeoCoordinate(corner.latitude, corner.longitude));
    }
    m_bounds = path.boundingGeoRectangle();
}

// The result is a plain pointer without ownership, so use it at once and do not store it: the
// answer changes when a shared controller is registered, cleared or released by its holder. Null
// when there is neither a shared controller nor one of the layer's own.
LayerItemsController* AbstractLayer::layerItemsController() const
{
    if (auto shared = sharedController().lock())
        return shared.get();
    return m_itemsController.get();
}

QObject* AbstractLayer::layerItemsModel() const
{
    LayerItemsController* current = layerItemsController();
    return current ? current->itemsModel() : nullptr;
}

// Null both when there is no model and when the current model is of another type.
AnnotationModel* AbstractLayer::annotationModel() const
{
    return qobject_cast<AnnotationModel*>(layerItemsModel());
}

bool AbstractLayer::hasLayerItems() const
{
    LayerItemsController* current = layerItemsController();
    return current && current->hasLayerItems();
}

bool AbstractLayer::isImageOrTOpsLayer() const
{
    return m_layerType == application::LayerType::IMAGE || m_layerType == application::LayerType::TARGETED_OPERATION;
}

bool AbstractLayer::dataItemAvailable() const
{
    // Checked first, so a layer written by a newer project version stays unavailable even while
    // processing or with its file present.
    if (m_metadata.version > static_cast<int>(application::ProjectVersion::CURRENT))
        return false;
    // The file may not exist yet while the layer is being processed, so its absence must not hide
    // the layer.
    if (m_processing)
        return true;
    // A file, not the folder: an empty file name would name the data folder itself, which exists,
    // and a layer without data would be listed as available and its missing image opened.
    return !m_fileName.isEmpty() && QFileInfo(ApplicationPaths::projectsDataPath() + m_fileName).isFile();
}

bool AbstractLayer::saveItems()
{
    LayerItemsController* current = layerItemsController();
    return current ? current->saveItems() : false;
}

// Affects every layer at once, since they all read the same slot. Passing null has the effect of
// clearing it: layers fall back to their own controllers.
void AbstractLayer::setSharedLayerItemsController(const std::shared_ptr<LayerItemsController>& value)
{
    sharedController() = value;
}

void AbstractLayer::clearSharedLayerItemsController()
{
    sharedController().reset();
}

bool AbstractLayer::hasSharedLayerItemsController()
{
    return !sharedController().expired();
}

// Compares the layers' own controllers, not the shared one, which would be the same for both
// sides. A layer with a controller never equals one without. Dates, version, creation type, bounds
// and the processing flag play no part.
bool AbstractLayer::operator==(const AbstractLayer& other) const
{
    if (m_layerType != other.m_layerType || id() != other.id() || displayName() != other.displayName()
        || m_fileName != other.m_fileName)
        return false;
    if (!m_itemsController || !other.m_itemsController)
        return !m_itemsController && !other.m_itemsController;
    return *m_itemsController == *other.m_itemsController;
}

void AbstractLayer::createItemsController(const QString& itemsFileName, int annotationDisplayState)
{
    m_itemsController = std::make_shared<LayerItemsController>(itemsFileName, annotationDisplayState, this, nullptr);
    // A layer may be built on a worker thread, while its items belong to the application's thread.
    // Qt lets an object be moved away only from the thread it lives in, so this has to happen
    // here, on the creating thread.
    if (QCoreApplication::instance())
        m_itemsController->moveToThread(QCoreApplication::instance()->thread());
    connect(m_itemsController.get(), &LayerItemsController::layerItemsModelChanged, this,
            &AbstractLayer::annotationModelChanged);
    // Connected after construction, so nothing the controller does while being built counts as a
    // modification.
    connect(m_itemsController.get(), &LayerItemsController::annotationDisplayStateChanged, this,
            &AbstractLayer::touchModificationDate);
    connect(m_itemsController.get(), &LayerItemsController::itemsSaved, this, &AbstractLayer::touchModificationDate);
}

namespace {
// A record stored as INVALID is treated as an image layer; other values pass through unchanged.
application::LayerType storedLayerType(const data::storage::Layer& record)
{
    const auto type = static_cast<application::LayerType>(record.layerType());
    return type == application::LayerType::INVALID ? application::LayerType::IMAGE : type;
}

// The caller keeps ownership of its record; the copy lets the layer change its data without
// touching the original.
std::unique_ptr<data::storage::Layer> copyRecord(const data::storage::Layer& record)
{
    auto copy = std::make_unique<data::storage::Layer>();
    copy->copyFrom(record);
    return copy;
}
} // namespace

AbstractLayerWithImage::AbstractLayerWithImage(const data::storage::Layer& record,
                                               std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : AbstractLayer(record.displayName(), record.uuid(), storedLayerType(record),
                    static_cast<application::LayerCreationType>(record.creationType()), record.fileName(),
                    layerMetadataFromRecord(record), parent),
      m_record(copyRecord(record)), m_imageManager(std::move(imageManager))
{
    m_mapImageData = new MapImageData();
    m_mapImageData->setParent(this);
    if (m_imageManager) {
        // The signal reports removals for any image, hence the comparison with this layer's id.
        // Giving this as context ends the connection together with the layer.
        connect(m_imageManager.get(), &ImageManager::qImageIdRemoved, this, [this](application::Uuid removed) {
            if (QUuid(removed) != id())
                return;
            CORV_LOG(corv::log::Debug) << "AbstractLayerWithImage: Clearing image source for layer: "
                                       << idString().toStdString();
            m_mapImageData->setImageSource(QString());
        });
    }
    // Done here and not in the base constructor, which is not given the items file name or the
    // display state.
    createItemsController(record.annotationFileName(), record.annotationDisplayState());
}

AbstractLayerWithImage::~AbstractLayerWithImage() = default;

// Changes only the layer's own copy of the record, and leaves the modification date as it was.
void AbstractLayerWithImage::setSourceLayerUuid(const QUuid& uuid)
{
    m_record->setSourceLayerUuid(uuid);
    emit metaDataChanged(id());
}

std::shared_ptr<GeoTiffImage> AbstractLayerWithImage::geoTiffImage() const
{
    if (!m_imageManager) {
        CORV_LOG(corv::log::Error) << "Missing ImageManager for layer " << idString().toStdString();
        return {};
    }
    return m_imageManager->geoTiffImage(id());
}
