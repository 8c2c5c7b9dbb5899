/*
 * Corrects the bands of an image in place, one physical effect per class. A corrector first
 * collects its inputs through the visit overloads, then isApplicable decides from what was
 * collected, and apply does the work. Many visits keep only the address of data inside the source,
 * so the data sources must stay alive and unchanged until apply returns. Correctors share no state
 * with each other; one passes its result to the next through the bands alone, which makes their
 * order in the chain matter.
 */
#pragma once

#include "radiometry/Correction.h"

#include <optional>

namespace kwarel::radiometry::optical::corrector {

// Undoes the gamma encoding through a per-band table of the linear response.
class GammaRelinearization : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    // Keeps a pointer into the Sensor source, not a copy of the list.
    void visit(const datasource::Sensor& s) override { gammas_ = &s.info.gammaTransforms; }
    void visit(const datasource::ImageNormalization& n) override;
    void visit(const datasource::ImageInfo& i) override;
    bool isApplicable() const override;
    // With a table the power function runs per table entry and not per pixel. As an example of the
    // curve, alpha 1, beta 0 and gamma 2 take half of max to 0.25. Steps that subtract or scale
    // light need linear values, so gamma has to be undone ahead of them.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const std::vector<GammaTransform>* gammas_ = nullptr;
    const LinearTransformation* image_ = nullptr;
    const LinearTransformation* loading_ = nullptr;
    int32_t pixelType_ = 0;
    uint64_t bandCount_ = 0;
};

// Marks the listed bad pixels invalid.
class BadPixelMasking : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    // Copies the lists, so unlike the pointer members this one does not depend on the source's
    // lifetime.
    void visit(const datasource::Sensor& s) override { badPixels_ = s.info.badPixels; }
    // Tests the outer list only: lists that are present but hold no positions still count as
    // applicable.
    bool isApplicable() const override { return type_ != CorrectionType::None && !badPixels_.empty(); }
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    std::vector<std::vector<PixelPosition>> badPixels_;
};

// Marks pixels at the black floor (plus their dark signal) or at saturation invalid.
class BadExposureMasking : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::Sensor& s) override { sensor_ = &s.info; }
    void visit(const datasource::ImageInfo& i) override { bandCount_ = i.info.bandCount; }
    void visit(const datasource::DarkCurrentModel& d) override { dark_ = &d.maps; }
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    // The dark maps are not required here, so dark_ may still be null in apply, which means that
    // no dark signal was supplied.
    bool isApplicable() const override { return type_ != CorrectionType::None && sensor_ && image_; }
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const SensorInfo* sensor_ = nullptr;
    uint64_t bandCount_ = 0;
    const std::vector<Matrix<float>>* dark_ = nullptr;
    const LinearTransformation* image_ = nullptr;
};

// Needs the image transformation beside the maps because the maps are in digital numbers while the
// bands may be scaled. A dark signal is a difference, so the offset cancels and only the scale
// counts: 20 digital numbers at a scale of 0.001 amount to 0.02.
class DarkCurrent : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::DarkCurrentModel& d) override { dark_ = &d.maps; }
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    bool isApplicable() const override;
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const std::vector<Matrix<float>>* dark_ = nullptr;
    const LinearTransformation* image_ = nullptr;
};

// Works with 1 / V, so correcting is a multiplication: where V is 0.8 the map holds 1.25, which
// takes 0.4 to 0.5. Inside this namespace the plain name Vignetting means this class and hides the
// metadata variant of the same name.
class Vignetting : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::VignettingModel& v) override { inverse_ = &v.inverse; }
    bool isApplicable() const override { return type_ != CorrectionType::None && inverse_; }
    // The map covers the full image while the bands may be a window, so origin links the two: with
    // origin x = 64, y = 32, the window's first pixel belongs to map row 32, column 64.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const Matrix<float>* inverse_ = nullptr;
};

// Mixes the bands through the camera's colour matrix, one image row at a time.
class ColorMatrix : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    // Stored as a double copy; a camera without a colour matrix leaves it 0 x 0.
    void visit(const datasource::Sensor& s) override { matrix_ = s.info.colorTransform.cast<double>(); }
    void visit(const datasource::ImageInfo& i) override;
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    bool isApplicable() const override;
    // An output band depends on all input bands, so the inputs of a row must be kept until its
    // outputs are formed. For a matrix row (0.9, 0.1) and a pixel (0.5, 0.3) the first band
    // becomes 0.48, but the second band must still be computed from 0.5.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    uint64_t bandCount_ = 0;
    Eigen::MatrixXd matrix_;
    bool clamp_ = false;
    const LinearTransformation* image_ = nullptr;
};

