/*
 * Turns a user's camera XML file into an InternalsDatabase and splits camera names into model,
 * lens, focal length and resolution. loadUserConfigDatabase reads the file into one buffer, parses
 * it in place, gathers the alias mappings and then hands the camera elements one by one to
 * readCamera. A camera that is refused or has problems is noted and reading goes on, while a
 * malformed number in an element's text throws and ends the load. A database is returned only when
 * nothing was noted; otherwise one UserConfigError carries the whole list.
 */
#include "cameracreation/UserCameraXml.h"
#include "utils/Numbers.h"

#include "cameracreation/SensorModel.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kwarel::cameracreation {
namespace {

using Node = rapidxml::xml_node<char>;

// Camera names are short; longer ones are refused as not matching the name form. The search for
// the parts of a name is quadratic in its length, so a corrupt or hostile file with a name of
// megabytes would otherwise keep the import (and the screen that validates the file) busy for hours.
constexpr size_t kLongestCameraName = 512;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// The views point into the text given to cameraNameTail, so that text must outlive them;
// parseCameraName copies them into strings before it returns.
struct CameraNameTail {
    std::string_view focalLength;
    std::string_view width;
    std::string_view height;
};

// Counts the digits from `at` onwards. A position at or past the end gives 0, so callers may step
// over a separator first without checking the length again.
size_t digitsAt(std::string_view text, size_t at)
{
    size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n])) ++n;
    return n;
}

// "<digits><any><digit>[m|mm]_<digits>(x|X)<digits>" and optionally "_" and at least one more
// character, the whole text; the focal length takes the most leading digits that allow it.
std::optional<CameraNameTail> cameraNameTail(std::string_view text)
{
    // Trying fewer leading digits matters when the character after the first digit run is no
    // separator. For "12345_10x10", lead 5 takes "12345_1" and then finds '0' instead of '_', lead
    // 4 has no digit after its separator, and lead 3 gives the focal length "12345" with '4' as
    // the separator.
    for (size_t lead = digitsAt(text, 0); lead >= 1; --lead) {
        if (lead + 1 >= text.size() || isLineBreak(text[lead]) || !isDigit(text[lead + 1])) continue;
        CameraNameTail tail;
        tail.focalLength = text.substr(0, lead + 2);
        size_t at = lead + 2;
        // Takes at most two letters m; a third one is left standing and fails the underscore test
        // that follows.
        for (int m = 0; m < 2 && at < text.size() && text[at] == 'm'; ++m) ++at;
        if (at >= text.size() || text[at] != '_') continue;
        const size_t widthDigits = digitsAt(text, ++at);
        if (widthDigits == 0) continue;
        tail.width = text.substr(at, widthDigits);
        at += widthDigits;
        if (at >= text.size() || (text[at] != 'x' && text[at] != 'X')) continue;
        const size_t heightDigits = digitsAt(text, ++at);
        if (heightDigits == 0) continue;
        tail.height = text.substr(at, heightDigits);
        at += heightDigits;
        const std::string_view rest = text.substr(at);
        // The height has taken all its digits, so what is left is either nothing or a suffix.
        // "_V2" is accepted, while a bare "_" or "V2" makes this attempt fail.
        if (rest.empty() ||
            (rest.size() >= 2 && rest[0] == '_' && std::none_of(rest.begin() + 1, rest.end(), isLineBreak)))
            return tail;
    }
    return std::nullopt;
}

// The nearest xmlns declaration decides an element's default namespace. This parser has no
// namespace support, so an element in a non-empty default namespace is treated as not matching.
bool inNoNamespace(const Node* node)
{
    // Walks upwards and lets the first declaration found decide, so xmlns="" on an inner element
    // cancels a namespace set further out. The walk ends at the document node, which is not an
    // element.
    for (const Node* n = node; n && n->type() == rapidxml::node_element; n = n->parent())
        if (const auto* xmlns = n->first_attribute("xmlns")) return xmlns->value_size() == 0;
    return true;
}

