#pragma once

#include "kwproject/helpers/ImportResult.h"
#include "kwproject/models/LayerItem.h"

#include "geometryio/Geometry.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class ImageLayer;

// A value handed from a background task to its completion, with its result code.
template <typename Value, typename Code>
using GenericResult = std::pair<Value, Code>;

namespace helpers::layerItems {

using Features = corv::geometry::GeometryGroup<>;
using FeaturePredicate = std::function<bool(const corv::geometry::Geometry<>&)>;

// Writes the features through the file service's writers as GeoJSON (".geojson", ".json"), KML
// (".kml") or a shapefile (anything else; zipped for ".zip", its layer named after the file),
// chosen by the path's suffix. False (logged) when the writer fails.
bool writeLayerItemsFile(const Features& features, const QString& path);

// Reads a vector file through the file service's reader (the allowed drivers only). Features
// selected by removeFeatureIf are dropped; holes are dropped from the polygons of features selected
// by removeHolesIf, and from all of them when keepHoles is false.
IOErrorCodes readLayerItemsFile(const QString& path, Features& features, bool keepHoles,
                                const FeaturePredicate& removeFeatureIf = {},
                                const FeaturePredicate& removeHolesIf = {});

} // namespace helpers::layerItems

// Reads vector files into features and turns them into layer items. Stateless.
class LayerItemsImportManager {
public:
    using ImportResult = GenericResult<QList<LayerItem*>, helpers::layerItems::IOErrorCodes>;
    using ItemCallback = std::function<void(const LayerItem*)>;

    // Untyped: each feature's own "visualType" decides what it may hold.
    static helpers::layerItems::IOErrorCodes importFromFile(const QString& path, helpers::layerItems::Features& features);
    // Typed: features the role does not accept are dropped, holes follow the role.
    static helpers::layerItems::IOErrorCodes importFromFile(const QString& path, geometry::VisualGeometryType type,
                                                            helpers::layerItems::Features& features);
    // The items (no parent, in the application's thread) and the flags; the caller owns the items.
    // Items are made by VisualGeometryFactory (UNSET: each feature's "visualType" decides);
    // onItem, when given, sees every kept item on the reading thread before it is moved.
    static ImportResult importFile(const QString& path, ImageLayer* layer, geometry::VisualGeometryType type,
                                   const ItemCallback& onItem = {});

    // One point annotation per geotagged photo (the photo attached); photos without a position are
    // left out (DATA_INCOMPLETE), none at all is FAILED. The caller owns the items.
    static ImportResult createPointAnnotations(const QList<QUrl>& fileUrls, const QColor& color, ImageLayer* layer);
};
