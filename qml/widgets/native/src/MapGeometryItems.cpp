#include "mapwidgets/MapGeometryItems.h"

#include "mapwidgets/MapNodes.h"
#include "spatial/RTree.h"

#include <QImage>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <QSGTransformNode>
#include <QtQml/qqml.h>


namespace mapwidgets {

AbstractMapGeometryItem::AbstractMapGeometryItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, [this] {
        setX(-width() * 0.5);
        recomputeMatrix();
        updateRenderGeometry();
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        setY(-height() * 0.5);
        recomputeMatrix();
        updateRenderGeometry();
    });
    connect(this, &AbstractMapGeometryItem::originChanged, this, [this] { updateRenderGeometry(); });
    connect(this, &AbstractMapGeometryItem::zoomLevelChanged, this, [this] { updateRenderGeometry(); });
    connect(this, &AbstractMapGeometryItem::visibleRegionChanged, this, [this] { updateRenderGeometry(); });
    connect(this, &AbstractMapGeometryItem::colorChanged, this, &AbstractMapGeometryItem::markMaterialDirtyAndUpdate);
    const auto boxDirty = [this] {
        boundingBoxDirty = true;
        update();
    };
    connect(&m_boundingBox, &DashedBoundingBoxProperties::colorChanged, this, boxDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::dashSizeChanged, this, boxDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::gapSizeChanged, this, boxDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::widthChanged, this, boxDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::visibleChanged, this, boxDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::marginChanged, this, boxDirty);
}

AbstractMapGeometryItem::~AbstractMapGeometryItem() = default;

void AbstractMapGeometryItem::setContainer(std::shared_ptr<AbstractShapeGeometryContainer> container)
{
    m_container = std::move(container);
    connect(m_container.get(), &AbstractShapeGeometryContainer::geometryUpdated, this,
            &AbstractMapGeometryItem::markGeometryDirtyAndUpdate);
}

void AbstractMapGeometryItem::markGeometryDirtyAndUpdate()
{
    geometryDirty = true;
    update();
}

void AbstractMapGeometryItem::setOrigin(const QGeoCoordinate& origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    emit originChanged();
}

void AbstractMapGeometryItem::setZoomLevel(double zoomLevel)
{
    if (zoomLevel == m_zoomLevel)
        return;
    m_zoomLevel = zoomLevel;
    emit zoomLevelChanged();
}

void AbstractMapGeometryItem::setVisibleRegion(const QGeoShape& region)
{
    const QGeoRectangle rectangle = region.boundingGeoRectangle();
    if (rectangle == m_visibleRegion)
        return;
    m_visibleRegion = rectangle;
    emit visibleRegionChanged();
}

void AbstractMapGeometryItem::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

int AbstractMapGeometryItem::editableIndex() const
{
    return m_container ? m_container->currentIndex() : -1;
}

void AbstractMapGeometryItem::setEditableIndex(int index)
{
    if (!m_container)
        return;
    const int previous = m_container->currentIndex();
    m_container->setCurrentIndex(index);
    update();
    if (index != previous)
        emit editableIndexChanged();
}

void AbstractMapGeometryItem::setIsValid(bool valid)
{
    if (valid == m_isValid)
        return;
    m_isValid = valid;
    emit isValidChanged();
}

void AbstractMapGeometryItem::markMaterialDirtyAndUpdate()
{
    materialDirty = true;
    update();
}

void AbstractMapGeometryItem::updateRenderGeometry()
{
    if (m_container) {
        m_container->setViewportSize(QSize(int(width()), int(height())));
        m_container->setOrigin(m_origin);
        m_container->setZoomLevel(m_zoomLevel);
        m_container->setVisibleRegion(m_visibleRegion);
    }
    polish();
    update();
}

void AbstractMapGeometryItem::recomputeMatrix()
{
    m_matrix.setToIdentity();
    m_matrix.translate(float(width() * 0.5), float(height() * 0.5), 0.0f);
    transformDirty = true;
}

void AbstractMapGeometryItem::updatePolish()
{
    if (!m_container)
        return;
    m_container->updateGeometries();
    setIsValid(m_container->isValid());
    geometryDirty = true;
}

