/*
 * Loads image features from a file into the manager's featureSet and writes them back.
 * readFeatures turns exceptions into a logged false around readFeatureContainerFile, which passes
 * a file of another type on to readKwb. Both readers fill a fresh set and merge or install it only
 * at the end, so an error while parsing leaves the current set as it was. writeFeatures declares
 * the views, lays out the buffer, fills it in parallel and stores it. Reading and writing must
 * agree on the element sizes: 12 bytes a keypoint, 512 or 16 a descriptor, 8 a depth and 4096 a
 * histogram.
 */
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/ViewQueries.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

// Copies instead of casting, since a position in the buffer need not be aligned for T. The caller
// must have checked that sizeof(T) bytes lie there.
template <class T>
T valueAt(const ViewContainer& c, std::uint64_t position)
{
    T v;
    std::memcpy(&v, c.data.data() + position, sizeof(T));
    return v;
}

// One header record per image of the stream format. The bodies follow in the same order and carry
// no counts of their own, so keypointCount decides how much of the stream each one takes.
struct LegacyEntry {
    std::string path;
    std::uint64_t keypointCount = 0;
    bool hasDepths = false;
};

} // namespace

bool FeatureManager::readFeatures(const std::string& path, const ImageList& images, bool readDepths)
{
    // A damaged or forged work file must not end the calibration (its features can be extracted
    // again) nor the program (a forged count provokes an allocation that fails): it answers false
    // with its reason logged.
    try {
        return readFeatureContainerFile(path, images, readDepths);
    } catch (const std::bad_alloc&) {
        // Handled ahead of std::exception, which is its base class and would otherwise catch it
        // first.
        logger.logError("Unable to read features from '" + path + "': not enough memory");
    } catch (const std::exception& e) {
        logger.logError("Unable to read features from '" + path + "': " + e.what());
    }
    return false;
}