// Returns the first direct child of that name outside a namespace, or null. Later duplicates are
// not looked at, so the first one wins.
const Node* child(const Node* parent, const char* name)
{
    for (const Node* n = parent->first_node(name); n; n = n->next_sibling(name))
        if (inNoNamespace(n)) return n;
    return nullptr;
}

// A missing attribute and an empty one both give an empty string. Code that must tell them apart
// asks first_attribute itself, as the band reading does.
std::string attribute(const Node* node, const char* name)
{
    const auto* a = node->first_attribute(name);
    return a ? std::string(a->value(), a->value_size()) : std::string();
}

// The fallback stands in for an absent element only. An element that is present but empty goes to
// the converter, and for numbers and booleans that throws. The exception is rethrown with the tag
// name and is not caught in readCamera, so it ends the load of the whole file.
template <typename T, typename Convert>
T childValue(const Node* camera, const char* tag, T fallback, Convert convert)
{
    const Node* node = child(camera, tag);
    if (!node) return fallback;
    try {
        return convert(std::string(node->value(), node->value_size()));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("Failed to parse tag '") + tag + "':\n" + error.what());
    }
}

// std::stoi stops at the first character that does not belong to the number, so "4000.7" reads as
// 4000, while text without a leading number throws.
int toInt(const std::string& text) { return std::stoi(text); }
// Read as in the classic locale: a camera file's "3.75" is the same on a decimal-comma desktop.
double toDouble(const std::string& text) { return corv::utils::classicStod(text); }
// The match is exact: "True" or a value with blanks around it throws.
bool toBool(const std::string& text)
{
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("Cannot convert '" + text + "' to bool");
}

// Maps the spelling used in the XML to the key under which pixelRanges stores a range. An unknown
// name gives no value, which readCamera turns into a problem of that camera.
std::optional<std::string> databasePixelTypeName(const std::string& xmlName)
{
    if (xmlName == "uint8" || xmlName == "byte") return "UInt8";
    if (xmlName == "uint12") return "UInt12";
    if (xmlName == "uint16") return "UInt16";
    if (xmlName == "float32") return "Float32";
    return std::nullopt;
}

// The case numbers follow the order of the alternatives in MatchingString. If that order changes,
// these cases must change too, or std::get throws for a type that is not held.
std::string patternText(const MatchingString& pattern)
{
    switch (pattern.index()) {
    case 0: return std::get<EqualString>(pattern).value;
    case 1: return std::get<StartsWithString>(pattern).value + "*";
    case 2: return "<missing>";
    default: return "<anything>";
    }
}

// When failure is set the record is only partly filled and must not be used; the loader then takes
// the failure text alone.
struct CameraReading {
    std::optional<std::string> failure;
    CameraInternalsConfig record;
    std::vector<std::string> problems;  // alias problems first, then pixel-range problems
};

