/*
 * Fills the sun sensor fields of a SensorInfo from an image's XMP tags.
 * readSequoiaIrradianceCalibration drives the rest: it decodes a base64 record list for
 * irradiance, exposure time and a gain index, then tries the plain sensitivity tag, and falls back
 * on goldenSensitivity with two calibration tables while the sensitivity is still empty. The list
 * comes first because its gain index picks the row of the measurement table. An absent tag leaves
 * its fields as they were, whereas a table without the needed row throws std::out_of_range.
 */
#include "radiometry/SequoiaIrradiance.h"

#include "TextParsing.h"
#include "radiometry/SensorInfoReader.h"

#include "ioimage/Errors.h"
#include "ioimage/metadata/ExifView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::radiometry::optical {
namespace {

// A decoded list is accepted when its length is a non-zero multiple of this, so 56 bytes hold two
// records and the last starts at byte 28.
constexpr size_t kIrradianceRecordSize = 28;

std::string trimBlanks(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

uint16_t littleEndian16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// Turns both an absent key and an InvalidExifKey into nullopt, so callers can treat a tag as
// optional; other exceptions pass through.
std::optional<std::string> quietText(const ioimage::metadata::ExifView& view, const std::string& key)
{
    if (!view.hasKey(key)) return std::nullopt;
    try {
        return view.get<std::string>(key);
    } catch (const ioimage::InvalidExifKey&) {
        return std::nullopt;
    }
}

const std::array<uint32_t, 3>& tableEntry(const CalibrationTable& table, uint32_t key)
{
    const auto found = table.find(key);
    if (found == table.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
}

} // namespace

// Each character adds six bits, and a byte leaves once eight are pending. "TWE=" gives 77 after
// the W with four bits left over, then 97 after the E with two left, which are dropped when '='
// stops the loop.
std::vector<uint8_t> decodeBase64(const std::string& text)
{
    std::vector<uint8_t> bytes;
    uint32_t accumulator = 0;
    int bits = 0;
    for (const char c : trimBlanks(text)) {
        const int value = base64Value(c);
        if (value < 0) break;  // '=' or any character outside the alphabet ends the data
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xFF));
        }
    }
    return bytes;
}

// Groups of four numbers become a key and its three values, and a repeated key keeps its last row.
// "1,10,20,30" gives row 1, while a count of five numbers gives an empty table.
CalibrationTable parseCalibrationTable(const std::string& text)
{
    std::string compact = trimBlanks(text);
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    const auto parts = splitAt(compact, ',');
    CalibrationTable table;
    if (parts.size() < 4 || parts.size() % 4 != 0) return table;
    for (size_t i = 0; i < parts.size(); i += 4) {
        const uint32_t key = detail::parseUnsigned32(parts[i]);
        table[key] = {detail::parseUnsigned32(parts[i + 1]), detail::parseUnsigned32(parts[i + 2]),
                      detail::parseUnsigned32(parts[i + 3])};
    }
    return table;
}

// Scales the first sensitivity number by golden row 1 against the measurement row of the gain
// index. With s = 2, g = {100, 50} and m = {200, 25} the result is 2 * 100 * (25 / 50) / 200 =
// 0.5.
std::vector<float> goldenSensitivity(const std::string& sensitivityText, const CalibrationTable& golden,
                                     const CalibrationTable& measurement, uint32_t gainIndex)
{
    const auto parts = splitAt(sensitivityText, ',');
    if (parts.size() != 2) return {};
    const auto s = strictNumber(parts[0]);
    if (!s) return {};  // an unreadable sensitivity gives nothing rather than a guess
    const auto& g = tableEntry(golden, 1);
    const auto& m = tableEntry(measurement, gainIndex);
    const double x = *s * static_cast<double>(g[0]) * (static_cast<double>(m[1]) / static_cast<double>(g[1])) /
                     static_cast<double>(m[0]);
    // A zero in g[1] or m[0] arrives here as infinity or NaN.
    if (!std::isfinite(x)) return {};
    return {static_cast<float>(x)};
}

void readSequoiaIrradianceCalibration(const ioimage::metadata::ExifView& view, SensorInfo& info)
{
    uint32_t gainIndex = 0;
    if (const auto list = quietText(view, "Xmp.Camera.IrradianceList")) {
        const auto bytes = decodeBase64(*list);
        if (!bytes.empty() && bytes.size() % kIrradianceRecordSize == 0) {
            const uint8_t* last = bytes.data() + bytes.size() - kIrradianceRecordSize;
            info.sunSensorIrradiance = {static_cast<float>(littleEndian16(last + 8))};
            info.sunSensorExposureTime = static_cast<float>(littleEndian16(last + 14)) * 0.001f;
            gainIndex = littleEndian16(last + 12);
        }
    }
    if (const auto text = quietText(view, "Xmp.Camera.IrradianceSensitivities")) {
        const auto parts = splitAt(*text, ',');
        if (parts.size() == 2) {
            if (const auto x = strictNumber(parts[0])) info.sunSensorSensitivity = {static_cast<float>(*x)};
        }
    }
    // A sensitivity that was in info before the call also ends the work here.
    if (!info.sunSensorSensitivity.empty()) return;
    const auto golden = quietText(view, "Xmp.Camera.IrradianceCalibrationMeasurementGolden");
    const auto measurement = quietText(view, "Xmp.Camera.IrradianceCalibrationMeasurement");
    if (!golden || !measurement) return;
    const auto goldenTable = parseCalibrationTable(*golden);
    const auto measurementTable = parseCalibrationTable(*measurement);
    if (const auto text = quietText(view, "Xmp.Camera.IrradianceSensitivitiesGolden"))
        info.sunSensorSensitivity = goldenSensitivity(*text, goldenTable, measurementTable, gainIndex);
}

} // namespace kwarel::radiometry::optical
