#include "FloatCandidates.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kwarel::calibration::detail {

namespace {

constexpr int kDims = 128;
constexpr int kTile = 6;                  // queries per register tile
constexpr int kPanel = 16;                // candidates per packed panel (two vectors)
constexpr std::size_t kChunkPanels = 32;  // 512 candidates, 256 KB packed: stays in L2
constexpr std::size_t kBlockTiles = 16;   // 96 queries per task
constexpr std::size_t kCandidateCap = 64; // candidate list length that triggers a clean-up

// Bound of |computed - exact| for a squared distance, relative to (|q| + |c|)^2: the product and the
// norms each err by at most 128 u of that (u = 2^-24), the exact rule's own sum by about 23 u; the
// factor leaves a margin of three.
constexpr float kRelativeBound = 3e-5f;
constexpr float kAbsoluteBound = 1e-35f; // gradual underflow
constexpr float kLargestNorm = 1e30f;

bool cpuHasAvx2Fma()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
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

struct PackedCandidates {
    std::vector<float> values; // panel p, dimension k, lane l at (p * 128 + k) * 16 + l
    std::vector<float> norms;  // NaN for the lanes past the last row
    std::size_t panels = 0;
};

struct QueryState {
    float first = std::numeric_limits<float>::infinity();
    float second = std::numeric_limits<float>::infinity();
    float margin = 0.0f; // twice the rounding bound
    std::vector<std::pair<std::uint32_t, float>> kept;

