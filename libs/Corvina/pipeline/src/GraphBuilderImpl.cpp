/*
 * Turns queued captures into a graph whose nodes are camera poses with features and whose edges
 * hold matched image pairs. A pass prepares the graph under the mutex: layers, centre, nodes and
 * neighbour lists, in that order, since each later step reads what the earlier ones set. The
 * captures then go chunk by chunk through three stages, loading, feature extraction and edge
 * building, joined by small queues. The thread that started the pass takes the finished chunks,
 * stores their cameras and edges in the graph, and releases old images once the memory limit is
 * reached. Separate mutexes guard the settings, the extraction threshold, the graph callback and
 * the image metadata.
 */
#include "pipeline/GraphBuilderImpl.h"

#include "checkedLookup.h"

#include "cameralens/conversion.h"
#include "image/BandType.h"
#include "image/Rotations.h"
#include "imageio/Io.h"
#include "pipeline/BundleHelpers.h"
#include "pipeline/FeatureMatcher.h"
#include "pipeline/IndexDomain.h"
#include "pipeline/NeighbourSearch.h"
#include "radiometry/SensorInfoReader.h"
#include "utils/Log.h"
#include "utils/Memory.h"
#include "utils/Stopwatch.h"
#include "utils/concurrentQueue.h"
#include "utils/deferred.h"
#include "utils/pipelineExecutor.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <thread>
#include <utility>

namespace corv::pipeline {

// cameras[i] belongs to captures[i], so a failed load keeps its slot as a null instead of shifting
// those after it.
struct GraphBuilderImpl::BuilderPipeline::LoadCaptureResult {
    Chunk captures;
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> cameras;  // null where loading failed
};

// A capture whose images could not be loaded: its files and why.
struct UnloadedCapture {
    std::vector<std::string> files;
    std::string reason;
};

// candidates and nodes run in parallel and hold loaded captures only, while cameras keeps one slot
// per capture of the chunk, nulls included. With a failed load cameras is therefore longer than
// nodes.
struct GraphBuilderImpl::BuilderPipeline::FeatureExtractionResult {
    std::vector<std::vector<std::uint64_t>> candidates;  // earlier nodes to match, per entry of nodes
    std::vector<std::uint64_t> nodes;                    // nodes of the loaded captures, chunk order
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> cameras;
    // The captures that did not load, with why: without them a photo that cannot be decoded would
    // leave a hole in the map that nothing explains.
    std::vector<UnloadedCapture> unloaded;
};

// edges[j] belongs to nodes[j]. The cameras still contain the nulls of failed loads, so they must
// not be indexed by j; addChunkResult skips the nulls to pair them up.
struct GraphBuilderImpl::BuilderPipeline::BuildEdgesResult {
    std::vector<std::uint64_t> nodes;
    std::vector<std::vector<EdgeCandidate>> edges;
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> cameras;
    std::vector<UnloadedCapture> unloaded;
};

namespace {

// The relation estimate reads the matches in the feature library's record.
struct RelationMatcher {
    // Not owned: the matcher has to outlive this adapter, which buildNodeEdges creates for one
    // call.
    ThreadMatcher& matcher;
    std::vector<features::BinaryFeatureMatch> match(const std::vector<features::BinaryFeature>& first,
                                                    const std::vector<features::BinaryFeature>& second, double ratio)
    {
        const auto found = matcher.match(first, second, ratio);
        std::vector<features::BinaryFeatureMatch> matches;
        matches.reserve(found.size());
        for (const Match& m : found)
            matches.push_back({m.index1, m.index2, m.distance});
        return matches;
    }
};

std::unique_ptr<kwarel::cameracreation::CaptureCreator> makeCaptureCreator(const utils::CameraDatabasePaths& paths)
{
    kwarel::cameracreation::CaptureCreatorConfig config;
    config.cameraModelsDatabasePath = paths.cameraModelsDatabase;
    config.legacyInternalsDatabasePath = paths.legacyInternalsDatabase;
    // An empty path leaves the user database unset instead of configuring a database with no file
    // name.
    if (!paths.userDatabase.empty())
        config.userDatabase = kwarel::cameracreation::XmlUserDatabasePath{paths.userDatabase};
    return std::make_unique<kwarel::cameracreation::CaptureCreator>(std::move(config));
}

std::string joinedPaths(const std::vector<std::string>& paths, const char* separator)
{
    // The separator goes in front of a path once something has been written, so "a" and "b" joined
    // with ", " give "a, b" with nothing trailing. An empty list gives an empty string.
    std::string out;
    for (const auto& path : paths)
        out += (out.empty() ? "" : separator) + path;
    return out;
}

// Why the captures of a chunk that could not be aligned were not loaded: the first few by name
// with their reasons, the rest counted (each is in the log); empty when all loaded.
std::string unloadedReasons(const std::vector<UnloadedCapture>& unloaded)
{
    if (unloaded.empty())
        return {};
    // With five unloaded captures the text names three of them and ends with "; and 2 more, each
    // in the log".
    constexpr std::size_t kNamed = 3;
    std::string out = ": none of its " + std::to_string(unloaded.size()) +
                      (unloaded.size() == 1 ? " capture" : " captures") + " could be read (";
    for (std::size_t i = 0; i < unloaded.size() && i < kNamed; ++i) {
        // The two arms of the condition yield a temporary string, whose life the const reference
        // extends to the end of the iteration. A capture without files thus gets an empty name
        // instead of a read of front() on an empty list.
        const std::string& file = unloaded[i].files.empty() ? std::string() : unloaded[i].files.front();
        out += (i ? "; " : "") + std::filesystem::path(file).filename().string() + ": " + unloaded[i].reason;
    }
    if (unloaded.size() > kNamed)
        out += "; and " + std::to_string(unloaded.size() - kNamed) + " more, each in the log";
    return out + ")";
}

// Why a capture did not load: the first of its images that does not read, and why. Of the bands
// of a capture event the file is named, as the user cannot tell which band it is otherwise.
std::string unloadedReason(const GraphBuilderImpl::Capture& capture)
{
    // Tests the files again after the load has failed, in list order, and stops at the first that
    // gives a reason. If all of them read, the cause lies in setting up the camera, and the last
    // return says so.
    const auto& paths = capture.imagePaths();
    for (const auto& path : paths)
        if (const std::string why = imageio::imageReadFailure(path); !why.empty())
            return paths.size() > 1 ? "its band " + path + " is unreadable: " + why : "it could not be read: " + why;
    return "its camera could not be set up from its images";
}

// Moves the match lists out of the candidate, which is spent afterwards except for its homography
// and node number.
graph::EdgePayload measurementOf(EdgeCandidate& candidate)
{
    graph::EdgePayload measurement;
    measurement.homography = candidate.homography;
    measurement.measurements = std::move(candidate.inlierMatches);
    measurement.matches = std::move(candidate.matches);
    return measurement;
}

} // namespace

// Runs body(0) to body(n - 1), one thread per index, and returns when all have ended. If several
// bodies throw, the exception recorded first is rethrown and the others are dropped. The callers
// here let each index write to its own slot, so their results need no lock.
void runInParallel(std::size_t n, const std::function<void(std::size_t)>& body)
{
    if (n == 0)
        return;
    // A single item runs on the calling thread, and its exception reaches the caller directly.
    if (n == 1) {
        body(0);
        return;
    }
    std::mutex mutex;
    std::exception_ptr first;
    std::vector<std::thread> threads;
    // With the room reserved, adding a thread cannot fail on reallocation, only on starting the
    // thread itself.
    threads.reserve(n);
    const auto run = [&](std::size_t i) {
        // An exception that left a thread's function would end the whole process through
        // std::terminate, so it is stored and carried over to the caller.
        try {
            body(i);
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!first)
                first = std::current_exception();
        }
    };
    // Destroying a std::thread that is still joinable also terminates the process, so the threads
    // already running must be joined before the exception leaves this function.
    try {
        for (std::size_t i = 0; i < n; ++i)
            threads.emplace_back(run, i);
    } catch (...) {
        // The items already started end before the failure to start another leaves.
        for (auto& thread : threads)
            thread.join();
        throw;
    }
    for (auto& thread : threads)
        thread.join();
    // Read without the lock because every thread that could write it has been joined.
    if (first)
        std::rethrow_exception(first);
}

