/*
 * Scales image bands in place to take out exposure, sensitivity and illumination, with one
 * corrector for an effect or a camera kind. Data sources are visited first; the visits store
 * exposure numbers, flags and pointers into those sources, and apply() then works from that state,
 * so the sources have to outlive it. The camera correctors use cameraResponse() or a variant of
 * its formula and take out the image scale in the same factor. Data that is missing or does not
 * fit the bands ends in an exception, from apply() or already from a visit.
 */
#include "radiometry/Correctors.h"

#include "radiometry/Errors.h"
#include "radiometry/MatrixZoom.h"

#include "ioimage/PixelType.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace kwarel::radiometry::optical::corrector {
namespace {

const char* const kOpticalContext = "Correcting for optical effects";

// The outputs follow the argument order of cameraResponse(). All three are double, so the compiler
// would not notice two of them swapped.
void readExposure(const SensorInfo& info, double& n, double& t, double& g)
{
    n = info.fNumber;
    t = info.exposureTime;
    g = info.iso;
}

} // namespace

// Falls back to 1.0 for all n bands when the length is wrong or a single entry is zero, negative
// or not finite. The list is taken whole or not at all: {2, 0} for two bands gives {1, 1}, not {2,
// 1}.
std::vector<double> sensitivities(const std::vector<float>& bandSensitivity, size_t n)
{
    const bool usable = bandSensitivity.size() == n &&
                        std::all_of(bandSensitivity.begin(), bandSensitivity.end(),
                                    [](float s) { return std::isfinite(s) && s > 0; });
    if (!usable) return std::vector<double>(n, 1.0);
    return {bandSensitivity.begin(), bandSensitivity.end()};
}

// The divisor must not be 0. With f-number 2, exposure time 0.01, iso 100 and sensitivity 1 the
// factor is 4 / 1 = 4; doubling the exposure time halves it.
double cameraResponse(double fNumber, double exposureTime, double iso, double sensitivity)
{
    return fNumber * fNumber / (exposureTime * sensitivity * iso);
}

void BasicOpticalCamera::visit(const datasource::Sensor& s)
{
    // Points into the visited source instead of copying, so the source must still exist when
    // apply() runs.
    sensitivity_ = &s.info.bandSensitivity;
    readExposure(s.info, n_, t_, g_);
}

void BasicOpticalCamera::apply(Bands& bands, WindowOrigin)
{
    if (!image_) throw MissingData("no image normalization");
    if (!sensitivity_) throw MissingData("no sensitivity");
    const auto s = sensitivities(*sensitivity_, bands.size());
    // The image scale is passed as part of the sensitivity, so one multiplication takes out both:
    // scale 0.5 and sensitivity 2 count together as 1.
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i] *= static_cast<float>(cameraResponse(n_, t_, g_, image_->scale * s[i]));
}

void MicaSenseRedEdgeOpticalCamera::visit(const datasource::Sensor& s)
{
    sensitivity_ = &s.info.bandSensitivity;
    readExposure(s.info, n_, t_, g_);
    // Null when the sensor holds another kind of calibration; apply() needs it set.
    calibration_ = std::get_if<MicaSenseCalibration>(&s.info.cameraCalibration);
}

void MicaSenseRedEdgeOpticalCamera::visit(const datasource::ImageInfo& i)
{
    pixelType_ = i.info.pixelType;
    bandCount_ = i.info.bandCount;
}

void MicaSenseRedEdgeOpticalCamera::apply(Bands& bands, WindowOrigin)
{
    if (!image_) throw MissingData("No image normalization");
    if (!sensitivity_) throw MissingData("No sensitivity");
    // Has to come before the loop: the sensitivities are sized by bandCount_ but indexed by the
    // number of bands passed in.
    checkChannelCount(bands.size(), bandCount_, kOpticalContext);
    // One more than the largest pixel value, so a maximum of 65535 gives 65536.
    const float fullScale = ioimage::pixelRange(static_cast<ioimage::PixelType>(pixelType_)).max + 1.0f;
    const auto s = sensitivities(*sensitivity_, bandCount_);
    const double a2 = calibration_->coefficient2;
    const double a3 = calibration_->coefficient3;
    for (size_t i = 0; i < bands.size(); ++i) {
        const double c = image_->scale * s[i] * fullScale;
        // Row j is exposed for t_ + a2 * j - a3 * t_ * j, so row 0 gets t_ itself. With t_ = 0.01,
        // a2 = 2e-7 and a3 = 1e-5, row 1000 gets 0.01 + 0.0002 - 0.0001 = 0.0101. The a2 term is
        // rounded to float before the sum; without that cast the last digits would differ.
        for (Eigen::Index j = 0; j < bands[i].rows(); ++j) {
            // Rolling shutter: each line is exposed a little differently.
            const double rowExposure = static_cast<double>(static_cast<float>(static_cast<double>(j) * a2)) + t_ -
                                       a3 * t_ * static_cast<double>(j);
            bands[i].row(j) *= static_cast<float>(cameraResponse(n_, rowExposure, g_, c));
        }
    }
}

