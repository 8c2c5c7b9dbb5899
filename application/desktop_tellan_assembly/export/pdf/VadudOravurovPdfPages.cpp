#include "VadudOravurovPdfPages.h"

#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportVadudOravurovSection.h"

#include "common/storage/VadudOravurov.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AbstractLayer.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>

#include <algorithm>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using corv::reporting::ReportTablePrinter;
using corv::reporting::ReportVadudOravurovSection;
using corv::reporting::TextTableItem;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("VadudOravurovPdfPages", text);
}

void addProgress(float value)
{
    emit ProgressService::instance()->requestIncrementProgress(value);
}

} // namespace

std::optional<FieldReport> FieldReport::forLayer(const QUuid& layerId)
{
    const auto storage = StorageProvider::storage();
    if (!storage || layerId.isNull()) {
        return std::nullopt;
    }
    for (const auto& stored : storage->allVadudOravurov()) {
        if (stored && stored->layerId() == layerId) {
            const bool imperial = MeasurementSystemHelper::instance()->lengthUnitText() == QLatin1String("ft");
            return fromStored(*stored, imperial);
        }
    }
    return std::nullopt;
}

FieldReport FieldReport::fromStored(const data::storage::VadudOravurov& stored, bool imperial)
{
    const auto& report = stored.report();
    const auto& request = stored.requestData();
    FieldReport texts;
    texts.title = tr("Field insights");
    const QLocale locale;
    if (!report.weatherData.isEmpty()) {
        texts.interval = locale.toString(report.weatherData.first().date, QStringLiteral("MMM yyyy")) +
                         QStringLiteral(" – ") +
                         locale.toString(report.weatherData.last().date, QStringLiteral("MMM yyyy"));
    }
    texts.cropTypeLine = tr("Crop type: %1").arg(request.cropType());
    texts.plantingDateLine = tr("Planting date: %1").arg(locale.toString(request.datePlanting(), QLocale::ShortFormat));
    texts.language = request.localeString();
    texts.location = report.nearestCity;
    texts.cropHealthTitle = tr("Current crop health and growth phase");
    texts.cropHealthInsights = report.cropHealth;
    texts.cropDevelopmentTitle = tr("Crop development");
    texts.cropDevelopmentInsights = report.cropDevelopment;
    texts.soilAnalysisTitle = tr("Soil analysis");
    texts.soilAnalysisInsights = report.soilAnalysis;
    texts.conclusionTitle = tr("Conclusion");
    texts.conclusionInsights = report.conclusion;

    WeatherData weather;
    const QString temperature = imperial ? QStringLiteral("(°F)") : QStringLiteral("(°C)");
    const QString depth = imperial ? QStringLiteral("(in)") : QStringLiteral("(mm)");
    weather.columns = {{tr("Month"), QString(), QString()},
                       {tr("Mean temp."), temperature, QString()},
                       {tr("Min. temp."), temperature, QString()},
                       {tr("Max. temp."), temperature, QString()},
                       {tr("Precipitation"), depth, QString()},
                       {tr("Evapotranspiration"), depth, QString()},
                       {tr("Sunshine"), QStringLiteral("(h)"), QString()},
                       {tr("Soil moisture"), QStringLiteral("(m³/m³)"), QString()}};
    const auto degrees = [imperial](double celsius) { return imperial ? celsius * 9.0 / 5.0 + 32.0 : celsius; };
    const auto millimetres = [imperial](double mm) { return imperial ? mm / 25.4 : mm; };
    for (const auto& record : report.weatherData) {
        weather.months.append({locale.toString(record.date, QStringLiteral("MMM yyyy")),
                               locale.toString(degrees(record.temperature2mMean), 'f', 1),
                               locale.toString(degrees(record.temperature2mMin), 'f', 1),
                               locale.toString(degrees(record.temperature2mMax), 'f', 1),
                               locale.toString(millimetres(record.precipitationSum), 'f', 1),
                               locale.toString(millimetres(record.et0FaoEvapotranspiration), 'f', 1),
                               locale.toString(record.sunshineDuration / 3600.0, 'f', 0),
                               locale.toString(record.soilMoistureMean, 'f', 3)});
    }
    if (!report.weatherData.isEmpty()) {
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
    const auto* settings = document.pageSettingsPointer();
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