bool FeatureManager::readFeatureContainerFile(const std::string& path, const ImageList& images, bool readDepths)
{
    std::map<std::uint64_t, std::size_t> uidMap;
    for (std::size_t i = 0; i < images.size(); ++i)
        uidMap.emplace(images[i].second, i); // the first position of a repeated UID wins
    auto loaded = ylm::readFeatureContainer(path);
    if (!loaded) {
        // Only a type mismatch suggests the stream format; any other error ends the read.
        if (loaded.error() == ylm::IoError::TypeMismatch)
            return readKwb(path, images);
        return false;
    }
    const ViewContainer& c = loaded.value();
    const bool containerHasDepth = c.itemAttributeIds.count(ylm::kDepthAttribute) != 0;
    const bool hasHistogram = c.attributeIds.count(ylm::kHistogramAttribute) != 0;
    std::unique_ptr<FeatureSet> fresh;
    for (std::size_t v = 0; v < c.views.size(); ++v) {
        // A view that lacks this attribute is skipped and the rest are still read. If no view in
        // the container has it, the query throws instead and the whole read fails. The same holds
        // for the two attributes below.
        const auto sel = queryViewAttribute(c, ylm::kSelectionTypeAttribute, v, 1);
        if (!sel) {
            logger.logError("Unable to read features selection type");
            continue;
        }
        const auto target = queryViewAttribute(c, ylm::kTargetFeaturesAttribute, v, 4);
        if (!target) {
            logger.logError("Unable to read features target");
            continue;
        }
        const auto scale = queryViewAttribute(c, ylm::kImageScaleAttribute, v, 4);
        if (!scale) {
            logger.logError("Unable to read features image scale");
            continue;
        }
        FeatureSetSettings s;
        s.selectionType = c.data[*sel];
        s.targetFeatures = valueAt<std::uint32_t>(c, *target);
        s.imageScale = static_cast<double>(valueAt<float>(c, *scale));
        // The type is taken from the names of the whole container, not of this view; with both
        // names present, type 0 wins.
        if (c.itemAttributeIds.count(ylm::kDescriptor0Attribute))
            s.descriptorType = 0;
        else if (c.itemAttributeIds.count(ylm::kDescriptor1Attribute))
            s.descriptorType = 1;
        else
            throw std::runtime_error("Descriptor for image index " + std::to_string(v) + " missing or not supported.");
        s.descriptorSize = s.descriptorType == 1 ? 128 : 16;
        s.imageScaleType = 0;
        // Views whose settings do not fit the features already held are passed over, so old and
        // new descriptors are not mixed.
        if (featureSet && featureSet->valid() && !featureSet->settings().isCompatible(s))
            continue;
        // Created at the first view that gets this far and with its settings, so a file without
        // such a view leaves fresh null and the current set unchanged.
        if (!fresh) {
            fresh = std::make_unique<FeatureSet>(makeFeatureSet(s, uidMap.size(), 0, 0, 0));
            fresh->cameraUids().assign(uidMap.size(), 0);
        }
        const auto found = uidMap.find(c.views[v].key[0]);
        // A view of an image that is not in the list is ignored.
        if (found == uidMap.end())
            continue;
        const std::size_t t = found->second;
        const std::uint64_t count = c.views[v].itemCount;
        const std::uint8_t type = fresh->descriptorType();
        const std::uint64_t rowBytes = type == 1 ? 512 : 16;
        // The item count is believed only once the points and descriptors it needs are in the
        // data: the lists below are sized from it, and a view that declares more items than it
        // holds would otherwise allocate gigabytes and copy from beyond the loaded data.
        const ItemSpan points = queryItemAttributeChecked(c, ylm::kPointAttribute, v, 12);
        const ItemSpan desc = queryItemAttributeChecked(
            c, type == 1 ? ylm::kDescriptor1Attribute : ylm::kDescriptor0Attribute, v, rowBytes);
        // A view that declares items but lacks one of the two attributes gets a span that does not
        // match its count and is refused here; a view with no items passes.
        if (points.count != count || desc.count != count)
            throw std::runtime_error("keypoints or descriptors of image index " + std::to_string(v) + " missing");
        ItemSpan depths;
        bool haveDepths = false;
        if (containerHasDepth && readDepths) {
            depths = queryItemAttributeChecked(c, ylm::kDepthAttribute, v, 8);
            // Keeps apart a view without depths, whose list stays empty, and one with depths of
            // which some are unknown.
            haveDepths = c.views[v].itemAttributeIdSet.count(ylm::kDepthAttribute) != 0;
        }
        fresh->cameraUids()[t] = c.views[v].key[0];
        fresh->keypoints()[t].resize(count);
        fresh->descriptors()[t].clear();
        fresh->descriptors()[t].resize(static_cast<std::int64_t>(count), type);
        if (haveDepths)
            fresh->depths()[t].resize(count);
        // An empty vector may have a null data pointer, which memcpy does not accept even for zero
        // bytes. The copy also needs Keypoint to be laid out as the 12 bytes in the file.
        if (count > 0)
            std::memcpy(fresh->keypoints()[t].data(), c.data.data() + points.position, 12 * count);
        if (haveDepths) {
            for (std::uint64_t i = 0; i < count; ++i) {
                const double d = valueAt<double>(c, depths.position + 8 * i);
                // A negative number marks an unknown depth; writeFeatures stores -1 for it.
                fresh->depths()[t][i] = d < 0.0 ? std::nullopt : std::optional<float>(static_cast<float>(d));
            }
        }
        if (hasHistogram) {
            if (const auto h = queryViewAttribute(c, ylm::kHistogramAttribute, v, 4096))
                std::memcpy(fresh->histograms()[t].bins.data(), c.data.data() + *h, 4096);
        }
        if (count > 0)
            std::memcpy(fresh->descriptors()[t].words.data(), c.data.data() + desc.position, count * rowBytes);
    }
    if (fresh) {
        // A valid set takes over the new features and keeps what else it has; otherwise the fresh
        // set becomes the current one.
        if (featureSet && featureSet->valid())
            featureSet->takeFeaturesFrom(*fresh);
        else
            featureSet = std::move(fresh);
    }
    // True means that the file could be read, not that features were taken from it: views may all
    // have been skipped.
    return true;
}

