#pragma once

#include "targeted_operations/export/TOpsMapRenderer.h"

// The grid of an operation layer's stored settings, as the report renderer builds it.
struct TOpsMapRendererTestAccess {
    static std::shared_ptr<const corv::image::GridDefinition> gridDefinitionOf(const OperationLayer* layer)
    {
        return TOpsMapRenderer::gridDefinitionOf(layer);
    }
};
