/*
 * Holds an operation layer's flight, zone, grid and georeference settings and loads such layers
 * from stored records. The record is the persistent state: members and child models are filled
 * from it, and their change signals write back into it and touch the modification date. Annotation
 * items are read by role through one shared geometry model under a mutex. A layer can go without
 * an image as type EMPTY, placed by its stored georeference, and OperationLayerFactory::create
 * decides on loading whether a record becomes a layer with an image, one without, or none.
 */
#include "targeted_operations/entities/OperationLayer.h"

#include "targeted_operations/entities/BaseLayerHandler.h"
#include "targeted_operations/entities/VisualGeometryModel.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "utils/Log.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/LayerItemsController.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>

#include <cmath>
#include <limits>
#include <mutex>

namespace {

// Guards the layers' visual geometry models (their role setting and their replacement).
std::mutex& visualGeometryMutex()
{
    // One mutex serves all operation layers. It is not recursive, so a method that holds it must
    // not call another one that locks it.
    static std::mutex mutex;
    return mutex;
}

// About 2.2e-308, so for ordinary values the comparisons amount to equality: 1.5 and the next
// double above it count as different.
constexpr double smallestNormal = std::numeric_limits<double>::min();

// Both numbers and no further apart than the smallest normalised double.
bool sameNumber(double a, double b)
{
    // NaN equals nothing here, itself included, so a setter given NaN stores it and emits its
    // signal each time.
    return !std::isnan(a) && !std::isnan(b) && std::abs(a - b) <= smallestNormal;
}

bool isEmptyImageType(const data::storage::Layer& record)
{
    return record.imageType() == static_cast<int>(application::ImageLayerType::EMPTY);
}

// The stored text of a unit ("VOLUME", "WEIGHT", "PIECES") and back; an unknown text is VOLUME.
QString prescriptionUnitName(tops::common::PrescriptionUnit unit)
{
    // The enumerator names are the stored format: renaming one would make texts already stored
    // under the old name read back as VOLUME.
    return QString::fromLatin1(
        QMetaEnum::fromType<tops::common::PrescriptionUnit>().valueToKey(static_cast<int>(unit)));
}

tops::common::PrescriptionUnit prescriptionUnitFromName(const QString& name)
{
    bool ok = false;
    const int value =
        QMetaEnum::fromType<tops::common::PrescriptionUnit>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? static_cast<tops::common::PrescriptionUnit>(value) : tops::common::PrescriptionUnit::VOLUME;
}

} // namespace

OperationLayer::OperationLayer(const data::storage::Layer& stored, std::shared_ptr<ImageManager> imageManager,
                               QObject* parent)
    : ImageLayer(stored, std::move(imageManager), parent)
{
    const auto& settings = record().targetedOperationsSettings();
    std::tie(m_flightHeight, m_sprayWidth) = settings.flightParameters();
    m_zonesOpacity = settings.zonesOpacity();

    initZoneDataModel();
    // A child, so that it follows the layer to the GUI thread when the project loader (a pool
    // thread) hands the layer over: left behind, it would belong to a thread that has ended.
    m_visualGeometryModel =
        new tops::entities::VisualGeometryModel(qobject_cast<AnnotationModel*>(annotationModel()), this);

    connect(this, &AbstractLayer::annotationModelChanged, this, &OperationLayer::initVisualGeometryModel);
    // These write-backs are connected after the members were loaded and before the defaults below,
    // whose signals need them to reach the record.
    connect(this, &OperationLayer::flightParametersChanged, this, [this] {
        record().targetedOperationsSettings().setFlightParameters(m_flightHeight, m_sprayWidth);
        touchModificationDate();
    });
    connect(this, &OperationLayer::zonesOpacityChanged, this, [this] {
        record().targetedOperationsSettings().setZonesOpacity(m_zonesOpacity);
        touchModificationDate();
    });

    // A stored 0 is replaced by a default. With (0, 0) in the record, the first signal stores
    // (1.5, 0) and the second (1.5, 5.0); a layer filled in this way also has its modification
    // date touched.
    if (sameNumber(m_flightHeight, 0.0)) {
        m_flightHeight = 1.5;
        emit flightParametersChanged();
    }
    if (sameNumber(m_sprayWidth, 0.0)) {
        m_sprayWidth = 5.0;
        emit flightParametersChanged();
    }

    // An EMPTY layer has no image to take its bounds from, so the stored georeference supplies
    // them; a transform without rows or columns is skipped.
    if (isEmptyImageType(record())) {
        const auto transform = geoImageTransform();
        if (transform.rows > 0 && transform.cols > 0)
            setBoundsFromImage(transform);
    }
    m_baseLayerHandler = new BaseLayerHandler(this, this);
}

