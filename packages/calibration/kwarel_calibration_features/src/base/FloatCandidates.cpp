#include "FloatCandidates.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <Eigen/Eigenvalues>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace kwarel::calibration::detail {

namespace {

constexpr int kDims = 128;
constexpr int kTile = 6;                  // queries per register tile
constexpr int kPanel = 16;                // candidates per packed panel (two vectors)
constexpr std::size_t kChunkPanels = 32;  // 512 candidates, 256 KB packed: stays in L2
constexpr std::size_t kBlockTiles = 16;   // 96 queries per task
constexpr std::size_t kCandidateCap = 64; // candidate list length that triggers a clean-up

// Bound of |computed - exact| for a squared distance, relative to (|q| + |c|)^2, besides the rounding
// to levels (bounded per row): the product and the norms each err by at most 128 u of that
// (u = 2^-24), the exact rule's own sum by about 23 u; the
// factor leaves a margin of three.
constexpr float kRelativeBound = 3e-5f;
constexpr float kAbsoluteBound = 1e-35f; // gradual underflow
constexpr float kLargestNorm = 1e30f;

// 16-bit products: values rounded to multiples of (largest |value|) / 4000, so that 128 products
// of two such numbers sum exactly in 32 bits (128 * 4000^2 < 2^31). Used when the largest values of
// both matrices lie within these bounds; the float product serves otherwise.
constexpr int kLevels = 4000;
constexpr double kSmallestForLevels = 1e-6;
constexpr double kLargestForLevels = 1e6;

// Large searches first compare the rows' projections on the principal directions of the
// descriptors: |P(q - c)|^2 never exceeds |q - c|^2, and on SIFT descriptors 64 directions carry
// about 90 % of the spread, so only a fraction of a percent of the pairs need their full distance.
constexpr int kDirections = 64;
constexpr std::size_t kPruneRows = 2048;       // candidates from which the projections pay off
constexpr std::size_t kPruneQueries = 256;
constexpr std::size_t kDirectionSamples = 1024; // rows the directions are estimated from
// Bound of the projection's rounding (projection, directions rounded to float, the sum), relative
// to (|q| + |c|)^2: about 1.2e-4 (2 sqrt(64) 128 u for the projections), with a margin of three.
constexpr float kProjectionBound = 4e-4f;

bool cpuHasAvx2Fma()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }();
    return has;
}

std::atomic<bool> integerScreenAllowed{true};

bool cpuHasAvx512Vnni()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vnni");
    }();
    return has;
}

float squaredNorm(const float* v)
{
    float s = 0.0f;
    for (int k = 0; k < kDims; ++k)
        s += v[k] * v[k];
    return s;
}

struct QueryState {
    float first = std::numeric_limits<float>::infinity();
    float second = std::numeric_limits<float>::infinity();
    float margin = 0.0f; // twice the rounding bound
    // The larger computed distance of two rows seen ahead of the scan, which the second-smallest
    // distance over all rows cannot exceed: the limit starts from it.
    float seed = std::numeric_limits<float>::infinity();
    std::vector<std::pair<std::uint32_t, float>> kept;

    float limit() const { return std::min(second, seed) + margin; }
    void consider(std::uint32_t row, float d)
    {
        if (!(d <= limit()))
            return;
        kept.emplace_back(row, d);
        if (d < first) {
            second = first;
            first = d;
        } else if (d < second) {
            second = d;
        }
        if (kept.size() > kCandidateCap)
            prune();
    }
    void prune()
    {
        const float l = limit();
        kept.erase(std::remove_if(kept.begin(), kept.end(), [l](const auto& k) { return !(k.second <= l); }),
                   kept.end());
    }
};

// One value of one query against a panel's two vectors of candidates.
__attribute__((target("avx2,fma"), always_inline)) inline void step(const float* q, int k, __m256 b0, __m256 b1,
                                                                    __m256& c0, __m256& c1)
{
    const __m256 a = _mm256_broadcast_ss(q + k);
    c0 = _mm256_fmadd_ps(a, b0, c0);
    c1 = _mm256_fmadd_ps(a, b1, c1);
}

// Dot products of six queries with the sixteen candidates of a panel (Dims values each), in twelve
// accumulators that stay in registers.
template <int Dims>
__attribute__((target("avx2,fma"))) void dotTile(const float* const q[kTile], const float* panel,
                                                   float out[kTile][kPanel])
{
    __m256 c00 = _mm256_setzero_ps(), c01 = _mm256_setzero_ps(), c10 = _mm256_setzero_ps(),
           c11 = _mm256_setzero_ps(), c20 = _mm256_setzero_ps(), c21 = _mm256_setzero_ps(),
           c30 = _mm256_setzero_ps(), c31 = _mm256_setzero_ps(), c40 = _mm256_setzero_ps(),
           c41 = _mm256_setzero_ps(), c50 = _mm256_setzero_ps(), c51 = _mm256_setzero_ps();
    const float *q0 = q[0], *q1 = q[1], *q2 = q[2], *q3 = q[3], *q4 = q[4], *q5 = q[5];
    for (int k = 0; k < Dims; ++k) {
        const __m256 b0 = _mm256_load_ps(panel + k * kPanel);
        const __m256 b1 = _mm256_load_ps(panel + k * kPanel + 8);
        step(q0, k, b0, b1, c00, c01);
        step(q1, k, b0, b1, c10, c11);
        step(q2, k, b0, b1, c20, c21);
        step(q3, k, b0, b1, c30, c31);
        step(q4, k, b0, b1, c40, c41);
        step(q5, k, b0, b1, c50, c51);
    }
    _mm256_storeu_ps(out[0], c00);
    _mm256_storeu_ps(out[0] + 8, c01);
    _mm256_storeu_ps(out[1], c10);
    _mm256_storeu_ps(out[1] + 8, c11);
    _mm256_storeu_ps(out[2], c20);
    _mm256_storeu_ps(out[2] + 8, c21);
    _mm256_storeu_ps(out[3], c30);
    _mm256_storeu_ps(out[3] + 8, c31);
    _mm256_storeu_ps(out[4], c40);
    _mm256_storeu_ps(out[4] + 8, c41);
    _mm256_storeu_ps(out[5], c50);
    _mm256_storeu_ps(out[5] + 8, c51);
}

