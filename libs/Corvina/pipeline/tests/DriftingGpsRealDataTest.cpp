// Whole runs on real photos whose GPS altitude drifts, as a consumer camera's does: copies of the
// photos with an altitude that climbs 110 m from the first capture to the last (written by
// exiftool, the drone's heights above take-off removed) give the map of the original photos in both
// workflows: the photo centres found in the orthomosaic (SIFT, PhotoCentres.h) lie within 2 m RMS
// of those of the original run at a similarity scale of 1 (2 %), the cameras stay near nadir, as
// many cameras are placed and the run agrees with its GPS (no warning: the main job's exit 0).
#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"

#include "BenchMemory.h"
#include "GpsPositions.h"
#include "PhotoCentres.h"
#include "PipelineHarness.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "utils/Memory.h"

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

using namespace corv;
using namespace corv::pipeline;

namespace {

namespace fs = std::filesystem;

using pipeline_test::Flight;

// Copies of the photos in `into` whose GPS altitude climbs `drift` metres from the first capture to
// the last, linearly with the capture time, as a compact camera's GPS does over a level flight.
// The drone's own heights above take-off (DJI's XMP) are removed: such a camera has none.
std::vector<std::string> withDriftingAltitude(const std::vector<std::string>& photos, const fs::path& into,
                                              double drift)
{
    fs::create_directories(into);
    std::vector<std::string> copies;
    for (const auto& photo : photos) {
        const fs::path copy = into / fs::path(photo).filename();
        fs::copy_file(photo, copy, fs::copy_options::overwrite_existing);
        copies.push_back(copy.string());
    }
    std::istringstream lines(tillora::testing::runCommand("exiftool -T -d %s -FileName -DateTimeOriginal "
                                                          "-GPSAltitude# '" + into.string() + "'"));
    std::map<std::string, std::pair<double, double>> timeAndAltitude;
    std::string name;
    double seconds = 0.0, altitude = 0.0;
    while (lines >> name >> seconds >> altitude) timeAndAltitude[name] = {seconds, altitude};
    EXPECT_EQ(timeAndAltitude.size(), copies.size());
    double first = 1e300, last = -1e300;
    for (const auto& [file, value] : timeAndAltitude) {
        first = std::min(first, value.first);
        last = std::max(last, value.first);
    }
    const fs::path arguments = into / "drift.args";
    {
        std::ofstream out(arguments);
        out.precision(10);
        for (const auto& [file, value] : timeAndAltitude) {
            const double climbed = last > first ? drift * (value.first - first) / (last - first) : 0.0;
            out << "-GPSAltitude=" << value.second + climbed << "\n-GPSAltitudeRef=0\n"
                << "-XMP-drone-dji:RelativeAltitude=\n-XMP-drone-dji:AbsoluteAltitude=\n-overwrite_original\n"
                << (into / file).string() << "\n-execute\n";
        }
    }
    EXPECT_TRUE(tillora::testing::runCommandChecked("exiftool -q -@ '" + arguments.string() + "'"));
    fs::remove(arguments);
    return copies;
}

// What the test compares of one run.
struct MapOfRun {
    std::map<std::string, Eigen::Vector2d> centres;  // by file name
    GpsAgreement agreement;
    std::size_t enabled = 0;
    double maxTilt = 0.0;  // degrees from nadir, over the enabled cameras
    bool driftTakenOut = false;
};

MapOfRun runFlight(const fs::path& work, WorkflowType workflow, const std::vector<std::string>& photos,
                   const std::map<std::string, Eigen::Vector2d>& gps, const Flight& flight, unsigned threads = 4)
{
    MapOfRun map;
    fs::create_directories(work);
    // What the earlier runs freed goes back to the system first, so that the runs of a flight need
    // no more memory than the largest of them.
    utils::releaseFreeMemory();
    tillora::bench::resetPeakRss();
    const auto started = std::chrono::steady_clock::now();
    std::ostringstream logged;
    utils::logToConsole();
    utils::setLogConsoleStream(&logged);
    auto pipeline = pipeline_test::makeFolderPipeline(work, workflow, photos, false, threads);
    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(*pipeline, cancel);
    utils::setLogConsoleStream(nullptr);
    std::printf("%s run of %s: %.0f s, peak memory %.1f GB\n", toString(workflow).c_str(), work.filename().c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                tillora::bench::statusMiB("VmHWM:") / 1024.0);
    std::fflush(stdout);
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.state, PipelineState::END);
    map.driftTakenOut = logged.str().find("GPS altitudes drift") != std::string::npos;
    map.agreement = pipeline->processReport().gpsAgreement;
    for (const auto& [index, camera] : pipeline->graphBuilder().model().geolocatedCameras) {
        if (!camera->isEnabled()) continue;
        ++map.enabled;
        const Eigen::Vector3d view = camera->orientation() * Eigen::Vector3d::UnitZ();
        map.maxTilt = std::max(map.maxTilt, std::acos(std::clamp(-view.z(), -1.0, 1.0)) * 180.0 / M_PI);
    }
    if (pipeline->outputPaths().size() != 1u) {
        ADD_FAILURE() << "no orthomosaic";
        return map;
    }
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(pipeline->outputPaths()[0].c_str(), GDAL_OF_RASTER));
    if (!ortho) {
        ADD_FAILURE() << "the orthomosaic does not open";
        return map;
    }
    for (const auto& photo : photos) {
        const auto at = gps.find((flight.folder / fs::path(photo).filename()).string());
        if (at == gps.end()) continue;
        if (const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho, photo, at->second, flight.photoGsd,
                                                                        flight.searchMetres))
            map.centres[fs::path(photo).filename().string()] = *centre;
    }
    return map;
}

