/*
 * Finds keypoints as extremes across three adjacent difference images, refines them to subpixel
 * position and scale, and gives them orientations. detectExtremumAt() tests a pixel, refines it,
 * claims the refined pixel in a shared map and appends to the candidate arrays. fillKeypointsAt()
 * later turns one candidate into a record for each strong peak of its gradient histogram. Both
 * reserve output slots through a shared counter that keeps counting past the capacity, so whoever
 * reads it must limit it to the capacity.
 */
#pragma once

#include "kernels/Hd.h"
#include "kwarcuda/kwarcuda.h"

#include <math.h>

namespace processing::element {

constexpr int kDetectorScales = 3;
constexpr float kDetectorInitSigma = 1.6f;
// detectExtremumAt() checks this margin on the bottom and right only; the top and left rely on the
// caller's offset.
constexpr int kDetectorBorder = 5;
constexpr int kHistogramBins = 36;

// The three difference-of-Gaussians images of one level, row pitch in elements.
struct DogRing {
    const float* prev;
    const float* cur;
    const float* next;
    int pitch;
    // These accessors take row first, then column, while the samplers take x first.
    KWC_HD float p(int r, int c) const { return prev[r * pitch + c]; }
    KWC_HD float d(int r, int c) const { return cur[r * pitch + c]; }
    KWC_HD float n(int r, int c) const { return next[r * pitch + c]; }
};

// Candidate arrays of one level (capacity N).
struct Candidates {
    // One index across all four arrays describes one candidate.
    float* sigma;
    float* row;
    float* col;
    float* response;
};

// Local extremum over the 3 x 3 x 3 neighbourhood; ties pass and v = 0 is never rejected here.
KWC_HD bool isExtremum(const DogRing& ring, int r, int c)
{
    const float v = ring.d(r, c);
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const float a = ring.p(r + dr, c + dc), b = ring.d(r + dr, c + dc), e = ring.n(r + dr, c + dc);
            // A positive centre must be no smaller than its neighbours and a negative one no
            // larger, so both pixels of an equal pair can pass.
            if (v > 0.0f && (a > v || b > v || e > v)) return false;
            if (v < 0.0f && (a < v || b < v || e < v)) return false;
        }
    }
    return true;
}

// Solves H o = rhs (3 x 3) by Gaussian elimination with partial pivoting (earlier row on ties),
// without scaling. A singular H gives non-finite offsets.
KWC_HD void solve3(float m[3][4], float o[3])
{
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (fabsf(m[row][col]) > fabsf(m[pivot][col])) pivot = row;
        if (pivot != col)
            for (int k = 0; k < 4; ++k) {
                // The swap includes column 3, which keeps each right-hand side with its equation.
                const float t = m[col][k];
                m[col][k] = m[pivot][k];
                m[pivot][k] = t;
            }
        for (int row = col + 1; row < 3; ++row) {
            const float f = m[row][col] / m[col][col];
            for (int k = col; k < 4; ++k) m[row][k] -= f * m[col][k];
        }
    }
    // Back substitution runs from the last unknown upwards, because each row needs the offsets
    // already found below it.
    o[2] = m[2][3] / m[2][2];
    o[1] = (m[1][3] - m[1][2] * o[2]) / m[1][1];
    o[0] = (m[0][3] - m[0][1] * o[1] - m[0][2] * o[2]) / m[0][0];
}

