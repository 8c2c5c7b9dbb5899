/*
 * Turns the ticked boundaries and obstacles of the current project into a capture area and hands
 * it on for creating a basemap layer. Setting a backend builds a BoundariesObstaclesController
 * over the project's boundary layer, and changes to its ticks or to the buffer option rebuild the
 * preview. The preview and the final request share captureGeometry, but creation gives up where
 * the preview merely warns. updatePreview also sets m_tooLarge, which canCreateLayer and
 * createLayer rely on, so it must run after each change to the captured area. This controller owns
 * the preview item; the backend only receives the pointer.
 */
#include "tellan/controllers/BasemapLayerController.h"

#include "common/CommandLineOperation.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StatusMessageService.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/GeometryItemHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwmap/MapSettings.h"
#include "utils/Log.h"

#include <exception>

namespace tellan::controllers {

namespace {

const QString kLogPrefix = QStringLiteral("BasemapLayerController");

void log(corv::log::LogLevel level, const char* message)
{
    CORV_LOG(level) << "BasemapLayerController: " << message;
}

// Square metres (compared with sizeInMetric; the limit itself is too large), and the buffer in
// Web Mercator units.
constexpr double kAreaLimit = 1e8;
// Web Mercator stretches lengths away from the equator, so 10 units are about 10 m on the ground
// there but only about 5 m at 60 degrees latitude.
constexpr double kBufferDistance = 10;

// Used to judge the result of a subtraction: no parts, or a kind other than polygon, means that
// nothing usable is left.
bool isAreaPolygon(const corv::geometry::Geometry<>& geometry)
{
    return (geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON) &&
           !geometry.parts.empty();
}

// A missing item or geometry counts as 0, which is below the limit and therefore passes the size
// filter.
double itemArea(LayerItem* item) { return item && item->geometry() ? item->geometry()->sizeInMetric() : 0.0; }

// The limit itself is already too large: a square of 10 km by 10 km is 1e8 square metres and is
// caught. Obstacles are never reported here, whatever their size.
bool isTooLargeBoundary(LayerItem* item)
{
    return item && item->geometry() && item->geometry()->visualType() == geometry::VisualGeometryType::BOUNDARY &&
           itemArea(item) >= kAreaLimit;
}

void warnTooLarge()
{
    NotificationService::publish(NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::BASEMAP_INVALID_BOUNDARY_TOO_LARGE, 1));
}

} // namespace

BasemapLayerController::BasemapLayerController(QObject* parent) : QObject(parent)
{
    connect(MapSettings::instance(), &MapSettings::customBasemapUrlChanged, this,
            &BasemapLayerController::canCreateLayerChanged);
    connect(this, &BasemapLayerController::boundariesObstaclesControllerChanged, this,
            &BasemapLayerController::canCreateLayerChanged);
    // setBackend only stores the pointer and emits; the rebuilding hangs on this connection.
    connect(this, &BasemapLayerController::backendChanged, this, [this] {
        if (m_backend)
            connect(m_backend, &basemap_layer::BasemapLayerBackend::aboutToExit, this,
                    &BasemapLayerController::onAboutToExit, Qt::UniqueConnection);
        resetBoundariesObstaclesController();
    });
}

BasemapLayerController::~BasemapLayerController()
{
    disconnect(m_mapTypeConnection);
    if (m_boundaries)
        m_boundaries->disconnect(this);
    // Deleted at once rather than through releasePreview, so the cleanup does not depend on an
    // event loop that is still running.
    delete m_preview;
}

void BasemapLayerController::setBackend(basemap_layer::BasemapLayerBackend* backend)
{
    if (backend == m_backend)
        return;
    m_backend = backend;
    emit backendChanged();
}

void BasemapLayerController::setAddBuffer(bool value)
{
    if (value == m_addBuffer)
        return;
    m_addBuffer = value;
    emit addBufferChanged();
    // The buffer changes the captured area, so both the outline and the size verdict have to be
    // worked out again.
    updatePreview();
}

// m_tooLarge is the verdict of the last updatePreview, not a fresh measurement, which is why that
// method emits canCreateLayerChanged after setting it.
bool BasemapLayerController::canCreateLayer() const
{
    const auto project = ProjectService::instance()->currentProject();
    return m_boundaries && project && project->mapService() &&
           project->mapService()->mapType() != application::MapType::NONE &&
           m_boundaries->boundariesModel()->numberOfCheckedItems() > 0 && !m_tooLarge;
}

void BasemapLayerController::releasePreview()
{
    // deleteLater keeps the item alive until control is back in the event loop, so whoever still
    // holds the old pointer can be given the new one first.
    if (m_preview)
        m_preview->deleteLater();
    m_preview = nullptr;
}

