/*
 * Finds keypoints in a float image on the CPU by searching differences of progressively blurred
 * images over three octaves. detectLdah builds the blurred images of an octave, keeps the last
 * three differences in a rotating buffer and hands three neighbouring ones to detectLevel.
 * detectLevel collects candidates into scratch arrays, then turns them into oriented records. Both
 * share one LevelState, whose record count grows over the levels and octaves while its candidate
 * arrays are refilled from the start. Results reach the caller after the last octave has
 * succeeded.
 */
#include "reference/HostReference.h"

#include "Estimates.h"
#include "Logging.h"
#include "kernels/DetectorElements.h"
#include "kernels/FilterElements.h"

#include <cmath>
#include <string>

namespace processing::reference {

namespace {

using element::ClampSampler;

struct LevelState {
    std::vector<float> sigma, row, col, response;
    // A reference to the vector owned by detectLdah, which must outlive this state and keep its
    // size, because capacityM is taken from it once.
    std::vector<KwcKeypoint>& records;
    int recordCount = 0;
    int capacityN = 0;
    int capacityM = 0;
};

// One level of one octave: extremum search over the interior, then orientations per candidate.
KWC_STATUS detectLevel(LevelState& st, const element::DogRing& ring, const float* magnitude, const float* orientation,
                       int h, int w, std::vector<int>& extremumMap, int level, int octave, float factor)
{
    // The device launch grid ceil((w - 10) / 16) x ceil((h - 10) / 16) must not be empty.
    if (h < 11 || w < 11) return KWC_CUDA_ERROR;
    // Starts again at zero for every level, so the scratch arrays are overwritten; st.recordCount
    // is not reset.
    int candidates = 0;
    const element::Candidates out{st.sigma.data(), st.row.data(), st.col.data(), st.response.data()};
    for (int r = element::kDetectorBorder; r < h - element::kDetectorBorder; ++r)
        for (int c = element::kDetectorBorder; c < w - element::kDetectorBorder; ++c)
            element::detectExtremumAt(ring, h, w, r, c, level, extremumMap.data(), &candidates, st.capacityN, out);
    if (candidates <= 0) return KWC_SUCCESS;
    // The search can count more candidates than the arrays hold, so the loop below must stop at
    // capacityN. For a 1000 x 1000 image that is 20000 candidates per level.
    const int t = std::min(candidates, st.capacityN);
    const ClampSampler<float> mag{magnitude, h, w, static_cast<std::size_t>(w)};
    const ClampSampler<float> ori{orientation, h, w, static_cast<std::size_t>(w)};
    float hist[element::kHistogramBins];
    for (int i = 0; i < t; ++i)
        element::fillKeypointsAt(mag, ori, h, w, st.row[i], st.col[i], st.sigma[i], st.response[i], hist,
                                 st.records.data(), &st.recordCount, st.capacityM, factor, octave, level);
    // Exactly filling the caller's array is fine; only records that found no room are a failure.
    if (!estimate::keypointCountFits(st.recordCount, st.capacityM)) {
        logMessage(3, "Too many keypoints: " + std::to_string(st.recordCount) + " found, maximum " +
                          std::to_string(st.capacityM));
        return KWC_CUDA_ERROR;
    }
    return KWC_SUCCESS;
}

} // namespace

KWC_STATUS detectLdah(const float* image, std::size_t height, std::size_t width, KwcKeypoint* keypoints,
                      std::size_t* keypointCount)
{
    const int rows = static_cast<int>(height), cols = static_cast<int>(width);
    if (rows <= 0 || cols <= 0) return KWC_CUDA_ERROR;
    std::vector<KwcKeypoint> records(estimate::maximumKeypointsLdah(height, width));
    LevelState st{{}, {}, {}, {}, records, 0, 0, 0};
    st.capacityM = static_cast<int>(records.size());
    st.capacityN = static_cast<int>(height * width / 50);
    st.sigma.resize(static_cast<std::size_t>(st.capacityN));
    st.row.resize(st.sigma.size());
    st.col.resize(st.sigma.size());
    st.response.resize(st.sigma.size());

    std::vector<float> base(image, image + height * width);
    if (!gaussianBlur(base, rows, cols, std::sqrt(2.31))) return KWC_CUDA_ERROR;

    const double k = std::pow(2.0, 1.0 / 3.0);
    // Variances add, so blurring an image of scale sigma by sigma * g gives sigma * sqrt(1 + g *
    // g) = k * sigma.
    const double g = std::sqrt(k * k - 1.0);
    int h = rows, w = cols;
    float factor = 1.0f;
    for (int octave = 0; octave <= 2; ++octave) {
        const std::size_t n = static_cast<std::size_t>(h) * w;
        // Zeroed once per octave and shared by its three levels, so whatever one level writes here
        // is still present for the next.
        std::vector<int> extremumMap(n, 0);
        std::vector<float> dog[4];
        std::vector<float> w1 = base, w2, w3;
        std::vector<float> mag(n), ori(n);
        double sigma = element::kDetectorInitSigma;
        for (int i = 1; i <= 5; ++i) {
            w3 = w1;
            if (!gaussianBlur(w3, h, w, sigma * g)) return KWC_CUDA_ERROR;
            // Slots 1 to 3 rotate: steps 1 to 5 write slots 1, 2, 3, 1, 2. Step 4 thus overwrites
            // the finest difference, which level 2 no longer needs.
            dog[((i - 1) % 3) + 1] = difference(w1, w3);
            sigma *= k;
            // Here w1 has had three blurs, and k cubed is 2, so it has twice the octave's starting
            // scale and can seed the half-size octave.
            if (i == 4) dog[0] = w1;
            // Three differences exist from step 3 on, and w2 is filled by then. At level s, w2
            // holds the image after s blurs.
            if (i >= 3) {
                const int s = i - 2;
                gradient(w2.data(), h, w, mag.data(), ori.data());
                // Passed from fine to coarse: level 1 uses slots 1, 2, 3; level 2 uses 2, 3, 1;
                // level 3 uses 3, 1, 2.
                const element::DogRing ring{dog[((s - 1) % 3) + 1].data(), dog[(s % 3) + 1].data(),
                                            dog[((s + 1) % 3) + 1].data(), w};
                const KWC_STATUS status = detectLevel(st, ring, mag.data(), ori.data(), h, w, extremumMap, s, octave, factor);
                if (status != KWC_SUCCESS) return status;
            }
            w2 = w1;
            w1 = w3;
        }
        const int oldH = h, oldW = w;
        h >>= 1;
        w >>= 1;
        base = halfImage(dog[0], oldH, oldW, h, w);
        factor *= 2.0f;
    }
    // detectLevel has already failed if the count exceeds the vector, so this range is valid. An
    // earlier error return leaves the caller's array and count untouched.
    std::copy(records.begin(), records.begin() + st.recordCount, keypoints);
    *keypointCount = static_cast<std::size_t>(st.recordCount);
    return KWC_SUCCESS;
}

} // namespace processing::reference
