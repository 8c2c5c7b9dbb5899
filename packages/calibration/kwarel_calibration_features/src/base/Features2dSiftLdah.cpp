/*
 * Finds keypoints in a float image by searching differences of blurred levels, and computes
 * descriptors from the same pyramid. detect builds the pyramid and octaveStep turns each octave
 * into differences, refined extrema and oriented keypoints, leaving gradients behind. compute then
 * uses those gradients, and makes the pyramid or the gradients itself only when the flags
 * pyramidBuilt and gradientsBuilt say they are absent. Both work on members of the object, so one
 * instance must not run two calls at once.
 */
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/ScaleSpace.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {

constexpr int kOctaves = 3;
constexpr int kLevels = 6;
constexpr float kBaseSigma = 1.6f;

// The cube root of two, about 1.26: three levels up, the blur has doubled.
float levelStep()
{
    return std::pow(2.0f, 0.33333334f);
}

// Rebuilds what octaveStep leaves in gradients, for use when detection did not run or an earlier
// compute released them. It reads levels 1 to 3 only, so it still works after detection has freed
// level 0.
void gradientPyramidOf(const std::vector<std::vector<FloatImage>>& pyramid, GradientPyramid& g)
{
    g.resize(pyramid.size());
    for (std::size_t o = 0; o < pyramid.size(); ++o) {
        // Four entries let the level number serve directly as the index; entry 0 stays empty.
        g[o].resize(4);
        for (int l = 1; l <= 3; ++l)
            gradientImages(pyramid[o][static_cast<std::size_t>(l)], g[o][static_cast<std::size_t>(l)].gradientMagnitude,
                           g[o][static_cast<std::size_t>(l)].gradientOrientation);
    }
}

// A refined extremum before the occupancy test: its final cell, offsets and interpolated value.
struct Refined {
    int row;
    int column;
    // Order is level, row, column, each as a fraction of one step from the cell.
    float offset[3];
    float value;
};

// Rows of the difference images scanned per task.
constexpr int kRowsPerTask = 8;

} // namespace

std::unique_ptr<IKeypointDetector> Features2dSiftLdah::cloneDetector() const
{
    return std::make_unique<Features2dSiftLdah>();
}

std::unique_ptr<IDescriptorExtractor> Features2dSiftLdah::cloneExtractor() const
{
    throw std::runtime_error("don't call this - re-use the same instance for descriptor extraction that was used "
                             "for feature extraction");
}

void Features2dSiftLdah::buildPyramid(const FloatImage& image)
{
    // Levels 1 to 5 are resized in place; level 0 of each octave is made anew (detection frees it).
    pyramid.resize(kOctaves);
    // Six blurred levels give five differences, and so three that have a neighbour both below and
    // above.
    for (auto& levels : pyramid)
        levels.resize(kLevels);
    const float k = levelStep();
    blurCopy(image, std::sqrt(2.31f), pyramid[0][0]);
    for (int o = 0; o < kOctaves; ++o) {
        auto& levels = pyramid[static_cast<std::size_t>(o)];
        for (int i = 1; i < kLevels; ++i) {
            // Blur to add to level i-1 to reach level i. Gaussian variances add, so the step is
            // the root of the difference of squares: for i = 1 it is 1.6 * sqrt(1.587 - 1), about
            // 1.23, taking 1.6 to about 2.02.
            const float sigma = kBaseSigma * std::pow(k, static_cast<float>(i - 1)) * std::sqrt(k * k - 1.0f);
            blurCopy(levels[static_cast<std::size_t>(i - 1)], sigma, levels[static_cast<std::size_t>(i)]);
        }
        // Level 3 has twice the base blur, 3.2; at half the size that is 1.6 pixels again, so the
        // next octave can start from it without another blur.
        if (o + 1 < kOctaves)
            halfSample(levels[3], pyramid[static_cast<std::size_t>(o + 1)][0]);
    }
    currentOctave = 0;
    pyramidBuilt = true;
    // Gradients held from an earlier pyramid no longer match the new levels, so compute must not
    // use them.
    gradientsBuilt = false;
}

void Features2dSiftLdah::detect(const FloatImage& image, KeypointList& keypoints)
{
    keypoints.clear();
    differences.resize(5);
    buildPyramid(image);
    // Sized for the full image once; the smaller octaves use only the front part of it.
    occupancy.resize(static_cast<std::size_t>(image.size()));
    gradients.resize(kOctaves);
    float scale = 1.0f;
    for (int o = 0; o < kOctaves; ++o) {
        currentOctave = static_cast<std::uint8_t>(o);
        octaveStep(o, scale, keypoints);
        // scale is the pixel step of the octave in the input image: 1, 2, then 4.
        scale *= 2.0f;
    }
    // Set only after the last octave, because compute takes the flag to mean that the gradients of
    // all three are ready.
    gradientsBuilt = true;
    // The occupancy map and the difference images serve detection only.
    std::vector<std::uint8_t>().swap(occupancy);
    std::vector<FloatImage>().swap(differences);
}

void Features2dSiftLdah::detect(const ByteImage&, KeypointList&)
{
    throw std::runtime_error("ui8 image detect has not been implemented yet");
}

