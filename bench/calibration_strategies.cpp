// The sequential, trusted-location and planar strategies on the brighton_beach photos after our
// keypoint, pair, matching and track steps, beside COLMAP's mapper on the same keypoints and
// matches (4 threads each); georeferencing and merging of two overlapping blocks beside COLMAP's
// model_aligner and model_merger on sub-models of the same image subsets; the robust rig
// relatives estimation on 1,000 synthetic captures beside one Eigen::umeyama fit per capture;
// and the tile services of the keypoint step beside OpenCV's resize and GDAL's RasterIO, with a
// tiled extraction's peak memory beside the 55 MB/megapixel model. The machine is shared with
// other builds: figures are rough. Skips where the shared data, exiftool or colmap is absent.

#include <benchmark/benchmark.h>

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <omp.h>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "BenchMemory.h"
#include "BrightonPhotoBlock.h"
#include "BrightonSteps.h"
#include "PhotoBlock.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "ioimage/Library.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/BlockMerging.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/GeotagStrategy.h"
#include "kwarel_calibration_impl/PlanarStrategy.h"
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_impl/RigRelatives.h"
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

// Our steps before the calibration, once per process, the photos carrying their GPS positions
// and the orientation angles of their gimbal yaw.
testphotos::BrightonSteps* sharedSteps() {
  // The steps run at the first call and the outcome is kept, including an empty one, so a missing
  // folder or tool is found once and all callers then skip.
  static std::optional<testphotos::BrightonSteps> steps = []() -> std::optional<testphotos::BrightonSteps> {
    const auto folder = tillora::testing::sharedData("brighton_beach");
    if (!folder || !tillora::testing::hasCommand("exiftool")) return std::nullopt;
    const fs::path work = fs::temp_directory_path() / "tillora_strategies_bench_steps";
    // The folder name is the same in all runs, so leftovers of an interrupted run are cleared
    // before the steps write to it.
    fs::remove_all(work);
    fs::create_directories(work);
    auto result = testphotos::runStepsBeforeCalibration(*folder, work);
    fs::remove_all(work);
    if (!result) return std::nullopt;
    for (CameraImage& image : result->photos.cameras.images) {
      const auto angles = testphotos::recordedAnglesOfGimbal(image.path);
      // One photo without recorded angles gives up the whole set, so the strategies never start
      // with priors on only some of the images.
      if (!angles) return std::nullopt;
      image.orientationPrior = OpkPrior(angles->x(), angles->y(), angles->z(), Radians, true);
    }
    return result;
  }();
  return steps ? &*steps : nullptr;
}

// Averages over the images that are both calibrated and enabled. Offsets of 3 m and 4 m give
// sqrt(25 / 2), about 3.54 m. With no such image the result is -1, which cannot be mistaken for a
// distance.
double centresRmsFromGeotags(const CameraImageVector& cameras) {
  double squared = 0.0;
  std::size_t count = 0;
  for (const CameraImage& image : cameras.images)
    if (image.isCalibratedAndEnabled()) {
      squared += (image.cameraPosition() - image.geolocation).squaredNorm();
      ++count;
    }
  return count ? std::sqrt(squared / static_cast<double>(count)) : -1.0;
}

// One strategy run per iteration on copies of the steps' cameras and tracks; the run is timed,
// the copies are not. Peak memory: the process's peak during the run and its growth over the
// resident memory before it (the steps' keypoints and matches are resident already).
template <typename Run>
void runStrategyBenchmark(benchmark::State& state, Run run) {
  testphotos::BrightonSteps* steps = sharedSteps();
  if (!steps) {
    state.SkipWithError("brighton_beach or exiftool is not present");
    return;
  }
  double peak = 0, before = 0, rms = -1;
  uint64_t registered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The strategies change cameras and tracks in place, so a run gets its own copies and the
    // shared steps stay as they were for the next benchmark.
    CameraImageVector cameras = steps->photos.cameras;
    PointTrackStructVector tracks = steps->tracks;
    // The peak is a high-water mark of the process. It is reset after the copies are made, so that
    // neither they nor earlier benchmarks show up as the strategy's growth.
    resetPeakRss();
    before = statusMiB("VmRSS:");
    state.ResumeTiming();
    run(*steps, cameras, tracks);
    state.PauseTiming();
    // Read straight after the run, before evaluating the result can raise the peak.
    peak = statusMiB("VmHWM:");
    registered = cameras.countCalibratedEnabled();
    // The sequential strategy's clusters are placed by the georeferencing afterwards.
    rms = cameras.georeferenceStatus == 1 ? centresRmsFromGeotags(cameras) : -1.0;
    state.ResumeTiming();
  }
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["centres_rms_m"] = rms;
  state.counters["peak_rss_MiB"] = peak;
  state.counters["peak_growth_MiB"] = peak - before;
}

