#pragma once

#include "mapwidgets/PolygonConversion.h"
#include "mapwidgets/PolygonTriangulation.h"
#include "mapwidgets/RenderGeometries.h"
#include "spatial/RTree.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSGGeometry>
#include <QSize>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace mapwidgets {

// One drawable shape (a polygon, a point mark) with its render geometries, one per type.
class AbstractShapeGeometry : public QObject {
    Q_OBJECT

public:
    QGeoRectangle boundingRectangle;
    bool visible = true;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual bool hasPendingChanges() const = 0;
    // Kinds select which shapes a node draws; 0 is every shape.
    virtual bool includedIn(int kind) const { return kind == 0; }

    void clearRenderGeometries();
    void markRenderGeometriesDirty();

signals:
    void geometryUpdated();

protected:
    template<typename G>
    std::shared_ptr<G> registerRenderGeometry()
    {
        auto g = std::make_shared<G>();
        m_renderGeometries.emplace_back(std::type_index(typeid(G)), g);
        return g;
    }

private:
    // The typed lookup the container's gathering goes through.
    friend class AbstractShapeGeometryContainer;
    template<typename G>
    G* renderGeometry(int kind) const
    {
        if (!includedIn(kind))
            return nullptr;
        const std::type_index type(typeid(G));
        for (const auto& [t, geometry] : m_renderGeometries)
            if (t == type)
                return static_cast<G*>(geometry.get());
        return nullptr;
    }

    // One per type; a shape has at most three, so a list is the fastest lookup.
    std::vector<std::pair<std::type_index, std::shared_ptr<AbstractBaseRenderGeometry>>> m_renderGeometries;
};

// The frame around a map item's content: the 4 corners stored 4 times each, 48 fixed indices.
class DashedBoundingBoxGeometry : public BoundingBoxGeometry {
public:
    void setRectangle(const QGeoRectangle& rectangle) { m_rectangle = rectangle; }
    const QGeoRectangle& rectangle() const { return m_rectangle; }
    void setInView(bool inView) { m_inView = inView; }
    bool inView() const { return m_inView; }
    void update(const std::function<QPointF(const QGeoCoordinate&)>& toLocal);
    int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) override;
    static const QSGGeometry::AttributeSet& attributes();

private:
    QGeoRectangle m_rectangle;
    bool m_inView = false;
};

// A map item's drawable content: its shapes, the view state, the reference coordinate of the
// local units, the editable (current) index and dirty bits for the nodes.
class AbstractShapeGeometryContainer : public QObject {
    Q_OBJECT

public:
    enum DirtyBit { ViewChanged = 1, VisibleInViewChanged = 2, GeometryChanged = 4, CurrentIndexChanged = 8 };

    ~AbstractShapeGeometryContainer() override;

    virtual bool isValid() const { return m_valid; }
    virtual void updateGeometries() = 0;
    virtual AbstractShapeGeometry* createShapeGeometry() = 0;
    virtual AbstractShapeGeometry* currentGeometry() const = 0;
    virtual bool hasCurrentGeometry() const = 0;

    void setViewportSize(const QSize& size);
    void setOrigin(const QGeoCoordinate& origin) { m_origin = origin; }
    void setZoomLevel(double zoomLevel);
    void setVisibleRegion(const QGeoShape& region);
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    bool currentIndexChanged() const { return (m_dirty & CurrentIndexChanged) != 0; }
    void clearCurrentIndexChanged() { m_dirty &= ~CurrentIndexChanged; }
    bool hasCurrentIndex() const { return m_currentIndex != -1; }
    void setDirtyBits(int bits, bool on = true) { m_dirty = on ? (m_dirty | bits) : (m_dirty & ~bits); }
    int dirtyBits() const { return m_dirty; }
    bool needsUpdate() const { return (m_dirty & (ViewChanged | GeometryChanged)) != 0; }
    void updateVisibleInView();
    bool visibleInView() const { return m_visibleInView; }
    double zoomLevel() const { return m_zoomLevel; }
    const QGeoRectangle& bounds() const { return m_bounds; }
    const QList<AbstractShapeGeometry*>& shapes() const { return m_shapes; }

    // Map centre minus reference coordinate, in local units.
    QPointF originOffset() const;
    // Normalised Web Mercator of the coordinate minus that of the reference coordinate; not finite
    // for an invalid coordinate or |latitude| >= 90.
    QPointF geoToLocal(const QGeoCoordinate& coordinate) const;
    // Fixes the reference once: the top-left corner of the rectangle grown by its larger side.
    void setReferenceCoordinateIfUnset(const QGeoRectangle& rectangle);
    void setBoundingBoxGeometry(const QGeoRectangle& rectangle);
    DashedBoundingBoxGeometry* boundingBoxGeometry() const { return m_boundingBoxGeometry.get(); }
    void clearShapes();
    void setCurrentGeometryMode(int mode) { m_currentGeometryMode = mode; }
    void markAllDirty();

