/*
 * Keeps a set of map points in a spatial tree, which serves mouse picking, editing and bounding
 * boxes. A change of source geometry queues a build that fills a fresh tree; when it ends,
 * multiPointTreeChanged is emitted and the new tree's signals are connected. Edits then act on the
 * tree and raise the modified flag, and asyncTransferOfGeometry copies the points into another
 * item in the background. indexMutex is shared by the build, the edits, the picks and the
 * transfer, so a long build makes the others wait.
 */
#include "kwproject/models/MultiPointGeometryItem.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QMutexLocker>
#include <QtMath>

#include <algorithm>
#include <cmath>

using helpers::trees::RTree;

namespace {
constexpr unsigned kNodeCapacity = 4;
constexpr int kPickMarginPixels = 3;
constexpr int kLeftButton = 1;
constexpr double kEarthMeanRadius = 6371007.2;
} // namespace

MultiPointGeometryItem::MultiPointGeometryItem()
    : EditableGeometryItem(application::GeometryType::MULTIPOINT, nullptr)
    , buildQueue(std::make_unique<BuildQueue>([this](BuildJob job) { return build(job); }, false, 1))
    , index(std::make_shared<RTree>(kNodeCapacity))
{
    connect(this, &MultiPointGeometryItem::geometryChanged, this, &MultiPointGeometryItem::onGeometryChanged);
    // Queued, so the slot runs from this item's event loop and not inside the code that raised the
    // signal.
    connect(buildQueue.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            &MultiPointGeometryItem::onBuildFinished, Qt::QueuedConnection);
    connect(this, &MultiPointGeometryItem::multiPointTreeChanged, this, &MultiPointGeometryItem::onTreeChanged);
    // The margin enlarges geoBoundingBox without moving a point, so users of the box are told
    // through the points signal.
    connect(this, &MultiPointGeometryItem::boundingBoxMarginChanged, this, &GeometryItem::pointsChanged);
}

MultiPointGeometryItem::~MultiPointGeometryItem()
{
    // The transfer job captures this and locks indexMutex, so it has to end before members are
    // destroyed. The build function captures this as well, hence the queue is released before the
    // tree.
    transferFuture.waitForFinished();
    buildQueue.reset();
    if (picker) {
        picker->removeListener(this);
    }
    QMutexLocker locker(&indexMutex);
    index.reset();
}

void MultiPointGeometryItem::setMapItemPicker(MapItemPicker* value)
{
    if (picker == value) {
        return;
    }
    // Leaving the old picker before joining the new one keeps this item registered with one picker
    // at a time.
    if (picker) {
        picker->removeListener(this);
    }
    picker = value;
    if (picker) {
        picker->addListener(this);
    }
    emit mapItemPickerChanged();
}

void MultiPointGeometryItem::setGeometry(GeometryItem* value)
{
    if (source == value) {
        return;
    }
    source = value;
    emit geometryChanged();
}

// The shared pointer keeps the tree alive for the caller even if a rebuild replaces it meanwhile.
// The lock covers only the copy of the pointer, not later reads of the tree.
std::shared_ptr<const RTree> MultiPointGeometryItem::multiPointTree() const
{
    QMutexLocker locker(&indexMutex);
    return index;
}

int MultiPointGeometryItem::pointsCount() const
{
    QMutexLocker locker(&indexMutex);
    return index ? index->numberOfObjects() : 0;
}

bool MultiPointGeometryItem::hasPoints() const { return pointsCount() > 0; }

void MultiPointGeometryItem::setRadiusInPixels(int value)
{
    if (radius != value) {
        radius = value;
        emit radiusInPixelsChanged();
    }
}

void MultiPointGeometryItem::setResetOnGeometryChange(bool value)
{
    if (resetOnChange != value) {
        resetOnChange = value;
        emit resetOnGeometryChangeChanged();
    }
}

void MultiPointGeometryItem::setBoundingBoxMargin(double value)
{
    if (margin != value) {
        margin = value;
        emit boundingBoxMarginChanged();
    }
}

