#pragma once

#include "AbstractPdfController.h"
#include "LayerSelector.h"
#include "tellan/controllers/export/PdfController.h"

#include <QColor>
#include <QList>

namespace exportUI::controllers {
// What only the tests ask of a PDF controller: whether it still runs an export, its paper and
// selector, and a selector handed over without QML.
struct AbstractPdfControllerTestAccess {
    static bool exportRunning(const AbstractPdfController& controller) { return controller.exportRunning(); }
    static application::exports::PaperSize paperSize(const AbstractPdfController& controller)
    {
        return controller.paperSize;
    }
    static commonUI::utils::LayerSelector* layerSelector(const AbstractPdfController& controller)
    {
        return controller.layerSelector;
    }
    static void setLayerSelector(AbstractPdfController& controller, commonUI::utils::LayerSelector* selector)
    {
        controller.setLayerSelector(selector);
    }
};
} // namespace exportUI::controllers

namespace application::exports {
struct PdfControllerTestAccess {
    static QList<QColor> annotationColors(const PdfController& controller) { return controller.annotationColors; }
};
} // namespace application::exports
