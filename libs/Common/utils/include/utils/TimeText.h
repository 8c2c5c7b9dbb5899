#pragma once

#include <cstdint>
#include <string>

namespace corv::utils {

// Seconds since 1970-01-01 UTC from text in a strftime-style format, read in the classic locale;
// -1 when the text does not match. Local times are read as standard time (daylight flag 0).
int64_t parseTime(const std::string& text, const std::string& format, bool utc);
std::string formatTime(int64_t seconds, const std::string& format, bool utc);
// EXIF date 'YYYY:MM:DD' with a time of day, as UTC; -1 when invalid.
int64_t parseExifDateAndTime(const std::string& date, int hour, int minute, int second);
// '%Y:%m:%d %T'
std::string formatExifTime(int64_t seconds, bool utc);

} // namespace corv::utils