    float limit() const { return second + margin; }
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

// Dot products of six queries with the sixteen candidates of a panel, in twelve accumulators that
// stay in registers.
__attribute__((target("avx2,fma"))) void dotTile(const float* const q[kTile], const float* panel,
                                                   float out[kTile][kPanel])
{
    __m256 c00 = _mm256_setzero_ps(), c01 = _mm256_setzero_ps(), c10 = _mm256_setzero_ps(),
           c11 = _mm256_setzero_ps(), c20 = _mm256_setzero_ps(), c21 = _mm256_setzero_ps(),
           c30 = _mm256_setzero_ps(), c31 = _mm256_setzero_ps(), c40 = _mm256_setzero_ps(),
           c41 = _mm256_setzero_ps(), c50 = _mm256_setzero_ps(), c51 = _mm256_setzero_ps();
    const float *q0 = q[0], *q1 = q[1], *q2 = q[2], *q3 = q[3], *q4 = q[4], *q5 = q[5];
    for (int k = 0; k < kDims; ++k) {
        const __m256 b0 = _mm256_load_ps(panel + k * kPanel);
        const __m256 b1 = _mm256_load_ps(panel + k * kPanel + 8);
        __m256 a = _mm256_broadcast_ss(q0 + k);
        c00 = _mm256_fmadd_ps(a, b0, c00);
        c01 = _mm256_fmadd_ps(a, b1, c01);
        a = _mm256_broadcast_ss(q1 + k);
        c10 = _mm256_fmadd_ps(a, b0, c10);
        c11 = _mm256_fmadd_ps(a, b1, c11);
        a = _mm256_broadcast_ss(q2 + k);
        c20 = _mm256_fmadd_ps(a, b0, c20);
        c21 = _mm256_fmadd_ps(a, b1, c21);
        a = _mm256_broadcast_ss(q3 + k);
        c30 = _mm256_fmadd_ps(a, b0, c30);
        c31 = _mm256_fmadd_ps(a, b1, c31);
        a = _mm256_broadcast_ss(q4 + k);
        c40 = _mm256_fmadd_ps(a, b0, c40);
        c41 = _mm256_fmadd_ps(a, b1, c41);
        a = _mm256_broadcast_ss(q5 + k);
        c50 = _mm256_fmadd_ps(a, b0, c50);
        c51 = _mm256_fmadd_ps(a, b1, c51);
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

__attribute__((target("avx2,fma"))) void scanTile(const float* const q[kTile], const float* panel,
                                                    const float* panelNorms, std::uint32_t firstRow,
                                                    QueryState* states[kTile])
{
    alignas(32) float dots[kTile][kPanel];
    dotTile(q, panel, dots);
    const __m256 n0 = _mm256_loadu_ps(panelNorms);
    const __m256 n1 = _mm256_loadu_ps(panelNorms + 8);
    for (int i = 0; i < kTile; ++i) {
        QueryState* s = states[i];
        if (!s)
            continue;
        alignas(32) float d[kPanel];
        const __m256 norm = _mm256_broadcast_ss(q[i] - 1); // the query's squared norm sits before its values
        const __m256 dot0 = _mm256_load_ps(dots[i]);
        const __m256 dot1 = _mm256_load_ps(dots[i] + 8);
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

} // namespace

bool visitFloatCandidates(const DescMat& Q, const std::vector<std::uint32_t>* queryRows, const DescMat& C,
                          const CandidateVisitor& visit)
{
    if (!cpuHasAvx2Fma() || Q.wordsPerRow != 64 || C.wordsPerRow != 64)
        return false;
    const std::size_t queryCount = queryRows ? queryRows->size() : static_cast<std::size_t>(Q.rows);
    auto queryRow = [&](std::size_t t) {
        return queryRows ? (*queryRows)[t] : static_cast<std::uint32_t>(t);
    };
    if (queryCount == 0 || C.rows == 0)
        return true;

    // Each query copied behind its squared norm (129 floats; the values are broadcast one by one).
    std::vector<float> queries(queryCount * (kDims + 1));
    std::vector<float> queryNorms(queryCount);
    for (std::size_t t = 0; t < queryCount; ++t) {
        const float* v = Q.floatRow(queryRow(t));
        const float n = squaredNorm(v);
        if (!(n <= kLargestNorm))
            return false;
        queries[t * (kDims + 1)] = n;
        std::copy(v, v + kDims, queries.data() + t * (kDims + 1) + 1);
        queryNorms[t] = n;
    }

    PackedCandidates packed;
    const auto rows = static_cast<std::size_t>(C.rows);
    packed.panels = (rows + kPanel - 1) / kPanel;
    packed.values.assign(packed.panels * kDims * kPanel + 8, 0.0f);
    packed.norms.assign(packed.panels * kPanel, std::numeric_limits<float>::quiet_NaN());
    float largestCandidateNorm = 0.0f;
    for (std::size_t j = 0; j < rows; ++j) {
        const float* v = C.floatRow(static_cast<std::int64_t>(j));
        const float n = squaredNorm(v);
        if (!(n <= kLargestNorm))
            return false;
        largestCandidateNorm = std::max(largestCandidateNorm, n);
        packed.norms[j] = n;
        float* panel = packed.values.data() + (j / kPanel) * kDims * kPanel + j % kPanel;
        for (int k = 0; k < kDims; ++k)
            panel[k * kPanel] = v[k];
    }
    // 32-byte alignment of the panels for the aligned loads.
    std::vector<float> aligned;
    const float* panels = packed.values.data();
    if (reinterpret_cast<std::uintptr_t>(panels) % 32 != 0) {
        aligned.assign(packed.values.size() + 8, 0.0f);
        float* base = aligned.data();
        while (reinterpret_cast<std::uintptr_t>(base) % 32 != 0)
            ++base;
        std::copy(packed.values.begin(), packed.values.end(), base);
        panels = base;
    }
    const float candidateLength = std::sqrt(largestCandidateNorm);

    const std::size_t tiles = (queryCount + kTile - 1) / kTile;
    const std::size_t blocks = (tiles + kBlockTiles - 1) / kBlockTiles;
    const std::size_t chunks = (packed.panels + kChunkPanels - 1) / kChunkPanels;
    // Small problems stay on the calling thread.
    const unsigned maxThreads = static_cast<unsigned>(
        std::max<std::size_t>(1, queryCount * rows / (std::size_t(1) << 20)));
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
                states[t - firstQuery].margin = 2.0f * (kRelativeBound * length * length + kAbsoluteBound);
            }
            for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                const std::size_t firstPanel = chunk * kChunkPanels;
                const std::size_t endPanel = std::min(packed.panels, firstPanel + kChunkPanels);
                for (std::size_t tile = firstTile; tile < endTile; ++tile) {
                    const float* q[kTile];
                    QueryState* s[kTile];
                    for (int i = 0; i < kTile; ++i) {
                        const std::size_t t = tile * kTile + static_cast<std::size_t>(i);
                        const std::size_t used = std::min(t, endQuery - 1);
                        q[i] = queries.data() + used * (kDims + 1) + 1;
                        s[i] = t < endQuery ? &states[t - firstQuery] : nullptr;
                    }
                    for (std::size_t p = firstPanel; p < endPanel; ++p)
                        scanTile(q, panels + p * kDims * kPanel, packed.norms.data() + p * kPanel,
                                 static_cast<std::uint32_t>(p * kPanel), s);
                }
            }
            std::vector<std::uint32_t> list;
            for (std::size_t t = firstQuery; t < endQuery; ++t) {
                QueryState& s = states[t - firstQuery];
                s.prune();
                list.clear();
                for (const auto& k : s.kept)
                    list.push_back(k.first);
                visit(queryRow(t), list.data(), list.size());
            }
        },
        maxThreads);
    return true;
}

} // namespace kwarel::calibration::detail
