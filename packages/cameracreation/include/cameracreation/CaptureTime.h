#pragma once

#include "cameracreation/CameraDatabaseRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::cameracreation {

// Seconds since 1970-01-01 00:00:00 counted as if the clock text were UTC; no zone conversion is made.
struct CaptureTime {
    double seconds = 0.0;
    Timezone timezone = Timezone::unknown;
};

std::optional<CaptureTime> readCaptureTime(const std::vector<TimeConfig>& configs,
                                           const ioimage::metadata::ExifView& view);
// "YYYY:MM:DD"; whole seconds. ExifError for text that does not match, std::out_of_range for an
// impossible date.
double parseExifDate(const std::string& text);
// "YYYY:MM:DD HH:MM:SS"; sub-second digits are not read.
double parseExifDateTime(const std::string& text);

} // namespace kwarel::cameracreation