// Checks the database paths and builds the capture creator from them, then leaves the rest to the
// constructor below.
GraphBuilderImpl::GraphBuilderImpl(std::uint64_t memoryLimitKb, std::uint64_t threadCount, FeatureSettings featureSettings,
                                   std::uint64_t thresholdBatch, const utils::CameraDatabasePaths& databases)
    : GraphBuilderImpl(memoryLimitKb, threadCount, std::move(featureSettings), thresholdBatch,
                       makeCaptureCreator(checkUserDatabase(databases)))
{
}

GraphBuilderImpl::GraphBuilderImpl(std::uint64_t memoryLimitKb, std::uint64_t threadCount, FeatureSettings featureSettings,
                                   std::uint64_t thresholdBatch,
                                   std::unique_ptr<kwarel::cameracreation::CaptureCreator> creator)
    // a thread count or renewal batch of 0 would make chunks of no capture and a renewal loop that
    // never advances: both passes would never end, so each is at least 1
    : optimizeInternals([](const kwarel::cameracreation::CameraModelInfo&) { return rig::OptimizeInternals(false); }),
      memoryLimitKb(memoryLimitKb), threadCount(std::max<std::uint64_t>(threadCount, 1)),
      featureSettings(std::move(featureSettings)), thresholdBatch(std::max<std::uint64_t>(thresholdBatch, 1)),
      captureCreator(std::move(creator))
{
    // this-> picks the member, which has been raised to at least 1; the bare name would be the
    // parameter. A thread count of 0 is thus logged as 1.
    CORV_LOG(corv::log::Notice) << "GraphBuilder constructed with initial MaxMemory " << memoryLimitKb / 1024
                                << " MB and " << this->threadCount << " threads";
}

GraphBuilderImpl::~GraphBuilderImpl() = default;

void GraphBuilderImpl::setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate)
{
    std::lock_guard lock(mutex);
    optimizeInternals = std::move(predicate);
}

void GraphBuilderImpl::setImagesLoadedCallback(ImagesLoadedCallback callback)
{
    std::lock_guard lock(mutex);
    imagesLoadedCallback = std::move(callback);
}

void GraphBuilderImpl::setGraphCallback(GraphCallback callback)
{
    // Takes both mutexes in one step, which avoids a deadlock over their order.
    // notifyGraphCallback holds callbackMutex during the call, so a replacement waits until a
    // running callback has returned.
    std::scoped_lock lock(mutex, callbackMutex);
    graphCallback_ = std::move(callback);
}

void GraphBuilderImpl::setAccurateWorkflow(bool accurate)
{
    std::lock_guard lock(mutex);
    accurateWorkflow = accurate;
}

void GraphBuilderImpl::setMatcherDeviceSelector(MatcherDeviceSelector selector)
{
    std::lock_guard lock(mutex);
    matcherDeviceSelector_ = std::move(selector);
}

// Returns false for a definition that does not validate and then changes nothing. Empty text is
// accepted and keeps the current setting. The two keywords are compared exactly, so "utm" in lower
// case is checked as a definition.
bool GraphBuilderImpl::setProjectedCoordinateSystem(const std::string& text)
{
    std::lock_guard lock(mutex);
    if (text == "UTM") {
        projectionKind = 0;
    } else if (text == "local") {
        projectionKind = 1;
    } else if (!text.empty()) {
        if (!coordinates::isValidDefinition(text, true))
            return false;
        graph.coordinateSystem.emplace(text);
    }
    return true;
}

