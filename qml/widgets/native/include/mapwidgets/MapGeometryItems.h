#pragma once

#include "mapwidgets/MapProperties.h"
#include "mapwidgets/ShapeGeometries.h"

#include "kwproject/models/VisualGeometryTypes.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSGTexture;
class QSGTransformNode;

namespace helpers::trees {
class RTree;
}

namespace mapwidgets {

// Base of the map items that draw large geometry sets straight into the scene graph. The item is
// as large as the map and centred on the map's centre (it keeps its position at minus half its
// size); its content lives in local units of its container, and the shaders place it from the
// origin offset and the zoom factor, so panning and zooming only change uniforms.
class AbstractMapGeometryItem : public QQuickItem {
    Q_OBJECT
    // Not a QML type of its own: its properties reach QML through the two derived items.
    Q_PROPERTY(QGeoCoordinate origin READ origin WRITE setOrigin NOTIFY originChanged REQUIRED)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged REQUIRED)
    Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion WRITE setVisibleRegion NOTIFY visibleRegionChanged REQUIRED)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int editableIndex READ editableIndex WRITE setEditableIndex NOTIFY editableIndexChanged)
    Q_PROPERTY(mapwidgets::DashedBoundingBoxProperties* boundingBox READ boundingBox CONSTANT)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

public:
    explicit AbstractMapGeometryItem(QQuickItem* parent = nullptr);
    ~AbstractMapGeometryItem() override;

    QGeoCoordinate origin() const { return m_origin; }
    void setOrigin(const QGeoCoordinate& origin);
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double zoomLevel);
    QGeoShape visibleRegion() const { return m_visibleRegion; }
    void setVisibleRegion(const QGeoShape& region);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int editableIndex() const;
    virtual void setEditableIndex(int index);
    DashedBoundingBoxProperties* boundingBox() { return &m_boundingBox; }
    bool isValid() const { return m_isValid; }

protected:
    // Creates or updates the subclass's nodes under the transform node; returns the last of them.
    virtual QSGNode* updateGeometryNodes(QSGTransformNode* transform) = 0;

signals:
    void originChanged();
    void visibleRegionChanged();
    void zoomLevelChanged();
    void colorChanged();
    void editableIndexChanged();
    void isValidChanged();

protected slots:
    void markMaterialDirtyAndUpdate();
    virtual void updateRenderGeometry();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void updatePolish() override;
    void setContainer(std::shared_ptr<AbstractShapeGeometryContainer> container);
    void setIsValid(bool valid);
    void markGeometryDirtyAndUpdate();

    QMatrix4x4 m_matrix;
    std::shared_ptr<AbstractShapeGeometryContainer> m_container;
    QGeoCoordinate m_origin;
    double m_zoomLevel = 0.0;
    QGeoRectangle m_visibleRegion;
    bool boundingBoxDirty = false;
    bool materialDirty = false;
    bool geometryDirty = false;
    bool transformDirty = true;
    QColor m_color;
    DashedBoundingBoxProperties m_boundingBox;
    bool m_isValid = false;

private:
    // The tests read the transform node's matrix.
    friend class MapGeometryItemTestAccess;
    void recomputeMatrix();
};

