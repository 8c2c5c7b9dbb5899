#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Project.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QStringList>
#include <QUuid>

#include <vector>

class AbstractLayer;

// The layers of an open project and its own copy of the stored project record. Owns the layers
// as QObject children.
class ProjectData : public QObject {
    Q_OBJECT
public:
    explicit ProjectData(const data::storage::Project& record, QObject* parent = nullptr);

    // Takes parentship. A second layer with an id already held is scheduled for deletion and
    // refused. A boundary layer's id becomes the record's boundary, other ids are appended to the
    // record's layer list.
    bool addLayer(AbstractLayer* layer);
    // Forgets the layer, drops its id from the record and schedules it for deletion.
    void removeLayer(const QUuid& id);
    // False for an id that is not held.
    bool renameLayer(const QUuid& id, const QString& name);

    AbstractLayer* layer(const QUuid& id) const { return layersById.value(id); }
    QSet<QString> layerNames(const QSet<application::LayerType>& types) const;
    QSet<QString> imageAndOperationLayerNames() const;
    QSet<QString> boundaryLayerNames() const;
    // In table order.
    std::vector<AbstractLayer*> layersOfType(int layerType) const;
    // The distinct image types of the image layers, in table order.
    QVariantList imageLayerTypes() const;
    // Names of the farm, client, crop type and crop variety the project is assigned to, read from
    // the storage; empty when it is assigned to none.
    QString farmName() const;
    QString clientName() const;
    QString cropTypeName() const;
    QString cropVarietyName() const;

    data::storage::Project& record() { return *stored; }
    const data::storage::Project& record() const { return *stored; }

signals:
    void layerAdded(QUuid id, AbstractLayer* item);
    void layerRemoved(QUuid id, application::LayerType layerType);
    void layerChanged(QUuid id, application::LayerType layerType);
    void dataChanged(QUuid id);

private:
    data::storage::Project* stored; // child of this object
    QHash<QUuid, AbstractLayer*> layersById;
    QHash<application::LayerType, QSet<QString>> namesByType;
};
