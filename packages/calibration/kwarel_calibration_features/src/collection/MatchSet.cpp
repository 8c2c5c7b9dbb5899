/*
 * Holds the descriptor matches of image pairs, carries them over when the camera list changes, and
 * saves and loads them. Pairs, matched flags and match lists are parallel vectors sharing one
 * index, so they must grow and be replaced together. A pair stores positions in the set's camera
 * UID list, not UIDs; positions are turned into UIDs for writing and back into positions on
 * reading. Loading tries the view container first and turns to the older binary layout only when
 * the file is of another type.
 */
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_features/ViewQueries.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

namespace kwarel::calibration {

// Takes the vectors as given: the last three must have equal length, since the other methods index
// them together.
MatchSet::MatchSet(std::vector<std::uint64_t> uids, std::vector<ImagePair> pairList, std::vector<bool> flags,
                   std::vector<std::vector<DescriptorMatch>> matchLists)
    : cameraUids(std::move(uids)), pairs(std::move(pairList)), matched(std::move(flags)), matches(std::move(matchLists))
{
}

// A pair already present keeps its flag and matches, and its existing index is returned. A new one
// starts as unmatched with an empty list.
std::size_t MatchSet::addPair(const ImagePair& pair)
{
    const std::size_t found = findPair(pair);
    if (found != npos)
        return found;
    pairs.push_back(pair);
    matched.push_back(false);
    matches.emplace_back();
    return pairs.size() - 1;
}

std::size_t MatchSet::findPair(const ImagePair& pair) const
{
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] == pair)
            return i;
    return npos;
}

// Also true for a set without pairs.
bool MatchSet::allMatched() const
{
    return std::all_of(matched.begin(), matched.end(), [](bool b) { return b; });
}

// The images are positions in cameraUids. A touched pair stays in the set but loses its matches,
// so unmatchedPairs lists it again.
void MatchSet::resetImages(const std::vector<std::uint32_t>& images)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const bool touched = std::find(images.begin(), images.end(), pairs[i].first) != images.end() ||
                             std::find(images.begin(), images.end(), pairs[i].second) != images.end();
        if (touched) {
            matched[i] = false;
            matches[i].clear();
        }
    }
}

std::vector<std::size_t> MatchSet::unmatchedPairs() const
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < matched.size(); ++i)
        if (!matched[i])
            out.push_back(i);
    return out;
}

namespace {

// The index of the stored pair that the new pair (i, j) over newUids names by its two UIDs (first
// occurrence in the set's UID list), or npos. A pair naming an image beyond the new list has no UID
// to look for (and would read past the list): it names no stored pair.
std::size_t storedPairOf(const MatchSet& set, const ImagePair& pair, const std::vector<std::uint64_t>& newUids)
{
    const auto [i, j] = pair;
    if (i >= newUids.size() || j >= newUids.size())
        return MatchSet::npos;
    const auto positionOf = [&set](std::uint64_t uid) -> std::size_t {
        const auto it = std::find(set.cameraUids.begin(), set.cameraUids.end(), uid);
        return it == set.cameraUids.end() ? MatchSet::npos : static_cast<std::size_t>(it - set.cameraUids.begin());
    };
    const std::size_t p = positionOf(newUids[i]);
    const std::size_t q = positionOf(newUids[j]);
    if (p == MatchSet::npos || q == MatchSet::npos)
        return MatchSet::npos;
    return set.findPair({static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(q)});
}

} // namespace

