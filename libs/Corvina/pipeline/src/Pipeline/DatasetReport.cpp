/*
 * Renders a dataset report as plain text and answers yes/no questions about its cameras. The text
 * runs from the capture counts through cameras, band configurations and radiometry to the import
 * failures and warnings. Cameras and band configurations refer to captures by index into
 * report.captures, so those indices must be valid for that list. The firmware check pulls a dotted
 * version out of free text and compares it number by number with a table of minimums.
 */
#include "pipeline/DatasetReport.h"

#include "image/BandType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <set>
#include <stdexcept>

namespace corv::pipeline {

namespace {

// The separator goes only between items, so an empty list gives an empty text and a single item
// stands alone.
std::string joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += separator;
        text += items[i];
    }
    return text;
}

std::string bandNames(const std::vector<DatasetReport::Band>& bands)
{
    std::vector<std::string> names;
    for (const auto& band : bands) names.push_back(image::bandTypeName(band.type));
    return joined(names, ", ");
}

// Serves failures and warnings alike: both have files, a kind and details, and the type of kind
// selects the toString overload. The heading brings its own leading space and blank line, as it
// follows the count directly.
template <class Entry>
void printEntries(std::ostream& out, const std::vector<Entry>& entries, const char* heading)
{
    out << entries.size() << heading;
    std::size_t number = 1;
    for (const auto& entry : entries) {
        out << "#" << number++ << "\n";
        for (const auto& file : entry.files) {
            out << file.path << "\n";
            // A file that has no capture attached is listed by its path alone.
            if (file.capture)
                out << file.capture->text << ", Capture UID: " << file.capture->captureUid
                    << ", Camera UID: " << file.capture->cameraUid << "\n";
        }
        out << "Error details: " << toString(entry.kind) << "\n";
        if (!entry.details.empty()) out << entry.details << "\n";
        out << "\n";
    }
}

} // namespace

// The switch has no default, so compilers can warn when an enumerator is not handled. A value
// outside the enum reaches the last return.
std::string toString(ImportFailureKind kind)
{
    switch (kind) {
    case ImportFailureKind::FileAccessError: return "File Access Error";
    case ImportFailureKind::FileCorrupted: return "File corrupted";
    case ImportFailureKind::InvalidExif: return "Invalid Exif";
    case ImportFailureKind::NoCameraModel: return "Could not assign a camera model";
    case ImportFailureKind::DuplicateImage: return "Duplicate image";
    case ImportFailureKind::UnspecificError: return "Unspecific error";
    }
    return "Unknown error";
}

std::string toString(ImportWarningKind kind)
{
    switch (kind) {
    case ImportWarningKind::RigInconsistentCapture: return "Rig inconsistent capture";
    case ImportWarningKind::MissingRigCameraIndex: return "Missing rig camera index";
    case ImportWarningKind::MissingCaptureId: return "Missing capture ID";
    case ImportWarningKind::InvalidExif: return "Invalid Exif";
    case ImportWarningKind::InvalidSoftwareVersion: return "Invalid software version";
    case ImportWarningKind::UndistortedImage: return "Undistorted image";
    }
    return "Unknown warning";
}

void printImportFailures(std::ostream& out, const std::vector<ImportFailure>& failures)
{
    printEntries(out, failures, " import failures\n\n");
}

void printImportWarnings(std::ostream& out, const std::vector<ImportWarning>& warnings)
{
    printEntries(out, warnings, " import warnings\n\n");
}

