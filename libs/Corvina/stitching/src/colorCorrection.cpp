/*
 * Solves, per image and band, a gain that brings the image's sampled colours to the weighted means
 * of their grid points. The gain is a polynomial in the normalized image position, so each
 * observation becomes one linear row with the point's mean as target. solveColorBalance checks its
 * input and calls solveColorCorrections, which builds all rows first and then solves the images in
 * parallel, falling back from a robust fit to least squares and at last to the identity.
 * perCameraCoefficients regroups the per-band results by camera. Band values and statistics must
 * be in the samples beforehand, because entries lacking them are passed over.
 */
#include "stitching/colorCorrection.h"

#include "utils/CanceledException.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"
#include "utils/parallelFor.h"

#include <Eigen/QR>
#include <Eigen/SVD>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace corv::colorbalance {

namespace {

// Stacks the measurements into a dense system and solves it by SVD, which serves both the minimal
// sample of m rows and longer lists. A rank-deficient system still yields the least-squares
// solution of smallest norm, unlike solveBandLeastSquares, which refuses it.
template <class List>
Eigen::VectorXd svdSolve(const List& measurements, std::size_t m)
{
    Eigen::MatrixXd a(static_cast<Eigen::Index>(measurements.size()), static_cast<Eigen::Index>(m));
    Eigen::VectorXd b(a.rows());
    Eigen::Index r = 0;
    for (const auto& measurement : measurements) {
        for (std::size_t j = 0; j < m; ++j)
            a(r, static_cast<Eigen::Index>(j)) = measurement.row[j];
        b(r++) = measurement.target;
    }
    return a.jacobiSvd(Eigen::ComputeThinU | Eigen::ComputeThinV).solve(b);
}

// The rows whose indices are listed, in that order.
BandMeasurements keepRows(const BandMeasurements& band, const std::vector<Eigen::Index>& rows)
{
    BandMeasurements kept{decltype(band.A)(static_cast<Eigen::Index>(rows.size()), band.A.cols()),
                          Eigen::VectorXd(static_cast<Eigen::Index>(rows.size()))};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        kept.A.row(static_cast<Eigen::Index>(j)) = band.A.row(rows[j]);
        kept.b(static_cast<Eigen::Index>(j)) = band.b(rows[j]);
    }
    return kept;
}

} // namespace

// Accepts a solution only if every band has coefficients, all of them finite and none larger in
// magnitude than bound; a value equal to bound passes. The empty list that the solvers return on
// failure is refused as well, so callers need no separate check.
bool coefficientsAccepted(const std::vector<Eigen::VectorXd>& solution, double bound)
{
    if (solution.empty())
        return false;
    // The largest magnitude alone does not see a NaN: its reduction may return a finite
    // neighbour, and a NaN gain would have turned the image's pixels to NaN in the mosaic.
    for (const auto& band : solution)
        if (band.size() == 0 || !band.allFinite() || !(band.cwiseAbs().maxCoeff() <= bound))
            return false;
    return true;
}

template <std::size_t m>
void GainModel<m>::fitMinimal(const std::array<Measurement, m>& sample)
{
    coefficients = svdSolve(sample, m);
}

template <std::size_t m>
void GainModel<m>::fitLeastSquares(const std::vector<Measurement>& measurements)
{
    coefficients = svdSolve(measurements, m);
}

// Absolute difference between the corrected value, the row times the coefficients, and the target,
// in the units of the band values. The model must have been fitted before.
template <std::size_t m>
double GainModel<m>::residual(const Measurement& measurement) const
{
    double value = -measurement.target;
    for (std::size_t j = 0; j < m; ++j)
        value += measurement.row[j] * coefficients(static_cast<Eigen::Index>(j));
    return std::abs(value);
}

// Counts the measurements within threshold and takes the root of their summed squared residuals;
// outliers add nothing to the error. Residuals 1, 2 and 10 with threshold 5 give 2 inliers and an
// error of sqrt(5), about 2.24.
template <std::size_t m>
fitting::Score GainModel<m>::score(const std::vector<Measurement>& measurements, double threshold,
                                   std::vector<bool>& flags) const
{
    fitting::Score result{0, 0.0};
    double sum = 0.0;
    // The flags are optional: a vector shorter than the measurements is left untouched rather than
    // resized.
    const bool writeFlags = flags.size() >= measurements.size();
    for (std::size_t j = 0; j < measurements.size(); ++j) {
        const double e = residual(measurements[j]);
        const bool inlier = threshold >= e;
        if (inlier) {
            ++result.inliers;
            sum += e * e;
        }
        if (writeFlags)
            flags[j] = inlier;
    }
    result.error = std::sqrt(sum);
    return result;
}

