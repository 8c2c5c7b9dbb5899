/*
 * Builds the metadata of one page of a multi-page image, with helpers that turn decimal text into
 * rational text and hash pixel bytes. pageMetadata first fills the page's Exif, for a TIFF by
 * moving the page's own group to Exif.Image, then passes the XMP entries through splitPageXmp.
 * That step keeps the page's item of a per-band sequence, turns some camera sequences into Exif
 * tags and copies the rest. The Exif has to be filled first, because the XMP step replaces and
 * erases tags in it.
 */
#include "ioimage/metadata/PageMetadata.h"

#include "utils/Strings.h"

#include "ExifViewAccess.h"
#include "NumberText.h"
#include "XmpRegistry.h"

#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace kwarel::ioimage::metadata {
namespace {

// Sequences with one item per page: splitPageXmp keeps the page's item as a sequence of one, where
// the keys of perBandTextKeys become plain text.
const std::vector<std::string>& perBandSequenceKeys()
{
    static const std::vector<std::string> keys = {
        "Xmp.Camera.BandName", "Xmp.Camera.CentralWavelength", "Xmp.Camera.WavelengthFWHM",
        "Xmp.Camera.BandSensitivity", "Xmp.Camera.BlackCurrent", "Xmp.Camera.VignettingPolynomial",
        "Xmp.Camera.VignettingCenter", "Xmp.Camera.VignettingPolynomial2D", "Xmp.Camera.VignettingPolynomial2DName",
        "Xmp.Camera.ReflectArea", "Xmp.Camera.Albedo", "Xmp.Camera.SensorTemperature", "Xmp.Camera.SunSensor",
        "Xmp.Camera.SunSensorExposureTime", "Xmp.Camera.SunSensorSensitivity", "Xmp.Airinov.BandName",
        "Xmp.Airinov.CentralWavelength", "Xmp.Airinov.BandSensitivity", "Xmp.Camera.CalibA", "Xmp.Camera.CalibB",
        "Xmp.Airinov.CalibA", "Xmp.Airinov.calibA", "Xmp.Airinov.CalibB", "Xmp.Airinov.calibB",
        "Xmp.sensefly.BandName", "Xmp.sensefly.CentralWavelength", "Xmp.sensefly.BandSensitivity"};
    return keys;
}

const std::vector<std::string>& perBandTextKeys()
{
    static const std::vector<std::string> keys = {
        "Xmp.Camera.RigRelatives", "Xmp.Camera.ModelType", "Xmp.Camera.PrincipalPoint",
        "Xmp.Camera.PerspectiveFocalLength", "Xmp.Camera.PerspectiveDistortion", "Xmp.Camera.FisheyeAffineMatrix",
        "Xmp.Camera.FisheyeAffineSymmetric", "Xmp.Camera.FisheyePolynomial"};
    return keys;
}

bool contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Replaces the value when the key exists, since ExifData::add does not look for duplicates and
// would leave two entries under one key.
void setExif(Exiv2::ExifData& exif, const std::string& key, const Exiv2::Value& value)
{
    const Exiv2::ExifKey exifKey(key);
    auto it = exif.findKey(exifKey);
    if (it != exif.end())
        it->setValue(&value);
    else
        exif.add(exifKey, &value);
}

void erase(Exiv2::ExifData& exif, const std::string& key)
{
    auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it != exif.end()) exif.erase(it);
}

// An unsigned rational read from the text, or nothing: an entry without components is never
// written, since the page's file would then carry a tag that Exif readers refuse.
std::optional<Exiv2::URationalValue> unsignedRational(const std::string& text)
{
    // Stream extraction would wrap a negative numerator into a huge unsigned one.
    if (text.empty() || text.front() == '-') return std::nullopt;
    Exiv2::URationalValue value;
    if (value.read(text) != 0 || value.count() == 0) return std::nullopt;
    return value;
}

} // namespace

// The trailing dot matters to remapPageExif: without it the prefix of page 0 would also match
// "Exif.Image2.", the group of page 2.
std::string pageGroupPrefix(uint32_t page)
{
    if (page == 0) return "Exif.Image.";
    if (page == 1) return "Exif.Thumbnail.";
    return "Exif.Image" + std::to_string(page) + ".";
}

