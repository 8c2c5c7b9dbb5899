/*
 * Runs the GPU attempt of the orthomosaic composition, from the choice of device to the written
 * tiles. Control enters through the gpuStitchingProcessing overload at the end, which packs its
 * arguments into GpuStitchingInputs and launches either the override pipeline or gpuProcessingRun.
 * That pipeline turns the runtime ground and pixel type back into template arguments and calls the
 * first overload, where the context, the GPU object and the output writers live. Tiles are
 * submitted once, then fetched, optionally blended on the CPU, masked and written one at a time.
 * Failures of the pipeline object, writing, cancelling and device steps come back as a status,
 * while unusable input throws.
 */
#include "stitching/gpuStitchingProcessing.h"

#include "stitching/Blender.h"
#include "stitching/GpuStitching.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/colorCorrection.h"
#include "stitching/cpuStitchingProcessing.h"
#include "stitching/elevationWriter.h"

#include "gpuPipelineOverride.h"

#include "imageio/TiffWriter.h"
#include "image/ValidityMasks.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace corv::stitching {

namespace {

// Levels above 5 are refused whatever the configured level is: with a log level of 7, level 5 logs
// and level 6 does not.
bool logs(int level) { return level <= 5 && level <= utils::logLevel(); }

// Initializes the run's Vulkan context: the standard choice (first discrete, else first integrated
// device; known-bad devices skipped for occlusion windows above 1), or the tests' software device.
void initializeContext(vulkan::VulkanBase& context, const GpuStitchingOptions& options, std::string* deviceName)
{
    try {
        const vulkan::QueueCounts queues{1, 0, 0};
        // A selector that is set replaces the whole standard choice, so neither the preference for
        // discrete devices nor the occlusion window size has a say then.
        if (const auto& selector = gpuDeviceSelectorOverride()) {
            vulkan::VulkanBaseSetup::initialize(context, queues, selector);
        } else {
            context.initialize(queues, vulkan::PreferDiscrete,
                               static_cast<std::uint32_t>(options.occlusionWindowSize) > 1u);
        }
    } catch (...) {
        // The name is handed out on failure too, so the caller can tell which device the attempt
        // stopped on; the exception then goes on unchanged.
        if (deviceName != nullptr) *deviceName = std::string(context.deviceName());
        throw;
    }
    if (deviceName != nullptr) *deviceName = std::string(context.deviceName());
}

// Deghosting runs on the device only with enough input attachments and their dynamic indexing.
void checkDeghosting(const vulkan::VulkanBase& context, const BlenderParameters& blender, GpuStitchingOptions& options)
{
    // For the other blender types the blendOnCpu value that came with the options stays as it is.
    if (blender.blenderType != BlenderType::NadirsRobust)
        return;
    // The deghosting shader reads each of its 15 ranks' image and weight as input attachments: 30,
    // whatever the blender's own rank count. Compared with the rank count, a device offering 15 to
    // 29 would be given the GPU blending, and every tile's blending would fail there.
    constexpr std::uint64_t kDeghostShaderAttachments = 2 * 15;
    const std::uint32_t available = context.maxInputAttachments();
    const std::uint64_t needed = kDeghostShaderAttachments;
    // The comparison replaces the incoming value. With 16 attachments available 16 < 30 holds and
    // the CPU blends; with 30 the GPU keeps the work unless the indexing feature below is absent.
    options.blendOnCpu = available < needed;
    if (options.blendOnCpu) {
        CORV_LOG(log::Warning) << "GPU deghosting requires " << needed
                               << " shader input attachments but a max of " << available
                               << " is supported. Blending will be done on the CPU.";
    } else if (!context.inputAttachmentArrayIndexing()) {
        // The deghosting shader indexes its input attachments dynamically; on a device without
        // that feature every tile's blending would fail and the user would get no orthomosaic.
        options.blendOnCpu = true;
    }
}

// The GPU memory budget and the executors are sized by the thread count; a "max_threads" of 0
// would size them for no thread at all.
std::uint64_t atLeastOneThread(std::size_t maxThreads) { return std::max<std::uint64_t>(maxThreads, 1); }

// Status 5 of a run whose GPU context could not be made (the DSM form without a GPU DSM loader).
GpuProcessingResult pipelineNotCreated(int failureLogLevel)
{
    const std::string message = "GPU stitching pipline object could not be created";
    // The log level decides about the log line alone; the message is part of the returned result
    // in either case.
    if (logs(failureLogLevel))
        CORV_LOG(failureLogLevel) << message;
    return {Status::GpuFailed, message};
}

} // namespace

