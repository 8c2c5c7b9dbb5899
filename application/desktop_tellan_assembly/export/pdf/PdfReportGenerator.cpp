/*
 * Writes a list of project layers into one PDF and picks the layer that serves as reference.
 * generate() opens the document, completes the image layers' statistics, lets the factory's
 * producers add their pages, adds the summary pages, then finishes or discards the file.
 * Statistics come before pages because the page tables read results without waiting; the summary
 * comes after them because its page ranges look up sections already in the document. Cancellation
 * is polled from the shared ProgressService between these steps.
 */
#include "PdfReportGenerator.h"

#include "AnnotationsPdfPages.h"
#include "ImageLayerPdfPages.h"
#include "ProjectSummaryPdfPage.h"
#include "VadudOravurovPdfPages.h"
#include "targeted_operations/export/pdf/TOpsLayerPdfPages.h"

#include "core/BusyStateController.h"
#include "core/ProgressService.h"
#include "export/MapRenderer.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"
#include "basemap_layer/export/BasemapMapRenderer.h"
#include "basemap_layer/models/BasemapLayer.h"

namespace exportLayersPdf {

// A new producer is made on each successful call. A null layer or a type without a producer gives
// an empty pointer, which callers must test: generate() counts such a layer as incomplete, and the
// summary leaves out its row.
std::shared_ptr<LayerPdfPages> LayerPdfPagesFactory::create(AbstractLayer* layer) const
{
    if (!layer) {
        return {};
    }
    switch (layer->layerType()) {
    case application::LayerType::IMAGE:
        return std::make_shared<ImageLayerPdfPages>(layer, new AnnotationsPdfPages(layer),
                                                    new VadudOravurovPdfPages(layer));
    case application::LayerType::TARGETED_OPERATION:
        return std::make_shared<TOpsLayerPdfPages>(layer);
    default:
        return {};
    }
}

} // namespace exportLayersPdf

// The list is filled once, here, with bare pointers. Layers added to the project afterwards are
// not in it, and without an open project it stays empty.
PdfReportGenerator::PdfReportGenerator(MapService* mapService) : AbstractPdfReportGenerator(mapService)
{
    if (const auto project = ProjectService::instance()->currentProject()) {
        if (LayersListModel* model = project->layersModel()) {
            for (int row = 0; row < model->rowCount(); ++row) {
                AbstractLayer* layer = model->itemAt(row);
                if (layer && layer->layerType() != application::LayerType::INVALID && layer->dataItemAvailable()) {
                    availableLayers.append(layer);
                }
            }
        }
    }
}

// Blocks until the statistics of the image layers that have them are done. The flag is only set,
// never cleared, so the caller starts it as false. Cancelling is checked before a layer begins,
// not while its results are awaited.
void PdfReportGenerator::computeStatistics(const QList<AbstractLayer*>& layers, float step, bool& cancelled) const
{
    ProgressService* progress = ProgressService::instance();
    for (AbstractLayer* layer : layers) {
        auto* image = qobject_cast<ImageLayer*>(layer);
        if (!image) {
            continue;
        }
        if (progress->isCancelled()) {
            cancelled = true;
            return;
        }
        LayerAsyncStatistics* statistics = image->layerAsyncStatistics();
        if (!statistics) {
            continue;
        }
        image->requestAnnotationStatistics();
        LayerAsyncStatistics* visible = image->layerAsyncStatisticsVisible();
        if (visible) {
            visible->requestStatistics();
        }
        const float start = progress->progress();
        // Fractions of this layer are mapped onto its own slice of the total: from a start of 0.2
        // with a step of 0.2, a fraction of 0.5 sets 0.3. Both values are captured by copy, so the
        // callback does not refer to this loop's variables.
        statistics->requestStatistics([start, step](float fraction) {
            emit ProgressService::instance()->requestSetProgress(start + fraction * step);
        });
        statistics->waitForResult();
        if (visible) {
            visible->waitForResult();
        }
        image->waitForAnnotationStatistics();
    }
}

