#pragma once

#include "vadud_oravurov/models/VadudOravurovItem.h"

namespace vadud_oravurov::models {

// Whether a report item found its stored report, and its heading rule.
struct VadudOravurovItemTestAccess {
    static bool hasReport(const VadudOravurovItem& item) { return item.hasReport(); }
    static QString removeHeading(const QString& text, const QString& title)
    {
        return VadudOravurovItem::removeHeading(text, title);
    }
};

} // namespace vadud_oravurov::models