// Has three outcomes: a filled record, perhaps with problems; a failure that refuses this camera
// only; or an exception that ends the load. The element values are read before the name is
// checked, so a malformed number throws even for a camera whose name would be refused.
CameraReading readCamera(const Node* node, const std::map<std::string, std::vector<std::string>>& aliases)
{
    CameraReading out;
    CameraInternalsConfig& record = out.record;
    const std::string name = attribute(node, "name");
    record.imageWidth = childValue(node, "imageWidth", 0, toInt);
    record.imageHeight = childValue(node, "imageHeight", 0, toInt);
    record.pixelSizeInMicrometers = childValue(node, "pixelSize", -1.0, toDouble);
    const std::string resolution =
        ", resolution: " + std::to_string(record.imageWidth) + "x" + std::to_string(record.imageHeight);

    // Without a lensType element, the presence of npoly decides for fisheye. An explicit lensType
    // overrides that guess.
    std::string lensType = child(node, "npoly") ? "fisheye" : "perspective";
    if (const Node* type = child(node, "lensType")) lensType.assign(type->value(), type->value_size());
    double focalLength = 0.0;
    if (lensType == "perspective") {
        PerspectiveSensorConfig sensor;
        focalLength = childValue(node, "focalLengthmm", 0.0, toDouble);
        sensor.focalLengthInMillimeters.value = focalLength;
        // The coefficients are filled in by position, so their order here must stay that of the
        // fields in PerspectiveDistortionConfig.
        sensor.distortion.value = PerspectiveDistortionConfig{
            childValue(node, "radialK1", 0.0, toDouble), childValue(node, "radialK2", 0.0, toDouble),
            childValue(node, "radialK3", 0.0, toDouble), childValue(node, "tangentialT1", 0.0, toDouble),
            childValue(node, "tangentialT2", 0.0, toDouble)};
        sensor.distortionType =
            distortionTypeFromParameterCount(static_cast<unsigned>(childValue(node, "distortion", 5, toInt)));
        sensor.principalPointInMillimeters.value =
            Double2{childValue(node, "principalPointXmm", 0.0, toDouble), childValue(node, "principalPointYmm", 0.0, toDouble)};
        record.sensor = sensor;
    } else if (lensType == "fisheye") {
        FisheyeSensorConfig sensor;
        const int npoly = childValue(node, "npoly", 0, toInt);
        const double defaults[] = {0, 1, 0, 0, 0};
        const char* names[] = {"poly0", "poly1", "poly2", "poly3", "poly4"};
        std::vector<double> polynomial;
        // npoly is the degree, so one more coefficient than npoly is read, up to five. With npoly
        // 3 and no poly elements the result is 0, 1, 0, 0: a missing poly1 counts as 1, the others
        // as 0.
        for (int k = 0; k < std::min(npoly + 1, 5); ++k) polynomial.push_back(childValue(node, names[k], defaults[k], toDouble));
        sensor.polynomialCoefficients.value = polynomial;
        sensor.p0isAlwaysZero = childValue(node, "p0zero", false, toBool);
        sensor.principalPointInMillimeters.value =
            Double2{childValue(node, "principalPointXmm", 0.0, toDouble), childValue(node, "principalPointYmm", 0.0, toDouble)};
        const bool symmetric = childValue(node, "symmetricAffine", false, toBool);
        sensor.isSymmetricallyAffine.value = symmetric;
        const double c = childValue(node, "c", 0.0, toDouble);
        // With a symmetric transformation only c counts: c = 1500 gives 1500, 0, 0, 1500, and the
        // elements d, e and f are not even read.
        sensor.affineTransformation.value = symmetric ? Double4{c, 0, 0, c}
                                                      : Double4{c, childValue(node, "d", 0.0, toDouble),
                                                                childValue(node, "e", 0.0, toDouble),
                                                                childValue(node, "f", 0.0, toDouble)};
        record.sensor = sensor;
    } else if (lensType == "spherical") {
        out.failure = "Spherical camera not supported: " + name + resolution;
        return out;
    }

    // Kept apart for now because the alias problems are found later but must come first in the
    // list.
    std::vector<std::string> rangeProblems;
    for (const Node* value = node->first_node("pixelValue"); value; value = value->next_sibling("pixelValue")) {
        if (!inNoNamespace(value)) continue;
        const std::string minText = attribute(value, "min"), maxText = attribute(value, "max");
        float min = 0.0f, max = 0.0f;
        try {
            min = std::stof(minText);
            max = std::stof(maxText);
        } catch (const std::exception&) {
            rangeProblems.push_back("Could not convert pixel range from input [min: " + minText + " max: " + maxText + "]");
        }
        // Runs even when the numbers did not convert, so one element can report both a bad range
        // and an unknown type. The range stored in that case does not reach a caller, since a
        // noted problem makes the loader throw.
        try {
            const std::string type = attribute(value, "pixelType");
            const auto databaseName = databasePixelTypeName(type);
            if (!databaseName) throw std::invalid_argument("Unknown pixel type: " + type);
            // emplace keeps the first range of a type. As "uint8" and "byte" share the key UInt8,
            // the second of the two is dropped.
            record.pixelRanges.emplace(*databaseName, PixelRangeConfig{min, max});
        } catch (const std::exception& error) {
            rangeProblems.push_back(error.what());
        }
    }

    // This overload drops the error text, so a resolution too large for an int is reported as a
    // name that does not match.
    const auto parts = parseCameraName(name);
    if (!parts) {
        out.failure = "ExifID does not match expected pattern: " + name + resolution;
        return out;
    }
    // A camera without a positive pixel size (the element absent reads as -1) is refused here:
    // focal length and principal point in pixels are millimetres divided by the pixel size, so the
    // camera would reach the calibration with a negative or infinite focal length and every
    // photo of it would be placed wrongly. Refused, it is listed among the cameras not read.
    if (!(record.pixelSizeInMicrometers > 0.0)) {
        // The condition is a negated "greater than" so that NaN is refused together with zero and
        // negative sizes.
        out.failure = "Pixel size is not positive: " + name + resolution;
        return out;
    }
    // Likewise a perspective camera with no or a zero focal length: it would project every point
    // onto the principal point, and the calibration would start from a camera that cannot see.
    if (lensType == "perspective" && !(focalLength > 0.0)) {
        out.failure = "Focal length is not positive: " + name + resolution;
        return out;
    }
    // "0.0" in a name is the wildcard for any focal length and leaves the label empty. The label
    // stays text, as written in the name.
    if (!parts->focalLength.empty() && parts->focalLength != "0.0") record.focalLengthLabel = parts->focalLength;
    // The name holds no maker, so any maker matches. This first entry is the camera's own model,
    // and the alias checks below rely on it being at the front.
    record.makerAndModelNames.push_back({Anything{}, EqualString{parts->model}});
    record.lensModel = parts->lens;

    // Aliases are looked up by the full camera name, character for character.
    if (const auto it = aliases.find(name); it != aliases.end()) {
        for (const auto& alias : it->second) {
            // The checks run in order and only the first that fails is reported. For the camera
            // "FC_3.6_4000x3000" the alias "FD_3.6_4000x3000" adds the model "FD",
            // "FD_0.0_4000x3000" is a problem because the camera's focal length is fixed, and an
            // alias with the camera's own model adds nothing. Lenses are compared only when both
            // names have one.
            const auto a = parseCameraName(alias);
            if (!a) out.problems.push_back("alias " + alias + " does not match expected pattern");
            else if (a->focalLength == "0.0" && record.focalLengthLabel)
                out.problems.push_back("alias " + alias +
                                       " has a wildcard focal length but the original camera has a fixed focal length.");
            else if (a->width != record.imageWidth || a->height != record.imageHeight)
                out.problems.push_back("alias' " + alias + " resolution does not match");
            else if (a->lens && record.lensModel && *a->lens != *record.lensModel)
                out.problems.push_back("ignoring alias " + alias + " because the lens model does not match");
            else if (!a->model.empty() &&
                     !(record.makerAndModelNames.front().model == MatchingString{EqualString{a->model}}))
                record.makerAndModelNames.push_back({Anything{}, EqualString{a->model}});
        }
    }
    out.problems.insert(out.problems.end(), rangeProblems.begin(), rangeProblems.end());

    if (const Node* bandConfig = child(node, "bandConfig")) {
        std::vector<std::string> names;
        std::vector<float> wavelengths, widths;
        std::vector<double> weights;
        try {
            for (const Node* band = bandConfig->first_node("band"); band; band = band->next_sibling("band")) {
                if (const auto* a = band->first_attribute("name")) names.emplace_back(a->value(), a->value_size());
                // value() is used here as a terminated string, which holds because parse_default
                // writes a terminator after each value.
                if (const auto* a = band->first_attribute("centralWaveLength"))
                    wavelengths.push_back(static_cast<float>(toDouble(a->value())));
                if (const auto* a = band->first_attribute("width")) widths.push_back(static_cast<float>(toDouble(a->value())));
                if (const auto* a = band->first_attribute("weight")) weights.push_back(toDouble(a->value()));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("Failed to read band config from XML: ") + error.what());
        }
        // Zero means that no filled list has been seen yet. Empty lists are skipped, so 3 names
        // and 3 widths without weights agree, while 3 names and 2 widths throw.
        size_t common = 0;
        bool consistent = true;
        for (const size_t n : {names.size(), wavelengths.size(), widths.size(), weights.size()}) {
            if (n == 0) continue;
            if (common && n != common) consistent = false;
            common = n;
        }
        if (!consistent)
            throw std::logic_error("band config parsed from user XML has an inconsistent number of components: band names (" +
                                   std::to_string(names.size()) + ") central wave lengths(" +
                                   std::to_string(wavelengths.size()) + ") widths(" + std::to_string(widths.size()) +
                                   ") weights(" + std::to_string(weights.size()) + ")");
        record.bands.names.value = names;
        record.bands.centralWaveLengths.value = wavelengths;
        record.bands.widths.value = widths;
        record.bands.weights = weights;
    }

    // An absent element means a global shutter. A number other than 1 or 2 throws and so stops the
    // whole file, not just this camera.
    const int shutter = childValue(node, "shutterModel", 1, toInt);
    if (shutter == 1) record.shutterType = "Global";
    else if (shutter == 2) record.shutterType = "Rolling";
    else throw std::runtime_error("Unsupported shutter model " + std::to_string(shutter));
    return out;
}

