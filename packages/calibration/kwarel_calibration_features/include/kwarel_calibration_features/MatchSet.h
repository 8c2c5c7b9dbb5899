#pragma once

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeatureTypes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kwarel::calibration {

using ImagePair = std::pair<std::uint32_t, std::uint32_t>;

// Matches of a calibration per ordered image pair; (a, b) and (b, a) are different pairs.
class MatchSet {
public:
    MatchSet() = default;
    MatchSet(std::vector<std::uint64_t> uids, std::vector<ImagePair> pairList, std::vector<bool> flags,
             std::vector<std::vector<DescriptorMatch>> matchLists);

    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    std::size_t addPair(const ImagePair& pair);
    std::size_t findPair(const ImagePair& pair) const;
    bool allMatched() const;
    bool hasUnmatchedPairs() const { return !allMatched(); }
    // Pairs touching one of the images become unmatched and lose their matches.
    void resetImages(const std::vector<std::uint32_t>& images);
    std::vector<std::size_t> unmatchedPairs() const;
    // Rebuilds the set for new pairs over new images, carrying over the matches of pairs whose two
    // images (by UID, in the same order) formed a pair before.
    void remapPairs(const std::vector<ImagePair>& newPairs, const std::vector<std::uint64_t>& newUids);
    // The calibration steps bring the set to a new pair list through setPairs: remapPairs, with every
    // pair that starts without matches named on the calibration log ("Found new pair " + its two
    // image identifiers). invalidateImages and needsMatching are their names of resetImages and
    // of a set with pairs still to match.
    void setPairs(const std::vector<ImagePair>& newPairs, const std::vector<std::uint64_t>& newUids);
    void invalidateImages(const std::vector<std::uint32_t>& images) { resetImages(images); }
    bool needsMatching() const { return !allMatched(); }

    std::vector<std::uint64_t> cameraUids;
    std::vector<ImagePair> pairs;
    std::vector<bool> matched;
    std::vector<std::vector<DescriptorMatch>> matches;
};

// Reads a matches container or, failing its type name, a legacy matches file.
std::optional<MatchSet> readMatchSet(const std::string& path, const std::vector<std::string>& imagePaths,
                                     const std::vector<std::uint64_t>& cameraUids, const FeatureLogger& logger);
// Writes the set as a matches container (with each pair's matched flag); true when saved.
bool writeMatchSet(const std::string& path, const MatchSet& set);

// View attribute of a matches container holding each pair's matched flag (1 byte). Files without
// it (older ones) are read as fully matched.
inline constexpr char kMatchedAttribute[] = "KWAREL-Matched";

} // namespace kwarel::calibration

namespace kwarel::calibration {

// Names under which the calibration steps know these operations.
inline std::optional<MatchSet> readMatchSetFile(const std::string& path, const std::vector<std::string>& imagePaths,
                                                const std::vector<std::uint64_t>& cameraUids,
                                                const FeatureLogger& logger)
{
    return readMatchSet(path, imagePaths, cameraUids, logger);
}
inline bool writeMatchSetFile(const std::string& path, const MatchSet& set)
{
    return writeMatchSet(path, set);
}

} // namespace kwarel::calibration
