#include "zonation/migration/ZonationMigrator.h"

#include "common/enums/ApplicationEnums.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "coordinates/Coordinates.h"
#include "coordinates/GeoImageTransform.h"
#include "core/ApplicationPaths.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "imageio/TiffReader.h"
#include "json_storage/DataStorageInterface.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "qtgenerics/services/BackgroundService.h"
#include "spatial/Vectorize.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/helpers/ZoneGridPainting.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "utils/Log.h"

#include <opencv2/core/mat.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <exception>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace zonation::migration {
namespace {

using corv::coordinates::LatLng;
using data::storage::Layer;
using ZoneGroup = corv::geometry::GeometryGroup<>;

constexpr const char* kLog = "ZonationMigrator: ";
// Zone attribute names of the old zone shapefiles.
constexpr const char* kRatePerHectare = "rate_ha"; // litres per hectare
constexpr const char* kRatePerAcre = "rate_ac";    // US gallons per acre
constexpr double kSquareMetresPerAcre = 4046.8564224;
// US gallons per cubic metre (1000 / 3.785411784).
constexpr double kUsGallonsPerCubicMetre = 264.17205156250003;

std::optional<double> numberAttribute(const corv::geometry::Geometry<>& zone, const char* name)
{
    const auto it = zone.attributes.find(name);
    if (it == zone.attributes.end())
        return std::nullopt;
    if (it->second.type == corv::geometry::NUMBER)
        return it->second.number;
    if (it->second.type == corv::geometry::INTEGER)
        return static_cast<double>(it->second.integer);
    return std::nullopt;
}

// The zone's rate in cubic metres per square metre: from gallons per acre when that is given and
// above 0, else from litres per hectare (0 when neither is there).
double zoneRate(const corv::geometry::Geometry<>& zone)
{
    if (const auto perAcre = numberAttribute(zone, kRatePerAcre); perAcre && *perAcre > 0)
        return *perAcre / kSquareMetresPerAcre / kUsGallonsPerCubicMetre;
    return numberAttribute(zone, kRatePerHectare).value_or(0.0) / 10000.0 / 1000.0;
}

// The zones of the old shapefile; nothing when it does not exist, nullopt when it cannot be read.
// Read by the file service, which makes outer rings clockwise and holes counter-clockwise whatever
// the file held and normalises the "title" attribute: the backups rely on the program's ring order.
std::optional<ZoneGroup> readZones(const QString& path)
{
    ZoneGroup zones;
    if (!QFileInfo::exists(path))
        return zones;
    if (fileService::readShapefile(path, zones, true) == application::Result::FAILED) {
        CORV_LOG(corv::log::Warning) << kLog << "Zonation file not found:" << path.toStdString();
        return std::nullopt;
    }
    return zones;
}

// Writes the three backups into a new numbered folder; true when all three were written.
bool writeBackup(const QString& projectName, const Layer& layer, const ZoneGroup& zones)
{
    const QString root = ZonationMigrator::backupsFolder();
    const int existing = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    const QString name = QStringLiteral("%1_%2_%3")
                             .arg(existing + 1)
                             .arg(ZonationMigrator::safeNameComponent(projectName),
                                  ZonationMigrator::safeNameComponent(layer.displayName()));
    if (!fileService::isSingleSafeComponent(name)) {
        CORV_LOG(corv::log::Error) << kLog << "unusable backup folder name " << name.toStdString();
        return false;
    }
    const QString folder = root + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder)) {
        CORV_LOG(corv::log::Error) << kLog << "cannot create the backup folder " << folder.toStdString();
        return false;
    }
    // Written by the file service, so that each format gets its own ring order (GeoJSON and KML
    // counter-clockwise outer rings, shapefile clockwise) and KML and shapefile lose the attachment
    // attributes; written as read, the GeoJSON and KML backups kept the shapefile's clockwise outer
    // rings against the order of their formats. Every write is tried, also after a failed one.
    const QString base = folder + QLatin1Char('/') + layer.uuid().toString(QUuid::WithoutBraces) + QLatin1Char('.');
    bool ok = true;
    const auto check = [&](const char* what, const ResultWrapper& written) {
        if (written == application::Result::SUCCESS)
            return;
        CORV_LOG(corv::log::Error) << kLog << "Failed to write " << what << " file to " << folder.toStdString();
        ok = false;
    };
    using Extension = FileExtensionHelper::Extension;
    check("geojson", fileService::writeGeoJson(base + FileExtensionHelper::defaultSuffix(Extension::GEOJSON), zones));
    check("kml", fileService::writeKml(base + FileExtensionHelper::defaultSuffix(Extension::KML), zones));
    // Default naming: the shapefile's layer carries the folder's name up to its first dot.
    check("shapefile", fileService::writeShapefile(folder, zones, 3));
    return ok;
}