void ParrotSequoiaV1OpticalCamera::visit(const datasource::Sensor& s)
{
    // Visits run before isApplicable() is asked, so this throws even if the corrector would be
    // skipped afterwards.
    if (s.info.bandSensitivity.size() != 1) throw Error("Sensitivity for single-band Sequoia image must have one entry");
    s_ = sensitivities(s.info.bandSensitivity, 1)[0];
    const auto* calibration = std::get_if<SequoiaCalibration>(&s.info.cameraCalibration);
    // With q_ at 0 the formula in apply() is the same as that of cameraResponse().
    q_ = calibration ? calibration->sensorModelC : 0.0;
    readExposure(s.info, n_, t_, g_);
}

void ParrotSequoiaV1OpticalCamera::visit(const datasource::ImageInfo& i)
{
    if (i.info.bandCount != 1) throw InvalidData("Sequoia image must be single-band");
}

void ParrotSequoiaV1OpticalCamera::visit(const datasource::ParrotSequoiaPlusCMOS& p)
{
    // Makes isApplicable() step aside for the Sequoia+ corrector, which sits in the same chain; if
    // both ran, exposure would be taken out twice.
    sequoiaPlusSeen_ = p.deltaExposurePattern && p.deltaExposurePattern->rows() > 0 &&
                       p.deltaExposurePattern->cols() > 0 && p.sensitivityScale > 0;
}

bool ParrotSequoiaV1OpticalCamera::isApplicable() const
{
    return type_ != CorrectionType::None && !sequoiaPlusSeen_ && s_ > 0 && n_ > 0 && t_ > 0 && g_ > 0;
}

void ParrotSequoiaV1OpticalCamera::apply(Bands& bands, WindowOrigin)
{
    if (!image_) throw MissingData("no image normalization");
    checkChannelCount(bands.size(), 1, kOpticalContext);
    // q_ is added to the divisor before the image scale is divided out. With n_ = 2, t_ = 0.01, s_
    // = 1, g_ = 100, q_ = 1 and scale 0.5 the factor is 4 / (1 + 1) / 0.5 = 4.
    bands[0] *= static_cast<float>(n_ * n_ / (t_ * s_ * g_ + q_) / image_->scale);
}

void ParrotSequoiaPlusOpticalCamera::visit(const datasource::Sensor& s) { readExposure(s.info, n_, t_, g_); }

void ParrotSequoiaPlusOpticalCamera::visit(const datasource::ImageInfo& i)
{
    width_ = i.info.width;
    height_ = i.info.height;
}

void ParrotSequoiaPlusOpticalCamera::visit(const datasource::ParrotSequoiaPlusCMOS& p)
{
    // Not a copy: the pattern must stay alive until apply() is done.
    pattern_ = p.deltaExposurePattern;
    k_ = p.sensitivityScale;
}

bool ParrotSequoiaPlusOpticalCamera::isApplicable() const
{
    return type_ != CorrectionType::None && pattern_ && n_ > 0 && t_ > 0 && g_ > 0 && width_ > 0 && height_ > 0;
}

