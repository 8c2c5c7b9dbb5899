/*
 * Checks how captures, rigs and correction types are gathered into a dataset report. Captures are
 * written as Pending values, reportCaptures turns them into the views that the builder reads, and
 * makeDatasetReport combines the pending views, the unsupported views and the sources. Capture
 * indices in the results count through the pending list first and then the unsupported one. The
 * sources are keyed by rig camera, a pair of rig id and image index, so they have to fit the rigId
 * and the image order of the captures.
 */
#include "pipeline/DatasetReportBuilder.h"

#include "RedEdgeCaptures.h"
#include "geocamera/CaptureHelpers.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <cstdlib>
#include <deque>

using namespace corv;
using namespace corv::pipeline;
namespace cc = kwarel::cameracreation;
using image::BandType;

namespace {

// One image with fixed size and maker. The lens model stays unset and is expected as an empty
// string in the report. The parameters are replaced only for a fisheye; otherwise their default is
// kept, which the report calls "perspective".
cc::CaptureImage shot(const std::string& path, const std::string& camera, cc::CameraModelSource source,
                       std::uint64_t uid, bool fisheye = false)
{
    cc::CaptureImage i;
    i.description.path = path;
    i.cameraModelName = camera;
    i.cameraModelId = uid;
    i.source = source;
    i.width = 4000;
    i.height = 3000;
    i.modelInfo.make = "DJI";
    i.modelInfo.model = "FC6310";
    if (fisheye)
        i.parameters = kwarel::camera::FisheyeParameters{};
    return i;
}

// A builder capture as the report reads it.
struct Pending {
    cc::Capture capture;
    // First half of the rig camera id; the image's place in the capture is the second half.
    // Captures left at 0 share one rig.
    std::uint64_t rigId = 0;
    // Bands of the whole capture, those of all its images in one list.
    std::vector<image::BandInfo> bands;
};

Pending capture(std::vector<cc::CaptureImage> images, double latitude, double longitude,
                std::vector<image::BandInfo> bands)
{
    Pending p;
    p.capture.images = std::move(images);
    p.capture.location = cc::Location{latitude, longitude, 100.0, {1, 1, 1}, "EPSG:4326"};
    // 1508445639 seconds after the epoch is 2017-10-19 20:40:39 UTC, the text expected in the
    // report.
    p.capture.time = cc::CaptureTime{1508445639.0, cc::Timezone::UTC};
    p.bands = std::move(bands);
    return p;
}

// Every rig camera of the builder has a correction type; none here.
DatasetReportSources uncorrected(std::initializer_list<geocamera::RigCameraId> cameras)
{
    DatasetReportSources sources;
    for (const auto& id : cameras)
        sources.correctionTypes[id] = kwarel::radiometry::optical::CorrectionType::None;
    return sources;
}

} // namespace

TEST(DatasetReportBuilder, NoCaptures)
{
    const auto report = makeDatasetReport({}, {}, {});
    EXPECT_TRUE(report.captures.empty() && report.cameras.empty() && report.bandConfigurations.empty());
    EXPECT_TRUE(report.capturesWithoutGps.empty());
    EXPECT_FALSE(report.hasMultiImageCaptures || report.hasRigImages || report.radiometricCorrectionAvailable);
    // The optional is filled even when there is nothing to report, so its presence is checked
    // before its value is read.
    ASSERT_TRUE(report.multiImageCaptures.has_value());
    EXPECT_FALSE(*report.multiImageCaptures);
    EXPECT_EQ(report.processedFiles, 0u);
    EXPECT_EQ(report.reflectanceTargetDetection, ReflectanceTargetDetectionType::NONE);
}