// The DSM form leaves its tile source parameter unused: the heights reach the device through
// options.gpuDsmLoader, which is why an empty loader ends here. The null return is turned into a
// GpuFailed result by the run.
std::unique_ptr<GpuStitching> makeGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                               const TileCameraLists& tileCameras,
                                               const std::vector<Eigen::Vector2d>& verticalCentres,
                                               bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                               const DsmTileSource&, int failureLogLevel,
                                               const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                                               std::size_t maxThreads, const BlenderParameters& blenderParameters,
                                               bool fillOcclusionHoles, const std::string& debugTilesPath,
                                               vulkan::VulkanBase& context)
{
    if (!options.gpuDsmLoader) {
        CORV_LOG(log::Error) << "DSM loader for GPU not valid";
        return nullptr;
    }
    return createGpuStitching(cameras, tiler, tileCameras, verticalCentres, verticalCentre, oblique, colorBalance,
                              radiometry, atLeastOneThread(maxThreads), blenderParameters, failureLogLevel,
                              debugTilesPath, context, options, fillOcclusionHoles);
}

// The mesh form passes the ground model itself, so it needs no loader and makes no check of one.
// The flag for filling occlusion holes is accepted to keep both signatures alike and is not used.
std::unique_ptr<GpuStitching> makeGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                               const TileCameraLists& tileCameras,
                                               const std::vector<Eigen::Vector2d>& verticalCentres,
                                               bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                               const surface::Mesh& groundModel, int failureLogLevel,
                                               const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                                               std::size_t maxThreads, const BlenderParameters& blenderParameters,
                                               bool, const std::string& debugTilesPath, vulkan::VulkanBase& context)
{
    return createGpuStitching(cameras, tiler, tileCameras, verticalCentres, verticalCentre, oblique, colorBalance,
                              radiometry, atLeastOneThread(maxThreads), blenderParameters, failureLogLevel,
                              debugTilesPath, context, options, groundModel);
}