// Radiance from the exposure settings and the band sensitivity.
class BasicOpticalCamera : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::Sensor& s) override;
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    // Looks at the type alone, so the Sensor and ImageNormalization sources have to be offered
    // before apply; without them sensitivity_ and image_ remain null.
    bool isApplicable() const override { return type_ != CorrectionType::None; }
    // The formula of cameraResponse shows the scaling: f-number 2, 0.01 s, ISO 100 and sensitivity
    // 1 give 4 / (0.01 * 1 * 100) = 4, and twice the exposure time halves that to 2. A zero time,
    // ISO or sensitivity would divide by zero.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const std::vector<float>* sensitivity_ = nullptr;
    double n_ = 1.0, t_ = 1.0, g_ = 1.0;
    const LinearTransformation* image_ = nullptr;
};

// Radiance with the row-by-row exposure of a rolling shutter.
class MicaSenseRedEdgeOpticalCamera : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::Sensor& s) override;
    void visit(const datasource::ImageInfo& i) override;
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    // Requires a MicaSense calibration as well as a type, so images of other cameras pass this
    // step by.
    bool isApplicable() const override { return type_ != CorrectionType::None && calibration_; }
    // A rolling shutter ties exposure to the row in the full image, so origin matters: with
    // origin.y = 200, window row 3 is image row 203.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const std::vector<float>* sensitivity_ = nullptr;
    double n_ = 1.0, t_ = 1.0, g_ = 1.0;
    const MicaSenseCalibration* calibration_ = nullptr;
    int32_t pixelType_ = 0;
    uint64_t bandCount_ = 0;
    const LinearTransformation* image_ = nullptr;
};

class ParrotSequoiaV1OpticalCamera : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::Sensor& s) override;
    void visit(const datasource::ImageInfo& i) override;
    void visit(const datasource::ParrotSequoiaPlusCMOS& p) override;
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    bool isApplicable() const override;
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    double s_ = 0.0, q_ = 0.0, n_ = 1.0, t_ = 1.0, g_ = 1.0;
    // Kept as a flag because sources may be visited in any order; the choice can be made only once
    // all of them have been seen.
    bool sequoiaPlusSeen_ = false;
    const LinearTransformation* image_ = nullptr;
};

class ParrotSequoiaPlusOpticalCamera : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::Sensor& s) override;
    void visit(const datasource::ImageInfo& i) override;
    void visit(const datasource::ParrotSequoiaPlusCMOS& p) override;
    void visit(const datasource::ImageNormalization& n) override { image_ = &n.imageTransformation; }
    bool isApplicable() const override;
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    double n_ = 1.0, t_ = 1.0, g_ = 1.0;
    int64_t width_ = 0, height_ = 0;
    // The source itself holds just a pointer to this matrix, so the matrix's owner must outlive
    // the source and this corrector's apply.
    const Matrix<float>* pattern_ = nullptr;
    double k_ = 0.0;
    const LinearTransformation* image_ = nullptr;
};

// Divides the radiance by the sky model's irradiance.
class SkyModel : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    // Copies the pointer held by the source; the model belongs to the caller of the correction.
    void visit(const datasource::SkyModel& s) override { model_ = s.model; }
    void visit(const datasource::SurfaceNormals& n) override { normals_ = n.normals; }
    void visit(const datasource::Location& l) override { location_ = l.location; }
    void visit(const datasource::ImageInfo& i) override;
    bool isApplicable() const override;
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const ISkyModel* model_ = nullptr;
    // The unqualified name is the normals type itself, while datasource::SurfaceNormals is the
    // wrapper that delivers it.
    const SurfaceNormals* normals_ = nullptr;
    int64_t time_ = 0;
    Location location_;
    std::vector<BandKey> keys_;
};

// Divides by the sensitivity derived from a reflectance target.
class ReflectanceTarget : public ICorrector {
public:
    void visit(const datasource::UserSettings& s) override { type_ = s.correctionType; }
    void visit(const datasource::ReflectanceTarget& r) override { reciprocals_ = &r.reciprocals; }
    bool isApplicable() const override
    {
        // The list is empty when the image has no reflectance target, so a source that was offered
        // is not enough to switch this step on.
        return type_ != CorrectionType::None && reciprocals_ && !reciprocals_->empty();
    }
    // The division is prepared as a reciprocal: a sensitivity of 4 is stored as 0.25, which takes
    // a value of 2 to 0.5.
    void apply(Bands& bands, WindowOrigin origin) override;

private:
    CorrectionType type_ = CorrectionType::None;
    const std::vector<float>* reciprocals_ = nullptr;
};

// The list converted to double when it has n values, all finite and above 0; else n ones.
std::vector<double> sensitivities(const std::vector<float>& bandSensitivity, size_t n);
// N^2 / (t * s * G).
double cameraResponse(double fNumber, double exposureTime, double iso, double sensitivity);

} // namespace kwarel::radiometry::optical::corrector