// The drifted run against the original one, workflow by workflow.
void expectTheOriginalMap(const Flight& flight, const fs::path& work)
{
    const auto photos = tillora::testing::filesWithExtension(flight.folder, flight.extension);
    ASSERT_FALSE(photos.empty());
    const auto gps = pipeline_test::gpsPositions(photos, flight.utmEpsg);
    ASSERT_EQ(gps.size(), photos.size());
    const auto drifted = withDriftingAltitude(photos, work / "drifted", 110.0);
    for (const auto workflow : {WorkflowType::Standard, WorkflowType::Accurate}) {
        SCOPED_TRACE(toString(workflow));
        const auto original = runFlight(work / "original", workflow, photos, gps, flight);
        const auto fromDrift = runFlight(work / "drift", workflow, drifted, gps, flight);
        EXPECT_FALSE(original.driftTakenOut);
        EXPECT_TRUE(fromDrift.driftTakenOut);
        EXPECT_TRUE(fromDrift.agreement.agrees()) << describe(fromDrift.agreement);
        EXPECT_EQ(original.agreement.agrees(), true) << describe(original.agreement);
        // Every camera the original run placed (the farm flight's accurate runs may differ by one or
        // two of its 167 in either direction).
        EXPECT_GE(fromDrift.enabled + photos.size() / 50, original.enabled);
        // Near nadir as the photos were taken: the beach's cameras within a few degrees, the farm
        // flight's median too (its wings bank some photos 20 degrees in the original run as well).
        EXPECT_LE(fromDrift.agreement.medianTiltDegrees, 10.0);
        EXPECT_LE(fromDrift.maxTilt, std::max(10.0, original.maxTilt + 2.0));
        EXPECT_GE(fromDrift.centres.size() + photos.size() / 50, original.centres.size());
        // The centres both runs placed, compared directly and through the similarity (Umeyama)
        // taking the drifted run's onto the original's.
        // A centre more than 5 m from its place in the other run was put on a look-alike patch of
        // field by the search window, not moved by the map: a few such are left out.
        std::vector<Eigen::Vector2d> from, to;
        std::size_t both = 0;
        for (const auto& [name, centre] : fromDrift.centres)
            if (const auto at = original.centres.find(name); at != original.centres.end()) {
                ++both;
                if ((centre - at->second).norm() > 5.0) continue;
                from.push_back(centre);
                to.push_back(at->second);
            }
        ASSERT_GE(from.size(), 3u);
        EXPECT_GE(double(from.size()), 0.9 * double(both));
        Eigen::Matrix2Xd a(2, Eigen::Index(from.size())), b(2, Eigen::Index(from.size()));
        double squares = 0.0;
        for (std::size_t k = 0; k < from.size(); ++k) {
            a.col(Eigen::Index(k)) = from[k];
            b.col(Eigen::Index(k)) = to[k];
            squares += (from[k] - to[k]).squaredNorm();
        }
        const double rms = std::sqrt(squares / double(from.size()));
        const double scale = Eigen::umeyama(a, b, true).topLeftCorner<2, 2>().col(0).norm();
        std::printf("%s: original %zu cameras (tilt median %.1f, max %.1f), %zu centres; drifted %zu cameras (tilt "
                    "median %.1f, max %.1f), %zu centres; %zu of %zu compared, RMS %.2f m, scale %.4f\n",
                    toString(workflow).c_str(), original.enabled, original.agreement.medianTiltDegrees,
                    original.maxTilt, original.centres.size(), fromDrift.enabled,
                    fromDrift.agreement.medianTiltDegrees, fromDrift.maxTilt, fromDrift.centres.size(), from.size(),
                    both, rms, scale);
        EXPECT_LE(rms, 2.0);
        EXPECT_NEAR(scale, 1.0, 0.02);
        fs::remove_all(work / "original");
        fs::remove_all(work / "drift");
    }
}

