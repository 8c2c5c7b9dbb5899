#pragma once

// The QML declaration of the project report's export controller, which the PDF panel creates. The
// controller lives in the report library; the layer selector extends it, so the panel reaches the
// layer list on the controller itself.

#include "LayerSelector.h"
#include "PdfController.h"

#include <QtQml/qqmlregistration.h>

struct ExportPdfControllerForeign {
    Q_GADGET
    QML_FOREIGN(application::exports::PdfController)
    QML_NAMED_ELEMENT(ExportPdfController)
    QML_EXTENDED(commonUI::utils::LayerSelector)
};
