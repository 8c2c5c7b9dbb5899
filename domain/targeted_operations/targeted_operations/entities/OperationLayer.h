#pragma once

#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/ZoneDataModel.h"

#include "coordinates/GeoImageTransform.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSet>
#include <QUuid>

#include <memory>

class BaseLayerHandler;
class GeometryItem;

namespace tops::entities {
class VisualGeometryModel;
}

// A prescription map over a base image: a square grid of zone cells (stored as an 8-bit PNG beside
// the project), the zone list with colours and rates, the spraying-drone flight parameters and the
// boundaries, obstacles and spray areas among the layer's annotations. Every change is written
// into the layer's stored record at once.
class OperationLayer : public ImageLayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(OperationLayer)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel NOTIFY zoneDataModelChanged)
    Q_PROPERTY(double flightHeight READ flightHeight WRITE setFlightHeight NOTIFY flightParametersChanged)
    Q_PROPERTY(double sprayWidth READ sprayWidth WRITE setSprayWidth NOTIFY flightParametersChanged)
    // How opaque the zone cells are drawn over the base layer (0 to 1), stored with the layer.
    // The layer settings' opacity slider of an operation layer writes it here, the same value as
    // the editing palette's: through the image opacity instead, the slider dimmed the base layer
    // beneath and left the zone cells opaque, and the value was back at 100 % after a restart.
    Q_PROPERTY(double zonesOpacity READ zonesOpacity WRITE setZonesOpacity NOTIFY zonesOpacityChanged)
    Q_PROPERTY(BaseLayerHandler* baseLayerHandler READ baseLayerHandler CONSTANT)
public:
    using ZoneGeometries = QList<QPair<GeometryItem*, int>>;

    OperationLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                   QObject* parent = nullptr);
    ~OperationLayer() override;

    bool dataItemAvailable() const override;

    tops::entities::ZoneDataModel* zoneDataModel() const { return m_zoneDataModel; }
    double flightHeight() const { return m_flightHeight; }
    double sprayWidth() const { return m_sprayWidth; }
    void setFlightHeight(double value);
    void setSprayWidth(double value);
    double zonesOpacity() const { return m_zonesOpacity; }
    void setZonesOpacity(double value);
    BaseLayerHandler* baseLayerHandler() const { return m_baseLayerHandler; }

    // (Re)creates the zone list from the stored record; the old model is deleted later.
    void initZoneDataModel();

    // The geometries of one role, in model order, without the items whose id is in `excluded`.
    // Pure reads of the annotation model, safe from several threads at once while nobody edits
    // the items; work handed to another thread takes a copy of the geometries on the GUI thread.
    QList<GeometryItem*> topsBoundaries(const QSet<QUuid>& excluded = {}) const;
    QList<GeometryItem*> topsObstacles(const QSet<QUuid>& excluded = {}) const;
    QList<GeometryItem*> sprayAreas(const QSet<QUuid>& excluded = {}) const;
    bool hasSprayAreas() const;

    QList<tops::entities::PrescriptionRateEntry> prescriptionRates() const;
    tops::common::PrescriptionUnit prescriptionRateUnit() const;
    int gridColorset() const;
    bool hasImage() const;

    // The georeference the zone grid is defined on: the stored one, else the loaded base image's.
    corv::geoimage::GeoImageTransform geoImageTransform() const;
    void setGridSettings(const data::storage::GridSettings& settings);
    void setGeoImageInfo(const corv::geoimage::GeoImageTransform& transform);

    // Items without a parent are taken over by the layer and items it owned that are no longer
    // listed are deleted: the zone grid manager hands over newly built items at every rebuild,
    // which no one else owns, and each rebuild leaked the previous ones.
    void setZoneGeometries(const ZoneGeometries& geometries);
    ZoneGeometries zoneGeometries() const { return m_zoneGeometries; }

    // True when no cell of the zone grid file belongs to a zone (also when the file is missing).
    bool hasNoZoneCells() const;

signals:
    void zoneDataModelChanged();
    void newZoneDataModelChanged();
    void flightParametersChanged();
    void zonesOpacityChanged();

private slots:
    void initVisualGeometryModel();

private:
    QList<GeometryItem*> geometriesOfType(geometry::VisualGeometryType type, const QSet<QUuid>& excluded) const;

    tops::entities::ZoneDataModel* m_zoneDataModel = nullptr;
    double m_flightHeight = 0.0;
    double m_sprayWidth = 0.0;
    ZoneGeometries m_zoneGeometries;
    double m_zonesOpacity = 0.5;
    tops::entities::VisualGeometryModel* m_visualGeometryModel = nullptr;
    BaseLayerHandler* m_baseLayerHandler = nullptr;
};

// "tops_zgf_<uuid>.png" (lower-case id without braces).
QString zoneGridFileName(const QUuid& id);
// The projects data folder followed by the layer's stored zone grid file name; empty for null.
QString zoneGridFilePath(const OperationLayer* layer);
// The 8 x 1 colour map of the zone overlay: pixel v holds the colour of zone value v (black at 0
// and beyond the zones); empty for a null layer or a zone list without colours.
std::shared_ptr<QImage> zonesColorMapImage(const OperationLayer* layer);

// Builds operation layers from stored records.
class OperationLayerFactory : public AbstractLayerFactory {
public:
    application::LayerType type() const override { return application::LayerType::TARGETED_OPERATION; }
    LayerCreationResult create(const QString& dataFolder, std::shared_ptr<ImageManager> imageManager,
                               const data::storage::Layer& record) override;
};
