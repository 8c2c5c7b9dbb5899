#pragma once

#include "myjohndeere/entities/MJDEnums.h"

#include "geometryio/Geometry.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <vector>

#include "kwproject/models/LayerItem.h"
class NamedItemBase;
class OperationLayer;
class WorkflowTask;
struct ImageInformation;
namespace tops::entities {
class ZoneDataModel;
struct TOpsExportData;
} // namespace tops::entities
namespace tops::services {
class TOperationBackend;
}
namespace myjohndeere::services {
class ShapefileGenerator;
}

namespace myjohndeere::entities {

// One upload to the Operations Center: the organisation and field chosen when it was made.
class UploadItemBase : public QObject {
    Q_OBJECT
public:
    UploadItemBase(QString organizationId, QUuid fieldId, QObject* parent = nullptr)
        : QObject(parent), m_organizationId(std::move(organizationId)), m_fieldId(fieldId)
    {
    }
    const QString& organizationId() const { return m_organizationId; }
    const QUuid& fieldId() const { return m_fieldId; }

private:
    const QString m_organizationId;
    const QUuid m_fieldId;
};

// An upload made from a layer of the project, sent as one file.
class AbstractUploadLayer : public UploadItemBase {
    Q_OBJECT
public:
    using UploadItemBase::UploadItemBase;
    virtual MapLayerType itemKind() const = 0;

    // The layer must not be null; a layer with the id already held changes nothing. The
    // information is read only while layerChanged is handled.
    void setLayer(QObject* layer, const ImageInformation* layerInfo);
    QObject* layer() const { return m_layer; }
    QString layerIdString() const;
    const QString& tempFilePath() const { return m_tempFilePath; }
    void setTempFilePath(const QString& path);
    const QString& fileResourceLocation() const { return m_fileResourceLocation; }
    void setFileResourceLocation(const QString& location);

signals:
    void layerChanged();
    void tempFilePathChanged();
    void fileResourceLocationChanged();

protected:
    const ImageInformation* layerInfo() const { return m_layerInfo; }

private:
    QPointer<QObject> m_layer;
    const ImageInformation* m_layerInfo = nullptr;
    QString m_tempFilePath;
    QString m_fileResourceLocation;
};

// An image layer sent as a map layer.
class UploadLayer : public AbstractUploadLayer {
    Q_OBJECT
    Q_PROPERTY(QString uploadLayerName READ uploadLayerName NOTIFY layerChanged)
    Q_PROPERTY(QString mapLayerSummaryName READ mapLayerSummaryName WRITE setMapLayerSummaryName NOTIFY mapLayerSummaryNameChanged)
    Q_PROPERTY(QString mapLayerSummaryDescription READ mapLayerSummaryDescription WRITE setMapLayerSummaryDescription NOTIFY mapLayerSummaryDescriptionChanged)
    Q_PROPERTY(QDateTime acquisitionDateTime READ acquisitionDateTime WRITE setAcquisitionDateTime NOTIFY acquisitionDateTimeChanged)
    Q_PROPERTY(bool isManualAcquisitionDateNeeded MEMBER m_isManualAcquisitionDateNeeded NOTIFY isManualAcquisitionDateNeededChanged)
public:
    UploadLayer(QString organizationId, QUuid fieldId, QObject* parent = nullptr);
    MapLayerType itemKind() const override;

    QString uploadLayerName() const;
    const QString& mapLayerSummaryName() const { return m_mapLayerSummaryName; }
    void setMapLayerSummaryName(const QString& value);
    const QString& mapLayerSummaryDescription() const { return m_mapLayerSummaryDescription; }
    void setMapLayerSummaryDescription(const QString& value);
    const QDateTime& acquisitionDateTime() const { return m_acquisitionDateTime; }
    void setAcquisitionDateTime(const QDateTime& value);
    bool isManualAcquisitionDateNeeded() const { return m_isManualAcquisitionDateNeeded; }
    Q_INVOKABLE QString acquisitionDateTimeToString() const;
    QString acquisitionDateTimeIso() const { return m_acquisitionDateTime.toString(Qt::ISODate); }

    QString mapLayerSummaryLocation;
    QString mapLayerLocation;

signals:
    void mapLayerSummaryNameChanged();
    void mapLayerSummaryDescriptionChanged();
    void acquisitionDateTimeChanged();
    void isManualAcquisitionDateNeededChanged();

private slots:
    void init();

private:
    void setIsManualAcquisitionDateNeeded(bool value);

    QString m_mapLayerSummaryName;
    QString m_mapLayerSummaryDescription;
    QDateTime m_acquisitionDateTime;
    bool m_isManualAcquisitionDateNeeded = false;
};

// An operation layer sent as a zipped rate shapefile in an organisation file.
class UploadPrescriptionItem : public AbstractUploadLayer {
    Q_OBJECT
    Q_MOC_INCLUDE("targeted_operations/services/TOperationBackend.h")
    Q_MOC_INCLUDE("targeted_operations/entities/ZoneDataModel.h")
    Q_PROPERTY(tops::services::TOperationBackend* tOpsBackend READ tOpsBackend WRITE setTOpsBackend NOTIFY tOpsBackendChanged)
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel NOTIFY zoneDataModelChanged)
    Q_PROPERTY(QString shapefileName READ shapefileName WRITE setShapefileName NOTIFY shapefileNameChanged)
    Q_PROPERTY(bool validShapefileName READ validShapefileName NOTIFY shapefileNameChanged)
    Q_PROPERTY(QString invalidChars READ invalidChars NOTIFY shapefileNameChanged)
public:
    UploadPrescriptionItem(QString organizationId, QUuid fieldId, QObject* parent = nullptr);
    ~UploadPrescriptionItem() override;
    MapLayerType itemKind() const override { return MapLayerType::PRESCRIPTION; }

