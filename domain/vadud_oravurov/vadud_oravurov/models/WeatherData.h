#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/storage/VadudOravurov.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vadud_oravurov::models {

// One column of the weather table.
class WeatherColumn {
    Q_GADGET
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString unit MEMBER unit CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QString description;
    QString unit;
    QString icon;
    bool operator==(const WeatherColumn&) const = default;
};

// The monthly weather of a report as a table of texts, in the measurement system of the moment
// it was made: a month column, three temperatures, precipitation, sunshine hours and radiation.
class WeatherData : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WeatherData)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QList<vadud_oravurov::models::WeatherColumn> columns READ columns CONSTANT)
    Q_PROPERTY(int numberOfMonths READ numberOfMonths CONSTANT)
public:
    // The key numbers of the weather values.
    enum Key : int {
        AREA_SOIL_COMPOSITION = 0,
        WEATHER_DATA = 1,
        DATE = 2,
        ET0_FAO_EVAPOTRANSPIRATION = 3,
        PRECIPITATION_SUM = 4,
        SHORTWAVE_RADIATION_SUM = 5,
        SOIL_MOISTURE_MEAN = 6,
        SUNSHINE_DURATION = 7,
        TEMPERATURE_2M_MIN = 8,
        TEMPERATURE_2M_MAX = 9,
        TEMPERATURE_2M_MEAN = 10,
    };

    // Reads the measurement system of the localisation settings.
    explicit WeatherData(const QList<data::storage::WeatherRecord>& records, QObject* parent = nullptr);

    QList<WeatherColumn> columns() const { return m_columns; }
    int numberOfMonths() const { return m_numberOfMonths; }
    // The row's texts; empty outside the rows.
    Q_INVOKABLE QStringList getDataPerIndex(int index) const;

private:
    // Tests build tables in both measurement systems.
    friend struct WeatherDataTestAccess;
    WeatherData(const QList<data::storage::WeatherRecord>& records, application::MeasurementSystem system,
                QObject* parent = nullptr);
    // The text of one value of a record.
    static QString cellText(const data::storage::WeatherRecord& record, int key, application::MeasurementSystem system);

    QList<data::storage::WeatherRecord> m_records;
    int m_numberOfMonths = 0;
    QList<WeatherColumn> m_columns;
    QList<QStringList> m_rows;
};

} // namespace vadud_oravurov::models

Q_DECLARE_METATYPE(vadud_oravurov::models::WeatherColumn)
