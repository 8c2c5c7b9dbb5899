/*
 * Selects keypoints that are both strong and well spread, by ranking them on the distance to the
 * nearest sufficiently stronger keypoint. rankAnms sorts the input by strength, then computes a
 * squared radius for one keypoint after another against the candidates gathered so far. It finally
 * reorders the candidates by radius, and the select overloads copy the first n as keypoints or
 * positions. The four selector classes differ only in squaredRadius, which decides how many
 * leading candidates count as stronger. They share state through the working and candidates
 * members, so one selector object must not run two selections at once.
 */
#include "kwarel_calibration_features/KeypointSelectors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

// The largest 32-bit value, so any real distance replaces it in a minimum. A keypoint with no
// stronger neighbour keeps it and ranks ahead.
constexpr std::uint32_t kNoRadius = 4294967295u;

// Stays squared, since radii are only compared, and drops the fraction: offsets 3 and 4 give 25,
// while 0.5 and 0.5 give 0.
std::uint32_t squaredDistance(const DetectedKeypoint& p, const DetectedKeypoint& q)
{
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    const float d = dx * dx + dy * dy;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
}

// Minimum over candidates [0, end), four at a time: the radius pass is quadratic at worst.
std::uint32_t minimumOver(const std::vector<AnmsCandidate>& candidates, std::size_t end, const DetectedKeypoint& p)
{
    std::uint32_t best = kNoRadius;
    std::size_t k = 0;
    for (; k + 4 <= end; k += 4) {
        const std::uint32_t a = std::min(squaredDistance(p, candidates[k].keypoint),
                                         squaredDistance(p, candidates[k + 1].keypoint));
        const std::uint32_t b = std::min(squaredDistance(p, candidates[k + 2].keypoint),
                                         squaredDistance(p, candidates[k + 3].keypoint));
        best = std::min(best, std::min(a, b));
    }
    for (; k < end; ++k)
        best = std::min(best, squaredDistance(p, candidates[k].keypoint));
    // An empty prefix yields kNoRadius.
    return best;
}

// End of the prefix of candidates whose response is at least the bound: a lower bound over the
// reversed list, whose responses ascend.
std::size_t boundPrefix(const std::vector<AnmsCandidate>& candidates, float bound)
{
    const auto it = std::lower_bound(candidates.rbegin(), candidates.rend(), bound,
                                     [](const AnmsCandidate& q, float b) { return q.keypoint.response < b; });
    // Converts the reverse position into a forward count. Responses 100, 60, 55 with bound 56 stop
    // at 60 in the reversed list, giving 2.
    return static_cast<std::size_t>(candidates.rend() - it);
}

} // namespace

namespace {

// The radius pass and the ordering shared by the four kinds; returns the number to keep.
template <class Selector, class Radius>
std::uint64_t rankAnms(Selector& s, const KeypointList& in, Radius radius)
{
    const std::uint64_t n = std::min<std::uint64_t>(s.numberToSelect, in.size());
    if (n == 0)
        throw std::runtime_error("Number of keypoints to select or the number of input keypoints is 0");
    // Strongest first. The squaredRadius methods depend on this order when they stop at the first
    // candidate that is too weak.
    s.working = workingOrder(in);
    s.candidates.clear();
    s.candidates.reserve(s.working.size());
    const float inverseRobustness = 1.0f / s.robustness;
    // The radius is evaluated before the push, so a keypoint sees just the candidates ahead of it
    // in strength order and never itself.
    for (std::uint64_t b = 0; b < s.working.size(); ++b)
        s.candidates.push_back({b, radius(s.working[b], inverseRobustness), s.working[b]});
    // Must wait until all radii are known, because it destroys the response order that the prefix
    // searches need. Larger radii come first, equal radii go by response, and full ties keep their
    // working order.
    std::stable_sort(s.candidates.begin(), s.candidates.end(), [](const AnmsCandidate& a, const AnmsCandidate& b) {
        if (a.squaredRadius != b.squaredRadius)
            return a.squaredRadius > b.squaredRadius;
        return a.keypoint.response > b.keypoint.response;
    });
    return n;
}

template <class Selector, class Radius>
void selectKeypoints(Selector& s, const KeypointList& in, KeypointList& out, Radius radius)
{
    checkSelectionNotInPlace(s, in, out);
    const std::uint64_t n = rankAnms(s, in, radius);
    // Cleared after ranking, so when rankAnms throws on an empty input or a zero count, out keeps
    // its old contents.
    out.clear();
    out.reserve(n);
    for (std::uint64_t k = 0; k < n; ++k)
        out.push_back(s.candidates[k].keypoint);
}

// The positions index the sorted working list of the selector, not the caller's input.
template <class Selector, class Radius>
void selectPositions(Selector& s, const KeypointList& in, PositionList& out, Radius radius)
{
    const std::uint64_t n = rankAnms(s, in, radius);
    out.clear();
    out.reserve(n);
    for (std::uint64_t k = 0; k < n; ++k)
        out.push_back(s.candidates[k].position);
}

} // namespace

