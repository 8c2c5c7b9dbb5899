#pragma once

#include "radiometry/SensorInfo.h"
#include "radiometry/SequoiaPlusParameters.h"
#include "radiometry/Types.h"

#include <memory>
#include <ostream>
#include <vector>

namespace kwarel::radiometry::optical {

// Signal without light, one full-resolution map per band (digital numbers).
class IDarkCurrentModel {
public:
    virtual ~IDarkCurrentModel() = default;
    virtual std::vector<Matrix<float>> compute() const = 0;
    virtual void describe(std::ostream& out) const = 0;
};

// Relative brightness fall-off, one height x width map.
class IVignettingModel {
public:
    virtual ~IVignettingModel() = default;
    virtual Matrix<float> compute() const = 0;
    virtual void describe(std::ostream& out) const = 0;
};

class BasicDarkCurrentModel : public IDarkCurrentModel {
public:
    BasicDarkCurrentModel(std::vector<Matrix<int32_t>> patterns, int64_t width, int64_t height, uint64_t bandCount);
    std::vector<Matrix<float>> compute() const override;
    void describe(std::ostream& out) const override;

private:
    std::vector<Matrix<int32_t>> patterns_;
    int64_t width_;
    int64_t height_;
    uint64_t bandCount_;
};

class ParrotSequoiaPlusDarkCurrentModel : public IDarkCurrentModel {
public:
    ParrotSequoiaPlusDarkCurrentModel(const SensorInfo& sensor, uint64_t bandCount, const SequoiaPlusParameters& parameters);
    std::vector<Matrix<float>> compute() const override;
    void describe(std::ostream& out) const override;

private:
    const SensorInfo& sensor_;
    uint64_t bandCount_;
    const SequoiaPlusParameters& parameters_;
};

class ParrotSequoiaPlusVignettingModel : public IVignettingModel {
public:
    ParrotSequoiaPlusVignettingModel(const Matrix<float>& pattern, int64_t width, int64_t height);
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    const Matrix<float>& pattern_;
    int64_t width_;
    int64_t height_;
};

class Polynomial2dVignettingModel : public IVignettingModel {
public:
    Polynomial2dVignettingModel(Eigen::MatrixXd coefficients, int64_t width, int64_t height);
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    Eigen::MatrixXd k_;
    int64_t width_;
    int64_t height_;
};

class RadialPolynomialVignettingModel : public IVignettingModel {
public:
    RadialPolynomialVignettingModel(Eigen::VectorXd coefficients, int64_t width, int64_t height, double centerX,
                                    double centerY);
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    Eigen::VectorXd c_;
    int64_t width_;
    int64_t height_;
    double centerX_;
    double centerY_;
};

// Sequoia+ parameters (may be null) select the Sequoia+ models.
std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const SensorInfo& sensor, const ImageInfo& image,
                                                          const SequoiaPlusParameters* parameters);
// Null when the metadata describe no vignetting.
std::unique_ptr<IVignettingModel> createVignettingModel(const SensorInfo& sensor, const ImageInfo& image,
                                                        const SequoiaPlusParameters* parameters);

} // namespace kwarel::radiometry::optical
