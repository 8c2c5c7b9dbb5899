// The spread selectors against the plain full-grid formulation of the same search (every cell of the
// frame stored, every disk painted), on clouds that drive the search to cells of one pixel.
#include "kwarel_calibration_features/KeypointSelectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace kwarel::calibration;

namespace {

template <class Cover>
void paintDisk(std::int64_t cx, std::int64_t cy, std::int64_t R, std::int64_t rows, std::int64_t cols, Cover&& cover)
{
    // Clips one horizontal run to the grid: rows outside are dropped and columns are cut at both
    // ends, so cover receives only valid indices.
    auto span = [&](std::int64_t row, std::int64_t c0, std::int64_t c1) {
        if (row < 0 || row >= rows)
            return;
        for (std::int64_t c = std::max<std::int64_t>(c0, 0); c <= std::min<std::int64_t>(c1, cols - 1); ++c)
            cover(row * cols + c);
    };
    span(cy, cx - R, cx + R);
    // Midpoint circle in integers: f tells whether the next step leaves the circle, and ddx and
    // ddy are its running increments. R = 0 skips the loop and paints the centre alone; R = 1
    // paints a plus of five cells.
    std::int64_t f = 1 - R, ddx = 1, ddy = -2 * R, x = 0, y = R;
    while (x < y) {
        if (f >= 0) {
            --y;
            ddy += 2;
            f += ddy;
        }
        ++x;
        ddx += 2;
        f += ddx;
        // Symmetry turns one step of the arc into four runs. Runs can repeat, so cover may see a
        // cell more than once and must tolerate that.
        span(cy + y, cx - x, cx + x);
        span(cy - y, cx - x, cx + x);
        span(cy + x, cx - y, cx + y);
        span(cy - x, cx - y, cx + y);
    }
}

// Positions (in working order) selected by the full-grid search; withOrientations groups keypoints
// at the location of a chosen one.
std::vector<std::uint64_t> fullGridSelect(const KeypointList& in, std::uint64_t target, std::int32_t width,
                                          std::int32_t height, float cellFraction, float tolerance,
                                          bool withOrientations)
{
    const KeypointList working = workingOrder(in);
    const std::uint64_t n = std::min<std::uint64_t>(target, in.size());
    std::map<std::uint64_t, std::uint64_t> history;
    // Kept from pass to pass, unlike chosen and order, so a group that gains a member also brings
    // back those gathered at other radii.
    std::map<std::uint64_t, std::set<std::uint64_t>> groups;
    std::set<std::uint64_t> chosen;
    std::vector<std::uint64_t> order; // selection order of the plain search
    float radius = static_cast<float>(width);
    float step = radius * 0.5f;
    bool fellBack = false;
    for (int pass = 0; pass < 200; ++pass) {
        const std::uint64_t count = withOrientations ? chosen.size() : order.size();
        // Stops once the count lies between n and (1 + tolerance) n: for n = 1000 and tolerance
        // 0.1, from 1000 to 1100. With n = 0 no pass runs.
        if (!(count < n || static_cast<float>(count) > (tolerance + 1.0f) * static_cast<float>(n)))
            break;
        // Bisection: too few keypoints shrink the radius, too many grow it, and the step halves
        // each time. A width of 4001 gives 2000.5 first, then 1000.25 if still too few.
        const float b = count < n ? radius - step : radius + step;
        step = std::fabs(b - radius) * 0.5f;
        // Cell side, rounded to the nearest pixel. With b = 2000.5 and a fraction of 0.25, 500.125
        // / 1.41421 = 353.6 gives c = 354, then R = 5 and a grid of 7 x 12 cells for a frame of
        // 4001 x 2251.
        const auto c = static_cast<std::uint32_t>(
            static_cast<std::int64_t>(std::floor(static_cast<double>(b * cellFraction) / 1.4142135623730951 + 0.5)));
        // Only a shrinking radius gets here, hence after a pass that found too few. Leaving before
        // the clears below keeps that pass's selection as the result.
        if (c == 0) {
            fellBack = true;
            break;
        }
        chosen.clear();
        order.clear();
        const auto R = static_cast<std::int32_t>(b / static_cast<float>(c));
        const std::uint64_t rows = static_cast<std::uint32_t>(height) / c + 1;
        const std::uint64_t cols = static_cast<std::uint32_t>(width) / c + 1;
        // One past the last position, so it cannot be mistaken for a keypoint.
        const std::uint64_t none = working.size();
        std::vector<std::uint64_t> grid(rows * cols, none);
        for (std::uint64_t i = 0; i < working.size(); ++i) {
            const auto cx = static_cast<std::int32_t>(working[i].x / static_cast<float>(c));
            const auto cy = static_cast<std::int32_t>(working[i].y / static_cast<float>(c));
            if (cx < 0 || cy < 0 || static_cast<std::uint64_t>(cx) >= cols || static_cast<std::uint64_t>(cy) >= rows)
                continue;
            const std::uint64_t w = grid[static_cast<std::uint64_t>(cy) * cols + static_cast<std::uint64_t>(cx)];
            // A free cell is taken by the first keypoint to reach it, so working order decides
            // priority.
            if (w == none) {
                chosen.insert(i);
                order.push_back(i);
                // A later disk overwrites cells shared with earlier ones, so w above is the latest
                // chosen keypoint whose disk reached that cell.
                paintDisk(cx, cy, R, static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols),
                          [&](std::int64_t k) { grid[static_cast<std::size_t>(k)] = i; });
            } else if (withOrientations && std::fabs(working[i].x - working[w].x) <= 0.001f &&
                       std::fabs(working[i].y - working[w].y) <= 0.001f) {
                auto& group = groups[w];
                group.insert(w);
                group.insert(i);
                chosen.insert(group.begin(), group.end());
            }
        }
        const std::uint64_t found = withOrientations ? chosen.size() : order.size();
        auto seen = history.find(c);
        // A cell size that already gave more than n would only be searched again, so the current
        // selection stands. The test reads the earlier count, so it has to come before history is
        // updated.
        if (seen != history.end() && seen->second > n)
            break;
        radius = b;
        history[c] = found;
    }
    std::vector<std::uint64_t> out = withOrientations ? std::vector<std::uint64_t>(chosen.begin(), chosen.end()) : order;
    // Both variants list positions in ascending order, so the cut drops those that come last in
    // working order.
    if (withOrientations || !fellBack)
        out.resize(std::min<std::size_t>(out.size(), n));
    return out;
}