// The device run for one pixel type and one kind of ground. It works on its own copy of the
// options, because checkDeghosting may switch blendOnCpu, and both the GPU object and the result
// loop must see the same decision.
template <class T, class Ground>
GpuProcessingResult gpuStitchingProcessing(
    const CameraMap& cameras, const typename GroundSourceOf<Ground>::type& groundModel,
    const RadiometryWrapper* radiometry, double gsd, double elevationGsdLimit, const Tiler& tiler,
    const GpuColorBalance& colorBalance, const TileCameraLists& tileCameras,
    const std::vector<Eigen::Vector2d>& verticalCentres, bool verticalCentre, bool oblique,
    BlenderParameters& blenderParameters, const ProgressFunction& progress, std::size_t maxThreads,
    bool fillOcclusionHoles, const std::string& outputPath, const std::string& elevationPath,
    const std::string& debugTilesPath, const TileCallback& tileCallback, int failureLogLevel,
    GpuStitchingOptions options, const std::vector<std::string>& bandTexts, double* coverage,
    std::string* deviceName, PanSharpener& panSharpener)
{
    CORV_LOG(log::Notice) << "Processing " << tiler.tileCount() << " tile(s)";
    // The callback receives the finished share of the tiles, and a false answer from it cancels
    // the run.
    const auto stepProgress = stepCallback(progress, 4, 0.0f, 1.0f);
    const double elevationGsd = elevationGsdFor(gsd, elevationGsdLimit, tiler.rows(), tiler.cols());
    CORV_LOG(log::Notice) << "Elevation model gsd: " << elevationGsd;

    // Both writers start empty and are passed by reference to each writeResultTile call. A run
    // whose tiles were all empty leaves orthoWriter null, hence the test before the final flush.
    std::unique_ptr<imageio::GeoTiffWriter> orthoWriter;
    std::unique_ptr<imageio::GeoTiffWriter> overviewWriter;
    // The scale passed is the ratio of the two pixel sizes: an ortho gsd of 0.05 with an elevation
    // gsd of 0.20 gives 0.25.
    ElevationWriter elevationWriter(elevationPath, tiler, GroundSource(&groundModel), gsd / elevationGsd,
                                    blenderParameters.writeBlockyTiff);
    TileOutputFiles outputFiles;
    vulkan::VulkanBase context(options.minFreeGpuMemoryMb);
    // The context has to be initialized before checkDeghosting asks it for device limits, and
    // blendOnCpu has to be settled before makeGpuStitching receives the options.
    initializeContext(context, options, deviceName);
    checkDeghosting(context, blenderParameters, options);
    // An empty table that takes the place of the gains when the blender type is Nadirs.
    const GpuColorBalance noBalance;

    // released before the context it runs on
    std::unique_ptr<GpuStitching> gpu = makeGpuStitching(
        cameras, tiler, tileCameras, verticalCentres, verticalCentre, oblique,
        blenderParameters.blenderType == BlenderType::Nadirs ? noBalance : colorBalance, groundModel,
        failureLogLevel, options, radiometry, maxThreads, blenderParameters, fillOcclusionHoles, debugTilesPath,
        context);
    if (!gpu)
        return pipelineNotCreated(failureLogLevel);
    // All work is queued before the first result is asked for; the loop below takes the results as
    // they are delivered.
    gpu->submitTiles();

    std::unique_ptr<image::ImageBase> image;
    vulkan::TileResults results;
    std::uint64_t tileIndex = 0;
    // Counts the pixels above the alpha threshold over the processed tiles. At the end it is
    // divided by the raster size and added to the caller's value: 5000 valid pixels in a raster of
    // 100 x 200 add 0.25.
    std::uint64_t validPixels = 0;
    std::uint64_t count = 0;
    // Progress is measured against the number of tile camera lists: with 4 lists, the third result
    // reports 0.75.
    const float denominator = static_cast<float>(tileCameras.size());
    // The end of the results does not say whether the run succeeded, which is why the failure
    // flags are looked at after the loop.
    while (gpu->nextResult(image, results, tileIndex, outputFiles)) {
        // Empty tiles are counted although they skip the progress call below, so the next tile
        // with content reports a share that includes them.
        ++count;
        // A missing image means an empty tile only when the device blends. With CPU blending the
        // slot gets its image from blendTileOnCpu, so its state here says nothing yet.
        if (!options.blendOnCpu && !image) {
            CORV_LOG(log::Info) << "Empty tile " << tileIndex;
            continue;
        }
        // The position comes from the index delivered with the result, not from the running count,
        // so the loop does not depend on the order of delivery.
        const Tiler::TileInfo tile = tiler.tileInfo(tileIndex);
        if (options.blendOnCpu)
            blendTileOnCpu<T>(image, results, cameras, blenderParameters, tile, maxThreads, gsd);
        // A slot the CPU blender left empty would be dereferenced below; it is refused as a tile of
        // no pixel type.
        if (!image || image->pixelType() != image::pixelTypeOf<T>())
            throw image::BadImageCast(image ? image->pixelType() : -1, image::pixelTypeOf<T>());
        // The cast is valid because the check above has compared the image's pixel type with T.
        auto& typed = static_cast<image::Image<T>&>(*image);
        // One mask serves both the elevation tile and the coverage count, so the two agree on
        // which pixels are valid.
        const image::MaskMatrix mask = image::bandThresholdMask(typed, static_cast<float>(image::alphaThresholdOf<T>()));
        elevationWriter.writeTile(tile, mask);
        // The entries are widened before summing, since Eigen sums in the matrix's own 8-bit type:
        // 300 valid pixels would otherwise wrap to 44.
        validPixels += static_cast<std::uint64_t>(mask.template cast<std::uint64_t>().sum());
        const int written = writeResultTile(outputPath, typed, tiler, tileIndex, true, orthoWriter, overviewWriter,
                                            outputFiles, panSharpener, cameras, tileCallback, blenderParameters,
                                            bandTexts);
        if (written != static_cast<int>(Status::Success)) {
            // The remaining work is told to stop and is waited for before the return destroys the
            // writers and the context. The caller's coverage stays unchanged on this path, and no
            // VRT files are written.
            gpu->cancel();
            gpu->wait();
            return {Status::WriteFailed, {}};
        }
        if (!stepProgress(static_cast<float>(count) / denominator)) {
            // A cancelled run winds down in the same order as a failed write; the tile just
            // written stays written.
            gpu->cancel();
            gpu->wait();
            return {Status::Cancelled, {}};
        }
    }
    gpu->wait();
    // Both flags are read after the wait, when no step can still change them. Tiles that were
    // written before the failure do not turn the result into a success.
    if (gpu->stepFailed() || gpu->stepThrew()) {
        if (logs(failureLogLevel))
            CORV_LOG(failureLogLevel) << "GPU pipeline execution failed: " << gpu->pipelineError();
        return {Status::GpuFailed, gpu->pipelineError()};
    }
    // Reached only when every step finished, so the VRT files are not made for a failed or
    // cancelled run.
    writeGpuRunVrts(outputFiles, debugTilesPath);
    // An empty raster adds nothing: the fraction would be 0 / 0 and make the coverage NaN.
    if (coverage != nullptr && tiler.rows() > 0 && tiler.cols() > 0)
        *coverage += static_cast<double>(validPixels) / static_cast<double>(tiler.rows() * tiler.cols());
    // Without a writer there is nothing to flush, and a run with only empty tiles ends in success.
    if (orthoWriter && !orthoWriter->flush(true, true))
        return {Status::WriteFailed, {}};
    return {Status::Success, {}};
}

