/*
 * Computes dark current and vignetting maps from sensor metadata or from Sequoia+ parameters. Two
 * factory functions choose the model, and compute() builds the maps anew on each call without
 * changing the model. The basic and the polynomial models own their coefficients, whereas the
 * Sequoia+ models refer to data of the caller. Patterns are repeated, zoomed or used at their own
 * size; the polynomials are evaluated for each pixel.
 */
#include "radiometry/CorrectionModels.h"

#include "radiometry/Correction.h"
#include "radiometry/Errors.h"
#include "radiometry/MatrixZoom.h"

#include <cmath>

namespace kwarel::radiometry::optical {

struct BasicDarkCurrentModel::Impl {
    std::vector<Matrix<int32_t>> patterns;
    int64_t width;
    int64_t height;
    uint64_t bandCount;
};

BasicDarkCurrentModel::BasicDarkCurrentModel(std::vector<Matrix<int32_t>> patterns, int64_t width, int64_t height,
                                             uint64_t bandCount)
    : impl_(std::make_unique<Impl>(Impl{std::move(patterns), width, height, bandCount}))
{
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
BasicDarkCurrentModel::~BasicDarkCurrentModel() = default;

std::vector<Matrix<float>> BasicDarkCurrentModel::compute() const
{
    const auto& patterns = impl_->patterns;
    const int64_t width = impl_->width;
    const int64_t height = impl_->height;
    const uint64_t bandCount = impl_->bandCount;
    // No dark current at all is valid and gives no maps; a list of the wrong length is an error.
    if (patterns.empty()) return {};
    if (patterns.size() != bandCount)
        throw Error("Inconsistent data: " + std::to_string(bandCount) + " bands but dark current has " +
                    std::to_string(patterns.size()) + "entries");
    const auto& first = patterns.front();
    // The size test comes first, so that first(0, 0) is not read from an empty pattern.
    const bool constant = first.size() > 0 && (first.size() == 1 || (first.array() == first(0, 0)).all());
    std::vector<Matrix<float>> maps;
    for (const auto& pattern : patterns) {
        if (constant) {
            maps.push_back(Matrix<float>::Constant(height, width, static_cast<float>(pattern(0, 0))));
            continue;
        }
        const Eigen::Index r = pattern.rows();
        const Eigen::Index q = pattern.cols();
        // Integer division rounds down to whole repeats of the pattern: a height of 10 with a
        // 4-row pattern gives 8 rows.
        Matrix<float> map((height / r) * r, (width / q) * q);
        // The remainder repeats the pattern in both directions, so with 2 pattern rows map row 5
        // reads row 1.
        for (Eigen::Index i = 0; i < map.rows(); ++i)
            for (Eigen::Index j = 0; j < map.cols(); ++j) map(i, j) = static_cast<float>(pattern(i % r, j % q));
        maps.push_back(std::move(map));
    }
    return maps;
}

void BasicDarkCurrentModel::describe(std::ostream& out) const
{
    out << "Exif: ";
    for (const auto& pattern : impl_->patterns) {
        out << "[";
        for (Eigen::Index i = 0; i < pattern.size(); ++i) out << (i ? " " : "") << pattern.data()[i];
        out << "] ";
    }
}

// Both references belong to the caller and outlive the model.
struct ParrotSequoiaPlusDarkCurrentModel::Impl {
    const SensorInfo& sensor;
    uint64_t bandCount;
    const SequoiaPlusParameters& parameters;
};

ParrotSequoiaPlusDarkCurrentModel::ParrotSequoiaPlusDarkCurrentModel(const SensorInfo& sensor, uint64_t bandCount,
                                                                     const SequoiaPlusParameters& parameters)
    : impl_(std::make_unique<Impl>(Impl{sensor, bandCount, parameters}))
{
}

ParrotSequoiaPlusDarkCurrentModel::~ParrotSequoiaPlusDarkCurrentModel() = default;

std::vector<Matrix<float>> ParrotSequoiaPlusDarkCurrentModel::compute() const
{
    const SensorInfo& sensor = impl_->sensor;
    const uint64_t bandCount = impl_->bandCount;
    const SequoiaPlusParameters& parameters = impl_->parameters;
    if (bandCount != 1) throw InvalidData("Channel count should be 1, actual: " + std::to_string(bandCount));
    // std::get throws if the sensor holds another kind of calibration, so Sequoia+ parameters must
    // come with a Sequoia one.
    const auto& calibration = std::get<SequoiaCalibration>(sensor.cameraCalibration);
    // A missing temperature counts as 0, which makes g equal to exp(0) = 1.
    const double temperature = calibration.sensorTemperature.value_or(0.0f);
    const double g = std::exp(temperature * parameters.darkTemperatureCoefficient);
    // The pattern is scaled by g and iso, then shifted: g = 1, iso 100, a cell of 0.02 and offset
    // 5 give 7. The sum is done in double and narrowed at the end. The map keeps the size of the
    // pattern.
    Matrix<float> map = ((g * sensor.iso) * parameters.darkPattern.cast<double>().array() + parameters.darkOffset)
                            .cast<float>()
                            .matrix();
    return {map};
}

void ParrotSequoiaPlusDarkCurrentModel::describe(std::ostream& out) const { out << "Sequoia+ model"; }

// The pattern belongs to the Sequoia+ parameters, which outlive the model.
struct ParrotSequoiaPlusVignettingModel::Impl {
    const Matrix<float>& pattern;
    int64_t width;
    int64_t height;
};

ParrotSequoiaPlusVignettingModel::ParrotSequoiaPlusVignettingModel(const Matrix<float>& pattern, int64_t width,
                                                                   int64_t height)
    : impl_(std::make_unique<Impl>(Impl{pattern, width, height}))
{
}

ParrotSequoiaPlusVignettingModel::~ParrotSequoiaPlusVignettingModel() = default;

Matrix<float> ParrotSequoiaPlusVignettingModel::compute() const
{
    const Matrix<float>& pattern = impl_->pattern;
    // Checks the sizes before the width is divided by the column count, and guarantees one zoom
    // factor for both directions.
    checkBlockDivision(impl_->height, impl_->width, pattern.rows(), pattern.cols(), "Sequoia vignetting model");
    // Rows of even and odd index are zoomed separately and put back in turn, so the zoom does not
    // blend the two sets.
    const auto [even, odd] = splitRowsByParity(pattern);
    const auto k = static_cast<unsigned>(impl_->width / pattern.cols());
    return interleaveRows(zoomMatrix(even, k), zoomMatrix(odd, k));
}

void ParrotSequoiaPlusVignettingModel::describe(std::ostream& out) const { out << "Sequoia Plus vignetting model"; }

struct Polynomial2dVignettingModel::Impl {
    Eigen::MatrixXd k;  // row index: power of x, column index: power of y
    int64_t width;
    int64_t height;
};

Polynomial2dVignettingModel::Polynomial2dVignettingModel(Eigen::MatrixXd coefficients, int64_t width, int64_t height)
    : impl_(std::make_unique<Impl>(Impl{std::move(coefficients), width, height}))
{
}

Polynomial2dVignettingModel::~Polynomial2dVignettingModel() = default;

// Evaluates the polynomial in two stages: for a given x the powers of x are summed into one
// coefficient a[k] per power of y, and these are then summed over y. Coordinates are fractions of
// the image size, so they start at 0 and stay below 1: a width of 4 gives x = 0, 0.25, 0.5 and
// 0.75.
Matrix<float> Polynomial2dVignettingModel::compute() const
{
    const Eigen::MatrixXd& K = impl_->k;
    const int64_t width = impl_->width;
    const int64_t height = impl_->height;
    Matrix<float> map(height, width);
    for (int64_t i = 0; i < height; ++i) {
        Eigen::VectorXd a(K.cols());
        const double y = static_cast<double>(i) / static_cast<double>(height);
        for (int64_t j = 0; j < width; ++j) {
            const double x = static_cast<double>(j) / static_cast<double>(width);
            for (Eigen::Index k = 0; k < K.cols(); ++k) {
                double value = 0.0;
                // Horner's scheme, from the highest power down. Coefficients 1, 2, 3 at x = 0.5
                // give 3, then 3 * 0.5 + 2 = 3.5, then 3.5 * 0.5 + 1 = 2.75.
                for (Eigen::Index m = K.rows() - 1; m >= 0; --m) value = value * x + K(m, k);
                a[k] = value;
            }
            double v = 0.0;
            for (Eigen::Index k = K.cols() - 1; k >= 0; --k) v = v * y + a[k];
            map(i, j) = static_cast<float>(v);
        }
    }
    return map;
}

void Polynomial2dVignettingModel::describe(std::ostream& out) const
{
    out << "2D polynomial: image size " << impl_->width << "x" << impl_->height << " " << impl_->k;
}

struct RadialPolynomialVignettingModel::Impl {
    Eigen::VectorXd c;  // element k multiplies r^k, r in pixels
    int64_t width;
    int64_t height;
    double centerX;
    double centerY;
};

RadialPolynomialVignettingModel::RadialPolynomialVignettingModel(Eigen::VectorXd coefficients, int64_t width,
                                                                 int64_t height, double centerX, double centerY)
    : impl_(std::make_unique<Impl>(Impl{std::move(coefficients), width, height, centerX, centerY}))
{
}

RadialPolynomialVignettingModel::~RadialPolynomialVignettingModel() = default;

// The distance is measured in pixels and not scaled by the image size, so the coefficients fit
// just the resolution they were made for. With the center at (2, 2), the pixel in column 6, row 5
// has dx = 4, dy = 3 and r = 5.
Matrix<float> RadialPolynomialVignettingModel::compute() const
{
    const Eigen::VectorXd& c = impl_->c;
    const int64_t width = impl_->width;
    const int64_t height = impl_->height;
    const double centerX = impl_->centerX;
    const double centerY = impl_->centerY;
    Matrix<float> map(height, width);
    for (int64_t i = 0; i < height; ++i) {
        const double dy = static_cast<double>(i) - centerY;
        for (int64_t j = 0; j < width; ++j) {
            const double dx = static_cast<double>(j) - centerX;
            const double r = std::sqrt(dx * dx + dy * dy);
            double v = 0.0;
            // Horner's scheme again: coefficients 1 and 0.1 at r = 5 give 0.1 * 5 + 1 = 1.5. With
            // no coefficients the value is 0.
            for (Eigen::Index k = c.size() - 1; k >= 0; --k) v = v * r + c[k];
            map(i, j) = static_cast<float>(v);
        }
    }
    return map;
}

void RadialPolynomialVignettingModel::describe(std::ostream& out) const
{
    out << "Radial polynomial: center " << impl_->centerX << "," << impl_->centerY << " coefficients " << impl_->c;
}

// Sequoia+ parameters take precedence over the sensor's own dark current. The model made from them
// refers to sensor and parameters, so both must outlive it.
std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const SensorInfo& sensor, const ImageInfo& image,
                                                          const SequoiaPlusParameters* parameters)
{
    if (parameters) return std::make_unique<ParrotSequoiaPlusDarkCurrentModel>(sensor, image.bandCount, *parameters);
    return std::make_unique<BasicDarkCurrentModel>(sensor.darkCurrent, image.width, image.height, image.bandCount);
}

std::unique_ptr<IVignettingModel> createVignettingModel(const SensorInfo& sensor, const ImageInfo& image,
                                                        const SequoiaPlusParameters* parameters)
{
    // Takes precedence over a vignetting polynomial in the sensor data; the model refers to the
    // pattern without copying it.
    if (parameters)
        return std::make_unique<ParrotSequoiaPlusVignettingModel>(parameters->vignettingPattern, image.width, image.height);
    if (const auto* k = std::get_if<Polynomial2dVignetting>(&sensor.vignetting))
        return std::make_unique<Polynomial2dVignettingModel>(k->coefficients, image.width, image.height);
    if (const auto* r = std::get_if<RadialVignetting>(&sensor.vignetting))
        return std::make_unique<RadialPolynomialVignettingModel>(r->coefficients.cast<double>(), image.width,
                                                                 image.height, r->centerX, r->centerY);
    // Null means that the sensor describes no vignetting; buildDataSources() then adds no
    // vignetting source.
    return nullptr;
}

} // namespace kwarel::radiometry::optical
