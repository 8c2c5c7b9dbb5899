#pragma once

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/DescriptorHistogram.h"
#include "kwarel_calibration_features/FeatureTypes.h"
#include "kwarel_calibration_features/Keypoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kwarel::calibration {

// The calibration's feature settings (from its processing settings). The same record heads the
// creation of a feature set for a list of image ids (makeFeatureSetFromHeader): the low 32 bits of
// the target are the selector's parameter, the high 32 bits and the image scale travel along, and
// the image scale type is the flag byte of the features controller.
struct FeatureSettings {
    std::uint8_t transformationType = 0;
    std::uint8_t selectionType = 0;
    std::uint64_t targetNumberOfKeypoints = 0;
    std::uint8_t detectorType = 0;
    std::uint8_t extractorType = 0;
    double imageScale = 1.0;
    std::uint8_t imageScaleType = 0;

    std::int32_t selectorParameter() const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(targetNumberOfKeypoints & 0xFFFFFFFFu));
    }
    std::uint32_t selectorParameterHigh() const { return static_cast<std::uint32_t>(targetNumberOfKeypoints >> 32); }
    std::uint8_t controllerFlag() const { return imageScaleType; }
};
using FeatureFileHeader = FeatureSettings;

// (image path, camera UID) in image order.
using ImageList = std::vector<std::pair<std::string, std::uint64_t>>;

// Features of all images of a calibration in per-image lists; moved, never copied.
class FeatureSet {
public:
    // The matching and the feature files call the image ids camera UIDs and the homogeneous
    // points bearings; both names are accessors below. The four option bytes follow the settings.
    struct FeatureSetContents {
        std::vector<std::uint64_t> imageIds;
        std::vector<std::vector<FeaturePoint>> keypoints; // x, y with the tile origin added; scale
        std::vector<std::vector<double>> homogeneousPoints; // three per keypoint, zeros when not back-projectable
        std::vector<FeatureHistogram> histograms;
        std::vector<DescMat> descriptors;
        std::vector<std::vector<std::optional<float>>> depths;
        FeatureSetSettings settings;
        std::uint8_t keypointDetectorType = 0;
        std::uint8_t descriptorExtractorType = 0;
        std::uint8_t keypointSelectorAlgo = 0;
        std::uint8_t featuresTransformationType = 0;
    };

    FeatureSet() = default;
    FeatureSet(FeatureSet&&) noexcept = default;
    FeatureSet& operator=(FeatureSet&&) noexcept = default;
    FeatureSet(const FeatureSet&) = delete;
    FeatureSet& operator=(const FeatureSet&) = delete;

    // A default-made or moved-from set has no contents; every accessor below would read through a
    // null pointer, so callers handed such a set test this first.
    bool valid() const { return contents_ != nullptr; }
    void resize(std::size_t n);
    void clearImage(std::size_t i);
    // Runs a features controller on one tile of image i and appends the result, the keypoints moved
    // by the tile's origin. The controller gets the settings' selector parameter and flag byte;
    // callers clear the image before its first tile.
    void extractTile(std::size_t i, const FloatImage& tileImage, double scale, std::int32_t tileX, std::int32_t tileY,
                     std::int32_t imageWidth, std::int32_t imageHeight, bool useGpu, const FeatureLogger& callbacks);
    // The tiled extraction's names: detect in one tile, then complete the image after its last tile.
    void detectTile(std::size_t i, const FloatImage& tileImage, double scale, std::int32_t tileX, std::int32_t tileY,
                    std::int32_t imageWidth, std::int32_t imageHeight, bool useGpu, const FeatureLogger& callbacks)
    {
        extractTile(i, tileImage, scale, tileX, tileY, imageWidth, imageHeight, useGpu, callbacks);
    }
    void finishImage(std::size_t i) { computeHistogram(i); }
    // Images of other with keypoints replace this set's images of the same image id.
    bool takeFeaturesFrom(FeatureSet& other);
    void computeHistogram(std::size_t i);
    std::int64_t histogramDistance(std::size_t i, std::size_t j) const;