// Blends one tile's device layers on the host. The layer images are moved out of results, so a
// tile can be blended once. The list, size and blender checks run before that move and leave
// results and slot untouched when they throw.
template <class T>
void blendTileOnCpu(std::unique_ptr<image::ImageBase>& slot, vulkan::TileResults& results, const CameraMap& cameras,
                    const BlenderParameters& blender, const Tiler::TileInfo& tile, std::size_t maxThreads, double gsd)
{
    if (blender.blenderType != BlenderType::NadirsRobust)
        throw std::logic_error("CPU blending not implemented for blender type " +
                               blenderTypeName(static_cast<int>(blender.blenderType)));
    // Input the device never delivers, refused before anything changes: the first camera's bands,
    // the first mapping and the weight plane of every layer are read below, past the end of an
    // empty list.
    if (cameras.empty() || results.nearestMaps.empty() || results.nearestImages.empty())
        throw std::logic_error("CPU blending needs cameras, a mapping and layer images");
    // Surplus weight planes are accepted: 3 layers pass with 4 planes and are refused with 2.
    if (results.blendWeights.size() < results.nearestImages.size())
        throw std::logic_error("CPU blending needs a weight plane per layer image");
    // Only the first mapping is used; it decides at the end which output pixels count as covered.
    const auto& mapping = results.nearestMaps.front();
    const auto fits = [&](std::int64_t rows, std::int64_t cols) { return rows == tile.rows && cols == tile.cols; };
    // a layer or weight plane of another size would be read past its end by the blender;
    // the mapping is only read for the mask below, where applyMask refuses a wrong size itself
    for (const auto& layer : results.nearestImages)
        if (!layer || !fits(layer->rows(), layer->cols()))
            throw std::logic_error("CPU blending: a layer image is not of the tile's size");
    // Every plane is checked, including those beyond the number of layers, because the whole list
    // is handed to the blender.
    for (const auto& weights : results.blendWeights)
        if (!fits(weights.rows(), weights.cols()))
            throw std::logic_error("CPU blending: a weight plane is not of the tile's size");

    std::vector<image::Image<T>> layers;
    layers.reserve(results.nearestImages.size());
    for (auto& layer : results.nearestImages) {
        // The type is checked ahead of the cast, which would otherwise read the pixels as another
        // type. The slot has not been replaced yet when this throws.
        if (layer->pixelType() != image::pixelTypeOf<T>())
            throw image::BadImageCast(layer->pixelType(), image::pixelTypeOf<T>());
        // Moving spares a copy of each layer's pixels; the pointers stay in results.nearestImages,
        // but their images are no longer usable as input.
        layers.push_back(std::move(static_cast<image::Image<T>&>(*layer)));
    }
    // The first camera in the map stands for all: its bands set the band count and the band
    // descriptions of the output.
    const auto& bands = cameras.begin()->second->bands();
    // Any image the slot held is released here. The reference on the next line must be taken after
    // this, and its cast holds because the object has just been made as Image<T>.
    slot = std::make_unique<image::Image<T>>();
    auto& output = static_cast<image::Image<T>&>(*slot);
    output.resize(bands.size(), tile.rows, tile.cols, true);
    output.setBandInfos(bands);
    {
        // A "max_threads" of 0 would hand the robust blend no thread to process the rows.
        auto blend = createBlender<T>(blender, tile.rows, tile.cols, std::max<std::size_t>(maxThreads, 1), gsd);
        // The blend call has no parameter for the weights, so they must be in place before it. The
        // surrounding block releases the blender before the mask is applied.
        blend->weightPlanes() = results.blendWeights;
        blend->blend(layers, output);
    }
    // Negative mapping entries mark pixels without a source and 0 is a valid entry: the values -1,
    // 0 and 7 become the mask values 0, 1 and 1.
    const image::MaskMatrix mask = (mapping.array() >= 0).template cast<std::uint8_t>();
    // A refused mask is logged and does not throw, so the caller goes on with the unmasked tile.
    if (!output.applyMask(mask, false))
        CORV_LOG(log::Error) << "Wrong image mask";
}

