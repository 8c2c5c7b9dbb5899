/*
 * Writes layer items to vector files and turns shapefiles and geotagged images into layer items.
 * Reading runs in two stages: readLayerItemsFile loads the features, filters them through the
 * caller's predicates and collects problem flags, then importFile creates an item for each
 * remaining feature. The importFromFile overloads differ in where the allowed geometry comes from,
 * the type stored on each feature or one type given for the whole file. Problems travel as
 * combined flags beside the data, so a partly usable file still yields items.
 */
#include "kwproject/helpers/LayerItemsFiles.h"
#include "core/VectorFiles.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/helpers/AnnotationFileHelpers.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/helpers/ProjectHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace helpers::layerItems {

namespace {
// The limit itself is still allowed: 1000 polygon features pass, 1001 raise the flag.
constexpr int kPolygonLimit = 1000;

// Only the text after the last dot counts, in lower case: "field.v2.KML" gives "kml", and a name
// without a dot gives an empty suffix.
QString lowerSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// A shapefile has no column for a list of texts: the file service's shapefile writer leaves the
// lists an item carries (its extreme points, its attachments) out of the file, with a warning for
// every such field of every save. They are taken out here first, so that a save writes the same
// file and logs nothing the user could act on; they are rebuilt or kept elsewhere.
Features withoutTextLists(Features features)
{
    // The parameter is a copy, so the caller's features keep their lists.
    for (auto& feature : features)
        std::erase_if(feature.attributes,
                      [](const auto& attribute) { return attribute.second.type == corv::geometry::TEXT_LIST; });
    return features;
}

// The shapefile's layer takes the file's base name.
constexpr fileService::ShapefileLayerNaming kLayerNamedAfterFile = 3;

// Anything but a full success counts as failed, so a partial write is reported as an error too.
bool succeeded(const ResultWrapper& result) { return result.result == application::Result::SUCCESS; }
} // namespace

// The suffix alone picks the format. Whatever is not geojson, json or kml, an empty suffix
// included, is written as a shapefile.
bool writeLayerItemsFile(const Features& features, const QString& path)
{
    const QString suffix = lowerSuffix(path);
    const std::string target = path.toStdString();
    if (suffix == QLatin1String("geojson") || suffix == QLatin1String("json")) {
        if (succeeded(fileService::writeGeoJson(path, features)))
            return true;
        CORV_LOG(corv::log::Error) << "LayerItemsFileHelpers: Failed to write geojson file to " << target;
        return false;
    }
    if (suffix == QLatin1String("kml")) {
        if (succeeded(fileService::writeKml(path, features)))
            return true;
        CORV_LOG(corv::log::Error) << "LayerItemsFileHelpers: Failed to write kml file to " << target;
        return false;
    }
    if (succeeded(fileService::writeShapefile(path, withoutTextLists(features), kLayerNamedAfterFile)))
        return true;
    CORV_LOG(corv::log::Error) << "Failed to write shape file to " << target;
    return false;
}

// Steps build on each other: rings are closed before the predicates see a feature, unsupported
// features go before holes are examined, and polygons are counted last, so removed ones do not use
// up the limit. On FAILED the output list is left as it was; on UNSUPPORTED_GEOMETRY it is
// emptied.
IOErrorCodes readLayerItemsFile(const QString& path, Features& features, bool keepHoles,
                                const FeaturePredicate& removeFeatureIf, const FeaturePredicate& removeHolesIf)
{
    if (!QFileInfo(path).isFile()) {
        CORV_LOG(corv::log::Error) << "LayerItemsFileHelpers: Data file " << path.toStdString() << " unvailable.";
        return FAILED;
    }
    // The file service's reader: WGS 84 coordinates, the program's ring orientation, a title from
    // the file's name column in whatever spelling, holes dropped when they are not kept.
    Features read;
    const ResultWrapper result = fileService::readShapefile(path, read, keepHoles);
    if (result == application::Result::FAILED)
        return FAILED;
    // An incomplete read is taken to mean that the reader dropped holes, and it ends up as
    // HOLES_REMOVED, not as INCOMPLETE.
    const bool readerRemovedHoles = result == application::Result::INCOMPLETE;
    for (auto& feature : read)
        if ((feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON))
            ::helpers::geometry::closeRings(feature);

    IOErrorCodes flags = NONE;
    if (removeFeatureIf) {
        const auto before = read.size();
        read.erase(std::remove_if(read.begin(), read.end(), removeFeatureIf), read.end());
        // With a predicate set, a file that held no features at all ends here too, not just one
        // whose features were all removed.
        if (read.empty()) {
            CORV_LOG(corv::log::Warning) << "LayerItemsFileHelpers: Shape file " << path.toStdString()
                                         << " does not contained any geometries that are supported";
            features.clear();
            return UNSUPPORTED_GEOMETRY;
        }
        if (read.size() != before) {
            CORV_LOG(corv::log::Warning) << "LayerItemsFileHelpers: Shape file " << path.toStdString()
                                         << " contained geometries that are not supported. Loaded geometry has been "
                                            "cleaned up";
            // NONE can stay set beside problem flags, so callers should test for single flags and
            // not compare the whole value with NONE.
            flags = NONE | INCOMPLETE;
        }
    }
    bool holesRemoved = readerRemovedHoles;
    if (removeHolesIf) {
        for (auto& feature : read) {
            if (!removeHolesIf(feature))
                continue;
            for (auto& part : feature.parts) {
                if (!part.holes.empty()) {
                    part.holes.clear();
                    holesRemoved = true;
                }
            }
        }
    }
    if (holesRemoved)
        flags |= HOLES_REMOVED;
    // Counts features, not parts: a multipolygon with 50 parts adds one.
    int polygons = 0;
    for (const auto& feature : read) {
        if (helpers::project::isMultiLineWithSeveralLines(feature))
            flags |= MULTILINEGEOMETRY_IGNORED;
        if ((feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON))
            ++polygons;
    }
    // Only flagged here; the features are still handed over, and importFile is what turns the flag
    // into a refusal.
    if (polygons > kPolygonLimit)
        flags |= TOO_MANY_POLYGONS;
    features = std::move(read);
    return flags;
}

} // namespace helpers::layerItems

