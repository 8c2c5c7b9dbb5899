/*
 * Builds a SensorInfo from the EXIF and XMP metadata of one image. readSensorInfo delegates to
 * readAll, which runs the individual readers in a fixed order: later sources overwrite earlier
 * ones, and the f-number has to be final before the sensitivity formulas use it. Optional keys go
 * through KeyReader, so an absent key usually leaves a default or an empty field. Camera-specific
 * adjustments come last because they alter values that the general readers have filled in.
 */
#include "radiometry/SensorInfoReader.h"

#include "TextParsing.h"
#include "radiometry/Errors.h"
#include "radiometry/SequoiaIrradiance.h"

#include "ioimage/Errors.h"
#include "ioimage/dng/OpcodeList.h"
#include "ioimage/metadata/ExifView.h"

#include <Eigen/QR>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

namespace kwarel::radiometry::optical {
namespace {

using ioimage::metadata::ExifView;

// Largest exponent accepted for the 2-D vignetting polynomial: the matrix is sized from file
// metadata, so a hostile value must not allocate without bound.
constexpr int kMaxVignettingExponent = 32;
constexpr uint32_t kWarpRectilinearOpcode = 41327;  // 0xA16F
// Eight doubles of 8 bytes: six polynomial coefficients, then the center as fractions of width and
// height.
constexpr size_t kWarpRectilinearSize = 64;

// Key reads with the reader's conventions: absent or rejected keys give nothing silently,
// other failures are reported and give nothing.
class KeyReader {
public:
    KeyReader(const ExifView& view, const MessageCallback& messages) : view_(view), messages_(messages) {}

    template <typename T>
    std::optional<T> read(const std::string& key) const
    {
        if (!view_.hasKey(key)) return std::nullopt;
        try {
            return view_.get<T>(key);
        } catch (const ioimage::InvalidExifKey&) {
            return std::nullopt;
        } catch (const std::exception& e) {
            report(messages_, "Unable to read " + key + ": " + e.what());
            return std::nullopt;
        }
    }

    template <typename T>
    std::optional<T> firstOf(std::initializer_list<const char*> keys) const
    {
        // Order is priority: the first key that yields a value wins, and a key that is present but
        // unreadable falls through to the next.
        for (const char* key : keys) {
            if (auto value = read<T>(key)) return value;
        }
        return std::nullopt;
    }

    // Text-list read whose single text, if any, is split into its parts.
    std::optional<std::vector<std::string>> splitTexts(const std::string& key) const
    {
        auto texts = read<std::vector<std::string>>(key);
        // A single text "1,2,3" becomes three parts; a list that already has several entries is
        // left as it is.
        if (texts && texts->size() == 1) texts = splitAt(texts->front(), ',');
        return texts;
    }