// Finds each new pair's old matches through UIDs, since positions may have shifted. With old UIDs
// {10, 20, 30} and new UIDs {30, 10}, the new pair (1, 0) names 10 and 30 and takes over the
// stored pair (0, 2). New pairs without a stored counterpart start unmatched; stored pairs that
// are not named again are dropped.
void MatchSet::remapPairs(const std::vector<ImagePair>& newPairs, const std::vector<std::uint64_t>& newUids)
{
    std::vector<bool> flags(newPairs.size(), false);
    std::vector<std::vector<DescriptorMatch>> lists(newPairs.size());
    for (std::size_t k = 0; k < newPairs.size(); ++k) {
        const std::size_t old = storedPairOf(*this, newPairs[k], newUids);
        if (old == npos)
            continue;
        flags[k] = matched[old];
        lists[k] = std::move(matches[old]);
    }
    // Only now may the members be replaced: storedPairOf searches the old pairs and the old UID
    // list during the loop above.
    pairs = newPairs;
    cameraUids = newUids;
    matched = std::move(flags);
    matches = std::move(lists);
}

// The parameter hides the member of the same name, so the stored pairs are reached through *this.
// Logging has to come before remapPairs, after which every pair would look known.
void MatchSet::setPairs(const std::vector<ImagePair>& pairs, const std::vector<std::uint64_t>& uids)
{
    for (const auto& pair : pairs) {
        // There is no UID to print for such a pair; remapPairs still takes it in, as unmatched.
        if (pair.first >= uids.size() || pair.second >= uids.size())
            continue;
        if (storedPairOf(*this, pair, uids) == npos)
            logInfo() << "Found new pair " << uids[pair.first] << "," << uids[pair.second];
    }
    remapPairs(pairs, uids);
}

bool writeMatchSet(const std::string& path, const MatchSet& set)
{
    std::error_code ec;
    // An error here is not reported by itself, as a bare file name has no parent folder to create;
    // the result of the write decides.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

    ViewContainer c = ylm::createMatchContainer(1, 0);
    c.views.reserve(set.pairs.size());
    for (std::size_t k = 0; k < set.pairs.size(); ++k) {
        ylm::View view;
        const auto [a, b] = set.pairs[k];
        // A position beyond the UID list is written as UID 0.
        view.key = {a < set.cameraUids.size() ? set.cameraUids[a] : 0, b < set.cameraUids.size() ? set.cameraUids[b] : 0};
        view.itemCount = static_cast<std::uint32_t>(set.matches[k].size());
        // Each pair's matched flag is stored with it: a rig rematch whose matching failed writes
        // the set back, and a pair never matched must not come back as matched with no matches
        // (it would never be matched again and its matches would be lost for good).
        view.attributes.push_back({kMatchedAttribute, 1});
        view.itemAttributes.push_back({ylm::kFeatureIndicesAttribute, 8});
        view.itemAttributes.push_back({ylm::kScoreAttribute, 4});
        c.views.push_back(std::move(view));
    }
    // All views with their counts and attributes must be declared before this. The tasks below
    // then only fill bytes at positions looked up in the container, each for its own view, and
    // need no lock.
    layOutForWriting(c);
    parallelTasks(set.pairs.size(), [&](std::size_t v) {
        const auto flag = queryViewAttribute(c, kMatchedAttribute, v, 1);
        c.data[*flag] = set.matched[v] ? 1 : 0;
        const ItemSpan indices = queryItemAttributeChecked(c, ylm::kFeatureIndicesAttribute, v, 8);
        const ItemSpan scores = queryItemAttributeChecked(c, ylm::kScoreAttribute, v, 4);
        for (std::uint64_t i = 0; i < indices.count; ++i) {
            const DescriptorMatch& m = set.matches[v][i];
            // Both indices of a match share one 8-byte item, while scores lie in a block of their
            // own: match 3 has its indices at offsets 24 and 28 and its score at offset 12.
            std::memcpy(c.data.data() + indices.position + 8 * i, &m.first, 4);
            std::memcpy(c.data.data() + indices.position + 8 * i + 4, &m.second, 4);
            std::memcpy(c.data.data() + scores.position + 4 * i, &m.score, 4);
        }
    });
    return ylm::writeMatchContainer(c, path).has_value();
}