using namespace helpers::layerItems;

namespace {
bool acceptsKind(geometry::VisualGeometryType type, corv::geometry::GeometryKind kind)
{
    return VisualGeometryTypeSettings(type).isGeometryTypeAllowed(kind);
}
} // namespace

// Judges each feature by the visual type it carries. A feature whose type is UNSET is kept
// whatever its geometry, and so are its holes.
IOErrorCodes LayerItemsImportManager::importFromFile(const QString& path, Features& features)
{
    const auto removeFeature = [](const corv::geometry::Geometry<>& feature) {
        const auto type = helpers::geometry::geometryVisualType(feature);
        return type != geometry::VisualGeometryType::UNSET && !acceptsKind(type, feature.kind);
    };
    const auto removeHoles = [](const corv::geometry::Geometry<>& feature) {
        const auto type = helpers::geometry::geometryVisualType(feature);
        return type != geometry::VisualGeometryType::UNSET && !VisualGeometryTypeSettings(type).holesAllowed;
    };
    // The reader must keep holes here, because whether they are allowed is known only per feature,
    // after reading; removeHoles then clears them where needed.
    return readLayerItemsFile(path, features, true, removeFeature, removeHoles);
}

// One type applies to the whole file, so the reader can drop the holes itself and no second
// predicate is needed.
IOErrorCodes LayerItemsImportManager::importFromFile(const QString& path, geometry::VisualGeometryType type,
                                                     Features& features)
{
    const VisualGeometryTypeSettings settings(type);
    const auto removeFeature = [settings](const corv::geometry::Geometry<>& feature) {
        return !settings.isGeometryTypeAllowed(feature.kind);
    };
    return readLayerItemsFile(path, features, settings.holesAllowed, removeFeature);
}

// The returned items are raw pointers that this method no longer tracks; it deletes only the ones
// it rejects. Both refusals at the top return their single flag without the others collected so
// far.
LayerItemsImportManager::ImportResult LayerItemsImportManager::importFile(const QString& path, ImageLayer* layer,
                                                                          geometry::VisualGeometryType type,
                                                                          const ItemCallback& onItem)
{
    Features features;
    IOErrorCodes flags = type == geometry::VisualGeometryType::UNSET ? importFromFile(path, features)
                                                                      : importFromFile(path, type, features);
    if (flags.testFlag(FAILED))
        return {{}, FAILED};
    if (flags.testFlag(TOO_MANY_POLYGONS))
        return {{}, TOO_MANY_POLYGONS};

    // Import may run on a worker thread, whose objects would otherwise stay tied to it. Without an
    // application object there is no target, and the items stay where they were created.
    QThread* mainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    QList<LayerItem*> items;
    for (const auto& feature : features) {
        LayerItem* item = VisualGeometryFactory::createLayerItem(feature, layer, type, QString(), QUuid());
        if (!item) {
            flags &= ~IOErrorCodes(NONE);
            flags |= DATA_INCOMPLETE;
            continue;
        }
        // An item without a geometry passes; the size check concerns only those that have one.
        if (!item->geometry() || item->geometry()->hasValidSize()) {
            // The callback runs before the move, while the item still belongs to the thread that
            // made it. A QObject can be pushed to another thread only from its own, so work on the
            // item has to come first.
            if (onItem)
                onItem(item);
            if (mainThread && item->thread() != mainThread)
                item->moveToThread(mainThread);
            items.append(item);
        } else {
            flags &= ~IOErrorCodes(NONE);
            CORV_LOG(corv::log::Warning) << "LayerItemsImportManager: Failed to calculate area of annotation being "
                                            "imported. Annotation is being ignored.";
            flags |= CONTAIN_INVALID_AREA;
            // The rejected item has reached neither the callback nor the list, so nobody else
            // holds it from here.
            delete item;
        }
    }
    // An empty result becomes a plain failure unless a flag already explains it. If every feature
    // failed to become an item, DATA_INCOMPLETE is replaced by FAILED; if all had invalid areas,
    // that flag is kept so the cause can be reported.
    if (items.isEmpty() && !flags.testFlag(CONTAIN_INVALID_AREA) && !flags.testFlag(UNSUPPORTED_GEOMETRY))
        flags = FAILED;
    return {items, flags};
}

// An image that gives no item is skipped and marks the result incomplete, while the rest continue.
// An empty list of files fails just like one where no image worked.
LayerItemsImportManager::ImportResult LayerItemsImportManager::createPointAnnotations(const QList<QUrl>& fileUrls,
                                                                                      const QColor& color,
                                                                                      ImageLayer* layer)
{
    IOErrorCodes flags(NONE);
    QList<LayerItem*> items;
    for (const QUrl& url : fileUrls) {
        const auto made = AnnotationFileHelpers::createAnnotationFromGeotaggedImage(url, color, layer);
        if (made.item == nullptr) {
            flags = DATA_INCOMPLETE;
            continue;
        }
        items.append(made.item);
    }
    if (items.isEmpty())
        return {{}, IOErrorCodes(FAILED)};
    return {items, flags};
}
