/*
 * Copies camera tags from a metadata view into image::Metadata and writes a smaller set of XMP
 * fields back. The parse functions pass each key to a reader that looks it up and converts it
 * through one shared helper, then assigns the result to the member, so a field whose key is absent
 * keeps the value it had before the call. Readers differ in what an unexpected error does: some
 * log a warning and go on, others let it reach the caller and end the parse with the earlier
 * fields already set. Some steps depend on a field read just before, such as the resolution unit
 * or the dewarp flag, so their order matters. The writer uses the same key names as the XMP
 * parser, which lets band names, wavelengths and acquisition data be read back.
 */
#include "ExifParser.h"

#include "ioimage/Errors.h"
#include "utils/Log.h"
#include "utils/Numbers.h"
#include "utils/TimeText.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corv::imageio {

using View = ExifParser::View;

namespace {

// The view's value of `key` converted to T; nothing when the key is absent or its value does not
// convert. Other errors of the view pass through.
template <class T>
std::optional<T> value(const View& view, const std::string& key)
{
    // Asked outside the try block, so any error from the lookup itself reaches the caller.
    if (!view.hasKey(key))
        return std::nullopt;
    try {
        return view.get<T>(key);
    } catch (const kwarel::ioimage::InvalidExifKey&) {
        // A bad key or a value of the wrong format counts as absent, without a log line. Callers
        // therefore can't tell a missing tag from an unconvertible one, and in both cases leave
        // their member alone.
        return std::nullopt;
    } catch (const kwarel::ioimage::InvalidExifKeyFormat&) {
        return std::nullopt;
    }
}

} // namespace

// T is the type asked of the view and M the type of the member, joined by a static_cast; this is
// how a string can land in a std::optional<std::string>. The member is written only after a
// successful conversion, and any other std::exception is logged and dropped, so one bad tag
// doesn't stop the parse.
template <class T, class M>
void ExifParser::getValue(const View& view, M& member, const std::string& key)
{
    try {
        if (auto v = value<T>(view, key))
            member = static_cast<M>(*v);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag " << key << ":\n" << e.what();
    }
}

// Differs from getValue only in lacking the catch: a missing or unconvertible key is still passed
// over quietly, while any other error of the view leaves through parseExifData or parseXmpData and
// skips the fields after it.
template <class T, class M>
void ExifParser::getValueOrThrow(const View& view, M& member, const std::string& key)
{
    if (auto v = value<T>(view, key))
        member = static_cast<M>(*v);
}

// The order of `keys` is the order of preference. With "" under the first key and "A12" under the
// second, nonEmpty rejects the first and the member becomes "A12". If no key gives an accepted
// value, the member is left as it was.
template <class T, class M>
void ExifParser::getFirstNonEmptyValue(const View& view, M& member, const std::vector<std::string>& keys,
                                       const std::function<bool(const T&)>& valid)
{
    for (const auto& key : keys) {
        // The try block sits inside the loop so that an error on one key still lets the later keys
        // be tried.
        try {
            auto v = value<T>(view, key);
            if (v && valid(*v)) {
                member = static_cast<M>(*v);
                return;
            }
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag " << key << ":\n" << e.what();
        }
    }
}