// Applies the same inclusive comparison as score(), so for one model and threshold both agree on
// the inliers. The indices come out in ascending order.
template <std::size_t m>
std::vector<std::uint64_t> GainModel<m>::inlierIndices(const std::vector<Measurement>& measurements,
                                                       double threshold) const
{
    std::vector<std::uint64_t> indices;
    for (std::size_t j = 0; j < measurements.size(); ++j)
        if (threshold >= residual(measurements[j]))
            indices.push_back(j);
    return indices;
}

template struct GainModel<3>;
template struct GainModel<6>;

namespace {

bool takesPart(const SamplePoint& point, std::size_t band)
{
    // A statistics list shorter than the band count (a point filled by fewer bands) is read as
    // not taking part, rather than read past its end.
    return !point.bandStatistics.empty() && band < point.bandStatistics.size() &&
           std::abs(point.bandStatistics[band].totalWeight) >= 1e-12;
}

// A camera id of -1 is the mark set by excludeOutlierObservations. The size test comes before the
// element access and also drops observations whose band values were never loaded.
bool usable(const Observation& observation, std::size_t band)
{
    return observation.cameraId >= 0 && observation.bandValues.size() > band &&
           !std::isnan(observation.bandValues[band]);
}

} // namespace

// Uses the same two filters as the row building, so the counts equal the number of rows each image
// gets for this band. Images without a usable observation have no entry.
std::map<std::int32_t, std::size_t> countBandObservations(const TileSamples& samples, std::size_t band)
{
    std::map<std::int32_t, std::size_t> counts;
    for (const auto& [position, point] : samples.points)
        if (takesPart(point, band))
            for (const auto& observation : point.observations)
                if (usable(observation, band))
                    ++counts[observation.cameraId];
    return counts;
}

// Gives every image index an entry, with zero rows where counts has none, so the result can be
// indexed directly by image. Counts for ids at or above images are ignored.
std::vector<BandMeasurements> allocateBandMeasurements(const std::map<std::int32_t, std::size_t>& counts,
                                                       std::size_t images, std::size_t columns)
{
    std::vector<BandMeasurements> measurements(images);
    for (std::size_t i = 0; i < images; ++i) {
        const auto found = counts.find(static_cast<std::int32_t>(i));
        const auto rows = static_cast<Eigen::Index>(found == counts.end() ? 0 : found->second);
        measurements[i].A.setZero(rows, static_cast<Eigen::Index>(columns));
        measurements[i].b = Eigen::VectorXd::Zero(rows);
    }
    return measurements;
}