OperationLayer::~OperationLayer()
{
    // Left to the QObject child cleanup, the model would outlive the ImageLayer part of this
    // object, on whose annotation model it was built.
    delete m_visualGeometryModel;
    m_visualGeometryModel = nullptr;
}

bool OperationLayer::dataItemAvailable() const
{
    // An EMPTY layer counts as available although it has no image, since its grid can be placed by
    // the stored georeference.
    return ImageLayer::dataItemAvailable() || isEmptyImageType(record());
}

// The check for an unchanged value does more than save work: the signal writes the record and
// touches the modification date, so setting the same height again must not mark the layer as
// modified.
void OperationLayer::setFlightHeight(double value)
{
    if (sameNumber(m_flightHeight, value))
        return;
    m_flightHeight = value;
    emit flightParametersChanged();
}

void OperationLayer::setSprayWidth(double value)
{
    if (sameNumber(m_sprayWidth, value))
        return;
    m_sprayWidth = value;
    emit flightParametersChanged();
}

void OperationLayer::setZonesOpacity(double value)
{
    if (!std::isnan(value) && !std::isnan(m_zonesOpacity) && std::abs(value - m_zonesOpacity) <= smallestNormal)
        return;
    m_zonesOpacity = value;
    emit zonesOpacityChanged();
}

void OperationLayer::initZoneDataModel()
{
    // The old model is cut off before its deferred deletion, so a late signal from it cannot
    // overwrite the record with outdated rates or colours.
    if (m_zoneDataModel) {
        m_zoneDataModel->disconnect();
        disconnect(m_zoneDataModel, nullptr, this, nullptr);
        m_zoneDataModel->deleteLater();
    }
    auto& settings = record().targetedOperationsSettings();
    const auto unit = prescriptionUnitFromName(settings.prescriptionRateUnit());
    QList<tops::entities::PrescriptionRateEntry> rates;
    for (const auto& rate : settings.prescriptionRates())
        rates.append({rate.index, rate.rate});
    const bool elevation = record().imageType() == static_cast<int>(application::ImageLayerType::DSM);
    m_zoneDataModel = new tops::entities::ZoneDataModel(
        rates, static_cast<application::ColorMode>(settings.gridColorset()), unit, elevation, this);

    // The lambdas capture this local pointer, so each reads the model that sent the signal, not
    // whatever m_zoneDataModel points to by then.
    auto* model = m_zoneDataModel;
    connect(model, &tops::entities::ZoneDataModel::colorsUpdated, this, &OperationLayer::zoneDataModelChanged);
    connect(model, &tops::entities::ZoneDataModel::colorsUpdated, this, [this](application::ColorMode colorset) {
        record().targetedOperationsSettings().setGridColorset(static_cast<int>(colorset));
        touchModificationDate();
    });
    connect(model, &tops::entities::ZoneDataModel::prescriptionRatesUpdated, this,
            &OperationLayer::zoneDataModelChanged);
    connect(model, &tops::entities::ZoneDataModel::prescriptionRatesUpdated, this, [this, model] {
        QList<data::storage::PrescriptionRate> stored;
        for (const auto& zone : model->zones())
            stored.append({zone.index, zone.rate});
        record().targetedOperationsSettings().setPrescriptionRates(stored);
        touchModificationDate();
    });
    connect(model, &tops::entities::ZoneDataModel::prescriptionUnitChanged, this, [this, model] {
        record().targetedOperationsSettings().setPrescriptionRateUnit(
            prescriptionUnitName(model->prescriptionUnit()));
        touchModificationDate();
    });
    emit zoneDataModelChanged();
    emit newZoneDataModelChanged();
}

