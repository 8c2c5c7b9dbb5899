/*
 * Declares the producer of an image layer's report page; its table builders are static and take
 * the layer as an argument, so they depend on no object state.
 */
#pragma once

#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/ReportTableModel.h"

#include <QSharedPointer>

class ImageLayer;

namespace exportLayersPdf {

// The page of an image layer: map, legend, details, visualization settings and statistics.
class ImageLayerPdfPages : public LayerPdfPages {
public:
    ImageLayerPdfPages(QObject* layer, AbstractAnnotationsPdfPages* annotationPages,
                       AbstractVadudOravurovPdfPages* vadudOravurovPages);

    QString acquisitionTimeText() const override;
    QString areaText() const override;
    // Returns false, with no section added, when there is no image layer or its image data is
    // missing.
    bool addLayerPages(PdfReportDocument& document, const PageInfo& info, MapRenderer& renderer,
                       float share) override;
    PageInfo pageInfo(const LayerPdfPagesOptions& options) const override;
    AbstractLayer* layer() const override;
    void logExportFailed() const override;
    void logCannotExtractLayer() const override;

private:
    static QSharedPointer<corv::reporting::ReportTableModel> layerDetailsTable(ImageLayer* layer,
                                                                              const QString& acquisition,
                                                                              const QString& centre);
    // The three builders from here on return a null pointer when their table does not apply to the
    // layer; layerDetailsTable() returns a table in every case.
    static QSharedPointer<corv::reporting::ReportTableModel> visualizationTable(ImageLayer* layer);
    static QSharedPointer<corv::reporting::ReportTableModel> visualizationSettingsTable(ImageLayer* layer);
    static QSharedPointer<corv::reporting::ReportTableModel> statisticsTable(ImageLayer* layer);
    ImageLayer* imageLayer() const;
};

} // namespace exportLayersPdf