namespace {

// The value truncated toward zero when an int holds it; a tag's value of any size must not be
// converted beyond that range.
std::optional<std::int32_t> wholeNumber(double value)
{
    // The limits are one step outside the int range and exclusive because the cast drops the
    // fraction: 2147483647.9 still becomes 2147483647, while 2147483648.0 is refused. Written as a
    // negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool nonEmpty(const std::string& s) { return !s.empty(); }
// Accepts zero as well, since a yaw, pitch, roll or accuracy of 0 is a legitimate reading; the
// first key that converts wins.
bool anyDouble(const double&) { return true; }
// The whole text matches ".*[a-zA-Z].*": one line holding at least one ASCII letter (cameras fill
// the field with blanks or zero bytes). A scan instead of a regular expression, as the text comes
// from the file.
bool namesSomething(const std::string& s)
{
    bool letter = false;
    for (const char c : s) {
        // A line break anywhere rejects the text, even after a letter has been found, so the scan
        // can stop here.
        if (c == '\n' || c == '\r') return false;
        letter = letter || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return letter;
}

} // namespace

// Keeps the parts as text, with a single space between them: "47/1", "30/1" and "0/1" become "47/1
// 30/1 0/1". Nothing is computed from the fractions here. A key holding an empty list sets the
// member to an empty string, unlike an absent key.
void ExifParser::getJoinedValue(const View& view, std::string& member, const std::string& key)
{
    try {
        if (auto parts = value<std::vector<std::string>>(view, key)) {
            std::string joined;
            for (std::size_t i = 0; i < parts->size(); ++i) {
                if (i > 0) joined += ' ';
                joined += (*parts)[i];
            }
            member = joined;
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag " << key << ":\n" << e.what();
    }
}

void ExifParser::getWavelengths(const View& view, std::vector<std::int32_t>& member, const std::string& key)
{
    try {
        // The key's list replaces what an earlier source (the colour interpretations of a raster)
        // put there. Appended, a one-band 720 nm raster would read back as two wavelengths, and
        // the band would be typed from the wrong one.
        if (auto values = value<std::vector<float>>(view, key)) {
            // Collected apart from the member, so that a bad entry late in the list leaves the
            // earlier source's wavelengths whole instead of half replaced.
            std::vector<std::int32_t> list;
            for (float v : *values) {
                // Negative values become 0 and the others round to the nearest integer: 717.6
                // gives 718 and -3 gives 0. NaN is not below zero, so it passes the clamp and is
                // caught by wholeNumber.
                const auto nanometres = wholeNumber(std::round(v < 0.0f ? 0.0f : v));
                // NaN or a value beyond 32 bits has no integer to round to (the conversion is
                // undefined and gave the band a garbage wavelength): the tag is left unread.
                if (!nanometres) {
                    CORV_LOG(corv::log::Warning) << "Ignoring exif tag " << key << ": a wavelength out of range";
                    return;
                }
                list.push_back(*nanometres);
            }
            member = std::move(list);
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag " << key << ":\n" << e.what();
    }
}

namespace {

// Turns a count of pixels per unit into pixels per millimetre by dividing by the unit's length in
// millimetres. 5080 with unit 2 (inch), 2000 with unit 3 (centimetre) and 0.2 with unit 5
// (micrometre) all give 200. Unit 1 is treated as inches, and any other number leaves the value as
// it is, taken to be per millimetre already.
double toPixelsPerMillimetre(double resolution, int unit)
{
    switch (unit) {
    case 1:
    case 2: return resolution / 25.4;
    case 3: return resolution / 10.0;
    case 5: return resolution / 0.001;
    default: return resolution;
    }
}

std::string decimalList(const std::vector<std::int32_t>& values, std::vector<std::string>& out)
{
    // Cleared first because writeXmpData reuses one buffer for several lists; without it the
    // widths would be written after the central wavelengths.
    out.clear();
    for (auto v : values)
        out.push_back(std::to_string(v));
    return {};
}

} // namespace

namespace exif {

void parseExifData(const View& view, image::Metadata& r)
{
    ExifParser::getValue<std::string>(view, r.make, "Exif.Image.Make");
    ExifParser::getValue<std::string>(view, r.model, "Exif.Image.Model");
    ExifParser::getValue<std::string>(view, r.software, "Exif.Image.Software");
    ExifParser::getFirstNonEmptyValue<std::string>(view, r.serialNumber, {"Exif.Photo.BodySerialNumber", "Exif.Image.CameraSerialNumber"},
                           nonEmpty);
    // Stays 1, and so converts as inches, when the file has no unit tag.
    int unit = 1;
    ExifParser::getValueOrThrow<int>(view, unit, "Exif.Photo.FocalPlaneResolutionUnit");
    float xResolution = 0.0f;
    float yResolution = 0.0f;
    // The flags record that a tag was really read. Only then is the member assigned, so a missing
    // axis neither becomes 0 nor has an earlier value scaled a second time.
    bool hasX = false;
    bool hasY = false;
    try {
        if (auto v = value<float>(view, "Exif.Photo.FocalPlaneXResolution")) {
            xResolution = *v;
            hasX = true;
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag Exif.Photo.FocalPlaneXResolution:\n" << e.what();
    }
    try {
        if (auto v = value<float>(view, "Exif.Photo.FocalPlaneYResolution")) {
            yResolution = *v;
            hasY = true;
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag Exif.Photo.FocalPlaneYResolution:\n" << e.what();
    }
    // Converted only here, once the unit and both raw values are known, as the unit applies to the
    // two axes alike.
    if (hasX) r.focalPlaneXResolution = toPixelsPerMillimetre(xResolution, unit);
    if (hasY) r.focalPlaneYResolution = toPixelsPerMillimetre(yResolution, unit);
    ExifParser::getValue<double>(view, r.focalLength, "Exif.Photo.FocalLength");
    ExifParser::getValue<double>(view, r.focalLength35mm, "Exif.Photo.FocalLengthIn35mmFilm");
    // Preference runs from the moment of exposure to the moment of digitizing, and last to the
    // file's general date, which software may change on editing.
    ExifParser::getFirstNonEmptyValue<std::string>(view, r.captureDateTime,
                           {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"},
                           nonEmpty);
    ExifParser::getValue<std::string>(view, r.gpsLatitudeRef, "Exif.GPSInfo.GPSLatitudeRef");
    ExifParser::getJoinedValue(view, r.gpsLatitude, "Exif.GPSInfo.GPSLatitude");
    ExifParser::getValue<std::string>(view, r.gpsLongitudeRef, "Exif.GPSInfo.GPSLongitudeRef");
    ExifParser::getJoinedValue(view, r.gpsLongitude, "Exif.GPSInfo.GPSLongitude");
    ExifParser::getJoinedValue(view, r.gpsAltitudeRef, "Exif.GPSInfo.GPSAltitudeRef");
    ExifParser::getValue<double>(view, r.gpsAltitude, "Exif.GPSInfo.GPSAltitude");
    ExifParser::getValue<std::string>(view, r.gpsMapDatum, "Exif.GPSInfo.GPSMapDatum");
    std::string dateStamp;
    ExifParser::getValue<std::string>(view, dateStamp, "Exif.GPSInfo.GPSDateStamp");
    // The time stamp holds only a time of day, so without a date it is not looked at and
    // gpsTimeUtc keeps its value.
    if (!dateStamp.empty()) {
        try {
            if (auto time = value<std::vector<float>>(view, "Exif.GPSInfo.GPSTimeStamp")) {
                // Needs exactly three parts, each within the int range; fractions are cut, so 59.9
                // seconds count as 59. A time stamp that is present but fails this sets gpsTimeUtc
                // to 0, whereas an absent one leaves it untouched.
                const auto hour = time->size() == 3 ? wholeNumber((*time)[0]) : std::nullopt;
                const auto minute = time->size() == 3 ? wholeNumber((*time)[1]) : std::nullopt;
                const auto second = time->size() == 3 ? wholeNumber((*time)[2]) : std::nullopt;
                if (hour && minute && second)
                    r.gpsTimeUtc = utils::parseExifDateAndTime(dateStamp, *hour, *minute, *second);
                else
                    r.gpsTimeUtc = 0;
            }
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Warning) << "Couldn't retrieve exif tag Exif.GPSInfo.GPSTimeStamp:\n" << e.what();
        }
    }
    // Uses namesSomething instead of nonEmpty, so a standard tag filled with blanks gives way to
    // the maker-specific ones.
    ExifParser::getFirstNonEmptyValue<std::string>(view, r.lensModel,
                           {"Exif.Photo.LensModel", "Exif.Canon.LensModel", "Exif.OlympusEq.LensModel"},
                           namesSomething);
}

void parseXmpData(const View& view, image::Metadata& r)
{
    ExifParser::getFirstNonEmptyValue<std::string>(view, r.captureId,
                           {"Xmp.Camera.CaptureUUID", "Xmp.MicaSense.CaptureId", "Xmp.drone-dji.CaptureUUID"}, nonEmpty);
    ExifParser::getValue<std::string>(view, r.flightId, "Xmp.Camera.FlightUUID");
    ExifParser::getValueOrThrow<std::vector<std::string>>(view, r.bandNames, "Xmp.Camera.BandName");
    ExifParser::getWavelengths(view, r.centralWavelengths, "Xmp.Camera.CentralWavelength");
    ExifParser::getWavelengths(view, r.wavelengthFwhms, "Xmp.Camera.WavelengthFWHM");
    ExifParser::getValue<int>(view, r.accurateDownscale, "Xmp.Camera.AccurateDownscale");
    // Irradiance angles come before the plain camera angles, and the gimbal's angles are the last
    // resort. Each angle is searched by itself, so the three may come from different key families.
    ExifParser::getFirstNonEmptyValue<double>(view, r.yaw, {"Xmp.Camera.IrradianceYaw", "Xmp.Camera.Yaw", "Xmp.drone-dji.GimbalYawDegree"},
                      anyDouble);
    ExifParser::getFirstNonEmptyValue<double>(view, r.pitch,
                      {"Xmp.Camera.IrradiancePitch", "Xmp.Camera.Pitch", "Xmp.drone-dji.GimbalPitchDegree"}, anyDouble);
    ExifParser::getFirstNonEmptyValue<double>(view, r.roll, {"Xmp.Camera.IrradianceRoll", "Xmp.Camera.Roll", "Xmp.drone-dji.GimbalRollDegree"},
                      anyDouble);
    ExifParser::getValue<std::string>(view, r.rigName, "Xmp.Camera.RigName");
    ExifParser::getValue<int>(view, r.rigCameraIndex, "Xmp.Camera.RigCameraIndex");
    ExifParser::getValueOrThrow<std::vector<double>>(view, r.rigRelatives, "Xmp.Camera.RigRelatives");
    ExifParser::getValueOrThrow<std::vector<double>>(view, r.principalPoint, "Xmp.Camera.PrincipalPoint");
    ExifParser::getValue<double>(view, r.perspectiveFocalLength, "Xmp.Camera.PerspectiveFocalLength");
    ExifParser::getValue<std::string>(view, r.perspectiveFocalLengthUnits, "Xmp.Camera.PerspectiveFocalLengthUnits");
    ExifParser::getValue<std::string>(view, r.modelType, "Xmp.Camera.ModelType");
    ExifParser::getValueOrThrow<std::vector<double>>(view, r.fisheyeAffineMatrix, "Xmp.Camera.FisheyeAffineMatrix");
    ExifParser::getValueOrThrow<std::vector<double>>(view, r.fisheyePolynomial, "Xmp.Camera.FisheyePolynomial");
    ExifParser::getValueOrThrow<std::vector<double>>(view, r.perspectiveDistortion, "Xmp.Camera.PerspectiveDistortion");
    ExifParser::getValue<std::string>(view, r.dewarpData, "Xmp.drone-dji.DewarpData");
    ExifParser::getValue<std::string>(view, r.dewarpFlag, "Xmp.drone-dji.DewarpFlag");
    // Must follow the reading of dewarpFlag. The calibrated values are taken only when the flag is
    // exactly "1"; otherwise those members keep what they had.
    if (r.dewarpFlag == "1") {
        ExifParser::getValueOrThrow<float>(view, r.calibratedFocalLength, "Xmp.drone-dji.CalibratedFocalLength");
        ExifParser::getValueOrThrow<float>(view, r.calibratedOpticalCenterX, "Xmp.drone-dji.CalibratedOpticalCenterX");
        ExifParser::getValueOrThrow<float>(view, r.calibratedOpticalCenterY, "Xmp.drone-dji.CalibratedOpticalCenterY");
    }
    auto& t = r.tiffMetadata;
    ExifParser::getValueOrThrow<std::vector<std::string>>(view, t.radiometricCorrections, "Xmp.kwarel.RadiometricCorrection");
    // An optional tells an absent tag from an empty text, so the parser runs only on a tag that
    // exists and acquisitionTimeUtc is not overwritten otherwise.
    std::optional<std::string> utc;
    ExifParser::getValue<std::string>(view, utc, "Xmp.kwarel.AcquisitionDateTimeUTC");
    if (utc)
        t.acquisitionTimeUtc = utils::parseTime(*utc, "%Y:%m:%d %T", true);
    ExifParser::getValueOrThrow<float>(view, t.acquisitionDuration, "Xmp.Camera.AcquisitionDuration");
    ExifParser::getValue<std::string>(view, t.acquisitionDateTimeUnknownZone, "Xmp.kwarel.AcquisitionDateTimeUnknownZone");
    ExifParser::getValueOrThrow<std::vector<std::string>>(view, t.manufacturerAndModel, "Xmp.kwarel.ManufacturerAndModel");
    // One horizontal accuracy key serves both longitude and latitude, whereas the RTK keys hold a
    // separate deviation for each, which is why the two searches differ only in their middle key.
    ExifParser::getFirstNonEmptyValue<double>(view, r.gpsLongitudeAccuracy,
                      {"Xmp.Camera.GPSXYAccuracy", "Xmp.drone-dji.RtkStdLon", "Xmp.sensefly.GPSXYAccuracy"}, anyDouble);
    ExifParser::getFirstNonEmptyValue<double>(view, r.gpsLatitudeAccuracy,
                      {"Xmp.Camera.GPSXYAccuracy", "Xmp.drone-dji.RtkStdLat", "Xmp.sensefly.GPSXYAccuracy"}, anyDouble);
    ExifParser::getFirstNonEmptyValue<double>(view, r.gpsAltitudeAccuracy,
                      {"Xmp.Camera.GPSZAccuracy", "Xmp.drone-dji.RtkStdHgt", "Xmp.sensefly.GPSZAccuracy"}, anyDouble);
}

// Sets keys only for fields that hold something; for an empty field the view is not touched, so a
// key already in it stays. Wavelengths go out as decimal text, one list entry per value.
void writeXmpData(const image::Metadata& r, View& view)
{
    std::vector<std::string> texts;
    if (!r.bandNames.empty())
        view.setXmpList("Xmp.Camera.BandName", r.bandNames);
    if (!r.centralWavelengths.empty()) {
        decimalList(r.centralWavelengths, texts);
        view.setXmpList("Xmp.Camera.CentralWavelength", texts);
    }
    if (!r.wavelengthFwhms.empty()) {
        decimalList(r.wavelengthFwhms, texts);
        view.setXmpList("Xmp.Camera.WavelengthFWHM", texts);
    }
    const auto& t = r.tiffMetadata;
    // A single correction is written as plain text and several as a list, under the same key.
    if (t.radiometricCorrections.size() == 1)
        view.setXmpText("Xmp.kwarel.RadiometricCorrection", t.radiometricCorrections.front());
    else if (t.radiometricCorrections.size() > 1)
        view.setXmpList("Xmp.kwarel.RadiometricCorrection", t.radiometricCorrections);
    // "%f" in the classic locale: a decimal-comma C locale wrote "0,004000", which reads back as no
    // duration.
    const std::string duration = utils::classicFixed(static_cast<double>(t.acquisitionDuration), 6);
    // A duration is written only beside a time. A UTC time above zero wins over the text of
    // unknown zone, so at most one of the two time keys is set, and with neither the duration is
    // left out as well.
    if (t.acquisitionTimeUtc > 0) {
        view.setXmpText("Xmp.Camera.AcquisitionDuration", duration);
        view.setXmpText("Xmp.kwarel.AcquisitionDateTimeUTC", utils::formatExifTime(t.acquisitionTimeUtc, true));
    } else if (!t.acquisitionDateTimeUnknownZone.empty()) {
        view.setXmpText("Xmp.Camera.AcquisitionDuration", duration);
        view.setXmpText("Xmp.kwarel.AcquisitionDateTimeUnknownZone", t.acquisitionDateTimeUnknownZone);
    }
    if (!t.manufacturerAndModel.empty())
        view.setXmpList("Xmp.kwarel.ManufacturerAndModel", t.manufacturerAndModel);
}

} // namespace exif

} // namespace corv::imageio