// The orthomosaic layer that keeps the annotations of the old layer over its zonation raster.
std::shared_ptr<Layer> annotationsLayer(const Layer& old)
{
    auto layer = std::make_shared<Layer>();
    layer->copyFrom(old);
    layer->setUuid(QUuid::createUuid());
    layer->setFileName(old.fileName() + QStringLiteral(".tif"));
    layer->setDisplayName(old.displayName() + QStringLiteral(" - ") +
                          QCoreApplication::translate("commonStrings::SpatialEntityTexts", "Annotations"));
    layer->setLayerType(static_cast<int>(application::LayerType::IMAGE));
    layer->setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    layer->setSourceLayerUuid(old.uuid());
    return layer;
}

// The base georeference of a zonation raster without source layer: a local transverse Mercator
// system centred on its first corner, axis-aligned, with the raster's extent. Throws, saying why,
// when the raster cannot be opened or its corner cannot be projected.
corv::geoimage::GeoImageTransform rasterBaseTransform(const QString& rasterPath)
{
    GeoTiffImage raster;
    if (!raster.open(rasterPath))
        throw std::runtime_error("cannot open the zonation raster " + rasterPath.toStdString());
    const auto& transform = raster.geoImageTransform();
    const auto rows = transform.rows;
    const auto cols = transform.cols;
    const LatLng first = transform.pixelToLatLng(0, 0);
    const LatLng last = transform.pixelToLatLng(static_cast<double>(rows), static_cast<double>(cols));
    try {
        const corv::coordinates::ProjectedCoordinates local(first, true);
        const auto a = local.latLngToMeters(first);
        const auto b = local.latLngToMeters(last);
        Eigen::Matrix3d matrix = Eigen::Matrix3d::Identity();
        matrix(0, 0) = std::fabs(b.x() - a.x()) / static_cast<double>(cols);
        matrix(1, 1) = -std::fabs(b.y() - a.y()) / static_cast<double>(rows);
        matrix(0, 2) = a.x();
        matrix(1, 2) = a.y();
        return corv::geoimage::GeoImageTransform(
            corv::geoimage::GeoImageTransformUnits(local.toWkt(), matrix, rows, cols));
    } catch (const std::exception& error) {
        std::ostringstream text;
        text << "Error when converting coordinate(" << first.latitude << "," << first.longitude
             << ") to projected coordinate:" << error.what();
        throw std::runtime_error(text.str());
    }
}

// The boundary of the covered cells (eroded once), as one polygon or multipolygon in WGS 84.
std::optional<corv::geometry::Geometry<LatLng>> boundaryOf(const cv::Mat& coverage,
                                                           const corv::geoimage::GeoImageTransform& grid)
{
    cv::Mat eroded;
    cv::erode(coverage, eroded, cv::Mat());
    if (cv::countNonZero(eroded) == 0)
        return std::nullopt;
    const auto components = algorithm::vectorize::vectorize(eroded, algorithm::vectorize::FourWithEightRings,
                                                            algorithm::vectorize::Clockwise);
    const auto toRing = [&grid](const std::vector<cv::Point>& ring) {
        std::vector<LatLng> out;
        out.reserve(ring.size() + 1);
        for (const cv::Point& p : ring)
            out.push_back(grid.pixelToLatLng(p.y, p.x));
        if (!out.empty())
            out.push_back(out.front());
        return out;
    };
    corv::geometry::Geometry<LatLng> boundary;
    for (const auto& component : components) {
        corv::geometry::GeometryPart<LatLng> part;
        part.outer = toRing(component.exterior);
        if (!helpers::coordinates::isClockwise(part.outer))
            return std::nullopt;
        for (const auto& hole : component.holes) {
            part.holes.push_back(toRing(hole));
            if (helpers::coordinates::isClockwise(part.holes.back()))
                return std::nullopt;
        }
        boundary.parts.push_back(std::move(part));
    }
    if (boundary.parts.empty())
        return std::nullopt;
    boundary.kind = boundary.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
    core::helpers::simplifyGeometry(boundary, 1e-5);
    core::helpers::setTopsBoundaryAttributes(boundary, QStringLiteral("Boundary"));
    return boundary;
}

