/*
 * Turns camera metadata into the two kinds of map that describe sensor and lens effects: the dark
 * signal of each band and the brightness fall-off. The factories choose a concrete model from the
 * metadata, and the caller owns the result and works through its interface. compute() returns its
 * maps by value, so they stay valid after the model is gone. Correctors receive such maps through
 * data sources, where the vignetting source carries 1 / V instead of the V computed here.
 */
#pragma once

#include "radiometry/SensorInfo.h"
#include "radiometry/SequoiaPlusParameters.h"
#include "radiometry/Types.h"

#include <memory>
#include <ostream>
#include <vector>

namespace kwarel::radiometry::optical {

// Every concrete model keeps its data in a private implementation object that it owns.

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
    // Defined where Impl is complete, because unique_ptr cannot delete an incomplete type. The
    // declared destructor and the unique_ptr member also make the model neither copyable nor
    // movable.
    ~BasicDarkCurrentModel() override;
    std::vector<Matrix<float>> compute() const override;
    void describe(std::ostream& out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ParrotSequoiaPlusDarkCurrentModel : public IDarkCurrentModel {
public:
    ParrotSequoiaPlusDarkCurrentModel(const SensorInfo& sensor, uint64_t bandCount, const SequoiaPlusParameters& parameters);
    ~ParrotSequoiaPlusDarkCurrentModel() override;
    std::vector<Matrix<float>> compute() const override;
    void describe(std::ostream& out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ParrotSequoiaPlusVignettingModel : public IVignettingModel {
public:
    ParrotSequoiaPlusVignettingModel(const Matrix<float>& pattern, int64_t width, int64_t height);
    ~ParrotSequoiaPlusVignettingModel() override;
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Polynomial2dVignettingModel : public IVignettingModel {
public:
    // Width and height scale the pixel positions: for a width of 1000, column 250 is x = 0.25, so
    // K(1, 0) = -0.4 adds -0.1 to V.
    Polynomial2dVignettingModel(Eigen::MatrixXd coefficients, int64_t width, int64_t height);
    ~Polynomial2dVignettingModel() override;
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class RadialPolynomialVignettingModel : public IVignettingModel {
public:
    // Here r stays in pixels: with centre (100, 100), pixel (103, 104) has r = 5, and coefficients
    // 1 and -0.01 give V = 0.95. The metadata hold floats, so the vector has to be cast to double
    // first.
    RadialPolynomialVignettingModel(Eigen::VectorXd coefficients, int64_t width, int64_t height, double centerX,
                                    double centerY);
    ~RadialPolynomialVignettingModel() override;
    Matrix<float> compute() const override;
    void describe(std::ostream& out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Sequoia+ parameters (may be null) select the Sequoia+ models.
std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const SensorInfo& sensor, const ImageInfo& image,
                                                          const SequoiaPlusParameters* parameters);
// Null when the metadata describe no vignetting.
std::unique_ptr<IVignettingModel> createVignettingModel(const SensorInfo& sensor, const ImageInfo& image,
                                                        const SequoiaPlusParameters* parameters);

} // namespace kwarel::radiometry::optical
