/*
 * Supplies what the keypoint selectors share: the check against in-place selection, the strength
 * order they work in, and the validated frame parameters of the Sdc kinds.
 */
#include "kwarel_calibration_features/KeypointSelectors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

// Compares addresses, so two separate lists with equal contents pass.
void checkSelectionNotInPlace(const IKeypointSelector&, const KeypointList& in, const KeypointList& out)
{
    if (&in == &out)
        throw std::runtime_error("keypoint selectors cannot do selection in-place (in == out)");
}

// Compares response, then angle, x and y, larger first: at equal response, angle 90 precedes angle
// 10. A NaN met before a difference makes the pair count as equal.
bool isStronger(const DetectedKeypoint& a, const DetectedKeypoint& b)
{
    const float av[4] = {a.response, a.angle, a.x, a.y};
    const float bv[4] = {b.response, b.angle, b.x, b.y};
    for (int k = 0; k < 4; ++k) {
        if (std::isnan(av[k]) || std::isnan(bv[k]))
            return false;
        if (av[k] > bv[k])
            return true;
        if (av[k] < bv[k])
            return false;
    }
    return false;
}

KeypointList workingOrder(const KeypointList& in)
{
    KeypointList sorted(in);
    // A merge sort stays inside the range even when NaN values make the order inconsistent.
    std::stable_sort(sorted.begin(), sorted.end(), isStronger);
    return sorted;
}

void KeypointSelectorSdcBase::setParameters(std::int32_t w, std::int32_t h, float fraction, float tol)
{
    // The negated comparisons also reject NaN. Nothing is assigned before the check, so a throw
    // leaves the earlier parameters in place.
    if (!(w > 0) || !(h > 0) || !(fraction > 0.0f) || !(tol > 0.0f))
        throw std::out_of_range("Some of the parameters is out of range");
    width = w;
    height = h;
    cellFraction = fraction;
    tolerance = tol;
}

} // namespace kwarel::calibration