// Processes octave o, whose pixels are s input pixels apart, and appends its keypoints.
// buildPyramid must have run, and differences, occupancy and gradients must already have their
// sizes.
void Features2dSiftLdah::octaveStep(int o, float s, KeypointList& keypoints)
{
    auto& levels = pyramid[static_cast<std::size_t>(o)];
    for (int i = 1; i <= 5; ++i) {
        differenceImage(levels[static_cast<std::size_t>(i - 1)], levels[static_cast<std::size_t>(i)],
                        differences[static_cast<std::size_t>(i - 1)]);
        // Level 0 has no further use once its difference exists (the next octave was made from level 3).
        if (i == 1)
            FloatImage().swap(levels[0]);
    }
    const auto rows = static_cast<int>(differences[0].rows());
    const auto cols = static_cast<int>(differences[0].cols());
    // The map is cleared per octave, not per level: a cell claimed at level 1 also blocks a
    // candidate in the same cell at levels 2 and 3.
    std::fill(occupancy.begin(), occupancy.begin() + static_cast<std::ptrdiff_t>(rows) * cols, 0);
    auto& octaveGradients = gradients[static_cast<std::size_t>(o)];
    octaveGradients.resize(4);

    // Fault avoided: threads racing to claim a cell (first come, first kept) give the same photos
    // another keypoint set, and so another map, on every run. Tasks of 8 rows refine in parallel;
    // cells go to the first candidate in scan order and the lists join in scan order.
    const int firstRow = 5;
    const int lastRow = rows - 6; // inclusive
    // For 100 rows, lastRow is 94 and (94 - 5) / 8 + 1 gives 12 tasks; the last starts at row 93
    // and is cut to two rows. With fewer than 11 rows there is no task.
    const int tasks = lastRow >= firstRow ? (lastRow - firstRow) / kRowsPerTask + 1 : 0;
    // Octaves of at most 2^18 pixels are scanned on the calling thread: there a helper thread costs
    // more than it saves, and the keypoints are the same either way.
    const unsigned maxThreads = rows * cols > (1 << 18) ? ~0u : 1u;
    std::vector<std::vector<Refined>> found(static_cast<std::size_t>(tasks));
    for (int l = 1; l <= 3; ++l) {
        GradientLevel& g = octaveGradients[static_cast<std::size_t>(l)];
        gradientImages(levels[static_cast<std::size_t>(l)], g.gradientMagnitude, g.gradientOrientation);
        const FloatImage& D = differences[static_cast<std::size_t>(l)];
        const FloatImage& below = differences[static_cast<std::size_t>(l - 1)];
        const FloatImage& above = differences[static_cast<std::size_t>(l + 1)];

        // Fits the extremum around a cell and moves to a neighbour while the fit lies more than
        // 0.6 away, at most five times. The limits on r and c keep the cell at least 3 from the
        // top and left and within rows - 3 and cols - 3, so the occupancy index stays in range.
        auto refine = [&](int r, int c, std::vector<Refined>& out) {
            int moves = 5;
            float off[3];
            float f = 0.0f;
            for (;;) {
                f = refineScaleSpaceExtremum(off, l, r, c, differences);
                int r2 = r;
                int c2 = c;
                if (off[1] > 0.6f && r < rows - 3)
                    r2 = r + 1;
                else if (off[1] < -0.6f && r > 3)
                    r2 = r - 1;
                if (off[2] > 0.6f && c < cols - 3)
                    c2 = c + 1;
                else if (off[2] < -0.6f && c > 3)
                    c2 = c - 1;
                if (moves > 0 && (r2 != r || c2 != c)) {
                    r = r2;
                    c = c2;
                    --moves;
                    continue;
                }
                break;
            }
            // The negated comparisons also drop NaN: a failed fit makes each of these tests false
            // before the negation, so the candidate is rejected.
            if (!(std::fabs(f) > 0.0001f) || !(std::fabs(off[0]) <= 1.5f) || !(std::fabs(off[1]) <= 1.5f) ||
                !(std::fabs(off[2]) <= 1.5f))
                return;
            out.push_back({r, c, {off[0], off[1], off[2]}, f});
        };
        parallelTasks(
            static_cast<std::size_t>(tasks),
            [&](std::size_t t) {
                // Each task writes only its own list, so no lock is needed, and the task index
                // keeps the scan order for the join.
                std::vector<Refined>& out = found[t];
                // The lists are reused for the three levels; without this, candidates of the
                // previous level would be taken again.
                out.clear();
                const int begin = firstRow + static_cast<int>(t) * kRowsPerTask;
                const int end = std::min(lastRow + 1, begin + kRowsPerTask);
                for (int r = begin; r < end; ++r) {
                    for (int c = 5; c <= cols - 6; ++c) {
                        const float v = D(r, c);
                        // A cell has to pass against its own difference image and both neighbours.
                        // The tests stop at the first failure, which spares most of the work where
                        // the cell's own level already rejects it.
                        if (!isScaleSpaceExtremum(v, D, r, c) || !isScaleSpaceExtremum(v, below, r, c) ||
                            !isScaleSpaceExtremum(v, above, r, c))
                            continue;
                        refine(r, c, out);
                    }
                }
            },
            maxThreads);

        // These point into found, which is not changed again until the next level's scan, after
        // their last use.
        std::vector<const Refined*> accepted;
        for (const auto& list : found) {
            for (const Refined& x : list) {
                // Uses the refined cell, not the one scanned, so two starting cells that converge
                // on the same place give one keypoint location.
                std::uint8_t& cell = occupancy[static_cast<std::size_t>(x.row) * static_cast<std::size_t>(cols) +
                                               static_cast<std::size_t>(x.column)];
                if (cell != 0)
                    continue;
                cell = 1;
                accepted.push_back(&x);
            }
        }

        // Rounds up to blocks of 64: 130 accepted cells make 3 tasks, the last with 2 cells; none
        // accepted makes no task.
        const std::size_t orientationTasks = (accepted.size() + 63) / 64;
        std::vector<KeypointList> oriented(orientationTasks);
        parallelTasks(
            orientationTasks,
            [&](std::size_t t) {
                const std::size_t end = std::min(accepted.size(), (t + 1) * 64);
                for (std::size_t k = t * 64; k < end; ++k) {
                    const Refined& x = *accepted[k];
                    // The blur at the refined level, in pixels of this octave. At level 3 with
                    // offset 0 it is 1.6 * 2 = 3.2.
                    const float sigma = kBaseSigma * std::pow(2.0f, (static_cast<float>(l) + x.offset[0]) / 3.0f);
                    const float row = static_cast<float>(x.row) + x.offset[1];
                    const float column = static_cast<float>(x.column) + x.offset[2];
                    float h[36];
                    float threshold = 0.0f;
                    orientationHistogram(row, column, sigma, g.gradientMagnitude, g.gradientOrientation, h, threshold);
                    for (int b = 0; b < 36; ++b) {
                        // The histogram is a circle: bin 0 has bin 35 on its left, and bin 35 has
                        // bin 0 on its right.
                        const float left = h[(b + 35) % 36];
                        const float right = h[(b + 1) % 36];
                        // Each strict local peak that reaches the threshold yields its own
                        // keypoint, so one location can appear several times with different
                        // angles, or not at all.
                        if (!(h[b] > left && h[b] > right && !(h[b] < threshold)))
                            continue;
                        const float offset = interpolateHistogramPeak(left, h[b], right);
                        // Bins are 10 degrees wide and the first is centred on -175 degrees, in
                        // radians. Bin 18 with offset 0 gives 3.1416 - 3.0543, about 0.087, or 5
                        // degrees.
                        const float angle = (static_cast<float>(b) + offset) * 0.17453294f - 3.0543263f;
                        // Position and size go from octave pixels to input pixels through s, then
                        // are divided by imageScale: column 50 in octave 1 at scale 0.5 becomes 50
                        // * 2 / 0.5 = 200.
                        oriented[t].push_back(DetectedKeypoint{static_cast<float>(column * s / imageScale),
                                                               static_cast<float>(row * s / imageScale),
                                                               static_cast<float>(sigma * s / imageScale), angle,
                                                               static_cast<float>(std::fabs(x.value)),
                                                               static_cast<std::uint8_t>(o),
                                                               static_cast<std::uint8_t>(l)});
                    }
                }
            },
            maxThreads);
        // Joined in task order, not in order of completion, so the keypoint list does not depend
        // on thread timing.
        for (auto& list : oriented)
            keypoints.insert(keypoints.end(), list.begin(), list.end());
    }
}