QSGNode* AbstractMapGeometryItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!m_container || m_container->shapes().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* transform = static_cast<QSGTransformNode*>(oldNode);
    const bool created = !transform;
    if (created) {
        m_container->markAllDirty();
        transform = new QSGTransformNode;
    }
    if (transformDirty || created) {
        transform->setMatrix(m_matrix);
        transform->markDirty(QSGNode::DirtyMatrix);
    }
    QSGNode* last = updateGeometryNodes(transform);
    auto* box = static_cast<DashedBoundingBoxNode*>(last->nextSibling());
    if (!box) {
        box = new DashedBoundingBoxNode;
        transform->appendChildNode(box);
    }
    if (geometryDirty || boundingBoxDirty || created) {
        box->properties = &m_boundingBox;
        box->update(m_container);
    }
    boundingBoxDirty = materialDirty = geometryDirty = transformDirty = false;
    m_container->clearCurrentIndexChanged();
    return transform;
}

// ---------------------------------------------------------------------------------------------

namespace {
// Textures live on the render thread: they are deleted there, before the next synchronisation.
class TextureCleanup : public QRunnable {
public:
    explicit TextureCleanup(QSGTexture* texture) : m_texture(texture) {}
    void run() override { delete m_texture; }

private:
    QSGTexture* m_texture;
};
} // namespace

KwfMultiPolygon::KwfMultiPolygon(QQuickItem* parent)
    : AbstractMapGeometryItem(parent)
    , m_polygonContainer(std::make_shared<PolygonShapeGeometryContainer>())
{
    setContainer(m_polygonContainer);
    connect(this, &KwfMultiPolygon::geoPolygonsChanged, this, &KwfMultiPolygon::updateRenderGeometry);
    for (auto signal : {&KwfMultiPolygon::filledChanged, &KwfMultiPolygon::fillTypeChanged,
                        &KwfMultiPolygon::holeTypeChanged, &KwfMultiPolygon::fillTexturePathChanged,
                        &KwfMultiPolygon::holeTexturePathChanged})
        connect(this, signal, this, &KwfMultiPolygon::markMaterialDirtyAndUpdate);
    const auto connectBorder = [this](MapBorderProperties* border, bool* dirty) {
        const auto mark = [this, dirty] {
            *dirty = true;
            update();
        };
        // Dashes repaint like the other style values: otherwise a border switched to dashed stays
        // drawn solid until something else happens to repaint the item.
        for (auto signal : {&MapBorderProperties::colorChanged, &MapBorderProperties::highlightColorChanged,
                            &MapBorderProperties::highlightEnabledChanged, &MapBorderProperties::widthChanged,
                            &MapBorderProperties::dashSizeChanged, &MapBorderProperties::dashGapSizeChanged})
            connect(border, signal, this, mark);
    };
    connectBorder(&m_border, &m_borderDirty);
    connectBorder(&m_editableBorder, &m_editableBorderDirty);
    connect(&m_boundingBox, &DashedBoundingBoxProperties::customBoundingBoxChanged, this, [this] {
        if (!m_boundingBox.customBoundingBox().isEmpty())
            m_polygonContainer->setCustomBoundingBox(m_boundingBox.customBoundingBox());
    });
}

KwfMultiPolygon::~KwfMultiPolygon()
{
    releaseTextures();
}

void KwfMultiPolygon::setGeoPolygons(const QList<QGeoPolygon>& polygons)
{
    if (polygons.size() == m_geoPolygons.size()) {
        bool equal = true;
        for (qsizetype i = 0; i < polygons.size() && equal; ++i)
            equal = static_cast<const QGeoShape&>(polygons[i]) == static_cast<const QGeoShape&>(m_geoPolygons[i]);
        if (equal)
            return;
    }
    m_geoPolygons = polygons;
    m_polygonsChanged = true;
    emit geoPolygonsChanged();
}

void KwfMultiPolygon::setFilled(bool filled)
{
    if (filled == m_filled)
        return;
    m_filled = filled;
    emit filledChanged();
}

void KwfMultiPolygon::setFillType(geometry::VisualGeometryFillType type)
{
    if (type == m_fillType)
        return;
    m_fillType = type;
    emit fillTypeChanged();
}

void KwfMultiPolygon::setHoleType(geometry::VisualGeometryFillType type)
{
    if (type == m_holeType)
        return;
    m_holeType = type;
    emit holeTypeChanged();
}

void KwfMultiPolygon::setFillTexturePath(const QString& path)
{
    if (path == m_fillTexturePath)
        return;
    m_fillTexturePath = path;
    emit fillTexturePathChanged();
}

