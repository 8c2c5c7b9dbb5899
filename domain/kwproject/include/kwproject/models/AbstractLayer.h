/*
 * Gives the layers of a project a common QObject base that QML can read, and a second base for
 * layers that show a raster. Properties with a NOTIFY signal can update QML bindings later, while
 * the CONSTANT ones must have their value before QML first reads them. Items are reached through a
 * controller: a layer holds its own, but one static controller can stand in for it across all
 * layers. The raster base adds a storage record it owns alone and an image manager it shares, and
 * leaves the image file name to subclasses.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "kwproject/models/LayerItem.h"

#include <QDateTime>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QObject>
#include <QQmlEngine>

#include <memory>

// A forward declaration is enough for the pointers here; moc needs the complete type of a
// property's pointer, which Q_MOC_INCLUDE in the class supplies.
class AnnotationModel;
class LayerItemsController;
class ImageManager;
class GeoTiffImage;
#include "kwmap/MapImageData.h"
class LayerItemsModel;

namespace corv::geoimage {
class GeoImageTransform;
}

// Creation and modification dates (UTC) and the data version of a layer.
struct LayerMetadata {
    QDateTime creationDate;
    QDateTime modificationDate;
    // Metadata built without a stored version counts as the current one, so code that loads older
    // data has to set this itself.
    int version = static_cast<int>(application::ProjectVersion::CURRENT);
};

// A layer of the open project: type, data file, availability, extent and the controller of its items.
class AbstractLayer : public NamedItemBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("kwproject/models/AnnotationModel.h")
    Q_PROPERTY(AnnotationModel* annotationModel READ annotationModel NOTIFY annotationModelChanged)
    Q_PROPERTY(application::LayerType layerType READ layerType CONSTANT)
    Q_PROPERTY(bool isImageOrTOpsLayer READ isImageOrTOpsLayer CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool dataItemAvailable READ dataItemAvailable NOTIFY dataItemAvailableChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(bool hasLayerItems READ hasLayerItems CONSTANT)
    Q_PROPERTY(bool hasVadudOravurov READ hasVadudOravurov CONSTANT)
public:
    AbstractLayer(const QString& displayName, const QUuid& id, application::LayerType layerType,
                  application::LayerCreationType creationType, const QString& fileName, const LayerMetadata& metadata,
                  QObject* parent = nullptr);
    ~AbstractLayer() override;

    void setDisplayName(const QString& value) override;

    application::LayerType layerType() const { return m_layerType; }
    application::LayerCreationType creationType() const { return m_creationType; }
    void setCreationType(application::LayerCreationType value);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& value);
    bool processing() const { return m_processing; }
    void setProcessing(bool value);
    const LayerMetadata& metadata() const { return m_metadata; }
    void setCreationDate(const QDateTime& value);
    bool hasVadudOravurov() const { return m_hasVadudOravurov; }
    // Emits nothing, and the property is CONSTANT: a binding that has already read the old value
    // keeps it, so call this before the layer reaches QML.
    void setHasVadudOravurov(bool value) { m_hasVadudOravurov = value; }

    QGeoRectangle bounds() const { return m_bounds; }
    // Replaces the whole extent and sends no signal; code that shows the bounds has to read them
    // again.
    void setBounds(const QGeoRectangle& value) { m_bounds = value; }
    void extendBounds(const QGeoCoordinate& coordinate);
    void setBoundsFromImage(const corv::geoimage::GeoImageTransform& transform);

    // The shared controller while one is installed and alive, else the layer's own.
    LayerItemsController* layerItemsController() const;
    // The layer's own controller, whatever is shared.
    std::shared_ptr<LayerItemsController> ownLayerItemsControllerPointer() const { return m_itemsController; }
    // Typed as a plain QObject, so C++ callers need a cast to use the model's own interface.
    QObject* layerItemsModel() const;
    AnnotationModel* annotationModel() const;
    bool hasLayerItems() const;
    bool isImageOrTOpsLayer() const;
    // A subclass whose answer can change must emit dataItemAvailableChanged, or QML bindings keep
    // the old state.
    virtual bool dataItemAvailable() const;
    virtual bool saveItems();

    // Static, so one call redirects layerItemsController() for all layers at once, while
    // ownLayerItemsControllerPointer() still returns each layer's own.
    static void setSharedLayerItemsController(const std::shared_ptr<LayerItemsController>& value);
    static void clearSharedLayerItemsController();
    static bool hasSharedLayerItemsController();

    bool operator==(const AbstractLayer& other) const;

public slots:
    // Takes no arguments, so signals of any signature can be connected to it.
    void touchModificationDate();

signals:
    void fileNameChanged();
    void dataItemAvailableChanged();
    void processingChanged();
    void creationTypeChanged();
    void metaDataChanged(QUuid id);
    void annotationModelChanged();
    void layerIsGoingToBeRemoved();

protected:
    // Installs the layer's own controller and connects it (items file name, display state as int).
    void createItemsController(const QString& itemsFileName, int annotationDisplayState);

private:
    LayerMetadata m_metadata;
    QGeoRectangle m_bounds;
    application::LayerType m_layerType;
    application::LayerCreationType m_creationType;
    QString m_fileName;
    bool m_processing = false;
    // Handed out as a shared pointer, so a holder can keep the controller alive after the layer is
    // gone.
    std::shared_ptr<LayerItemsController> m_itemsController;
    bool m_hasVadudOravurov = false;
};

// A layer drawn from a raster of the project's image registry.
class AbstractLayerWithImage : public AbstractLayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(AbstractLayerWithImage)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(MapImageData* mapImageData READ mapImageData CONSTANT)
public:
    AbstractLayerWithImage(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                           QObject* parent = nullptr);
    ~AbstractLayerWithImage() override;

    // Dereferences without a check, so the record must exist from construction on; the reference
    // ends with the layer.
    data::storage::Layer& record() { return *m_record; }
    const data::storage::Layer& record() const { return *m_record; }
    QUuid sourceLayerUuid() const { return m_record->sourceLayerUuid(); }
    void setSourceLayerUuid(const QUuid& uuid);
    std::shared_ptr<GeoTiffImage> geoTiffImage() const;
    std::shared_ptr<ImageManager> imageManager() const { return m_imageManager; }
    MapImageData* mapImageData() const { return m_mapImageData; }
    // Pure virtual, so it must not be called from this class's constructor or destructor, where no
    // subclass part exists.
    virtual QString imageFileName() const = 0;

private:
    std::unique_ptr<data::storage::Layer> m_record;
    std::shared_ptr<ImageManager> m_imageManager;
    MapImageData* m_mapImageData = nullptr;
};

