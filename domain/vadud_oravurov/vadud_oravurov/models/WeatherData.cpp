/*
 * Converts weather records into finished cell texts when the object is made, so later reads only
 * copy strings. One column table drives both the headers and the rows, which keeps each cell under
 * its own header. The measurement system is fixed at construction; a change of the setting needs a
 * new object.
 */
#include "vadud_oravurov/models/WeatherData.h"

#include "localization/LocalizationService.h"

#include <QLocale>

namespace vadud_oravurov::models {

namespace {

struct ColumnEntry {
    int key;
    const char* description;
    const char* metricUnit;
    const char* icon;
};

// The table the weather columns are made from, in column order.
const ColumnEntry kColumns[] = {
    {WeatherData::DATE, "Month", "", ""},
    {WeatherData::TEMPERATURE_2M_MEAN, "Average temperature", "(°C)", "qrc:/images/thermometer.svg"},
    {WeatherData::TEMPERATURE_2M_MIN, "Minimum temperature", "(°C)", "qrc:/images/thermometer.svg"},
    {WeatherData::TEMPERATURE_2M_MAX, "Maximum temperature", "(°C)", "qrc:/images/thermometer.svg"},
    {WeatherData::PRECIPITATION_SUM, "Total precipitation", "(mm)", "qrc:/images/cloud.svg"},
    {WeatherData::SUNSHINE_DURATION, "Total sunshine duration", "(hours)", "qrc:/images/sunshine.svg"},
    {WeatherData::SHORTWAVE_RADIATION_SUM, "Total shortwave radiation", "(MJ/m²)", "qrc:/images/radiation.svg"},
};

// Only precipitation and the temperatures change under the imperial system; the other columns keep
// the unit from the table. This choice has to match the conversions in cellText, or a number would
// stand under the wrong unit.
QString unitFor(int key, const char* metric, application::MeasurementSystem system)
{
    if (system == application::MeasurementSystem::IMPERIAL) {
        if (key == WeatherData::PRECIPITATION_SUM)
            return QStringLiteral("(in)");
        if (key == WeatherData::TEMPERATURE_2M_MIN || key == WeatherData::TEMPERATURE_2M_MAX ||
            key == WeatherData::TEMPERATURE_2M_MEAN)
            return QStringLiteral("(°F)");
    }
    return QString::fromUtf8(metric);
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

WeatherData::WeatherData(const QList<data::storage::WeatherRecord>& records, QObject* parent)
    : WeatherData(records, LocalizationService::measurementSystem(), parent)
{
}

// Taking the system as a parameter keeps the settings out of the table building; the public
// constructor reads them and delegates here.
WeatherData::WeatherData(const QList<data::storage::WeatherRecord>& records, application::MeasurementSystem system,
                         QObject* parent)
    : QObject(parent), m_records(records), m_numberOfMonths(int(records.size()))
{
    for (const ColumnEntry& entry : kColumns)
        m_columns.append({QString::fromUtf8(entry.description), unitFor(entry.key, entry.metricUnit, system),
                          QString::fromUtf8(entry.icon)});
    // Makes one row per record in the order given, so a row index is also a record index and
    // numberOfMonths is the row count.
    for (const auto& record : m_records) {
        QStringList row;
        for (const ColumnEntry& entry : kColumns)
            row.append(cellText(record, entry.key, system));
        m_rows.append(row);
    }
}

QString WeatherData::cellText(const data::storage::WeatherRecord& record, int key, application::MeasurementSystem system)
{
    const bool imperial = system == application::MeasurementSystem::IMPERIAL;
    // Temperatures are converted before rounding to two decimals: 20 °C gives 20 * 9 / 5 + 32 =
    // 68.00 °F.
    const auto temperature = [imperial](double celsius) { return number(imperial ? celsius * 9.0 / 5.0 + 32.0 : celsius); };
    switch (key) {
    case DATE:
        // Full English month name, whatever the report's language.
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(record.date, QStringLiteral("MMMM yyyy"));
    case PRECIPITATION_SUM:
        // Goes from millimetres to metres to inches: 25.4 mm / 1000 / 0.0254 gives 1.00.
        return number(imperial ? record.precipitationSum / 1000.0 / 0.0254 : record.precipitationSum);
    case SHORTWAVE_RADIATION_SUM:
        return number(record.shortwaveRadiationSum);
    case SUNSHINE_DURATION:
        // The record holds seconds and the column shows hours, so 9000 becomes 2.50.
        return number(record.sunshineDuration / 3600.0);
    case TEMPERATURE_2M_MIN:
        return temperature(record.temperature2mMin);
    case TEMPERATURE_2M_MAX:
        return temperature(record.temperature2mMax);
    case TEMPERATURE_2M_MEAN:
        return temperature(record.temperature2mMean);
    // Keys of the enumeration that have no column here, such as SOIL_MOISTURE_MEAN, give an empty
    // text.
    default:
        return {};
    }
}

QStringList WeatherData::getDataPerIndex(int index) const
{
    // QList::at requires a valid index, and this method can be called from QML with any number, so
    // the range is checked first.
    if (index < 0 || index >= m_rows.size())
        return {};
    return m_rows.at(index);
}

} // namespace vadud_oravurov::models