// Builds a table indexed by camera id, each entry holding one column of coefficients per band,
// with the exposure factors already multiplied in. The ids may come in any order.
GpuColorBalance gpuColorBalance(const std::vector<colorbalance::BandColorCorrection>& corrections)
{
    GpuColorBalance balance;
    for (const auto& camera : colorbalance::perCameraCoefficients(corrections)) {
        // The table grows to the highest id seen, leaving gaps empty: ids 2 and 5 give six
        // entries, of which 0, 1, 3 and 4 are filled in by the last loop.
        if (balance.size() <= camera.cameraId) balance.resize(camera.cameraId + 1);
        Eigen::MatrixXd gains = camera.coefficients;
        // The factor scales the whole column, so a coefficient of 0.5 with a factor of 1.2 becomes
        // 0.6. Bands beyond the list of factors are multiplied by 1.0 and keep their values.
        for (Eigen::Index b = 0; b < gains.cols(); ++b)
            gains.col(b) *= std::size_t(b) < camera.exposureFactors.size() ? camera.exposureFactors[std::size_t(b)] : 1.0;
        balance[camera.cameraId] = std::move(gains);
    }
    // cameras without gains keep their values (identity columns)
    for (auto& entry : balance)
        if (entry.size() == 0) {
            // There is one column per band correction. The 1 in the first row and zeros in the
            // other five make the identity; without corrections the matrix has no columns.
            entry = Eigen::MatrixXd::Zero(6, corrections.empty() ? 0 : Eigen::Index(corrections.size()));
            entry.row(0).setOnes();
        }
    return balance;
}

// Adapts the occlusion checker's loader, which fills a matrix of its own size, to the GPU side,
// which hands in a view of fixed size to be written in place.
GpuDsmLoader gpuDsmLoaderOf(MultiTileOcclusionChecker::DsmLoader loader)
{
    // An empty loader must stay empty: wrapped in the lambda it would look valid and pass the
    // tests for a missing loader.
    if (!loader) return {};
    return [loader = std::move(loader)](int column, int row, vulkan::HeightView out) {
        // Negative tile positions are answered as not loaded without asking the loader.
        if (column < 0 || row < 0) return false;
        MultiTileOcclusionChecker::Heights heights;
        // On failure the view keeps its former content, so the caller has to go by the return
        // value.
        if (!loader(column, row, heights)) return false;
        // The view is cleared first, so that cells the loaded tile does not reach read as having
        // no height instead of keeping old values.
        out.setConstant(std::numeric_limits<float>::quiet_NaN());
        // Only the common part is copied. A view of 512 x 512 with 500 x 520 loaded heights takes
        // 500 rows and 512 columns, and its last 12 rows stay NaN.
        const Eigen::Index rows = std::min(out.rows(), heights.rows()), cols = std::min(out.cols(), heights.cols());
        out.topLeftCorner(rows, cols) = heights.topLeftCorner(rows, cols);
        return true;
    };
}