void KwfMultiPolygon::setHoleTexturePath(const QString& path)
{
    if (path == m_holeTexturePath)
        return;
    m_holeTexturePath = path;
    emit holeTexturePathChanged();
}

void KwfMultiPolygon::updateRenderGeometry()
{
    if (m_polygonsChanged) {
        m_polygonContainer->setGeoPolygons(m_geoPolygons);
        m_polygonsChanged = false;
    }
    AbstractMapGeometryItem::updateRenderGeometry();
}

// A changed path replaces the texture: made only once, the fill would keep showing the first
// pattern after another one was chosen.
void KwfMultiPolygon::refreshTexture(Texture& texture, const QString& path)
{
    if (texture.texture && texture.path == path)
        return;
    delete texture.texture; // on the render thread, where it was made
    texture.texture = nullptr;
    texture.path = path;
    if (path.isEmpty() || !window())
        return;
    QString file = path;
    if (file.startsWith(QLatin1String("qrc:")))
        file = file.mid(3);
    else if (file.startsWith(QLatin1String("file://")))
        file = QUrl(file).toLocalFile();
    const QImage image(file);
    if (image.isNull())
        return; // no usable texture: the textured fill stays hidden
    texture.texture = window()->createTextureFromImage(image);
    if (texture.texture) {
        texture.texture->setHorizontalWrapMode(QSGTexture::Repeat);
        texture.texture->setVerticalWrapMode(QSGTexture::Repeat);
    }
}

void KwfMultiPolygon::releaseTextures()
{
    for (Texture* t : {&m_fillTexture, &m_holeTexture}) {
        if (!t->texture)
            continue;
        if (window())
            window()->scheduleRenderJob(new TextureCleanup(t->texture), QQuickWindow::BeforeSynchronizingStage);
        else
            delete t->texture;
        t->texture = nullptr;
        t->path.clear();
    }
}

void KwfMultiPolygon::releaseResources()
{
    releaseTextures();
    AbstractMapGeometryItem::releaseResources();
}

QSGNode* KwfMultiPolygon::updateGeometryNodes(QSGTransformNode* transform)
{
    refreshTexture(m_holeTexture, m_holeTexturePath);
    refreshTexture(m_fillTexture, m_fillTexturePath);

    PolygonNodeUpdateData data;
    data.color = m_color;
    data.filled = m_filled;
    data.fillTexture = m_fillTexture.texture;
    data.holeTexture = m_holeTexture.texture;
    data.border = &m_border;
    data.container = m_polygonContainer;

    auto* all = static_cast<MapMultiPolygonNode*>(transform->firstChild());
    // The fill kinds are fixed per node: other fill types get new nodes (built from scratch). Kept,
    // the nodes would draw the first kind of fill for good: a boundary edited into an obstacle
    // would keep its plain fill, without the cross-hatch that marks the area left untreated.
    if (all && (all->fillType() != m_fillType || all->holeType() != m_holeType)) {
        QSGNode* editable = all->nextSibling();
        transform->removeChildNode(all);
        delete all;
        if (editable) {
            transform->removeChildNode(editable);
            delete editable;
        }
        all = nullptr;
        m_polygonContainer->markAllDirty();
    }
    if (!all) {
        all = new MapMultiPolygonNode(m_fillType, m_holeType);
        auto* editable = new MapPolygonNode(m_fillType, m_holeType);
        transform->prependChildNode(editable);
        transform->prependChildNode(all);
    }
    const bool indexChanged = m_container->currentIndexChanged();
    if (geometryDirty || materialDirty || m_borderDirty || indexChanged)
        all->update(data);
    auto* editable = static_cast<MapPolygonNode*>(all->nextSibling());
    if (geometryDirty || materialDirty || m_editableBorderDirty || indexChanged) {
        data.border = &m_editableBorder;
        m_container->setCurrentGeometryMode(1);
        editable->update(data);
        m_container->setCurrentGeometryMode(0);
    }
    m_borderDirty = m_editableBorderDirty = false;
    return editable;
}

// ---------------------------------------------------------------------------------------------