// Values 2m and 2m + 1 of a 16-bit row in every 32-bit lane.
__attribute__((target("avx2,fma"))) inline __m256i pairAt(const std::int16_t* v, int m)
{
    std::int32_t two;
    std::memcpy(&two, v + 2 * m, sizeof two);
    return _mm256_set1_epi32(two);
}

// One pair of values of one query against a panel's two vectors of 16-bit candidates.
__attribute__((target("avx2,fma"), always_inline)) inline void stepLevels(const std::int16_t* q, int m, __m256i b0,
                                                                          __m256i b1, __m256i& c0, __m256i& c1)
{
    const __m256i a = pairAt(q, m);
    c0 = _mm256_add_epi32(c0, _mm256_madd_epi16(a, b0));
    c1 = _mm256_add_epi32(c1, _mm256_madd_epi16(a, b1));
}

// The same for 16-bit values: panel p holds, per pair of dimensions m, the two values of candidate
// l side by side (lane l of 16), and each query is a row of 128 values read two at a time. The
// integer sums are exact; out receives them times `scale`. Three queries at a time, so that the six
// sums, the panel and the queries' values fit the sixteen registers.
__attribute__((target("avx2,fma"))) void dotThreeLevels(const std::int16_t* q0, const std::int16_t* q1,
                                                          const std::int16_t* q2, const std::int16_t* panel,
                                                          float scale, float* out0, float* out1, float* out2)
{
    __m256i c00 = _mm256_setzero_si256(), c01 = _mm256_setzero_si256(), c10 = _mm256_setzero_si256(),
            c11 = _mm256_setzero_si256(), c20 = _mm256_setzero_si256(), c21 = _mm256_setzero_si256();
    for (int m = 0; m < kDims / 2; ++m) {
        const __m256i b0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(panel + m * 2 * kPanel));
        const __m256i b1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(panel + m * 2 * kPanel + 16));
        stepLevels(q0, m, b0, b1, c00, c01);
        stepLevels(q1, m, b0, b1, c10, c11);
        stepLevels(q2, m, b0, b1, c20, c21);
    }
    const __m256 f = _mm256_set1_ps(scale);
    _mm256_storeu_ps(out0, _mm256_mul_ps(_mm256_cvtepi32_ps(c00), f));
    _mm256_storeu_ps(out0 + 8, _mm256_mul_ps(_mm256_cvtepi32_ps(c01), f));
    _mm256_storeu_ps(out1, _mm256_mul_ps(_mm256_cvtepi32_ps(c10), f));
    _mm256_storeu_ps(out1 + 8, _mm256_mul_ps(_mm256_cvtepi32_ps(c11), f));
    _mm256_storeu_ps(out2, _mm256_mul_ps(_mm256_cvtepi32_ps(c20), f));
    _mm256_storeu_ps(out2 + 8, _mm256_mul_ps(_mm256_cvtepi32_ps(c21), f));
}

void dotTileLevels(const std::int16_t* const q[kTile], const std::int16_t* panel, float scale,
                   float out[kTile][kPanel])
{
    dotThreeLevels(q[0], q[1], q[2], panel, scale, out[0], out[1], out[2]);
    dotThreeLevels(q[3], q[4], q[5], panel, scale, out[3], out[4], out[5]);
}

// Distances |q|^2 + |c|^2 - 2 q.c of a tile from its dot products; each query keeps the candidates
// within its margin of its second-smallest distance so far.
__attribute__((target("avx2,fma"))) void scanTile(const float dots[kTile][kPanel], const float* queryNorms,
                                                    const float* panelNorms, std::uint32_t firstRow,
                                                    QueryState* states[kTile])
{
    const __m256 n0 = _mm256_loadu_ps(panelNorms);
    const __m256 n1 = _mm256_loadu_ps(panelNorms + 8);
    for (int i = 0; i < kTile; ++i) {
        QueryState* s = states[i];
        if (!s)
            continue;
        alignas(32) float d[kPanel];
        const __m256 norm = _mm256_set1_ps(queryNorms[i]);
        const __m256 dot0 = _mm256_loadu_ps(dots[i]);
        const __m256 dot1 = _mm256_loadu_ps(dots[i] + 8);
        const __m256 d0 = _mm256_sub_ps(_mm256_add_ps(norm, n0), _mm256_add_ps(dot0, dot0));
        const __m256 d1 = _mm256_sub_ps(_mm256_add_ps(norm, n1), _mm256_add_ps(dot1, dot1));
        const __m256 limit = _mm256_set1_ps(s->limit());
        const int mask = _mm256_movemask_ps(_mm256_cmp_ps(d0, limit, _CMP_LE_OQ)) |
                         (_mm256_movemask_ps(_mm256_cmp_ps(d1, limit, _CMP_LE_OQ)) << 8);
        if (mask == 0)
            continue;
        _mm256_store_ps(d, d0);
        _mm256_store_ps(d + 8, d1);
        for (int l = 0; l < kPanel; ++l)
            if (mask & (1 << l))
                s->consider(firstRow + static_cast<std::uint32_t>(l), d[l]);
    }
}