void GraphBuilderImpl::addImagePaths(const std::vector<std::string>& paths, const ProgressFunction& progress)
{
    CORV_LOG(corv::log::Notice) << "Adding image paths for " << paths.size() << " files";
    {
        // The mutex stays held while the captures are processed, so a progress function called
        // from there must not call a method that locks it. The final report below comes after the
        // lock has been released.
        std::lock_guard lock(mutex);
        imagePaths.insert(imagePaths.end(), paths.begin(), paths.end());
        processCaptures(nextCaptureIndex, progress, 0.7f);
    }
    if (progress)
        progress(1.0f);
}

void GraphBuilderImpl::removeImagePaths(const std::vector<std::string>& paths)
{
    std::lock_guard lock(mutex);
    CORV_LOG(corv::log::Notice) << "Removing image paths for " << paths.size() << " files";
    // Paths are compared as plain strings and every equal entry goes, so a path that was added
    // twice is removed twice. Another spelling of the same file does not match.
    std::erase_if(imagePaths, [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); });
    processCaptures(nextCaptureIndex, {}, 0.0f);
}

void GraphBuilderImpl::build(const ChunkCallback& callback, bool filterNadir) { processChunk(callback, filterNadir); }

void GraphBuilderImpl::buildNodesOnly(bool filterNadir)
{
    // Has to be set before the pass starts, as the loading and extraction stages read it: captures
    // are then loaded without images and no features are extracted.
    nodesOnly = true;
    processChunk([](ProcessChunkStatus) { return true; }, filterNadir);
}

bool GraphBuilderImpl::hasPendingImages() const
{
    std::lock_guard lock(mutex);
    return !imagePaths.empty();
}

float GraphBuilderImpl::progress() const
{
    std::lock_guard lock(mutex);
    // Without submitted captures the division would be 0 by 0. The processed count grows chunk by
    // chunk as edge building finishes, so 4 of 16 captures give 0.25.
    if (totalCaptures == 0)
        return 0.0f;
    return static_cast<float>(processedCaptures) / static_cast<float>(totalCaptures);
}

std::uint64_t GraphBuilderImpl::submittedCaptureCount() const
{
    std::lock_guard lock(mutex);
    return totalCaptures;
}

// The integer division rounds down: 1535 kB reads as 1 MB.
std::uint64_t GraphBuilderImpl::memoryLimitMb() const { return memoryLimitKb / 1024; }

std::uint64_t GraphBuilderImpl::loadedCaptureCount() const
{
    std::lock_guard lock(mutex);
    // Counts cameras held by the graph, including those whose images limitMemoryUsage has
    // released, because their entries stay in the map.
    return graph.geolocatedCameras.size();
}

void GraphBuilderImpl::setCorrectionType(kwarel::radiometry::optical::CorrectionType type)
{
    std::lock_guard lock(mutex);
    // Changes the cameras already listed; one added to the map later does not get the type from
    // this call.
    for (auto& [camera, correction] : graph.correctionTypes)
        correction = type;
}

float GraphBuilderImpl::currentFeatureThreshold() const
{
    std::lock_guard lock(thresholdMutex);
    return featureThreshold;
}

void GraphBuilderImpl::notifyGraphCallback(std::uint64_t id, const Eigen::Matrix3d& matrix,
                                           const coordinates::LatLng& position, bool flag)
{
    // The callback runs with the lock held, so calls from several threads reach it one at a time.
    std::lock_guard lock(callbackMutex);
    if (graphCallback_)
        graphCallback_(id, matrix, position, flag);
}

// Loads all captures of a chunk at once.
struct GraphBuilderImpl::BuilderPipeline::LoadCapturesTask {
    GraphBuilderImpl& builder;

    bool operator()(Chunk chunk, LoadCaptureResult& result)
    {
        result.captures = std::move(chunk);
        // Clearing before the resize makes every slot null even if the result object already held
        // cameras from earlier use.
        result.cameras.clear();
        result.cameras.resize(result.captures.size());
        utils::ScopedStopwatch watch("Load captures for chunk");
        // Starts one thread per capture, which takeChunks bounds by cutting chunks of at most
        // threadCount captures.
        runInParallel(result.captures.size(), [&](std::size_t i) {
            result.cameras[i] = builder.loadCapture(result.captures[i]);
        });
        return true;
    }
};

// Extracts the loaded captures' features in batches of batchSize, renewing the extraction
// threshold after each batch (a batch may span chunks), then registers the chunk's nodes.
struct GraphBuilderImpl::BuilderPipeline::ExtractFeaturesTask {
    GraphBuilderImpl& builder;
    // Must be at least 1, which the constructor sees to: with 0 the loop below would extract
    // nothing and never shorten its count.
    std::uint64_t batchSize;
    std::uint64_t remaining; // captures still to extract before the next renewal

