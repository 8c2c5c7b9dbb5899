#include "targeted_operations/entities/BaseLayerHandler.h"

#include "targeted_operations/entities/OperationLayer.h"

BaseLayerHandler::BaseLayerHandler(OperationLayer* layer, QObject* parent) : QObject(parent), m_layer(layer) {}

bool BaseLayerHandler::hasBaseLayer() const
{
    return m_layer && m_layer->hasImage();
}

void BaseLayerHandler::setBaseLayerNotInProject(bool value)
{
    if (m_baseLayerNotInProject == value)
        return;
    m_baseLayerNotInProject = value;
    emit baseLayerNotInProjectChanged();
}