// q.c over 128 values.
__attribute__((target("avx2,fma"))) float fullDot(const float* q, const float* c)
{
    __m256 s0 = _mm256_setzero_ps();
    __m256 s1 = _mm256_setzero_ps();
    for (int k = 0; k < kDims; k += 16) {
        s0 = _mm256_fmadd_ps(_mm256_loadu_ps(q + k), _mm256_loadu_ps(c + k), s0);
        s1 = _mm256_fmadd_ps(_mm256_loadu_ps(q + k + 8), _mm256_loadu_ps(c + k + 8), s1);
    }
    alignas(32) float lanes[8];
    _mm256_store_ps(lanes, _mm256_add_ps(s0, s1));
    return ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
}

// What a query needs besides its state when candidates are screened by their projections.
struct ScreenedQuery {
    const float* values = nullptr; // the full row
    float norm = 0.0f;             // |q|^2
    float projectedNorm = 0.0f;    // |Pq|^2
    float slack = 0.0f;            // rounding of the projected distance plus that of the full one
};

// Projected distances of a tile from their dot products; a candidate whose projected distance,
// less the slack, still exceeds the query's limit is farther than the limit, the others get their
// full distance.
__attribute__((target("avx2,fma"))) void screenTile(const float dots[kTile][kPanel], const ScreenedQuery* queries,
                                                      const float* panelProjectedNorms, std::uint32_t firstRow,
                                                      const float* const* candidates, const float* candidateNorms,
                                                      QueryState* states[kTile])
{
    const __m256 n0 = _mm256_loadu_ps(panelProjectedNorms);
    const __m256 n1 = _mm256_loadu_ps(panelProjectedNorms + 8);
    for (int i = 0; i < kTile; ++i) {
        QueryState* s = states[i];
        if (!s)
            continue;
        const ScreenedQuery& q = queries[i];
        const __m256 norm = _mm256_set1_ps(q.projectedNorm - q.slack);
        const __m256 dot0 = _mm256_loadu_ps(dots[i]);
        const __m256 dot1 = _mm256_loadu_ps(dots[i] + 8);
        const __m256 d0 = _mm256_sub_ps(_mm256_add_ps(norm, n0), _mm256_add_ps(dot0, dot0));
        const __m256 d1 = _mm256_sub_ps(_mm256_add_ps(norm, n1), _mm256_add_ps(dot1, dot1));
        const __m256 limit = _mm256_set1_ps(s->limit());
        const int mask = _mm256_movemask_ps(_mm256_cmp_ps(d0, limit, _CMP_LE_OQ)) |
                         (_mm256_movemask_ps(_mm256_cmp_ps(d1, limit, _CMP_LE_OQ)) << 8);
        for (unsigned bits = static_cast<unsigned>(mask); bits != 0; bits &= bits - 1) {
            const std::uint32_t row = firstRow + static_cast<std::uint32_t>(__builtin_ctz(bits));
            const float dot = fullDot(q.values, candidates[row]);
            s->consider(row, (q.norm + candidateNorms[row]) - (dot + dot));
        }
    }
}

// Packs rows (values `dims` long) into panels of 16, 32-byte aligned; rows past the end are zero.
std::uint8_t* packPanels(const std::vector<const float*>& rows, int dims, std::vector<std::uint8_t>& storage)
{
    const std::size_t panels = (rows.size() + kPanel - 1) / kPanel;
    const std::size_t panelBytes = static_cast<std::size_t>(dims) * kPanel * sizeof(float);
    storage.assign(panels * panelBytes + 32, 0);
    std::uint8_t* base = storage.data();
    while (reinterpret_cast<std::uintptr_t>(base) % 32 != 0)
        ++base;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        auto* panel = reinterpret_cast<float*>(base + (j / kPanel) * panelBytes);
        for (int k = 0; k < dims; ++k)
            panel[k * kPanel + j % kPanel] = rows[j][k];
    }
    return base;
}

// The kDirections principal directions of a sample of the rows (orthonormal, as 128-value rows).
std::vector<float> principalDirections(const std::vector<const float*>& a, const std::vector<const float*>& b)
{
    const std::size_t total = a.size() + b.size();
    const std::size_t step = std::max<std::size_t>(1, total / kDirectionSamples);
    Eigen::Matrix<double, kDims, 1> mean = Eigen::Matrix<double, kDims, 1>::Zero();
    Eigen::Matrix<double, kDims, kDims> scatter = Eigen::Matrix<double, kDims, kDims>::Zero();
    std::size_t n = 0;
    for (std::size_t t = 0; t < total; t += step, ++n) {
        const float* v = t < a.size() ? a[t] : b[t - a.size()];
        const Eigen::Map<const Eigen::Matrix<float, kDims, 1>> x(v);
        const Eigen::Matrix<double, kDims, 1> d = x.cast<double>();
        mean += d;
        scatter.selfadjointView<Eigen::Lower>().rankUpdate(d);
    }
    mean /= static_cast<double>(n);
    Eigen::Matrix<double, kDims, kDims> covariance = scatter.selfadjointView<Eigen::Lower>();
    covariance -= static_cast<double>(n) * mean * mean.transpose();
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, kDims, kDims>> solver(covariance);
    std::vector<float> directions(static_cast<std::size_t>(kDirections) * kDims);
    for (int d = 0; d < kDirections; ++d)
        for (int k = 0; k < kDims; ++k) // largest eigenvalues last
            directions[static_cast<std::size_t>(d) * kDims + static_cast<std::size_t>(k)] =
                static_cast<float>(solver.eigenvectors()(k, kDims - 1 - d));
    return directions;
}