    bool operator()(LoadCaptureResult input, FeatureExtractionResult& result)
    {
        utils::ScopedStopwatch watch("Extract features for chunk");
        auto cameras = std::move(input.cameras);
        const Chunk captures = std::move(input.captures);
        const std::size_t total = cameras.size();
        std::size_t count = total;
        std::vector<std::vector<features::Feature>> features(total);
        // count is what is left of this chunk. With a batch of 5 and chunks of 4, the first chunk
        // leaves remaining at 1; the second extracts 1 capture, renews the threshold, extracts the
        // other 3 and leaves 2. In a nodes-only run the loop is skipped and the feature lists stay
        // empty.
        while (!builder.nodesOnly && count > 0) {
            const std::size_t first = total - count;
            runInParallel(std::min<std::uint64_t>(count, remaining), [&](std::size_t i) {
                features[first + i] = builder.extractFeatures(cameras[first + i].get());
            });
            // Strictly less: a chunk that ends exactly on the batch boundary goes on to the
            // renewal, with count falling to 0.
            if (count < remaining) {
                remaining -= count;
                count = 0;
                continue;
            }
            count -= remaining;
            float threshold = 0.0f;
            {
                // All extractions of the batch have been joined, so the sum is complete. If no
                // capture of the batch contributed, the count is 0 and the old threshold stays,
                // which also avoids dividing by zero.
                std::lock_guard lock(builder.thresholdMutex);
                if (builder.thresholdCount > 0)
                    builder.featureThreshold = builder.thresholdSum / static_cast<float>(builder.thresholdCount);
                builder.thresholdSum = 0.0f;
                builder.thresholdCount = 0;
                threshold = builder.featureThreshold;
            }
            CORV_LOG(corv::log::Info) << "Current feature extraction threshold is " << threshold;
            remaining = batchSize;
        }
        // Comes after extraction because it moves the features into the graph's nodes, where the
        // edge stage reads them. Once this result is passed on, the nodes of the chunk must be
        // complete.
        result = builder.registerChunkNodes(cameras, captures, std::move(features));
        result.cameras = std::move(cameras);
        return true;
    }
};

// Matches every new node of the chunk against its candidates, one thread matcher per node.
struct GraphBuilderImpl::BuilderPipeline::BuildEdgesTask {
    GraphBuilderImpl& builder;
    FeatureMatcher& featureMatcher;
    std::vector<ThreadMatcher>& threadMatchers;

    bool operator()(FeatureExtractionResult input, BuildEdgesResult& result)
    {
        utils::ScopedStopwatch watch("Build edges for chunk");
        // Taken before input.nodes is moved away below, and captured by value, so the count does
        // not depend on the emptied vector.
        const std::uint64_t loadedCount = input.nodes.size();
        GraphBuilderImpl& owner = builder;
        utils::Deferred countProcessedCaptures([&owner, loadedCount] {
            std::lock_guard lock(owner.mutex);
            owner.processedCaptures += loadedCount;
        });
        result.cameras = std::move(input.cameras);
        result.unloaded = std::move(input.unloaded);
        const auto candidates = std::move(input.candidates);
        result.nodes = std::move(input.nodes);
        const std::size_t n = candidates.size();
        result.edges.assign(n, {});
        // The matchers are kept for later chunks, so the list grows only up to the largest chunk.
        // It has to grow before the threads start, since push_back may move the elements they
        // refer to.
        while (threadMatchers.size() < n)
            threadMatchers.push_back(featureMatcher.makeThreadMatcher(builder.featureSettings.targetCount));
        CORV_LOG(corv::log::Info) << "Build edges for chunk: " << loadedCount << " captures, " << n << " threads.";
        // Index i uses its own matcher and its own edge list; the graph is shared between the
        // threads but only read through the const buildNodeEdges.
        runInParallel(n, [&](std::size_t i) {
            result.edges[i] = builder.buildNodeEdges(threadMatchers[i], result.nodes[i], candidates[i]);
        });
        return true;
    }
};

// ---- a pass ----

void GraphBuilderImpl::processChunk(const ChunkCallback& callback, bool filterNadir)
{
    // One matcher per pass; its thread matchers live as long as the executor below.
    MatcherDeviceSelector selector;
    {
        // The selector is copied under the lock so that the matcher can be built from it without
        // holding the mutex.
        std::lock_guard lock(mutex);
        selector = matcherDeviceSelector_;
    }
    FeatureMatcher featureMatcher = selector ? FeatureMatcher(selector) : FeatureMatcher();

    // All nodes and neighbour lists are made here, before the stages start. While they run, nodes
    // get their data filled in but none are added by the code of the pass.
    auto chunks = takeChunks(filterNadir);
    if (chunks.empty()) {
        // There is no pipeline to cancel yet, so the callback's answer is ignored.
        callback(ProcessChunkStatus::NoCaptures);
        return;
    }

    // Has room for every chunk, because all of them are pushed before a stage exists to take one
    // out.
    utils::ConcurrentQueue<Chunk> input(chunks.size());
    for (auto& chunk : chunks)
        if (!input.push(std::move(chunk)))
            throw std::runtime_error("Failed to push items to the input queue");
    input.setFinished();
    // One waiting chunk between stages bounds how many chunks of loaded images exist at once: a
    // fast loading stage has to wait for extraction.
    utils::ConcurrentQueue<BuilderPipeline::LoadCaptureResult> loaded(1);
    utils::ConcurrentQueue<BuilderPipeline::FeatureExtractionResult> extracted(1);
    utils::ConcurrentQueue<BuilderPipeline::BuildEdgesResult> built(1);

    BuilderPipeline::LoadCapturesTask loadTask{*this};
    // The second thresholdBatch is the number of captures left before the first renewal, so each
    // pass starts counting a full batch.
    BuilderPipeline::ExtractFeaturesTask extractTask{*this, thresholdBatch, thresholdBatch};

    // Declared before the executor, like the queues and tasks, so that it is destroyed after it.
    // The edge task holds references to this vector and to the matcher.
    std::vector<ThreadMatcher> threadMatchers;
    BuilderPipeline::BuildEdgesTask edgeTask{*this, featureMatcher, threadMatchers};

    utils::PipelineExecutor<decltype(input), decltype(loadTask), decltype(loaded), decltype(extractTask),
                            decltype(extracted), decltype(edgeTask), decltype(built)>
        executor({0, "", true}, input, loadTask, loaded, extractTask, extracted, edgeTask, built);

    BuilderPipeline::BuildEdgesResult result;
    // Runs on the thread that started the pass. Of the pass's code only this loop adds cameras and
    // edges to the graph, so the stages do not compete over them.
    while (built.pop(result)) {
        // A capture that could not be loaded is left out of the map with its reason, said in the
        // log and listed with the left-out images of the report: dropped without a word, the
        // photo would leave a hole in the map that nothing explains. Its node stays disabled,
        // without a camera.
        for (const auto& unloaded : result.unloaded) {
            CORV_LOG(corv::log::Warning) << "Leaving out " << joinedPaths(unloaded.files, ", ") << ": " << unloaded.reason;
            leaveOut(graph.leftOutImages, unloaded.files, unloaded.reason);
        }
        ProcessChunkStatus status = ProcessChunkStatus::ChunkAdded;
        // Holds when no capture of the chunk loaded; one loaded capture is enough for the chunk to
        // count as added, even if it has no edges.
        if (result.nodes.empty()) {
            // The reasons follow the line because a headless run shows its user this line only:
            // without them photos that cannot be decoded read the same as photos that do not
            // overlap, and the user cannot tell which files to replace.
            CORV_LOG(corv::log::Error) << "Aligning of images for chunk failed" << unloadedReasons(result.unloaded);
            status = ProcessChunkStatus::ChunkFailed;
        } else {
            addChunkResult(result);
        }
        // Cancelling does not leave the loop. It runs until pop returns false, so a result that
        // still arrives is added and reported as usual.
        if (!callback(status))
            executor.cancel();
    }
    executor.statisticsReport("GraphBuilder", corv::log::Info);
}