// Moves the page's group to Exif.Image and drops the groups of the other pages; entries outside
// these groups, such as Exif.Photo, are copied for whichever page is asked. For page 2,
// "Exif.Image2.Make" becomes "Exif.Image.Make" and the source's own "Exif.Image.Make" is left out.
void remapPageExif(const ExifView& source, uint32_t page, Exiv2::ExifData& target)
{
    const std::string prefix = pageGroupPrefix(page);
    for (const auto& datum : ExifViewAccess::exifData(source)) {
        const std::string key = datum.key();
        if (key.rfind(prefix, 0) == 0)
            target["Exif.Image." + key.substr(prefix.size())] = datum.value();
        else if (key.rfind("Exif.Image", 0) == 0 || key.rfind("Exif.Thumbnail", 0) == 0)
            continue;
        else
            target.add(datum);
    }
}

// Returns true when the entry is one of the three camera sequences handled here, even if the page
// has no item or the number is unreadable; splitPageXmp then leaves the entry out of the page's
// XMP. On false it copies the entry unchanged.
bool convertCameraXmpToExif(const Exiv2::Xmpdatum& entry, uint32_t page, Exiv2::ExifData& target)
{
    if (entry.typeId() != Exiv2::xmpSeq) return false;
    const std::string key = entry.key();
    const long items = entry.count();
    if (key == "Xmp.Camera.ExposureTimes") {
        if (page < static_cast<uint32_t>(items)) {
            if (const auto value = unsignedRational(decimalToRational(entry.toString(page)))) {
                setExif(target, "Exif.Photo.ExposureTime", *value);
                // The same tag may have been copied into Exif.Image from the source; erasing it
                // leaves the page's own exposure time as the one to read.
                erase(target, "Exif.Image.ExposureTime");
            }
        }
        return true;
    }
    if (key == "Xmp.Camera.FocalLength") {
        if (page < static_cast<uint32_t>(items)) {
            // Decimal texts ("4.5") are taken as the exposure times are: read as a rational text
            // only, they would leave the page without its focal length.
            if (const auto value = unsignedRational(decimalToRational(entry.toString(page)))) {
                setExif(target, "Exif.Image.FocalLength", *value);
                setExif(target, "Exif.Photo.FocalLength", *value);
                erase(target, "Exif.Photo.FocalLengthIn35mmFilm");
            }
        }
        return true;
    }
    if (key == "Xmp.Camera.ThermalFocalPlaneResolution") {
        // Only page 0 gets the resolution; for other pages the entry is dropped.
        if (page == 0) {
            // toString joins the items with ", ", so a sequence of two items and a single "x,y"
            // item split alike; decimalToRational trims the blank left over. A lone value serves
            // both axes.
            auto parts = corv::utils::splitAtAny(entry.toString(), ",");
            if (parts.size() == 1) parts.push_back(parts[0]);
            if (parts.size() == 2) {
                const auto x = unsignedRational(decimalToRational(parts[0]));
                const auto y = unsignedRational(decimalToRational(parts[1]));
                if (x && y) {
                    setExif(target, "Exif.Photo.FocalPlaneXResolution", *x);
                    setExif(target, "Exif.Photo.FocalPlaneYResolution", *y);
                    Exiv2::UShortValue unit;
                    unit.value_.push_back(4);  // millimetres
                    setExif(target, "Exif.Photo.FocalPlaneResolutionUnit", unit);
                }
            }
        }
        return true;
    }
    return false;
}

