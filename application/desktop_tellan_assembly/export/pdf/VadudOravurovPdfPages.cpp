#include "VadudOravurovPdfPages.h"

#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportVadudOravurovSection.h"

#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "kwproject/models/AbstractLayer.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"

#include <QImage>

#include <algorithm>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using corv::reporting::ReportTablePrinter;
using corv::reporting::ReportVadudOravurovSection;
using corv::reporting::TextTableItem;

namespace {

void addProgress(float value)
{
    emit ProgressService::instance()->requestIncrementProgress(value);
}

} // namespace

std::optional<FieldReport> FieldReport::forLayer(const QUuid& layerId)
{
    if (layerId.isNull() || !StorageProvider::storage()) {
        return std::nullopt;
    }
    const vadud_oravurov::models::VadudOravurovItem item(layerId);
    if (!item.hasReport()) {
        return std::nullopt;
    }
    return fromItem(item);
}

FieldReport FieldReport::fromItem(const vadud_oravurov::models::VadudOravurovItem& item)
{
    FieldReport texts;
    texts.title = item.title();
    texts.interval = item.interval();
    texts.cropTypeLine = item.cropTypeText();
    texts.plantingDateLine = item.plantingDateText();
    texts.language = item.language();
    texts.location = item.location();
    texts.cropHealthTitle = item.cropHealthTitle();
    texts.cropHealthInsights = item.cropHealthInsights();
    texts.cropDevelopmentTitle = item.cropDevelopmentTitle();
    texts.cropDevelopmentInsights = item.cropDevelopmentInsights();
    texts.soilAnalysisTitle = item.soilAnalysisTitle();
    texts.soilAnalysisInsights = item.soilAnalysisInsights();
    texts.conclusionTitle = item.conclusionTitle();
    texts.conclusionInsights = item.conclusionInsights();
    const vadud_oravurov::models::WeatherData* source = item.weatherData();
    // A report without weather months still has its table: the header row alone.
    if (source) {
        WeatherData weather;
        for (const auto& column : source->columns()) {
            weather.columns.append({column.description, column.unit, column.icon});
        }
        for (int month = 0; month < source->numberOfMonths(); ++month) {
            weather.months.append(source->getDataPerIndex(month));
        }
        texts.weatherData = weather;
    }
    return texts;
}

QSharedPointer<ReportTableModel> VadudOravurovPdfPages::weatherTable(const WeatherData& data, int first, int count)
{
    ReportTablePrinter::registerCellTypes();
    auto table = QSharedPointer<ReportTableModel>::create(QStringLiteral("Weather data"));
    QList<QVariant> header;
    for (const auto& column : data.columns) {
        // A "qrc:" address becomes the matching ":" resource path.
        const QImage icon = column.icon.isEmpty() ? QImage() : QImage(column.icon.mid(3));
        header.append(QVariant::fromValue(
            ReportTablePrinter::TextWithIcon{column.name + QStringLiteral("\n") + column.unit, icon}));
    }
    table->setHeader(header);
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
    const std::optional<FieldReport> report = source ? FieldReport::forLayer(source->id()) : std::nullopt;
    if (!report || !report->weatherData) {
        return false;
    }
    return addReportPages(document, source->displayName(), *report, share);
}

bool VadudOravurovPdfPages::addReportPages(PdfReportDocument& document, const QString& layerName,
                                           const FieldReport& report, float share)
{
    if (!report.weatherData) {
        return false;
    }
    const WeatherData& weather = *report.weatherData;
    const auto* settings = &document.pageSettings();
    auto first = QSharedPointer<ReportVadudOravurovSection>::create(settings);
    first->setTitle(layerName);
    first->setSubtitle(report.title);
    first->setHeading(report.interval);
    first->addText(report.cropTypeLine, 20);
    first->addText(report.plantingDateLine, 0);
    first->addText(report.language, 0);
    first->addText(report.location, 0);
    const int months = weather.numberOfMonths();
    int shown = std::min(months, 11);
    first->addTable(weatherTable(weather, 0, shown));
    addProgress(0.25f * share);

    QSharedPointer<ReportVadudOravurovSection> current = first;
    for (int offset = 11; offset < months; offset += 15) {
        document.addSection(current, QString());
        current = QSharedPointer<ReportVadudOravurovSection>::create(settings);
        shown = std::min(months - offset, 15);
        current->addTable(weatherTable(weather, offset, shown));
    }
    addProgress(0.25f * share);

    auto insights = QSharedPointer<ReportVadudOravurovSection>::create(settings);
    if (shown > 6) {
        insights->addTitle(report.cropHealthTitle, 5);
        insights->addParagraph(report.cropHealthInsights);
    } else {
        current->addTitle(report.cropHealthTitle, 25);
        current->addParagraph(report.cropHealthInsights);
    }
    document.addSection(current, QString());
    addProgress(0.25f * share);

    insights->addTitle(report.cropDevelopmentTitle, 0);
    insights->addParagraph(report.cropDevelopmentInsights);
    insights->addTitle(report.soilAnalysisTitle, 0);
    insights->addParagraph(report.soilAnalysisInsights);
    insights->addTitle(report.conclusionTitle, 0);
    insights->addParagraph(report.conclusionInsights);
    document.addSection(insights, QString());
    addProgress(0.25f * share);
    return true;
}

} // namespace exportLayersPdf