void BasemapLayerController::publishPreview()
{
    if (m_backend)
        m_backend->setBasemapBufferPreview(m_preview, m_addBuffer);
}

void BasemapLayerController::resetBoundariesObstaclesController()
{
    // Cut before anything else, so that repeated resets do not pile up handlers for the map type.
    disconnect(m_mapTypeConnection);
    // Shared by the exits that leave no controller behind. The signal it emits also reaches
    // canCreateLayerChanged through the connection made in the constructor.
    const auto drop = [this] {
        if (m_boundaries)
            m_boundaries->disconnect(this);
        m_boundaries.reset();
        emit boundariesObstaclesControllerChanged();
    };
    if (!m_backend) {
        releasePreview();
        emit bufferPreviewGeometryChanged();
        emit boundariesObstaclesControllerChanged();
        emit canCreateLayerChanged();
        drop();
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        drop();
        return;
    }
    // The boundary backend is created on demand here; importItems does nothing as long as the
    // project has none.
    if (!project->boundaryBackend())
        project->createBoundaryBackend();
    BoundaryLayer* layer = project->boundaryLayer();
    auto* items = layer ? qobject_cast<LayerItemsModel*>(layer->layerItemsModel()) : nullptr;
    if (!items) {
        drop();
        return;
    }
    if (m_boundaries)
        m_boundaries->disconnect(this);
    // The predicate applies the limit to single items. The combined area can still exceed it and
    // is measured in updatePreview.
    m_boundaries = std::make_shared<BoundariesObstaclesController>(
        items, project->mapService(), project->mapItemPicker(),
        [](LayerItem* item) { return itemArea(item) < kAreaLimit; });
    // The boundaries in the layer are compared with the rows that were accepted. With three in the
    // layer and one over the limit, 2 is less than 3 and a single warning goes out, however many
    // were left out.
    int listedBoundaries = 0;
    for (LayerItem* item : items->layerItems())
        if (item && item->geometry() && item->geometry()->visualType() == geometry::VisualGeometryType::BOUNDARY)
            ++listedBoundaries;
    if (m_boundaries->boundariesModel()->rowCount() < listedBoundaries)
        warnTooLarge();

    // The new controller is the context object, so this connection ends when that controller is
    // destroyed. One warning covers a whole batch of inserted rows, and rows below a parent are
    // ignored.
    connect(items, &QAbstractItemModel::rowsInserted, m_boundaries.get(),
            [items](const QModelIndex& parent, int first, int last) {
                if (parent.isValid())
                    return;
                for (int row = first; row <= last; ++row)
                    if (isTooLargeBoundary(items->itemAt(row))) {
                        warnTooLarge();
                        return;
                    }
            });
    if (project->mapService())
        m_mapTypeConnection = connect(project->mapService(), &MapService::mapTypeChanged, this,
                                      &BasemapLayerController::onProjectMapTypeChanged);
    // Obstacles are watched as well because they are cut out of the capture area. Several signals
    // for one change only repeat the work, since each run replaces the previous preview.
    for (CheckableItemModel* model : {m_boundaries->boundariesModel(), m_boundaries->obstaclesModel()}) {
        connect(model, &CheckableItemModel::numberOfCheckedItemsChanged, this, [this] {
            emit canCreateLayerChanged();
            updatePreview();
        });
        connect(model, &CheckableItemModel::itemCheckedChanged, this, &BasemapLayerController::updatePreview);
        connect(model, &CheckableItemModel::allItemsChanged, this, &BasemapLayerController::updatePreview);
    }
    // The constructor's lambda may have made the same connection already; UniqueConnection keeps
    // onAboutToExit from running twice.
    connect(m_backend, &basemap_layer::BasemapLayerBackend::aboutToExit, this, &BasemapLayerController::onAboutToExit,
            Qt::UniqueConnection);
    emit boundariesObstaclesControllerChanged();
    emit canCreateLayerChanged();
    updatePreview();
}