void OperationLayer::initVisualGeometryModel()
{
    // Runs when the layer gets another annotation model. Deletion and replacement share one lock,
    // so a worker thread asking for geometries meets either the old model or the new one and never
    // a deleted pointer.
    const std::lock_guard<std::mutex> lock(visualGeometryMutex());
    delete m_visualGeometryModel;
    m_visualGeometryModel =
        new tops::entities::VisualGeometryModel(qobject_cast<AnnotationModel*>(annotationModel()), this);
}

QList<GeometryItem*> OperationLayer::geometriesOfType(geometry::VisualGeometryType type,
                                                      const QSet<QUuid>& excluded) const
{
    // The role is state on the one shared model and the export reads roles from worker threads:
    // setting it and reading the items is one step, and never meets a model being replaced.
    const std::lock_guard<std::mutex> lock(visualGeometryMutex());
    if (!m_visualGeometryModel)
        return {};
    // The type stays set on the model after the call, so each reader sets its own first and must
    // not rely on the last one.
    m_visualGeometryModel->setVisualGeometryType(static_cast<int>(type));
    return m_visualGeometryModel->geometries(excluded);
}

QList<GeometryItem*> OperationLayer::topsBoundaries(const QSet<QUuid>& excluded) const
{
    return geometriesOfType(geometry::VisualGeometryType::BOUNDARY_TOPS, excluded);
}

QList<GeometryItem*> OperationLayer::topsObstacles(const QSet<QUuid>& excluded) const
{
    return geometriesOfType(geometry::VisualGeometryType::OBSTACLE_TOPS, excluded);
}

QList<GeometryItem*> OperationLayer::sprayAreas(const QSet<QUuid>& excluded) const
{
    return geometriesOfType(geometry::VisualGeometryType::ANNOTATION, excluded);
}

bool OperationLayer::hasSprayAreas() const
{
    // Asks isEmpty() directly, so no item list has to be built. Calling geometriesOfType while
    // this lock is held would deadlock.
    const std::lock_guard<std::mutex> lock(visualGeometryMutex());
    if (!m_visualGeometryModel)
        return false;
    m_visualGeometryModel->setVisualGeometryType(static_cast<int>(geometry::VisualGeometryType::ANNOTATION));
    return !m_visualGeometryModel->isEmpty();
}

QList<tops::entities::PrescriptionRateEntry> OperationLayer::prescriptionRates() const
{
    return m_zoneDataModel ? m_zoneDataModel->zones() : QList<tops::entities::PrescriptionRateEntry>{};
}

tops::common::PrescriptionUnit OperationLayer::prescriptionRateUnit() const
{
    return m_zoneDataModel ? m_zoneDataModel->prescriptionUnit() : tops::common::PrescriptionUnit::VOLUME;
}

int OperationLayer::gridColorset() const
{
    return record().targetedOperationsSettings().gridColorset();
}

bool OperationLayer::hasImage() const
{
    return !isEmptyImageType(record());
}

