#pragma once

#include "kwarel_calibration_features/Keypoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kwarel::calibration {

using PositionList = std::vector<std::uint64_t>;

// Keeps a subset of the detected keypoints of one image before description. Not for concurrent use.
class IKeypointSelector {
public:
    virtual ~IKeypointSelector() = default;
    virtual std::unique_ptr<IKeypointSelector> clone() const = 0;
    virtual void setParameter(std::uint64_t numberToSelect) = 0;
    // Positions in the working order (strongest first) of the selected keypoints.
    virtual void select(const KeypointList& in, PositionList& out) = 0;
    // The selected keypoints themselves.
    virtual void select(const KeypointList& in, KeypointList& out) = 0;
};

// Throws when input and output are the same list object.
void checkSelectionNotInPlace(const IKeypointSelector& selector, const KeypointList& in, const KeypointList& out);

// a is stronger than b: (response, angle, x, y) compared lexicographically; a NaN ends the
// comparison with false.
bool isStronger(const DetectedKeypoint& a, const DetectedKeypoint& b);
// A copy of the keypoints, strongest first.
KeypointList workingOrder(const KeypointList& in);

class KeypointSelectorAnmsBase {
public:
    float robustness = 0.8f;
    std::uint64_t numberToSelect = 0;
    void setRobustness(float value) { robustness = value; }
};

class KeypointSelectorSdcBase {
public:
    std::map<std::uint64_t, std::uint64_t> history;
    std::uint64_t numberToSelect = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    float cellFraction = 0.25f;
    float tolerance = 0.25f;
    float radius = 0.0f;
    float step = 0.0f;
    // All four must be greater than zero (std::out_of_range otherwise, nothing stored).
    void setParameters(std::int32_t width, std::int32_t height, float cellFraction, float tolerance);
};

// Strongest keypoints per grid cell, grid sized for about 120000 cells.
class KeypointSelectorDefault : public IKeypointSelector {
public:
    std::int32_t height = 0;
    std::int32_t width = 0;
    float responseThreshold = 0.0066666664f;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t) override {}
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;
    // Both must be greater than zero (std::out_of_range otherwise, nothing stored).
    void setParameters(std::int32_t width, std::int32_t height);

private:
    std::uint32_t gridPass(const KeypointList& in, float threshold, float cellTarget,
                           std::map<std::int32_t, std::vector<std::uint64_t>>& buckets) const;
};

// Whole difference-of-Gaussians levels, coarsest first, until numberToSelect is reached.
class KeypointSelectorDoGLevels : public IKeypointSelector {
public:
    std::uint64_t numberToSelect = 0;
    float levelsPerOctave = 3.0f;
    float responseThreshold = 0.0066666664f;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;
};

// The numberToSelect strongest keypoints.
class KeypointSelectorTop : public IKeypointSelector {
public:
    std::uint64_t numberToSelect = 0;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;
};

// Suppression via disk covering: spread selection of about numberToSelect keypoints.
class KeypointSelectorSdc : public IKeypointSelector, public KeypointSelectorSdcBase {
public:
    KeypointList working;
    PositionList selected;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    // n to keep, or 0 when no selection is needed; throws on bad state.
    bool prepare(const KeypointList& in, std::uint64_t& n);
    bool search(std::uint64_t n); // true on success, false on fall-back
};

// As KeypointSelectorSdc, but keypoints sharing the location of a selected one come with it.
class KeypointSelectorSdcOrientations : public IKeypointSelector, public KeypointSelectorSdcBase {
public:
    KeypointList working;
    PositionList selected;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    bool prepare(const KeypointList& in, std::uint64_t& n);
    void search(std::uint64_t n);
};

struct AnmsCandidate {
    std::uint64_t position = 0;
    std::uint32_t squaredRadius = 0;
    DetectedKeypoint keypoint;
};

// Adaptive non-maximal suppression: the keypoints farthest from any clearly stronger one. The
// four kinds differ in which stronger keypoints count.
class KeypointSelectorANMS : public IKeypointSelector, public KeypointSelectorAnmsBase {
public:
    KeypointList working;
    std::vector<AnmsCandidate> candidates;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    // Squared radius of working keypoint p against the candidates appended so far.
    std::uint32_t squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const;
};

class KeypointSelectorAnmsBound : public IKeypointSelector, public KeypointSelectorAnmsBase {
public:
    KeypointList working;
    std::vector<AnmsCandidate> candidates;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    // Squared radius of working keypoint p against the candidates appended so far.
    std::uint32_t squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const;
};

class KeypointSelectorAnmsOri : public IKeypointSelector, public KeypointSelectorAnmsBase {
public:
    KeypointList working;
    std::vector<AnmsCandidate> candidates;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    // Squared radius of working keypoint p against the candidates appended so far.
    std::uint32_t squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const;
};

class KeypointSelectorAnmsOriginal : public IKeypointSelector, public KeypointSelectorAnmsBase {
public:
    KeypointList working;
    std::vector<AnmsCandidate> candidates;

    std::unique_ptr<IKeypointSelector> clone() const override;
    void setParameter(std::uint64_t n) override { numberToSelect = n; }
    void select(const KeypointList& in, PositionList& out) override;
    void select(const KeypointList& in, KeypointList& out) override;

private:
    // Squared radius of working keypoint p against the candidates appended so far.
    std::uint32_t squaredRadius(const DetectedKeypoint& p, float inverseRobustness) const;
};

} // namespace kwarel::calibration