std::vector<GraphBuilderImpl::Chunk> GraphBuilderImpl::takeChunks(bool filterNadir)
{
    // Held for the whole preparation; the steps called here rely on it and take no lock on this
    // mutex themselves. The centre must come before the nodes, whose positions are relative to it,
    // and the nodes before the neighbour lists, which are computed from them.
    std::lock_guard lock(mutex);
    commitPendingCaptures(filterNadir);
    chooseFeatureLayers();
    updateGraphCenter();
    addCaptureNodes(true);
    buildNeighbourLists();
    // Fixed for the pass, so the loading threads can read it without locking the mutex that guards
    // the callback.
    thumbnailsWanted_ = static_cast<bool>(imagesLoadedCallback);

    std::vector<Chunk> chunks;
    // Cuts the queue in order: 10 captures with 4 threads give chunks of 4, 4 and 2.
    while (!pendingCaptures.empty()) {
        Chunk chunk;
        while (!pendingCaptures.empty() && chunk.size() < threadCount) {
            chunk.push_back(std::move(pendingCaptures.front()));
            pendingCaptures.pop_front();
        }
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

void GraphBuilderImpl::chooseFeatureLayers()
{
    // In the accurate workflow the first pending capture of each rig decides the layer; later
    // captures of the same rig are skipped.
    if (accurateWorkflow) {
        std::set<std::uint64_t> seen;
        for (const auto& capture : pendingCaptures) {
            if (!seen.insert(capture.rigId).second)
                continue;
            rig::Rig& rig = graph.rigManager.getRig(capture.rigId);
            // A rig aligned by an earlier pass keeps its layer: the rig's refusal of the change
            // would end every later pass of the run.
            if (!rig.isAligned())
                rig.setFeatureLayer(capture.layerIndex);
        }
        return;
    }
    // Rigs pick their feature band from the kinds that most rigs offer, so their features can match.
    std::vector<int> table;
    for (const image::BandType kind : image::preferredBandTypes)
        table.push_back(static_cast<int>(kind));
    std::vector<image::BandType> order;
    for (const int kind : featureBandOrder(table, graph.rigManager.rigs()))
        order.push_back(static_cast<image::BandType>(kind));
    // No rig offers a listed kind: the order would be empty, and a rig handed an empty order throws
    // and ends the run. The whole table still names a layer for every rig.
    if (order.empty())
        order = image::preferredBandTypes;
    for (auto& [rigId, rig] : graph.rigManager.rigs())
        if (!rig.isAligned())
            rig.setFeatureLayer(order);
}

void GraphBuilderImpl::updateGraphCenter()
{
    // The centre is chosen once, while it is exactly zero and the graph has no nodes. Moving it
    // later would leave existing nodes relative to another origin than new ones.
    if (!graph.center.isZero(0.0) || graph.graph.nodeCount() != 0 || pendingCaptures.empty())
        return;
    Eigen::Vector3d mean = Eigen::Vector3d::Zero();
    double n = 0.0;
    for (const auto& capture : pendingCaptures) {
        // A running mean keeps the intermediate values at the size of the coordinates instead of
        // building a large sum. Heights 100, 104 and 108 give 100, then 102, then 104.
        n += 1.0;
        const Eigen::Vector3d value(capture.projectedPosition.x(), capture.projectedPosition.y(), capture.height);
        mean += (value - mean) / n;
    }
    graph.center = mean;
    CORV_LOG(corv::log::Info) << "Setting graph center to: " << graph.center;
}

void GraphBuilderImpl::addCaptureNodes(bool withCameraModel)
{
    const Eigen::Quaterniond down = quaternionFromEulerAngles(std::numbers::pi, 0.0, 0.0);
    for (const auto& capture : pendingCaptures) {
        // A capture that already has a node from an earlier pass keeps it; a second node would
        // break the one-to-one map between captures and nodes.
        if (nodeIndexByCapture.count(capture.index))
            continue;
        graph::NodePayload node;
        node.position = Eigen::Vector3d(capture.projectedPosition.x(), capture.projectedPosition.y(), capture.height) -
                        graph.center;
        node.rotation = down;
        // The prior starts equal to the pose and keeps the initial value when the pose itself is
        // changed later.
        node.priorPosition = node.position;
        node.priorRotation = down;
        if (withCameraModel) {
            const rig::Rig& rig = checkedAt(std::as_const(graph.rigManager.rigs()), capture.rigId);
            // Points into the rig without owning anything, so the rig's camera list must stay in
            // place as long as the node refers to it.
            node.cameraModel = &rig.cameras().at(rig.referenceCameraIndex());
            // The node's image comes from the rig's reference camera: its sensor.
            node.sensorId = node.cameraModel->hash;
            node.referenceCameraId = node.cameraModel->hash;
        }
        nodeIndexByCapture[capture.index] = graph.graph.addNode(std::move(node)).id;
    }
}

void GraphBuilderImpl::buildNeighbourLists()
{
    std::vector<PlanarNode> planar;
    planar.reserve(graph.graph.nodeCount());
    // Includes the nodes of earlier passes, so new captures can be matched with old ones. The
    // address of the camera model serves as a plain number that is equal for nodes sharing a
    // model; a node without one gets 0.
    for (const auto& node : graph.graph.nodes())
        planar.push_back({node.position.x(), node.position.y(), reinterpret_cast<std::uintptr_t>(node.cameraModel)});
    const auto neighbours = computeNeighbours(planar, threadCount);
    std::map<std::uint64_t, std::uint64_t> captureByNode;
    // The search answers in node ids while captures list each other by capture index, so the ids
    // have to be translated back.
    invertMap(nodeIndexByCapture, captureByNode);
    for (auto& capture : pendingCaptures) {
        // Uses the node id as position in the result. This works as long as the graph lists its
        // nodes in id order without gaps, because the search sees them in list order.
        const auto& list = neighbours.at(checkedAt(nodeIndexByCapture, capture.index));
        capture.neighbours.reserve(capture.neighbours.size() + list.size());
        for (const std::uint64_t node : list)
            capture.neighbours.push_back(checkedAt(captureByNode, node));
    }
    symmetrizeNeighbourLists(pendingCaptures);
}

// Makes the relation mutual among the queued captures: if 3 lists 7, then 7 lists 3 afterwards.
// registerChunkNodes depends on it, since it matches a pair from the node with the higher id; a
// pair listed only by the other one would never be matched.
void symmetrizeNeighbourLists(CaptureQueue& captures)
{
    std::unordered_map<std::uint64_t, std::size_t> position;
    for (std::size_t i = 0; i < captures.size(); ++i)
        position.emplace(captures[i].index, i);
    for (std::size_t a = 0; a < captures.size(); ++a) {
        // Entries appended to a's own list while walking it are walked as well: they name
        // captures that already list a.
        for (std::size_t k = 0; k < captures[a].neighbours.size(); ++k) {
            // Neighbours from earlier passes are not in the queue and are skipped. Their nodes
            // exist already, so the new capture's own entry is enough.
            const auto found = position.find(captures[a].neighbours[k]);
            if (found == position.end())
                continue;
            auto& other = captures[found->second].neighbours;
            // The search keeps a capture from being listed twice, which would have the same pair
            // matched twice.
            if (std::find(other.begin(), other.end(), captures[a].index) == other.end())
                other.push_back(captures[a].index);
        }
    }
}

// The three inputs run in parallel, one entry per capture of the chunk. A failed capture adds no
// node, so the j-th node of the result belongs to the j-th camera that is not null, an order
// addChunkResult relies on.
GraphBuilderImpl::BuilderPipeline::FeatureExtractionResult GraphBuilderImpl::registerChunkNodes(
    const std::vector<std::unique_ptr<geocamera::GeolocatedCamera>>& cameras, const Chunk& captures,
    std::vector<std::vector<features::Feature>> features)
{
    BuilderPipeline::FeatureExtractionResult result;
    for (std::size_t i = 0; i < captures.size(); ++i) {
        const auto& camera = cameras[i];
        if (!camera) {
            result.unloaded.push_back({captures[i].imagePaths(), unloadedReason(captures[i])});
            continue;
        }
        const std::uint64_t t = checkedAt(nodeIndexByCapture, captures[i].index);
        auto& node = graph.graph.node(t);
        // The image centre is used because extractFeatures has moved the features into an ideal
        // image centred there. A capture of 4000 by 3000 pixels gets (2000, 1500).
        node.principalPoint = {static_cast<float>(camera->cols() * 0.5), static_cast<float>(camera->rows() * 0.5)};
        node.focalLength = static_cast<float>(camera->focalLength());
        node.features = std::move(features[i]);
        node.enabled = true;
        if (const auto accuracy = camera->gpsAccuracy())
            node.gpsAccuracy = *accuracy;
        result.nodes.push_back(t);
        std::vector<std::uint64_t> candidates;
        // Keeping only lower ids matches each pair once, from its later node. Ids are given out in
        // queue order and chunks pass the stages in that order, so the earlier node has already
        // been registered, in a previous chunk or in this one.
        for (const std::uint64_t neighbour : captures[i].neighbours) {
            const std::uint64_t u = checkedAt(nodeIndexByCapture, neighbour);
            if (u < t)
                candidates.push_back(u);
        }
        // Added even when empty, so that candidates stay in step with the nodes.
        result.candidates.push_back(std::move(candidates));
    }
    return result;
}

// Estimates the relation from the node to each candidate and keeps the pairs for which one is
// found. The node is the first image of every pair, which fixes the direction that addChunkResult
// compares with the stored edge. It runs on several threads at once and must not change the graph.
template <class Matcher>
std::vector<EdgeCandidate> GraphBuilderImpl::buildNodeEdges(Matcher& matcher, std::uint64_t node,
                                                            const std::vector<std::uint64_t>& candidates) const
{
    const auto relationNode = [this](std::uint64_t index) {
        const auto& payload = graph.graph.node(index);
        RelationNode relation;
        // Points into the graph's node instead of copying the features, so they must not change
        // until matching has ended.
        relation.features = &payload.features;
        relation.focalLength = payload.focalLength;
        // The principal point doubles as half the image size, which holds because
        // registerChunkNodes places it at the centre.
        relation.halfWidth = payload.principalPoint.x();
        relation.halfHeight = payload.principalPoint.y();
        return relation;
    };
    std::vector<EdgeCandidate> edges;
    const RelationNode a = relationNode(node);
    RelationMatcher relationMatcher{matcher};
    for (const std::uint64_t other : candidates) {
        PairRelation relation;
        if (!estimatePairRelation(relationMatcher, a, relationNode(other), relation))
            continue;
        edges.push_back({other, relation.homography, std::move(relation.inlierMatches), std::move(relation.matches)});
    }
    return edges;
}

void GraphBuilderImpl::addChunkResult(BuilderPipeline::BuildEdgesResult& result)
{
    auto& edges = graph.graph;
    std::size_t next = 0;
    for (std::size_t j = 0; j < result.nodes.size(); ++j) {
        const std::uint64_t node = result.nodes[j];
        // Steps over the slots of failed loads. With cameras A, null, C and nodes 4 and 6, node 4
        // gets A and node 6 gets C.
        while (next < result.cameras.size() && !result.cameras[next])
            ++next;
        // Every node of a chunk result comes from one loaded capture; a result with fewer would
        // read past the end of its cameras. Said as a programming error instead.
        if (next == result.cameras.size())
            throw std::logic_error("chunk result without a loaded capture for node " + std::to_string(node));
        const auto entry = graph.geolocatedCameras.emplace(node, std::move(result.cameras[next++])).first;
        const geocamera::GeolocatedCamera& camera = *entry->second;
        // The camera must be in the map first, because the call looks up the cameras it releases
        // and may pick this very one. A negative size counts as 0, as it would turn into a huge
        // number in the unsigned type.
        limitMemoryUsage(node, static_cast<std::uint64_t>(std::max<std::int64_t>(camera.memoryKiB(), 0)));
        CORV_LOG(corv::log::Notice) << "Image(s) loaded with id " << node << " : " << joinedPaths(camera.fileNames(), " ");

        NewNode added{node, {}};
        for (auto& candidate : result.edges[j]) {
            const std::uint64_t id = edges.findOrAddEdge(node, candidate.otherNode);
            // The edge may already exist with its ends the other way round. The flag is true when
            // the stored edge does not start at this node, so that the merge knows the measurement
            // runs against the edge's direction.
            edges.edge(id).merge(measurementOf(candidate), edges.edge(id).first != node);
            added.edges.push_back(id);
        }
        graph.newNodes.push_back(std::move(added));
    }

    if (!graph.geolocatedCameras.empty()) {
        const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(graph.geolocatedCameras.begin()->second->memoryKiB(), 0));
        // Worked out in MB, three images per thread plus 4096. With 8 threads and 48000 kB per
        // camera that is 1125 + 4096 = 5221 MB; with 16000 MB available, 10779 MB are left, or
        // 11037696 kB.
        const std::uint64_t reserve = (threadCount * size * 3) / 1024 + 4096;
        const std::uint64_t available = utils::availableMemory();
        // The comparison comes first because the unsigned subtraction would wrap to a huge limit.
        // A limit of 0 makes limitMemoryUsage release each camera's images as soon as it is added.
        std::uint64_t limit = available > reserve ? (available - reserve) * 1024 : 0;
        // A run given "max_mem_mb" keeps to it: without the ceiling a run given 2400 MB raised its
        // limit after the first photos to all free memory less 4 GB and kept that many photos loaded.
        if (const std::uint64_t ceiling = memoryCeilingKb_; ceiling != 0) limit = std::min(limit, ceiling);
        memoryLimitKb = limit;
        CORV_LOG(corv::log::Debug) << "Setting limit of memory to use to: " << memoryLimitKb << " kB";
    }

    ImagesLoadedCallback callback;
    {
        // Copied so that the callback runs without the mutex and may call methods of the builder
        // that lock it.
        std::lock_guard lock(mutex);
        callback = imagesLoadedCallback;
    }
    if (!callback)
        return;
    for (const std::uint64_t node : result.nodes) {
        const auto& camera = *checkedAt(graph.geolocatedCameras, node);
        // Prefers the thumbnail and falls back to the reference image. The pointer stays null if
        // the camera has neither, so the callback has to accept a null image.
        const image::ImageBase* image = camera.thumbnail();
        if (!image && !camera.images().empty())
            image = &camera.referenceImage();
        callback(camera.captureId(), image, camera.location());
    }
}

void GraphBuilderImpl::limitMemoryUsage(std::uint64_t node, std::uint64_t memoryKb)
{
    graph.loadedOrder.push_back(node);
    graph.loadedMemoryKb += memoryKb;
    const std::uint64_t limit = memoryLimitKb;
    // Releases the images of the longest-held cameras first. Reaching the limit already counts as
    // exceeding it, so with a limit of 0 even the camera just added is released. Each round
    // removes one entry from the list, so the loop ends.
    while (graph.loadedMemoryKb >= limit && !graph.loadedOrder.empty()) {
        // With a limit of 0 the release is the normal course for every capture, so it is not
        // logged.
        if (limit != 0)
            CORV_LOG(corv::log::Info) << "Limiting memory usage. Current: " << graph.loadedMemoryKb << " kB used";
        const std::uint64_t oldest = graph.loadedOrder.front();
        graph.loadedOrder.pop_front();
        auto& camera = *checkedAt(graph.geolocatedCameras, oldest);
        camera.releaseImages();
        const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(camera.memoryKiB(), 0));
        // Capped at the current total, since the unsigned subtraction would otherwise wrap around
        // and the limit would look exceeded from then on.
        graph.loadedMemoryKb -= std::min(size, graph.loadedMemoryKb);
    }
}

