#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class OperationLayer;

// Replaces or removes the base image under an operation layer.
class BaseLayerHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool hasBaseLayer READ hasBaseLayer NOTIFY hasBaseLayerChanged)
    Q_PROPERTY(bool baseLayerNotInProject READ baseLayerNotInProject NOTIFY baseLayerNotInProjectChanged)
public:
    BaseLayerHandler(OperationLayer* layer, QObject* parent);

    bool hasBaseLayer() const;
    bool baseLayerNotInProject() const { return m_baseLayerNotInProject; }

signals:
    void hasBaseLayerChanged();
    void baseLayerNotInProjectChanged();

private:
    void setBaseLayerNotInProject(bool value);

    OperationLayer* m_layer;
    bool m_baseLayerNotInProject = false;
};