KwfMultiPoint::KwfMultiPoint(QQuickItem* parent)
    : AbstractMapGeometryItem(parent)
    , m_pointContainer(std::make_shared<MapPointShapeGeometryContainer>())
{
    setContainer(m_pointContainer);
    const auto editableDirty = [this] {
        m_editablePointDirty = true;
        update();
    };
    // The highlight width repaints too, or a point's ring keeps its old width until the next change.
    for (auto signal : {&MapPointProperties::colorChanged, &MapPointProperties::highlightColorChanged,
                        &MapPointProperties::highlightEnabledChanged, &MapPointProperties::radiusChanged,
                        &MapPointProperties::highlightWidthChanged})
        connect(&m_editablePoint, signal, this, editableDirty);
    const auto clusterDirty = [this] {
        m_clusterDirty = true;
        update();
    };
    for (auto signal : {&MapPointProperties::colorChanged, &MapPointProperties::highlightColorChanged,
                        &MapPointProperties::highlightEnabledChanged, &MapPointProperties::highlightWidthChanged})
        connect(&m_cluster, signal, this, clusterDirty);
    connect(&m_cluster, &MapPointProperties::radiusChanged, this, [this] {
        m_clusterDirty = true;
        updateRenderGeometry();
    });
    connect(this, &KwfMultiPoint::multiPointTreeChanged, this, [this] {
        if (m_tree) {
            connect(m_tree.get(), &helpers::trees::RTree::numberOfObjectsChanged, this,
                    &KwfMultiPoint::updateRenderGeometry);
            connect(m_tree.get(), &helpers::trees::RTree::objectsChanged, this, &KwfMultiPoint::updateRenderGeometry);
        }
        updateRenderGeometry();
    });
}

void KwfMultiPoint::classBegin()
{
    AbstractMapGeometryItem::classBegin();
    m_extension = qobject_cast<MapPointProperties*>(qmlExtendedObject(this));
    if (!m_extension)
        return;
    for (auto signal : {&MapPointProperties::colorChanged, &MapPointProperties::highlightColorChanged,
                        &MapPointProperties::highlightEnabledChanged, &MapPointProperties::radiusChanged,
                        &MapPointProperties::highlightWidthChanged})
        connect(m_extension, signal, this, &KwfMultiPoint::markMaterialDirtyAndUpdate);
}

void KwfMultiPoint::setMultiPointTree(const MultiPointTree& tree)
{
    if (tree == m_tree)
        return;
    if (m_tree)
        disconnect(m_tree.get(), nullptr, this, nullptr);
    m_tree = tree;
    m_treeChanged = true;
    emit multiPointTreeChanged();
}

void KwfMultiPoint::setEditableIndex(int index)
{
    const int previous = m_pointContainer->currentIndex();
    m_pointContainer->setCurrentIndex(index);
    setIsValid(m_pointContainer->isValid());
    update();
    if (index != previous)
        emit editableIndexChanged();
}

void KwfMultiPoint::updateRenderGeometry()
{
    if (m_treeChanged) {
        m_pointContainer->setMultiPointTree(m_tree);
        m_treeChanged = false;
    }
    m_pointContainer->setClusterDiameter(int(m_cluster.radius()));
    AbstractMapGeometryItem::updateRenderGeometry();
}

QSGNode* KwfMultiPoint::updateGeometryNodes(QSGTransformNode* transform)
{
    const bool indexChanged = m_container->currentIndexChanged();
    auto* points = static_cast<MapMultiPointNode*>(transform->firstChild());
    if (!points) {
        points = new MapMultiPointNode;
        transform->prependChildNode(points);
    }
    if (geometryDirty || materialDirty || m_clusterDirty || indexChanged) {
        points->properties = m_extension;
        points->update(m_container, 1);
    }
    auto* editable = static_cast<MapMultiPointNode*>(points->nextSibling());
    if (!editable) {
        editable = new MapMultiPointNode;
        transform->insertChildNodeAfter(editable, points);
    }
    if (geometryDirty || m_editablePointDirty || indexChanged) {
        editable->properties = &m_editablePoint;
        m_container->setCurrentGeometryMode(1);
        editable->structureChanged = indexChanged;
        editable->update(m_container, 0);
        m_container->setCurrentGeometryMode(0);
    }
    m_editablePointDirty = false;
    auto* clusters = static_cast<MapMultiPointNode*>(editable->nextSibling());
    if (!clusters) {
        clusters = new MapMultiPointNode;
        transform->insertChildNodeAfter(clusters, editable);
    }
    if (geometryDirty || m_clusterDirty || indexChanged) {
        clusters->properties = &m_cluster;
        clusters->update(m_container, 2);
    }
    m_clusterDirty = false;
    return clusters;
}

} // namespace mapwidgets
