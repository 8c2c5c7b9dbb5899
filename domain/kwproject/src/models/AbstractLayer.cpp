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
std::weak_ptr<LayerItemsController>& sharedController()
{
    static std::weak_ptr<LayerItemsController> controller;
    return controller;
}
} // namespace

LayerMetadata layerMetadataFromRecord(const data::storage::Layer& record)
{
    return {record.creationDate().toUTC(), record.modificationDate().toUTC(), record.version()};
}

AbstractLayer::AbstractLayer(const QString& displayName, const QUuid& id, application::LayerType layerType,
                             application::LayerCreationType creationType, const QString& fileName,
                             const LayerMetadata& metadata, QObject* parent)
    : NamedItemBase(displayName, id, parent), meta(metadata), type(layerType), creation(creationType), file(fileName)
{
    if (meta.creationDate.isValid())
        meta.creationDate = meta.creationDate.toUTC();
    if (meta.modificationDate.isValid())
        meta.modificationDate = meta.modificationDate.toUTC();
    connect(this, &AbstractLayer::processingChanged, this, &AbstractLayer::dataItemAvailableChanged);
}

AbstractLayer::~AbstractLayer() = default;

void AbstractLayer::setDisplayName(const QString& value)
{
    if (value == displayName())
        return;
    const bool wasEmpty = displayName().isEmpty();
    storeDisplayName(value);
    if (!wasEmpty)
        touchModificationDate();
    emit displayNameChanged();
}

void AbstractLayer::setCreationType(application::LayerCreationType value)
{
    if (creation == value)
        return;
    creation = value;
    emit creationTypeChanged();
}

void AbstractLayer::setFileName(const QString& value)
{
    if (file == value)
        return;
    file = value;
    emit fileNameChanged();
}

void AbstractLayer::setProcessing(bool value)
{
    if (isProcessing == value)
        return;
    isProcessing = value;
    emit processingChanged();
}

void AbstractLayer::setCreationDate(const QDateTime& value)
{
    meta.creationDate = value.isValid() ? value.toUTC() : QDateTime::currentDateTimeUtc();
    emit metaDataChanged(id());
}

void AbstractLayer::touchModificationDate()
{
    meta.modificationDate = QDateTime::currentDateTimeUtc();
    emit metaDataChanged(id());
}

void AbstractLayer::extendBounds(const QGeoCoordinate& coordinate)
{
    helpers::coordinates::extendBoundingRectangle(rectangle, coordinate);
}

void AbstractLayer::setBoundsFromImage(const corv::geoimage::GeoImageTransform& transform)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    QGeoPath path;
    for (const auto& [row, col] : {std::pair{0.0, 0.0}, {0.0, cols}, {rows, 0.0}, {rows, cols}}) {
        const auto corner = transform.pixelToLatLng(row, col);
        path.addCoordinate(QGeoCoordinate(corner.latitude, corner.longitude));
    }
    rectangle = path.boundingGeoRectangle();
}

LayerItemsController* AbstractLayer::layerItemsController() const
{
    if (auto shared = sharedController().lock())
        return shared.get();
    return controller.get();
}

QObject* AbstractLayer::layerItemsModel() const
{
    LayerItemsController* current = layerItemsController();
    return current ? current->itemsModel() : nullptr;
}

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
    return type == application::LayerType::IMAGE || type == application::LayerType::TARGETED_OPERATION;
}

bool AbstractLayer::dataItemAvailable() const
{
    if (meta.version > static_cast<int>(application::ProjectVersion::CURRENT))
        return false;
    if (isProcessing)
        return true;
    // A file, not the folder: an empty file name would name the data folder itself, which exists,
    // and a layer without data would be listed as available and its missing image opened.
    return !file.isEmpty() && QFileInfo(ApplicationPaths::projectsDataPath() + file).isFile();
}

bool AbstractLayer::saveItems()
{
    LayerItemsController* current = layerItemsController();
    return current ? current->saveItems() : false;
}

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

bool AbstractLayer::operator==(const AbstractLayer& other) const
{
    if (type != other.type || id() != other.id() || displayName() != other.displayName() || file != other.file)
        return false;
    if (!controller || !other.controller)
        return !controller && !other.controller;
    return *controller == *other.controller;
}

void AbstractLayer::createItemsController(const QString& itemsFileName, int annotationDisplayState)
{
    controller = std::make_shared<LayerItemsController>(itemsFileName, annotationDisplayState, this, nullptr);
    if (QCoreApplication::instance())
        controller->moveToThread(QCoreApplication::instance()->thread());
    connect(controller.get(), &LayerItemsController::layerItemsModelChanged, this,
            &AbstractLayer::annotationModelChanged);
    connect(controller.get(), &LayerItemsController::annotationDisplayStateChanged, this,
            &AbstractLayer::touchModificationDate);
    connect(controller.get(), &LayerItemsController::itemsSaved, this, &AbstractLayer::touchModificationDate);
}

namespace {
application::LayerType storedLayerType(const data::storage::Layer& record)
{
    const auto type = static_cast<application::LayerType>(record.layerType());
    return type == application::LayerType::INVALID ? application::LayerType::IMAGE : type;
}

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
      storedRecord(copyRecord(record)), images(std::move(imageManager))
{
    mapImage = new MapImageData();
    mapImage->setParent(this);
    if (images) {
        connect(images.get(), &ImageManager::qImageIdRemoved, this, [this](application::Uuid removed) {
            if (QUuid(removed) != id())
                return;
            CORV_LOG(corv::log::Debug) << "AbstractLayerWithImage: Clearing image source for layer: "
                                       << idString().toStdString();
            mapImage->setImageSource(QString());
        });
    }
    createItemsController(record.annotationFileName(), record.annotationDisplayState());
}

AbstractLayerWithImage::~AbstractLayerWithImage() = default;

void AbstractLayerWithImage::setSourceLayerUuid(const QUuid& uuid)
{
    storedRecord->setSourceLayerUuid(uuid);
    emit metaDataChanged(id());
}

std::shared_ptr<GeoTiffImage> AbstractLayerWithImage::geoTiffImage() const
{
    if (!images) {
        CORV_LOG(corv::log::Error) << "Missing ImageManager for layer " << idString().toStdString();
        return {};
    }
    return images->geoTiffImage(id());
}