// out row r = the projections of rows[r] on the directions (kDirections values), by the same tile
// product, on the thread budget.
void project(const std::vector<const float*>& rows, const std::vector<float>& directions, std::vector<float>& out)
{
    std::vector<const float*> directionRows(kDirections);
    for (int d = 0; d < kDirections; ++d)
        directionRows[static_cast<std::size_t>(d)] = directions.data() + static_cast<std::size_t>(d) * kDims;
    std::vector<std::uint8_t> storage;
    const std::uint8_t* panels = packPanels(directionRows, kDims, storage);
    const std::size_t panelBytes = kDims * kPanel * sizeof(float);
    out.assign(rows.size() * kDirections, 0.0f);
    const std::size_t tiles = (rows.size() + kTile - 1) / kTile;
    constexpr std::size_t kTilesPerTask = 64;
    parallelTasks((tiles + kTilesPerTask - 1) / kTilesPerTask, [&](std::size_t task) {
        alignas(32) float dots[kTile][kPanel];
        const std::size_t end = std::min(tiles, (task + 1) * kTilesPerTask);
        for (std::size_t tile = task * kTilesPerTask; tile < end; ++tile) {
            const float* q[kTile];
            for (int i = 0; i < kTile; ++i)
                q[i] = rows[std::min(tile * kTile + static_cast<std::size_t>(i), rows.size() - 1)];
            for (int p = 0; p < kDirections / kPanel; ++p) {
                dotTile<kDims>(q, reinterpret_cast<const float*>(panels + static_cast<std::size_t>(p) * panelBytes),
                               dots);
                for (int i = 0; i < kTile; ++i) {
                    const std::size_t r = tile * kTile + static_cast<std::size_t>(i);
                    if (r < rows.size())
                        std::copy(dots[i], dots[i] + kPanel, out.data() + r * kDirections + p * kPanel);
                }
            }
        }
    });
}

// Rounding of a matrix's values to 16-bit levels: the scale, and per row the length of the rounded
// row and of what the rounding left out (both rounded up).
struct Levels {
    double scale = 1.0;
    std::vector<std::int16_t> values; // row-major, 128 per row
    std::vector<double> roundedLength;
    std::vector<double> residualLength;
    double largestRounded = 0.0;
    double largestResidual = 0.0;
};

// False when the largest |value| is outside the range where levels are used.
bool toLevels(const std::vector<const float*>& rows, Levels& out)
{
    double largest = 0.0;
    for (const float* v : rows)
        for (int k = 0; k < kDims; ++k)
            largest = std::max(largest, static_cast<double>(std::fabs(v[k])));
    if (!(largest >= kSmallestForLevels && largest <= kLargestForLevels))
        return false;
    out.scale = largest / kLevels;
    out.values.resize(rows.size() * kDims);
    out.roundedLength.resize(rows.size());
    out.residualLength.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double rounded = 0.0;
        double residual = 0.0;
        for (int k = 0; k < kDims; ++k) {
            const double x = rows[r][k];
            const double level = std::clamp(std::nearbyint(x / out.scale), -double(kLevels), double(kLevels));
            out.values[r * kDims + static_cast<std::size_t>(k)] = static_cast<std::int16_t>(level);
            const double kept = level * out.scale;
            rounded += kept * kept;
            residual += (x - kept) * (x - kept);
        }
        // Relative 1e-9 covers the rounding of these double sums.
        out.roundedLength[r] = std::sqrt(rounded) * (1.0 + 1e-9);
        out.residualLength[r] = std::sqrt(residual) * (1.0 + 1e-9);
        out.largestRounded = std::max(out.largestRounded, out.roundedLength[r]);
        out.largestResidual = std::max(out.largestResidual, out.residualLength[r]);
    }
    return true;
}


// The projections rounded to 16-bit levels for the integer screen: (p - mean) / scale, with the
// mean of the candidates' projections taken out (distances do not change) so that the levels span
// the spread. Squared distances between levels sum exactly in 32 bits: |a - b|^2 <= 4 * 64 * 2800^2.
// Where the processor has 16-bit dot product instructions this screen runs about twice the rate of
// the float one, and its bound is as tight within the rounding to levels.
constexpr int kScreenLevels = 2800;
static_assert(4.0 * kDirections * kScreenLevels * kScreenLevels < 2147483647.0);
constexpr int kScreenPairs = kDirections / 2;
constexpr int kScreenTile = 8; // queries per register tile, against two panels

struct ScreenLevels {
    double scale = 1.0;
    std::vector<std::int16_t> queries;   // row-major, kDirections per query
    std::vector<std::int32_t> queryNorms; // |levels|^2
    std::vector<double> queryResidual;  // |p - mean - scale levels|, rounded up
    std::vector<std::uint8_t> storage;  // candidate panels: per pair of directions, 16 candidates' two values
    std::int16_t* panels = nullptr;
    std::vector<std::int32_t> candidateNorms; // per panel slot, 0 past the end
    double largestCandidateResidual = 0.0;
};