// Expands to both select overloads of a class. The lambda binds that class's own squaredRadius
// into the shared templates.
#define KWAREL_ANMS_SELECT(Class)                                                                                 \
    void Class::select(const KeypointList& in, KeypointList& out)                                                 \
    {                                                                                                             \
        selectKeypoints(*this, in, out, [this](const DetectedKeypoint& p, float r) { return squaredRadius(p, r); }); \
    }                                                                                                             \
    void Class::select(const KeypointList& in, PositionList& out)                                                 \
    {                                                                                                             \
        selectPositions(*this, in, out, [this](const DetectedKeypoint& p, float r) { return squaredRadius(p, r); }); \
    }

KWAREL_ANMS_SELECT(KeypointSelectorANMS)
KWAREL_ANMS_SELECT(KeypointSelectorAnmsBound)
KWAREL_ANMS_SELECT(KeypointSelectorAnmsOri)
KWAREL_ANMS_SELECT(KeypointSelectorAnmsOriginal)

#undef KWAREL_ANMS_SELECT

std::unique_ptr<IKeypointSelector> KeypointSelectorANMS::clone() const
{
    // The copy includes working and candidates from an earlier run; rankAnms refills both at the
    // next selection.
    return std::make_unique<KeypointSelectorANMS>(*this);
}

// Counts candidates until p reaches robustness times their response. With robustness 0.9, p at 50
// and candidates 100, 60, 55, the products are 90, 54 and 49.5, so the first two count.
std::uint32_t KeypointSelectorANMS::squaredRadius(const DetectedKeypoint& p, float) const
{
    std::size_t end = 0;
    while (end < candidates.size() && !(p.response >= robustness * candidates[end].keypoint.response))
        ++end;
    return minimumOver(candidates, end, p);
}

std::unique_ptr<IKeypointSelector> KeypointSelectorAnmsBound::clone() const
{
    return std::make_unique<KeypointSelectorAnmsBound>(*this);
}

// Uses a binary search in place of the scan, with the bound moved to the other side: 50 / 0.9 is
// about 55.6, which again keeps 100 and 60.
std::uint32_t KeypointSelectorAnmsBound::squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const
{
    return minimumOver(candidates, boundPrefix(candidates, inverseRobustness * p.response), p);
}

std::unique_ptr<IKeypointSelector> KeypointSelectorAnmsOri::clone() const
{
    return std::make_unique<KeypointSelectorAnmsOri>(*this);
}

std::uint32_t KeypointSelectorAnmsOri::squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const
{
    const std::size_t end = boundPrefix(candidates, inverseRobustness * p.response);
    std::uint32_t best = kNoRadius;
    std::size_t at = end;
    for (std::size_t k = 0; k < end; ++k) {
        const std::uint32_t d = squaredDistance(p, candidates[k].keypoint);
        // The strict comparison keeps the earliest of equally near candidates, so at names the
        // strongest one.
        if (d < best) {
            best = d;
            at = k;
        }
    }
    // Another orientation at the same location inherits that keypoint's radius.
    if (best == 0 && at < end)
        return candidates[at].squaredRadius;
    return best;
}

std::unique_ptr<IKeypointSelector> KeypointSelectorAnmsOriginal::clone() const
{
    return std::make_unique<KeypointSelectorAnmsOriginal>(*this);
}

// Dividing by the inverse multiplies the response by robustness, and the product is rounded up to
// a whole number. A response of 10.2 with an inverse of 0.5 gives 20.4, then 21, so of candidates
// 30, 21, 20 the first two count.
std::uint32_t KeypointSelectorAnmsOriginal::squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const
{
    const auto t = static_cast<float>(static_cast<std::int32_t>(std::ceil(p.response / inverseRobustness)));
    std::size_t end = 0;
    while (end < candidates.size() && !(t > candidates[end].keypoint.response))
        ++end;
    return minimumOver(candidates, end, p);
}

} // namespace kwarel::calibration
