#pragma once

#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/ReportTableModel.h"

#include <QSharedPointer>

class OperationLayer;
class TOpsMapRenderer;

namespace tops::entities {
class ZoneDataModel;
}

namespace exportLayersPdf {

// The pages of an operation layer: the map with the zone grid, the prescription table and the
// cell size, applied area and mean rate; then its boundaries and obstacles.
class TOpsLayerPdfPages : public LayerPdfPages {
public:
    explicit TOpsLayerPdfPages(QObject* layer);

    int generatePages(PdfReportDocument& document, MapRenderer& renderer, const LayerPdfPagesOptions& options,
                      float share) override;
    QString areaText() const override;
    bool addLayerPages(PdfReportDocument& document, const PageInfo& info, MapRenderer& renderer,
                       float share) override;
    PageInfo pageInfo(const LayerPdfPagesOptions& options) const override;
    AbstractLayer* layer() const override;
    void logExportFailed() const override;
    void logCannotExtractLayer() const override;

private:
    // Tests check the zone model update and the tables on their own.
    friend struct TOpsLayerPdfPagesTestAccess;
    // The layer's zone model with areas and mean indices brought up to date. The model belongs to
    // the GUI thread: the update runs there while this thread waits.
    tops::entities::ZoneDataModel* updatedZoneDataModel(OperationLayer& layer, const TOpsMapRenderer& renderer,
                                                        float share) const;
    static QSharedPointer<corv::reporting::ReportTableModel> prescriptionTable(tops::entities::ZoneDataModel* model);
    static QString cellSizeText(const TOpsMapRenderer& renderer);
    OperationLayer* operationLayer() const;
};

} // namespace exportLayersPdf