// Builds the area in a fixed order: hull, buffer, holes, obstacles. Needs at least one ticked
// boundary, because front() is used without a test; both callers check the count first. Returns
// nullopt without a controller or, for creation, when a subtraction leaves no polygon. Only the
// first geometry is reshaped.
std::optional<BasemapLayerController::Geometries> BasemapLayerController::captureGeometry(bool forCreation) const
{
    if (!m_boundaries)
        return std::nullopt;
    const Geometries area = m_boundaries->checkedAreaGeometries();
    const corv::geometry::Geometry<>& areaGeometry = area.front();
    // Several boundaries, or one made of several parts, are joined into a single shape by their
    // convex hull, which also takes in the ground between them.
    const bool useHull = m_boundaries->boundariesModel()->numberOfCheckedItems() > 1 ||
                         areaGeometry.kind == corv::geometry::MULTIPOLYGON || areaGeometry.parts.size() > 1;
    // Works on a copy, because areaGeometry refers into area and its untouched holes are needed
    // further down.
    Geometries capture = area;
    if (useHull) {
        corv::geometry::Geometry<> hull;
        try {
            hull = helpers::geometry::convexHull(capture.front());
        } catch (const std::exception&) {
            // An exception is turned into an empty hull, so both kinds of failure take the
            // fallback below and keep the shape as it was.
            hull = {};
        }
        if (hull.parts.empty())
            log(corv::log::Warning, "Convex hull returned empty; keeping previous geometry.");
        else
            capture.front() = std::move(hull);
    }
    if (m_addBuffer) {
        const auto buffered = core::helpers::bufferOuterRings(capture.front(), kBufferDistance);
        if (!buffered || buffered->parts.empty())
            log(corv::log::Error, "Outer ring buffer failed; continuing without buffer.");
        else
            capture.front() = *buffered;
    }
    // A hull covers the holes of the original boundaries, so they are cut out again. They come
    // from the geometry before buffering and therefore keep their original size. With neither hull
    // nor buffer, the copy still has its own holes and nothing needs cutting.
    if ((useHull || m_addBuffer) && !capture.front().parts.empty()) {
        const QList<corv::geometry::Geometry<>> holes = core::helpers::innerRingsAsPolygons({areaGeometry});
        if (!holes.isEmpty()) {
            auto cut = core::helpers::subtractGeometries(capture.front(), holes);
            if (isAreaPolygon(cut)) {
                capture.front() = std::move(cut);
            } else if (forCreation) {
                // Creating a layer without the cut would capture ground the user had excluded, so
                // creation stops here while the preview goes on with the uncut shape.
                log(corv::log::Error,
                    "Subtracting diff inner rings emptied capture geometry; aborting layer creation.");
                return std::nullopt;
            } else {
                log(corv::log::Warning, "Subtracting diff inner rings failed; preview omits hole cut-outs.");
            }
        }
    }
    // Obstacles come last, so that neither the hull nor the buffer can cover them again.
    const Geometries obstacles = m_boundaries->checkedObstacleGeometries();
    if (!capture.front().parts.empty() && !obstacles.empty()) {
        auto cut = core::helpers::subtractGeometries(capture.front(),
                                                     QList<corv::geometry::Geometry<>>(obstacles.begin(), obstacles.end()));
        if (isAreaPolygon(cut)) {
            capture.front() = std::move(cut);
        } else if (forCreation) {
            log(corv::log::Error, "Subtracting obstacles from capture geometry emptied the polygon; aborting.");
            return std::nullopt;
        } else {
            log(corv::log::Warning, "Subtracting obstacles from capture geometry failed; keeping previous geometry.");
        }
    }
    return capture;
}

void BasemapLayerController::updatePreview()
{
    // The old outline and verdict go first, so unticking the last boundary leaves no preview and
    // no size block behind.
    releasePreview();
    m_tooLarge = false;
    if (m_boundaries && m_boundaries->boundariesModel()->numberOfCheckedItems() > 0) {
        const Geometries area = m_boundaries->checkedAreaGeometries();
        // Has to match the test in captureGeometry. One simple boundary without a buffer gets no
        // separate preview and is not measured again, as its own size was already put to the item
        // filter.
        const bool useHull = m_boundaries->boundariesModel()->numberOfCheckedItems() > 1 ||
                             area.front().kind == corv::geometry::MULTIPOLYGON || area.front().parts.size() > 1;
        if (m_addBuffer || useHull)
            if (auto capture = captureGeometry(false); capture && !capture->front().parts.empty()) {
                // Measured with holes and obstacles cut out, before the outline drops them. Two
                // separate boundaries of 6e7 square metres each are under the limit, but their
                // hull is at least 1.2e8 and blocks creation. The item serves only for measuring
                // and is deleted at the end of the block.
                std::unique_ptr<GeometryItem> sized(GeometryItem::fromGeometry(capture->front()));
                m_tooLarge = sized && sized->sizeInMetric() >= kAreaLimit;
                corv::geometry::Geometry<> outline = capture->front();
                // The preview draws outer rings only; holes remain in the geometry used for
                // creation.
                for (auto& part : outline.parts)
                    part.holes.clear();
                m_preview = GeometryItem::fromGeometry(outline);
                if (m_preview)
                    m_preview->setVisualType(geometry::VisualGeometryType::BOUNDARY_TOPS);
            }
    }
    if (m_tooLarge)
        StatusMessageData::fromCode(statusMessage::Code::CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION).show();
    else
        StatusMessageService::clear();
    emit canCreateLayerChanged();
    emit bufferPreviewGeometryChanged();
    // Published even when there is no preview, so that the backend lets go of the pointer released
    // above.
    publishPreview();
}

