#pragma once

#include "kwproject/models/ImageLayer.h"

#include <QJsonObject>
#include "kwproject/models/GeometryItem.h"

#include <QtQml/qqmlregistration.h>


// An image layer made from a captured region of the basemap. Its stored record keeps the source
// of the basemap and whether the layer's border is drawn; the border itself is the outline of the
// layer's valid pixels, built from its GeoTIFF on first use.
class BasemapLayer : public ImageLayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(BasemapLayer)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QJsonObject options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool borderVisible READ borderVisible WRITE setBorderVisible NOTIFY borderVisibleChanged)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(GeometryItem* boundaryGeometryItem READ boundaryGeometryItem NOTIFY boundaryGeometryItemChanged)
public:
    BasemapLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                 QObject* parent = nullptr);
    ~BasemapLayer() override;

    QJsonObject options() const;
    void setOptions(const QJsonObject& options);
    bool borderVisible() const;
    void setBorderVisible(bool visible);
    QString source() const;
    // Null (logged) while the layer's GeoTIFF cannot be outlined; every read tries again.
    GeometryItem* boundaryGeometryItem();

signals:
    void optionsChanged();
    void borderVisibleChanged();
    void boundaryGeometryItemChanged();

private:
    friend struct BasemapLayerTestAccess; // tests and benchmarks outline rasters of their own

    // The polygonized raster is at most this large (overviews are used above it).
    static constexpr double kPolygonizeMegapixels = 15.0;

    // Simplification tolerance in degrees for a footprint of that many square metres.
    static double simplifyTolerance(double areaSquareMetres);
    // The outline of an orthomosaic's valid pixels, simplified; null (logged) on failure.
    static GeometryItem* buildBoundaryFromOrthomosaic(const QString& path, QObject* parent);

    GeometryItem* boundaryItem = nullptr;
    bool boundaryBuilt = false;
};