    std::vector<std::uint64_t>& cameraUids() { return contents_->imageIds; }
    const std::vector<std::uint64_t>& cameraUids() const { return contents_->imageIds; }
    std::vector<std::vector<Keypoint>>& keypoints() { return contents_->keypoints; }
    const std::vector<std::vector<Keypoint>>& keypoints() const { return contents_->keypoints; }
    std::vector<std::vector<double>>& bearings() { return contents_->homogeneousPoints; }
    const std::vector<std::vector<double>>& bearings() const { return contents_->homogeneousPoints; }
    // The image ids are the camera UIDs; the homogeneous points are the bearings.
    std::vector<std::uint64_t>& imageIds() { return contents_->imageIds; }
    const std::vector<std::uint64_t>& imageIds() const { return contents_->imageIds; }
    std::vector<std::vector<double>>& homogeneousPoints() { return contents_->homogeneousPoints; }
    const std::vector<std::vector<double>>& homogeneousPoints() const { return contents_->homogeneousPoints; }
    std::vector<FeatureHistogram>& histograms() { return contents_->histograms; }
    const std::vector<FeatureHistogram>& histograms() const { return contents_->histograms; }
    std::vector<DescMat>& descriptors() { return contents_->descriptors; }
    const std::vector<DescMat>& descriptors() const { return contents_->descriptors; }
    std::vector<std::vector<std::optional<float>>>& depths() { return contents_->depths; }
    const std::vector<std::vector<std::optional<float>>>& depths() const { return contents_->depths; }
    // The settings record; three of the four option bytes that follow it have their own accessors
    // (keypointDetectorType, descriptorExtractorType, featuresTransformationType).
    const FeatureSetSettings& settings() const { return contents_->settings; }
    std::size_t imageCount() const { return contents_->keypoints.size(); }
    std::size_t keypointCount(std::size_t i) const { return contents_->keypoints[i].size(); }
    std::uint8_t descriptorType() const { return contents_->settings.descriptorType; }
    std::uint8_t detectorType() const { return contents_->keypointDetectorType; }
    std::uint8_t extractorType() const { return contents_->descriptorExtractorType; }
    std::uint8_t transformType() const { return contents_->featuresTransformationType; }
    std::uint8_t keypointDetectorType() const { return contents_->keypointDetectorType; }
    std::uint8_t descriptorExtractorType() const { return contents_->descriptorExtractorType; }
    std::uint8_t featuresTransformationType() const { return contents_->featuresTransformationType; }

private:
    friend struct FeatureSetTestAccess;
    friend FeatureSet makeFeatureSet(const FeatureSetSettings&, std::size_t, std::uint8_t, std::uint8_t, std::uint8_t);
    friend FeatureSet makeFeatureSetFromHeader(const FeatureFileHeader&, const std::vector<std::uint64_t>&,
                                               std::uint8_t);

    // Appends descriptors and keypoints (offset by the region's origin); new keypoints of an image
    // with depths get absent depths.
    void addFeatures(std::size_t i, const KeypointList& keypoints, const DescMat& descriptors, std::int32_t columnOffset,
                     std::int32_t rowOffset);

    std::unique_ptr<FeatureSetContents> contents_;
};

// A set of imageCount images extracted with these settings; the selector algorithm follows the
// selection type; the image ids are left empty for the caller.
FeatureSet makeFeatureSet(const FeatureSetSettings& settings, std::size_t imageCount, std::uint8_t keypointDetectorType,
                          std::uint8_t descriptorExtractorType, std::uint8_t featuresTransformationType);
// A set with one image per id (ids copied), descriptor length 128 for SIFT (type 1) and 16 otherwise,
// and the header's selection type, target, detector, extractor, transformation, image scale and flag.
FeatureSet makeFeatureSetFromHeader(const FeatureFileHeader& header, const std::vector<std::uint64_t>& imageIds,
                                    std::uint8_t descriptorType);

// Decides which stored image becomes which image of the set: by exact path (matched images take
// consecutive positions in file order), or by order when no path matches and the counts agree.
// Appends the assigned camera UIDs to the set.
std::vector<std::optional<std::uint64_t>> matchImagePathsToCameras(FeatureSet& set,
                                                                   const std::vector<std::string>& storedPaths,
                                                                   const ImageList& images);

// Owns the calibration's feature set and reads and writes the features work file.
class FeatureManager {
public:
    explicit FeatureManager(const FeatureLogger& logger) : logger(logger) {}
    FeatureManager(const FeatureLogger& logger, const FeatureSettings& settings,
                   const std::vector<std::uint64_t>& cameraUids);

    // Container first; the legacy binary form when the file does not start with the container's
    // type name. True when the file was read; false, with the reason logged, for a missing or
    // malformed file (no exception escapes, allocation failures included).
    bool readFeatures(const std::string& path, const ImageList& images, bool readDepths);
    bool readKwb(const std::string& path, const ImageList& images);
    // The name by which the calibration steps read the work file: readFeatures, either form.
    bool readKwb(const std::string& path, const ImageList& images, bool readDepths)
    {
        return readFeatures(path, images, readDepths);
    }
    // Writes the set as a features container; false when there is nothing to write or saving fails.
    bool writeFeatures(const std::string& path) const;
    bool writeKwb(const std::string& path) const { return writeFeatures(path); }

    void install(FeatureSet&& set);

    std::unique_ptr<FeatureSet> featureSet;
    FeatureLogger logger;

private:
    bool readFeatureContainerFile(const std::string& path, const ImageList& images, bool readDepths);
};

} // namespace kwarel::calibration