void splitPageXmp(const Exiv2::XmpData& source, uint32_t page, ExifView& target)
{
    // pageMetadata already holds one of these when it calls this function, so the type has to
    // allow nesting on one thread.
    XmpRegistryLock lock;
    for (const auto& entry : source) {
        const std::string key = entry.key();
        const bool sequenceKey = contains(perBandSequenceKeys(), key);
        const bool textKey = contains(perBandTextKeys(), key);
        if ((sequenceKey || textKey) && entry.typeId() == Exiv2::xmpSeq) {
            // A sequence too short for the page, or a blank item, gives the page no entry at all.
            if (page >= static_cast<uint32_t>(entry.count())) continue;
            const std::string item = trimmed(entry.toString(page));
            if (item.empty()) continue;
            if (sequenceKey) {
                Exiv2::XmpArrayValue value(Exiv2::xmpSeq);
                value.read(item);
                ExifViewAccess::xmpData(target).add(Exiv2::XmpKey(key), &value);
            } else {
                Exiv2::XmpTextValue value(item);
                ExifViewAccess::xmpData(target).add(Exiv2::XmpKey(key), &value);
            }
            continue;
        }
        if (!convertCameraXmpToExif(entry, page, ExifViewAccess::exifData(target))) ExifViewAccess::xmpData(target).add(entry);
    }
}

ExifView pageMetadata(const ExifView& view, uint32_t page)
{
    XmpRegistryLock lock;
    ExifView result = emptyMetadata();
    ExifViewAccess::setTiff(result, ExifViewAccess::isTiff(view));
    if (ExifViewAccess::isTiff(view))
        remapPageExif(view, page, ExifViewAccess::exifData(result));
    else
        ExifViewAccess::exifData(result) = ExifViewAccess::exifData(view);
    splitPageXmp(ExifViewAccess::xmpData(view), page, result);
    return result;
}

// Gives "numerator/denominator" text without passing through floating point, or an empty string
// when the text is no number or its exponent falls outside the accepted range. "12/5" comes back
// as it is, "4.5" gives "45/10", "1e-3" gives "1/1000" and "-2.5e1" gives "-25/1".
std::string decimalToRational(const std::string& input)
{
    const std::string text = trimmed(input);
    if (text::RationalPattern.match(text)) return text;
    const auto decimal = text::scanDecimal(text);
    if (!decimal) return {};
    const std::string digits = std::string(decimal->integerDigits) + std::string(decimal->fractionDigits);
    const size_t fraction = decimal->fractionDigits.size();
    // The text matches "^(\d+)\.?(\d*)$" when it is unsigned, has integer digits and no exponent (a
    // scan in place of a regular expression, as the text comes from the file): the digits over the
    // power of ten, whatever its size.
    if (decimal->sign == 0 && !decimal->integerDigits.empty() && !decimal->exponent)
        return digits + "/1" + std::string(fraction, '0');
    // Other finite decimals ('.5', '1e-3', negatives) get the same digit-for-digit form.
    if (digits.empty()) return {};
    // digits holds the number without its point, so each fraction digit lowers the exponent by
    // one: "-2.5e1" starts at -1 and ends at 0.
    long exponent = -static_cast<long>(fraction);
    if (decimal->exponent) {
        std::string_view e = *decimal->exponent;
        const bool negative = e.front() == '-';
        if (e.front() == '+' || e.front() == '-') e.remove_prefix(1);
        long value = 0;
        for (const char c : e) {
            value = value * 10 + (c - '0');
            // Stopping here also keeps value from overflowing on a long run of exponent digits.
            if (value > 1000000) return {};  // far beyond what the form below accepts
        }
        exponent += negative ? -value : value;
    }
    if (exponent > 18 || exponent < -18) return {};
    const std::string sign = decimal->sign == '-' ? "-" : "";
    if (exponent >= 0) return sign + digits + std::string(static_cast<size_t>(exponent), '0') + "/1";
    return sign + digits + "/1" + std::string(static_cast<size_t>(-exponent), '0');
}

// Hashes the pixel buffer alone, so images with equal bytes but different sizes or types get the
// same value.
uint64_t contentHash(const Image& image)
{
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    XXH3_64bits_update(state, image.buffer().data(), static_cast<size_t>(image.buffer().length()));
    const XXH64_hash_t hash = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    // The canonical form is big-endian, so the result has the same bytes in memory on every
    // platform, though not the same integer value: on a little-endian machine it is the
    // byte-swapped hash.
    XXH64_canonical_t canonical;
    XXH64_canonicalFromHash(&canonical, hash);
    uint64_t value = 0;
    std::memcpy(&value, canonical.digest, sizeof value);
    return value;
}

} // namespace kwarel::ioimage::metadata