class DriftingGpsRealData : public tillora::testing::TempDirTest {};

} // namespace

TEST_F(DriftingGpsRealData, BeachFlightGivesTheMapOfItsOriginalPhotos)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    expectTheOriginalMap(Flight{folder}, tempDir.path());
}

// The fixed-wing farm flight (167 photos, about 2.9 cm per photo pixel at 66 m). Reads
// $TILLORA_EXTRA_DATA/seneca.
TEST_F(DriftingGpsRealData, FarmFlightGivesTheMapOfItsOriginalPhotos)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "seneca");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    expectTheOriginalMap(Flight{folder, 32617, 0.029, 80.0, ".jpg"}, tempDir.path());
}

// The farm flight's even crop holds many look-alike features; with every processor thread, as
// the program runs, the default feature count places every photo in a map to the scale of the
// photos' GPS positions: the photo centres found in the orthomosaic fit them by a similarity of
// scale 1 (5 %). Reads $TILLORA_EXTRA_DATA/seneca.
TEST_F(DriftingGpsRealData, FarmFlightKeepsTheScaleOfItsGps)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "seneca");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const Flight flight{folder, 32617, 0.029, 80.0, ".jpg"};
    const auto photos = tillora::testing::filesWithExtension(flight.folder, flight.extension);
    ASSERT_FALSE(photos.empty());
    const auto gps = pipeline_test::gpsPositions(photos, flight.utmEpsg);
    // Every processor thread, as the program runs it.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const auto run = runFlight(tempDir.path() / "standard", WorkflowType::Standard, photos, gps, flight, threads);
    EXPECT_EQ(run.enabled, photos.size());
    std::vector<Eigen::Vector2d> found, expected;
    for (const auto& [name, centre] : run.centres)
        if (const auto at = gps.find((flight.folder / name).string()); at != gps.end()) {
            found.push_back(centre);
            expected.push_back(at->second);
        }
    ASSERT_GE(found.size(), photos.size() / 3);
    Eigen::Matrix2Xd a(2, Eigen::Index(found.size())), b(2, Eigen::Index(found.size()));
    for (std::size_t k = 0; k < found.size(); ++k) {
        a.col(Eigen::Index(k)) = found[k];
        b.col(Eigen::Index(k)) = expected[k];
    }
    const Eigen::Matrix3d similarity = Eigen::umeyama(a, b, true);
    const double scale = similarity.topLeftCorner<2, 2>().col(0).norm();
    double squares = 0.0;
    for (std::size_t k = 0; k < found.size(); ++k)
        squares += (similarity.topLeftCorner<2, 2>() * found[k] + similarity.topRightCorner<2, 1>() - expected[k]).squaredNorm();
    const double residual = std::sqrt(squares / double(found.size()));
    std::printf("farm flight: %zu cameras, %zu centres found, scale against GPS %.4f, residual %.1f m\n", run.enabled,
                found.size(), scale, residual);
    EXPECT_NEAR(scale, 1.0, 0.05);
}
