// The whole calibration entry on the brighton_beach photos with the pipeline's settings (total,
// per phase, peak memory) beside COLMAP's feature_extractor + exhaustive_matcher + mapper on the
// same photos (CPU, the same thread count), in the same run; on the calibrated scene the
// control-point pass beside model_aligner and the track statistics beside model_analyzer on
// COLMAP's model; track statistics and consistent tracks on 100,000 synthetic tracks at 1 and 8
// threads; and the worker pool's overhead beside boost::asio::thread_pool. The machine is shared
// with other builds: figures are rough. Skips where the shared data, exiftool or colmap is absent.

#include <benchmark/benchmark.h>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <omp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include <unistd.h>

#include "BenchMemory.h"
#include "BrightonCaptures.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_impl/TiePointMerging.h"
#include "ioimage/Library.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_processing/ThreadPool.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

// One thread count for both sides of each comparison: it goes to the calibration's maxCPUs, to
// COLMAP's num_threads options and to both worker pools, so a change here keeps them alike.
constexpr uint64_t kThreads = 8;

// The name carries no process id, so the folder written by one benchmark can be found again by a
// later one, or by a later run of the program. readScene depends on this for the type0 folder.
fs::path benchFolder(const std::string& name) { return fs::temp_directory_path() / ("tillora_entry_bench_" + name); }

// The photos once per process (exiftool for each position).
const std::vector<testphotos::Photo>& brightonPhotos() {
  // Built on the first call and kept until the process ends. An empty vector stands for absent
  // photos or a missing exiftool; callers notice it through their check for 18 photos.
  static const std::vector<testphotos::Photo> photos = [] {
    const auto folder = tillora::testing::sharedData("brighton_beach");
    if (!folder || !tillora::testing::hasCommand("exiftool")) return std::vector<testphotos::Photo>{};
    kwarel::ioimage::initialize();  // tiles and TIFF bands are read through GDAL
    return testphotos::brightonPhotos(*folder);
  }();
  return photos;
}

using testphotos::capturesOf;
using testphotos::Photo;
using testphotos::pipelineSettings;