// The program's own pipeline. It ignores the prepared tables and computes its gain table from the
// corrections in the inputs instead.
GpuPipelineRun gpuProcessingRun()
{
    return [](const GpuStitchingInputs& inputs, const GpuStitchingTables&) {
        const GpuColorBalance colorBalance = gpuColorBalance(inputs.corrections);
        // A copy, because the run takes the blender parameters by mutable reference while the
        // inputs are const.
        BlenderParameters blender = inputs.blenderParams;
        return std::visit(
            [&](auto ground) -> GpuProcessingResult {
                // The ground is a variant of pointers, so an alternative can be selected and still
                // be null; it is dereferenced in the call below.
                if (ground == nullptr) throw std::logic_error("The GPU stitching needs the composition's ground");
                using Source = std::remove_const_t<std::remove_pointer_t<decltype(ground)>>;
                using Ground = std::conditional_t<std::is_same_v<Source, DsmTileSource>, DsmGroundModel, MeshGroundModel>;
                // The argument's value is unused; its type alone carries the pixel type into the
                // template call.
                const auto run = [&](auto pixel) {
                    using T = decltype(pixel);
                    return gpuStitchingProcessing<T, Ground>(
                        inputs.cameras, *ground, inputs.radiometryWrapper, inputs.orthoGsd, inputs.elevationGsd,
                        *inputs.tiler, colorBalance, inputs.tileCameras, inputs.verticalCentres, inputs.verticalCenter,
                        inputs.axialFinder, blender, inputs.progress, static_cast<std::size_t>(inputs.threads),
                        inputs.fillOcclusionHoles, inputs.orthoPath, inputs.elevationPath, inputs.debugTilesPath,
                        inputs.tileCallback, inputs.failureLogLevel, inputs.gpuOptions, inputs.bandLabels,
                        inputs.coverage, inputs.deviceName, inputs.panSharpener);
                };
                // Any pixel type other than the three listed is run as float.
                switch (inputs.pixelType) {
                case image::UInt8: return run(std::uint8_t{});
                case image::UInt16: return run(std::uint16_t{});
                case image::Int32: return run(std::int32_t{});
                default: return run(float{});
                }
            },
            inputs.ground);
    };
}

namespace {

// Shared by both ground forms: refuses a launch without a pipeline, then sizes both tables by the
// number of cameras and hands them over with the inputs.
GpuStitchingResult runGpuStitching(const GpuStitchingInputs& inputs, const GpuLaunch& launch)
{
    if (!launch.pipeline)
        throw std::runtime_error("GPU stitching not available");
    const std::size_t cameraCount = inputs.cameras.size();
    const GpuStitchingTables tables{buildBandCoefficientTables(launch.bandRecords, cameraCount),
                                    buildCameraTable(launch.cameraEntries, cameraCount)};
    return launch.pipeline(inputs, tables);
}

} // namespace

// The loader is tested before the pipeline starts, so an override pipeline is not reached without
// one either. The empty result tells the caller that nothing was launched, as opposed to a
// pipeline that ran and failed.
std::optional<GpuStitchingResult> runGpuStitchingDsm(const GpuStitchingInputs& inputs, const GpuLaunch& launch)
{
    if (!inputs.gpuOptions.gpuDsmLoader) {
        CORV_LOG(log::Error) << "DSM loader for GPU not valid";
        return std::nullopt;
    }
    return runGpuStitching(inputs, launch);
}

// The mesh form has no loader to miss and returns a value whenever it returns; the optional only
// matches the DSM form.
std::optional<GpuStitchingResult> runGpuStitchingMesh(const GpuStitchingInputs& inputs, const GpuLaunch& launch)
{
    return runGpuStitching(inputs, launch);
}

// One object for the whole process, created on the first call and changed by assigning through the
// reference. An assignment stays in force until an empty value is assigned, and it is not
// synchronized with a run that reads it.
GpuPipelineRun& gpuPipelineOverride()
{
    static GpuPipelineRun pipeline;
    return pipeline;
}

// Shared by the whole process like the pipeline override, and read by initializeContext at the
// start of each device run.
vulkan::DeviceSelector& gpuDeviceSelectorOverride()
{
    static vulkan::DeviceSelector selector;
    return selector;
}

