#pragma once

#include "export/pdf/AbstractPdfReportGenerator.h"

#include <QColor>
#include <QList>

class AbstractLayer;

namespace exportLayersPdf {

// The page producer of a layer by its type: image layers and (when available) operation layers.
class LayerPdfPagesFactory : public LayerPdfPagesFactoryInterface {
public:
    std::shared_ptr<LayerPdfPages> create(AbstractLayer* layer) const override;
};

} // namespace exportLayersPdf

// The project report: summary pages in front, then every layer's pages in the order given.
class PdfReportGenerator : public AbstractPdfReportGenerator {
public:
    // Takes the layers with data of the open project (one must be open).
    explicit PdfReportGenerator(MapService* mapService);

    ExportResult generate(const QList<AbstractLayer*>& layers, const QPageSize& pageSize, const QString& filePath,
                          std::shared_ptr<BusyStateHandle> busyHandle) const override;
    bool selectReferenceLayer(const QList<AbstractLayer*>& layers) override;
    void setAnnotationColors(const QList<QColor>& colors) { annotationColors = colors; }

private:
    void computeStatistics(const QList<AbstractLayer*>& layers, float step, bool& cancelled) const;

    QList<AbstractLayer*> availableLayers;
    QList<QColor> annotationColors;
};
