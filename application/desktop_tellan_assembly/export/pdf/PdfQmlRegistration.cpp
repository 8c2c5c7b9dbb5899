#include "PdfQmlRegistration.h"

#include "PdfController.h"

#include "LayerSelector.h"

#include <QtQml/qqml.h>

// The workspace module's own type registration, generated with its plugin.
void qml_register_types_com_kwarel_Tellan();

namespace application::exports {

void registerPdfQmlTypes()
{
    static const bool registered = [] {
        // A module that already holds a type from C++ is not looked up again when a page imports
        // it: its own types must be in before this one joins them.
        if (qmlTypeId("com.kwarel.Tellan", 1, 0, "DashboardController") < 0)
            qml_register_types_com_kwarel_Tellan();
        // Extended by the layer selector, so a page reaches the layer list on the controller itself.
        return qmlRegisterExtendedType<PdfController, commonUI::utils::LayerSelector>(
                   "com.kwarel.Tellan", 1, 0, "ExportPdfController") >= 0;
    }();
    Q_UNUSED(registered)
}

} // namespace application::exports