// The stored georeference wins over that of the image. After a base switch the two can differ, and
// the zone grid has to stay on the stored one.
corv::geoimage::GeoImageTransform OperationLayer::geoImageTransform() const
{
    const auto& info = record().targetedOperationsSettings().geoImageInfo();
    if (info.wkt().isEmpty()) {
        if (const auto image = geoTiffImage())
            return image->geoImageTransform();
    }
    const auto matrix = utils::listToTransformMatrix(info.transform());
    Eigen::Matrix3d eigen;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            eigen(row, col) = matrix(row, col);
    // Stored text and matrix may not form a usable georeference. The exception ends here, so
    // callers get a default transform and check rows and cols before placing the layer by it.
    try {
        return corv::geoimage::GeoImageTransform(
            corv::geoimage::GeoImageTransformUnits(info.wkt().toStdString(), eigen, info.rows(), info.cols()));
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Warning) << "OperationLayer: stored georeference of layer " << idString().toStdString()
                                     << " cannot be used: " << error.what();
        return {};
    }
}

void OperationLayer::setGridSettings(const data::storage::GridSettings& settings)
{
    record().targetedOperationsSettings().setGridSettings(settings);
    touchModificationDate();
}

// Size, WKT and matrix belong together and are written as a set. A filled WKT is what
// geoImageTransform() and the base layer handler take as the sign that a georeference is stored.
void OperationLayer::setGeoImageInfo(const corv::geoimage::GeoImageTransform& transform)
{
    auto& info = record().targetedOperationsSettings().geoImageInfo();
    info.setRows(static_cast<int>(transform.rows));
    info.setCols(static_cast<int>(transform.cols));
    info.setWkt(QString::fromStdString(transform.crs()));
    utils::TransformMatrix matrix;
    const Eigen::Matrix3d eigen = transform.matrix();
    // Stored column by column at col * 3 + row: element (0, 2) goes to m[6] and element (1, 0) to
    // m[1]. Code that reads the list depends on this order.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            matrix.m[static_cast<std::size_t>(col * 3 + row)] = eigen(row, col);
    info.setTransform(utils::transformMatrixToList(matrix));
    touchModificationDate();
}

// Adopts items without a parent and deletes replaced ones that are children of this layer; items
// with another parent are not deleted. If the layer owns A, going from {A, B} to {B, C} deletes A,
// so pointers to A held elsewhere end with this call. Items are matched by pointer, so one that
// just moves to another zone survives.
void OperationLayer::setZoneGeometries(const ZoneGeometries& geometries)
{
    for (const auto& [item, zone] : geometries)
        if (item && !item->parent())
            item->setParent(this);
    for (const auto& [item, zone] : std::as_const(m_zoneGeometries)) {
        const bool kept = std::any_of(geometries.begin(), geometries.end(),
                                      [item = item](const auto& pair) { return pair.first == item; });
        if (item && !kept && item->parent() == this)
            delete item;
    }
    m_zoneGeometries = geometries;
}

bool OperationLayer::hasNoZoneCells() const
{
    // The grid file is loaded on each call, and a grid that cannot be loaded counts as having no
    // cells.
    const auto image = utils::loadZoneGridImage(zoneGridFilePath(this));
    if (!image || image->isNull())
        return true;
    for (int y = 0; y < image->height(); ++y) {
        // Each pixel is read as one byte, which requires the loader to deliver an 8-bit image.
        const uchar* line = image->constScanLine(y);
        for (int x = 0; x < image->width(); ++x) {
            const uchar v = line[x];
            if (v != tops::common::INVALID_AREA && v != tops::common::OBSTACLE && v != tops::common::INNER_BOUNDARY)
                return false;
        }
    }
    return true;
}

QString zoneGridFileName(const QUuid& id)
{
    return tops::services::zonegridfile::zoneGridFileName(id);
}

QString zoneGridFilePath(const OperationLayer* layer)
{
    if (!layer)
        return {};
    // The stored name comes from the project file: one that is not a plain file name (a path,
    // "..") gives the layer's own name, so no read or write of the grid leaves the data folder.
    return ApplicationPaths::projectsDataPath()
           + tops::services::zonegridfile::safeZoneGridFileName(
               layer->record().targetedOperationsSettings().zonesGridFileName(), layer->id());
}