// listCaptures adds one line per capture; the failures and warnings are printed either way.
std::string toString(const DatasetReport& report, bool listCaptures)
{
    std::ostringstream out;
    const auto& captures = report.captures;
    // Counts each capture at most once, so the unsigned subtraction for the unsupported ones
    // cannot wrap.
    std::size_t valid = 0;
    for (const auto& capture : captures) valid += capture.supported ? 1 : 0;
    out << " Number of processed files: " << report.processedFileCount() << "\n";
    out << " Number of valid captures: " << valid << "\n";
    out << " Number of unsupported captures: " << captures.size() - valid << "\n";
    out << " Captures without GPS info: " << report.capturesWithoutGps.size() << "\n";
    for (auto index : report.capturesWithoutGps) out << "   " << joined(captures[index].files, ", ") << "\n";

    out << " Cameras found: " << report.cameras.size() << "\n";
    for (const auto& camera : report.cameras) {
        out << "   Camera [" << camera.description.name << "], source: "
            << (camera.fromDatabase ? "database" : "generic model") << " used in " << camera.captureIndices().size()
            << " captures\n";
        out << "     camera model source: " << toString(camera.source) << "\n";
        // Captures are listed only for a camera without an exact match, all on one line.
        if (!camera.exactMatch()) {
            for (auto index : camera.captureIndices()) out << "    " << joined(captures[index].files, ", ");
            out << "\n";
        }
        out << "     model: " << camera.description.model << "\n";
        if (!camera.description.lensModel.empty()) out << "     lens model: " << camera.description.lensModel << "\n";
        out << "     focal length: " << camera.description.focalLength << "\n";
        out << "     image size: " << camera.description.imageSize << "\n";
    }

    out << " Band configurations: " << report.bandConfigurations.size() << "\n";
    // The first configuration is the yardstick for the others; 0.0 avoids calling front() on an
    // empty list.
    const double firstCount = report.bandConfigurations.empty()
                                  ? 0.0
                                  : static_cast<double>(report.bandConfigurations.front().captureIndices().size());
    for (const auto& configuration : report.bandConfigurations) {
        const auto& indices = configuration.captureIndices();
        // the bands of the configuration's first capture; a configuration without a capture has
        // none to look up and shows its own, where captures[front] would read past the list
        const auto& bands = indices.empty() ? configuration.bands : captures[indices.front()].bands;
        out << "   [" << bandNames(bands) << "] with " << indices.size() << " captures\n";
        // Lists the files of rare configurations. If the first has 100 captures, one with 19 is
        // listed and one with 20 is not. The first never lists its own, as its count is not below
        // a fifth of itself.
        if (!indices.empty() && static_cast<double>(indices.size()) < 0.2 * firstCount)
            for (auto index : indices) out << "     " << joined(captures[index].files, ", ") << "\n";
    }

    out << "Radiometric correction: " << (report.radiometricCorrectionPossible() ? "possible" : "unsupported") << "\n";
    if (report.radiometricCorrectionPossible()) {
        // Status 0 means no targets and 2 and 3 add a reservation; any other value reads as found
        // and used.
        if (report.reflectanceTargetStatus() != 0) {
            out << "Reflectance targets of type " << joined(report.reflectanceTargetTypes, " and ") << " were found";
            if (report.reflectanceTargetStatus() == 2)
                out << ", but not for all cameras.";
            else if (report.reflectanceTargetStatus() == 3)
                out << ", but the reflectance factors of the targets are not known for all bands.";
            else
                out << " and used.";
        } else {
            out << "No reflectance targets found.";
        }
        out << "\n";
    }
    out << "Panchromatic sharpening: " << (report.panSharpeningPossible() ? "possible" : "unsupported") << "\n";
    out << "Independent rig alignment: " << (report.independentRigAlignmentNeeded ? "" : "not ") << "needed\n";

    if (listCaptures) {
        out << " -------------------\n";
        out << " All captures:\n";
        // no capture: log10(0) is -infinity, whose conversion to int is undefined; no index is printed
        const int width = captures.empty() ? 1 : static_cast<int>(std::log10(static_cast<double>(captures.size())) + 1);
        for (std::size_t i = 0; i < captures.size(); ++i) {
            const auto& c = captures[i];
            // setw holds for the next output only, so it stands right before the index, while the
            // fill character persists and is set back to a space. With 100 captures the width is
            // log10(100) + 1 = 3 and the indices run from 000 to 099; with 9 it is 1.
            out << "   " << std::setw(width) << std::setfill('0') << i << std::setfill(' ') << " "
                << (c.supported ? "" : "UNSUPPORTED ") << c.time << " lat: " << std::fixed << std::setprecision(8)
                << c.latitude << " lng: " << c.longitude << " alt: " << std::setprecision(2) << c.altitude
                << std::defaultfloat << " bands " << c.bands.size() << " [" << bandNames(c.bands) << "] "
                << joined(c.files, ", ") << "\n";
        }
    }
    out << " -------------------\n";
    printImportFailures(out, report.importFailures);
    printImportWarnings(out, report.importWarnings);
    return out.str();
}