// False when the projections are all equal or not finite (the float screen serves then).
bool toScreenLevels(const std::vector<float>& projectedQueries, std::size_t queryCount,
                    const std::vector<float>& projectedCandidates, std::size_t rows, ScreenLevels& out)
{
    double mean[kDirections] = {};
    for (std::size_t j = 0; j < rows; ++j)
        for (int k = 0; k < kDirections; ++k)
            mean[k] += projectedCandidates[j * kDirections + static_cast<std::size_t>(k)];
    for (double& m : mean)
        m /= static_cast<double>(rows);
    double largest = 0.0;
    auto widen = [&](const std::vector<float>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            largest = std::max(largest, std::fabs(static_cast<double>(values[i]) - mean[i % kDirections]));
    };
    widen(projectedQueries);
    widen(projectedCandidates);
    if (!(largest > 0.0 && largest <= kLargestForLevels))
        return false;
    out.scale = largest / kScreenLevels;
    // One row to levels; returns |levels|^2 and stores the residual's length.
    auto round = [&](const float* p, std::int16_t* level, int step, double& residualLength) {
        std::int32_t norm = 0;
        double residual = 0.0;
        for (int k = 0; k < kDirections; ++k) {
            const double x = static_cast<double>(p[k]) - mean[k];
            const double l = std::clamp(std::nearbyint(x / out.scale), -double(kScreenLevels), double(kScreenLevels));
            level[k * step] = static_cast<std::int16_t>(l);
            norm += static_cast<std::int32_t>(l) * static_cast<std::int32_t>(l);
            residual += (x - l * out.scale) * (x - l * out.scale);
        }
        // Relative 1e-9 covers the rounding of the double sums.
        residualLength = std::sqrt(residual) * (1.0 + 1e-9);
        return norm;
    };
    out.queries.resize(queryCount * kDirections);
    out.queryNorms.resize(queryCount);
    out.queryResidual.resize(queryCount);
    for (std::size_t t = 0; t < queryCount; ++t)
        out.queryNorms[t] = round(projectedQueries.data() + t * kDirections, out.queries.data() + t * kDirections, 1,
                                  out.queryResidual[t]);
    const std::size_t panels = (rows + kPanel - 1) / kPanel;
    const std::size_t panelValues = static_cast<std::size_t>(kDirections) * kPanel;
    out.storage.assign(panels * panelValues * sizeof(std::int16_t) + 64, 0);
    std::uint8_t* base = out.storage.data();
    while (reinterpret_cast<std::uintptr_t>(base) % 64 != 0)
        ++base;
    out.panels = reinterpret_cast<std::int16_t*>(base);
    out.candidateNorms.assign(panels * kPanel, 0);
    std::int16_t row[kDirections];
    for (std::size_t j = 0; j < rows; ++j) {
        double residual = 0.0;
        out.candidateNorms[j] = round(projectedCandidates.data() + j * kDirections, row, 1, residual);
        out.largestCandidateResidual = std::max(out.largestCandidateResidual, residual);
        // Pair m of candidate l at 2 (m * 16 + l): one 512-bit vector per pair holds the panel's 16 candidates.
        std::int16_t* panel = out.panels + (j / kPanel) * panelValues;
        const std::size_t l = j % kPanel;
        for (int m = 0; m < kScreenPairs; ++m) {
            panel[2 * (static_cast<std::size_t>(m) * kPanel + l)] = row[2 * m];
            panel[2 * (static_cast<std::size_t>(m) * kPanel + l) + 1] = row[2 * m + 1];
        }
    }
    return true;
}

// The largest squared distance in levels a candidate may have and still be within the query's
// limit: |p_q - p_c| >= scale |L_q - L_c| - e_q - e_c, so a candidate whose levels lie farther than
// (sqrt(limit + slack) + e_q + largest e_c) / scale is farther than the limit in projection.
std::int32_t screenThreshold(float limit, float slack, double queryResidual, const ScreenLevels& levels)
{
    const double room = static_cast<double>(limit) + static_cast<double>(slack);
    if (!(room < 1e300))
        return std::numeric_limits<std::int32_t>::max();
    const double r = (std::sqrt(std::max(room, 0.0)) + queryResidual + levels.largestCandidateResidual) / levels.scale;
    const double r2 = r * r * (1.0 + 1e-9) + 1.0;
    return r2 >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(r2);
}

// One query's state while its tile runs through the panels of the integer screen.
struct LevelQuery {
    QueryState* state = nullptr; // null for the tile's padding
    const std::int16_t* levels = nullptr;
    std::int32_t norm = 0;
    double residual = 0.0;
    const ScreenedQuery* screened = nullptr;
    float thresholdLimit = -1.0f; // the limit the threshold was computed for
    std::int32_t threshold = 0;
};