const LoggerCallbacks& quietLogger() {
  // Static, so that the reference and the address taken from it stay valid for whatever keeps
  // them.
  static const LoggerCallbacks logger;
  return logger;
}

void BM_SequentialStrategyBrighton(benchmark::State& state) {
  const fs::path clusters = fs::temp_directory_path() / "tillora_sequential_bench";
  // The lambda reaches clusters and state by reference, so it can add its own counter; it is
  // called before runStrategyBenchmark returns, while both still exist.
  runStrategyBenchmark(state, [&](testphotos::BrightonSteps&, CameraImageVector& cameras,
                                  PointTrackStructVector& tracks) {
    // Clearing the folder first means the records counted after the run are those of this run
    // alone.
    fs::remove_all(clusters);
    fs::create_directories(clusters);
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    PointTrackControlVector controls;
    CalibrateProcessingSequential::Settings settings;
    settings.initialPairCandidates = 10;  // as the scene calibration step sets them
    settings.maxVarianceTrackFraction = 0.5;
    settings.threads = 4;
    settings.internalsOptimType = {{1, OptimIntType::All}};
    settings.clustersBasePath = (clusters / "clusters.kwb").string();
    CalibrateProcessingSequential strategy(models, corrections, settings, cameras, controls, tracks,
                                           [] { return false; }, quietLogger());
    strategy.calibrate();
    // One run can leave several cluster records, so their number is reported beside the registered
    // images.
    state.counters["records"] = static_cast<double>(listClusterRecords(clusters.string()).size());
  });
  fs::remove_all(clusters);
}
BENCHMARK(BM_SequentialStrategyBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_TrustedLocationStrategyBrighton(benchmark::State& state) {
  runStrategyBenchmark(state, [](testphotos::BrightonSteps& steps, CameraImageVector& cameras,
                                 PointTrackStructVector& tracks) {
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    PointTrackControlVector controls;
    CalibrateProcessingGeoTag::Settings settings;
    settings.internalsOptimType = {{1, OptimIntType::All}};
    settings.externalsOptimType = OptimExtType::All;
    CalibrateProcessingGeoTag strategy(models, corrections, settings, Resources{.maxCPUs = 4}, cameras, controls, tracks,
                                       steps.matches, *steps.features, [] { return false; }, quietLogger());
    // The geotag strategy is driven in two calls, init before calibrate; both are inside the timed
    // run.
    strategy.init();
    strategy.calibrate();
  });
}
BENCHMARK(BM_TrustedLocationStrategyBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The homography relations fitted over the prepared tracks, then the planar run.
void BM_PlanarStrategyBrighton(benchmark::State& state) {
  runStrategyBenchmark(state, [](testphotos::BrightonSteps& steps, CameraImageVector& cameras,
                                 PointTrackStructVector& tracks) {
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    // The preparation works on this copy, and the homographies are fitted to it. The strategy
    // further down receives the tracks as the steps left them.
    PointTrackStructVector rays = tracks;
    {
      // The inner block ends the helper's life before the fit starts. What it leaves behind is in
      // rays and cameras, which it was given by address.
      CalibrateProcessingCommon common(Resources{.maxCPUs = 4}, &models, &corrections, nullptr, 0, &cameras, &rays,
                                       [] { return false; }, &quietLogger());
      common.prepareInitialTracks();
      // Comes after prepareInitialTracks on the same object and ahead of the fit, so the fit sees
      // the tracks after both calls.
      common.analyseAutomaticTiePoints(100);
    }
    HomographyFit fit(&rays, &cameras, 4.0, 0.0, 20, &quietLogger(), TwoImageRelationMatrix());
    // If the fit does not complete, the run ends here without a strategy, and the counters
    // describe the cameras as they stand.
    if (!fit.runStep("Calculating more image relations", 4, [](int) {})) return;
    PointTrackControlVector controls;
    CalibrateProcessingHomography::Settings settings;
    settings.internalsOptimType = {{1, OptimIntType::All}};
    // Takes the relations from fit.store(), so fit is kept alive in this scope until the strategy
    // has run.
    CalibrateProcessingHomography strategy(models, corrections, settings, Resources{.maxCPUs = 4}, cameras, controls,
                                           tracks, *steps.features, steps.matches, fit.store(),
                                           [] { return false; }, quietLogger());
    // The planar run depends on its preparation and is left out when that reports failure.
    if (strategy.prepare()) strategy.run();
  });
}
BENCHMARK(BM_PlanarStrategyBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Our keypoints and verified matches in the form of COLMAP's text import.
struct ColmapInput {
  // Files and features run parallel, one entry per image, and the pairs refer to images by their
  // index in them; an image must not be dropped from one list alone.
  std::vector<fs::path> files;
  std::vector<ImageFeatures> features;
  std::vector<PairMatches> pairs;
};

ColmapInput colmapInput(const testphotos::BrightonSteps& steps) {
  ColmapInput input;
  for (std::size_t i = 0; i < steps.photos.cameras.size(); ++i) {
    input.files.emplace_back(steps.photos.cameras[i].path);
    ImageFeatures features;
    // Keypoints keep their order, because the matches refer to them by position in this list.
    for (const Keypoint& k : steps.features->keypoints()[i]) {
      features.pixels.emplace_back(k.x, k.y);
      features.scales.push_back(k.scale);
    }
    input.features.push_back(std::move(features));
  }
  // Remembers the pairs already taken, stored with the lower index first, so that (2, 5) and (5,
  // 2) count as one.
  std::set<std::pair<uint32_t, uint32_t>> seen;
  for (std::size_t p = 0; p < steps.matches.pairs.size(); ++p) {
    // A copy of the pair, so swapping the two indices leaves the shared steps unchanged.
    auto [a, b] = steps.matches.pairs[p];
    const bool swapped = a > b;
    if (swapped) std::swap(a, b);
    // Drops an image paired with itself and repeats of a pair; insert reports false for a pair
    // already present, so the first list of matches wins.
    if (a == b || !seen.insert({a, b}).second) continue;
    PairMatches pair;
    pair.first = a;
    pair.second = b;
    // When the images were swapped, the two sides of a match must swap as well: pair (5, 2)
    // becomes (2, 5), and its match 10 to 30 becomes 30 to 10. Otherwise the indices would point
    // into the wrong image's keypoints.
    for (const DescriptorMatch& m : steps.matches.matches[p])
      pair.inliers.emplace_back(swapped ? m.second : m.first, swapped ? m.first : m.second);
    input.pairs.push_back(std::move(pair));
  }
  return input;
}

void BM_ColmapMapperBrighton(benchmark::State& state) {
  testphotos::BrightonSteps* steps = sharedSteps();
  if (!steps) {
    state.SkipWithError("brighton_beach or exiftool is not present");
    return;
  }
  // The conversion happens once, before the helper that runs and times the mapper.
  const ColmapInput input = colmapInput(*steps);
  tillora::bench::runColmapMapperBenchmark(state, "tillora_strategies_colmap_bench", input.files, input.features,
                                           input.pairs);
}
BENCHMARK(BM_ColmapMapperBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// Two overlapping blocks: the first two flight lines (photos 0-11) and the last two (6-17).
constexpr std::size_t kBlockRanges[2][2] = {{0, 12}, {6, 18}};

// Our two blocks, calibrated once by the standard strategy on each image subset; their cluster
// records in a folder of their own.
const std::vector<std::string>* sharedBlockRecords() {
  static std::optional<std::vector<std::string>> records = []() -> std::optional<std::vector<std::string>> {
    testphotos::BrightonSteps* steps = sharedSteps();
    if (!steps) return std::nullopt;
    const fs::path folder = fs::temp_directory_path() / "tillora_blocks_bench_records";
    // Cleared at the start and not at the end: the records must stay on disk, because the merging
    // benchmark copies them from here.
    fs::remove_all(folder);
    std::vector<std::string> all;
    for (std::size_t b = 0; b < 2; ++b) {
      CameraImageVector cameras = steps->photos.cameras;
      // Images outside the block are switched off instead of removed, since tracks and matches
      // address images by index. The range's end is exclusive: block 0 keeps 0 to 11 and block 1
      // keeps 6 to 17, so photos 6 to 11 are in both and tie the blocks together.
      for (std::size_t i = 0; i < cameras.size(); ++i)
        if (i < kBlockRanges[b][0] || i >= kBlockRanges[b][1]) cameras[i].status = 0;
      PointTrackStructVector tracks = steps->tracks;
      PointTrackControlVector controls;
      const SensorModels models{cameras[0].camera->internalsHandle()};
      const GeoCorrectionMap corrections;
      // Both blocks use the same base name for their records, so they need separate folders to
      // keep one from overwriting the other.
      const fs::path blockFolder = folder / ("block" + std::to_string(b));
      fs::create_directories(blockFolder);
      CalibrateProcessingEssMatrix::Settings settings;
      settings.clustersResultsBasePath = (blockFolder / "cluster").string();
      settings.internalsOptimType = {{1, OptimIntType::All}};
      CalibrateProcessingEssMatrix strategy(models, corrections, settings, Resources{.maxCPUs = 4}, cameras, controls, tracks,
                                            steps->features.get(), &steps->matches, [] { return false; },
                                            quietLogger());
      strategy.calibrate();
      // Appends block 0's records before block 1's. A block may yield more than one record or
      // none, so the list need not have two entries.
      for (const std::string& record : listClusterRecords(blockFolder.string())) all.push_back(record);
    }
    return all;
  }();
  return records ? &*records : nullptr;
}

// Each block onto its geotags in parallel, then the merge into one scene; on fresh copies of the
// records, since the georeferencing rewrites them.
void BM_GeoreferenceAndMergeBlocks(benchmark::State& state) {
  const std::vector<std::string>* records = sharedBlockRecords();
  testphotos::BrightonSteps* steps = sharedSteps();
  // An empty list is possible even when the steps succeeded, if no block left a record; there is
  // then nothing to merge.
  if (!records || records->empty()) {
    state.SkipWithError("brighton_beach or exiftool is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / "tillora_blocks_bench_work";
  uint64_t registered = 0;
  double rms = -1, reprojection = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<std::string> copies;
    // Copies are numbered in list order, so records of the same name from the two block folders do
    // not collide.
    for (std::size_t k = 0; k < records->size(); ++k) {
      const fs::path copy = work / ("block" + std::to_string(k) + kClusterRecordExtension);
      fs::copy_file((*records)[k], copy);
      copies.push_back(copy.string());
    }
    CameraImageVector cameras = steps->photos.cameras;
    PointTrackVector tracks;
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    GeoreferenceProcessing::Settings geo;
    geo.clusterFiles = copies;
    // The lens parameters are kept out of the optimization here; they were already adjusted when
    // the blocks were calibrated.
    geo.internalsOptimType = {{1, OptimIntType::None}};
    state.ResumeTiming();
    {
      // Finishes and is destroyed before the merge begins. The order matters: the merge reads the
      // same files and needs the blocks already in the common geotag frame.
      GeoreferenceProcessing georeference(4, models, corrections, geo, [] { return false; }, quietLogger());
      georeference.transformGeoReferenceClusters();
    }
    mergeClusters(copies, (work / "cameras_calibrated.kwb").string(), (work / "tracks_calibrated.kwb").string(), true,
                  Eigen::Vector3d::Zero(), cameras, tracks, quietLogger());
    // The quality figures below are computed with the clock stopped.
    state.PauseTiming();
    registered = cameras.countCalibratedEnabled();
    rms = centresRmsFromGeotags(cameras);
    reprojection = rmsTrackReprojectionError(cameras, tracks);
    state.ResumeTiming();
  }
  state.counters["blocks"] = static_cast<double>(records->size());
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["centres_rms_m"] = rms;
  state.counters["reprojection_px"] = reprojection;
  fs::remove_all(work);
}
BENCHMARK(BM_GeoreferenceAndMergeBlocks)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Camera centres of a COLMAP text model by image name.
std::map<std::string, Eigen::Vector3d> colmapCentres(const fs::path& imagesTxt) {
  // Keyed by file name, since COLMAP's own image ids need not follow our image order.
  std::map<std::string, Eigen::Vector3d> centres;
  std::ifstream in(imagesTxt);
  std::string line;
  bool pointsLine = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (pointsLine) {
      pointsLine = false;
      continue;
    }
    std::istringstream fields(line);
    long id = 0, camera = 0;
    double qw, qx, qy, qz, tx, ty, tz;
    std::string name;
    // A line that does not parse as a pose with a name is passed over without an entry.
    if (!(fields >> id >> qw >> qx >> qy >> qz >> tx >> ty >> tz >> camera >> name)) continue;
    // Eigen's constructor takes w first, which is also the order in the file. Normalizing removes
    // the rounding of the printed values, so that the matrix is a proper rotation.
    const Eigen::Matrix3d r = Eigen::Quaterniond(qw, qx, qy, qz).normalized().toRotationMatrix();
    // COLMAP stores the transform from world to camera, x = R X + t. The centre is the point that
    // maps to zero, so it is -R^T t: with no rotation and t = (1, 2, 3) it lies at (-1, -2, -3).
    centres[name] = -r.transpose() * Eigen::Vector3d(tx, ty, tz);
    pointsLine = true;
  }
  return centres;
}

// The registered images of a COLMAP model and their centres' RMS distance from the photos'
// geotags (through its text form).
std::pair<std::size_t, double> colmapCentresRms(const fs::path& model, const fs::path& text,
                                                const testphotos::BrightonSteps& steps) {
  fs::create_directories(text);
  // The converter writes the model as text files into the folder made above, and images.txt among
  // them holds the poses read next.
  tillora::testing::runCommandChecked("colmap model_converter --input_path " + model.string() + " --output_path " +
                                      text.string() + " --output_type TXT > /dev/null 2>&1");
  const auto centres = colmapCentres(text / "images.txt");
  double squared = 0.0;
  for (const CameraImage& image : steps.photos.cameras.images) {
    // Matched by file name alone, as the image list given to the mapper also uses names without
    // folders.
    const auto found = centres.find(image.fileName());
    if (found != centres.end()) squared += (found->second - image.geolocation).squaredNorm();
  }
  return {centres.size(), centres.empty() ? -1.0 : std::sqrt(squared / static_cast<double>(centres.size()))};
}

// COLMAP on the same two image subsets: the mapper once per subset over the imported keypoints
// and matches (not timed), then model_aligner of each sub-model to the photos' geotags (the same
// local UTM 15N positions as ours) and model_merger of the two, timed together.
void BM_ColmapAlignAndMergeBlocks(benchmark::State& state) {
  using tillora::testing::runCommandChecked;
  testphotos::BrightonSteps* steps = sharedSteps();
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!steps || !folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach, exiftool or colmap is not present");
    return;
  }
  const ColmapInput input = colmapInput(*steps);
  const fs::path work = fs::temp_directory_path() / "tillora_blocks_colmap_bench";
  // Leaves the database and the model of all photos under work. Both are used below: the block
  // mappers read the database, and the whole model serves for comparison.
  if (!runColmap(*folder, input.files, input.features, input.pairs, work)) {
    state.SkipWithError("colmap failed");
    return;
  }
  const std::string quiet = " > /dev/null 2>&1";
  const std::string db = (work / "db.db").string();
  {
    // The stream lives in its own block so that it is flushed and closed before a colmap process
    // opens the file.
    std::ofstream reference(work / "geotags.txt");
    // The default of six significant digits would round a coordinate such as 4650123.4 to 4650120,
    // metres away; twelve digits keep fractions of a millimetre.
    reference.precision(12);
    for (const CameraImage& image : steps->photos.cameras.images)
      reference << image.fileName() << " " << image.geolocation.x() << " " << image.geolocation.y() << " "
                << image.geolocation.z() << "\n";
  }
  for (std::size_t b = 0; b < 2; ++b) {
    const fs::path list = work / ("images" + std::to_string(b) + ".txt");
    std::ofstream out(list);
    for (std::size_t i = kBlockRanges[b][0]; i < kBlockRanges[b][1]; ++i)
      out << steps->photos.cameras[i].fileName() << "\n";
    // Closed by hand, because the stream is still in scope when the mapper below reads the list.
    out.close();
    const fs::path sparse = work / ("block" + std::to_string(b));
    fs::create_directories(sparse);
    // Mapping a block is preparation and stays untimed. Without both sub-models there is nothing
    // to align, so a failure ends the benchmark.
    if (!runCommandChecked("colmap mapper --Mapper.num_threads 4 --database_path " + db + " --image_path '" +
                           folder->string() + "' --image_list_path " + list.string() + " --output_path " +
                           sparse.string() + quiet)) {
      state.SkipWithError("colmap mapper failed on a block");
      return;
    }
  }
  // The whole model of the same photos onto the geotags, for the centres alone.
  fs::create_directories(work / "aligned_full");
  // A failure here is tolerated: it leaves out the two counters of the full model and nothing
  // else.
  const bool fullAligned =
      runCommandChecked("colmap model_aligner --input_path " + (work / "sparse" / "0").string() + " --output_path " +
                        (work / "aligned_full").string() + " --ref_images_path " + (work / "geotags.txt").string() +
                        " --ref_is_gps 0 --alignment_type custom --robust_alignment 1"
                        " --robust_alignment_max_error 3" + quiet)
          .has_value();
  uint64_t registered = 0;
  double rms = -1;
  for (auto _ : state) {
    // The merged model of the previous iteration is removed before the clock starts, and the
    // aligned ones inside the timed loop.
    fs::remove_all(work / "merged");
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    // The loop ends at the first failed alignment, and the merge below is then skipped by the
    // short circuit.
    for (std::size_t b = 0; b < 2 && ok; ++b) {
      const fs::path aligned = work / ("aligned" + std::to_string(b));
      fs::remove_all(aligned);
      fs::create_directories(aligned);
      // Reads sub-model 0 of the block, the first one the mapper writes.
      ok = runCommandChecked("colmap model_aligner --input_path " + (work / ("block" + std::to_string(b)) / "0").string() +
                             " --output_path " + aligned.string() + " --ref_images_path " +
                             (work / "geotags.txt").string() +
                             " --ref_is_gps 0 --alignment_type custom --robust_alignment 1"
                             " --robust_alignment_max_error 3" + quiet)
               .has_value();
    }
    fs::create_directories(work / "merged");
    ok = ok && runCommandChecked("colmap model_merger --input_path1 " + (work / "aligned0").string() +
                                 " --input_path2 " + (work / "aligned1").string() + " --output_path " +
                                 (work / "merged").string() + quiet)
                   .has_value();
    // Covers the two alignments one after the other and the merge, including process starts and
    // the reading and writing of models.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
      state.SkipWithError("colmap model_aligner or model_merger failed");
      break;
    }
    // With manual timing the library sees the reported seconds alone, so the conversion to text
    // and the comparison that follow cost nothing in the result.
    state.SetIterationTime(seconds);
    const auto [count, merged] = colmapCentresRms(work / "merged", work / "merged_txt", *steps);
    registered = count;
    rms = merged;
  }
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["centres_rms_m"] = rms;
  if (fullAligned) {
    const auto [count, full] = colmapCentresRms(work / "aligned_full", work / "aligned_full_txt", *steps);
    state.counters["full_model_registered"] = static_cast<double>(count);
    state.counters["full_model_centres_rms_m"] = full;
  }
  fs::remove_all(work);
}
BENCHMARK(BM_ColmapAlignAndMergeBlocks)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// Captures of a two-camera rig with a planted relative, a little scatter and a few outliers.
struct RigCaptures {
  CameraImageVector cameras;
  explicit RigCaptures(std::size_t captures) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI), place(-500.0, 500.0);
    // In radians: a standard deviation of 0.002 is about 0.11 degrees.
    std::normal_distribution<double> noise(0.0, 0.002);
    const Rotation planted(0.1, -0.2, 1.3);
    const Eigen::Vector3d offset(0.12, -0.05, 0.02);
    CameraRig rig;
    rig.referenceSensorId = 1;
    // The relative starts at identity and zero offset, so the planted rotation and offset have to
    // be recovered from the images.
    rig.relatives.push_back(RigRelative(2, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.02),
                                        Eigen::Vector3d::Constant(0.01)));
    cameras.rigs.push_back(rig);
    for (std::size_t c = 0; c < captures; ++c) {
      for (int k = 0; k < 2; ++k) {
        PerspectiveCamera3 lens(1000, 500, 400, 0, 0, 0, 1000, 800);
        // Sensor ids are 1 and 2, in agreement with the rig's reference sensor 1 and its relative
        // for sensor 2.
        lens.setId(static_cast<uint64_t>(k + 1));
        CameraImage image("/bench/" + std::to_string(2 * c + k) + ".tif",
                          CalibCamera(lens, 2 * c + k, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(), 0.0,
                          true);
        image.status = Enabled;
        image.calibrated = true;
        image.rigIndex = 0;
        // The reference camera has no entry among the relatives and carries -1; the second camera
        // carries the index of the rig's single relative, 0.
        image.rigCameraIndex = k == 0 ? -1 : 0;
        // Both images of a capture point to its reference image: capture 3 has images 6 and 7, and
        // both hold 6. This relies on images being appended in capture order.
        image.rigReferenceImage = static_cast<int64_t>(2 * c);
        cameras.images.push_back(std::move(image));
      }
      // The first angle stays within about 0.31 of half a turn and the second within 0.31 of zero,
      // while the third is free.
      const Rotation r(M_PI + 0.1 * angle(random), 0.1 * angle(random), angle(random));
      const Eigen::Vector3d centre(place(random), place(random), 80.0);
      Eigen::Matrix3d q = planted.matrix() * Eigen::AngleAxisd(noise(random), Eigen::Vector3d::UnitZ()).toRotationMatrix();
      // Captures 7, 57, 107 and so on are turned by a further 0.5 rad, about 29 degrees: 20
      // outliers in 1,000 captures, far outside the scatter.
      if (c % 50 == 7) q = q * Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitX()).toRotationMatrix();
      cameras[2 * c].camera->externals().setRotation(r, false);
      cameras[2 * c].camera->externals().setPosition(centre, true);
      // The relative is applied on the right, in the reference camera's own frame. The second
      // centre below follows the same rule: the offset is rotated into the world and added to the
      // first centre. Outliers therefore differ in rotation and not in position.
      cameras[2 * c + 1].camera->externals().setRotation(Rotation(r.matrix() * q), false);
      cameras[2 * c + 1].camera->externals().setPosition(r.matrix() * offset + centre, true);
    }
  }
};