// An empty tree gives an invalid rectangle before the cached box is considered. A margin of zero
// or less leaves the box unchanged.
QGeoRectangle MultiPointGeometryItem::geoBoundingBox() const
{
    QGeoRectangle box;
    {
        QMutexLocker locker(&indexMutex);
        if (!index || index->numberOfObjects() == 0) {
            return {};
        }
        // After reset(true) the earlier box is preferred until multiPointTreeChanged arrives, so
        // it does not jump to the new points before the build is announced.
        box = useCachedBox ? cachedBox : index->boundingGeoRectangle();
    }
    if (margin > 0.0) {
        helpers::coordinates::expandGeoRectangle(box, margin);
    }
    return box;
}

void MultiPointGeometryItem::movePoints(double deltaLatitude, double deltaLongitude, int, int)
{
    std::shared_ptr<RTree> current;
    {
        QMutexLocker locker(&indexMutex);
        if (!index || index->numberOfObjects() == 0) {
            return;
        }
        current = index;
        // Shifts the points inside the existing tree, so its signal connections stay valid and no
        // rebuild is started.
        current->translate(deltaLatitude, deltaLongitude);
    }
}

// Clears the modified flag and waits for the next tree change to set it. Single-shot connections
// suffice because the flag needs to flip only once before the watch is armed again.
void MultiPointGeometryItem::armModificationWatch()
{
    setModified(false);
    if (!index) {
        return;
    }
    connect(index.get(), &RTree::numberOfObjectsChanged, this, [this] { setModified(true); },
            Qt::SingleShotConnection);
    connect(index.get(), &RTree::objectsChanged, this, [this] { setModified(true); }, Qt::SingleShotConnection);
}

void MultiPointGeometryItem::onGeometryChanged()
{
    const bool empty = !hasPoints();
    const bool hasGeometry = !source.isNull();
    // Without resetOnChange, a tree that already agrees with the source is kept: points with a
    // geometry, or no points with none. Points whose geometry has gone, or a geometry without
    // points yet, lead to a rebuild.
    if (!resetOnChange && ((!empty && hasGeometry) || (empty && !hasGeometry))) {
        armModificationWatch();
        return;
    }
    if (index) {
        // Cuts the signals of the old tree, so that late changes to it cannot mark this item as
        // modified.
        index->disconnect();
    }
    rebuild();
}

// Rebuilds regardless of resetOnChange. With useInitialBoundingBox, the cached box stands in until
// the next multiPointTreeChanged, which the one-shot connection uses to drop the flag.
void MultiPointGeometryItem::reset(bool useInitialBoundingBox)
{
    if (index) {
        index->disconnect();
    }
    if (useInitialBoundingBox) {
        useCachedBox = true;
        connect(this, &MultiPointGeometryItem::multiPointTreeChanged, this, [this] { useCachedBox = false; },
                Qt::SingleShotConnection);
    }
    rebuild();
}

void MultiPointGeometryItem::rebuild()
{
    if (source) {
        auto fresh = std::make_shared<RTree>(kNodeCapacity);
        {
            QMutexLocker locker(&indexMutex);
            // The job and this item share the same tree. If another rebuild follows, the earlier
            // job fills its own tree, which is no longer the current one, so its points do not mix
            // with the new ones.
            index = fresh;
        }
        buildQueue->enqueue(BuildJob{std::move(fresh), source->geoPolygons()});
        return;
    }
    {
        QMutexLocker locker(&indexMutex);
        index.reset();
        cachedBox = QGeoRectangle();
    }
    // With no source there is nothing to build, so the change is announced at once with a null
    // tree.
    emit multiPointTreeChanged();
}

// Handler of the build queue. Only polygons with exactly one vertex become points, and each
// point's id is its polygon's position in the source list.
int MultiPointGeometryItem::build(const BuildJob& job)
{
    if (buildQueue->stopRequested) {
        return 0;
    }
    const int count = static_cast<int>(job.polygons.size());
    QMutexLocker locker(&indexMutex);
    buildCounter = 0;
    for (int i = 0; i < count; ++i) {
        const QList<QGeoCoordinate> outline = job.polygons.at(i).perimeter();
        if (outline.size() == 1) {
            job.index->insert(outline.first(), i);
        }
        // Skipped polygons are counted too, which keeps later ids above the built ones. For three
        // polygons whose second has four vertices, ids 0 and 2 are inserted, the counter ends at 3
        // and addTreePoint hands out 4 next.
        ++buildCounter;
    }
    return count;
}