    // Gathering of one render-geometry type G of the shapes of kind K into a node's buffer.
    QList<AbstractShapeGeometry*> shapeGeometries() const
    {
        if (m_currentGeometryMode == 1) {
            AbstractShapeGeometry* current = currentGeometry();
            return current ? QList<AbstractShapeGeometry*>{current} : QList<AbstractShapeGeometry*>{};
        }
        return m_shapes;
    }
    template<typename G>
    G* renderGeometryOf(AbstractShapeGeometry* shape, int kind) const
    {
        if (m_currentGeometryMode != 1 && shape == currentGeometry())
            return nullptr;
        return shape->renderGeometry<G>(kind);
    }
    template<typename G>
    int dirtyState(int kind) const
    {
        return dirtyStateOf(renderGeometries<G>(kind));
    }
    template<typename G>
    bool anyDirty(int kind) const
    {
        if (m_listChanged)
            return true;
        for (G* g : renderGeometries<G>(kind))
            if (g->dirtyBits() & 3)
                return true;
        return false;
    }
    template<typename G>
    bool allEmpty(int kind) const
    {
        for (G* g : renderGeometries<G>(kind))
            if (!g->isEmpty())
                return false;
        return true;
    }
    template<typename G>
    void clearDirty(int kind)
    {
        for (G* g : renderGeometries<G>(kind))
            g->clearDirty();
        m_listChanged = false;
    }
    // Fills the node's geometry: vertices only when only they changed and the count holds,
    // everything otherwise (or when forced).
    template<typename G>
    void updateRenderGeometry(QSGGeometry* geometry, bool force, int kind)
    {
        const std::vector<G*> geometries = renderGeometries<G>(kind);
        const auto done = [&] {
            for (G* g : geometries)
                g->clearDirty();
            m_listChanged = false;
        };
        int vertices = 0;
        for (G* g : geometries)
            vertices += g->vertexCount();
        if (!force && vertices == geometry->vertexCount()) {
            const int state = dirtyStateOf(geometries) & 3;
            if (state == 2) {
                int offset = 0;
                for (G* g : geometries)
                    offset = g->writeVertices(geometry->vertexData(), vertices, offset);
                geometry->markVertexDataDirty();
            }
            if (state != 3) {
                done();
                return;
            }
        }
        int indices = 0;
        for (G* g : geometries)
            indices += g->indexCount();
        geometry->allocate(0, 0);
        if (indices != 0 && vertices != 0) {
            geometry->allocate(vertices, indices);
            std::pair<int, int> offsets{0, 0};
            for (G* g : geometries)
                offsets = g->write(geometry->indexDataAsUInt(), indices, geometry->vertexData(), vertices,
                                   offsets.second, offsets.first);
        }
        geometry->markIndexDataDirty();
        geometry->markVertexDataDirty();
        done();
    }

signals:
    void geometryUpdated();

protected:
    // The render geometries of type G that a node of kind K draws, in list order.
    template<typename G>
    std::vector<G*> renderGeometries(int kind) const
    {
        std::vector<G*> result;
        const QList<AbstractShapeGeometry*> shapes = shapeGeometries();
        result.reserve(std::size_t(shapes.size()));
        AbstractShapeGeometry* skipped = m_currentGeometryMode == 1 ? nullptr : currentGeometry();
        for (AbstractShapeGeometry* shape : shapes)
            if (shape != skipped)
                if (G* g = shape->renderGeometry<G>(kind))
                    result.push_back(g);
        return result;
    }
    template<typename G>
    static int dirtyStateOf(const std::vector<G*>& geometries)
    {
        int state = 0;
        for (G* g : geometries) {
            state |= g->dirtyBits();
            if (state & 1)
                return state;
        }
        return state;
    }

    QList<AbstractShapeGeometry*> m_shapes;
    bool m_listChanged = false;
    QGeoRectangle m_bounds;
    QGeoRectangle m_visibleRegion;
    bool m_valid = true;
    std::unique_ptr<DashedBoundingBoxGeometry> m_boundingBoxGeometry;
    int m_dirty = 0;
    double m_zoomLevel = 0.0;
    QGeoCoordinate m_origin;
    QSize m_viewportSize;
    bool m_visibleInView = false;
    int m_currentIndex = -1;
    QGeoCoordinate m_referenceCoordinate;
    int m_currentGeometryMode = 0;
    // The reference coordinate's Mercator position, worked out once.
    QPointF m_referenceMercator;

private:
    // Tests look at the reference coordinate and whether the shape list changed.
    friend class MapGeometryTestAccess;
    const QGeoCoordinate& referenceCoordinate() const { return m_referenceCoordinate; }
    bool listChanged() const { return m_listChanged; }
};

// One polygon: its body fill, the borders of all its rings and the fills of its holes.
class MapPolygonGeometry : public AbstractShapeGeometry {
    Q_OBJECT

public:
    MapPolygonGeometry();

    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }
    bool hasPendingChanges() const override { return (m_pending & 15) != 0; }
    // 1: polygons with holes; 2: polygons without holes.
    bool includedIn(int kind) const override;

    // What the record asks to rebuild; the body fill is triangulated again whatever it says.
    void applyChangeRecord(const helpers::geometry::PolygonChangeRecord& record);
    void update(const data::geometry::Polygon& polygon, const data::geometry::PolygonValidStates& states);

    MapPolygonFillingGeometry& filling() const { return *m_filling; }
    MapPolygonBordersGeometry& borders() const { return *m_borders; }