// The result is one byte longer than the file and ends in a zero, because the parser looks for a
// terminator instead of taking a length. An empty file gives that single zero and later fails for
// want of a cameraModelDB tag.
std::vector<char> readWholeFile(const std::string& path)
{
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) throw std::runtime_error("File not found or permission denied.");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) throw std::runtime_error("Failed to determine file size.");
    in.seekg(0, std::ios::beg);
    std::vector<char> content(static_cast<size_t>(size) + 1, '\0');
    if (size > 0 && !in.read(content.data(), size))
        throw std::runtime_error("Error occurred while reading file content of '" + path + "'.");
    return content;
}

} // namespace

std::optional<CameraNameParts> parseCameraName(const std::string& name)
{
    std::string error;
    return parseCameraName(name, error);
}

// Sets `error` only when the form matches but a number in the resolution does not fit an int.
// Otherwise `error` keeps what the caller passed in, so it should start out empty.
std::optional<CameraNameParts> parseCameraName(const std::string& name, std::string& error)
{
    if (name.size() > kLongestCameraName) return std::nullopt;
    // The form "^(\S+)_(\d+.\d)m{0,2}_(\d+)(?:x|X)(\d+)(?:_.+)?$", read by hand: a regular-expression engine matches
    // recursively and can exhaust the stack on a long name in a damaged file. The model part is
    // the longest one without blanks after which the rest reads in that form.
    const std::string_view whole(name);
    const auto firstBlank = static_cast<size_t>(std::find_if(whole.begin(), whole.end(), isBlank) - whole.begin());
    // Goes from the last underscore before the first blank down to position 1, which leaves at
    // least one character for the model. In "FC_L_3.6_4000x3000" the split at 8 leaves
    // "4000x3000", which does not match; the split at 4 does, with "FC_L" as the model part.
    for (size_t split = firstBlank; split-- > 1;) {
        if (whole[split] != '_') continue;
        const auto tail = cameraNameTail(whole.substr(split + 1));
        if (!tail) continue;
        CameraNameParts parts;
        parts.focalLength = std::string(tail->focalLength);
        try {
            parts.width = std::stoi(std::string(tail->width));
            parts.height = std::stoi(std::string(tail->height));
        } catch (const std::exception&) {
            error = "Could not parse resolution from exifID";
            return std::nullopt;
        }
        const std::string_view modelPart = whole.substr(0, split);
        // "<model>_<lens>": the last underscore with text on both sides.
        parts.model = std::string(modelPart);
        // Starts at the last character but one and stops at position 1, so "FC_L" gives model "FC"
        // and lens "L", whereas "A_" and "_B" stay whole as the model.
        for (size_t at = modelPart.size() - 1; at-- > 1;)
            if (modelPart[at] == '_') {
                parts.model = std::string(modelPart.substr(0, at));
                parts.lens = std::string(modelPart.substr(at + 1));
                break;
            }
        return parts;
    }
    return std::nullopt;
}