void Features2dSiftLdah::compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors)
{
    descriptors.clear();
    // Sized before the checks below, so an image of 12 or fewer rows or columns returns with room
    // for each keypoint but no descriptor computed.
    descriptors.resize(static_cast<std::int64_t>(keypoints.size()), descriptorType);
    if (imageScale == 0.0f)
        throw std::runtime_error("Invalid image scale, should be > 0.0");
    if (image.rows() <= 12 || image.cols() <= 12)
        return;
    // After detect the pyramid is already there and the image is not blurred again.
    if (!pyramidBuilt)
        buildPyramid(image);
    // Detection leaves the gradients of the levels it scanned, the ones the descriptors need;
    // computing them again here took as long as the detection's own gradient pass, per photo.
    if (!gradientsBuilt) {
        gradientPyramidOf(pyramid, gradients);
        gradientsBuilt = true;
    }
    computeSiftLdahDescriptors(descriptors, keypoints, gradients, imageScale, descriptorType == 1,
                               imageScaleType != 0);
    // The Gaussian levels stay for another compute; the gradients are made again from them.
    GradientPyramid().swap(gradients);
    // Cleared together with the buffers, so that the next compute goes through gradientPyramidOf
    // and does not read an empty pyramid.
    gradientsBuilt = false;
}

void Features2dSiftLdah::compute(const ByteImage&, const KeypointList&, DescMat&)
{
    throw std::runtime_error("ui8 image compute has not been implemented yet");
}

} // namespace kwarel::calibration