// The whole calibration; arg 0 is the calibration type. The standard run's work folder stays for
// the benchmarks on its scene.
void BM_CalibrateBrighton(benchmark::State& state) {
  const std::vector<Photo>& photos = brightonPhotos();
  if (photos.size() != 18) {
    state.SkipWithError("brighton_beach or exiftool is not present");
    return;
  }
  const auto type = static_cast<int32_t>(state.range(0));
  // Keyed by the phase's number, so that walking the map visits the phases in order; the
  // subtraction after the loop depends on that.
  std::map<int32_t, double> phaseEnd;  // seconds from the start at each phase's last report
  double peak = 0.0;
  std::size_t cameras = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each calibration type has its own folder, and it is emptied first, so that no work file of
    // an earlier run is present when the calibration starts. All of this happens with the timer
    // paused.
    const fs::path work = benchFolder("type" + std::to_string(type));
    fs::remove_all(work);
    fs::create_directories(work);
    Resources resources;
    resources.maxCPUs = kThreads;
    resources.maxRamMB = 16000;
    resources.workspace = work.string();
    std::mutex mutex;
    const auto start = std::chrono::steady_clock::now();
    // Called with a phase, it hands back a Feedback whose progress function stamps the time. The
    // phase number is captured by value because this call's locals are gone when progress runs;
    // the mutex, map and start time are captured by reference and outlive the calibrate call.
    const ProgressCallback progress = [&](CalibrateStep phase, double) {
      const auto step = static_cast<int32_t>(phase);
      Feedback feedback;
      feedback.progress = [&, step](int32_t) {
        // The lock keeps the map whole if reports come from several threads. Each report
        // overwrites the one before it, so what stays is the phase's last one.
        std::lock_guard lock(mutex);
        phaseEnd[step] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      };
      return feedback;
    };
    // Memory used by earlier benchmarks in this process would otherwise count towards the peak
    // read after the run.
    resetPeakRss();
    state.ResumeTiming();
    // The arguments are built in this expression, so capturesOf and pipelineSettings are inside
    // the timed region.
    const CalibrationOutput out = calibrate(capturesOf(photos), {}, pipelineSettings(type), resources, {},
                                            std::nullopt, progress, [] { return false; });
    peak = statusMiB("VmHWM:");
    // If the result holds another alternative than a scene, the count stays at 0 and the cameras
    // counter shows it.
    if (const auto* output = std::get_if<ReconstructedScene>(&out.result)) cameras = output->cameras.size();
  }
  // Indexed by the integer value of the phase, so the order must follow CalibrateStep and the
  // values must stay within 0 to 6.
  const char* names[] = {"initialization_s", "keypoints_s", "pairs_s", "tiepoints_s",
                         "matching_s",       "tracks_s",    "calibrate_s"};
  // A phase's time is its last report minus the last report of the phase before it. Ends at 2, 10
  // and 13 s give 2, 8 and 3 s. A phase that never reported gets no counter, and its time falls to
  // the next one that did.
  double previous = 0.0;
  for (const auto& [step, end] : phaseEnd) {
    state.counters[names[step]] = end - previous;
    previous = end;
  }
  state.counters["cameras"] = static_cast<double>(cameras);
  state.counters["peak_rss_MiB"] = peak;
}
// Registered ahead of the benchmarks that read the type0 folder, since benchmarks run in the order
// of registration. With a single iteration, phaseEnd holds the times of one run only.
BENCHMARK(BM_CalibrateBrighton)->Arg(0)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// One COLMAP command with its wall time and peak memory.
struct Timed {
  // True only if the text exit=0 was found in the output; it stays false when time itself could
  // not run.
  bool ok = false;
  double seconds = 0.0;
  double peakMiB = 0.0;
};
// Runs the command under time, whose format string appends a line with the peak memory and the
// exit status, then picks both out of the captured text. The wall time includes starting the shell
// and time.
Timed timedColmap(const std::string& arguments) {
  Timed timed;
  const auto start = std::chrono::steady_clock::now();
  // time reports on stderr, so 2>&1 is needed to bring its line into the captured output.
  const std::string out =
      tillora::testing::runCommand("/usr/bin/time -f 'peak_kib=%M exit=%x' colmap " + arguments + " 2>&1");
  timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Searched from the end because time writes its line after the command's own output. The marker
  // is 9 characters long, and stod stops at the space after the number: peak_kib=524288 exit=0
  // gives 512 MiB and ok. Without the marker the peak stays 0.
  const auto at = out.rfind("peak_kib=");
  if (at != std::string::npos) timed.peakMiB = std::stod(out.substr(at + 9)) / 1024.0;
  timed.ok = out.find("exit=0") != std::string::npos;
  return timed;
}