// Squared distances in levels of eight queries against two panels (32 candidates) by 16-bit dot
// products, then the full distance of every candidate within a query's threshold.
__attribute__((target("avx2,fma,avx512f,avx512bw,avx512vnni"))) void screenLevelsTile(
    LevelQuery (&tile)[kScreenTile], const ScreenLevels& levels, std::size_t firstPanel, std::size_t panelCount,
    std::size_t rows, const float* const* candidates, const float* candidateNorms)
{
    const std::size_t panelValues = static_cast<std::size_t>(kDirections) * kPanel;
    const std::int16_t* p0 = levels.panels + firstPanel * panelValues;
    const std::int16_t* p1 = panelCount > 1 ? p0 + panelValues : p0;
    __m512i acc[kScreenTile][2];
    for (int i = 0; i < kScreenTile; ++i)
        acc[i][0] = acc[i][1] = _mm512_setzero_si512();
    for (int m = 0; m < kScreenPairs; ++m) {
        const __m512i b0 = _mm512_load_si512(p0 + static_cast<std::size_t>(m) * 2 * kPanel);
        const __m512i b1 = _mm512_load_si512(p1 + static_cast<std::size_t>(m) * 2 * kPanel);
        for (int i = 0; i < kScreenTile; ++i) {
            std::int32_t two;
            std::memcpy(&two, tile[i].levels + 2 * m, sizeof two);
            const __m512i a = _mm512_set1_epi32(two);
            acc[i][0] = _mm512_dpwssd_epi32(acc[i][0], a, b0);
            acc[i][1] = _mm512_dpwssd_epi32(acc[i][1], a, b1);
        }
    }
    for (std::size_t h = 0; h < panelCount; ++h) {
        const std::size_t first = (firstPanel + h) * kPanel;
        const __m512i norms = _mm512_loadu_si512(levels.candidateNorms.data() + first);
        const __mmask16 valid =
            rows - first >= kPanel ? __mmask16(0xffff) : static_cast<__mmask16>((1u << (rows - first)) - 1u);
        for (int i = 0; i < kScreenTile; ++i) {
            LevelQuery& q = tile[i];
            if (!q.state)
                continue;
            const float limit = q.state->limit();
            if (limit != q.thresholdLimit) {
                q.threshold = screenThreshold(limit, q.screened->slack, q.residual, levels);
                q.thresholdLimit = limit;
            }
            const __m512i d = _mm512_sub_epi32(_mm512_add_epi32(_mm512_set1_epi32(q.norm), norms),
                                               _mm512_add_epi32(acc[i][h], acc[i][h]));
            const unsigned mask = _mm512_mask_cmple_epi32_mask(valid, d, _mm512_set1_epi32(q.threshold));
            for (unsigned bits = mask; bits != 0; bits &= bits - 1) {
                const std::uint32_t row = static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(__builtin_ctz(bits));
                const float dot = fullDot(q.screened->values, candidates[row]);
                q.state->consider(row, (q.screened->norm + candidateNorms[row]) - (dot + dot));
            }
        }
    }
}

} // namespace

bool allowIntegerScreen(bool allowed)
{
    return integerScreenAllowed.exchange(allowed);
}

