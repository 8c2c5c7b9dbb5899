#pragma once

#include "kwarel_calibration_features/DescMat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kwarel::calibration {

struct DescriptorMatch {
    std::uint32_t first = 0;  // row in the first matrix
    std::uint32_t second = 0; // row in the second matrix
    float score = 0.0f;       // 1 - best / second distance (1 for left-right matches)
};
static_assert(sizeof(DescriptorMatch) == 12);

class IDescriptorMatcher {
public:
    virtual ~IDescriptorMatcher() = default;
    virtual std::unique_ptr<IDescriptorMatcher> clone() const = 0;
    virtual std::vector<DescriptorMatch> match(const DescMat& first, const DescMat& second) = 0;
    // The implementation that served the last match.
    virtual std::string name() const = 0;

    // Matches the listed rows; the result refers to positions in the two lists.
    std::vector<DescriptorMatch> matchSubsets(const DescMat& first, const DescMat& second,
                                              const std::vector<std::uint32_t>& firstRows,
                                              const std::vector<std::uint32_t>& secondRows);

    // The calibration set-up's name for createDescriptorMatcher.
    static std::unique_ptr<IDescriptorMatcher> create(const std::string& name);
};

class DescMatcherDistFracBase {
public:
    virtual ~DescMatcherDistFracBase() = default;
    virtual void setParameters(float maxFloatDistance, float distanceFraction, bool crossCheck);
    virtual void setParameters(std::int32_t maxBinaryDistance, float distanceFraction, bool crossCheck);

    std::int32_t maxBinaryDistance = 50;
    float maxFloatDistance = 1000000.0f;
    float distanceFraction = 0.8f;
    bool crossCheck = false;
    std::string implementationName;
};

// Nearest and second-nearest with a distance bound and a ratio test, optionally cross-checked.
class DescMatcherDistFrac : public IDescriptorMatcher, public DescMatcherDistFracBase {
public:
    std::unique_ptr<IDescriptorMatcher> clone() const override;
    std::vector<DescriptorMatch> match(const DescMat& first, const DescMat& second) override;
    std::string name() const override { return implementationName; }

protected:
    // The CPU rule, forced to the portable bit count and the exhaustive float scan.
    std::vector<DescriptorMatch> matchPortable(const DescMat& first, const DescMat& second);
    std::vector<DescriptorMatch> matchCpu(const DescMat& first, const DescMat& second, bool hardware);
};

// The same rule with the Hamming search on the GPU from 1024 rows per side; CPU otherwise.
class DescMatcherDistFracCuda : public DescMatcherDistFrac {
public:
    std::unique_ptr<IDescriptorMatcher> clone() const override;
    std::vector<DescriptorMatch> match(const DescMat& first, const DescMat& second) override;
};

// Mutual nearest neighbours of binary descriptors, no threshold.
class DescMatcherLeftRight : public IDescriptorMatcher {
public:
    std::unique_ptr<IDescriptorMatcher> clone() const override;
    std::vector<DescriptorMatch> match(const DescMat& first, const DescMat& second) override;
    std::string name() const override;
};

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcher(const std::string& name);
void setDistFracParameters(IDescriptorMatcher& matcher, std::int32_t maxDistance, float fraction, bool crossCheck);
void setDistFracParameters(IDescriptorMatcher& matcher, float maxDistance, float fraction, bool crossCheck);
std::vector<DescriptorMatch> filterMatchesByScore(const std::vector<DescriptorMatch>& matches, float threshold);
// Removes matches whose point (three doubles) in either list is not finite or has zero length.
void removeMatchesWithInvalidPoints(std::vector<DescriptorMatch>& matches, const std::vector<double>& firstPoints,
                                    const std::vector<double>& secondPoints);
// Replaces first/second by the entries of the tables at those positions (the geometric
// rematching's step back from subset positions to feature rows).
void remapFeatureIndices(std::vector<DescriptorMatch>& matches, const std::vector<std::uint32_t>& firstTable,
                         const std::vector<std::uint32_t>& secondTable);

} // namespace kwarel::calibration