namespace {

// The two-dimensional finder's search point of every camera it holds, indexed by camera id (NaN
// for ids it does not hold); ids beyond a dense range are left to search from their own centres.
std::vector<Eigen::Vector2d> searchPointsById(const std::vector<TwoDTreeCameraFinder::GroundPoint>& finderCameras)
{
    // The limit is 1048576 ids. At 16 bytes a point the list stays within 16 MiB of points, where
    // one huge id would otherwise demand memory for every id below it.
    constexpr std::uint64_t kDenseIds = std::uint64_t(1) << 20;
    std::vector<Eigen::Vector2d> points;
    for (const auto& ground : finderCameras) {
        if (ground.cameraId >= kDenseIds)
            continue;
        // Ids 2 and 5 give six points, with NaN at 0, 1, 3 and 4. Growing keeps the points already
        // stored.
        if (ground.cameraId >= points.size())
            points.resize(ground.cameraId + 1, Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN()));
        // If an id occurs twice, the later point wins.
        points[ground.cameraId] = ground.point;
    }
    return points;
}

// The axial finder's cameras search from their own centres.
std::vector<Eigen::Vector2d> searchPointsById(const std::vector<CameraFinderRecord>&) { return {}; }

} // namespace

// The composition's entry to the attempt. It erases the template arguments into runtime values, so
// that one pipeline type serves every pixel type, ground and finder, and an override can stand in
// for the device.
template <class T, class Ground, class CameraList>
GpuProcessingResult gpuStitchingProcessing(
    const CameraMap& cameras, const typename GroundSourceOf<Ground>::type& groundSource,
    const RadiometryWrapper* radiometryWrapper, double orthoGsd, double elevationGsd, const Tiler& tiler,
    const std::vector<colorbalance::BandColorCorrection>& corrections, const TileCameraLists& tileCameras,
    const CameraList& finderCameras, bool verticalCenter, bool axial, const BlenderParameters& blenderParams,
    const ProgressFunction& progress, std::uint64_t threads, bool fillOcclusionHoles, const std::string& orthoPath,
    const std::string& elevationPath, const std::string& debugTilesPath, const TileCallback& tileCallback,
    int failureLogLevel, GpuStitchingOptions gpuOptions, const std::vector<std::string>& bandLabels,
    std::vector<TimingEntry>& timings, double& coverage, std::string& deviceName, PanSharpener& panSharpener)
{
    GpuStitchingInputs inputs{cameras, corrections, tileCameras, axial, panSharpener, timings};
    inputs.failureLogLevel = failureLogLevel;
    inputs.bandLabels = bandLabels;
    // The pointer's type selects the variant's alternative, from which the pipeline later recovers
    // the ground model. The ground, like the tiler, is held by address and must outlive the
    // launch.
    inputs.ground = &groundSource;
    inputs.pixelType = image::pixelTypeOf<T>();
    // Coverage and device name are written straight into the caller's variables while the pipeline
    // runs, so a failed attempt may already have set the name.
    inputs.coverage = &coverage;
    inputs.deviceName = &deviceName;
    inputs.radiometryWrapper = radiometryWrapper;
    inputs.orthoGsd = orthoGsd;
    inputs.elevationGsd = elevationGsd;
    inputs.tiler = &tiler;
    inputs.verticalCenter = verticalCenter;
    // The overload is chosen by the finder's camera list type; the axial finder yields an empty
    // list.
    inputs.verticalCentres = searchPointsById(finderCameras);
    inputs.blenderParams = blenderParams;
    inputs.progress = progress;
    // Passed on as given, 0 included; the places that size work by it raise it to 1 themselves.
    inputs.threads = threads;
    inputs.fillOcclusionHoles = fillOcclusionHoles;
    inputs.orthoPath = orthoPath;
    inputs.elevationPath = elevationPath;
    inputs.debugTilesPath = debugTilesPath;
    inputs.tileCallback = tileCallback;
    inputs.gpuOptions = std::move(gpuOptions);
    // No band coefficient records and no camera words: this pipeline corrects each capture's images
    // on the host through the radiometry wrapper before they go to the device, and keeps the camera
    // parameters in the camera map, so its tables are the empty band table and all-zero camera rows.
    const GpuLaunch launch{{}, {}, gpuPipelineOverride() ? gpuPipelineOverride() : gpuProcessingRun()};
    std::optional<GpuStitchingResult> result;
    // Decided at compile time, since each form goes with one kind of ground.
    if constexpr (std::is_same_v<Ground, DsmGroundModel>)
        result = runGpuStitchingDsm(inputs, launch);
    else
        result = runGpuStitchingMesh(inputs, launch);
    // Only the DSM form can come back empty, when its loader is absent. This gives the same status
    // and message as a pipeline object that could not be made.
    if (!result)
        return pipelineNotCreated(failureLogLevel);
    return *result;
}