void BM_EstimateRigRelatives(benchmark::State& state) {
  const RigCaptures captures(static_cast<std::size_t>(state.range(0)));
  const LoggerCallbacks logger;
  for (auto _ : state) {
    state.PauseTiming();
    // The estimate works on a mutable copy, so that all iterations start from the same unestimated
    // rig.
    CameraImageVector cameras = captures.cameras;
    PointTrackVector tracks;
    state.ResumeTiming();
    benchmark::DoNotOptimize(estimateRigRelatives(cameras, tracks, {{2, RigSecondaryProcType::calibrate}}, logger));
  }
}
BENCHMARK(BM_EstimateRigRelatives)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same captures, one similarity per capture from the two cameras' frames (centre and axis
// tips) with Eigen::umeyama: the rigid fits a per-capture estimate would need.
void BM_UmeyamaPerCapture(benchmark::State& state) {
  const RigCaptures captures(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // Images 2c and 2c + 1 form a capture, hence the step of two; the bound c + 1 keeps an
    // unpaired last image from being read past the end.
    for (std::size_t c = 0; c + 1 < captures.cameras.size(); c += 2) {
      Eigen::Matrix<double, 3, 4> a, b;
      for (int k = 0; k < 2; ++k) {
        const CameraExternals& e = captures.cameras[c + static_cast<std::size_t>(k)].camera->externals();
        Eigen::Matrix<double, 3, 4>& m = k == 0 ? a : b;
        // Four points per camera: its centre and the tips of its three unit axes. They do not lie
        // in one plane, so the rotation between the two frames is fully determined.
        m.col(0) = e.position();
        for (int axis = 0; axis < 3; ++axis) m.col(axis + 1) = e.position() + e.rotation().matrix().col(axis);
      }
      // The last argument turns the scale off, which leaves a rotation and a translation.
      benchmark::DoNotOptimize(Eigen::umeyama(a, b, false));
    }
  }
}
BENCHMARK(BM_UmeyamaPerCapture)->Arg(1000)->Unit(benchmark::kMillisecond);

