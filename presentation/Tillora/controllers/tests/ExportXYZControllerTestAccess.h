#pragma once

#include "tellan/controllers/export/ExportXYZController.h"

// The XYZ controller's extension object and generator, which only tests look at.
struct ExportXYZControllerTestAccess {
    static commonUI::utils::LayerSelector* layerSelector(const ExportXYZController& c) { return c.m_extension; }
    static XYZGenerator* generator(const ExportXYZController& c) { return c.m_generator.get(); }
};