bool visitFloatCandidates(const DescMat& Q, const std::vector<std::uint32_t>* queryRows, const DescMat& C,
                          const CandidateVisitor& visit)
{
    if (!cpuHasAvx2Fma() || Q.wordsPerRow != 64 || C.wordsPerRow != 64)
        return false;
    const std::size_t queryCount = queryRows ? queryRows->size() : static_cast<std::size_t>(Q.rows);
    auto queryRow = [&](std::size_t t) { return queryRows ? (*queryRows)[t] : static_cast<std::uint32_t>(t); };
    if (queryCount == 0 || C.rows == 0)
        return true;
    const auto rows = static_cast<std::size_t>(C.rows);
    const std::size_t panels = (rows + kPanel - 1) / kPanel;

    std::vector<const float*> queries(queryCount);
    std::vector<float> queryNorms(queryCount);
    for (std::size_t t = 0; t < queryCount; ++t) {
        queries[t] = floatRow(Q, queryRow(t));
        queryNorms[t] = squaredNorm(queries[t]);
        if (!(queryNorms[t] <= kLargestNorm))
            return false;
    }
    std::vector<const float*> candidates(rows);
    std::vector<float> candidateNorms(panels * kPanel, std::numeric_limits<float>::quiet_NaN());
    float largestCandidateNorm = 0.0f;
    for (std::size_t j = 0; j < rows; ++j) {
        candidates[j] = floatRow(C, static_cast<std::int64_t>(j));
        candidateNorms[j] = squaredNorm(candidates[j]);
        if (!(candidateNorms[j] <= kLargestNorm))
            return false;
        largestCandidateNorm = std::max(largestCandidateNorm, candidateNorms[j]);
    }
    const float candidateLength = std::sqrt(largestCandidateNorm);

    const std::size_t tiles = (queryCount + kTile - 1) / kTile;
    const std::size_t blocks = (tiles + kBlockTiles - 1) / kBlockTiles;
    // Small problems stay on the calling thread.
    const auto maxThreads =
        static_cast<unsigned>(std::max<std::size_t>(1, queryCount * rows / (std::size_t(1) << 20)));
    auto finish = [&](std::size_t firstQuery, std::size_t endQuery, std::vector<QueryState>& states) {
        std::vector<std::uint32_t> list;
        for (std::size_t t = firstQuery; t < endQuery; ++t) {
            QueryState& s = states[t - firstQuery];
            s.prune();
            list.clear();
            for (const auto& k : s.kept)
                list.push_back(k.first);
            visit(queryRow(t), list.data(), list.size());
        }
    };

    if (rows >= kPruneRows && queryCount >= kPruneQueries) {
        const std::vector<float> directions = principalDirections(queries, candidates);
        std::vector<float> projectedQueries;
        std::vector<float> projectedCandidates;
        project(queries, directions, projectedQueries);
        project(candidates, directions, projectedCandidates);
        std::vector<const float*> projectedRows(rows);
        std::vector<float> projectedNorms(panels * kPanel, std::numeric_limits<float>::quiet_NaN());
        for (std::size_t j = 0; j < rows; ++j) {
            projectedRows[j] = projectedCandidates.data() + j * kDirections;
            float n = 0.0f;
            for (int k = 0; k < kDirections; ++k)
                n += projectedRows[j][k] * projectedRows[j][k];
            projectedNorms[j] = n;
        }
        std::vector<std::uint8_t> storage;
        const std::uint8_t* base = packPanels(projectedRows, kDirections, storage);
        const std::size_t panelBytes = kDirections * kPanel * sizeof(float);
        ScreenLevels screenLevels;
        const bool integerScreen =
            integerScreenAllowed.load() && cpuHasAvx512Vnni() && toScreenLevels(projectedQueries, queryCount, projectedCandidates, rows, screenLevels);
        constexpr std::size_t kScreenChunkPanels = kChunkPanels; // the chunk's full rows stay in L2 too
        const std::size_t chunks = (panels + kScreenChunkPanels - 1) / kScreenChunkPanels;
        parallelTasks(
            blocks,
            [&](std::size_t b) {
                const std::size_t firstTile = b * kBlockTiles;
                const std::size_t endTile = std::min(tiles, firstTile + kBlockTiles);
                const std::size_t firstQuery = firstTile * kTile;
                const std::size_t endQuery = std::min(queryCount, endTile * kTile);
                std::vector<QueryState> states(endQuery - firstQuery);
                std::vector<ScreenedQuery> screened(endQuery - firstQuery);
                for (std::size_t t = firstQuery; t < endQuery; ++t) {
                    const float length = std::sqrt(queryNorms[t]) + candidateLength;
                    const float bound = kRelativeBound * length * length + kAbsoluteBound;
                    states[t - firstQuery].margin = 2.0f * bound;
                    ScreenedQuery& q = screened[t - firstQuery];
                    q.values = queries[t];
                    q.norm = queryNorms[t];
                    float n = 0.0f;
                    for (int k = 0; k < kDirections; ++k)
                        n += projectedQueries[t * kDirections + static_cast<std::size_t>(k)] *
                             projectedQueries[t * kDirections + static_cast<std::size_t>(k)];
                    q.projectedNorm = n;
                    q.slack = kProjectionBound * length * length + bound;
                }
                alignas(32) float dots[kTile][kPanel];
                // Seeds: the two rows of the first chunk nearest each query in projection, by their
                // full distances, so that the first chunk is screened about as tightly as the later ones.
                for (std::size_t tile = firstTile; tile < endTile; ++tile) {
                    const float* q[kTile];
                    float nearest[kTile][2];
                    std::uint32_t nearestRows[kTile][2];
                    for (int i = 0; i < kTile; ++i) {
                        const std::size_t t = std::min(tile * kTile + static_cast<std::size_t>(i), endQuery - 1);
                        q[i] = projectedQueries.data() + t * kDirections;
                        nearest[i][0] = nearest[i][1] = std::numeric_limits<float>::infinity();
                        nearestRows[i][0] = nearestRows[i][1] = std::numeric_limits<std::uint32_t>::max();
                    }
                    for (std::size_t p = 0; p < std::min(panels, kScreenChunkPanels); ++p) {
                        dotTile<kDirections>(q, reinterpret_cast<const float*>(base + p * panelBytes), dots);
                        for (int i = 0; i < kTile; ++i)
                            for (int l = 0; l < kPanel; ++l) {
                                const std::size_t row = p * kPanel + static_cast<std::size_t>(l);
                                const float d = projectedNorms[row] - (dots[i][l] + dots[i][l]); // NaN past the end
                                if (d < nearest[i][1]) {
                                    const bool first = d < nearest[i][0];
                                    nearest[i][1] = first ? nearest[i][0] : d;
                                    nearestRows[i][1] = first ? nearestRows[i][0] : static_cast<std::uint32_t>(row);
                                    if (first) {
                                        nearest[i][0] = d;
                                        nearestRows[i][0] = static_cast<std::uint32_t>(row);
                                    }
                                }
                            }
                    }
                    for (int i = 0; i < kTile; ++i) {
                        const std::size_t t = tile * kTile + static_cast<std::size_t>(i);
                        if (t >= endQuery || nearestRows[i][1] == std::numeric_limits<std::uint32_t>::max())
                            continue;
                        const ScreenedQuery& sq = screened[t - firstQuery];
                        float seed = 0.0f;
                        for (const std::uint32_t row : nearestRows[i]) {
                            const float dot = fullDot(sq.values, candidates[row]);
                            seed = std::max(seed, (sq.norm + candidateNorms[row]) - (dot + dot));
                        }
                        states[t - firstQuery].seed = seed;
                    }
                }
                if (integerScreen) {
                    std::vector<LevelQuery> levelQueries(endQuery - firstQuery);
                    for (std::size_t t = firstQuery; t < endQuery; ++t) {
                        LevelQuery& q = levelQueries[t - firstQuery];
                        q.state = &states[t - firstQuery];
                        q.levels = screenLevels.queries.data() + t * kDirections;
                        q.norm = screenLevels.queryNorms[t];
                        q.residual = screenLevels.queryResidual[t];
                        q.screened = &screened[t - firstQuery];
                    }
                    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                        const std::size_t firstPanel = chunk * kScreenChunkPanels;
                        const std::size_t endPanel = std::min(panels, firstPanel + kScreenChunkPanels);
                        for (std::size_t first = 0; first < levelQueries.size(); first += kScreenTile) {
                            LevelQuery tile[kScreenTile];
                            for (int i = 0; i < kScreenTile; ++i) {
                                const std::size_t t = first + static_cast<std::size_t>(i);
                                tile[i] = levelQueries[std::min(t, levelQueries.size() - 1)];
                                if (t >= levelQueries.size())
                                    tile[i].state = nullptr;
                            }
                            for (std::size_t p = firstPanel; p < endPanel; p += 2)
                                screenLevelsTile(tile, screenLevels, p, std::min<std::size_t>(2, endPanel - p), rows,
                                                 candidates.data(), candidateNorms.data());
                            for (int i = 0; i < kScreenTile; ++i)
                                if (tile[i].state)
                                    levelQueries[first + static_cast<std::size_t>(i)] = tile[i];
                        }
                    }
                    finish(firstQuery, endQuery, states);
                    return;
                }
                for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                    const std::size_t firstPanel = chunk * kScreenChunkPanels;
                    const std::size_t endPanel = std::min(panels, firstPanel + kScreenChunkPanels);
                    for (std::size_t tile = firstTile; tile < endTile; ++tile) {
                        const float* q[kTile];
                        ScreenedQuery tileQueries[kTile];
                        QueryState* s[kTile];
                        for (int i = 0; i < kTile; ++i) {
                            const std::size_t t = tile * kTile + static_cast<std::size_t>(i);
                            const std::size_t used = std::min(t, endQuery - 1);
                            q[i] = projectedQueries.data() + used * kDirections;
                            tileQueries[i] = screened[used - firstQuery];
                            s[i] = t < endQuery ? &states[t - firstQuery] : nullptr;
                        }
                        for (std::size_t p = firstPanel; p < endPanel; ++p) {
                            dotTile<kDirections>(q, reinterpret_cast<const float*>(base + p * panelBytes), dots);
                            screenTile(dots, tileQueries, projectedNorms.data() + p * kPanel,
                                       static_cast<std::uint32_t>(p * kPanel), candidates.data(),
                                       candidateNorms.data(), s);
                        }
                    }
                }
                finish(firstQuery, endQuery, states);
            },
            maxThreads);
        return true;
    }

    // Candidates packed panel by panel (16 rows), 32-byte aligned, in levels or as floats.
    Levels queryLevels;
    Levels candidateLevels;
    const bool useLevels = toLevels(queries, queryLevels) && toLevels(candidates, candidateLevels);
    const auto levelScale = static_cast<float>(queryLevels.scale * candidateLevels.scale);
    const std::size_t panelBytes = useLevels ? kDims * kPanel * sizeof(std::int16_t) : kDims * kPanel * sizeof(float);
    std::vector<std::uint8_t> storage(panels * panelBytes + 32, 0);
    std::uint8_t* base = storage.data();
    while (reinterpret_cast<std::uintptr_t>(base) % 32 != 0)
        ++base;
    for (std::size_t j = 0; j < rows; ++j) {
        const std::size_t l = j % kPanel;
        if (useLevels) {
            // Per pair of dimensions: candidates 0-7 then 8-15, each as its two values side by side.
            auto* panel = reinterpret_cast<std::int16_t*>(base + (j / kPanel) * panelBytes);
            const std::int16_t* v = candidateLevels.values.data() + j * kDims;
            for (int m = 0; m < kDims / 2; ++m) {
                std::int16_t* slot = panel + m * 2 * kPanel + (l < 8 ? 0 : 16) + 2 * (l % 8);
                slot[0] = v[2 * m];
                slot[1] = v[2 * m + 1];
            }
        } else {
            auto* panel = reinterpret_cast<float*>(base + (j / kPanel) * panelBytes);
            for (int k = 0; k < kDims; ++k)
                panel[k * kPanel + l] = candidates[j][k];
        }
    }

    const std::size_t chunks = (panels + kChunkPanels - 1) / kChunkPanels;
    parallelTasks(
        blocks,
        [&](std::size_t b) {
            const std::size_t firstTile = b * kBlockTiles;
            const std::size_t endTile = std::min(tiles, firstTile + kBlockTiles);
            const std::size_t firstQuery = firstTile * kTile;
            const std::size_t endQuery = std::min(queryCount, endTile * kTile);
            std::vector<QueryState> states(endQuery - firstQuery);
            for (std::size_t t = firstQuery; t < endQuery; ++t) {
                const float length = std::sqrt(queryNorms[t]) + candidateLength;
                double bound = kRelativeBound * length * length + kAbsoluteBound;
                if (useLevels) {
                    // |q.c - rounded q . rounded c| <= |q'| |e_c| + |c'| |e_q| + |e_q| |e_c|, twice in
                    // the distance.
                    const double eq = queryLevels.residualLength[t];
                    bound += 2.0 * (queryLevels.roundedLength[t] * candidateLevels.largestResidual +
                                    candidateLevels.largestRounded * eq + eq * candidateLevels.largestResidual);
                }
                states[t - firstQuery].margin = static_cast<float>(2.0 * bound * (1.0 + 1e-6));
            }
            alignas(32) float dots[kTile][kPanel];
            for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                const std::size_t firstPanel = chunk * kChunkPanels;
                const std::size_t endPanel = std::min(panels, firstPanel + kChunkPanels);
                for (std::size_t tile = firstTile; tile < endTile; ++tile) {
                    const float* q[kTile];
                    const std::int16_t* ql[kTile];
                    float norms[kTile];
                    QueryState* s[kTile];
                    for (int i = 0; i < kTile; ++i) {
                        const std::size_t t = tile * kTile + static_cast<std::size_t>(i);
                        const std::size_t used = std::min(t, endQuery - 1);
                        q[i] = queries[used];
                        ql[i] = useLevels ? queryLevels.values.data() + used * kDims : nullptr;
                        norms[i] = queryNorms[used];
                        s[i] = t < endQuery ? &states[t - firstQuery] : nullptr;
                    }
                    for (std::size_t p = firstPanel; p < endPanel; ++p) {
                        const std::uint8_t* panel = base + p * panelBytes;
                        if (useLevels)
                            dotTileLevels(ql, reinterpret_cast<const std::int16_t*>(panel), levelScale, dots);
                        else
                            dotTile<kDims>(q, reinterpret_cast<const float*>(panel), dots);
                        scanTile(dots, norms, candidateNorms.data() + p * kPanel,
                                 static_cast<std::uint32_t>(p * kPanel), s);
                    }
                }
            }
            finish(firstQuery, endQuery, states);
        },
        maxThreads);
    return true;
}

} // namespace kwarel::calibration::detail