// Reads the sequential stream format: a header with the settings and one record per image, then
// the bodies. As nothing in it is addressed by position, even unwanted parts have to be read to
// reach what follows.
bool FeatureManager::readKwb(const std::string& path, const ImageList& images)
{
    logger.logVerbose("Read keypoints.");
    BinReader reader;
    if (!reader.loadFile(path))
        return false;

    FeatureSetSettings s;
    std::vector<LegacyEntry> entries;
    std::string failure;
    try {
        const std::int32_t version = reader.readInt32();
        if (version < 4) {
            failure = "Reading keypoints: cannot process file version " + std::to_string(version) + ", expecting >=4";
        } else {
            reader.version = version;
            // Fields were added by version, and the order of these reads is the format itself: 5
            // brings two integers that are skipped and the descriptor settings, 6 the image scale,
            // 7 a depth flag per image. For a lower version the defaults of s and of the entry
            // remain.
            if (version == 5) {
                reader.readInt32();
                reader.readInt32();
            }
            const std::uint64_t imageCount = reader.readUInt64();
            if (version >= 5) {
                const std::int32_t type = reader.readInt32();
                if (type != 0 && type != 1)
                    throw std::runtime_error("Unknown descriptor type");
                s.descriptorType = static_cast<std::uint8_t>(type);
                s.descriptorSize = reader.readInt32();
                s.selectionType = static_cast<std::uint8_t>(reader.readInt32() & 0xff);
                s.targetFeatures = static_cast<std::uint64_t>(reader.readInt64());
            }
            if (version >= 6)
                s.imageScale = reader.readDouble();
            // Comes before the resize, because the list is sized from a number taken from the
            // file.
            reader.requireCount(imageCount, 12);
            entries.resize(imageCount);
            for (auto& e : entries) {
                e.path = reader.readString();
                e.keypointCount = reader.readUInt64();
                if (version >= 7)
                    e.hasDepths = reader.readByte() != 0;
            }
        }
    } catch (const std::exception& e) {
        failure = std::string("Unable to read keypoints header: ") + e.what();
    }
    if (!failure.empty()) {
        logger.logError(failure);
        return false;
    }
    // Tested as soon as the header is known, before any body is read. Changed settings are an
    // expected case and logged as information, not as an error.
    if (featureSet && featureSet->valid() && !featureSet->settings().isCompatible(s)) {
        logger.logInfo("Due to changes in the settings, keypoints need to be recomputed.");
        return false;
    }
    FeatureSet fresh = makeFeatureSet(s, entries.size(), 0, 0, 0);
    try {
        // Compares in the other direction as well, against the settings that the new set really
        // holds.
        if (!s.isCompatible(fresh.settings())) {
            failure = "Due to changes in the settings keypoints need to be recomputed.";
        } else {
            std::vector<std::string> paths;
            for (const auto& e : entries)
                paths.push_back(e.path);
            // The matching is given the fresh set and has to run first, as the size in the next
            // line comes from that set's UIDs. positions holds one optional per path; an empty one
            // means that no camera was found for it.
            const auto positions = matchImagePathsToCameras(fresh, paths, images);
            fresh.resize(fresh.cameraUids().size());
            const std::uint8_t type = s.descriptorType;
            const std::uint64_t rowBytes = type == 1 ? 512 : 16;
            // Bodies of unmatched images are read into these to move the reader on; each one
            // overwrites the last.
            std::vector<Keypoint> scratchPoints;
            DescMat scratchDescriptors;
            DescriptorHistogram scratchHistogram(type);
            for (std::size_t k = 0; k < entries.size(); ++k) {
                const std::uint64_t n = entries[k].keypointCount;
                // Checks for the bytes of n keypoints with their descriptors before the lists are
                // sized from n.
                reader.requireCount(n, 12 + rowBytes);
                const bool mapped = positions[k].has_value();
                const std::size_t t = mapped ? static_cast<std::size_t>(*positions[k]) : 0;
                auto& points = mapped ? fresh.keypoints()[t] : scratchPoints;
                auto& desc = mapped ? fresh.descriptors()[t] : scratchDescriptors;
                auto& hist = mapped ? fresh.histograms()[t] : scratchHistogram;
                points.resize(n);
                desc.clear();
                desc.resize(static_cast<std::int64_t>(n), type);
                // The order within a body is fixed: histogram, keypoints, descriptors.
                reader.readBytes(hist.bins.data(), 4096);
                reader.readBytes(points.data(), n * 12);
                reader.readBytes(desc.words.data(), n * rowBytes);
            }
            // Depths stand after the bodies of all images, hence a second loop. Each keypoint has
            // a flag byte, followed by a float only if the flag is set: 5 keypoints with 2 known
            // depths take 5 + 2 * 4 = 13 bytes.
            if (reader.version >= 7) {
                std::vector<std::optional<float>> scratch;
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    if (!entries[k].hasDepths)
                        continue;
                    const std::uint64_t n = entries[k].keypointCount;
                    // Only the flag bytes are certain to be there, so one byte per keypoint is
                    // required.
                    reader.requireCount(n, 1);
                    auto& depths = positions[k] ? fresh.depths()[static_cast<std::size_t>(*positions[k])] : scratch;
                    depths.assign(n, std::nullopt);
                    for (std::uint64_t i = 0; i < n; ++i)
                        if (reader.readByte() != 0)
                            depths[i] = reader.readFloat();
                }
            }
        }
    } catch (const std::exception& e) {
        failure = std::string("Unable to read keypoints body: ") + e.what();
    }
    if (!failure.empty()) {
        // The fresh set, perhaps half filled, is discarded on return.
        logger.logError(failure);
        return false;
    }
    if (featureSet && featureSet->valid())
        featureSet->takeFeaturesFrom(fresh);
    else
        featureSet = std::make_unique<FeatureSet>(std::move(fresh));
    return true;
}