FloatTile randomTile(int rows, int cols) {
  // The fixed seed gives both resize benchmarks the same source pixels.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  FloatTile tile(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) tile(r, c) = value(random);
  return tile;
}

// Arguments: OpenMP threads (ours), the scale in percent. OpenCV turns an exact halving into its
// area-average fast path; 75 % takes its general linear path.
void BM_ScaleBilinear(benchmark::State& state) {
  const FloatTile source = randomTile(2250, 4000);
  FloatTile destination;
  omp_set_num_threads(static_cast<int>(state.range(0)));
  const double scale = static_cast<double>(state.range(1)) / 100.0;
  for (auto _ : state) {
    scaleBilinear(source, scale, destination, true);
    benchmark::DoNotOptimize(destination.data());
  }
  // The inverted rate is time per pixel, in seconds: halving gives 2000 x 1125 = 2,250,000 pixels,
  // so 4.5 ms per iteration come out as 2e-9.
  state.counters["ns_per_output_pixel"] = benchmark::Counter(
      static_cast<double>(destination.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The thread count outlives the benchmark, so it is set to 4 for those that follow, whatever
  // this run used.
  omp_set_num_threads(4);
}
BENCHMARK(BM_ScaleBilinear)->Args({1, 50})->Args({4, 50})->Args({1, 75})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvResize(benchmark::State& state) {
  const FloatTile source = randomTile(2250, 4000);
  // Wraps the tile's memory without copying, so source must outlive input, and its rows must lie
  // one after another without gaps. The cast is needed because the constructor takes a mutable
  // pointer; resize reads its input and writes to output.
  cv::Mat input(static_cast<int>(source.rows()), static_cast<int>(source.cols()), CV_32F,
                const_cast<float*>(source.data()));
  cv::Mat output;
  cv::setNumThreads(1);
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  // Adding 0.5 before the cast rounds to the nearest pixel: 75 percent of 2250 is 1687.5 and
  // becomes 1688.
  const cv::Size size(static_cast<int>(4000 * scale + 0.5), static_cast<int>(2250 * scale + 0.5));
  for (auto _ : state) {
    cv::resize(input, output, size, 0, 0, cv::INTER_LINEAR);
    benchmark::DoNotOptimize(output.data);
  }
  state.counters["ns_per_output_pixel"] = benchmark::Counter(
      static_cast<double>(output.total()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenCvResize)->Arg(50)->Arg(75)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first brighton_beach photo, read as one luminance band; empty (and the benchmark skipped)
// without the shared data.
std::optional<std::string> firstPhoto(benchmark::State& state) {
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!folder) {
    state.SkipWithError("brighton_beach is not present");
    return std::nullopt;
  }
  // Reached only when the folder exists, so both callers have the image library ready by the time
  // they get a path.
  ioimage::initialize();
  return (*folder / "DJI_0018.JPG").string();
}

ioimage::converters::PixelRangeAndWeights luminanceOf8Bits() {
  ioimage::converters::PixelRangeAndWeights weights;
  weights.range = ioimage::PixelRange{0, 255};
  // The weights sum to 1, so luminance stays in the range of the input: white with 255 in all
  // bands gives 255.
  weights.weightsToObtainLuminance = Eigen::Vector3f(0.299f, 0.587f, 0.114f);
  return weights;
}

// A 1000 x 1000 window of the first brighton_beach photo as one luminance band.
void BM_ReadWeightedTile(benchmark::State& state) {
  const auto photo = firstPhoto(state);
  // firstPhoto has already marked the state as skipped, so leaving is enough.
  if (!photo) return;
  const std::string& path = *photo;
  const auto weights = luminanceOf8Bits();
  // Two opposite corners, so the window is 2500 - 1500 by 1600 - 600 pixels. The GDAL benchmark
  // reads the same area, given there as an origin and a size.
  const TileBox box{{1500, 600}, {2500, 1600}};
  const PixelPoint size{4000, 2250};
  for (auto _ : state) benchmark::DoNotOptimize(readWeightedTile(path, weights, box, size));
  // Counts the three source bytes of a pixel, although the result is one band, so that the
  // throughput compares directly with the GDAL read: 3,000,000 bytes per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000 * 3);
}
BENCHMARK(BM_ReadWeightedTile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalRasterIoWindow(benchmark::State& state) {
  const auto photo = firstPhoto(state);
  if (!photo) return;
  GDALAllRegister();
  const std::string& path = *photo;
  std::vector<uint8_t> buffer(1000 * 1000 * 3);
  for (auto _ : state) {
    // The file is opened and closed in the loop because readWeightedTile is likewise given a path
    // and no open file.
    GDALDataset* dataset = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
    if (!dataset) {
      state.SkipWithError("GDAL cannot open the photo");
      return;
    }
    // The spacings 3, 3000 and 1 interleave the bands: band b of pixel (x, y) lands at 3000 y + 3
    // x + b, so (2, 1) starts at 3006. A null band list stands for the first three bands.
    const CPLErr error = dataset->RasterIO(GF_Read, 1500, 600, 1000, 1000, buffer.data(), 1000, 1000, GDT_Byte, 3,
                                           nullptr, 3, 3000, 1, nullptr);
    benchmark::DoNotOptimize(error);
    GDALClose(dataset);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000 * 3);
}
BENCHMARK(BM_GdalRasterIoWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole photo at full resolution, extracted tile by tile under a memory budget that splits it:
// the process's peak memory growth beside the 55 MB/megapixel (+200 MB) model of one tile.
void BM_TiledExtractionPeakRss(benchmark::State& state) {
  const auto photo = firstPhoto(state);
  if (!photo) return;
  const std::string& path = *photo;
  const auto weights = luminanceOf8Bits();
  const double budget = static_cast<double>(state.range(0));
  // The size table has one entry, for sensor id 1, the same id the feature set below is created
  // with.
  const auto tile = computeFeatureTileSize({{1, {4000, 2250}}}, 1.0, budget, quietLogger());
  // Were the photo a single tile, its 9 megapixels would give 9 x 55 + 200 = 695. The two
  // registered budgets, 400 and 100000, lie on either side of that.
  const double model = static_cast<double>(tile.first) * tile.second / 1e6 * 55.0 + 200.0;
  double peak = 0, before = 0;
  std::size_t keypoints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new set per iteration, made before the memory baseline is read, so it does not count as
    // growth.
    FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, std::vector<uint64_t>{1}, 0);
    resetPeakRss();
    before = statusMiB("VmRSS:");
    state.ResumeTiming();
    extractFeatures(path, 0, 1.0, 4000, 2250, static_cast<int32_t>(tile.first), static_cast<int32_t>(tile.second),
                    weights, false, features, quietLogger());
    state.PauseTiming();
    peak = statusMiB("VmHWM:");
    keypoints = features.keypointCount(0);
    state.ResumeTiming();
  }
  state.counters["tile_width"] = tile.first;
  state.counters["tile_height"] = tile.second;
  state.counters["model_MiB"] = model;
  state.counters["peak_growth_MiB"] = peak - before;
  state.counters["keypoints"] = static_cast<double>(keypoints);
}
BENCHMARK(BM_TiledExtractionPeakRss)->Arg(400)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

namespace {

// The footprint of one 4000 x 3000 photo with radial distortion in its neighbour under a plane's
// homography: the border walked on 1 thread or on the given budget (one such walk per camera
// placement of the planar strategy, hundreds per flight).
void BM_PlacementFootprint(benchmark::State& state) {
  PerspectiveCamera3 lens(2904.0, 2000.0, 1500.0, -0.05, 0.01, 0.0, 4000, 3000);
  lens.setId(1);
  // Both cameras share the one distorted lens and differ in their ids.
  const CalibCamera a(lens, 1, ShutterModel::GlobalShutter), b(lens, 2, ShutterModel::GlobalShutter);
  Eigen::Matrix3d homography;
  homography << 1.02, 0.03, 0.12, -0.02, 0.99, -0.05, 0.001, 0.002, 1.0;
  // The budget holds as long as this object lives, so it must be a named variable that spans the
  // loop; a temporary would end at once.
  const ThreadBudgetScope budget(static_cast<unsigned>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(CalibrateProcessingHomography::footprintRect(4000, 3000, homography, b, a));
}
BENCHMARK(BM_PlacementFootprint)->Arg(1)->Arg(15)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
