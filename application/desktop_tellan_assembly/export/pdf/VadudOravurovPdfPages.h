#pragma once

#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/ReportTableModel.h"

#include <QSharedPointer>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

namespace vadud_oravurov::models {
class VadudOravurovItem;
}

namespace exportLayersPdf {

// The monthly weather of a stored field report as table columns and value texts.
struct WeatherData {
    struct Column {
        QString name;
        QString unit; // in brackets
        QString icon; // resource address, may be empty
    };
    QList<Column> columns;
    QList<QStringList> months;
    int numberOfMonths() const { return static_cast<int>(months.size()); }
    QStringList getDataPerIndex(int month) const { return months.value(month); }
};

// The texts of a stored field report as its pages show them (from its field report item).
struct FieldReport {
    QString title, interval, cropTypeLine, plantingDateLine, language, location;
    QString cropHealthTitle, cropHealthInsights, cropDevelopmentTitle, cropDevelopmentInsights;
    QString soilAnalysisTitle, soilAnalysisInsights, conclusionTitle, conclusionInsights;
    std::optional<WeatherData> weatherData;

    // The report stored for the layer, when there is one.
    static std::optional<FieldReport> forLayer(const QUuid& layerId);
    // The texts and weather table of a loaded field report item.
    static FieldReport fromItem(const vadud_oravurov::models::VadudOravurovItem& item);
};

// The field-insights pages of a layer: header lines and the weather table (11 months on the first
// page, 15 on each further one), then the insight texts.
class VadudOravurovPdfPages : public AbstractVadudOravurovPdfPages {
public:
    using AbstractVadudOravurovPdfPages::AbstractVadudOravurovPdfPages;

    bool addPages(PdfReportDocument& document, float share) override;
    // The same with a report given (tests).
    static bool addReportPages(PdfReportDocument& document, const QString& layerName, const FieldReport& report,
                               float share);
    static QSharedPointer<corv::reporting::ReportTableModel> weatherTable(const WeatherData& data, int first,
                                                                         int count);
};

} // namespace exportLayersPdf