QString BasemapLayerController::sourceName() const
{
    const auto project = ProjectService::instance()->currentProject();
    const application::MapType type =
        project && project->mapService() ? project->mapService()->mapType() : application::MapType::NONE;
    switch (type) {
    case application::MapType::SATELLITE:
        return tr("Satellite") + QLatin1Char(' ') + tr("map");
    case application::MapType::STREET:
        return tr("Street") + QLatin1Char(' ') + tr("map");
    case application::MapType::CUSTOM: {
        // Only the host goes into the name, without path, query or port. A URL from which no host
        // can be read gives "Custom".
        const QString host = QUrl(MapSettings::instance()->customBasemapUrl()).host();
        return host.isEmpty() ? QStringLiteral("Custom") : host;
    }
    default:
        return tr("Basemap layer");
    }
}

QString BasemapLayerController::layerName(const QString& boundaryName, const QString& source)
{
    // "North" and "Satellite map" give "North - Satellite map". Both values go into one arg()
    // call, so a "%2" inside a boundary name is left as text and not filled in.
    const QString joined = boundaryName.isEmpty() ? source : QStringLiteral("%1 - %2").arg(boundaryName, source);
    const QString safe = sanitizeFileName(joined, QLatin1Char('_'));
    // One plain path component, whatever the names held.
    return fileService::isSingleSafeComponent(safe) ? safe : QStringLiteral("unnamed");
}

void BasemapLayerController::createLayer()
{
    const auto project = ProjectService::instance()->currentProject();
    // Repeats the conditions of canCreateLayer and adds the backend, so a call made while creation
    // is disabled has no effect.
    if (!m_boundaries || !m_backend || !project || !project->mapService() ||
        project->mapService()->mapType() == application::MapType::NONE ||
        m_boundaries->boundariesModel()->numberOfCheckedItems() == 0 || m_tooLarge)
        return;
    // Computed afresh in strict mode instead of reusing the preview, which has lost its holes and
    // may have skipped a failed cut.
    const auto capture = captureGeometry(true);
    if (!capture)
        return;
    const QList<LayerItem*> ticked = m_boundaries->checkedItems(kLogPrefix);
    const QString source = sourceName();
    // With several boundaries ticked, the first one gives the layer its name.
    const QString name = layerName(ticked.isEmpty() ? QString() : ticked.first()->displayName(), source);
    const bool obstacles = m_boundaries->obstaclesModel()->numberOfCheckedItems() > 0;
    // When a request handler is set it takes the place of the backend call and receives the same
    // arguments.
    if (m_request) {
        m_request(*capture, name, source, obstacles);
        return;
    }
    m_backend->createLayer(*capture, name, source, obstacles);
}

void BasemapLayerController::onAboutToExit()
{
    StatusMessageService::clear();
    if (m_boundaries) {
        // Unticking may still trigger updatePreview through the live connections, which is why the
        // preview is released further down and not before this.
        m_boundaries->clearSourceLayerChecks();
        m_boundaries->disconnect(this);
        for (CheckableItemModel* model : {m_boundaries->boundariesModel(), m_boundaries->obstaclesModel()})
            model->disconnect(this);
    }
    // Set directly, because setAddBuffer would run updatePreview during the exit.
    m_addBuffer = false;
    emit addBufferChanged();
    releasePreview();
    emit bufferPreviewGeometryChanged();
    // The backend drops its pointer here, before the event loop deletes the released item.
    if (m_backend)
        m_backend->setBasemapBufferPreview(nullptr, false);
}

void BasemapLayerController::onProjectMapTypeChanged() { emit canCreateLayerChanged(); }

void BasemapLayerController::createBoundary()
{
    if (m_backend)
        m_backend->startBoundaryCreation();
}

void BasemapLayerController::createObstacle()
{
    if (m_backend)
        m_backend->startObstacleCreation();
}

// Does nothing without a project or boundary backend. The cast to the enum is unchecked, so
// visualType must be the number of a valid VisualGeometryType, as it is in the two callers below.
void BasemapLayerController::importItems(const QUrl& fileUrl, int visualType)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !project->boundaryBackend())
        return;
    project->boundaryBackend()->importBoundaries(fileUrl, static_cast<geometry::VisualGeometryType>(visualType), true);
}

void BasemapLayerController::importBoundaries(const QUrl& fileUrl)
{
    importItems(fileUrl, static_cast<int>(geometry::VisualGeometryType::BOUNDARY));
}

void BasemapLayerController::importObstacles(const QUrl& fileUrl)
{
    importItems(fileUrl, static_cast<int>(geometry::VisualGeometryType::OBSTACLE));
}

} // namespace tellan::controllers
