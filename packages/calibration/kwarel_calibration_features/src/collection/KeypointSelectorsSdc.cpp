#include "kwarel_calibration_features/KeypointSelectors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

// Stops a search whose radius no longer moves (the step too small to change the float radius while
// a cell size keeps coming back under n); the selection of the last pass stands.
constexpr int kMaxPasses = 200;

bool keepSearching(std::uint64_t count, std::uint64_t n, float tolerance)
{
    return count < n || static_cast<float>(count) > (tolerance + 1.0f) * static_cast<float>(n);
}

// Midpoint circle of horizontal spans, clipped to the grid.
template <class Cover>
void coverDisk(std::int64_t cx, std::int64_t cy, std::int64_t R, std::int64_t rows, std::int64_t cols, Cover&& cover)
{
    auto span = [&](std::int64_t row, std::int64_t c0, std::int64_t c1) {
        if (row < 0 || row >= rows)
            return;
        c0 = std::max<std::int64_t>(c0, 0);
        c1 = std::min<std::int64_t>(c1, cols - 1);
        for (std::int64_t c = c0; c <= c1; ++c)
            cover(row * cols + c);
    };
    span(cy, cx - R, cx + R);
    std::int64_t f = 1 - R;
    std::int64_t ddx = 1;
    std::int64_t ddy = -2 * R;
    std::int64_t x = 0;
    std::int64_t y = R;
    while (x < y) {
        if (f >= 0) {
            --y;
            ddy += 2;
            f += ddy;
        }
        ++x;
        ddx += 2;
        f += ddx;
        span(cy + y, cx - x, cx + x);
        span(cy - y, cx - x, cx + x);
        span(cy + x, cx - y, cx + y);
        span(cy - x, cx - y, cx + y);
    }
}

// The union of the disks of a pass, kept as the disks' centres in buckets of R x R cells instead of
// a grid of every cell: a cell is covered when a centre in its 3 x 3 buckets has it inside the
// midpoint-circle spans of radius R, exactly the cells the spans would mark in a full grid.
// A full grid of every cell (down to 1-pixel cells, 64-bit entries for the orientations) was
// allocated and filled on every pass of the search, for every photo.
class DiskCover {
public:
    static constexpr std::uint64_t kNone = ~std::uint64_t(0);

    void reset(std::int64_t rows, std::int64_t cols, std::int64_t R)
    {
        R_ = R;
        side_ = std::max<std::int64_t>(R, 1);
        bucketRows_ = rows / side_ + 1;
        bucketCols_ = cols / side_ + 1;
        heads_.assign(static_cast<std::size_t>(bucketRows_ * bucketCols_), kEnd);
        centres_.clear();
        // Half width of the disk on each row offset, from the spans themselves.
        halfWidth_.assign(static_cast<std::size_t>(R + 1), -1);
        coverDisk(R, R, R, 2 * R + 1, 2 * R + 1, [&](std::int64_t k) {
            const std::int64_t dy = std::abs(k / (2 * R + 1) - R);
            const std::int64_t dx = std::abs(k % (2 * R + 1) - R);
            auto& w = halfWidth_[static_cast<std::size_t>(dy)];
            w = std::max(w, dx);
        });
    }

    // The largest index among the disks covering the cell, kNone when none does. With firstOnly,
    // any covering index.
    std::uint64_t owner(std::int64_t cx, std::int64_t cy, bool firstOnly) const
    {
        std::uint64_t best = kNone;
        const std::int64_t by = cy / side_;
        const std::int64_t bx = cx / side_;
        for (std::int64_t y = std::max<std::int64_t>(by - 1, 0); y <= std::min(by + 1, bucketRows_ - 1); ++y) {
            for (std::int64_t x = std::max<std::int64_t>(bx - 1, 0); x <= std::min(bx + 1, bucketCols_ - 1); ++x) {
                // Newest first: the first covering centre of a bucket is its largest index.
                for (std::uint32_t e = heads_[static_cast<std::size_t>(y * bucketCols_ + x)]; e != kEnd;
                     e = centres_[e].next) {
                    const Centre& c = centres_[e];
                    const std::int64_t dy = std::abs(cy - c.y);
                    if (dy > R_ || std::abs(cx - c.x) > halfWidth_[static_cast<std::size_t>(dy)])
                        continue;
                    if (best == kNone || c.index > best)
                        best = c.index;
                    if (firstOnly)
                        return best;
                    break;
                }
            }
        }
        return best;
    }