// COLMAP's own whole run on the photos, then model_aligner onto the GPS positions and
// model_analyzer on its model.
void BM_ColmapWholeBrighton(benchmark::State& state) {
  const std::vector<Photo>& photos = brightonPhotos();
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (photos.size() != 18 || !folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach, exiftool or colmap is not present");
    return;
  }
  const fs::path work = benchFolder("colmap");
  const std::string threads = std::to_string(kThreads);
  // Declared outside the loop because the counters are filled from them after it.
  Timed extract, match, map, align, analyze;
  for (auto _ : state) {
    // An old database would let COLMAP find its features and matches already stored and skip the
    // work being timed.
    fs::remove_all(work);
    // Creates the work folder along with sparse; the mapper needs its output folder to exist.
    fs::create_directories(work / "sparse");
    const std::string db = (work / "db.db").string();
    extract = timedColmap("feature_extractor --database_path " + db + " --image_path " + folder->string() +
                          " --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads " + threads);
    match = timedColmap("exhaustive_matcher --database_path " + db + " --SiftMatching.use_gpu 0"
                        " --SiftMatching.num_threads " + threads);
    map = timedColmap("mapper --database_path " + db + " --image_path " + folder->string() + " --output_path " +
                      (work / "sparse").string() + " --Mapper.num_threads " + threads);
    // The iteration's time is the sum of the three stages. Clearing the folder before them and the
    // aligner and analyzer after the loop are left out of it.
    state.SetIterationTime(extract.seconds + match.seconds + map.seconds);
  }
  if (!extract.ok || !match.ok || !map.ok) {
    state.SkipWithError("colmap failed");
    return;
  }
  {
    // The enclosing block closes the stream, and so flushes the file, before model_aligner reads
    // it.
    std::ofstream reference(work / "gps.txt");
    // The default of six significant digits would turn a coordinate such as 4567890.123 into
    // 4.56789e+06 and lose metres; twelve digits keep it whole.
    reference.precision(12);
    for (const Photo& photo : photos)
      reference << fs::path(photo.path).filename().string() << " " << photo.gps.x() << " " << photo.gps.y() << " "
                << photo.gps.z() << "\n";
  }
  fs::create_directories(work / "aligned");
  // The mapper numbers its models from 0, and the first one is aligned. With ref_is_gps 0 the
  // positions are taken as Cartesian coordinates, not as latitude and longitude, so the error
  // limit of 3 is in their unit.
  align = timedColmap("model_aligner --input_path " + (work / "sparse" / "0").string() + " --output_path " +
                      (work / "aligned").string() + " --ref_images_path " + (work / "gps.txt").string() +
                      " --ref_is_gps 0 --alignment_type custom --robust_alignment 1 --robust_alignment_max_error 3");
  analyze = timedColmap("model_analyzer --path " + (work / "aligned").string());
  state.counters["feature_extractor_s"] = extract.seconds;
  state.counters["exhaustive_matcher_s"] = match.seconds;
  state.counters["mapper_s"] = map.seconds;
  state.counters["model_aligner_s"] = align.seconds;
  state.counters["model_analyzer_s"] = analyze.seconds;
  // The stages run one after another as separate processes, so the largest peak counts and not the
  // sum.
  state.counters["peak_rss_MiB"] = std::max({extract.peakMiB, match.peakMiB, map.peakMiB});
  state.counters["feature_extractor_peak_MiB"] = extract.peakMiB;
}
BENCHMARK(BM_ColmapWholeBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The standard run's calibrated scene from its work files; the text of what failed, or empty.
std::string readScene(CameraImageVector& cameras, PointTrackVector& tracks) {
  // Fixed to the folder of calibration type 0; the run with type 2 writes elsewhere and does not
  // disturb it.
  const fs::path results = benchFolder("type0") / "calibration";
  BinReader camerasFile, tracksFile;
  if (!camerasFile.loadFile((results / "cameras_calibrated.kwb").string()) ||
      !tracksFile.loadFile((results / "tracks_calibrated.kwb").string()))
    return "no calibrated scene (BM_CalibrateBrighton/0 runs first)";
  // A read that throws becomes a returned text, so the calling benchmark is skipped with that
  // reason and the rest still run.
  try {
    cameras.read(camerasFile);
    tracks.read(tracksFile);
  } catch (const std::exception& e) {
    return e.what();
  }
  // An empty string means success, which is why callers test for a non-empty one. A scene without
  // tracks counts as a failure, since there would be nothing to measure.
  return tracks.empty() ? "no tracks" : "";
}

void BM_ProcessControlPointsBrighton(benchmark::State& state) {
  CameraImageVector scene;
  PointTrackVector sceneTracks;
  if (const std::string failed = readScene(scene, sceneTracks); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  InitialProcessingSettings settings;
  settings.maxCPUs = kThreads;
  settings.internalsOptimType = {{7, OptimIntType::AllPrior}};
  InitialProcessingCallbacks callbacks;
  // Collected once from the loaded scene, outside the timed loop, and passed to each call.
  const SensorModels sensors = collectSensorModels(scene);
  for (auto _ : state) {
    state.PauseTiming();
    // Cameras, tracks and the output vectors are made anew with the timer paused, so each pass
    // starts from the loaded scene, whatever the call does to its arguments.
    CameraImageVector cameras = scene;
    PointTrackVector tracks = sceneTracks;
    IntersectionTrackVector itps;
    PointTrackControlVector controls;
    ScaleConstraintVector scales;
    OrientationConstraintVector orientations;
    state.ResumeTiming();
    processControlPoints(settings, 1, sensors, {}, LoggerCallbacks{}, callbacks, {}, cameras, tracks, itps, controls,
                         scales, orientations, {});
  }
  state.counters["tracks"] = static_cast<double>(sceneTracks.size());
}
BENCHMARK(BM_ProcessControlPointsBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Sets no thread count of its own, unlike the synthetic variant, and so runs with the OpenMP
// setting in force at that moment.
void BM_TrackStatisticsBrighton(benchmark::State& state) {
  CameraImageVector cameras;
  PointTrackVector tracks;
  if (const std::string failed = readScene(cameras, tracks); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  LoggerCallbacks logger;
  // The sink drops each line, so writing to the terminal does not enter the time.
  logger.info = [](const std::string&) {};
  for (auto _ : state) logTrackReprojectionStatistics(cameras, tracks, "Tracks", logger.info);
  state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_TrackStatisticsBrighton)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100,000 tracks over a synthetic block of 60 images; arg 0 is the thread count.
struct SyntheticTracks {
  // Images in a grid of 10 by 6. As a member initializer this runs before the constructor's body,
  // so placeAtTruth works on the complete block.
  synthetic::Block block = synthetic::makeBlock(10, 6, 100000, 0.3);
  SyntheticTracks() { synthetic::placeAtTruth(block); }
  PointTrackVector tracks() const {
    PointTrackVector out;
    for (std::size_t p = 0; p < block.points.size(); ++p) {
      std::vector<int32_t> images;
      for (const auto& o : block.tracks[p].observations) images.push_back(o.imageIndex);
      // A point seen in fewer than two images gives no track, so the result can hold fewer than
      // 100,000; the benchmarks report the real number as a counter.
      if (images.size() >= 2) out.push_back(synthetic::trackOf(block, block.points[p], images, 0.4));
    }
    return out;
  }
};
const SyntheticTracks& syntheticTracks() {
  // Built when a benchmark first asks for it and then shared by the later ones, hence const: a
  // change made by one would alter the input of the next.
  static const SyntheticTracks tracks;
  return tracks;
}

void BM_TrackStatisticsSynthetic(benchmark::State& state) {
  const SyntheticTracks& synthetic = syntheticTracks();
  PointTrackVector tracks = synthetic.tracks();
  LoggerCallbacks logger;
  logger.info = [](const std::string&) {};
  // The OpenMP thread count outlives this function, so it is saved and put back for the benchmarks
  // that follow.
  const int saved = omp_get_max_threads();
  omp_set_num_threads(static_cast<int>(state.range(0)));
  for (auto _ : state) logTrackReprojectionStatistics(synthetic.block.cameras, tracks, "Tracks", logger.info);
  omp_set_num_threads(saved);
  state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_TrackStatisticsSynthetic)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The synthetic tracks with feature ids, every fifth of four or more observations split into two
// halves sharing the middle feature (they merge back) and every fifth another one twice (a copy
// goes): the work of a block whose matching left duplicate tracks.
PointTrackVector tracksSharingFeatures(const SyntheticTracks& synthetic) {
  PointTrackVector tracks;
  const PointTrackVector source = synthetic.tracks();
  for (std::size_t p = 0; p < source.size(); ++p) {
    PointTrack track = source[p];
    // All observations of a track get the track's own index as feature id. Different source tracks
    // therefore share no feature, and only the splits and copies made below overlap.
    for (PointTrackObservation& o : track.observations) o.featureId = static_cast<int32_t>(p);
    const std::size_t n = track.observations.size();
    // The halves overlap in one observation. With n = 6 the first keeps 0 to 3 and the second 3 to
    // 5; with n = 5 they are 0 to 2 and 2 to 4. A track with fewer than four observations passes
    // through unsplit.
    if (p % 5 == 0 && n >= 4) {
      PointTrack first = track, second = track;
      first.observations.resize(n / 2 + 1);
      second.observations.erase(second.observations.begin(), second.observations.begin() + static_cast<long>(n / 2));
      tracks.push_back(std::move(first));
      tracks.push_back(std::move(second));
      continue;
    }
    // The duplicate must be pushed before the next line moves the track away.
    if (p % 5 == 1) tracks.push_back(track);
    tracks.push_back(std::move(track));
  }
  return tracks;
}

void BM_ConsistentTracksSynthetic(benchmark::State& state) {
  const SyntheticTracks& synthetic = syntheticTracks();
  const PointTrackVector source = tracksSharingFeatures(synthetic);
  LoggerCallbacks logger;
  const int saved = omp_get_max_threads();
  omp_set_num_threads(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // The call changes the tracks in place, so each iteration needs a fresh copy, made while the
    // timer is paused.
    PointTrackVector tracks = source;
    state.ResumeTiming();
    tracks.computeConsistentTracks(synthetic.block.cameras, 2.5, logger);
    state.PauseTiming();
    // Frees the tracks while the timer is paused; left to the end of the loop body, their
    // destruction would be timed.
    tracks = PointTrackVector();
    state.ResumeTiming();
  }
  omp_set_num_threads(saved);
  {
    // The loop's results are discarded, so one more untimed run finds how many tracks are left.
    PointTrackVector tracks = source;
    tracks.computeConsistentTracks(synthetic.block.cameras, 2.5, logger);
    state.counters["left"] = static_cast<double>(tracks.size());
  }
  state.counters["tracks"] = static_cast<double>(source.size());
}
BENCHMARK(BM_ConsistentTracksSynthetic)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// 5,000 tie points over the synthetic block, every fifth one a second time with its first mark
// left out (so that 1,000 pairs share marks and merge).
void BM_MergeItps(benchmark::State& state) {
  const SyntheticTracks& synthetic = syntheticTracks();
  IntersectionTrackVector itps;
  for (std::size_t p = 0; itps.size() < 5000 && p < synthetic.block.points.size(); ++p) {
    const auto& track = synthetic.block.tracks[p];
    // With at least three marks, the copy that loses its first mark still has two.
    if (track.observations.size() < 3) continue;
    ImageMarkSet itp;
    itp.name = std::to_string(p);
    itp.setValid(1);
    itp.position = synthetic.block.points[p];
    for (const auto& o : track.observations) {
      ImageMark mark;
      mark.imageIndex = o.imageIndex;
      mark.pixel = o.pixel;
      // Fills the mark's ray from its pixel through the camera of the image it lies in; imageIndex
      // is the index into the block's cameras.
      synthetic.block.cameras[static_cast<std::size_t>(o.imageIndex)].camera->pixelToRay(mark.pixel, mark.ray);
      mark.inlier = 1.0;
      itp.addMark(mark);
    }
    // True when the list holds 4, 9, 14 and so on entries. The copy then takes that place and the
    // original the next one, so a pair adds two entries. The last pair starts at 4,999, which ends
    // the list at 5,001 if enough points qualify; the counter gives the actual size.
    if (itps.size() % 5 == 4) {
      ImageMarkSet copy = itp;
      copy.name += "b";
      copy.erase(copy.begin());
      itps.push_back(std::move(copy));
    }
    itps.push_back(std::move(itp));
  }
  std::size_t merged = 0;
  for (auto _ : state) merged = mergeItps(itps, synthetic.block.cameras, LoggerCallbacks{}, 1).size();
  state.counters["itps"] = static_cast<double>(itps.size());
  state.counters["merged_itps"] = static_cast<double>(merged);
}
BENCHMARK(BM_MergeItps)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10,000 empty tasks posted and joined, 8 threads.
void BM_ThreadPoolEmptyTasks(benchmark::State& state) {
  for (auto _ : state) {
    // Starting the threads and stopping them at the end of the body are part of the measurement,
    // as in the asio variant.
    ThreadPool pool(kThreads);
    for (int32_t i = 0; i < 10000; ++i) pool.enqueue([] {});
    std::unique_lock lock(pool.mutex);
    // Both counts have to be zero: the queue is already empty while the last tasks are still
    // running. The wait uses the pool's own mutex, and the predicate also covers the case where
    // all the work finished before the wait began.
    pool.done.wait(lock, [&pool] { return pool.queuedCount == 0 && pool.runningCount == 0; });
  }
}
BENCHMARK(BM_ThreadPoolEmptyTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AsioThreadPoolEmptyTasks(benchmark::State& state) {
  for (auto _ : state) {
    boost::asio::thread_pool pool(kThreads);
    for (int32_t i = 0; i < 10000; ++i) boost::asio::post(pool, [] {});
    // join waits for the posted tasks and ends the threads, so the pool cannot be used again and
    // each iteration builds its own.
    pool.join();
  }
}
BENCHMARK(BM_AsioThreadPoolEmptyTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