// ---- per capture ----

std::int32_t imageKindOf(std::int32_t filePixelType)
{
    // Codes 1 and 2 both load as 16-bit unsigned; an unknown code throws, as there is no kind to
    // load it as.
    switch (filePixelType) {
    case 0: return image::UInt8;
    case 1:
    case 2: return image::UInt16;
    case 3: return image::Float32;
    default: throw std::runtime_error("invalid pixelType");
    }
}

// Runs on several threads at once. A camera that cannot be created gives null and the chunk goes
// on without it, whereas a capture without images or with an unknown pixel type throws, which
// runInParallel passes on to the loading stage.
std::unique_ptr<geocamera::GeolocatedCamera> GraphBuilderImpl::loadCapture(const Capture& capture)
{
    const auto paths = capture.imagePaths();
    CORV_LOG(corv::log::Info) << "Loading file(s) " << joinedPaths(paths, " ");
    // A capture without images has no first pixel type: reading it would read past the list.
    if (capture.images().empty())
        throw std::runtime_error("invalid pixelType");
    // The first image decides the kind for the whole capture.
    const std::int32_t kind = imageKindOf(capture.images().front().description.pixelType);
    const bool withImages = !nodesOnly;
    // Thumbnails are asked for only if images are loaded and an images-loaded callback was set
    // when the pass began.
    const geocamera::LoadOptions options{withImages && thumbnailsWanted_, true, false, withImages};
    auto camera = geocamera::createGeolocatedCamera(graph.rigManager, capture.capture, capture.bands, kind,
                                                    capture.rigId, options);
    if (!camera) {
        CORV_LOG(corv::log::Warning) << "Could not load capture with images: " << joinedPaths(paths, ", ");
        return nullptr;
    }
    if (const auto accuracy = camera->gpsAccuracy())
        CORV_LOG(corv::log::Info) << "GPS accuracy: " << *accuracy;
    return camera;
}