    OperationLayer* operationLayer() const;
    tops::services::TOperationBackend* tOpsBackend() const;
    // Taken only while no back end is held; a layer change lets the next one in.
    void setTOpsBackend(tops::services::TOperationBackend* backend);
    tops::entities::ZoneDataModel* zoneDataModel() const { return m_zoneDataModel; }
    const QString& shapefileName() const { return m_shapefileName; }
    void setShapefileName(const QString& name);
    // No character of invalidChars, the name pattern, and one safe path component (the name
    // becomes a folder that is deleted and made again).
    bool validShapefileName() const;
    static QString invalidChars();

    // Rebuilds the zone grid for the back end's grid definition (the cell size picked on the page).
    Q_INVOKABLE void gridPreview();

    // The prescription file, in this order; tempFilePath is the upload's folder (ending in "/").
    bool createExportFolders();
    void createShapefileData();
    void createShapefileGenerator();
    void setGeneratorOutputFolder();
    // Writes the shapefile and zips its folder; the archive becomes tempFilePath.
    bool writeAndCompressShapefile(WorkflowTask& task);
    tops::entities::TOpsExportData* shapefileData() const { return m_shapefileData.get(); }
    const std::shared_ptr<services::ShapefileGenerator>& shapefileGenerator() const { return m_shapefileGenerator; }

signals:
    void operationLayerChanged();
    void tOpsBackendChanged();
    void zoneDataModelChanged();
    void shapefileNameChanged();

private slots:
    void onLayerChanged();
    void initZoneDataModel();

private:
    friend struct UploadPrescriptionItemProbe;
    static bool isValidShapefileName(const QString& name);
    // Replaces the export input (and drops a generator made over the earlier one).
    void setShapefileData(std::unique_ptr<tops::entities::TOpsExportData> data);

    QPointer<OperationLayer> m_operationLayer;
    QPointer<tops::services::TOperationBackend> m_tOpsBackend;
    tops::entities::ZoneDataModel* m_zoneDataModel = nullptr;
    std::unique_ptr<tops::entities::TOpsExportData> m_shapefileData;
    std::shared_ptr<services::ShapefileGenerator> m_shapefileGenerator;
    QString m_shapefileName;
};

// A field boundary with its obstacles.
class UploadBoundaryItem : public UploadItemBase {
    Q_OBJECT
    Q_PROPERTY(QString boundaryName READ boundaryName WRITE setBoundaryName NOTIFY boundaryNameChanged)
    Q_PROPERTY(bool isValidBoundaryName READ isValidBoundaryName WRITE setIsValidBoundaryName NOTIFY isValidBoundaryNameChanged)
    Q_PROPERTY(bool enableHoleStyleOption READ enableHoleStyleOption NOTIFY boundaryChanged)
    Q_PROPERTY(bool enableObstacleStyleOption READ enableObstacleStyleOption NOTIFY updateEnableObstacleStyleOption)
    Q_PROPERTY(myjohndeere::entities::BoundaryHoleStyle holeStyle READ holeStyle WRITE setHoleStyle NOTIFY holeStyleChanged)
    Q_PROPERTY(myjohndeere::entities::ObstacleStyle obstacleStyle READ obstacleStyle WRITE setObstacleStyle NOTIFY obstacleStyleChanged)
public:
    UploadBoundaryItem(QString organizationId, QUuid fieldId, QObject* parent = nullptr);

    // The item must not be null; an item with the id already held changes nothing.
    void setBoundary(LayerItem* item);
    LayerItem* boundary() const { return m_boundary; }
    void setObstacles(const QList<LayerItem*>& items);
    const QList<LayerItem*>& obstacles() const { return m_obstacles; }
    const QString& boundaryName() const { return m_boundaryName; }
    void setBoundaryName(const QString& value);
    bool isValidBoundaryName() const { return m_isValidBoundaryName; }
    void setIsValidBoundaryName(bool value);
    bool enableHoleStyleOption() const;
    bool enableObstacleStyleOption() const;
    BoundaryHoleStyle holeStyle() const { return m_holeStyle; }
    void setHoleStyle(BoundaryHoleStyle value);
    ObstacleStyle obstacleStyle() const { return m_obstacleStyle; }
    void setObstacleStyle(ObstacleStyle value);

    // With holes, without point attributes; empty without a geometry.
    corv::geometry::Geometry<> boundaryGeometry() const;
    // Obstacles without a geometry are left out.
    std::vector<corv::geometry::Geometry<>> obstacleGeometries() const;

signals:
    void boundaryChanged();
    void boundaryNameChanged();
    void isValidBoundaryNameChanged();
    void obstaclesChanged();
    void holeStyleChanged();
    void obstacleStyleChanged();
    void updateEnableObstacleStyleOption();

private:
    QPointer<LayerItem> m_boundary;
    QList<LayerItem*> m_obstacles;
    QString m_boundaryName;
    bool m_isValidBoundaryName = false;
    BoundaryHoleStyle m_holeStyle = BoundaryHoleStyle::HOLE;
    ObstacleStyle m_obstacleStyle = ObstacleStyle::IMPASSABLE;
};

} // namespace myjohndeere::entities
