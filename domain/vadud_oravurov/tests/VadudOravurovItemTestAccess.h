#pragma once

#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/models/WeatherData.h"

#include <memory>

namespace vadud_oravurov::models {

// Whether a report item found its stored report, and its heading rule.
struct VadudOravurovItemTestAccess {
    static bool hasReport(const VadudOravurovItem& item) { return item.hasReport(); }
    static QString removeHeading(const QString& text, const QString& title)
    {
        return VadudOravurovItem::removeHeading(text, title);
    }
};

// A weather table in a given measurement system.
struct WeatherDataTestAccess {
    static std::unique_ptr<WeatherData> make(const QList<data::storage::WeatherRecord>& records,
                                             application::MeasurementSystem system)
    {
        return std::unique_ptr<WeatherData>(new WeatherData(records, system));
    }
};

} // namespace vadud_oravurov::models
