/*
 * Loads a layer's stored report once, in the constructor, and formats parts of it on demand. The
 * report's own locale drives dates and quotation marks, while labels and section titles are fixed
 * English texts. The section titles serve twice: they are shown as headings and are also what
 * removeHeading looks for in the service's text. If the lookup or the load fails, the report
 * pointer stays null, and the getters that depend on it return empty strings.
 */
#include "vadud_oravurov/models/VadudOravurovItem.h"

#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include <QStringView>

namespace vadud_oravurov::models {

VadudOravurovItem::VadudOravurovItem(const QUuid& layerId, QObject* parent) : QObject(parent), m_layerId(layerId)
{
    auto& storage = services::VadudOravurovStorageService::instance();
    // Two steps can end the construction early: no report id for the layer, or an id whose report
    // can't be loaded. Both leave the locale at its default and the weather table null, so users
    // of weatherData() must expect a null pointer.
    const auto [id, result] = storage.findReportIdForLayer(layerId);
    if (result != application::Result::SUCCESS)
        return;
    m_report = storage.loadReport(id);
    if (!m_report)
        return;
    m_locale = QLocale(m_report->requestData().localeString());
    delete m_weatherData;
    // Made without a parent, so the destructor has to delete it.
    m_weatherData = new WeatherData(m_report->report().weatherData);
}

VadudOravurovItem::~VadudOravurovItem()
{
    delete m_weatherData;
}

// With the title "Soil analysis", the text "Soil analysis:\n\nLoam.\nMore soil analysis\nEnd"
// becomes "Loam.\nEnd". The first line qualifies the text, both feeds after it go too, and the
// later line with the title is dropped as well.
QString VadudOravurovItem::removeHeading(const QString& text, const QString& title)
{
    // The heading pattern is "(.*" + title + ".*:?\n+)" without letter case: a line that holds the
    // title and is followed by one or more line feeds, which go with it. Only a text whose first
    // line is such a heading loses its headings, then all of them. The texts come from the report
    // service, so this is a scan by lines rather than a backtracking pattern engine.
    const QStringView all(text);
    // Returns the position after the heading and its line feeds, or -1 if the line at start is no
    // heading. A last line without a line feed is never one, so a text made of the title alone is
    // kept.
    const auto headingEnd = [&](qsizetype start) -> qsizetype {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        if (feed < 0 || !all.mid(start, feed - start).contains(title, Qt::CaseInsensitive))
            return -1;
        qsizetype end = feed;
        while (end < text.size() && text.at(end) == QLatin1Char('\n'))
            ++end;
        return end;
    };
    if (headingEnd(0) < 0)
        return text;
    QString rest;
    // start moves forward in each pass, either past a heading or past one ordinary line with its
    // feed, so the loop ends and kept lines retain their line breaks.
    for (qsizetype start = 0; start < text.size();) {
        if (const qsizetype end = headingEnd(start); end >= 0) {
            start = end;
            continue;
        }
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = feed < 0 ? text.size() : feed + 1;
        rest += all.mid(start, next - start);
        start = next;
    }
    return rest;
}

QString VadudOravurovItem::title() const
{
    return QStringLiteral("Vadud Oravurov");
}

QString VadudOravurovItem::language() const
{
    return QStringLiteral("Report language: English");
}

// The quotation marks around the name follow the report's locale, not that of the application.
QString VadudOravurovItem::layerName() const
{
    return m_report ? m_locale.quoteString(m_report->requestData().uiLayerName()) : QString();
}

QString VadudOravurovItem::interval() const
{
    if (!m_report)
        return {};
    const auto& request = m_report->requestData();
    return QStringLiteral("%1 - %2")
        .arg(m_locale.toString(request.datePlanting(), QLocale::LongFormat),
             m_locale.toString(request.dateAcquisition(), QLocale::LongFormat));
}

QString VadudOravurovItem::location() const
{
    if (!m_report)
        return {};
    const auto& request = m_report->requestData();
    // Format 'g' with 6 counts significant digits, not decimals: 48.123456 is shown as 48.1235.
    return QStringLiteral("Field location: %1, (%2 lat, %3 lng)")
        .arg(m_report->report().nearestCity)
        .arg(request.locationLat(), 0, 'g', 6)
        .arg(request.locationLng(), 0, 'g', 6);
}

QString VadudOravurovItem::cropHealthTitle() const
{
    return QStringLiteral("Current crop health and growth phase");
}

QString VadudOravurovItem::cropDevelopmentTitle() const
{
    return QStringLiteral("Crop development and upcoming growth phase");
}

QString VadudOravurovItem::soilAnalysisTitle() const
{
    return QStringLiteral("Soil analysis");
}

QString VadudOravurovItem::conclusionTitle() const
{
    return QStringLiteral("Conclusion");
}

// The title passed here must stay the wording the service uses as its heading. If the two differ,
// the heading remains in the text and is shown twice.
QString VadudOravurovItem::cropHealthInsights() const
{
    return m_report ? removeHeading(m_report->report().cropHealth, cropHealthTitle()) : QString();
}

QString VadudOravurovItem::cropDevelopmentInsights() const
{
    return m_report ? removeHeading(m_report->report().cropDevelopment, cropDevelopmentTitle()) : QString();
}

QString VadudOravurovItem::soilAnalysisInsights() const
{
    return m_report ? removeHeading(m_report->report().soilAnalysis, soilAnalysisTitle()) : QString();
}

QString VadudOravurovItem::conclusionInsights() const
{
    return m_report ? removeHeading(m_report->report().conclusion, conclusionTitle()) : QString();
}

QString VadudOravurovItem::cropTypeText() const
{
    return m_report ? QStringLiteral("Crop type: %1").arg(m_report->requestData().cropType()) : QString();
}

QString VadudOravurovItem::plantingDateText() const
{
    return m_report ? QStringLiteral("Planting date: %1")
                          .arg(m_locale.toString(m_report->requestData().datePlanting(), QLocale::LongFormat))
                    : QString();
}

} // namespace vadud_oravurov::models
