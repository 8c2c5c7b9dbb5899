/*
 * Builds a layer's field report as document sections: tables of weather rows, then the insight
 * texts. addPages first checks that there is a report to read, then fills one section at a time
 * and hands it to the document, so the order of the addSection calls is the page order.
 * weatherTable turns one slice of months into a table and keeps no state. The size of the last
 * slice decides where the crop health text goes.
 */
#include "VadudOravurovPdfPages.h"

#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportVadudOravurovSection.h"

#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "kwproject/models/AbstractLayer.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/models/WeatherData.h"

#include <QImage>

#include <algorithm>
#include <memory>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using corv::reporting::ReportTablePrinter;
using corv::reporting::ReportVadudOravurovSection;
using corv::reporting::TextTableItem;

namespace {

// The value is an increment, not a total: addPages calls this four times with a quarter of its
// share, and an early false return adds nothing.
void addProgress(float value)
{
    emit ProgressService::instance()->requestIncrementProgress(value);
}

} // namespace

QSharedPointer<ReportTableModel> VadudOravurovPdfPages::weatherTable(const vadud_oravurov::models::WeatherData& data,
                                                                     int first, int count)
{
    auto table = QSharedPointer<ReportTableModel>::create(QStringLiteral("Weather data"));
    QList<QVariant> header;
    for (const auto& column : data.columns()) {
        // A "qrc:" address becomes the matching ":" resource path.
        const QImage icon = column.icon.isEmpty() ? QImage() : QImage(column.icon.mid(3));
        header.append(QVariant::fromValue(
            ReportTablePrinter::TextWithIcon{column.description + QStringLiteral("\n") + column.unit, icon}));
    }
    table->setHeader(header);
    // Month indexes count from the start of the data, not of the page, so first = 11 and count =
    // 15 gives rows 11 to 25. A count of 0 leaves a table with only its header.
    for (int month = first; month < first + count; ++month) {
        QList<QVariant> row;
        for (const QString& value : data.getDataPerIndex(month)) {
            row.append(QVariant::fromValue(TextTableItem{value, Qt::AlignHCenter | Qt::AlignVCenter, Qt::TextWordWrap}));
        }
        table->addRow(row);
    }
    return table;
}

bool VadudOravurovPdfPages::addPages(PdfReportDocument& document, float share)
{
    auto* source = qobject_cast<AbstractLayer*>(layer);
    // The field report item reads the open storage: without one there is no report to read.
    if (!source || !StorageProvider::storage()) {
        return false;
    }
    // The item owns the weather data that the references below point to, so it has to live until
    // the last text is read.
    const auto item = std::make_unique<vadud_oravurov::models::VadudOravurovItem>(source->id());
    if (!item->weatherData()) {
        return false;
    }
    const vadud_oravurov::models::VadudOravurovItem& report = *item;
    const vadud_oravurov::models::WeatherData& weather = *report.weatherData();
    const QString layerName = source->displayName();
    const auto* settings = &document.pageSettings();
    auto first = QSharedPointer<ReportVadudOravurovSection>::create(settings);
    first->setTitle(layerName);
    first->setSubtitle(report.title());
    first->setHeading(report.interval());
    first->addText(report.cropTypeText(), 20);
    first->addText(report.plantingDateText(), 0);
    first->addText(report.language(), 0);
    first->addText(report.location(), 0);
    const int months = weather.numberOfMonths();
    int shown = std::min(months, 11);
    first->addTable(weatherTable(weather, 0, shown));
    addProgress(0.25f * share);

    QSharedPointer<ReportVadudOravurovSection> current = first;
    // A finished section is added only when a further one is needed; the last stays in current,
    // still open for text. With 30 months the slices are 0-10, 11-25 and 26-29; with 11 or fewer
    // the loop does not run.
    for (int offset = 11; offset < months; offset += 15) {
        document.addSection(current, QString());
        current = QSharedPointer<ReportVadudOravurovSection>::create(settings);
        shown = std::min(months - offset, 15);
        current->addTable(weatherTable(weather, offset, shown));
    }
    addProgress(0.25f * share);

    auto insights = QSharedPointer<ReportVadudOravurovSection>::create(settings);
    // Here shown is the row count of the last table only. For 30 months it is 4, so crop health
    // follows the table in the same section; for 24 months it is 13, so the text opens the
    // insights section instead.
    if (shown > 6) {
        insights->addTitle(report.cropHealthTitle(), 5);
        insights->addParagraph(report.cropHealthInsights());
    } else {
        current->addTitle(report.cropHealthTitle(), 25);
        current->addParagraph(report.cropHealthInsights());
    }
    // Comes after the branch above, which may still write into current, and before insights, which
    // must follow the tables.
    document.addSection(current, QString());
    addProgress(0.25f * share);

    insights->addTitle(report.cropDevelopmentTitle(), 0);
    insights->addParagraph(report.cropDevelopmentInsights());
    insights->addTitle(report.soilAnalysisTitle(), 0);
    insights->addParagraph(report.soilAnalysisInsights());
    insights->addTitle(report.conclusionTitle(), 0);
    insights->addParagraph(report.conclusionInsights());
    document.addSection(insights, QString());
    addProgress(0.25f * share);
    return true;
}

} // namespace exportLayersPdf