// Returns false when there is nothing to store or the final write fails, but throws if filling the
// buffer failed; unlike readFeatures it does not catch that itself.
bool FeatureManager::writeFeatures(const std::string& path) const
{
    std::error_code ec;
    // The error code only keeps a failure here from throwing and is not examined, so the outcome
    // is decided by the write at the end.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!featureSet || !featureSet->valid() || featureSet->imageCount() == 0)
        return false;
    const FeatureSet& set = *featureSet;
    // Only a set of type 1 holds 128-value SIFT rows; any other type's rows are 16 bytes long. Laid
    // out as SIFT, such a set would declare 512 bytes a keypoint and the copy below would read far
    // past its descriptor rows.
    const bool sift = set.descriptorType() == 1;
    ViewContainer c = ylm::createFeatureContainer(1, 0);
    const std::string descriptor = sift ? ylm::kDescriptor1Attribute : ylm::kDescriptor0Attribute;
    for (std::size_t i = 0; i < set.imageCount(); ++i) {
        const std::uint64_t uid = i < set.cameraUids().size() ? set.cameraUids()[i] : 0;
        const auto n = static_cast<std::uint32_t>(set.keypointCount(i));
        // Decided per image, so views with and without depths can stand in one container.
        const bool depth = !set.depths()[i].empty();
        if (sift && depth)
            addViewSiftFeaturesWithDepth(c, uid, n, ylm::kImageScaleTypeAttribute, ylm::kImageScaleAttribute,
                                         ylm::kSelectionTypeAttribute, ylm::kTargetFeaturesAttribute,
                                         ylm::kHistogramAttribute, ylm::kPointAttribute, descriptor,
                                         ylm::kDepthAttribute);
        else if (sift)
            addViewSiftFeatures(c, uid, n, ylm::kImageScaleTypeAttribute, ylm::kImageScaleAttribute,
                                ylm::kSelectionTypeAttribute, ylm::kTargetFeaturesAttribute, ylm::kHistogramAttribute,
                                ylm::kPointAttribute, descriptor);
        else if (depth)
            addViewLdahFeaturesWithDepth(c, uid, n, ylm::kImageScaleTypeAttribute, ylm::kImageScaleAttribute,
                                         ylm::kSelectionTypeAttribute, ylm::kTargetFeaturesAttribute,
                                         ylm::kHistogramAttribute, ylm::kPointAttribute, descriptor,
                                         ylm::kDepthAttribute);
        else
            addViewLdahFeatures(c, uid, n, ylm::kImageScaleTypeAttribute, ylm::kImageScaleAttribute,
                                ylm::kSelectionTypeAttribute, ylm::kTargetFeaturesAttribute, ylm::kHistogramAttribute,
                                ylm::kPointAttribute, descriptor);
    }
    // Has to follow the last added view: the tasks below need final positions and a buffer that is
    // no longer resized.
    layOutForWriting(c);
    const bool containerHasDepth = c.itemAttributeIds.count(ylm::kDepthAttribute) != 0;
    const auto count = static_cast<std::int64_t>(set.imageCount());
    const auto& s = set.settings();
    // The container stores both values in 4 bytes, so they are narrowed here; the reader widens
    // them again.
    const float scale = static_cast<float>(s.imageScale);
    const auto target = static_cast<std::uint32_t>(s.targetFeatures);
    std::string failure;
    std::mutex failureMutex;
    // Each task writes only the bytes of its own view and leaves the container's structure alone,
    // so the buffer needs no lock.
    parallelTasks(static_cast<std::size_t>(count), [&](std::size_t v) {
        try {
            // The optional can be dereferenced untested, because each view was added above with
            // all five view attributes.
            c.data[*queryViewAttribute(c, ylm::kImageScaleTypeAttribute, v, 1)] = 0;
            std::memcpy(c.data.data() + *queryViewAttribute(c, ylm::kImageScaleAttribute, v, 4), &scale, 4);
            c.data[*queryViewAttribute(c, ylm::kSelectionTypeAttribute, v, 1)] = s.selectionType;
            std::memcpy(c.data.data() + *queryViewAttribute(c, ylm::kTargetFeaturesAttribute, v, 4), &target, 4);
            std::memcpy(c.data.data() + *queryViewAttribute(c, ylm::kHistogramAttribute, v, 4096),
                        set.histograms()[v].bins.data(), 4096);
            const auto& points = set.keypoints()[v];
            const ItemSpan p = queryItemAttributeChecked(c, ylm::kPointAttribute, v, 12);
            if (!points.empty())
                std::memcpy(c.data.data() + p.position, points.data(), points.size() * 12);
            const auto& depths = set.depths()[v];
            if (containerHasDepth && !depths.empty()) {
                const ItemSpan d = queryItemAttributeChecked(c, ylm::kDepthAttribute, v, 8);
                // Bounded by both the span and the list; an unknown depth is written as -1, which
                // the reader turns back into an empty optional.
                for (std::uint64_t i = 0; i < d.count && i < depths.size(); ++i) {
                    const double value = depths[i] ? static_cast<double>(*depths[i]) : -1.0;
                    std::memcpy(c.data.data() + d.position + 8 * i, &value, 8);
                }
            }
            const std::uint64_t rowBytes = sift ? 512 : 16;
            const ItemSpan d = queryItemAttributeChecked(c, sift ? ylm::kDescriptor1Attribute : ylm::kDescriptor0Attribute,
                                                         v, rowBytes);
            const auto& desc = set.descriptors()[v];
            // Copies no more than the rows held and no more than the span allows; bytes not
            // covered keep the zeros from the layout.
            const std::uint64_t bytes = std::min<std::uint64_t>(desc.byteSize(), d.count * rowBytes);
            if (bytes > 0)
                std::memcpy(c.data.data() + d.position, desc.words.data(), bytes);
        } catch (const std::exception& e) {
            // The exception is kept inside the task and its message passed on after the loop. The
            // first one to arrive is kept, and the lock guards the string against other failing
            // tasks.
            std::lock_guard lock(failureMutex);
            if (failure.empty())
                failure = e.what();
        }
    });
    // Thrown before the write, so a partly filled container does not reach the disk.
    if (!failure.empty())
        throw std::runtime_error(failure);
    return ylm::writeFeatureContainer(c, path).has_value();
}

} // namespace kwarel::calibration