namespace {

// The measurement sets of the listed bands in one pass over the grid: per band, every image's rows
// in the grid's order.
std::vector<std::vector<BandMeasurements>> buildMeasurementSets(const TileSamples& samples,
                                                                const std::vector<std::size_t>& bandList,
                                                                std::size_t columns,
                                                                const std::vector<double>& exposureFactors,
                                                                std::size_t images, bool quadratic)
{
    std::vector<std::vector<std::size_t>> counts(bandList.size(), std::vector<std::size_t>(images, 0));
    for (const auto& [position, point] : samples.points)
        for (std::size_t k = 0; k < bandList.size(); ++k)
            if (takesPart(point, bandList[k]))
                for (const auto& observation : point.observations)
                    if (usable(observation, bandList[k])) {
                        const auto id = static_cast<std::size_t>(observation.cameraId);
                        // A camera id outside the run's images would write past the measurement
                        // tables; it is refused with the id named instead.
                        if (id >= images)
                            throw std::out_of_range("colour sample of camera " + std::to_string(id) +
                                                    " beyond the " + std::to_string(images) + " cameras of the run");
                        ++counts[k][id];
                    }
    std::vector<std::vector<BandMeasurements>> sets(bandList.size(), std::vector<BandMeasurements>(images));
    // The next free row for each band and image; it ends up equal to the count from the first
    // walk.
    std::vector<std::vector<Eigen::Index>> next(bandList.size(), std::vector<Eigen::Index>(images, 0));
    for (std::size_t k = 0; k < bandList.size(); ++k)
        for (std::size_t i = 0; i < images; ++i) {
            const auto rows = static_cast<Eigen::Index>(counts[k][i]);
            sets[k][i].A.setZero(rows, static_cast<Eigen::Index>(columns));
            sets[k][i].b = Eigen::VectorXd::Zero(rows);
        }
    for (const auto& [position, point] : samples.points) {
        for (std::size_t k = 0; k < bandList.size(); ++k) {
            const std::size_t band = bandList[k];
            if (!takesPart(point, band))
                continue;
            // The target is the weighted mean over all observations folded into the point, not
            // only those kept in its short list.
            const double target = point.bandStatistics[band].mean;
            for (const auto& observation : point.observations) {
                if (!usable(observation, band))
                    continue;
                const auto id = static_cast<std::size_t>(observation.cameraId);
                // at() throws if exposureFactors is shorter than the image count; the table
                // lookups below rely on the id check of the first walk instead.
                const double p = static_cast<double>(observation.bandValues[band]) * exposureFactors.at(id);
                const double u = observation.u, v = observation.v;
                auto& image = sets[k][id];
                const Eigen::Index r = next[k][id]++;
                // Each column is the pixel value times one term of the gain polynomial, so that
                // row times coefficients equals value times gain. For p = 100, u = 0.5 and v =
                // -0.2 the six entries are 100, 50, -20, 25, 4 and -10.
                image.A(r, 0) = p;
                image.A(r, 1) = u * p;
                image.A(r, 2) = v * p;
                // Without the quadratic terms the columns from the fourth on keep the zeros they
                // were allocated with.
                if (quadratic && columns >= 6) {
                    image.A(r, 3) = u * u * p;
                    image.A(r, 4) = v * v * p;
                    image.A(r, 5) = u * v * p;
                }
                image.b(r) = target;
            }
        }
    }
    return sets;
}

} // namespace

std::vector<BandMeasurements> buildBandMeasurements(const TileSamples& samples, std::size_t band, std::size_t columns,
                                                    const std::vector<double>& exposureFactors, std::size_t images,
                                                    bool quadratic)
{
    // Indexing the temporary yields an lvalue, so without the move the matrices would be copied.
    return std::move(buildMeasurementSets(samples, {band}, columns, exposureFactors, images, quadratic)[0]);
}

// Orders the rows by the first band's targets and applies that one order to all bands, so row r
// still means the same observation everywhere. First-band targets 30, 10, 20 give the order 1, 2,
// 0. Every band needs at least as many rows as the first.
void sortMeasurementRows(std::vector<BandMeasurements>& measurements)
{
    if (measurements.empty())
        return;
    const auto& targets = measurements[0].b;
    std::vector<Eigen::Index> order(static_cast<std::size_t>(targets.size()));
    std::iota(order.begin(), order.end(), Eigen::Index{0});
    std::sort(order.begin(), order.end(), [&](Eigen::Index a, Eigen::Index b) { return targets(a) < targets(b); });
    for (auto& band : measurements)
        band = keepRows(band, order);
}

// Returns the row indices that a RANSAC fit of the m-term gain considers inliers for one band, or
// an empty set when there are no rows or the fit fails. Leaving early on an empty matrix also
// avoids dividing by zero rows in the threshold.
template <std::size_t m>
std::set<std::uint64_t> robustInliers(const BandMeasurements& band)
{
    if (band.A.size() == 0)
        return {};
    std::vector<GainMeasurement<m>> measurements(static_cast<std::size_t>(band.A.rows()));
    for (Eigen::Index r = 0; r < band.A.rows(); ++r) {
        auto& measurement = measurements[static_cast<std::size_t>(r)];
        for (std::size_t j = 0; j < m; ++j)
            measurement.row[j] = band.A(r, static_cast<Eigen::Index>(j));
        measurement.target = band.b(r);
    }
    // Half the mean target, so the tolerance scales with the band's brightness: targets averaging
    // 120 allow a residual of 60.
    const double threshold = 0.5 * band.b.sum() / static_cast<double>(band.b.size());
    // The fixed seed makes repeated runs on the same rows draw the same samples.
    std::mt19937 generator(0);
    GainModel<m> model;
    std::vector<std::uint64_t> inliers;
    if (!fitting::ransac(generator, model, measurements, threshold, inliers, 1, false, 0.995, 100, 1500)) {
        CORV_LOG(log::Info) << "Robust estimation failed";
        return {};
    }
    return {inliers.begin(), inliers.end()};
}