// Quadratic refinement of an extremum at (r, c): up to six solves, moving by one pixel when an
// offset exceeds 0.6. Returns true when the refined point is accepted.
KWC_HD bool refineExtremum(const DogRing& ring, int h, int w, int& r, int& c, float& os, float& oy, float& ox,
                           float& contrast)
{
    float ds = 0, dy = 0, dx = 0, v = 0;
    float o[3] = {0, 0, 0};
    for (int iteration = 0; iteration < 6; ++iteration) {
        v = ring.d(r, c);
        // Derivatives are finite differences: neighbours two steps apart are halved here, and the
        // mixed terms below use four corners and a quarter.
        ds = (ring.n(r, c) - ring.p(r, c)) * 0.5f;
        dy = (ring.d(r + 1, c) - ring.d(r - 1, c)) * 0.5f;
        dx = (ring.d(r, c + 1) - ring.d(r, c - 1)) * 0.5f;
        const float dss = ring.n(r, c) + ring.p(r, c) - 2.0f * v;
        const float dyy = ring.d(r - 1, c) + ring.d(r + 1, c) - 2.0f * v;
        const float dxx = ring.d(r, c - 1) + ring.d(r, c + 1) - 2.0f * v;
        const float dsy = ((ring.n(r + 1, c) - ring.n(r - 1, c)) - (ring.p(r + 1, c) - ring.p(r - 1, c))) * 0.25f;
        const float dsx = ((ring.n(r, c + 1) - ring.n(r, c - 1)) - (ring.p(r, c + 1) - ring.p(r, c - 1))) * 0.25f;
        const float dyx = ((ring.d(r + 1, c + 1) - ring.d(r + 1, c - 1)) - (ring.d(r - 1, c + 1) - ring.d(r - 1, c - 1))) * 0.25f;
        // The unknowns are ordered scale, row, column. The right-hand side is the negated
        // gradient, so the solution is the step to where the fitted quadratic is flat.
        float m[3][4] = {{dss, dsy, dsx, -ds}, {dsy, dyy, dyx, -dy}, {dsx, dyx, dxx, -dx}};
        solve3(m, o);
        // No move follows the last solve, so the offsets, derivatives and v still belong to the
        // same (r, c).
        if (iteration == 5) break;
        bool moved = false;
        // Moves keep r within 3..h - 3 and c within 3..w - 3, so the next round's neighbour reads
        // stay in the image. With o[1] = 0.8 at row 10, the next solve is at row 11. Row and
        // column may both move in one round; the scale offset never changes the level.
        if (o[1] > 0.6f && r < h - 3) {
            ++r;
            moved = true;
        } else if (o[1] < -0.6f && r > 3) {
            --r;
            moved = true;
        }
        if (o[2] > 0.6f && c < w - 3) {
            ++c;
            moved = true;
        } else if (o[2] < -0.6f && c > 3) {
            --c;
            moved = true;
        }
        if (!moved) break;
    }
    os = o[0];
    oy = o[1];
    ox = o[2];
    // This is the fitted quadratic's value at the offset. With v = 0.02, dx = 0.004, ox = 0.2 and
    // no other slope it is 0.0204.
    contrast = v + 0.5f * (os * ds + oy * dy + ox * dx);
    // NaN fails these comparisons, which is how a singular system is rejected: an all-zero
    // neighbourhood divides 0 by 0 and ends here as false.
    return fabsf(contrast) > 0.0001f && fabsf(os) <= 1.5f && fabsf(oy) <= 1.5f && fabsf(ox) <= 1.5f && r < h && c < w;
}

// The body of the extremum detector for pixel (r, c) of level s (r, c already offset by the border).
KWC_HD void detectExtremumAt(const DogRing& ring, int h, int w, int r, int c, int level, int* extremumMap,
                             int* candidateCounter, int capacity, const Candidates& out)
{
    if (r >= h - kDetectorBorder || c >= w - kDetectorBorder) return;
    if (!isExtremum(ring, r, c)) return;
    float os, oy, ox, contrast;
    if (!refineExtremum(ring, h, w, r, c, os, oy, ox, contrast)) return;
    // Different starting pixels can move to the same place. Only the first to swap in a 1 sees 0,
    // so the map must be zeroed before detection starts.
    if (exchange(&extremumMap[r * w + c], 1) != 0) return; // one keypoint per refined pixel
    // With capacity 100 and 103 accepted points, the counter ends at 103 while 100 entries are
    // stored.
    const int index = fetchAdd(candidateCounter, 1);
    if (index >= capacity) return;
    // Three levels double the scale: level 1 with os = 0.5 gives 1.6 * 2^0.5, about 2.26.
    out.sigma[index] = kDetectorInitSigma * powf(2.0f, (static_cast<float>(level) + os) / 3.0f);
    out.row[index] = static_cast<float>(r) + oy;
    out.col[index] = static_cast<float>(c) + ox;
    out.response[index] = contrast;
}