// Two pending captures and one unsupported: indices run on over the groups; a capture at (0, 0)
// or with a NaN coordinate has no GPS and no band configuration; the same bands in another order
// are one configuration; a camera met with two sources gives two entries, by source value.
TEST(DatasetReportBuilder, CapturesCamerasAndBandConfigurations)
{
    useSystemProjData();
    const std::vector<image::BandInfo> rgb{{BandType::Red}, {BandType::Green}, {BandType::Blue}};
    const std::vector<image::BandInfo> bgr{{BandType::Blue}, {BandType::Green}, {BandType::Red}};
    const std::vector<image::BandInfo> pan{{BandType::Panchromatic}, {BandType::Red}};
    // These get the indices 0 to 3. Captures 1 and 3 lack a usable position: one is at (0, 0), the
    // other has a NaN longitude although its latitude is valid.
    std::deque<Pending> pending{
        capture({shot("/f/a.jpg", "Phantom", cc::CameraModelSource::database, 1)}, 46.5, 7.5, rgb),
        capture({shot("/f/b.jpg", "Phantom", cc::CameraModelSource::database, 1)}, 0.0, 0.0, rgb),
        capture({shot("/f/c.jpg", "Phantom", cc::CameraModelSource::database, 1)}, 46.6, 7.5, bgr),
        capture({shot("/f/d1.tif", "Rig", cc::CameraModelSource::database, 2),
                 shot("/f/d2.tif", "Rig", cc::CameraModelSource::database, 3, true)},
                46.6, std::nan(""), pan)};
    std::deque<Pending> unsupported{
        capture({shot("/f/e.jpg", "Phantom", cc::CameraModelSource::generic_guess, 1)}, 46.7, 7.5, rgb)};
    // A correction type is given for image 0 of rig 0 alone. The second report below, where the
    // two-image captures have a position, names image 1 as well.
    const auto report = makeDatasetReport(reportCaptures(pending), reportCaptures(unsupported), uncorrected({{0, 0}}));

    ASSERT_EQ(report.captures.size(), 5u);
    // Files are counted, not captures: four captures with one image and one with two. Those
    // without GPS and the unsupported one count too.
    EXPECT_EQ(report.processedFiles, 6u);
    EXPECT_EQ(report.capturesWithoutGps, (std::vector<std::uint64_t>{1, 3}));
    ASSERT_EQ(report.bandConfigurations.size(), 1u);
    // The bands of capture 2 are those of 0 and 4 in reverse order and still join them. Being
    // unsupported does not keep capture 4 out.
    EXPECT_EQ(report.bandConfigurations[0].captures, (std::vector<std::uint64_t>{0, 2, 4}));
    EXPECT_FALSE(report.hasMultiImageCaptures); // the only two-image capture has no GPS
    // A panchromatic band is present, but in capture 3, which has no GPS and so enters no band
    // configuration.
    EXPECT_FALSE(report.panchromaticSharpeningPossible);
    EXPECT_FALSE(report.captures[4].supported);
    EXPECT_TRUE(report.captures[0].supported);
    EXPECT_EQ(report.captures[0].time, "2017-10-19 20:40:39");
    EXPECT_EQ(report.captures[0].files, std::vector<std::string>{"/f/a.jpg"});
    EXPECT_DOUBLE_EQ(report.captures[0].latitude, 46.5);
    EXPECT_TRUE(std::isnan(report.captures[3].longitude));

    // Entries are told apart by camera name and source. Unlike band configurations, they also name
    // captures without GPS, here 1 and 3.
    ASSERT_EQ(report.cameras.size(), 3u);
    EXPECT_EQ(report.cameras[0].description.name, "Phantom");
    EXPECT_EQ(report.cameras[0].captures, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_TRUE(report.cameras[0].fromDatabase);
    EXPECT_EQ(report.cameras[1].description.name, "Rig");
    // Both images of the capture use "Rig" under different UIDs, yet there is one entry and the
    // capture is named once.
    EXPECT_EQ(report.cameras[1].captures, std::vector<std::uint64_t>{3});
    EXPECT_EQ(report.cameras[2].source, CameraModelSource::generic_guess);
    EXPECT_FALSE(report.cameras[2].supported);
    EXPECT_FALSE(report.cameras[2].fromDatabase);
    EXPECT_EQ(report.cameras[2].captures, std::vector<std::uint64_t>{4});

    const auto& rigCameras = report.captures[3].imageCameras;
    ASSERT_EQ(rigCameras.size(), 2u);
    EXPECT_EQ(rigCameras[0].imageSize, "4000x3000");
    EXPECT_EQ(rigCameras[0].cameraKind, "perspective");
    EXPECT_EQ(rigCameras[1].cameraKind, "fisheye");
    EXPECT_EQ(rigCameras[0].maker, "DJI");
    EXPECT_EQ(rigCameras[0].lensModel, "");

    // With the panchromatic capture located, its configuration leads only when it has more captures.
    pending[3].capture.location = cc::Location{46.6, 7.6, 100.0, {1, 1, 1}, "EPSG:4326"};
    // The copies make four located panchromatic captures, indices 3 to 6, against two RGB ones, 0
    // and 2, since capture 1 still has no GPS. With a single located one the RGB configuration
    // would lead by 2 to 1.
    pending.push_back(pending[3]);
    pending.push_back(pending[3]);
    pending.push_back(pending[3]);
    const auto withPan = makeDatasetReport(reportCaptures(pending), {}, uncorrected({{0, 0}, {0, 1}}));
    ASSERT_EQ(withPan.bandConfigurations.size(), 2u);
    EXPECT_EQ(withPan.bandConfigurations[0].captures.size(), 4u);
    EXPECT_TRUE(withPan.panchromaticSharpeningPossible);
    EXPECT_TRUE(withPan.hasMultiImageCaptures);
}

TEST(DatasetReportBuilder, RigCamerasByUidAndIndependentAlignment)
{
    useSystemProjData();
    // Both captures hold the same two camera UIDs, 20 and 21, but get different rig ids below, so
    // a UID alone does not settle which rig camera is meant.
    std::deque<Pending> pending{capture({shot("/f/1.tif", "Rig", cc::CameraModelSource::database, 20),
                                         shot("/f/2.tif", "Rig", cc::CameraModelSource::database, 21)},
                                        46.5, 7.5, {{BandType::Red}, {BandType::Nir}}),
                                capture({shot("/f/3.tif", "Rig", cc::CameraModelSource::database, 20),
                                         shot("/f/4.tif", "Rig", cc::CameraModelSource::database, 21)},
                                        46.5, 7.6, {{BandType::Red}, {BandType::Nir}})};
    pending[0].rigId = 4;
    pending[1].rigId = 5;
    const auto views = reportCaptures(pending);
    // The second argument lists capture indices in the order they are visited. Capture 1 comes
    // first, so UID 21 maps to its rig 5, image 1, and the later visit to capture 0 does not
    // replace that.
    const auto table = rigCamerasByUid(views, {1, 0});
    EXPECT_EQ(table.at(21), (geocamera::RigCameraId{5, 1})); // the first capture named keeps the UID
    try {
        // Two views have the indices 0 and 1, so 2 is out of range and has to throw. The line
        // after it turns a missing exception into a test failure.
        rigCamerasByUid(views, {2});
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Inconsistent input");
    }
    // The two lists are joined in order and repeats are kept: the files of the first capture
    // appear again at the end.
    EXPECT_EQ(allImagePaths(views, {views[0]}),
              (std::vector<std::string>{"/f/1.tif", "/f/2.tif", "/f/3.tif", "/f/4.tif", "/f/1.tif", "/f/2.tif"}));

    auto sources = uncorrected({{4, 0}, {4, 1}, {5, 0}, {5, 1}});
    EXPECT_FALSE(makeDatasetReport(views, {}, sources).independentRigAlignmentNeeded);
    // Keyed by camera UID, not by rig camera like the correction types. This one entry is what
    // turns the alignment flag from false to true.
    sources.rigRelativeSettings[21] = {3, false};
    const auto report = makeDatasetReport(views, {}, sources);
    EXPECT_TRUE(report.independentRigAlignmentNeeded);
    EXPECT_TRUE(report.hasMultiImageCaptures);
}

// The RedEdge flight as capture creation makes it: two five-band rig captures in one band
// configuration, ten processed files.
TEST(DatasetReportBuilder, RedEdgeFlight)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const auto result = capturesOfFolder(folder);
    std::deque<Pending> pending;
    for (const auto& c : result.captures) {
        Pending p{c, 0, {}};
        // The bands come as one list per image. They are joined in image order, because a Pending
        // holds one flat list for the capture.
        for (const auto& bands : geocamera::bandsOfCameraImages(c.images))
            p.bands.insert(p.bands.end(), bands.begin(), bands.end());
        pending.push_back(std::move(p));
    }
    // Both captures keep rig id 0, so five rig cameras cover all ten images.
    const auto report = makeDatasetReport(reportCaptures(pending), {}, uncorrected({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    EXPECT_EQ(report.processedFiles, 10u);
    ASSERT_EQ(report.captures.size(), 2u);
    ASSERT_EQ(report.bandConfigurations.size(), 1u);
    EXPECT_EQ(report.bandConfigurations[0].captures.size(), 2u);
    EXPECT_EQ(report.bandConfigurations[0].bands.size(), 5u);
    EXPECT_TRUE(report.hasRigImages);
    EXPECT_TRUE(report.hasMultiImageCaptures);
    EXPECT_TRUE(report.capturesWithoutGps.empty());
    // The five band cameras share one camera name: one entry naming both captures.
    ASSERT_EQ(report.cameras.size(), 1u);
    EXPECT_EQ(report.cameras[0].captures, (std::vector<std::uint64_t>{0, 1}));
    EXPECT_EQ(report.captures[0].imageCameras[0].maker, "MicaSense");
}

// Correction types that disagree within a rig come into the report with the rig cameras that
// have them; the text does not read them: the target line is followed by the pan-sharpening line.
TEST(DatasetReportBuilder, CorrectionTypesThatDisagreeWithTheirCameras)
{
    using kwarel::radiometry::optical::CorrectionType;
    DatasetReportSources sources;
    rig::RigCamera green, nir;
    green.bands = {image::BandInfo(image::BandType::Green, 550, 40, "Green")};
    nir.bands = {image::BandInfo(image::BandType::Nir, 790, 40, "NIR")};
    sources.rigs[3].addCamera(green);
    sources.rigs[3].addCamera(nir);
    sources.correctionTypes = {{{3, 0}, CorrectionType::SkySensorWithoutAngle}, {{3, 1}, CorrectionType::None}};
    // No captures are passed: the sources alone fill the compatibility list and make the
    // correction "possible" in the text, while the empty sources in NoCaptures leave it
    // unavailable.
    const auto report = makeDatasetReport({}, {}, sources);
    ASSERT_EQ(report.correctionTypeCompatibility.size(), 2u);
    // Collected by type name so that the checks do not depend on the order of the entries. A type
    // that is absent reads as an empty list below and fails the comparison.
    std::map<std::string, std::vector<geocamera::RigCameraId>> byType;
    for (const auto& entry : report.correctionTypeCompatibility) {
        EXPECT_FALSE(entry.usingReflectanceTarget);
        byType[entry.correctionType] = entry.cameras;
    }
    EXPECT_EQ(byType["sky_sensor_without_angle"], (std::vector<geocamera::RigCameraId>{{3, 0}}));
    EXPECT_EQ(byType["none"], (std::vector<geocamera::RigCameraId>{{3, 1}}));
    const auto text = toString(report, false);
    EXPECT_NE(text.find("Radiometric correction: possible\nNo reflectance targets found.\nPanchromatic sharpening: "
                        "unsupported\n"),
              std::string::npos)
        << text;

    // One type for the whole rig: nothing to list.
    sources.correctionTypes[{3, 1}] = CorrectionType::SkySensorWithoutAngle;
    EXPECT_TRUE(makeDatasetReport({}, {}, sources).correctionTypeCompatibility.empty());
}