    // Disks are added with increasing indices.
    void add(std::int64_t cx, std::int64_t cy, std::uint64_t index)
    {
        const auto bucket = static_cast<std::size_t>((cy / side_) * bucketCols_ + cx / side_);
        centres_.push_back({cx, cy, index, heads_[bucket]});
        heads_[bucket] = static_cast<std::uint32_t>(centres_.size() - 1);
    }

private:
    static constexpr std::uint32_t kEnd = ~std::uint32_t(0);
    struct Centre {
        std::int64_t x;
        std::int64_t y;
        std::uint64_t index;
        std::uint32_t next;
    };
    std::int64_t R_ = 0;
    std::int64_t side_ = 1;
    std::int64_t bucketRows_ = 0;
    std::int64_t bucketCols_ = 0;
    std::vector<std::uint32_t> heads_;
    std::vector<Centre> centres_;
    std::vector<std::int64_t> halfWidth_;
};

// Next radius of the bisection; updates step. Returns the candidate radius b.
float nextRadius(KeypointSelectorSdcBase& s, std::uint64_t count, std::uint64_t n)
{
    const float b = count < n ? s.radius - s.step : s.radius + s.step;
    s.step = std::fabs(b - s.radius) * 0.5f;
    return b;
}

std::uint32_t cellSizeFor(float b, float cellFraction)
{
    const float product = b * cellFraction;
    const double c = std::floor(static_cast<double>(product) / 1.4142135623730951 + 0.5);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(c));
}

template <class Base>
bool prepareCommon(Base& s, const KeypointList& in, std::uint64_t& n)
{
    n = std::min<std::uint64_t>(s.numberToSelect, in.size());
    if (n == 0)
        throw std::runtime_error("Keypoints to select or the number of input keypoints is 0");
    if (s.width == 0 || s.height == 0)
        throw std::runtime_error("parameters have not been set");
    s.working = workingOrder(in);
    s.selected.clear();
    s.selected.reserve(in.size());
    s.history.clear();
    s.radius = static_cast<float>(s.width);
    s.step = s.radius * 0.5f;
    return n != in.size();
}

} // namespace

// ---- plain ----

std::unique_ptr<IKeypointSelector> KeypointSelectorSdc::clone() const
{
    return std::make_unique<KeypointSelectorSdc>(*this);
}

bool KeypointSelectorSdc::prepare(const KeypointList& in, std::uint64_t& n)
{
    return prepareCommon(*this, in, n);
}

bool KeypointSelectorSdc::search(std::uint64_t n)
{
    DiskCover cover;
    // A pass that has selected this many has its answer: too many. Its first n and the count's
    // comparisons with n and this bound are all that later steps read.
    const auto tooMany = [&](std::uint64_t count) { return static_cast<float>(count) > (tolerance + 1.0f) * static_cast<float>(n); };
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const std::uint64_t count = selected.size();
        if (!keepSearching(count, n, tolerance))
            return true;
        const float b = nextRadius(*this, count, n);
        const std::uint32_t c = cellSizeFor(b, cellFraction);
        if (c == 0)
            return false;
        selected.clear();
        const auto R = static_cast<std::int32_t>(b / static_cast<float>(c));
        const std::uint64_t rows = static_cast<std::uint32_t>(height) / c + 1;
        const std::uint64_t cols = static_cast<std::uint32_t>(width) / c + 1;
        cover.reset(static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols), R);
        for (std::uint64_t i = 0; i < working.size() && !tooMany(selected.size()); ++i) {
            const auto cx = static_cast<std::int32_t>(working[i].x / static_cast<float>(c));
            const auto cy = static_cast<std::int32_t>(working[i].y / static_cast<float>(c));
            if (cx < 0 || cy < 0 || static_cast<std::uint64_t>(cx) >= cols || static_cast<std::uint64_t>(cy) >= rows)
                continue; // outside the frame: a keypoint there has no cell
            if (cover.owner(cx, cy, true) != DiskCover::kNone)
                continue;
            selected.push_back(i);
            cover.add(cx, cy, i);
        }
        auto seen = history.find(c);
        if (seen != history.end() && seen->second > n)
            return true;
        radius = b;
        history[c] = selected.size();
    }
    return true;
}

