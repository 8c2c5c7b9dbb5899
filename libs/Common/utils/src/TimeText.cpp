/*
 * Converts between seconds since the epoch and formatted text, always in the classic locale, so
 * month and day names are the English ones. The EXIF functions only fix the pattern.
 */
#include "utils/TimeText.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace corv::utils {

namespace {
constexpr const char* kExifDateTimeFormat = "%Y:%m:%d %T";
}

int64_t parseTime(const std::string& text, const std::string& format, bool utc)
{
    std::tm tm{};
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> std::get_time(&tm, format.c_str());
    // Text that does not fit the format yields -1.
    if (in.fail()) return -1;
    // The daylight flag stays 0: a local time is taken as the zone's standard time.
    const std::time_t seconds = utc ? ::timegm(&tm) : std::mktime(&tm);
    return static_cast<int64_t>(seconds);
}

std::string formatTime(int64_t seconds, const std::string& format, bool utc)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (utc)
        ::gmtime_r(&t, &tm);
    else
        ::localtime_r(&t, &tm);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&tm, format.c_str());
    return out.str();
}

int64_t parseExifDateAndTime(const std::string& date, int hour, int minute, int second)
{
    std::ostringstream text;
    // The fill character persists but the width does not, so setw is repeated. Hour 3, minute 4,
    // second 5 become "03:04:05", joined to the date and read as UTC.
    text << date << ' ' << std::setfill('0') << std::setw(2) << hour << ':' << std::setw(2) << minute << ':'
         << std::setw(2) << second;
    return parseTime(text.str(), kExifDateTimeFormat, true);
}

std::string formatExifTime(int64_t seconds, bool utc)
{
    return formatTime(seconds, kExifDateTimeFormat, utc);
}

} // namespace corv::utils