void ParrotSequoiaPlusOpticalCamera::apply(Bands& bands, WindowOrigin origin)
{
    if (!image_) throw MissingData("no image normalization");
    if (!pattern_) throw MissingData("no Sequoia model");
    checkChannelCount(bands.size(), 1, kOpticalContext);
    // Guards the division by the column count below and makes sure that the zoom factor found from
    // the width also holds for the height.
    checkBlockDivision(height_, width_, pattern_->rows(), pattern_->cols(), "Sequoia delta exposure model");
    // Gives one factor per pattern cell, with the cell's value added to the exposure time. For n_
    // = 2, t_ = 0.01, a cell of 0.01, g_ = 100 and k_ times scale equal to 1, that is 4 / (0.02 *
    // 100) = 2.
    const Matrix<double> f =
        (n_ * n_ / ((pattern_->cast<double>().array() + t_) * g_ * (k_ * image_->scale))).matrix();
    const auto k = static_cast<unsigned>(width_ / pattern_->cols());
    // Even and odd rows are zoomed apart and then interleaved, so no even row is mixed with an odd
    // one during the zoom.
    const auto [even, odd] = splitRowsByParity(f);
    const Matrix<float> z = interleaveRows(zoomMatrix(even, k), zoomMatrix(odd, k));
    auto& band = bands[0];
    for (Eigen::Index r = 0; r < band.rows(); ++r)
        for (Eigen::Index c = 0; c < band.cols(); ++c) {
            // The band is a window of the image while z is indexed from the image corner: with
            // origin x = 100, y = 50, band cell (2, 3) takes its factor from z(52, 103).
            const Eigen::Index zr = origin.y + r;
            const Eigen::Index zc = origin.x + c;
            // A window reaching past the image would read past the zoomed map: such cells stay.
            if (zr >= 0 && zr < z.rows() && zc >= 0 && zc < z.cols()) band(r, c) *= z(zr, zc);
        }
}

void SkyModel::visit(const datasource::ImageInfo& i)
{
    time_ = i.info.hasCaptureTime ? captureSeconds(i.info) : 0;
    // Either all bands get a key or none does. One band without a central wavelength leaves keys_
    // empty, and apply() then refuses the bands through its channel count check.
    keys_.clear();
    for (const auto& band : i.info.bands) {
        if (!band.centralWavelength) {
            keys_.clear();
            return;
        }
        keys_.push_back(bandKey(band));
    }
}

bool SkyModel::isApplicable() const
{
    return model_ && (type_ == CorrectionType::SkySensorWithoutAngle || usesSunAngle(type_));
}

void SkyModel::apply(Bands& bands, WindowOrigin)
{
    const std::string context = "Sky illumination correction";
    checkChannelCount(bands.size(), keys_.size(), context);
    for (size_t i = 0; i < bands.size(); ++i) {
        // With surface normals the irradiance differs from pixel to pixel; without them one value
        // serves the whole band.
        if (normals_) {
            const Matrix<double> e = model_->irradianceForNormals(time_, location_, keys_[i], *normals_);
            float* data = bands[i].data();
            // Both matrices are walked by storage index, so the irradiance must be laid out like
            // the band. The shorter of the two ends the walk.
            for (Eigen::Index k = 0; k < bands[i].size() && k < e.size(); ++k) {
                // A surface that receives no light cannot be turned into reflectance: dividing by
                // an irradiance of 0 or below would write infinite or negative reflectance into
                // the orthomosaic and its indices; the pixel becomes no-data (NaN) instead.
                const double value = e.data()[k];
                data[k] = value > 0 && std::isfinite(value) ? data[k] / static_cast<float>(value)
                                                            : std::numeric_limits<float>::quiet_NaN();
            }
            continue;
        }
        const double e = model_->irradiance(time_, location_, keys_[i]);
        // A whole band divided by an irradiance of 0, below 0 or not finite would become infinite,
        // negative or NaN reflectance and still be reported as corrected; refuse it with the band
        // and time so the user can see which capture's illumination is wrong.
        if (!(e > 0) || !std::isfinite(e)) {
            std::ostringstream message;
            message << context << ": invalid irradiance " << e << " for band with central wavelength "
                    << keys_[i].centralWavelength << "nm and FWHM " << keys_[i].fwhm << "nm at capture time " << time_;
            throw InvalidData(message.str());
        }
        bands[i] *= static_cast<float>(1.0 / e);
    }
}

void ReflectanceTarget::apply(Bands& bands, WindowOrigin)
{
    if (!reciprocals_) throw MissingData("No target-derived sensitivity");
    checkChannelCount(bands.size(), reciprocals_->size(), "Correcting for target sensitivity");
    // The division was done when the data source was built, so a plain multiplication is enough
    // here.
    for (size_t i = 0; i < bands.size(); ++i) bands[i] *= (*reciprocals_)[i];
}

} // namespace kwarel::radiometry::optical::corrector