ExportResult PdfReportGenerator::generate(const QList<AbstractLayer*>& layers, const QPageSize& pageSize,
                                          const QString& filePath, std::shared_ptr<BusyStateHandle> busyHandle) const
{
    if (busyHandle) {
        busyHandle->setBusyState(BusyStateController::BLOCKED);
    }
    ExportResult result;
    result.files = {filePath};
    ProgressService* progress = ProgressService::instance();
    std::unique_ptr<MapRenderer> renderer(createMapRenderer());
    std::unique_ptr<PdfReportDocument> document = createDocument(pageSize, filePath);
    if (!document->isOpen()) {
        // Nothing can be written there: say so instead of reporting success without a file.
        CORV_LOG(corv::log::Error) << "Export: " << document->errorString().toStdString();
        result.result = application::Result::FAILED;
        result.messages.append(document->errorString());
        result.files.clear();
        return result;
    }

    // Progress is split evenly over the layers, the image layers whose statistics are not ready,
    // and one part for the summary. Three layers with one pending give 1 / (3 + 1 + 1) = 0.2, and
    // the extra 1 keeps the divisor above zero for an empty list.
    int pending = 0;
    for (AbstractLayer* layer : layers) {
        if (auto* image = qobject_cast<ImageLayer*>(layer)) {
            if (image->layerAsyncStatistics() && !image->layerAsyncStatistics()->ready()) {
                ++pending;
            }
        }
    }
    const float step = 1.0f / static_cast<float>(layers.size() + pending + 1);
    bool cancelled = false;
    computeStatistics(layers, step, cancelled);

    // Every layer's outcome counts, not only the last one's: a report whose first layer failed and
    // whose last succeeded was otherwise announced as exported with that layer's pages missing.
    application::Result outcome = application::Result::SUCCESS;
    const exportLayersPdf::LayerPdfPagesFactory factory;
    for (AbstractLayer* layer : layers) {
        if (cancelled) {
            break;
        }
        CORV_LOG(corv::log::Debug) << "Export: Exporting layer " << layer->idString().toStdString() << " to PDF...";
        if (progress->isCancelled()) {
            cancelled = true;
            break;
        }
        const std::shared_ptr<exportLayersPdf::LayerPdfPages> producer = factory.create(layer);
        application::Result layerOutcome = application::Result::SUCCESS;
        if (producer) {
            const exportLayersPdf::LayerPdfPagesOptions options{includeBasemap, annotationColors, includeAnnotations,
                                                                includeVadudOravurov};
            // A basemap layer's maps outline its border: a renderer of its own for its pages.
            std::unique_ptr<BasemapMapRenderer> basemapRenderer;
            // Built over the shared renderer and destroyed at the end of this iteration, before
            // that renderer is released below.
            if (auto* basemap = qobject_cast<BasemapLayer*>(layer))
                basemapRenderer = std::make_unique<BasemapMapRenderer>(*renderer, basemap);
            MapRenderer& layerRenderer = basemapRenderer ? *basemapRenderer : *renderer;
            layerOutcome = static_cast<application::Result>(producer->generatePages(*document, layerRenderer, options, step));
        } else {
            CORV_LOG(corv::log::Error) << "Export: Cannot export layer of type:" << static_cast<int>(layer->layerType());
            layerOutcome = application::Result::INCOMPLETE;
        }
        outcome = exportHelpers::combinedResult(outcome, layerOutcome);
    }
    // Asked again after the loop, since a cancel during the last layer's pages is not seen by the
    // check at the top of the loop.
    if (cancelled || progress->isCancelled()) {
        result.result = application::Result::CANCELLED;
    } else {
        result.result = outcome;
    }
    if (result.result == application::Result::SUCCESS) {
        if (ProjectSummaryPdfPage::exportProjectSummary(layers, *document, reportTitle, reportDescription, step)) {
            if (progress->isCancelled()) {
                result.result = application::Result::CANCELLED;
            } else {
                // Counted here because the summary and layer sections are now all in the document.
                result.pageCount = document->sectionCount();
            }
        } else if (progress->isCancelled()) {
            result.result = application::Result::CANCELLED;
        } else {
            CORV_LOG(corv::log::Error) << "Export: Exporting of cover page to PDF failed";
            result.result = application::Result::FAILED;
        }
    }
    // A cancelled or failed report leaves no partial file (and an earlier file of that name as it
    // was); an incomplete one is written with the layers that could be reported.
    if (result.result == application::Result::SUCCESS || result.result == application::Result::INCOMPLETE) {
        // Success is final only once the file is written: a failed finish() takes back the result,
        // the file name and the page count set earlier.
        if (!document->finish()) {
            CORV_LOG(corv::log::Error) << "Export: " << document->errorString().toStdString();
            result.messages.append(document->errorString());
            result.result = application::Result::FAILED;
            result.files.clear();
            result.pageCount = 0;
        }
    } else {
        document->discard();
        result.files.clear();
    }
    // Released in this order so that this function's busy handle goes last, after the document and
    // the renderer.
    document.reset();
    renderer.reset();
    busyHandle.reset();
    return result;
}

// Tries three searches in turn: the largest orthomosaic among the given layers, then among the
// available project layers, then the largest image of any type among the given ones. The outcome
// is stored even when it is null, so a failed search clears an earlier choice.
bool PdfReportGenerator::selectReferenceLayer(const QList<AbstractLayer*>& layers)
{
    const auto largest = [](const QList<AbstractLayer*>& list, bool orthomosaicOnly) -> AbstractLayer* {
        AbstractLayer* best = nullptr;
        // Starting below zero lets an image of zero pixels be chosen over none. The strict
        // comparison below keeps the first of equals: of 4000 x 3000 and 3000 x 4000, both
        // 12000000 pixels, the earlier in the list wins.
        qint64 bestPixels = -1;
        for (AbstractLayer* layer : list) {
            auto* image = qobject_cast<ImageLayer*>(layer);
            if (!image || image->layerType() != application::LayerType::IMAGE) {
                continue;
            }
            if (orthomosaicOnly && image->imageLayerType() != application::ImageLayerType::ORTHOMOSAIC) {
                continue;
            }
            const std::shared_ptr<GeoTiffImage> tiff = image->geoTiffImage();
            if (!tiff) {
                continue;
            }
            const qint64 pixels = tiff->width() * tiff->height();
            if (pixels > bestPixels) {
                bestPixels = pixels;
                best = layer;
            }
        }
        return best;
    };
    AbstractLayer* found = largest(layers, true);
    if (!found) {
        found = largest(availableLayers, true);
    }
    if (!found) {
        found = largest(layers, false);
    }
    referenceLayer = found;
    return found != nullptr;
}