// Fits all bands on the observations that are inliers in every one of them, and returns an empty
// list if any step fails. It works on measurements in place: the rows are always reordered, and
// cut down to the common inliers once enough have been found, so a caller that falls back
// afterwards continues with those rows.
template <std::size_t m>
std::vector<Eigen::VectorXd> solveRobust(std::vector<BandMeasurements>& measurements, std::size_t image)
{
    sortMeasurementRows(measurements);
    const auto rows = static_cast<std::size_t>(measurements.at(0).b.size());
    // m unknowns need at least m rows; fewer could not even fill one minimal sample.
    if (rows < m) {
        CORV_LOG(log::Info) << "Too few measurements for image " << image;
        return {};
    }
    // Row indices can be intersected across bands only because sortMeasurementRows kept the rows
    // paired. An observation rejected in one band is dropped from all.
    std::set<std::uint64_t> common = robustInliers<m>(measurements[0]);
    for (std::size_t k = 1; k < measurements.size(); ++k) {
        const auto band = robustInliers<m>(measurements[k]);
        std::set<std::uint64_t> both;
        std::set_intersection(common.begin(), common.end(), band.begin(), band.end(),
                              std::inserter(both, both.end()));
        common = std::move(both);
    }
    // More than 60 percent of the rows, and more than twice the number of coefficients, must
    // survive. With m = 6, 100 rows need at least 61 common inliers; 15 rows need 13, since 12
    // exceeds 9; and 12 rows or fewer can never pass.
    const auto minCount = static_cast<std::uint64_t>(std::max(0.6 * static_cast<double>(rows), 2.0 * m));
    CORV_LOG(log::Debug) << "Number of min sample count " << minCount;
    CORV_LOG(log::Debug) << "Out of totalSamplesCount " << rows;
    CORV_LOG(log::Debug) << "Total inliers " << common.size();
    if (common.size() <= minCount) {
        CORV_LOG(log::Info) << "Skipping robust solver for image " << image;
        return {};
    }
    const std::vector<Eigen::Index> kept(common.begin(), common.end());
    for (auto& band : measurements) {
        CORV_LOG(log::Debug) << "Sample inliers: " << common.size() << " from " << band.b.size();
        band = keepRows(band, kept);
    }
    std::vector<Eigen::VectorXd> solution;
    for (const auto& band : measurements) {
        // One band without a full-rank solution discards the whole image's result, so the bands
        // are never corrected by a mixture of models.
        auto x = solveBandLeastSquares(band.A.leftCols(static_cast<Eigen::Index>(m)), band.b);
        if (x.size() == 0)
            return {};
        solution.push_back(std::move(x));
    }
    return solution;
}

template std::set<std::uint64_t> robustInliers<3>(const BandMeasurements&);
template std::set<std::uint64_t> robustInliers<6>(const BandMeasurements&);
template std::vector<Eigen::VectorXd> solveRobust<3>(std::vector<BandMeasurements>&, std::size_t);
template std::vector<Eigen::VectorXd> solveRobust<6>(std::vector<BandMeasurements>&, std::size_t);

// Least squares by column-pivoted QR. An empty vector means the rows do not determine all
// coefficients, which is also the case whenever there are fewer rows than columns, as the rank
// cannot exceed the row count.
Eigen::VectorXd solveBandLeastSquares(const Eigen::MatrixXd& A, const Eigen::VectorXd& b)
{
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(A);
    if (qr.rank() != A.cols())
        return {};
    return qr.solve(b);
}

// Mode 1 fits all columns and mode 0 only the first three, the linear gain; any other mode returns
// an empty list. A single band that cannot be solved empties the result for all.
std::vector<Eigen::VectorXd> solveLeastSquares(const std::vector<BandMeasurements>& measurements, int mode)
{
    if (mode != 0 && mode != 1)
        return {};
    std::vector<Eigen::VectorXd> solution;
    for (const auto& band : measurements) {
        auto x = mode == 1 ? solveBandLeastSquares(band.A, band.b) : solveBandLeastSquares(band.A.leftCols(3), band.b);
        if (x.size() == 0)
            return {};
        solution.push_back(std::move(x));
    }
    return solution;
}