std::vector<features::Feature> GraphBuilderImpl::extractFeatures(const geocamera::GeolocatedCamera* camera)
{
    // A failed load or a capture without images returns before the threshold sum is touched, so it
    // does not distort the mean.
    if (!camera || camera->images().empty())
        return {};
    const rig::Rig& rig = graph.rigManager.getRig(camera->rigId());
    // The layer chosen for the rig comes first, so that captures of one rig use the same band; the
    // camera's reference image is the fallback.
    const std::uint64_t layer = rig.featureLayer().value_or(camera->referenceCameraIndex());
    if (layer >= camera->images().size() || !camera->images()[layer])
        return {};
    float threshold = 0.0f;
    {
        // The lock covers the copy alone, so extractions can run side by side. The value does not
        // change under them, because it is renewed between batches.
        std::lock_guard lock(thresholdMutex);
        threshold = featureThreshold;
    }
    std::vector<features::Feature> features;
    // Goes in as the current threshold; the value the extraction leaves in it is averaged over the
    // batch to form the next one.
    float hint = threshold;
    features::extractFeatures(*camera->images()[layer], image::preferredBandTypes, threshold, features, hint,
                              featureSettings);

    // Into the capture's ideal pinhole image; a position the lens cannot unproject stays.
    const auto& lens = camera->cameras().at(layer);
    const Eigen::Matrix3d toFused = lens.homography.inverse();
    const double focal = camera->focalLength();
    const Eigen::Vector2d centre(camera->cols() * 0.5, camera->rows() * 0.5);
    for (auto& feature : features) {
        Eigen::Vector3d bearing;
        if (!cameralens::pixelToBearing(static_cast<int>(lens.kind), lens.internals, Eigen::Vector2d(feature.x, feature.y),
                                        bearing))
            continue;
        const Eigen::Vector3d direction = toFused * bearing;
        // Dividing by z projects the direction onto the image plane. With focal length 3000,
        // centre 2000 and direction (0.1, 0, 1), x becomes 0.1 * 3000 + 2000 = 2300. Focal length
        // and centre are those registerChunkNodes stores in the node, so features and node
        // describe the same image.
        feature.x = static_cast<float>(direction.x() / direction.z() * focal + centre.x());
        feature.y = static_cast<float>(direction.y() / direction.z() * focal + centre.y());
    }

    {
        // Several extractions of a batch add to the sum at the same time; sum and count change
        // under one lock so that the mean fits both.
        std::lock_guard lock(thresholdMutex);
        thresholdSum += hint;
        thresholdCount += 1;
        CORV_LOG(corv::log::Info) << "Divisor: " << thresholdCount << " incrementalThreshold: " << thresholdSum;
    }
    CORV_LOG(corv::log::Info) << "Extracted " << features.size() << " features.";
    return features;
}