void MultiPointGeometryItem::onBuildFinished()
{
    if (!buildQueue || buildQueue->stopRequested) {
        return;
    }
    {
        QMutexLocker locker(&indexMutex);
        // The tree may have been replaced or dropped since the job ran, so it is checked again
        // before its box is cached.
        cachedBox = index && index->numberOfObjects() > 0 ? index->boundingGeoRectangle() : QGeoRectangle();
    }
    emit multiPointTreeChanged();
}

void MultiPointGeometryItem::onTreeChanged()
{
    if (!index) {
        return;
    }
    RTree* tree = index.get();
    // The signal can arrive again for the same tree; unique connections prevent each change from
    // being reported twice.
    connect(tree, &RTree::numberOfObjectsChanged, this, &MultiPointGeometryItem::pointsCountChanged,
            Qt::UniqueConnection);
    connect(tree, &RTree::numberOfObjectsChanged, this, &GeometryItem::pointsChanged, Qt::UniqueConnection);
    connect(tree, &RTree::objectsChanged, this, &GeometryItem::pointsChanged, Qt::UniqueConnection);
    // Armed only now, after the build, so filling the tree does not count as an edit by the user.
    armModificationWatch();
    emit pointsCountChanged();
}

// Returns once the queue is idle. The cached box and multiPointTreeChanged come from a queued
// slot, so they may still be pending at that moment.
void MultiPointGeometryItem::waitForBuild() const { buildQueue->waitForIdle(); }

MultiPointGeometryItem::TreePoint MultiPointGeometryItem::pick(double zoomLevel, const QGeoCoordinate& point) const
{
    if (!point.isValid()) {
        return {QGeoCoordinate(), RTree::NoObject};
    }
    // The square grown by the reach on every side, in degrees of the sphere the positioning
    // module measures distances on (the pick runs on every mouse move).
    const double reach = (radius + kPickMarginPixels) * helpers::geometry::metersPerPixel(float(point.latitude()), float(zoomLevel));
    // Arc length to degrees. A radius of 5 plus the margin of 3 is 8 pixels; at 2 metres per pixel
    // that is 16 metres, or about 0.000144 degrees of latitude. At latitude 60 the cosine is 0.5,
    // so the longitude reach doubles to about 0.000288.
    const double dLatitude = qRadiansToDegrees(reach / kEarthMeanRadius);
    // The lower bound on the cosine avoids a division by zero at the poles.
    const double dLongitude = dLatitude / std::max(std::cos(qDegreesToRadians(point.latitude())), 1e-9);
    // Latitudes are limited to 90 and -90, since a corner beyond a pole is not a valid coordinate.
    const QGeoRectangle square(
        QGeoCoordinate(std::min(point.latitude() + dLatitude, 90.0), point.longitude() - dLongitude),
        QGeoCoordinate(std::max(point.latitude() - dLatitude, -90.0), point.longitude() + dLongitude));
    QMutexLocker locker(&indexMutex);
    if (!index || index->numberOfObjects() == 0) {
        return {QGeoCoordinate(), RTree::NoObject};
    }
    return index->objectInRectangle(square);
}

// Returns true only for a left click that hits a point; other buttons are turned away before the
// tree is searched.
bool MultiPointGeometryItem::onClick(application::MapPosition, double zoomLevel, const QGeoCoordinate& point,
                                     int mouseButton)
{
    if (mouseButton != kLeftButton) {
        return false;
    }
    const TreePoint hit = pick(zoomLevel, point);
    if (hit.second == RTree::NoObject) {
        return false;
    }
    emit pointSelected(hit);
    return true;
}

bool MultiPointGeometryItem::onDoubleClick(double zoomLevel, const QGeoCoordinate& point)
{
    if (pick(zoomLevel, point).second == RTree::NoObject) {
        return false;
    }
    emit doubleClicked();
    return true;
}

