/*
 * Builds and fills a FeatureSet, whose contents are parallel vectors with one slot per image:
 * keypoints, homogeneous points, histograms, descriptors and depths. A factory stores the settings
 * and detector choices, then resize opens the slots. extractTile runs a FeaturesController on one
 * tile and hands the result to addFeatures, which appends it to the image's slot in image
 * coordinates. takeFeaturesFrom pulls slots over from another set by image id, and
 * matchImagePathsToCameras ties stored paths to camera UIDs. FeatureManager holds one set and can
 * replace it with another.
 */
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/FeaturesController.h"

#include "kwarel_calibration_ioutils/CalibrationLog.h"

#include <algorithm>

namespace kwarel::calibration {

FeatureSet makeFeatureSet(const FeatureSetSettings& settings, std::size_t imageCount, std::uint8_t keypointDetectorType,
                          std::uint8_t descriptorExtractorType, std::uint8_t featuresTransformationType)
{
    FeatureSet set;
    set.contents_ = std::make_unique<FeatureSet::FeatureSetContents>();
    auto& c = *set.contents_;
    c.settings = settings;
    c.keypointDetectorType = keypointDetectorType;
    c.descriptorExtractorType = descriptorExtractorType;
    c.featuresTransformationType = featuresTransformationType;
    c.keypointSelectorAlgo = static_cast<std::uint8_t>(selectorAlgoFor(settings.selectionType));
    // Must follow the settings assignment: resize reads settings.descriptorType to construct the
    // histograms.
    set.resize(imageCount);
    return set;
}

FeatureSet makeFeatureSetFromHeader(const FeatureFileHeader& header, const std::vector<std::uint64_t>& imageIds,
                                    std::uint8_t descriptorType)
{
    FeatureSetSettings s;
    s.descriptorType = descriptorType;
    // Type 1 gives 128 and any other value 16. Through FeatureManager, detectorType 0 therefore
    // ends at 16 and other detector types at 128.
    s.descriptorSize = descriptorType == 1 ? 128 : 16;
    s.selectionType = header.selectionType;
    s.targetFeatures = header.targetNumberOfKeypoints;
    s.imageScale = header.imageScale;
    s.imageScaleType = header.imageScaleType;
    FeatureSet set =
        makeFeatureSet(s, imageIds.size(), header.detectorType, header.extractorType, header.transformationType);
    // Slot k belongs to imageIds[k]. takeFeaturesFrom relies on this pairing to find an image's
    // slot.
    set.contents_->imageIds = imageIds;
    return set;
}

// Slots below n keep their data and those from n on are dropped. imageIds is not resized here, so
// its length can differ from the slot count.
void FeatureSet::resize(std::size_t n)
{
    auto& c = *contents_;
    c.keypoints.resize(n);
    c.homogeneousPoints.resize(n);
    // The prototype fills added slots only; histograms already present keep their type.
    c.histograms.resize(n, FeatureHistogram(c.settings.descriptorType));
    c.descriptors.resize(n);
    c.depths.resize(n);
}

// The slot itself stays, so other images keep their indices. Extracting an image afresh needs this
// first, because addFeatures appends.
void FeatureSet::clearImage(std::size_t i)
{
    auto& c = *contents_;
    c.keypoints[i].clear();
    c.homogeneousPoints[i].clear();
    c.descriptors[i].clear();
    c.depths[i].clear();
}

// Descriptors and keypoints are appended in the same order, so their rows stay paired across
// tiles. The offsets move tile coordinates into the image: x 10.5 in a tile at column 2048 is
// stored as 2058.5.
void FeatureSet::addFeatures(std::size_t i, const KeypointList& keypoints, const DescMat& descriptors,
                             std::int32_t columnOffset, std::int32_t rowOffset)
{
    auto& c = *contents_;
    c.descriptors[i].append(descriptors);
    auto& list = c.keypoints[i];
    list.reserve(list.size() + keypoints.size());
    for (const auto& k : keypoints)
        list.push_back({k.x + static_cast<float>(columnOffset), k.y + static_cast<float>(rowOffset), k.size});
    // An empty depth list means the image has no depths and stays empty. Otherwise it is padded
    // with default entries to keep one depth per keypoint.
    if (!c.depths[i].empty())
        c.depths[i].resize(c.depths[i].size() + keypoints.size());
}

// Creates a controller for this one tile from the stored types. Width and height describe the
// whole image, while tileX and tileY are the tile's offset in it. Running the same tile twice
// stores its features twice.
void FeatureSet::extractTile(std::size_t i, const FloatImage& tileImage, double scale, std::int32_t tileX,
                             std::int32_t tileY, std::int32_t imageWidth, std::int32_t imageHeight, bool useGpu,
                             const FeatureLogger& callbacks)
{
    auto& c = *contents_;
    FeaturesController controller(static_cast<KeypointDetectorType>(c.keypointDetectorType),
                                  static_cast<DescriptorExtractorType>(c.descriptorExtractorType),
                                  static_cast<KeypointSelectorAlgo>(c.keypointSelectorAlgo),
                                  static_cast<FeaturesTransformationType>(c.featuresTransformationType), useGpu,
                                  callbacks);
    controller.setParameters(scale, imageWidth, imageHeight, c.settings.selectorParameter(),
                             c.settings.controllerFlag());
    KeypointList keypoints;
    DescMat descriptors;
    controller.run(tileImage, keypoints, descriptors);
    addFeatures(i, keypoints, descriptors, tileX, tileY);
}

// Matches by image id, not by index: with ids {7, 9} there and {9, 4} here, their slot 1
// overwrites slot 0 and image 7 is skipped. Images without keypoints there leave the features here
// as they were. An invalid source also returns true.
bool FeatureSet::takeFeaturesFrom(FeatureSet& other)
{
    if (!other.valid())
        return true;
    auto& mine = *contents_;
    auto& theirs = *other.contents_;
    for (std::size_t k = 0; k < theirs.keypoints.size(); ++k) {
        if (theirs.keypoints[k].empty() || k >= theirs.imageIds.size())
            continue;
        const auto it = std::find(mine.imageIds.begin(), mine.imageIds.end(), theirs.imageIds[k]);
        if (it == mine.imageIds.end())
            continue;
        const auto r = static_cast<std::size_t>(it - mine.imageIds.begin());
        // The id list may be longer than the slot vectors, so a found id does not prove that its
        // slot exists.
        if (r >= mine.keypoints.size())
            continue;
        // Keypoints are moved while the other fields are copied, so the source's keypoint list for
        // this image must not be relied on afterwards.
        mine.keypoints[r] = std::move(theirs.keypoints[k]);
        mine.homogeneousPoints[r] = theirs.homogeneousPoints[k];
        mine.histograms[r].bins = theirs.histograms[k].bins;
        mine.histograms[r].type = theirs.histograms[k].type;
        mine.descriptors[r] = theirs.descriptors[k];
        mine.depths[r] = theirs.depths[k];
    }
    return true;
}

// Derived from the descriptors held at this moment. Call it again after they change, or
// histogramDistance compares old data.
void FeatureSet::computeHistogram(std::size_t i)
{
    contents_->histograms[i].compute(contents_->descriptors[i]);
}

std::int64_t FeatureSet::histogramDistance(std::size_t i, std::size_t j) const
{
    return contents_->histograms[i].distance(contents_->histograms[j]);
}

// Gives matched paths consecutive positions and appends their UIDs in the same order. For stored
// paths a, b, c and images a and c, the result is 0, empty, 1. If nothing matches but the counts
// agree, paths and images are paired by order instead.
std::vector<std::optional<std::uint64_t>> matchImagePathsToCameras(FeatureSet& set,
                                                                   const std::vector<std::string>& storedPaths,
                                                                   const ImageList& images)
{
    std::vector<std::optional<std::uint64_t>> positions(storedPaths.size());
    auto& uids = set.cameraUids();
    uids.reserve(uids.size() + storedPaths.size());
    // Warnings wait until the scan is over, because the pairing by order may still use these
    // entries.
    std::vector<std::size_t> unmatched;
    std::uint64_t next = 0;
    for (std::size_t k = 0; k < storedPaths.size(); ++k) {
        const auto it =
            std::find_if(images.begin(), images.end(), [&](const auto& e) { return e.first == storedPaths[k]; });
        if (it != images.end()) {
            positions[k] = next++;
            uids.push_back(it->second);
        } else {
            unmatched.push_back(k);
        }
    }
    if (next > 0 || storedPaths.size() != images.size()) {
        for (auto k : unmatched)
            // Level 3: the warning level of the feature files' reports.
            LogMessage(logSource(), 3, {}, {"FeatureSet.cpp", static_cast<std::uint64_t>(__LINE__)})
                << "Cannot find image path " << storedPaths[k] << " in camera UID list, ignoring features.";
        return positions;
    }
    // Reached only when no path matched and both lists have equal length, so images[k] is in
    // range.
    for (std::size_t k = 0; k < storedPaths.size(); ++k) {
        positions[k] = k;
        uids.push_back(images[k].second);
    }
    return positions;
}

FeatureManager::FeatureManager(const FeatureLogger& l, const FeatureSettings& settings,
                               const std::vector<std::uint64_t>& cameraUids)
    : logger(l)
{
    // This choice also fixes the descriptor size set in makeFeatureSetFromHeader.
    const std::uint8_t descriptorType = settings.detectorType == 0 ? 0 : 1;
    featureSet = std::make_unique<FeatureSet>(makeFeatureSetFromHeader(settings, cameraUids, descriptorType));
}

// Takes over the contents of set. References to the FeatureSet object held before must be fetched
// again.
void FeatureManager::install(FeatureSet&& set)
{
    featureSet = std::make_unique<FeatureSet>(std::move(set));
}

} // namespace kwarel::calibration
