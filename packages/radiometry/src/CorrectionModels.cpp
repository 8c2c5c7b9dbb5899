#include "radiometry/CorrectionModels.h"

#include "radiometry/Correction.h"
#include "radiometry/Errors.h"
#include "radiometry/MatrixZoom.h"

#include <cmath>

namespace kwarel::radiometry::optical {

BasicDarkCurrentModel::BasicDarkCurrentModel(std::vector<Matrix<int32_t>> patterns, int64_t width, int64_t height,
                                             uint64_t bandCount)
    : patterns_(std::move(patterns)), width_(width), height_(height), bandCount_(bandCount)
{
}

std::vector<Matrix<float>> BasicDarkCurrentModel::compute() const
{
    if (patterns_.empty()) return {};
    if (patterns_.size() != bandCount_)
        throw Error("Inconsistent data: " + std::to_string(bandCount_) + " bands but dark current has " +
                    std::to_string(patterns_.size()) + "entries");
    const auto& first = patterns_.front();
    const bool constant = first.size() > 0 && (first.size() == 1 || (first.array() == first(0, 0)).all());
    std::vector<Matrix<float>> maps;
    for (const auto& pattern : patterns_) {
        if (constant) {
            maps.push_back(Matrix<float>::Constant(height_, width_, static_cast<float>(pattern(0, 0))));
            continue;
        }
        const Eigen::Index r = pattern.rows();
        const Eigen::Index q = pattern.cols();
        Matrix<float> map((height_ / r) * r, (width_ / q) * q);
        for (Eigen::Index i = 0; i < map.rows(); ++i)
            for (Eigen::Index j = 0; j < map.cols(); ++j) map(i, j) = static_cast<float>(pattern(i % r, j % q));
        maps.push_back(std::move(map));
    }
    return maps;
}

void BasicDarkCurrentModel::describe(std::ostream& out) const
{
    out << "Exif: ";
    for (const auto& pattern : patterns_) {
        out << "[";
        for (Eigen::Index i = 0; i < pattern.size(); ++i) out << (i ? " " : "") << pattern.data()[i];
        out << "] ";
    }
}

ParrotSequoiaPlusDarkCurrentModel::ParrotSequoiaPlusDarkCurrentModel(const SensorInfo& sensor, uint64_t bandCount,
                                                                     const SequoiaPlusParameters& parameters)
    : sensor_(sensor), bandCount_(bandCount), parameters_(parameters)
{
}

std::vector<Matrix<float>> ParrotSequoiaPlusDarkCurrentModel::compute() const
{
    if (bandCount_ != 1) throw InvalidData("Channel count should be 1, actual: " + std::to_string(bandCount_));
    const auto& calibration = std::get<SequoiaCalibration>(sensor_.cameraCalibration);
    const double temperature = calibration.sensorTemperature.value_or(0.0f);
    const double g = std::exp(temperature * parameters_.darkTemperatureCoefficient);
    Matrix<float> map = ((g * sensor_.iso) * parameters_.darkPattern.cast<double>().array() + parameters_.darkOffset)
                            .cast<float>()
                            .matrix();
    return {map};
}

void ParrotSequoiaPlusDarkCurrentModel::describe(std::ostream& out) const { out << "Sequoia+ model"; }

ParrotSequoiaPlusVignettingModel::ParrotSequoiaPlusVignettingModel(const Matrix<float>& pattern, int64_t width,
                                                                   int64_t height)
    : pattern_(pattern), width_(width), height_(height)
{
}

Matrix<float> ParrotSequoiaPlusVignettingModel::compute() const
{
    checkBlockDivision(height_, width_, pattern_.rows(), pattern_.cols(), "Sequoia vignetting model");
    return zoomPatternToImage(pattern_, width_);
}

void ParrotSequoiaPlusVignettingModel::describe(std::ostream& out) const { out << "Sequoia Plus vignetting model"; }

Polynomial2dVignettingModel::Polynomial2dVignettingModel(Eigen::MatrixXd coefficients, int64_t width, int64_t height)
    : k_(std::move(coefficients)), width_(width), height_(height)
{
}

Matrix<float> Polynomial2dVignettingModel::compute() const
{
    Matrix<float> map(height_, width_);
    for (int64_t i = 0; i < height_; ++i) {
        Eigen::VectorXd a(k_.cols());
        const double y = static_cast<double>(i) / static_cast<double>(height_);
        for (int64_t j = 0; j < width_; ++j) {
            const double x = static_cast<double>(j) / static_cast<double>(width_);
            for (Eigen::Index k = 0; k < k_.cols(); ++k) {
                double value = 0.0;
                for (Eigen::Index m = k_.rows() - 1; m >= 0; --m) value = value * x + k_(m, k);
                a[k] = value;
            }
            double v = 0.0;
            for (Eigen::Index k = k_.cols() - 1; k >= 0; --k) v = v * y + a[k];
            map(i, j) = static_cast<float>(v);
        }
    }
    return map;
}

void Polynomial2dVignettingModel::describe(std::ostream& out) const
{
    out << "2D polynomial: image size " << width_ << "x" << height_ << " " << k_;
}

RadialPolynomialVignettingModel::RadialPolynomialVignettingModel(Eigen::VectorXd coefficients, int64_t width,
                                                                 int64_t height, double centerX, double centerY)
    : c_(std::move(coefficients)), width_(width), height_(height), centerX_(centerX), centerY_(centerY)
{
}

Matrix<float> RadialPolynomialVignettingModel::compute() const
{
    Matrix<float> map(height_, width_);
    for (int64_t i = 0; i < height_; ++i) {
        const double dy = static_cast<double>(i) - centerY_;
        for (int64_t j = 0; j < width_; ++j) {
            const double dx = static_cast<double>(j) - centerX_;
            const double r = std::sqrt(dx * dx + dy * dy);
            double v = 0.0;
            for (Eigen::Index k = c_.size() - 1; k >= 0; --k) v = v * r + c_[k];
            map(i, j) = static_cast<float>(v);
        }
    }
    return map;
}

void RadialPolynomialVignettingModel::describe(std::ostream& out) const
{
    out << "Radial polynomial: center " << centerX_ << "," << centerY_ << " coefficients " << c_;
}

std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const SensorInfo& sensor, const ImageInfo& image,
                                                          const SequoiaPlusParameters* parameters)
{
    if (parameters) return std::make_unique<ParrotSequoiaPlusDarkCurrentModel>(sensor, image.bandCount, *parameters);
    return std::make_unique<BasicDarkCurrentModel>(sensor.darkCurrent, image.width, image.height, image.bandCount);
}

std::unique_ptr<IVignettingModel> createVignettingModel(const SensorInfo& sensor, const ImageInfo& image,
                                                        const SequoiaPlusParameters* parameters)
{
    if (parameters)
        return std::make_unique<ParrotSequoiaPlusVignettingModel>(parameters->vignettingPattern, image.width, image.height);
    if (const auto* k = std::get_if<Polynomial2dVignetting>(&sensor.vignetting))
        return std::make_unique<Polynomial2dVignettingModel>(k->coefficients, image.width, image.height);
    if (const auto* r = std::get_if<RadialVignetting>(&sensor.vignetting))
        return std::make_unique<RadialPolynomialVignettingModel>(r->coefficients.cast<double>(), image.width,
                                                                 image.height, r->centerX, r->centerY);
    return nullptr;
}

} // namespace kwarel::radiometry::optical