bool MultiPointGeometryItem::onPositionChanged(double zoomLevel, const QGeoCoordinate& point)
{
    const bool hit = pick(zoomLevel, point).second != RTree::NoObject;
    // Called on each mouse move, but the signal is sent only when the pointer enters or leaves a
    // point. The return value still reports each hit.
    if (hit != pointHovered) {
        pointHovered = hit;
        emit hoveredChanged();
    }
    return hit;
}

int MultiPointGeometryItem::addTreePoint(const QGeoCoordinate& coordinate)
{
    QMutexLocker locker(&indexMutex);
    if (!index) {
        return RTree::NoObject;
    }
    // The counter continues from the last build and is raised under the lock, so two callers
    // cannot receive the same id.
    const int id = ++buildCounter;
    index->insert(coordinate, id);
    return id;
}

void MultiPointGeometryItem::removeTreePoint(const QGeoCoordinate& coordinate, int id)
{
    QMutexLocker locker(&indexMutex);
    if (index && index->numberOfObjects() > 0) {
        index->remove(coordinate, id);
    }
}

bool MultiPointGeometryItem::containsTreePoint(const QGeoCoordinate& coordinate) const
{
    QMutexLocker locker(&indexMutex);
    return index && index->contains(coordinate);
}

MultiPointGeometryItem::TreePoint MultiPointGeometryItem::firstTreePoint() const
{
    QMutexLocker locker(&indexMutex);
    return index ? index->firstObject() : TreePoint{QGeoCoordinate(), RTree::NoObject};
}

// Script variant: a value that is not callable is ignored, so the callback may be left undefined.
void MultiPointGeometryItem::asyncTransferOfGeometry(EditableGeometryItem* editableGeometry, QJSValue callback)
{
    asyncTransferOfGeometry(editableGeometry, [callback]() mutable {
        if (callback.isCallable()) {
            callback.call();
        }
    });
}

void MultiPointGeometryItem::asyncTransferOfGeometry(EditableGeometryItem* editableGeometry,
                                                     std::function<void()> callback)
{
    std::shared_ptr<RTree> current;
    {
        QMutexLocker locker(&indexMutex);
        if (index && index->numberOfObjects() > 0) {
            current = index;
        }
    }
    // With no points, no target or no edits since the watch was armed, there is nothing to copy.
    // The callback still runs, at once and in the caller's thread, so callers can rely on it.
    if (!current || editableGeometry == nullptr || !modified()) {
        if (callback) {
            callback();
        }
        return;
    }
    {
        QMutexLocker locker(&indexMutex);
        cachedBox = current->boundingGeoRectangle();
    }
    QPointer<EditableGeometryItem> target(editableGeometry);
    // Holding the tree by shared pointer keeps it alive if a rebuild swaps the index before this
    // runs. Each point becomes a polygon with one vertex, the form build() accepts when reading a
    // geometry.
    auto collect = [this, current]() {
        QList<QGeoPolygon> polygons;
        QMutexLocker locker(&indexMutex);
        const auto objects = current->allObjects();
        polygons.reserve(objects.size());
        for (const auto& object : objects) {
            polygons.append(QGeoPolygon(QList<QGeoCoordinate>{object.first}));
        }
        return polygons;
    };
    auto handOver = [target, callback = std::move(callback)](QList<QGeoPolygon> polygons) {
        // The target may be deleted while the points are collected; the callback is still run,
        // without a transfer.
        if (!target) {
            if (callback) {
                callback();
            }
            return;
        }
        // Moves the update to the thread the target lives in, and calls back only after the
        // polygons are set.
        QMetaObject::invokeMethod(target.data(), [target, polygons = std::move(polygons), callback]() {
            if (target) {
                target->setGeoPolygons(polygons);
            }
            if (callback) {
                callback();
            }
        });
    };
    // Kept so that the destructor can wait for the job.
    transferFuture = QFuture<void>(
        qtgenerics::services::BackgroundService::instance()->runInThread(this, collect, handOver));
}