namespace {

// What the per-image solves of one run share; each solve writes only its own image's slots.
struct ColorCorrectionContext {
    std::size_t bands;
    std::size_t columns; // coefficients per image and band
    int quadratic;       // 1: the six-term gain is fitted first
    const ColorBalanceParameters& parameters;
    const std::vector<std::vector<BandMeasurements>>& sets; // per band, per image
    std::vector<std::int32_t>& imageIndices;
    std::vector<BandColorCorrection>& results;
    const Eigen::Matrix<double, 6, 1>& identity;
};

// Solves image i: the robust model (when wanted and the bands pair their rows), else the
// quadratic, else the linear least-squares model; the identity when none is accepted.
void solveImageColorCorrection(const ColorCorrectionContext& context, std::size_t i)
{
    const std::size_t bands = context.bands;
    // Set before solving, so an image that ends with the identity still counts as handled in
    // perCameraCoefficients.
    context.imageIndices[i] = static_cast<std::int32_t>(i);
    // The image's rows are copied because solveRobust reorders and trims them, while the sets in
    // the context are shared and read-only.
    std::vector<BandMeasurements> m;
    for (std::size_t k = 0; k < bands; ++k)
        m.push_back(context.sets[k][i]);
    // Every image owns a block of consecutive slots: with six columns, image 2 uses 12 to 17.
    const auto offset = static_cast<Eigen::Index>(i * context.columns);
    auto write = [&](const std::vector<Eigen::VectorXd>& solution) {
        // A linear solution fills only three of the six slots; the others keep the zeros from
        // solveColorCorrections, which switches the quadratic terms off.
        for (std::size_t k = 0; k < bands; ++k)
            context.results[k].coefficients.segment(offset, solution[k].size()) = solution[k];
    };
    const bool noRows = std::any_of(m.begin(), m.end(), [](const BandMeasurements& b) { return b.b.size() == 0; });
    if (noRows) {
        CORV_LOG(log::Debug) << "No color balance measurements for image " << i;
    } else {
        // the robust selection pairs the bands row by row: only when they hold the same observations
        const bool pairedRows =
            std::all_of(m.begin(), m.end(), [&](const BandMeasurements& b) { return b.b.size() == m[0].b.size(); });
        const double bound = context.quadratic != 0 ? 10.0 : 5.0;
        if (context.parameters.robust && pairedRows) {
            std::vector<Eigen::VectorXd> robust;
            if (context.columns == 6)
                robust = solveRobust<6>(m, i);
            else if (context.columns == 3)
                robust = solveRobust<3>(m, i);
            else
                throw std::runtime_error("Robust solver for " + std::to_string(context.columns) +
                                         " variables not supported");
            // A robust result outside the bound is not final: control goes on to the least-squares
            // fits, which then see the rows as solveRobust left them.
            if (coefficientsAccepted(robust, bound))
                return write(robust);
        }
        // Uses all six columns when quadratic is 1. Too few rows, or positions too alike to
        // separate the six terms, give an empty result that leads to the linear fit.
        const auto quadratic = solveLeastSquares(m, context.quadratic);
        if (coefficientsAccepted(quadratic, 10.0))
            return write(quadratic);
        if (context.quadratic == 1) {
            CORV_LOG(log::Info) << "Quadratic model failed for image " << i << ", solving for linear model";
            const auto linear = solveLeastSquares(m, 0);
            if (coefficientsAccepted(linear, 5.0))
                return write(linear);
        }
    }
    // Writes six slots whatever the column count, which fits because solveColorCorrections uses
    // six columns. The constant term 1 leaves the image's colours unchanged.
    for (std::size_t k = 0; k < bands; ++k)
        context.results[k].coefficients.segment<6>(offset) = context.identity;
    CORV_LOG(log::Info) << "Color balance failed for image " << i;
}

} // namespace