// The templates are defined in a source file, so each combination used elsewhere has to be
// instantiated explicitly or it fails to link.
#define CORV_GPU_RUN_INSTANCE(T, Ground)                                                                               \
    template GpuProcessingResult gpuStitchingProcessing<T, Ground>(                                                    \
        const CameraMap&, const GroundSourceOf<Ground>::type&, const RadiometryWrapper*, double, double, const Tiler&, \
        const GpuColorBalance&, const TileCameraLists&, const std::vector<Eigen::Vector2d>&, bool, bool,               \
        BlenderParameters&, const ProgressFunction&, std::size_t, bool, const std::string&, const std::string&,       \
        const std::string&, const TileCallback&, int, GpuStitchingOptions, const std::vector<std::string>&, double*,  \
        std::string*, PanSharpener&);
// blendTileOnCpu does not depend on the ground and is therefore instantiated once per pixel type,
// next to the two ground forms of the run.
#define CORV_GPU_STITCHING_INSTANCES(T)                                                                                \
    CORV_GPU_RUN_INSTANCE(T, DsmGroundModel)                                                                           \
    CORV_GPU_RUN_INSTANCE(T, MeshGroundModel)                                                                          \
    template void blendTileOnCpu<T>(std::unique_ptr<image::ImageBase>&, vulkan::TileResults&, const CameraMap&,        \
                                    const BlenderParameters&, const Tiler::TileInfo&, std::size_t, double);
#define CORV_GPU_ATTEMPT_INSTANCE(T, Ground, CameraList)                                                              \
    template GpuProcessingResult gpuStitchingProcessing<T, Ground, CameraList>(                                        \
        const CameraMap&, const GroundSourceOf<Ground>::type&, const RadiometryWrapper*, double, double, const Tiler&, \
        const std::vector<colorbalance::BandColorCorrection>&, const TileCameraLists&, const CameraList&, bool, bool,  \
        const BlenderParameters&, const ProgressFunction&, std::uint64_t, bool, const std::string&,                   \
        const std::string&, const std::string&, const TileCallback&, int, GpuStitchingOptions,                         \
        const std::vector<std::string>&, std::vector<TimingEntry>&, double&, std::string&, PanSharpener&);
// Two grounds times two finder lists make four instances per pixel type, sixteen over the four
// types below.
#define CORV_GPU_ATTEMPT_INSTANCES(T)                                                                                  \
    CORV_GPU_ATTEMPT_INSTANCE(T, DsmGroundModel, std::vector<TwoDTreeCameraFinder::GroundPoint>)                       \
    CORV_GPU_ATTEMPT_INSTANCE(T, DsmGroundModel, std::vector<CameraFinderRecord>)                                      \
    CORV_GPU_ATTEMPT_INSTANCE(T, MeshGroundModel, std::vector<TwoDTreeCameraFinder::GroundPoint>)                      \
    CORV_GPU_ATTEMPT_INSTANCE(T, MeshGroundModel, std::vector<CameraFinderRecord>)
// The four pixel types match the switch in gpuProcessingRun; a further type needs a case there as
// well as an entry in both lists here.
CORV_GPU_ATTEMPT_INSTANCES(std::uint8_t)
CORV_GPU_ATTEMPT_INSTANCES(std::uint16_t)
CORV_GPU_ATTEMPT_INSTANCES(std::int32_t)
CORV_GPU_ATTEMPT_INSTANCES(float)
CORV_GPU_STITCHING_INSTANCES(std::uint8_t)
CORV_GPU_STITCHING_INSTANCES(std::uint16_t)
CORV_GPU_STITCHING_INSTANCES(std::int32_t)
CORV_GPU_STITCHING_INSTANCES(float)

} // namespace corv::stitching
