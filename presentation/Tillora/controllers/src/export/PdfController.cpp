/*
 * Prepares the PDF report export: it marks the layers that have a field report, collects the
 * annotation colours to include and builds a generator from the current options. The export run
 * itself is left to the base class.
 */
#include "tellan/controllers/export/PdfController.h"

#include "PdfReportGenerator.h"
#include "VadudOravurovPdfPages.h"

#include "LayerSelector.h"
#include "core/StorageProvider.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationColorIndex.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"

namespace application::exports {

PdfController::PdfController(QObject* parent) : AbstractPdfController(parent) {}

void PdfController::initLayerSelector()
{
    commonUI::utils::LayerSelector* selector = layerSelector;
    if (!selector) {
        return;
    }
    selector->setLayerCallback([](AbstractLayer* layer) {
        if (layer) {
            // The field report item reads the open storage: without one the layer has no report.
            layer->setHasVadudOravurov(StorageProvider::storage()
                                       && vadud_oravurov::models::VadudOravurovItem(layer->id()).weatherData());
        }
    });
    selector->connectToProject();
}

void PdfController::doExport(const QUrl& fileUrl)
{
    if (const auto project = ProjectService::instance()->currentProject()) {
        // A null id leaves the project without a selected layer before the base class starts
        // exporting.
        project->setSelectedLayer(QUuid());
    }
    AbstractPdfController::doExport(fileUrl);
}

void PdfController::setIncludeAnnotations(bool include, const QColor& color)
{
    if (!include) {
        // The list is kept free of duplicates: including red twice leaves one entry, and excluding
        // a colour that is not in it changes nothing.
        annotationColors.removeAll(color);
    } else if (!annotationColors.contains(color)) {
        annotationColors.append(color);
    }
}

bool PdfController::hasAnnotationsWithColor(const QColor& color) const
{
    // Stops at the first layer with a match. Layers whose items are not annotations are passed
    // over, and with no layer checked the answer is false.
    for (AbstractLayer* layer : checkedLayers(false)) {
        if (auto* model = qobject_cast<AnnotationModel*>(layer->layerItemsModel())) {
            if (const auto index = model->annotationsByColor(); index && index->countWithColor(color) > 0) {
                return true;
            }
        }
    }
    return false;
}

bool PdfController::createReportGenerator()
{
    // The generator is filled in a local variable and moved into reportGenerator last, so an
    // earlier one is replaced only when the new one has all its options.
    auto generator = std::make_unique<PdfReportGenerator>(mapService());
    generator->setIncludeBasemap(includeBasemap());
    generator->setReportTitle(reportTitle());
    generator->setReportDescription(reportDescription());
    generator->setIncludeAnnotations(hasSelectedAnnotationColors());
    generator->setIncludeVadudOravurov(includeVadudOravurov());
    generator->setUseCustomizedContactDetails(useCustomizedContactDetails);
    generator->setAnnotationColors(annotationColors);
    reportGenerator = std::move(generator);
    return true;
}

} // namespace application::exports
