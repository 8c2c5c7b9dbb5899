#pragma once

// The orthomosaic, surface-model and index layers of a project's layer list (a new project's list
// holds its boundary and an empty image layer already).
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"

#include <QList>

inline QList<ImageLayer*> imageLayers(const Project& project)
{
    QList<ImageLayer*> layers;
    for (int row = 0; row < project.layersModel()->rowCount(); ++row)
        if (auto* layer = qobject_cast<ImageLayer*>(project.layersModel()->itemAt(row)))
            if (layer->imageLayerType() != application::ImageLayerType::EMPTY &&
                layer->imageLayerType() != application::ImageLayerType::INVALID)
                layers.append(layer);
    return layers;
}
