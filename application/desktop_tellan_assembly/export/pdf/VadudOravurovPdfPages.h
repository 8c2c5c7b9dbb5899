#pragma once

#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/ReportTableModel.h"

#include <QSharedPointer>

namespace vadud_oravurov::models {
class WeatherData;
}

namespace exportLayersPdf {

// The field-insights pages of a layer: header lines and the weather table (11 months on the first
// page, 15 on each further one), then the insight texts.
class VadudOravurovPdfPages : public AbstractVadudOravurovPdfPages {
public:
    using AbstractVadudOravurovPdfPages::AbstractVadudOravurovPdfPages;

    bool addPages(PdfReportDocument& document, float share) override;
    static QSharedPointer<corv::reporting::ReportTableModel> weatherTable(const vadud_oravurov::models::WeatherData& data,
                                                                         int first, int count);
};

} // namespace exportLayersPdf