void KeypointSelectorSdc::select(const KeypointList& in, KeypointList& out)
{
    checkSelectionNotInPlace(*this, in, out);
    std::uint64_t n = 0;
    if (!prepare(in, n)) {
        out = working;
    } else {
        const bool success = search(n);
        const std::uint64_t keep = success ? std::min<std::uint64_t>(n, selected.size()) : selected.size();
        out.clear();
        out.reserve(keep);
        for (std::uint64_t k = 0; k < keep; ++k)
            out.push_back(working[selected[k]]);
    }
    selected.clear();
    selected.shrink_to_fit();
    out.shrink_to_fit();
}

void KeypointSelectorSdc::select(const KeypointList& in, PositionList& out)
{
    std::uint64_t n = 0;
    if (!prepare(in, n))
        throw std::runtime_error("This case has not been implemented yet");
    const bool success = search(n);
    const std::uint64_t keep = success ? std::min<std::uint64_t>(n, selected.size()) : selected.size();
    out.assign(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(keep));
    selected.clear();
}

// ---- with orientations at one location ----

std::unique_ptr<IKeypointSelector> KeypointSelectorSdcOrientations::clone() const
{
    return std::make_unique<KeypointSelectorSdcOrientations>(*this);
}

bool KeypointSelectorSdcOrientations::prepare(const KeypointList& in, std::uint64_t& n)
{
    return prepareCommon(*this, in, n);
}

void KeypointSelectorSdcOrientations::search(std::uint64_t n)
{
    std::set<std::uint64_t> chosen;
    std::map<std::uint64_t, std::set<std::uint64_t>> groups;
    DiskCover cover;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const std::uint64_t count = chosen.size();
        if (!keepSearching(count, n, tolerance))
            break;
        const float b = nextRadius(*this, count, n);
        const std::uint32_t c = cellSizeFor(b, cellFraction);
        if (c == 0)
            break;
        chosen.clear();
        const auto R = static_cast<std::int32_t>(b / static_cast<float>(c));
        const std::uint64_t rows = static_cast<std::uint32_t>(height) / c + 1;
        const std::uint64_t cols = static_cast<std::uint32_t>(width) / c + 1;
        cover.reset(static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols), R);
        for (std::uint64_t i = 0; i < working.size(); ++i) {
            const auto cx = static_cast<std::int32_t>(working[i].x / static_cast<float>(c));
            const auto cy = static_cast<std::int32_t>(working[i].y / static_cast<float>(c));
            if (cx < 0 || cy < 0 || static_cast<std::uint64_t>(cx) >= cols || static_cast<std::uint64_t>(cy) >= rows)
                continue;
            // The latest chosen disk over the cell (a full grid would hold its index there).
            const std::uint64_t w = cover.owner(cx, cy, false);
            if (w == DiskCover::kNone) {
                chosen.insert(i);
                cover.add(cx, cy, i);
            } else if (std::fabs(working[i].x - working[w].x) <= 0.001f &&
                       std::fabs(working[i].y - working[w].y) <= 0.001f) {
                auto& group = groups[w];
                group.insert(w);
                group.insert(i);
                chosen.insert(group.begin(), group.end());
            }
        }
        auto seen = history.find(c);
        if (seen != history.end() && seen->second > n)
            break;
        radius = b;
        history[c] = chosen.size();
    }
    selected.assign(chosen.begin(), chosen.end());
}

void KeypointSelectorSdcOrientations::select(const KeypointList& in, KeypointList& out)
{
    std::uint64_t n = 0;
    if (!prepare(in, n)) {
        out = working;
        return;
    }
    search(n);
    const std::uint64_t keep = std::min<std::uint64_t>(selected.size(), n);
    KeypointList result;
    result.reserve(keep);
    for (std::uint64_t k = 0; k < keep; ++k)
        result.push_back(working[selected[k]]);
    out = std::move(result);
}

void KeypointSelectorSdcOrientations::select(const KeypointList& in, PositionList& out)
{
    std::uint64_t n = 0;
    if (!prepare(in, n))
        throw std::runtime_error("This case has not been implemented yet");
    search(n);
    const std::uint64_t keep = std::min<std::uint64_t>(selected.size(), n);
    out.assign(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(keep));
}

} // namespace kwarel::calibration