    // Any failure gives nothing, without a report.
    std::optional<int> silentInt(const std::string& key) const
    {
        try {
            if (view_.hasKey(key)) return view_.get<int>(key);
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }

private:
    // Both members are references, so the view and the callback must outlive the reader.
    const ExifView& view_;
    const MessageCallback& messages_;
};

// Unlike KeyReader::read, this has no message callback, and failures other than a rejected key
// propagate to the caller.
std::optional<std::string> quietText(const ExifView& view, const std::string& key)
{
    if (!view.hasKey(key)) return std::nullopt;
    try {
        return view.get<std::string>(key);
    } catch (const ioimage::InvalidExifKey&) {
        return std::nullopt;
    }
}

Matrix<int32_t> compactPattern(Matrix<int32_t> pattern)
{
    // A 2 by 2 pattern of four 64s shrinks to a single 64. The size test comes first because an
    // empty pattern has no cell (0, 0) to compare with.
    if (pattern.size() > 0 && (pattern.array() == pattern(0, 0)).all()) {
        Matrix<int32_t> single(1, 1);
        single(0, 0) = pattern(0, 0);
        return single;
    }
    return pattern;
}

void readDarkCurrent(const KeyReader& keys, uint64_t bandCount, SensorInfo& info)
{
    const auto dims = keys.read<std::vector<int>>("Exif.Image.BlackLevelRepeatDim");
    const auto levels = keys.read<std::vector<int>>("Exif.Image.BlackLevel");
    // The dimensions are checked as positive before the unsigned conversion, where a negative
    // value would turn into a huge one.
    if (dims && levels && dims->size() == 2 && (*dims)[0] > 0 && (*dims)[1] > 0) {
        const auto rows = static_cast<uint64_t>((*dims)[0]);
        const auto cols = static_cast<uint64_t>((*dims)[1]);
        // Surplus levels are tolerated, but too few make the whole tag unusable and lead to the
        // XMP fallback. A 2 by 2 pattern with 3 bands needs 12 levels.
        if (levels->size() >= rows * cols * bandCount) {
            for (uint64_t b = 0; b < bandCount; ++b) {
                Matrix<int32_t> pattern(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(cols));
                for (uint64_t i = 0; i < rows * cols; ++i)
                    pattern(static_cast<Eigen::Index>(i / cols), static_cast<Eigen::Index>(i % cols)) =
                        (*levels)[b * rows * cols + i];
                info.darkCurrent.push_back(compactPattern(std::move(pattern)));
            }
            return;
        }
    }
    const auto texts = keys.read<std::vector<std::string>>("Xmp.Camera.BlackCurrent");
    // The fallback needs exactly one text per band, each giving a 1 by 1 pattern; with another
    // count no dark current is added.
    if (texts && texts->size() == bandCount) {
        for (const auto& text : *texts) {
            Matrix<int32_t> single(1, 1);
            single(0, 0) = detail::parseInt(text);
            info.darkCurrent.push_back(single);
        }
    }
}

std::optional<Vignetting> polynomial2d(const KeyReader& keys)
{
    const auto coefficients = keys.read<std::vector<std::string>>("Xmp.Camera.VignettingPolynomial2D");
    const auto names = keys.read<std::vector<std::string>>("Xmp.Camera.VignettingPolynomial2DName");
    // Both keys must hold exactly one text, which is then split at its commas.
    if (!coefficients || !names || coefficients->size() != 1 || names->size() != 1) return std::nullopt;
    const auto coefficientParts = splitAt(coefficients->front(), ',');
    std::vector<int> exponents;
    for (const auto& part : splitAt(names->front(), ',')) exponents.push_back(detail::parseInt(part));
    // Each coefficient needs a pair of exponents, so 3 coefficients require 6.
    if (exponents.size() != 2 * coefficientParts.size()) return std::nullopt;
    const int largest = *std::max_element(exponents.begin(), exponents.end());
    const bool negative = std::any_of(exponents.begin(), exponents.end(), [](int e) { return e < 0; });
    if (negative || largest > kMaxVignettingExponent) return std::nullopt;
    // Terms that are not listed stay zero. Coefficients "0.5,2" with exponents "0,0,1,2" give a 3
    // by 3 matrix with k(0, 0) = 0.5 and k(1, 2) = 2.
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(largest + 1, largest + 1);
    for (size_t i = 0; i < coefficientParts.size(); ++i) {
        const auto value = strictNumber(coefficientParts[i]);
        // One malformed coefficient discards the whole polynomial, which lets readVignetting try
        // its next source.
        if (!value) return std::nullopt;
        k(exponents[2 * i], exponents[2 * i + 1]) = *value;
    }
    return Polynomial2dVignetting{k};
}

std::optional<Vignetting> radialFromXmp(const KeyReader& keys)
{
    const auto polynomial = keys.splitTexts("Xmp.Camera.VignettingPolynomial");
    const auto center = keys.splitTexts("Xmp.Camera.VignettingCenter");
    if (!polynomial || !center || center->size() != 2 || polynomial->size() < 2) return std::nullopt;
    RadialVignetting radial;
    radial.centerX = detail::parseFloat((*center)[0]);
    radial.centerY = detail::parseFloat((*center)[1]);
    radial.coefficients.resize(static_cast<Eigen::Index>(polynomial->size() + 1));
    // The constant term is not part of the metadata and is fixed at 1, so three listed values give
    // four coefficients, with the first listed value multiplying the radius itself.
    radial.coefficients[0] = 1.0f;
    for (size_t i = 0; i < polynomial->size(); ++i)
        radial.coefficients[static_cast<Eigen::Index>(i + 1)] = detail::parseFloat((*polynomial)[i]);
    return radial;
}

double bigEndianDouble(const uint8_t* bytes)
{
    uint64_t bits = 0;
    // Shifting in the first byte as the most significant makes the result independent of the
    // host's byte order: 3F F0 followed by six zero bytes gives 1.0. The caller must provide eight
    // readable bytes.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes[i];
    return std::bit_cast<double>(bits);
}

std::optional<Vignetting> radialFromOpcodes(const ExifView& view, const ImageInfo& image,
                                            const MessageCallback& messages)
{
    std::optional<std::vector<uint8_t>> bytes;
    if (view.hasKey("Exif.Image.OpcodeList3")) bytes = view.getOptionalRawBytes("Exif.Image.OpcodeList3");
    if (!bytes) return std::nullopt;
    try {
        for (const auto& opcode : ioimage::dng::parseOpcodeList(*bytes)) {
            if (opcode.id != kWarpRectilinearOpcode) continue;
            // The first opcode with the right id decides: an unexpected size ends the search, and
            // it also guards the eight reads below.
            if (opcode.parameters.size() != kWarpRectilinearSize) return std::nullopt;
            double d[8];
            for (int i = 0; i < 8; ++i) d[i] = bigEndianDouble(opcode.parameters.data() + 8 * i);
            RadialVignetting radial;
            radial.coefficients.resize(7);
            radial.coefficients[0] = 1.0f;
            for (int i = 0; i < 6; ++i) radial.coefficients[i + 1] = static_cast<float>(d[i]);
            // The center is stored relative to the image: 0.5 at a width of 4000 becomes pixel
            // 2000.
            radial.centerX = static_cast<float>(static_cast<double>(image.width) * d[6]);
            radial.centerY = static_cast<float>(static_cast<double>(image.height) * d[7]);
            return radial;
        }
    } catch (const std::exception& e) {
        // A list that cannot be parsed costs the image its vignetting from this source, not the
        // whole read.
        report(messages, std::string("Error parsing OpCode3: ") + e.what());
    }
    return std::nullopt;
}

void readVignetting(const KeyReader& keys, const ExifView& view, const ImageInfo& image,
                    const MessageCallback& messages, SensorInfo& info)
{
    // The sources are tried in order of preference and the first usable one ends the search. If
    // all fail, info.vignetting keeps its initial value.
    if (auto v = polynomial2d(keys)) {
        info.vignetting = *v;
    } else if (auto r = radialFromXmp(keys)) {
        info.vignetting = *r;
    } else if (auto o = radialFromOpcodes(view, image, messages)) {
        info.vignetting = *o;
    }
}

// Converts an aperture given in 1/32 stops to an f-number, 2^(v / 64). For example, 160 is 5 stops
// and gives 2^2.5, about 5.66.
float canonFNumber(int v)
{
    const int s = v < 0 ? -1 : 1;
    const int a = std::abs(v);
    float f = static_cast<float>(a % 32);
    // Remainders 12 and 20 are rounded codes for one third and two thirds of a stop, so the exact
    // fractions 10.67 and 21.33 replace them.
    if (a % 32 == 12) f = 32.0f / 3.0f;
    if (a % 32 == 20) f = 64.0f / 3.0f;
    const float sum = static_cast<float>(a - a % 32) + f;
    const float product = static_cast<float>(s) * sum * 0.03125f * static_cast<float>(std::numbers::ln2) * 0.5f;
    return static_cast<float>(std::exp(static_cast<double>(product)));
}

void readSequoia(const KeyReader& keys, const ExifView& view, SensorInfo& info)
{
    const bool sequoia = isCamera(view, "Parrot", {"Sequoia"});
    SequoiaCalibration calibration;
    if (sequoia) {
        int major = 0;
        if (const auto note = quietText(view, "Exif.Photo.MakerNote")) {
            const auto parts = splitAt(*note, '.');
            if (parts.size() == 2) {
                major = detail::parseInt(parts[0]);
                detail::parseInt(parts[1]);
            }
        }
        // Major 0 maps to version 1, major 1 to version 2, and other values to 0. A missing note,
        // or one without exactly two parts, leaves major at 0 and therefore also gives version 1.
        calibration.version = major == 0 ? 1 : (major == 1 ? 2 : 0);
    }
    calibration.sensorTemperature = keys.firstOf<float>({"Xmp.Camera.SensorTemperature"}).value_or(0.0f);
    bool modelFound = false;
    if (const auto model = keys.splitTexts("Xmp.Camera.SensorModel"); model && model->size() == 3) {
        const float k1 = detail::parseFloat((*model)[0]);
        const float k2 = detail::parseFloat((*model)[1]);
        float k3 = detail::parseFloat((*model)[2]);
        // Small negative values are treated as zero: -499 becomes 0, while -500 is kept.
        if (k3 < 0 && std::abs(k3) < 500) k3 = 0;
        // This replaces the sensitivity and dark current found earlier, so readSequoia has to run
        // after those readers.
        info.bandSensitivity = {k1};
        Matrix<int32_t> dark(1, 1);
        dark(0, 0) = static_cast<int32_t>(std::round(k2));
        info.darkCurrent = {dark};
        calibration.sensorModelC = k3;
        modelFound = true;
    }
    // A sensor model is enough for any camera, and a Sequoia gets a calibration even without one.
    // The assignment replaces a MicaSense calibration set before it.
    if (modelFound || sequoia) info.cameraCalibration = calibration;
}

void readSunSensor(const KeyReader& keys, SensorInfo& info)
{
    info.sunSensorIrradiance =
        keys.firstOf<std::vector<float>>({"Xmp.Camera.SunSensor", "Xmp.Camera.Irradiance"}).value_or(std::vector<float>{});
    info.sunSensorSensitivity = keys.read<std::vector<float>>("Xmp.Camera.SunSensorSensitivity").value_or(std::vector<float>{});
    info.sunSensorExposureTime = keys.read<float>("Xmp.Camera.SunSensorExposureTime").value_or(0.0f);
    info.directIrradiance = keys.read<std::vector<float>>("Xmp.DLS.DirectIrradiance").value_or(std::vector<float>{});
    info.scatteredIrradiance = keys.read<std::vector<float>>("Xmp.DLS.ScatteredIrradiance").value_or(std::vector<float>{});
    // Without a scale key, the presence of direct irradiance selects 0.01, otherwise 1: a direct
    // value of 120 then becomes 1.2. The choice depends on the list read just above, and the
    // factor applies to all three lists.
    const float scale = keys.read<float>("Xmp.DLS.IrradianceScaleToSIUnits")
                            .value_or(info.directIrradiance.empty() ? 1.0f : 0.01f);
    for (auto* list : {&info.sunSensorIrradiance, &info.directIrradiance, &info.scatteredIrradiance})
        for (float& value : *list) value *= scale;

    const auto pitch = keys.firstOf<float>({"Xmp.Camera.SunSensorPitch", "Xmp.Camera.IrradiancePitch"});
    const auto yaw = keys.firstOf<float>({"Xmp.Camera.SunSensorYaw", "Xmp.Camera.IrradianceYaw"});
    const auto roll = keys.firstOf<float>({"Xmp.Camera.SunSensorRoll", "Xmp.Camera.IrradianceRoll"});
    // The orientation is set when all three angles are present. It is stored as yaw, pitch, roll
    // in radians, which differs from the order of the reads above; 90 degrees becomes about 1.571.
    if (pitch && yaw && roll) {
        const float pi = std::numbers::pi_v<float>;
        info.sunSensorOrientation = std::array<float, 3>{*yaw / 180.0f * pi, *pitch / 180.0f * pi, *roll / 180.0f * pi};
    }
    const auto relative = keys.firstOf<std::vector<float>>(
        {"Xmp.Camera.SunSensorRelativeRotation", "Xmp.Camera.IrradianceRelativeRotation"});
    if (relative && relative->size() == 3)
        info.sunSensorRelativeRotation = std::array<float, 3>{(*relative)[0], (*relative)[1], (*relative)[2]};
}

float polynomialF(const Eigen::VectorXf& c, float x)
{
    float value = 0.0f;
    for (Eigen::Index k = c.size() - 1; k >= 0; --k) value = value * x + c[k];
    return value;
}

// Double-precision counterpart of polynomialF, used for the samples of the refit, where high
// powers of the radius would lose digits in float.
double polynomialD(const Eigen::VectorXf& c, double x)
{
    double value = 0.0;
    for (Eigen::Index k = c.size() - 1; k >= 0; --k) value = value * x + static_cast<double>(c[k]);
    return value;
}

// A DJI radial polynomial that grows towards the corner is a gain: refit its reciprocal.
void refitRadial(RadialVignetting& radial, const ImageInfo& image)
{
    const int64_t w = image.width / 2;
    const int64_t h = image.height / 2;
    // Distance from the middle of the image to a corner, rounded to whole pixels: 4000 by 3000
    // gives 2500.
    const auto r = static_cast<int64_t>(
        std::round(std::sqrt(static_cast<float>(w) * static_cast<float>(w) + static_cast<float>(h) * static_cast<float>(h))));
    // The negated comparison also returns when either value is NaN, leaving the coefficients
    // untouched.
    if (!(polynomialF(radial.coefficients, static_cast<float>(r)) > polynomialF(radial.coefficients, 0.0f))) return;
    const Eigen::Index m = radial.coefficients.size();
    const Eigen::Index n = r + 1;
    // One equation per whole pixel of radius from 0 to r, so r = 2500 gives 2501 rows, with one
    // column per power of the radius.
    Eigen::MatrixXd a(n, m);
    Eigen::VectorXd y(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        y[i] = 1.0 / polynomialD(radial.coefficients, x);
        double power = 1.0;
        for (Eigen::Index j = 0; j < m; ++j, power *= x) a(i, j) = power;
    }
    // The columns hold powers of the radius that differ by many orders of magnitude. Scaling each
    // to unit length keeps the least-squares solve well conditioned.
    const Eigen::VectorXd norms = a.colwise().norm();
    for (Eigen::Index j = 0; j < m; ++j) a.col(j) /= norms[j];
    Eigen::VectorXd solution = a.colPivHouseholderQr().solve(y);
    // The solution belongs to the scaled columns; dividing by the same norms turns it back into
    // coefficients of the plain powers.
    for (Eigen::Index j = 0; j < m; ++j) radial.coefficients[j] = static_cast<float>(solution[j] / norms[j]);
}

SensorInfo readAll(const ExifView& view, const ImageInfo& image, const MessageCallback& messages)
{
    const KeyReader keys(view, messages);
    SensorInfo info;
    info.exposureTime = keys.read<float>("Exif.Photo.ExposureTime").value_or(0.0f);
    // A missing f-number or ISO becomes 1, a neutral factor in the sensitivity formulas below.
    info.fNumber = keys.read<float>("Exif.Photo.FNumber").value_or(1.0f);
    info.iso = keys.firstOf<int>({"Exif.Photo.ISOSpeedRatings", "Exif.Photo.ISOSpeed"}).value_or(1);

    readDarkCurrent(keys, image.bandCount, info);
    info.bandSensitivity = keys.read<std::vector<float>>("Xmp.Camera.BandSensitivity").value_or(std::vector<float>{});

    const auto alpha = keys.read<std::vector<float>>("Xmp.Camera.TransformAlpha");
    const auto beta = keys.read<std::vector<float>>("Xmp.Camera.TransformBeta");
    const auto gamma = keys.read<std::vector<float>>("Xmp.Camera.TransformGamma");
    // All three lists must match the band count, so gammaTransforms ends up either empty or with
    // one entry per band.
    if (alpha && beta && gamma && alpha->size() == image.bandCount && beta->size() == image.bandCount &&
        gamma->size() == image.bandCount) {
        for (uint64_t b = 0; b < image.bandCount; ++b) info.gammaTransforms.push_back({(*alpha)[b], (*beta)[b], (*gamma)[b]});
    }

    const auto color = keys.read<std::vector<float>>("Xmp.Camera.ColorTransform");
    const auto n = static_cast<Eigen::Index>(image.bandCount);
    // Three bands need 9 values. The test on n keeps an empty list from matching an image with no
    // bands.
    if (color && color->size() == image.bandCount * image.bandCount && n > 0)
        info.colorTransform = Eigen::Map<const Matrix<float>>(color->data(), n, n);

    readVignetting(keys, view, image, messages, info);

    // The Canon value overrides the EXIF f-number and must be read before the two formulas below,
    // which square it.
    if (const auto aperture = keys.read<int>("Exif.CanonSi.ApertureValue")) info.fNumber = canonFNumber(*aperture);

    const auto gain = keys.read<float>("Xmp.drone-dji.SensorGain");
    const auto adjustment = keys.read<float>("Xmp.drone-dji.SensorGainAdjustment");
    // With f-number 2, gain 1, ISO 100 and adjustment 1 this gives 4 / 100 * 65535, about 2621.
    if (gain && adjustment)
        info.bandSensitivity = {info.fNumber * info.fNumber * *gain / (static_cast<float>(info.iso) * *adjustment) * 65535.0f};

    const auto micaSense = keys.read<std::vector<float>>("Xmp.MicaSense.RadiometricCalibration");
    // Three finite numbers are required, so a NaN or infinite entry leaves both the sensitivity
    // and the calibration as they were.
    if (micaSense && micaSense->size() == 3 &&
        std::all_of(micaSense->begin(), micaSense->end(), [](float v) { return std::isfinite(v); })) {
        const float fNumberSquared = info.fNumber * info.fNumber;
        // The first value sets the sensitivity: f-number 2 and 0.0001 give 4 / (0.01 * pi), about
        // 127.3. The other two go into the calibration.
        info.bandSensitivity = {static_cast<float>(static_cast<double>(fNumberSquared) /
                                                   (static_cast<double>((*micaSense)[0]) * 100.0 * std::numbers::pi))};
        info.cameraCalibration = MicaSenseCalibration{(*micaSense)[1], (*micaSense)[2]};
    }

    readSequoia(keys, view, info);
    readSunSensor(keys, info);
    if (isCamera(view, "Parrot", {"Sequoia"})) readSequoiaIrradianceCalibration(view, info);

    // The flag is stored as 1 for yes and 2 for no; an unreadable key leaves the initial value, so
    // it stays distinct from an explicit zero.
    if (const auto normalized = keys.silentInt("Xmp.Camera.IsNormalized")) info.isNormalized = *normalized != 0 ? 1 : 2;
    // Maps 0 to 1, 2 to 3, and any other number to 2.
    if (const auto picture = keys.silentInt("Xmp.Camera.CalibrationPicture"))
        info.calibrationPicture = *picture == 0 ? 1 : (*picture == 2 ? 3 : 2);

    if (isCamera(view, "DJI", {})) {
        // Has to follow readVignetting, and applies when the vignetting is radial; the
        // two-dimensional polynomial is left alone.
        if (auto* radial = std::get_if<RadialVignetting>(&info.vignetting)) refitRadial(*radial, image);
    }
    if (isCamera(view, "DJI", {"FC6360"}) || isCamera(view, "MicaSense", {})) {
        // The sensitivity and exposure time read earlier are dropped for these cameras, while the
        // irradiance lists keep their scaled values.
        info.sunSensorSensitivity.clear();
        info.sunSensorExposureTime = 0.0f;
    }
    return info;
}

} // namespace

bool isCamera(const ExifView& view, const std::string& make, const std::vector<std::string>& models)
{
    const auto foundMake = quietText(view, "Exif.Image.Make");
    const auto foundModel = quietText(view, "Exif.Image.Model");
    // Make and model must both be present, even when an empty model list accepts any model. The
    // comparison is exact, including case.
    if (!foundMake || !foundModel || *foundMake != make) return false;
    return models.empty() || std::find(models.begin(), models.end(), *foundModel) != models.end();
}

SensorInfo readSensorInfo(const ExifView& view, const ImageInfo& info, const MessageCallback& messages)
{
    try {
        return readAll(view, info, messages);
    } catch (const ioimage::Exception& e) {
        // Errors from the image library are turned into this module's own Error with the same
        // message; other exception types pass through unchanged.
        throw Error(e.what());
    }
}

} // namespace kwarel::radiometry::optical
