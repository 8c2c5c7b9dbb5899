/*
 * Turns EXIF date texts and GPS clock values into seconds since 1970-01-01 and picks the capture
 * time of a photo from a list of time configurations. Text goes through a small left-to-right
 * scanner that shares one position, then through the calendar checks, and only then into the day
 * count. readCaptureTime takes the first configuration that gives a time, so the order of the list
 * is the order of preference. The parsing functions are also used by readClockAfterGeotag.
 */
#include "cameracreation/CaptureTime.h"

#include "ClockAfterGeotag.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Up to maxDigits digits at text[at]; false when there is none.
bool readNumber(const std::string& text, size_t& at, int maxDigits, long& value)
{
    const size_t start = at;
    value = 0;
    // The digit limit bounds the value, so it cannot overflow, and a shorter field is accepted
    // too: "5" reads as month 5 just as "05" does.
    while (at < text.size() && isDigit(text[at]) && static_cast<int>(at - start) < maxDigits)
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

bool expect(const std::string& text, size_t& at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// Counts days from 1970-01-01 in the Gregorian calendar. Years are taken to start in March, so a
// leap day falls at the end and shifts no other month. For 1970-01-01, y becomes 1969, era 4, yoe
// 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool isLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The calendar's own range checks, with the texts users see in reports.
void checkDate(long year, long month, long day)
{
    if (year < 1400 || year > 9999) throw std::out_of_range("Year is out of valid range: 1400..9999");
    if (month < 1 || month > 12) throw std::out_of_range("Month number is out of range 1..12");
    if (day < 1 || day > 31) throw std::out_of_range("Day of month value is out of range 1..31");
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month check above must come first, because the month indexes this table. 1900 is no leap
    // year and 2000 is, so only the latter allows 29 February.
    const int length = month == 2 && isLeap(year) ? 29 : lengths[month - 1];
    if (day > length) throw std::out_of_range("Day of month is not valid for year");
}

double parse(const std::string& text, bool withTime)
{
    size_t at = 0;
    long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool ok = readNumber(text, at, 4, year) && expect(text, at, ':') && readNumber(text, at, 2, month) &&
                    expect(text, at, ':') && readNumber(text, at, 2, day) &&
                    (!withTime || (expect(text, at, ' ') && readNumber(text, at, 2, hour) && expect(text, at, ':') &&
                                   readNumber(text, at, 2, minute) && expect(text, at, ':') &&
                                   readNumber(text, at, 2, second)));
    // A text of the wrong shape gives ExifError, while a well-formed but impossible date gives
    // out_of_range from checkDate. Text after the last field is not looked at.
    if (!ok) throw ioimage::ExifError("Invalid time string \"" + text + "\"");
    checkDate(year, month, day);
    const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<double> subSecondFraction(const std::string& raw)
{
    const std::string text = trimmed(raw);
    std::string body = text;
    // std::from_chars takes no leading plus, so it is removed here; "+-5" is refused first, or it
    // would then read as -5.
    if (!body.empty() && body[0] == '+') {
        if (body.size() > 1 && body[1] == '-') return std::nullopt;
        body.erase(0, 1);
    }
    if (body.empty()) return std::nullopt;
    double value = 0.0;
    const char* last = body.data() + body.size();
    const auto [end, error] = std::from_chars(body.data(), last, value, std::chars_format::general);
    // The whole text must be used up, and the finite check is needed because from_chars also
    // accepts "inf" and "nan".
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    // Dividing by the text length keeps leading zeros meaningful: "5" gives 0.5, "050" gives 50 /
    // 1000 = 0.05.
    return value / std::pow(10.0, static_cast<double>(text.size()));
}

double parseExifDate(const std::string& text) { return parse(text, false); }
double parseExifDateTime(const std::string& text) { return parse(text, true); }

std::optional<CaptureTime> readCaptureTime(const std::vector<TimeConfig>& configs,
                                           const ioimage::metadata::ExifView& view)
{
    for (const auto& config : configs) {
        if (const auto* gps = std::get_if<GpsTimeConfig>(&config)) {
            const auto date = toOptionalValue<std::string>(gps->date, view);
            const auto clock = toOptionalValue<std::vector<double>>(gps->clockTime, view);
            if (!date || !clock) continue;
            // Missing clock parts count as zero, so a clock of {12, 30} means 12:30:00.
            const auto at = [&](size_t i) { return i < clock->size() ? (*clock)[i] : 0.0; };
            try {
                return CaptureTime{parseExifDate(*date) + at(0) * 3600.0 + at(1) * 60.0 + at(2), Timezone::UTC};
            } catch (const std::exception&) {
                // A bad GPS date only moves on to the next configuration, whereas a malformed
                // camera time below throws out of this function.
                continue;
            }
        }
        const auto& camera = std::get<CameraTimeConfig>(config);
        const auto text = toOptionalValue<std::string>(camera.dateTime, view);
        if (!text) continue;
        double seconds = parseExifDateTime(*text);
        // An absent or unreadable sub-second text leaves the time at whole seconds.
        if (const auto sub = toOptionalValue<std::string>(camera.subSecPrecision, view))
            if (const auto fraction = subSecondFraction(*sub)) seconds += *fraction;
        return CaptureTime{seconds, camera.timezone};
    }
    return std::nullopt;
}

} // namespace kwarel::cameracreation