std::shared_ptr<QImage> zonesColorMapImage(const OperationLayer* layer)
{
    if (!layer || !layer->zoneDataModel() || layer->zoneDataModel()->colors().isEmpty())
        return {};
    // Pixel 0 stays black and colour i goes to pixel i + 1: three colours fill pixels 1 to 3, and
    // 4 to 7 stay black. The loop bound drops colours past the seventh, which would fall outside
    // the image.
    auto image = std::make_shared<QImage>(8, 1, QImage::Format_ARGB32);
    image->fill(QColor(Qt::black));
    const auto& colors = layer->zoneDataModel()->colors();
    for (int i = 0; i < colors.size() && i + 1 < image->width(); ++i)
        image->setPixelColor(i + 1, 0, colors.at(i));
    return image;
}

// The layer is created without a parent, so the caller has to take ownership. Pointer and code
// must be read together: a null layer can come with NONE, and a usable layer with an annotation
// error.
LayerCreationResult OperationLayerFactory::create(const QString& dataFolder, std::shared_ptr<ImageManager> imageManager,
                                                  const data::storage::Layer& stored)
{
    const bool noWkt = stored.targetedOperationsSettings().geoImageInfo().wkt().isEmpty();
    if (isEmptyImageType(stored) && noWkt) {
        CORV_LOG(corv::log::Warning) << "OperationLayerFactory: Data for layer:" << stored.uuid().toString().toStdString()
                                     << " corrupted.";
        return {nullptr, application::LayerServiceErrorCode::NONE};
    }
    auto* layer = new OperationLayer(stored, imageManager);
    const QString path = helpers::withTrailingSlash(dataFolder) + stored.fileName();
    // Tests the data folder, not the image file. With the folder gone the layer is returned with
    // its stored image type, and neither image nor annotations are loaded; a single missing file
    // goes through the branches below.
    if (!QFileInfo::exists(dataFolder)) {
        CORV_LOG(corv::log::Notice) << "OperationLayerFactory: Image data file " << path.toStdString() << " unavailable.";
        return {layer, application::LayerServiceErrorCode::NONE};
    }
    if (layer->hasImage()) {
        const bool opened = imageManager && QFileInfo(path).isFile() && imageManager->addGeoTiffImage(layer->id(), path);
        if (opened) {
            const auto image = imageManager->geoTiffImage(layer->id());
            ColorMapDefaults defaults;
            defaults.mode = static_cast<application::ColorMode>(stored.colorMap());
            defaults.equalizationMode = static_cast<application::ColorMapEqualizationMode>(stored.colorMapEqualizationMode());
            defaults.outOfBoundsMode = static_cast<application::ColorMapOutOfBoundsMode>(stored.colorMapOutOfBoundsMode());
            std::tie(defaults.minimum, defaults.maximum) = stored.colorMapRange();
            if (!image || !layer->initializeFromImage(*image, defaults)) {
                imageManager->removeGeoTiffImage(layer->id()); // the refused layer's image is not kept open
                delete layer;
                return {nullptr, application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY};
            }
        } else if (noWkt) {
            delete layer;
            return {nullptr, application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE};
        } else {
            // The grid can still be placed by its stored georeference, so the layer goes on
            // without a base. The type changes in memory; nothing is saved here.
            layer->record().setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
            // Construction placed only layers that were already EMPTY; this one becomes EMPTY now,
            // so it takes its place from the stored georeference here (else it has no bounds).
            const auto transform = layer->geoImageTransform();
            if (transform.rows > 0 && transform.cols > 0)
                layer->setBoundsFromImage(transform);
        }
    }
    auto error = application::LayerServiceErrorCode::NONE;
    if (LayerItemsController* controller = layer->layerItemsController()) {
        const auto flags = controller->loadItems();
        // An annotation failure is reported without giving up the layer, which is returned
        // together with the code.
        if (!flags.testFlag(helpers::layerItems::NONE))
            error = application::LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED;
    }
    return {layer, error};
}