kwarel::cameracreation::MetadataCallback GraphBuilderImpl::makeMetadataCallback()
{
    // The callback keeps a pointer to this builder, so the builder has to outlive whatever holds
    // it.
    return [this](const kwarel::ioimage::ImagePath& path, std::uint64_t imageId,
                  const kwarel::ioimage::ImageProperties& properties, const kwarel::ioimage::metadata::ExifView& view,
                  const kwarel::ioimage::readers::MetadataReader&) {
        ImageMetadataEntry entry{path, properties, {}};
        try {
            kwarel::radiometry::ImageInfo info;
            info.pixelType = static_cast<std::int32_t>(properties.pixelType);
            info.width = properties.width;
            info.height = properties.height;
            // A negative channel count becomes 0 before the conversion to unsigned, which would
            // otherwise make it huge.
            info.bandCount = static_cast<std::uint64_t>(std::max<std::int64_t>(properties.channels, 0));
            entry.sensorInfo = kwarel::radiometry::optical::readSensorInfo(view, info, [&](const std::string& message) {
                CORV_LOG(corv::log::Warning) << "Error in metadata of " << path.path << ": " << message
                                             << ". The value is ignored.";
            });
        } catch (const std::exception& e) {
            // The failure stays with this file: its entry is still stored below, without the
            // sensor information.
            CORV_LOG(corv::log::Warning) << "Reading radiometry-related metadata for file " << path.path
                                         << " failed: " << e.what();
        }
        // Locked only for the insertion, so the metadata of several images can be read at the same
        // time. For an image id that is already present the first entry stays and the new one is
        // dropped.
        std::lock_guard lock(metadataMutex);
        imageMetadata.emplace(imageId, std::move(entry));
    };
}

} // namespace corv::pipeline