// Returns one correction per band, each holding six coefficients for every image index, or an
// empty vector if the run is cancelled. exposureFactors needs an entry for each image that has
// observations.
std::vector<BandColorCorrection> solveColorCorrections(const TileSamples& samples,
                                                       const std::vector<double>& exposureFactors, std::size_t images,
                                                       std::size_t bands, const ColorBalanceParameters& parameters,
                                                       std::size_t threads,
                                                       const std::function<bool(float)>& progress)
{
    constexpr std::size_t columns = 6;
    constexpr int quadratic = 1;
    // every band's rows before any image is solved
    std::vector<std::vector<BandMeasurements>> sets(bands);
    for (std::size_t k = 0; k < bands; ++k)
        sets[k] = buildBandMeasurements(samples, k, columns, exposureFactors, images, quadratic != 0);
    std::vector<BandColorCorrection> results(bands);
    // The zeros matter beyond allocation, since a linear solution later leaves its three quadratic
    // slots unwritten.
    for (auto& result : results)
        result.coefficients = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(images * columns));
    std::vector<std::int32_t> imageIndices(images, -1);
    const Eigen::Matrix<double, 6, 1> identity = (Eigen::Matrix<double, 6, 1>() << 1, 0, 0, 0, 0, 0).finished();
    const ColorCorrectionContext context{bands, columns, quadratic, parameters, sets, imageIndices, results, identity};
    try {
        utils::parallelFor(progress, threads, 0, images,
                           [&context](std::size_t i) { solveImageColorCorrection(context, i); });
    } catch (const utils::CanceledException&) {
        return {};
    }
    for (auto& result : results) {
        result.coefficientsPerImage = columns;
        result.imageIndices = imageIndices;
        result.exposureFactors = exposureFactors;
    }
    return results;
}

// Regroups the per-band vectors into a 6 x bands matrix per key. A key is left out entirely if any
// band has no image index for it, and empty corrections, as after a cancelled run, give an empty
// list.
std::vector<ColorBalanceCoefficients> perCameraCoefficients(const std::vector<BandColorCorrection>& corrections)
{
    std::vector<ColorBalanceCoefficients> cameras;
    if (corrections.empty())
        return cameras;
    const std::size_t bands = corrections.size();
    for (std::size_t key = 0; key < corrections[0].imageIndices.size(); ++key) {
        ColorBalanceCoefficients entry{key, Eigen::Matrix<double, 6, Eigen::Dynamic>::Zero(6, static_cast<Eigen::Index>(bands)),
                                       {}};
        bool balanced = true;
        for (std::size_t b = 0; b < bands && balanced; ++b) {
            const auto& c = corrections[b];
            const std::int32_t image = key < c.imageIndices.size() ? c.imageIndices[key] : -1;
            balanced = image >= 0;
            if (!balanced)
                break;
            // Corrections with fewer than six coefficients fill the leading rows and the rest stay
            // zero. The read position is the image times its coefficient count plus j: image 2
            // with six coefficients and j = 1 reads slot 13.
            const std::size_t k = std::min<std::size_t>(c.coefficientsPerImage, 6);
            for (std::size_t j = 0; j < k; ++j)
                entry.coefficients(static_cast<Eigen::Index>(j), static_cast<Eigen::Index>(b)) =
                    c.coefficients(static_cast<Eigen::Index>(static_cast<std::size_t>(image) * c.coefficientsPerImage + j));
            // A key beyond the stored exposure factors gets the neutral factor 1.
            entry.exposureFactors.push_back(key < c.exposureFactors.size() ? c.exposureFactors[key] : 1.0);
        }
        if (balanced)
            cameras.push_back(std::move(entry));
    }
    return cameras;
}

// Entry point of the solve. It throws logic_error when balancing is disabled and runtime_error
// when there are fewer grid points than cameras; cancellation through progress shows as an empty
// result instead.
std::vector<BandColorCorrection> solveColorBalance(const TileSamples& samples, const CameraMap& cameras,
                                                   std::size_t bands, const ColorBalanceParameters& parameters,
                                                   std::size_t threads, const std::function<bool(float)>& progress)
{
    if (!parameters.enable)
        throw std::logic_error("Color balancing not enabled");
    utils::ScopedStopwatch stopwatch("Color Balance Solving");
    CORV_LOG(log::Info) << "Points used to calibrate absolute color correction: " << samples.points.size();
    if (samples.points.size() < cameras.size())
        throw std::runtime_error("Skipping color correction step since there are not enough grid points");
    // Observations carry the camera key as their image index. With dense keys (0 .. n - 1, every
    // composition today) the largest key + 1 is the number of images; with gaps, sizing the tables
    // by the camera count would refuse the observations of the highest keys, so every table spans
    // the keys 0 .. largest.
    const std::size_t keys = cameras.empty() ? 0 : cameras.rbegin()->first + 1;
    const std::vector<double> exposureFactors(keys, 1.0);
    CORV_LOG(log::Debug) << "Exposure correction setting ignored";
    return solveColorCorrections(samples, exposureFactors, keys, bands, parameters, threads, progress);
}

} // namespace corv::colorbalance