namespace {

// Unlike std::isdigit, this does not depend on the locale and is defined for negative char values.
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The first "digits.digits.digits" anywhere in the text (the version of "v5.1.13-rc2" is "5.1.13"),
// or empty. The firmware text comes from the photos, so it is scanned by hand: each start fails
// or matches within the three digit runs after it, and a start inside a run that failed fails too.
std::string firmwareVersion(const std::string& text)
{
    const std::size_t n = text.size();
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < n && isAsciiDigit(text[end]))
            ++end;
        return end;
    };
    std::size_t start = 0;
    while (start < n) {
        if (!isAsciiDigit(text[start])) {
            ++start;
            continue;
        }
        // In "v5.1.13-rc2" the start is 1 and the first run ends at 2. The loop then takes ".1" up
        // to 4 and ".13" up to 7, so the result is the 6 characters from 1.
        const std::size_t firstEnd = digitsFrom(start);
        std::size_t at = firstEnd;
        bool matched = true;
        for (int run = 0; run < 2 && matched; ++run) {
            if (at >= n || text[at] != '.') {
                matched = false;
                break;
            }
            // With a dot as the last character, at + 1 equals n. digitsFrom then returns n without
            // reading the text, and the empty run fails the match.
            const std::size_t end = digitsFrom(at + 1);
            matched = end > at + 1;
            at = end;
        }
        if (matched)
            return text.substr(start, at - start);
        // Resumes right after the first run, so later runs can still begin a version: "12.5 7.5.0"
        // fails at 12 and again at 5, then gives "7.5.0".
        start = firstEnd;
    }
    return {};
}

// The parts between the dots, empty parts kept; a part that is not a number (or too large for
// one) counts as 0.
std::vector<int> versionParts(const std::string& text)
{
    std::vector<int> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = text.find('.', from);
        const std::string part = text.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        int value = 0;
        // from_chars stops at the first character that is not a digit, hence the check that it
        // reached the end: "13b" counts as 0, not 13. "7..x" gives 7, 0, 0.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        parts.push_back(error == std::errc() && end == part.data() + part.size() ? value : 0);
        // The part is stored before this test, so the list is never empty; an empty text gives a
        // single 0.
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    return parts;
}

} // namespace

std::string DatasetReport::CaptureData::captureTime() const
{
    // "2023-06-01 16:31:59" as EXIF writes it: "2023:06:01 16:31:59".
    std::string value = time;
    // The length check comes first because it makes reading positions 4 and 7 valid. Texts in
    // another form are returned unchanged.
    if (value.size() >= 10 && value[4] == '-' && value[7] == '-') {
        value[4] = ':';
        value[7] = ':';
    }
    return value;
}

// The first differing number decides, so 7.10.0 is not older than 7.5.0, although a text
// comparison would say so. If all numbers present in both are equal, the firmware is not older. A
// text without a version becomes a single 0 and is older than 7.5.0. The minimum is not searched
// for a version, so it must be a plain dotted one.
bool DatasetReport::isFirmwareOlderThan(const std::string& firmware, const std::string& minimum)
{
    const std::vector<int> version = versionParts(firmwareVersion(firmware));
    const std::vector<int> least = versionParts(minimum);
    for (std::size_t i = 0; i < std::min(version.size(), least.size()); ++i)
        if (version[i] != least[i])
            return version[i] < least[i];
    return false;
}

bool DatasetReport::hasOutdatedCameraFirmware(const DatasetReport& report)
{
    // The oldest firmware known to work, by camera model or by maker (exact, case-sensitive).
    struct Minimum {
        bool byModel;
        const char* name;
        const char* firmware;
    };
    // Names have to match in full, so a RedEdge-M is held to 7.5.0 and not to the RedEdge row:
    // firmware 6.0.0 is outdated for the first and recent enough for the second.
    static const Minimum minimums[] = {{true, "RedEdge-M", "7.5.0"}, {true, "RedEdge", "5.1.13"}, {false, "Sentera", "2.0.0"}};
    // One outdated camera settles the answer for the report. A camera that matches no row is not
    // counted as outdated.
    for (const auto& camera : report.cameras)
        for (const Minimum& minimum : minimums)
            if ((minimum.byModel ? camera.modelName() : camera.makerName()) == minimum.name &&
                isFirmwareOlderThan(camera.firmware(), minimum.firmware))
                return true;
    return false;
}

// A camera counts only if at least one of its captures has a GPS position, so one without captures
// never does.
bool DatasetReport::hasUnsupportedCameras(const DatasetReport& report)
{
    const std::set<std::uint64_t> withoutGps(report.capturesWithoutGps.begin(), report.capturesWithoutGps.end());
    for (const auto& camera : report.cameras) {
        const bool positioned = std::any_of(camera.captures.begin(), camera.captures.end(),
                                            [&](std::uint64_t index) { return withoutGps.count(index) == 0; });
        // The range test works on the numeric values of the enum, so reordering or inserting
        // enumerators changes which cameras count as unsupported.
        const auto source = static_cast<int>(camera.source);
        if (positioned && source >= 2 && source <= 4)
            return true;
    }
    return false;
}

// The first value reports outdated firmware, the second unsupported cameras.
std::pair<bool, bool> DatasetReport::cameraChecks(const DatasetReport& report)
{
    return {hasOutdatedCameraFirmware(report), hasUnsupportedCameras(report)};
}

} // namespace corv::pipeline