// Orientation histogram and records of candidate i. `hist` holds 36 floats of scratch.
template <typename Sampler>
KWC_HD void fillKeypointsAt(const Sampler& magnitude, const Sampler& orientation, int h, int w, float y, float x,
                            float sigma, float response, float* hist, KwcKeypoint* records, int* recordCounter,
                            int capacity, float octaveFactor, int octave, int level)
{
    for (int b = 0; b < kHistogramBins; ++b) hist[b] = 0.0f;
    const int yi = static_cast<int>(y + 0.5f);
    const int xi = static_cast<int>(x + 0.5f);
    // The Gaussian window has a deviation of 1.5 sigma and is cut at three deviations. Sigma 2
    // gives radius 9, limit 81.5 and q = -1/18.
    const int radius = static_cast<int>(sigma * 1.5f * 3.0f);
    const float limit = static_cast<float>(radius * radius) + 0.5f;
    const float q = -1.0f / (sigma * (sigma * 4.5f));
    for (int yy = yi - radius; yy <= yi + radius; ++yy) {
        if (yy < 0 || yy >= h - 2) continue;
        for (int xx = xi - radius; xx <= xi + radius; ++xx) {
            if (xx < 0 || xx >= w - 2) continue;
            const float m = magnitude(xx, yy);
            // Written as a negation so that a NaN magnitude is skipped too.
            if (!(m > 0.0f)) continue;
            const float ddy = static_cast<float>(yy) - y, ddx = static_cast<float>(xx) - x;
            const float d2 = ddy * ddy + ddx * ddx;
            if (!(d2 < limit)) continue;
            const float theta = orientation(xx, yy);
            // Maps -pi..pi onto 36 bins of ten degrees: 0 falls in bin 18, -pi in bin 0, and +pi
            // computes as 36, which is folded into bin 35.
            int bin = static_cast<int>(theta * 5.729578f + 18.005730f);
            if (bin > 36) bin = 0;
            if (bin == 36) bin = 35;
            if (bin < 0) bin = 0;
            hist[bin] += m * expf(q * d2);
        }
    }
    float tmp[kHistogramBins];
    for (int pass = 0; pass < 6; ++pass) {
        // The copy lets every bin average its neighbours' values from before this pass; the
        // indices wrap, since the histogram is circular.
        for (int b = 0; b < kHistogramBins; ++b) tmp[b] = hist[b];
        for (int b = 0; b < kHistogramBins; ++b) {
            const float factor = b == 35 ? 0.33333331f : 0.33333334f;
            hist[b] = (tmp[(b + 35) % 36] + tmp[b] + tmp[(b + 1) % 36]) * factor;
        }
    }
    float maxValue = 0.0f;
    for (int b = 0; b < kHistogramBins; ++b)
        if (hist[b] > maxValue) maxValue = hist[b];
    for (int b = 0; b < kHistogramBins; ++b) {
        const float p = hist[(b + 35) % 36], n = hist[(b + 1) % 36], v = hist[b];
        // Each strict local peak of at least 80 % of the maximum yields its own record: with a
        // maximum of 10, a peak of 8.5 counts and one of 7.9 does not. An empty histogram yields
        // none.
        if (!(v > p && v > n && v >= 0.8f * maxValue)) continue;
        // Vertex of the parabola through three bins; the peak test makes the denominator negative,
        // never zero. p = 6, v = 10, n = 8 gives about 0.17 bin towards n. The angle then measures
        // from bin centres, so bin 18 with no offset is about 0.087 rad.
        const float offset = 0.5f * (p - n) / (p - 2.0f * v + n);
        const float angle = (static_cast<float>(b) + offset) * 0.174532935f - 3.0543263f;
        const int index = fetchAdd(recordCounter, 1);
        if (index < capacity) {
            KwcKeypoint k;
            k.x = x * octaveFactor;
            k.y = y * octaveFactor;
            k.scale = sigma * octaveFactor;
            k.angle = angle;
            k.response = fabsf(response);
            k.octave = static_cast<std::uint8_t>(octave);
            k.level = static_cast<std::uint8_t>(level);
            records[index] = k;
        }
    }
}

} // namespace processing::element
