#pragma once

// QML declarations of the field report service, its report item and weather table: the field
// report pages receive them from the program and never create them.

#include "tellan/controllers/TellanForeign.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/models/WeatherData.h"
#include "vadud_oravurov/services/VadudOravurovService.h"

struct VadudOravurovServiceForeign {
    Q_GADGET
    QML_FOREIGN(vadud_oravurov::services::VadudOravurovService)
    QML_NAMED_ELEMENT(VadudOravurovService)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

struct VadudOravurovItemForeign {
    Q_GADGET
    QML_FOREIGN(vadud_oravurov::models::VadudOravurovItem)
    QML_NAMED_ELEMENT(VadudOravurovItem)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

struct WeatherDataForeign {
    Q_GADGET
    QML_FOREIGN(vadud_oravurov::models::WeatherData)
    QML_NAMED_ELEMENT(WeatherData)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};
