#pragma once

#include "fitting/ransac.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/colorBalancing.h"

#include <Eigen/Core>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace corv::colorbalance {

// The gain of every image in one colour band: image i's coefficients at 6i .. 6i + 5 in the term
// order 1, u, v, u², v², u·v of its normalised image coordinates. A pixel value of camera j is
// multiplied by exposureFactors[j] and by the gain of block imageIndices[j] (none for -1); the
// squares and the cross term count only with six coefficients per image.
struct BandColorCorrection {
    Eigen::VectorXd coefficients;
    std::vector<std::int32_t> imageIndices;
    std::vector<double> exposureFactors;
    std::size_t coefficientsPerImage = 3;
};
// The CPU stitching's name for one band's models.
using ColorBalanceBandModels = BandColorCorrection;

// The gains of one balanced camera for the GPU stitching: column b holds band b's six coefficients
// (a linear gain has zeros in the last three), with the camera's exposure factor per band.
struct ColorBalanceCoefficients {
    std::size_t cameraId = 0;
    Eigen::Matrix<double, 6, Eigen::Dynamic> coefficients;
    std::vector<double> exposureFactors;
};
// One entry per camera key with a gain block in every band, in key order.
std::vector<ColorBalanceCoefficients> perCameraCoefficients(const std::vector<BandColorCorrection>& corrections);

// One observation as a row of the gain fit: value × each term of the gain, and the grid point's
// weighted mean as the target.
template <std::size_t m>
struct GainMeasurement {
    std::array<double, m> row{};
    double target = 0.0;
};

// A gain over the image plane with m coefficients (3: linear, 6: quadratic), fitted by singular
// value decomposition so that a singular sample gives the minimum-norm model.
template <std::size_t m>
struct GainModel {
    static constexpr std::size_t sampleSize = m;
    using Measurement = GainMeasurement<m>;
    Eigen::Matrix<double, static_cast<int>(m), 1> coefficients = Eigen::Matrix<double, static_cast<int>(m), 1>::Zero();

    void fitMinimal(const std::array<Measurement, m>& sample);
    void fitLeastSquares(const std::vector<Measurement>& measurements);
    double residual(const Measurement& measurement) const;
    // Inliers (threshold >= |row · coefficients - target|) and the root of their squared residuals;
    // flags are written when they hold one entry per measurement.
    fitting::Score score(const std::vector<Measurement>& measurements, double threshold,
                         std::vector<bool>& flags) const;
    std::vector<std::uint64_t> inlierIndices(const std::vector<Measurement>& measurements, double threshold) const;
};
using QuadraticGainModel = GainModel<6>;
using LinearGainModel = GainModel<3>;

// The rows of one image in one band (row-major: the rows are written one observation at a time,
// many images at once).
struct BandMeasurements {
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> A;
    Eigen::VectorXd b;
};

// The observations of each camera id usable in the band, over the grid points that take part in it.
std::map<std::int32_t, std::size_t> countBandObservations(const TileSamples& samples, std::size_t band);
std::vector<BandMeasurements> allocateBandMeasurements(const std::map<std::int32_t, std::size_t>& counts,
                                                       std::size_t images, std::size_t columns);
// Every image's rows in the band, in the grid's order. std::out_of_range for an observation of a
// camera id at or beyond `images`.
std::vector<BandMeasurements> buildBandMeasurements(const TileSamples& samples, std::size_t band, std::size_t columns,
                                                    const std::vector<double>& exposureFactors, std::size_t images,
                                                    bool quadratic);

// Reorders every band's rows by ascending band-0 target.
void sortMeasurementRows(std::vector<BandMeasurements>& measurements);
// The rows of the band that agree with one gain of m coefficients (empty when the fit fails).
template <std::size_t m>
std::set<std::uint64_t> robustInliers(const BandMeasurements& measurements);
// Least squares on the rows that agree in every band, when they are more than 60 % of them and
// more than 2m; the bands keep only those rows. Empty when the selection or a fit fails.
template <std::size_t m>
std::vector<Eigen::VectorXd> solveRobust(std::vector<BandMeasurements>& measurements, std::size_t image);
// Column-pivoting QR least squares; empty unless the columns have full rank.
Eigen::VectorXd solveBandLeastSquares(const Eigen::MatrixXd& A, const Eigen::VectorXd& b);
// Mode 1 fits all six columns, 0 the first three; empty when a band fails.
std::vector<Eigen::VectorXd> solveLeastSquares(const std::vector<BandMeasurements>& measurements, int mode);
// A solution is taken when every band is solved and each of its coefficients lies within
// [-bound, bound]; a NaN or infinite coefficient fails like an out-of-bound one.
bool coefficientsAccepted(const std::vector<Eigen::VectorXd>& solution, double bound);

// One gain per image and colour band that pulls each image's observations towards the weighted
// means of their grid points: a quadratic fit (after a robust selection when asked), else a linear
// one, else the identity. Empty when the progress callback cancelled. std::logic_error "Color
// balancing not enabled"; std::runtime_error "Skipping color correction step since there are not
// enough grid points" with fewer grid points than cameras.
std::vector<BandColorCorrection> solveColorBalance(const TileSamples& samples, const CameraMap& cameras,
                                                   std::size_t bands, const ColorBalanceParameters& parameters,
                                                   std::size_t threads, const std::function<bool(float)>& progress);
std::vector<BandColorCorrection> solveColorCorrections(const TileSamples& samples,
                                                       const std::vector<double>& exposureFactors, std::size_t images,
                                                       std::size_t bands, const ColorBalanceParameters& parameters,
                                                       std::size_t threads,
                                                       const std::function<bool(float)>& progress);

} // namespace corv::colorbalance
