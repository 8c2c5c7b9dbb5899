#pragma once

#include "cameracreation/CameraDatabaseRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::cameracreation {

// How far (seconds) the camera's own clock at the photo, to its sub-second digits, stands after
// the GPS time of the photo's geotag: the record's first GPS time and its first camera time with
// sub-second digits that the photo carries. None when the photo lacks either. The camera's clock
// may stand off GPS time by a constant (even by the hours of a time zone); what differs from
// photo to photo is when the camera took it against the moment of the geotag.
std::optional<double> readClockAfterGeotag(const std::vector<TimeConfig>& configs,
                                           const ioimage::metadata::ExifView& view);

// The fraction of a second that a sub-second text adds (its value over 10 to its length); none
// when the text is not a finite number.
std::optional<double> subSecondFraction(const std::string& text);

} // namespace kwarel::cameracreation