// Polygons with holes (boundaries, zones, annotations): body fill (colour, texture or none), hole
// fill and border; the polygon at editableIndex is drawn on top with the editable border style.
class KwfMultiPolygon : public AbstractMapGeometryItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QGeoPolygon> geoPolygons READ geoPolygons WRITE setGeoPolygons NOTIFY geoPolygonsChanged REQUIRED)
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged REQUIRED)
    Q_PROPERTY(geometry::VisualGeometryFillType fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    Q_PROPERTY(geometry::VisualGeometryFillType holeType READ holeType WRITE setHoleType NOTIFY holeTypeChanged)
    Q_PROPERTY(QString fillTexturePath READ fillTexturePath WRITE setFillTexturePath NOTIFY fillTexturePathChanged REQUIRED)
    Q_PROPERTY(QString holeTexturePath READ holeTexturePath WRITE setHoleTexturePath NOTIFY holeTexturePathChanged REQUIRED)
    Q_PROPERTY(mapwidgets::MapBorderProperties* border READ border CONSTANT)
    Q_PROPERTY(mapwidgets::MapBorderProperties* editableBorder READ editableBorder CONSTANT)

public:
    explicit KwfMultiPolygon(QQuickItem* parent = nullptr);
    ~KwfMultiPolygon() override;

    QList<QGeoPolygon> geoPolygons() const { return m_geoPolygons; }
    void setGeoPolygons(const QList<QGeoPolygon>& polygons);
    bool filled() const { return m_filled; }
    void setFilled(bool filled);
    geometry::VisualGeometryFillType fillType() const { return m_fillType; }
    void setFillType(geometry::VisualGeometryFillType type);
    geometry::VisualGeometryFillType holeType() const { return m_holeType; }
    void setHoleType(geometry::VisualGeometryFillType type);
    QString fillTexturePath() const { return m_fillTexturePath; }
    void setFillTexturePath(const QString& path);
    QString holeTexturePath() const { return m_holeTexturePath; }
    void setHoleTexturePath(const QString& path);
    MapBorderProperties* border() { return &m_border; }
    MapBorderProperties* editableBorder() { return &m_editableBorder; }

signals:
    void geoPolygonsChanged();
    void filledChanged();
    void fillTypeChanged();
    void holeTypeChanged();
    void fillTexturePathChanged();
    void holeTexturePathChanged();

protected slots:
    void updateRenderGeometry() override;

protected:
    QSGNode* updateGeometryNodes(QSGTransformNode* transform) override;
    void releaseResources() override;

private:
    friend class MapGeometryItemTestAccess;
    PolygonShapeGeometryContainer* polygonContainer() const { return m_polygonContainer.get(); }
    struct Texture {
        QSGTexture* texture = nullptr;
        QString path;
    };
    void refreshTexture(Texture& texture, const QString& path);
    void releaseTextures();

    std::shared_ptr<PolygonShapeGeometryContainer> m_polygonContainer;
    QList<QGeoPolygon> m_geoPolygons;
    Texture m_holeTexture;
    Texture m_fillTexture;
    bool m_filled = true;
    QString m_fillTexturePath;
    QString m_holeTexturePath;
    geometry::VisualGeometryFillType m_fillType = geometry::VisualGeometryFillType::INVISIBLE;
    geometry::VisualGeometryFillType m_holeType = geometry::VisualGeometryFillType::INVISIBLE;
    bool m_polygonsChanged = false;
    bool m_borderDirty = false;
    bool m_editableBorderDirty = false;
    MapBorderProperties m_border;
    MapBorderProperties m_editableBorder;
};

using MultiPointTree = std::shared_ptr<const helpers::trees::RTree>;

// The points of an R-tree as marks of constant pixel size, clustered where they lie closer than
// twice the cluster radius on screen; the point at editableIndex is drawn on top.
class KwfMultiPoint : public AbstractMapGeometryItem {
    Q_OBJECT
    QML_ELEMENT
    QML_EXTENDED(mapwidgets::MapPointProperties)
    Q_PROPERTY(mapwidgets::MapPointProperties* editablePoint READ editablePoint CONSTANT)
    Q_PROPERTY(mapwidgets::MapPointProperties* cluster READ cluster CONSTANT)
    Q_PROPERTY(mapwidgets::MultiPointTree multiPointTree READ multiPointTree WRITE setMultiPointTree NOTIFY
                   multiPointTreeChanged)

public:
    explicit KwfMultiPoint(QQuickItem* parent = nullptr);

    MapPointProperties* editablePoint() { return &m_editablePoint; }
    MapPointProperties* cluster() { return &m_cluster; }
    MultiPointTree multiPointTree() const { return m_tree; }
    void setMultiPointTree(const MultiPointTree& tree);
    void setEditableIndex(int index) override;

    void classBegin() override;

signals:
    void multiPointTreeChanged();

protected slots:
    void updateRenderGeometry() override;

protected:
    QSGNode* updateGeometryNodes(QSGTransformNode* transform) override;

private:
    MapPointProperties* m_extension = nullptr;
    MapPointProperties m_editablePoint;
    MapPointProperties m_cluster;
    bool m_editablePointDirty = false;
    bool m_clusterDirty = false;
    bool m_treeChanged = false;
    MultiPointTree m_tree;
    std::shared_ptr<MapPointShapeGeometryContainer> m_pointContainer;
};

} // namespace mapwidgets

Q_DECLARE_METATYPE(mapwidgets::MultiPointTree)