struct Cloud {
    const char* name;
    std::size_t count;
    float spread;     // keypoints fall in a square of this side (pixels) at the frame's centre
    int orientations; // keypoints per location
    std::uint64_t target;
};

// The dense cluster wants 1500 keypoints from 60 x 60 pixels, 2.4 pixels each. Disks at the
// smallest cell size are already too large for that, so its search ends when the cell side rounds
// to zero.
const Cloud kClouds[] = {
    {"uniform", 3000, 4000.0f, 1, 1000},
    {"uniform, few wanted", 3000, 4000.0f, 1, 40},
    {"dense cluster", 2500, 60.0f, 1, 1500},
    {"cluster with orientations", 1200, 40.0f, 3, 2000},
    {"orientations", 2000, 4000.0f, 2, 900},
    {"more wanted than can spread", 800, 8.0f, 2, 1200},
};

class SdcAgainstFullGrid : public ::testing::TestWithParam<Cloud> {};

TEST_P(SdcAgainstFullGrid, SameSelection)
{
    const Cloud& cloud = GetParam();
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> u(-0.5f, 0.5f);
    std::uniform_real_distribution<float> r(0.01f, 1.0f);
    KeypointList in;
    while (in.size() < cloud.count) {
        // Offsets around (2000, 1125) keep x within 0 to 4000 and y within 0 to 2250, inside the
        // frame set below; capping the vertical spread is what keeps the wide clouds in.
        const float x = 2000.0f + u(rng) * cloud.spread;
        const float y = 1125.0f + u(rng) * std::min(cloud.spread, 2250.0f);
        // Keypoints of one location share identical coordinates and differ in orientation, which
        // is what the grouping looks for.
        for (int k = 0; k < cloud.orientations; ++k)
            in.emplace_back(x, y, 2.0f, 0.3f * static_cast<float>(k), r(rng), 0, 1);
    }
    const std::int32_t width = 4001;
    const std::int32_t height = 2251;
    for (bool orientations : {false, true}) {
        SCOPED_TRACE(std::string(cloud.name) + (orientations ? " (orientations)" : ""));
        const auto expected = fullGridSelect(in, cloud.target, width, height, 0.25f, 0.1f, orientations);
        PositionList got;
        if (orientations) {
            KeypointSelectorSdcOrientations s;
            s.setParameters(width, height, 0.25f, 0.1f);
            s.setParameter(cloud.target);
            if (cloud.target >= in.size())
                continue; // nothing to select: the plain copy
            s.select(in, got);
        } else {
            KeypointSelectorSdc s;
            s.setParameters(width, height, 0.25f, 0.1f);
            s.setParameter(cloud.target);
            if (cloud.target >= in.size())
                continue;
            s.select(in, got);
        }
        // Order matters as well as membership: both sides are lists of positions in working order.
        EXPECT_EQ(got, expected);
    }
}

// Cases are named by index because GoogleTest accepts only letters, digits and underscores there,
// while the cloud names contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(Clouds, SdcAgainstFullGrid, ::testing::ValuesIn(kClouds),
                         [](const auto& info) { return "cloud" + std::to_string(info.index); });

} // namespace
