/*
 * Keeps a basemap layer's display options in its stored record and derives the layer's outline
 * from its orthomosaic file. Option reads and writes go straight to the record; a write that
 * changes something updates the modification date and then signals. The outline is polygonized,
 * simplified with a tolerance that depends on its area and wrapped in a GeometryItem on first
 * request, then reused for later ones.
 */
#include "basemap_layer/models/BasemapLayer.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "geometryio/GeometryExtFunctions.h"
#include "kwproject/helpers/geometry/OrthomosaicPolygonizeHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "utils/Log.h"

#include <cmath>

namespace {
constexpr const char* kPrefix = "BasemapLayer: ";
constexpr double kMinimumTolerance = 5e-6;
constexpr double kToleranceRange = 1.15e-4;
constexpr double kAreaScale = 3e7;
} // namespace

BasemapLayer::BasemapLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                           QObject* parent)
    : ImageLayer(record, std::move(imageManager), parent)
{
    // A border change is also an options change, so listeners of optionsChanged need not connect
    // to both signals.
    connect(this, &BasemapLayer::borderVisibleChanged, this, &BasemapLayer::optionsChanged);
}

BasemapLayer::~BasemapLayer() = default;

QJsonObject BasemapLayer::options() const
{
    return record().basemapOptions().toJson();
}

void BasemapLayer::setOptions(const QJsonObject& options)
{
    // Equal options return early, so a repeated write neither touches the modification date nor
    // signals.
    if (options == this->options())
        return;
    auto& stored = record().basemapOptions();
    stored.readJson(options);
    // An object without this key means no source: the stored one is cleared so that it does not
    // outlive the options it came with.
    if (!options.contains(QStringLiteral("basemapSource")))
        stored.setBasemapSource(QString());
    touchModificationDate();
    emit optionsChanged();
}

bool BasemapLayer::borderVisible() const
{
    return record().basemapOptions().showBasemapLayerBorder();
}

void BasemapLayer::setBorderVisible(bool visible)
{
    if (visible == borderVisible())
        return;
    record().basemapOptions().setShowBasemapLayerBorder(visible);
    touchModificationDate();
    emit borderVisibleChanged();
}

QString BasemapLayer::source() const
{
    return record().basemapOptions().basemapSource();
}

// Rises from 5e-6 degrees towards a ceiling of 1.2e-4 as the area in square metres grows, so
// larger footprints are simplified more. An area of 3e7 gives 5e-6 + 1.15e-4 * (1 - 1/e), about
// 7.8e-5. Zero, negative, NaN and infinite areas get the minimum.
double BasemapLayer::simplifyTolerance(double area)
{
    if (area > 0.0 && std::isfinite(area))
        return kMinimumTolerance + kToleranceRange * (1.0 - std::exp(-area / kAreaScale));
    return kMinimumTolerance;
}

// Failures, standard exceptions included, are logged and come back as null, so callers need only a
// null check.
GeometryItem* BasemapLayer::buildBoundaryFromOrthomosaic(const QString& path, QObject* parent)
{
    try {
        const auto polygons = OrthomosaicPolygonizeHelpers::polygonizeOrthomosaic(path.toStdString(), kPolygonizeMegapixels);
        if (polygons.empty()) {
            CORV_LOG(corv::log::Error) << kPrefix << "Failed to polygonize basemap boundary from orthomosaic "
                                       << path.toStdString();
            return nullptr;
        }
        core::helpers::GeometryRecord geometry = core::helpers::geometryFromPolygons(polygons);
        const double area = corv::geometryio::totalUnionArea(corv::geometry::GeometryGroup<>{geometry});
        const double tolerance = simplifyTolerance(area);
        CORV_LOG(corv::log::Debug) << kPrefix << "Basemap boundary simplify: footprint area " << area
                                   << " m^2, tolerance " << tolerance << " deg (exp scale tau=" << kAreaScale
                                   << " m^2)";
        core::helpers::simplifyGeometry(geometry, tolerance);
        GeometryItem* item = GeometryItem::fromGeometry(geometry, parent);
        if (!item)
            CORV_LOG(corv::log::Error) << kPrefix << "Failed to create GeometryItem for basemap boundary from orthomosaic "
                                       << path.toStdString();
        return item;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kPrefix << "Failed to build basemap boundary: " << error.what();
        return nullptr;
    }
}

GeometryItem* BasemapLayer::boundaryGeometryItem()
{
    // Only a successful build sets this flag, so a failed attempt is repeated at the next call.
    if (boundaryBuilt)
        return boundaryItem;
    if (!dataItemAvailable() || fileName().isEmpty()) {
        CORV_LOG(corv::log::Error) << kPrefix << "No ortho data for basemap boundary geometry";
        return nullptr;
    }
    const QString path = ApplicationPaths::projectsDataPath() + fileName();
    const auto type = ImageLayer::imageLayerTypeFromFile(path);
    if (!type || *type != application::ImageLayerType::ORTHOMOSAIC) {
        CORV_LOG(corv::log::Error) << kPrefix << "File is not an orthomosaic " << path.toStdString();
        return nullptr;
    }
    boundaryItem = buildBoundaryFromOrthomosaic(path, this);
    if (boundaryItem) {
        boundaryItem->setVisualType(geometry::VisualGeometryType::BOUNDARY_TOPS);
        // Set before the signal, so that a slot calling this method again gets the finished item
        // instead of starting a second build.
        boundaryBuilt = true;
        emit boundaryGeometryItemChanged();
    }
    return boundaryItem;
}