private:
    // Tests look at the hole fills, the pending rebuilds and the body triangulation.
    friend class MapGeometryTestAccess;
    MapPolygonHolesFillingGeometry& holesFilling() const { return *m_holesFilling; }
    int pendingChanges() const { return m_pending; }
    const helpers::geometry::CachedTriangulation& bodyTriangulation() const { return m_bodyTriangulation; }

    int m_pending = 15;
    std::shared_ptr<MapPolygonFillingGeometry> m_filling;
    std::shared_ptr<MapPolygonBordersGeometry> m_borders;
    std::shared_ptr<MapPolygonHolesFillingGeometry> m_holesFilling;
    QMutex m_mutex;
    // Unchanged rings get their triangles back from here instead of from the triangulation.
    helpers::geometry::CachedTriangulation m_bodyTriangulation;
    std::vector<helpers::geometry::CachedTriangulation> m_holeTriangulations;
};

// The container of the multipolygon item: one MapPolygonGeometry per geographic polygon.
class PolygonShapeGeometryContainer : public AbstractShapeGeometryContainer {
    Q_OBJECT

public:
    PolygonShapeGeometryContainer();

    void setGeoPolygons(const QList<QGeoPolygon>& polygons);
    void setCustomBoundingBox(const QGeoRectangle& rectangle) { m_customBoundingBox = rectangle; }
    void updateGeometries() override;
    AbstractShapeGeometry* createShapeGeometry() override { return new MapPolygonGeometry; }
    AbstractShapeGeometry* currentGeometry() const override;
    bool hasCurrentGeometry() const override;

private:
    // The tests and the benchmark read the converted polygons.
    friend class PolygonShapeGeometryContainerTestAccess;
    void updateShape(int index, bool current);

    QGeoRectangle m_customBoundingBox;
    std::shared_ptr<helpers::geometry::GeoPolygonToPolygonConverter> m_converter;
};

// One point or cluster mark.
class MapPointShapeGeometry : public AbstractShapeGeometry {
    Q_OBJECT

public:
    MapPointShapeGeometry();

    void lock() override {}
    void unlock() override {}
    bool hasPendingChanges() const override { return false; }
    // 1: plain points; 2: cluster marks.
    bool includedIn(int kind) const override;

    void setCoordinate(const QGeoCoordinate& coordinate);
    // The same for plain numbers: a coordinate object is made only when the position changes
    // (out-of-range numbers give the invalid coordinate).
    void setCoordinate(double latitude, double longitude);
    const QGeoCoordinate& coordinate() const { return m_coordinate; }
    void setCluster(bool cluster) { m_cluster = cluster; }
    void setCoordinateToPoint(std::function<QPointF(const QGeoCoordinate&)> conversion);
    void update();
    MapPointGeometry& pointGeometry() const { return *m_point; }

private:
    friend class MapGeometryTestAccess;
    bool isCluster() const { return m_cluster; }

    std::shared_ptr<MapPointGeometry> m_point;
    bool m_coordinateChanged = false;
    bool m_functionChanged = false;
    QGeoCoordinate m_coordinate;
    std::function<QPointF(const QGeoCoordinate&)> m_toLocal;
    bool m_cluster = false;
};

// The container of the multipoint item: a pool of point marks filled from a clustered R-tree
// query of the visible region.
class MapPointShapeGeometryContainer : public AbstractShapeGeometryContainer {
    Q_OBJECT

public:
    MapPointShapeGeometryContainer();

    void setMultiPointTree(std::shared_ptr<const helpers::trees::RTree> tree);
    void setClusterDiameter(int radius) { m_clusterDiameter = 2 * radius; }
    bool isValid() const override;
    void updateGeometries() override;
    AbstractShapeGeometry* createShapeGeometry() override { return new MapPointShapeGeometry; }
    AbstractShapeGeometry* currentGeometry() const override;
    bool hasCurrentGeometry() const override;

signals:
    void multiPointTreeChanged();

private:
    friend class MapGeometryTestAccess;
    int clusterDiameter() const { return m_clusterDiameter; }
    void onTreeChanged();
    void onContentChanged();

    std::shared_ptr<const helpers::trees::RTree> m_multiPointTree;
    // The index of the last shape showing that id; -1 when none does.
    int shapeIndexOf(int id) const;

    std::vector<int> m_shapeIds;
    // The last query's values, kept to reuse the buffer.
    std::vector<helpers::trees::RTree::PlainObject> m_entries;
    int m_clusterDiameter = 1;
};

// Metres per pixel of the map at a latitude and zoom level (256-pixel tiles).
double metersPerPixel(float latitude, float zoomLevel);

} // namespace mapwidgets
