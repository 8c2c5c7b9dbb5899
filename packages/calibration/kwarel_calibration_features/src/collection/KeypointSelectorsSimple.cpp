/*
 * Thins out a list of detected keypoints in three ways: by the strongest response per cell of an
 * image grid, by whole scale levels from the highest down, or by a plain cut to the first N of a
 * working order. Each strategy copies its choice from one list into another; the overloads that
 * take a position list only throw. The grid strategy also needs the image size set beforehand. The
 * first two clear the output while the input is still to be read, so the two lists must be
 * different objects.
 */
#include "kwarel_calibration_features/KeypointSelectors.h"

#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

// ---- grid ----

std::unique_ptr<IKeypointSelector> KeypointSelectorDefault::clone() const
{
    return std::make_unique<KeypointSelectorDefault>(*this);
}

void KeypointSelectorDefault::setParameters(std::int32_t w, std::int32_t h)
{
    // Both values are checked before either is stored, so a throw leaves the former size in place.
    if (!(w > 0) || !(h > 0))
        throw std::out_of_range("Parameters out of range");
    width = w;
    height = h;
}

void KeypointSelectorDefault::select(const KeypointList&, PositionList&)
{
    throw std::runtime_error("This case has not been implemented yet");
}

// Keeps the strongest response of each cell, with all of its exact ties, and returns how many
// keypoints that makes. cellTarget is an approximate number of cells: for a 6000 x 4000 image and
// 20000 cells, s is about 115.5, giving 116 rows and 174 columns.
std::uint32_t KeypointSelectorDefault::gridPass(const KeypointList& in, float threshold, float cellTarget,
                                                std::map<std::int32_t, std::vector<std::uint64_t>>& buckets) const
{
    const auto W = static_cast<float>(width);
    const auto H = static_cast<float>(height);
    const float aspect = W / H;
    const float s = std::sqrt(cellTarget / aspect);
    float rows = std::ceil(std::max(1.0f, s));
    // Keeps cells at least three pixels high on small images; rows may then be fractional, e.g.
    // 33.3 for a height of 100.
    if (static_cast<double>(rows) > static_cast<double>(H) / 3.0)
        rows = static_cast<float>(static_cast<double>(H) / 3.0);
    const float cols = std::ceil(rows * aspect);
    const auto colCount = static_cast<std::int32_t>(cols);
    std::uint32_t count = 0;
    for (std::uint64_t i = 0; i < in.size(); ++i) {
        const DetectedKeypoint& k = in[i];
        // Written as a negation so that a NaN response is dropped too and can never become the
        // best of a cell.
        if (!(k.response >= threshold))
            continue;
        const auto rowTerm = static_cast<std::int32_t>(rows / H * k.y + 0.5f);
        const auto colTerm = static_cast<std::int32_t>(cols / W * k.x + 0.5f);
        const std::int32_t key = rowTerm * colCount + colTerm;
        auto it = buckets.find(key);
        if (it == buckets.end()) {
            buckets.emplace(key, std::vector<std::uint64_t>{i});
            ++count;
            continue;
        }
        const float best = in[it->second.front()].response;
        if (k.response == best) {
            it->second.push_back(i);
            ++count;
        } else if (k.response > best) {
            // The stronger keypoint replaces all former ties: with three of them the count falls
            // by two.
            count -= static_cast<std::uint32_t>(it->second.size()) - 1;
            it->second.assign(1, i);
        }
    }
    return count;
}

void KeypointSelectorDefault::select(const KeypointList& in, KeypointList& out)
{
    if (!(width > 0) || !(height > 0))
        throw std::runtime_error("Parameters have not been set");
    if (in.empty())
        throw std::runtime_error("Input keypoints are empty");
    checkSelectionNotInPlace(*this, in, out);
    std::map<std::int32_t, std::vector<std::uint64_t>> buckets;
    std::uint32_t m = gridPass(in, responseThreshold, 120000.0f, buckets);
    // Too few or too many survivors cause one second pass with threshold 0 and another cell count;
    // its result is taken as it is. The buckets must be emptied first, because gridPass counts
    // only what it adds itself.
    if (m < 20000) {
        buckets.clear();
        m = gridPass(in, 0.0f, 20000.0f, buckets);
    } else if (m > 80000) {
        buckets.clear();
        m = gridPass(in, 0.0f, 80000.0f, buckets);
    }
    out.clear();
    out.reserve(m);
    for (const auto& [key, positions] : buckets)
        for (auto i : positions)
            out.push_back(in[i]);
}

// ---- levels ----

std::unique_ptr<IKeypointSelector> KeypointSelectorDoGLevels::clone() const
{
    return std::make_unique<KeypointSelectorDoGLevels>(*this);
}

void KeypointSelectorDoGLevels::select(const KeypointList&, PositionList&)
{
    throw std::runtime_error("This case has not been implemented yet");
}

void KeypointSelectorDoGLevels::select(const KeypointList& in, KeypointList& out)
{
    if (in.empty())
        throw std::runtime_error("Input keypoints are empty");
    checkSelectionNotInPlace(*this, in, out);
    std::map<std::int32_t, std::vector<std::uint64_t>> buckets;
    for (std::uint64_t i = 0; i < in.size(); ++i) {
        const DetectedKeypoint& k = in[i];
        if (!(k.response >= responseThreshold))
            continue;
        const int levelTerm = static_cast<int>(k.level) - 1;
        // Puts octave and level on one ascending scale: octave 2, level 1 with 3 levels per octave
        // gives key 6.
        const auto key = static_cast<std::int32_t>(static_cast<float>(k.octave) * levelsPerOctave +
                                                   static_cast<float>(levelTerm));
        buckets[key].push_back(i);
    }
    std::uint64_t total = 0;
    // Goes from the highest key down and keeps or drops whole levels. The test looks at the total
    // before the level is added, so the result may exceed numberToSelect: for 1000 and levels of
    // 300, 600, 400 and 5000, the first three stay, 1300 in all.
    for (auto it = buckets.rbegin(); it != buckets.rend(); ++it) {
        if (total > numberToSelect)
            it->second.clear();
        total += it->second.size();
    }
    out.clear();
    out.reserve(total);
    // The output runs from the lowest kept level to the highest, in input order within a level.
    for (const auto& [key, positions] : buckets)
        for (auto i : positions)
            out.push_back(in[i]);
}

// ---- strongest N ----

std::unique_ptr<IKeypointSelector> KeypointSelectorTop::clone() const
{
    return std::make_unique<KeypointSelectorTop>(*this);
}

void KeypointSelectorTop::select(const KeypointList&, PositionList&)
{
    throw std::runtime_error("Not implemented yet");
}

void KeypointSelectorTop::select(const KeypointList& in, KeypointList& out)
{
    checkSelectionNotInPlace(*this, in, out);
    const std::uint64_t n = std::min<std::uint64_t>(numberToSelect, in.size());
    // Being the minimum of both numbers, n is 0 for an empty input as well as for a request of
    // none.
    if (n == 0)
        throw std::runtime_error("Number of keypoints to select or the number of input keypoints is 0");
    KeypointList sorted = workingOrder(in);
    sorted.resize(n);
    out = std::move(sorted);
}

} // namespace kwarel::calibration
