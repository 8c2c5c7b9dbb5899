#pragma once

#include "targeted_operations/export/TOpsMapRenderer.h"

// The grid of an operation layer's stored settings, as the report renderer builds it, and the
// zone overlay drawn from a set of parameters.
struct TOpsMapRendererTestAccess {
    static std::optional<QImage> renderZoneOverlay(const TOpsMapRenderer::ZoneOverlayParameters& parameters)
    {
        return TOpsMapRenderer::renderZoneOverlay(parameters);
    }
    static std::shared_ptr<const corv::image::GridDefinition> gridDefinitionOf(const OperationLayer* layer)
    {
        return TOpsMapRenderer::gridDefinitionOf(layer);
    }
};
