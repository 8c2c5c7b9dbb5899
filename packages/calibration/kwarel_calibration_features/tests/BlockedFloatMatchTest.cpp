// The blocked float search against the exhaustive scan (matchPortable) on tables of awkward inputs:
// exact ties, duplicates, zero distances, rows past a panel or tile boundary, distance bounds,
// values large enough to leave the blocked search, and non-finite rows.
#include "kwarel_calibration_features/DescriptorMatchers.h"

#include "base/FloatCandidates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace kwarel::calibration;

namespace {

// The matcher with its portable path in reach: the reference the dispatched paths are checked against.
struct PortableDistFrac : DescMatcherDistFrac {
    using DescMatcherDistFrac::matchPortable;
};

DescMat randomRows(std::int64_t rows, std::mt19937& rng, float scale = 1.0f)
{
    std::uniform_real_distribution<float> u(0.0f, 0.2f);
    DescMat m(rows, 1);
    for (std::int64_t r = 0; r < rows; ++r)
        for (int k = 0; k < 128; ++k)
            floatRow(m, r)[k] = u(rng) * scale;
    return m;
}

void expectSame(const std::vector<DescriptorMatch>& got, const std::vector<DescriptorMatch>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_EQ(got[i].second, expected[i].second) << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].score), std::bit_cast<std::uint32_t>(expected[i].score)) << i;
    }
}

struct Case {
    const char* name;
    std::int64_t rowsA;
    std::int64_t rowsB;
    float scale;
    float maxDistance;
    float fraction;
    int shape; // 0 noisy copies, 1 exact duplicates in B, 2 rows of B differing in one value by equal steps,
               // 3 one NaN row in each, 4 huge values, 5 rows spread over 24 values only (the screen's
               // projections then hold the whole distance, so any shortfall of its bound shows)
};

const Case kCases[] = {
    {"noisy copies", 700, 1001, 1.0f, 1e6f, 0.8f, 0},
    {"noisy copies, screened by projections", 2100, 2600, 1.0f, 1e6f, 0.8f, 0},
    {"exact ties, screened by projections", 400, 2300, 1.0f, 1e6f, 0.95f, 2},
    {"duplicates, screened by projections", 300, 2049, 1.0f, 1e6f, 0.8f, 1},
    {"small values, screened by projections", 263, 2200, 1e-6f, 1e6f, 0.8f, 0},
    {"large values, screened by projections", 270, 2100, 1e7f, 1e30f, 0.8f, 0},
    {"distance bound, screened by projections", 500, 2400, 1.0f, 0.02f, 0.9f, 0},
    {"few spread values, screened by projections", 600, 2500, 1.0f, 1e6f, 0.8f, 5},
    {"tiny counts", 5, 3, 1.0f, 1e6f, 0.8f, 0},
    {"one candidate", 40, 1, 1.0f, 1e6f, 0.8f, 0},
    {"distance bound", 300, 257, 1.0f, 0.02f, 0.9f, 0},
    {"duplicates (zero second distance)", 200, 330, 1.0f, 1e6f, 0.8f, 1},
    {"exact ties", 97, 150, 1.0f, 1e6f, 0.95f, 2},
    {"small values (float products)", 120, 140, 1e-6f, 1e6f, 0.8f, 0},
    {"large values (float products)", 130, 150, 1e7f, 1e30f, 0.8f, 0},
    {"NaN rows", 120, 140, 1.0f, 1e6f, 0.8f, 3},
    {"huge values", 60, 70, 1e17f, 1e38f, 0.8f, 4},
};

class BlockedFloatMatch : public ::testing::TestWithParam<Case> {};

TEST_P(BlockedFloatMatch, AgreesBitForBitWithTheExhaustiveScan)
{
    const Case& c = GetParam();
    std::mt19937 rng(11);
    DescMat B = randomRows(c.rowsB, rng, c.scale);
    DescMat A = randomRows(c.rowsA, rng, c.scale);
    std::normal_distribution<float> noise(0.0f, 0.01f * c.scale);
    for (std::int64_t i = 0; i < c.rowsA; i += 2)
        for (int k = 0; k < 128; ++k)
            floatRow(A, i)[k] = floatRow(B, i % c.rowsB)[k] + noise(rng);
    if (c.shape == 1)
        for (std::int64_t j = 1; j < c.rowsB; j += 3)
            B.copyRow(j - 1, B, j);
    if (c.shape == 2) {
        // Every row of B equals row 0 but for value k, raised or lowered by the same step: queries
        // equal to row 0 see many candidates at exactly the same distance.
        for (std::int64_t j = 1; j < c.rowsB; ++j) {
            B.copyRow(0, B, j);
            floatRow(B, j)[j % 128] += (j % 2 ? 0.25f : -0.25f);
        }
        for (std::int64_t i = 0; i < c.rowsA; i += 3)
            B.copyRow(1 + (i % (c.rowsB - 1)), A, i);
    }
    if (c.shape == 5)
        for (DescMat* m : {&A, &B})
            for (std::int64_t r = 0; r < m->rows; ++r)
                for (int k = 24; k < 128; ++k)
                    floatRow(*m, r)[k] = 0.1f;
    if (c.shape == 3) {
        floatRow(A, 3)[5] = std::numeric_limits<float>::quiet_NaN();
        floatRow(B, 7)[9] = std::numeric_limits<float>::quiet_NaN();
    }
    for (bool cross : {false, true})
        for (bool integerScreen : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (cross ? " cross-checked" : "") +
                         (integerScreen ? "" : ", float screen"));
            const bool previous = detail::allowIntegerScreen(integerScreen);
            PortableDistFrac m;
            m.setParameters(c.maxDistance, c.fraction, cross);
            const auto expected = m.matchPortable(A, B);
            expectSame(m.match(A, B), expected);
            detail::allowIntegerScreen(previous);
            if (c.shape == 0 && c.rowsA > 100 && c.maxDistance > 1.0f) {
                EXPECT_GT(expected.size(), static_cast<std::size_t>(c.rowsA / 4));
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedFloatMatch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