// Builds the heading under which problems are grouped, from the first model pattern only, for
// example "Alpha_3.6_10x10". The focal length is left out when it is a wildcard.
std::string cameraDisplayName(const CameraInternalsConfig& camera)
{
    std::string text = camera.makerAndModelNames.empty() ? std::string() : patternText(camera.makerAndModelNames.front().model);
    if (camera.focalLengthLabel) text += "_" + *camera.focalLengthLabel;
    return text + "_" + std::to_string(camera.imageWidth) + "x" + std::to_string(camera.imageHeight);
}

InternalsDatabase loadUserConfigDatabase(const std::string& path)
{
    InternalsDatabase database;
    std::vector<std::string> failures;
    CameraProblems problems;
    try {
        // The parser works inside this buffer and its nodes point into it, so the buffer must
        // outlive the document and must not be resized.
        std::vector<char> content = readWholeFile(path);
        rapidxml::xml_document<char> document;
        document.parse<rapidxml::parse_default>(content.data());
        const Node* root = nullptr;
        for (const Node* n = document.first_node("cameraModelDB"); n && !root; n = n->next_sibling("cameraModelDB"))
            if (inNoNamespace(n)) root = n;
        if (!root) throw std::runtime_error("cameraModelDB tag was not found in the XML");

        // Filled completely before the first camera is read, because readCamera looks up its
        // aliases there. The mappings element may be absent; the cameras element may not.
        std::map<std::string, std::vector<std::string>> aliases;
        if (const Node* mappings = child(root, "mappings"))
            for (const Node* m = mappings->first_node("mapping"); m; m = m->next_sibling("mapping")) {
                const std::string exif = attribute(m, "exif"), camera = attribute(m, "camera");
                if (!exif.empty() && !camera.empty()) aliases[camera].push_back(exif);
            }
        const Node* cameras = child(root, "cameras");
        if (!cameras) throw std::runtime_error("cameras tag was not found in the XML");
        for (const Node* node = cameras->first_node("camera"); node; node = node->next_sibling("camera")) {
            if (!inNoNamespace(node)) continue;
            CameraReading reading = readCamera(node, aliases);
            if (reading.failure) {
                failures.push_back(*reading.failure);
                continue;
            }
            if (!reading.problems.empty()) {
                const std::string display = cameraDisplayName(reading.record);
                // Cameras that differ only in their lens share a display name, so their problems
                // are appended to one list.
                auto& texts = problems[display];
                texts.insert(texts.end(), reading.problems.begin(), reading.problems.end());
            }
            database.cameras.push_back(std::move(reading.record));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("Failed to read user config from '" + path + "', Reason: " + error.what());
    }
    // Thrown outside the try block so that it keeps its type and is not wrapped in the general
    // message above. A single bad alias is enough to withhold the database.
    if (!failures.empty() || !problems.empty()) throw UserConfigError(path, failures, problems);
    return database;
}

} // namespace kwarel::cameracreation