bool saveZoneGrid(const cv::Mat& zones, const QString& path)
{
    // Written in the old 32-bit form; the zone grid format migration that follows rewrites it.
    const QImage image = utils::matToImage(zones, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Through a temporary file, so a failed write never leaves half an image under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", 100))
        return false;
    return file.commit();
}

// What converting one layer produced.
struct Conversion {
    bool converted = false;
    std::shared_ptr<Layer> companion;
};

Conversion convertLayer(interfaces::storage::DataStorageInterface& storage, const QString& projectName,
                        const Layer& original)
{
    Conversion outcome;
    const QString data = ApplicationPaths::projectsDataPath();
    const QString zonesPath = data + original.fileName();
    const QString layerId = original.uuid().toString();
    // A layer is converted whole or not at all: saved half-converted it would open as an empty
    // operation layer that no longer points at its zones, and the user's zonation would be gone.
    const auto fail = [&](const std::string& why) {
        CORV_LOG(corv::log::Error) << kLog << layerId.toStdString() << " stays a zonation layer: " << why;
        return outcome;
    };
    if (!fileService::isSafeRelativePath(data, original.fileName()))
        return fail("its zone file name leaves the data folder");

    // Backup of the zones as they were. A zone file that exists but cannot be read ends it with
    // nothing written: its numbered folder would hold three empty copies standing for the zones.
    const auto zones = readZones(zonesPath);
    if (!zones)
        return fail("its zone file cannot be read");
    if (!writeBackup(projectName, original, *zones))
        return fail("the backup could not be written");
    if (zones->size() > static_cast<std::size_t>(tops::common::LAST_DEFINED_RATE))
        return fail("it has more zones than an operation layer can hold");

    auto layer = std::make_shared<Layer>();
    layer->copyFrom(original);
    layer->targetedOperationsSettings().setZonesOpacity(1.0);

    // Base georeference: the source layer's raster, or the zonation raster beside the zones.
    std::optional<corv::geoimage::GeoImageTransform> base;
    QString rasterPath;
    std::shared_ptr<Layer> source;
    if (!original.sourceLayerUuid().isNull())
        source = storage.layer(original.sourceLayerUuid());
    if (source) {
        if (!fileService::isSafeRelativePath(data, source->fileName()))
            return fail("its source layer's file name leaves the data folder");
        rasterPath = data + source->fileName();
    } else {
        rasterPath = zonesPath + QStringLiteral(".tif");
        if (!QFileInfo::exists(rasterPath)) {
            CORV_LOG(corv::log::Warning) << kLog << "missing zonation geotiff.";
            return fail("no source layer and no zonation raster");
        }
    }
    // A raster that cannot be read or whose corner cannot be projected fails the layer like every
    // other step, so the log says that the layer stayed a zonation layer and why.
    try {
        base = source ? corv::imageio::GeoTiffReader(rasterPath.toStdString()).geoImageTransform()
                      : rasterBaseTransform(rasterPath);
        // Opened once more by the GeoTIFF reader: a zonation raster only the image class reads fails here.
        corv::imageio::GeoTiffReader{rasterPath.toStdString()};
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    const double p = base->pixelSizeInMeters();
    const std::int32_t n = corv::image::GridDefinition(*base, 1.0).numberOfCells();
    if (!(p > 0) || n <= 0)
        return fail("its raster has no usable pixel size");

    // The grid: one pixel per metre, the N x N square centred on the base image.
    const auto rowsM = static_cast<std::int64_t>(static_cast<double>(base->rows) * p);
    const auto colsM = static_cast<std::int64_t>(static_cast<double>(base->cols) * p);
    const Eigen::Matrix3d gridMatrix = corv::geoimage::offsetAndScaleTransform(
        base->matrix(), Eigen::Vector2d((static_cast<double>(colsM) - n) / (2 * p), (static_cast<double>(rowsM) - n) / (2 * p)),
        1.0 / p);
    const corv::geoimage::GeoImageTransform grid(
        corv::geoimage::GeoImageTransformUnits(base->crs(), gridMatrix, rowsM, colsM));

    // Zones painted in file order (later features win), the rate of each.
    tops::helpers::GeometryPassInput input;
    QList<data::storage::PrescriptionRate> rates;
    for (std::size_t k = 0; k < zones->size(); ++k) {
        const auto& zone = (*zones)[k];
        for (const auto& part : zone.parts) {
            tops::helpers::GridPolygon polygon;
            for (const LatLng& point : part.outer) {
                const Eigen::Vector2d pixel = grid.latLngToPixel(point);
                polygon.outer.emplace_back(pixel.x(), pixel.y());
            }
            for (const auto& hole : part.holes) {
                polygon.holes.emplace_back();
                for (const LatLng& point : hole) {
                    const Eigen::Vector2d pixel = grid.latLngToPixel(point);
                    polygon.holes.back().emplace_back(pixel.x(), pixel.y());
                }
            }
            input.zoneGeometries.emplace_back(std::move(polygon), static_cast<int>(k) + 1);
        }
        rates.append({static_cast<int>(k), zoneRate(zone)});
    }
    QImage painted;
    tops::helpers::paintGeometries(painted, n, input);
    cv::Mat zoneMatrix = cv::Mat::zeros(n, n, CV_8U);
    if (!input.zoneGeometries.empty())
        for (int r = 0; r < n; ++r)
            std::memcpy(zoneMatrix.ptr(r), painted.constScanLine(r), static_cast<std::size_t>(n));
    const cv::Mat coverage = zoneMatrix != 0;

    layer->setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    layer->setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
    layer->setAnnotationDisplayState(static_cast<int>(application::AnnotationDisplayState::VISIBLE));
    layer->setFileName(QString());
    auto& settings = layer->targetedOperationsSettings();
    settings.setPrescriptionRates(rates);
    settings.setGridColorset(static_cast<int>(application::ColorMode::RED_GREEN));
    data::storage::GeoImageTransform info;
    info.setWkt(QString::fromStdString(base->crs()));
    info.setRows(static_cast<int>(base->rows));
    info.setCols(static_cast<int>(base->cols));
    info.setGsd(p);
    QList<double> matrix;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            matrix.append(base->matrix()(r, c));
    info.setTransform(matrix);
    settings.setGeoImageInfo(info);

    // Boundary annotation.
    const auto boundary = boundaryOf(coverage, grid);
    if (!boundary) {
        CORV_LOG(corv::log::Warning) << kLog << "Extracting boundary failed";
        return fail("no boundary could be built from its zones");
    }
    const QString annotationName = fileService::newAnnotationFileName();
    const QJsonObject geoJson = helpers::geometry::toGeoJson({*boundary}, QString());
    if (geoJson.isEmpty() ||
        fileService::writeJsonFile(data + annotationName, QJsonDocument(geoJson)) != application::Result::SUCCESS)
        return fail("the boundary annotation could not be written");
    layer->setAnnotationFileName(annotationName);

    // Zone grid, grown into the uncovered cells next to the zones.
    cv::Mat grown;
    cv::dilate(zoneMatrix, grown, cv::Mat::ones(6, 6, CV_8U), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    grown.copyTo(zoneMatrix, zoneMatrix == 0);
    const QString gridName = tops::services::zonegridfile::zoneGridFileName(layer->uuid());
    if (!saveZoneGrid(zoneMatrix, data + gridName)) {
        fileService::deleteFile(data + annotationName);
        return fail("the zone grid image could not be written");
    }
    settings.setZonesGridFileName(gridName);

    if (!storage.saveLayer(*layer)) {
        fileService::deleteFile(data + annotationName);
        fileService::deleteFile(data + gridName);
        return fail("the converted layer could not be saved");
    }
    if (!source && !fileService::deleteFile(zonesPath))
        CORV_LOG(corv::log::Warning) << kLog << "could not delete the old zone file " << zonesPath.toStdString();
    outcome.converted = true;
    if (!original.annotationFileName().isEmpty())
        outcome.companion = annotationsLayer(original);
    return outcome;
}

} // namespace

QString ZonationMigrator::safeNameComponent(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    if (out.isEmpty() || out == QStringLiteral(".") || out == QStringLiteral(".."))
        out = QStringLiteral("_");
    return out;
}

QString ZonationMigrator::backupsFolder()
{
    return ApplicationPaths::projectsDataPath() + QStringLiteral("pre-2.5-zonation-layer-backups");
}

bool ZonationMigrator::migrateProject(interfaces::storage::DataStorageInterface& storage, data::storage::Project& project)
{
    QList<std::shared_ptr<Layer>> companions;
    for (const QUuid& id : project.layers()) {
        const auto layer = storage.layer(id);
        if (!layer) {
            CORV_LOG(corv::log::Warning) << kLog << id.toString().toStdString() << " is invalid layer";
            continue;
        }
        if (layer->layerType() != static_cast<int>(application::LayerType::ZONATION))
            continue;
        try {
            const Conversion outcome = convertLayer(storage, project.name(), *layer);
            if (outcome.converted) {
                m_layersMigrated = true;
                // The shared record follows the saved copy.
                const auto saved = storage.layer(id);
                if (saved && saved.get() != layer.get())
                    layer->copyFrom(*saved);
            }
            if (outcome.companion)
                companions.append(outcome.companion);
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Warning) << kLog << id.toString().toStdString() << "  migration fail: " << error.what();
        }
    }
    for (const auto& companion : companions)
        if (storage.saveLayer(*companion))
            project.addLayer(companion->uuid());
        else
            CORV_LOG(corv::log::Error) << kLog << "could not save the annotations layer "
                                       << companion->displayName().toStdString();
    storage.saveProject(project);
    return true;
}

bool ZonationMigrator::migrate(const QUuid& projectId)
{
    try {
        const auto storage = StorageProvider::storage();
        if (!storage) {
            CORV_LOG(corv::log::Critical) << kLog << "db connection is not setup!";
            return false;
        }
        if (projectId.isNull()) {
            for (const auto& project : storage->projects()) {
                if (!project) {
                    CORV_LOG(corv::log::Warning) << kLog << "found invalid project data.";
                    continue;
                }
                migrateProject(*storage, *project);
            }
            return true;
        }
        if (!storage->isOpen())
            return true;
        const auto project = storage->project(projectId);
        return project ? migrateProject(*storage, *project) : true;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "migration stopped: " << error.what();
    } catch (...) {
        CORV_LOG(corv::log::Error) << kLog << "migration stopped by an unknown error";
    }
    return false;
}

void ZonationMigrator::migrateIfNeeded(QObject* context, std::function<void(bool)> done, QUuid projectId)
{
    m_layersMigrated = false;
    qtgenerics::services::BackgroundService::instance()->runInThread(
        context, [this, projectId] { return migrate(projectId); },
        [this, done = std::move(done)](bool result) {
            if (!result || !m_layersMigrated) {
                if (done)
                    done(result);
                return;
            }
            const QString unit = utils::unitPerAreaCode(tops::common::PrescriptionUnit::VOLUME);
            NotificationData notification = NotificationService::notificationWithArgument(
                notification::Type::MESSAGE, notification::Code::ZONATION_MIGRATION, unit);
            notification.optionCallbacks.insert(notification::OK, [done] {
                if (done)
                    done(true);
            });
            NotificationService::publish(notification);
        });
}

} // namespace zonation::migration