namespace {

// Makes one pair per view, translating the view's two UIDs into positions in uids. A view with an
// unknown UID keeps its slot as {0, 0} with an empty list, so view and pair indices stay equal.
MatchSet convertContainer(const ViewContainer& c, const std::vector<std::uint64_t>& uids)
{
    std::map<std::uint64_t, std::uint32_t> position;
    for (std::size_t i = 0; i < uids.size(); ++i)
        position[uids[i]] = static_cast<std::uint32_t>(i); // a repeated UID: the later position wins
    const std::size_t n = c.views.size();
    MatchSet set;
    set.cameraUids = uids;
    set.pairs.assign(n, {0, 0});
    // Without a stored flag a pair counts as matched.
    set.matched.assign(n, true);
    set.matches.resize(n);
    const bool hasFlags = c.attributeIds.count(kMatchedAttribute) != 0;
    // Flags are read before the parallel part (vector<bool> is not safe to write concurrently).
    if (hasFlags)
        for (std::size_t v = 0; v < n; ++v)
            if (const auto flag = queryViewAttribute(c, kMatchedAttribute, v, 1))
                set.matched[v] = c.data[*flag] != 0;
    std::string failure;
    std::mutex failureMutex;
    // The vectors already have their final size and each task writes only slot v, so just the
    // failure text needs the mutex.
    parallelTasks(n, [&](std::size_t v) {
        const auto ia = position.find(c.views[v].key[0]);
        const auto ib = position.find(c.views[v].key[1]);
        if (ia == position.end() || ib == position.end())
            return;
        try {
            set.pairs[v] = {ia->second, ib->second};
            const ItemSpan indices = queryItemAttributeChecked(c, ylm::kFeatureIndicesAttribute, v, 8);
            const ItemSpan scores = queryItemAttributeChecked(c, ylm::kScoreAttribute, v, 4);
            // The lists are sized only from counts whose bytes are in the data: a view declaring more
            // matches than it holds would otherwise allocate gigabytes and copy from beyond the data.
            if (scores.count != indices.count || indices.count != c.views[v].itemCount)
                throw std::runtime_error("matches of pair index " + std::to_string(v) + " missing or inconsistent");
            set.matches[v].resize(indices.count);
            for (std::uint64_t i = 0; i < indices.count; ++i) {
                DescriptorMatch& m = set.matches[v][i];
                std::memcpy(&m.first, c.data.data() + indices.position + 8 * i, 4);
                std::memcpy(&m.second, c.data.data() + indices.position + 8 * i + 4, 4);
                std::memcpy(&m.score, c.data.data() + scores.position + 4 * i, 4);
            }
        } catch (const std::exception& e) {
            std::lock_guard lock(failureMutex);
            // Keeps the first failure to arrive, which with several bad views depends on timing;
            // it is thrown once all tasks are done.
            if (failure.empty())
                failure = e.what();
        }
    });
    if (!failure.empty())
        throw std::runtime_error(failure);
    return set;
}

// Reads, in this order, a version, the image paths, the index pairs, and for each pair a count
// with its 12-byte matches. out is assigned only after everything was read, so a failure leaves it
// untouched.
bool readLegacyMatches(const std::string& path, const std::vector<std::pair<std::string, std::uint64_t>>& images,
                       const FeatureLogger& logger, MatchSet& out)
{
    BinReader reader;
    if (!reader.loadFile(path))
        return false;
    logger.logVerbose("Read matches.");
    try {
        const std::int32_t version = reader.readInt32();
        if (version <= 1)
            return false;
        const std::uint64_t imageCount = reader.readUInt64();
        // Counts come from the file, so each goes through requireCount before a vector is sized by
        // it.
        reader.requireCount(imageCount, 4);
        // Maps an image's index in the file to its position in the new UID list, -1 meaning not
        // found. If the file lists a, b, c and b is unknown, this becomes {0, -1, 1}: pair (0, 2)
        // turns into (0, 1), and pairs with b are dropped. The resulting UID list follows the
        // file's order and may be shorter than the caller's.
        std::vector<std::int64_t> newPosition(imageCount, -1);
        std::vector<std::uint64_t> uids;
        std::vector<std::string> unmatched;
        for (std::uint64_t k = 0; k < imageCount; ++k) {
            const std::string p = reader.readString();
            const auto it = std::find_if(images.begin(), images.end(), [&](const auto& e) { return e.first == p; });
            if (it != images.end()) {
                newPosition[k] = static_cast<std::int64_t>(uids.size());
                uids.push_back(it->second);
            } else {
                unmatched.push_back(p);
            }
        }
        // When no path is recognised but the number of images agrees, images are assigned by their
        // order instead.
        if (uids.empty() && imageCount == images.size()) {
            for (std::uint64_t k = 0; k < imageCount; ++k) {
                newPosition[k] = static_cast<std::int64_t>(k);
                uids.push_back(images[k].second);
            }
        } else {
            for (const auto& p : unmatched)
                logger.logInfo("Cannot find image path " + p + " in camera UID list, ignoring matches.");
        }
        const std::uint64_t pairCount = reader.readUInt64();
        reader.requireCount(pairCount, 8);
        std::vector<ImagePair> stored(pairCount);
        for (auto& p : stored) {
            p.first = reader.readUInt32();
            p.second = reader.readUInt32();
        }
        MatchSet set;
        set.cameraUids = uids;
        for (const auto& p : stored) {
            const std::uint64_t count = reader.readUInt64();
            reader.requireCount(count, 12);
            // The range tests must come first, as they guard the lookups in newPosition.
            const bool kept = p.first < imageCount && p.second < imageCount && newPosition[p.first] >= 0 &&
                              newPosition[p.second] >= 0;
            std::vector<DescriptorMatch> list(kept ? count : 0);
            if (kept) {
                // Reads straight into the list, which relies on a DescriptorMatch being exactly 12
                // bytes in the file's field order.
                reader.readBytes(list.data(), count * 12);
                set.pairs.push_back({static_cast<std::uint32_t>(newPosition[p.first]),
                                     static_cast<std::uint32_t>(newPosition[p.second])});
                set.matched.push_back(true);
                set.matches.push_back(std::move(list));
            } else {
                // The matches of a dropped pair must still be consumed, 60 bytes for five of them,
                // or the next count would be read from the wrong place.
                std::vector<std::uint8_t> skip(count * 12);
                reader.readBytes(skip.data(), skip.size());
            }
        }
        out = std::move(set);
        return true;
    } catch (const std::exception& e) {
        logger.logError("Loading matches from '" + path + "' failed: " + e.what());
        return false;
    }
}

} // namespace

// Yields nullopt when the file can't be read or converted. The image paths matter only for the
// older layout, which identifies images by path; there, lists of different length throw instead.
std::optional<MatchSet> readMatchSet(const std::string& path, const std::vector<std::string>& imagePaths,
                                     const std::vector<std::uint64_t>& cameraUids, const FeatureLogger& logger)
{
    auto loaded = ylm::readMatchContainer(path);
    if (!loaded) {
        if (loaded.error() != ylm::IoError::TypeMismatch)
            return std::nullopt;
        if (imagePaths.size() != cameraUids.size())
            throw std::runtime_error("Inconsistent size image paths vs. camera UIDs");
        std::vector<std::pair<std::string, std::uint64_t>> images;
        for (std::size_t i = 0; i < imagePaths.size(); ++i)
            images.emplace_back(imagePaths[i], cameraUids[i]);
        MatchSet set;
        if (!readLegacyMatches(path, images, logger, set))
            return std::nullopt;
        return set;
    }
    try {
        return convertContainer(loaded.value(), cameraUids);
    } catch (const std::exception& e) {
        logger.logError(std::string("Error converting VESK matches: ") + e.what());
        return std::nullopt;
    }
}

} // namespace kwarel::calibration
