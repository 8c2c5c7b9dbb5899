// The run's result as the caller's scene: output cameras for the enabled calibrated images,
// observations and marks renumbered to them, control points projected into the observing cameras,
// the global bias and the uncertainties of the absolute covariance set.
#include <gtest/gtest.h>

#include <Eigen/Cholesky>
#include <Eigen/Geometry>

#include <algorithm>

#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/OutputConversion.h"
#include "kwarel_calibration_impl/Uncertainties.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// Whether the run left the uncertainties record as it was made: nothing computed.
bool noUncertainties(const kwarel::calibration::Uncertainties& u) {
  // The two camera lists get one slot per output camera as soon as uncertainties are made, even
  // when no camera has a covariance. Their being empty therefore tells a step that never ran from
  // one that ran and found nothing for the cameras.
  return u.sensors.empty() && u.controlPoints.empty() && u.points.empty() && u.cameraPositions.empty() &&
         u.cameraOrientations.empty();
}

struct Lines {
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  Lines() {
    // The callback keeps a pointer to this object, so a copied or moved Lines would go on writing
    // into the original's list. The tests create it in place and pass on the logger member alone.
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
  }
  // Compares the whole line, not a prefix, so the wording, the counts and the final full stop are
  // all part of what a test expects.
  bool has(const std::string& line) const { return std::find(debug.begin(), debug.end(), line) != debug.end(); }
};

// Six nadir photos of the synthetic block at their true poses; `disabled` are switched off and
// `uncalibrated` never got a pose.
InitialProcessingResult resultOf(const std::vector<std::size_t>& disabled = {},
                                 const std::vector<std::size_t>& uncalibrated = {}) {
  synthetic::Block block = synthetic::makeBlock(3, 2, 0);
  synthetic::placeAtTruth(block);
  for (const std::size_t i : disabled) block.cameras[i].status = Disabled;
  // Clears the flag and leaves the pose from placeAtTruth in the camera, so the conversion has to
  // go by the flag and cannot rely on the pose being absent.
  for (const std::size_t i : uncalibrated) block.cameras[i].calibrated = false;
  InitialProcessingResult result;
  result.cameras = std::move(block.cameras);
  return result;
}

// Derives the values from the image index, so an observation that ends up under the wrong camera
// shows. Image 2 gives pixel (20, 40), scale 3 and feature 102, and image 0 gives feature -1. The
// depth 7.5 is stored on every observation but declared valid for image 2 alone, so copying it
// without looking at hasDepth would be noticed.
PointTrack trackIn(const std::vector<int32_t>& images) {
  PointTrack track;
  track.position = Eigen::Vector3d(1, 2, 3);
  for (const int32_t i : images) {
    PointTrackObservation o;
    o.imageIndex = i;
    o.pixel = Eigen::Vector2d(10.0 * i, 20.0 * i);
    o.scale = 1.0 + i;
    o.featureId = i == 0 ? -1 : 100 + i;
    o.hasDepth = i == 2;
    o.depth = 7.5f;
    track.observations.push_back(o);
  }
  return track;
}

// The symmetry test is needed beside the factorisation: LLT reads one triangle of the matrix, so
// it would accept a matrix whose other triangle holds something else.
bool positiveDefinite(const Eigen::MatrixXd& m) {
  return m.isApprox(m.transpose(), 1e-9) && Eigen::LLT<Eigen::MatrixXd>(m).info() == Eigen::Success;
}

}  // namespace

// Works out the expected renumbering by hand for each case and walks input and output side by
// side. Images that are switched off or not calibrated get no output camera, and those after them
// move up.
TEST(OutputConversion, CamerasAndObservationsRenumberedToTheOutputCameras) {
  struct Case {
    std::vector<std::size_t> disabled, uncalibrated;
    std::vector<int64_t> outputIndex;  // per image
  };
  // In the third case images 1 and 4 drop out, so 0, 2, 3 and 5 become cameras 0 to 3. The track
  // seen in 1 and 4 then loses both observations but must still come out, empty, so that track
  // numbers keep their meaning.
  const Case cases[] = {
      {{}, {}, {0, 1, 2, 3, 4, 5}},
      {{1}, {}, {0, -1, 1, 2, 3, 4}},
      {{1}, {4}, {0, -1, 1, 2, -1, 3}},
      {{0, 5}, {}, {-1, 0, 1, 2, 3, -1}},
  };
  for (const Case& c : cases) {
    InitialProcessingResult result = resultOf(c.disabled, c.uncalibrated);
    result.tracks.push_back(trackIn({0, 2, 3}));
    result.tracks.push_back(trackIn({1, 4}));
    result.tracks.push_back(trackIn({5}));
    Lines lines;
    const ReconstructedScene scene = convertOutput(result, lines.logger);
    const auto outputs = static_cast<std::size_t>(std::count_if(c.outputIndex.begin(), c.outputIndex.end(),
                                                                 [](int64_t i) { return i >= 0; }));
    ASSERT_EQ(scene.cameras.size(), outputs);
    // Counts the dropped observations while the tracks are compared, for the check of the log line
    // at the end. The four cases give 0, 1, 2 and 2.
    std::size_t leftOut = 0;
    for (std::size_t image = 0; image < c.outputIndex.size(); ++image) {
      if (c.outputIndex[image] < 0) continue;
      const camera::CameraParameter& camera = scene.cameras[static_cast<std::size_t>(c.outputIndex[image])];
      // The image id identifies the source photo whatever its new number: in the second case
      // output camera 1 must carry id 502, not 501.
      EXPECT_EQ(camera.imageId, 500 + image);
      EXPECT_TRUE(camera.position.isApprox(result.cameras[image].cameraPosition()));
    }
    // Every track is kept, in order, with the observations whose image has an output camera.
    ASSERT_EQ(scene.tracks.size(), result.tracks.size());
    for (std::size_t t = 0; t < scene.tracks.size(); ++t) {
      EXPECT_EQ(scene.tracks[t].position, result.tracks[t].position);
      // Position in the output observations. It advances for kept observations alone, so it falls
      // behind the input after a drop; with image 0 off, the observation in image 2 is output
      // observation 0.
      std::size_t k = 0;
      for (const PointTrackObservation& o : result.tracks[t].observations) {
        const int64_t expected = c.outputIndex[static_cast<std::size_t>(o.imageIndex)];
        if (expected < 0) {
          ++leftOut;
          continue;
        }
        // Stops the test before an observation that was wrongly dropped leads to a read past the
        // end of the output list.
        ASSERT_LT(k, scene.tracks[t].observations.size());
        const ReconstructedScene::Observation& out = scene.tracks[t].observations[k++];
        EXPECT_EQ(out.cameraIndex, static_cast<uint64_t>(expected));
        EXPECT_EQ(out.pixel, o.pixel);
        EXPECT_EQ(out.scale, o.scale);
        EXPECT_EQ(out.featureId, static_cast<int64_t>(o.featureId));  // -1 stays -1
        EXPECT_EQ(out.depth.has_value(), o.hasDepth);
        if (out.depth) { EXPECT_EQ(*out.depth, 7.5f); }
      }
      // Catches surplus output observations, which the walk over the input would never reach.
      EXPECT_EQ(k, scene.tracks[t].observations.size());
    }
    // The message must appear when something was dropped and be absent otherwise: in the first
    // case a line reporting 0 observations and 0 marks would be an error.
    EXPECT_EQ(lines.has(std::to_string(leftOut) + " observations and 0 marks in images without an output camera "
                                                  "left out."),
              leftOut > 0);
  }
}

TEST(OutputConversion, TiePointMarksRenumberedWithTheirPoints) {
  // With image 2 off, the images map to 0, 1, -1, 2, 3, 4, so of the marks in images 0, 2 and 3
  // the middle one goes and the last moves to camera 2.
  InitialProcessingResult result = resultOf({2});
  ImageMarkSet itp;
  itp.name = "itp 4";
  itp.position = Eigen::Vector3d(4, 5, 6);
  for (const int32_t image : {0, 2, 3}) {
    ImageMark mark;
    mark.imageIndex = image;
    mark.pixel = Eigen::Vector2d(image, 2 * image);
    mark.scale = 2.0;
    mark.points = {Eigen::Vector2d(1.5, 2.5), Eigen::Vector2d(-3.0, 4.0)};
    itp.addMark(mark);
  }
  result.itps.push_back(itp);
  // A tie point without marks must keep its place in the output, so an empty mark list is no
  // reason to skip it.
  result.itps.emplace_back().name = "no marks";
  Lines lines;
  const ReconstructedScene scene = convertOutput(result, lines.logger);
  ASSERT_EQ(scene.itps.size(), 2u);
  EXPECT_EQ(scene.itps[0].label, "itp 4");
  EXPECT_EQ(scene.itps[0].position, Eigen::Vector3d(4, 5, 6));
  ASSERT_EQ(scene.itps[0].marks.size(), 2u);  // image 2 is disabled
  EXPECT_EQ(scene.itps[0].marks[0].cameraIndex, 0u);
  EXPECT_EQ(scene.itps[0].marks[1].cameraIndex, 2u);  // image 3
  // The pixel was made from the old image number, 3 and 2 * 3, which proves that the mark now at
  // camera 2 is the one from image 3 and not the dropped one.
  EXPECT_EQ(scene.itps[0].marks[1].pixel, Eigen::Vector2d(3, 6));
  EXPECT_EQ(scene.itps[0].marks[1].scale, 2.0);
  EXPECT_EQ(scene.itps[0].marks[1].points, (std::vector<std::pair<double, double>>{{1.5, 2.5}, {-3.0, 4.0}}));
  EXPECT_EQ(scene.itps[1].label, "no marks");
  EXPECT_TRUE(scene.itps[1].marks.empty());
  EXPECT_TRUE(lines.has("0 observations and 1 marks in images without an output camera left out."));
}

TEST(OutputConversion, ControlPointsProjectedIntoTheCamerasThatObserveAndSeeThem) {
  InitialProcessingResult result = resultOf({1});
  // The observations carry an image index and no pixel. The projections checked below must
  // therefore be computed from the control position and the camera, not copied from the
  // observations.
  const auto control = [](const std::string& label, const Eigen::Vector3d& X, std::vector<int32_t> images) {
    PointTrackControl c;
    c.label = label;
    c.position = X;
    for (const int32_t i : images) {
      PointTrackObservation o;
      o.imageIndex = i;
      c.observations.push_back(o);
    }
    return c;
  };
  // Between photos 0 and 4 (40 m up at (0, 0) and (13.6, 26)): seen twice in photo 0, in the
  // disabled photo 1 and in photo 4.
  const Eigen::Vector3d between(6.8, 13.0, 0.0);
  result.controlPoints.points.push_back(control("gcp a", between, {0, 1, 0, 4}));
  // Above every camera: in no camera's view.
  result.controlPoints.points.push_back(control("gcp b", Eigen::Vector3d(10, 10, 80), {0, 2, 3}));
  // The same label again replaces the first.
  result.controlPoints.points.push_back(control("gcp c", Eigen::Vector3d(100, 100, 0), {0}));
  result.controlPoints.points.push_back(control("gcp c", Eigen::Vector3d(27.2, 0, 0), {2}));  // below photo 2
  Lines lines;
  const ReconstructedScene scene = convertOutput(result, lines.logger);
  // Four points went in, but the output is keyed by label and two of them share one.
  ASSERT_EQ(scene.controlPoints.size(), 3u);
  const ReconstructedScene::ControlPoint& a = scene.controlPoints.at("gcp a");
  EXPECT_EQ(a.position, between);
  // Projections are keyed by image id, so the repeated observation in photo 0 folds into one
  // entry, and photo 1 has no output camera to project into.
  ASSERT_EQ(a.projections.size(), 2u);  // photos 0 and 4, by their image ids
  Eigen::Vector2d expected;
  for (const std::size_t image : {0u, 4u}) {
    ASSERT_TRUE(projectIfVisible(*result.cameras[image].camera, between, expected));
    EXPECT_LT((a.projections.at(500 + image) - expected).norm(), 1e-9) << image;
  }
  // A control point that no camera sees is still listed, with an empty projection map; at() would
  // throw if the conversion had left it out.
  EXPECT_TRUE(scene.controlPoints.at("gcp b").projections.empty());
  const ReconstructedScene::ControlPoint& c = scene.controlPoints.at("gcp c");
  EXPECT_EQ(c.position, Eigen::Vector3d(27.2, 0, 0));
  // The key 502 is the image id of photo 2, although that photo is output camera 1 here. The first
  // "gcp c" was observed in photo 0, so an entry for 500 would mean that the two points had been
  // merged instead of replaced.
  ASSERT_EQ(c.projections.size(), 1u);
  // The principal point of the nadir photo straight above it.
  EXPECT_LT((c.projections.at(502) - Eigen::Vector2d(2000, 1125)).norm(), 1e-6);
  EXPECT_TRUE(lines.has("Control points converted."));
}

// Pins the layout of the 13 values: nine for the rotation row by row, three for the translation
// and the scale last. The identity is thus ones at 0, 4, 8 and 12.
TEST(OutputConversion, GlobalBiasIsTheIdentityUntilCopiedFromTheCameras) {
  EXPECT_EQ(ReconstructedScene().globalBias, (GlobalBias{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
  InitialProcessingResult result = resultOf();
  Lines lines;
  EXPECT_EQ(convertOutput(result, lines.logger).globalBias, kIdentityGlobalBias);
  // A turn of 0.3 rad about a slanted axis gives a matrix that differs from its transpose, so
  // storing it column by column would fail the comparison below.
  const Eigen::Matrix3d R(Eigen::AngleAxisd(0.3, Eigen::Vector3d(0.2, -0.4, 1.0).normalized()));
  result.cameras.setBias(GeolocationBias(GeolocationBias::Rigid, RigidTransform(R, Eigen::Vector3d(1, -2, 3), 1.5),
                                         Eigen::Vector3d::Zero()));
  const GlobalBias bias = convertOutput(result, lines.logger).globalBias;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) EXPECT_NEAR(bias[3 * row + column], R(row, column), 1e-12);
  EXPECT_EQ(bias[9], 1.0);
  EXPECT_EQ(bias[10], -2.0);
  EXPECT_EQ(bias[11], 3.0);
  EXPECT_EQ(bias[12], 1.5);
  EXPECT_TRUE(lines.has("Global bias converted."));
}

TEST(OutputConversion, SensorCovarianceParameterTable) {
  using P = Uncertainties::SensorCovariance::Parameter;
  // Optimisation parameter code -> sensor-covariance parameter value.
  const std::pair<int, int> table[] = {{10, 0}, {11, 1}, {9, 2},  {12, 3},  {13, 4},  {14, 5},
                                       {15, 6}, {16, 7}, {0, 8},  {1, 9},   {2, 10},  {3, 11},
                                       {4, 12}, {5, 13}, {6, 14}, {7, 15},  {8, 16}};
  // The pairs are plain integers, so renumbering either enumeration fails here, even if the
  // conversion itself still matches names correctly.
  for (const auto& [code, value] : table)
    EXPECT_EQ(toSensorCovarianceParameter(static_cast<OptimizationParameter>(code)), static_cast<P>(value)) << code;
  const char* poseTexts[] = {"X", "Y", "Z", "Alpha", "Beta", "Gamma", "RS_x", "RS_y", "RS_z"};
  // Codes 17 to 25 are the position, angle and RS parameters, which have no counterpart among the
  // sensor parameters. They must throw with their own name in the message: code 20 gives
  // poseTexts[3], "Alpha".
  for (int code = 17; code <= 25; ++code) {
    try {
      toSensorCovarianceParameter(static_cast<OptimizationParameter>(code));
      ADD_FAILURE() << code << " converted";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), std::string(poseTexts[code - 17]) +
                              " cannot be converted to Uncertainties::SensorCovariance::Parameter.");
    }
  }
}

TEST(OutputConversion, UncertaintiesFromTheCovarianceBlocks) {
  using O = OptimizationParameter;
  using P = Uncertainties::SensorCovariance::Parameter;
  const InitialProcessingResult result = resultOf({1});
  // Written by hand to match the disabled image 1: entry i is the output camera of image i, or -1
  // for none.
  const OutputCameraIndex index{0, -1, 1, 2, 3, 4};
  PointTrackControlVector controls;
  controls.points.resize(2);
  controls.points[0].label = "gcp 0";
  controls.points[1].label = "gcp 1";
  // Each entry encodes its place as base + 10 * row + column, so row 1, column 1 of the matrix for
  // image 3 is 311. The matrix is not symmetric, so a swap of rows and columns shows too.
  const auto numbered = [](Eigen::Index n, double base) {
    Eigen::MatrixXd m(n, n);
    for (Eigen::Index r = 0; r < n; ++r)
      for (Eigen::Index c = 0; c < n; ++c) m(r, c) = base + 10.0 * static_cast<double>(r) + static_cast<double>(c);
    return m;
  };
  CovarianceData data;
  data.internalsCovariances[1] = numbered(3, 0.5);
  data.internalsParameterIds[1] = {static_cast<int>(O::F), static_cast<int>(O::C0_x), static_cast<int>(O::R1)};
  // Angles and coordinates alternate, so the position block is not contiguous and has to be
  // gathered through the parameter list; taking the first or last three rows would give wrong
  // values.
  const std::vector<int> poseOrder{static_cast<int>(O::Alpha), static_cast<int>(O::X),    static_cast<int>(O::Beta),
                                   static_cast<int>(O::Y),     static_cast<int>(O::Gamma), static_cast<int>(O::Z)};
  for (const uint64_t image : {0u, 1u, 3u}) {
    data.externalsCovariances[image] = numbered(6, 100.0 * static_cast<double>(image));
    data.externalsParameterIds[image] = poseOrder;
  }
  // X, Y and Z are all present here, yet neither block is expected for this image: an incomplete
  // pose gives no position covariance either.
  data.externalsCovariances[4] = numbered(5, 0.0);  // no Gamma
  data.externalsParameterIds[4] = {static_cast<int>(O::Alpha), static_cast<int>(O::X), static_cast<int>(O::Beta),
                                   static_cast<int>(O::Y), static_cast<int>(O::Z)};
  data.trackCovariances[7] = Eigen::Matrix3d::Identity() * 2.0;
  // The key is the index into controls, and the output uses the label found there. Control point 0
  // has no covariance, so "gcp 0" must not appear.
  data.controlPointCovariances[1] = Eigen::Matrix3d::Identity() * 3.0;

  const Uncertainties out = makeUncertainties(data, result.cameras, controls, index);
  ASSERT_EQ(out.sensors.size(), 1u);
  EXPECT_EQ(out.sensors.at(1).covariance, data.internalsCovariances[1]);
  EXPECT_EQ(out.sensors.at(1).parameters,
            (std::vector<P>{P::FocalLength, P::PrincipalPointX, P::RadialDistortion1}));
  // There is one optional slot per output camera, so the lists line up with the scene's cameras
  // and an unknown covariance is an empty slot, not a missing one.
  ASSERT_EQ(out.cameraPositions.size(), 5u);
  ASSERT_EQ(out.cameraOrientations.size(), 5u);
  // Image 0 is camera 0: X, Y, Z at rows 1, 3, 5 and the angles at rows 0, 2, 4.
  ASSERT_TRUE(out.cameraPositions[0] && out.cameraOrientations[0]);
  const Eigen::MatrixXd& m0 = data.externalsCovariances[0];
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      // For a = 2 and b = 0 the position entry comes from row 5, column 1 of the input, which is
      // 51, and the orientation entry from row 4, column 0, which is 40.
      EXPECT_EQ((*out.cameraPositions[0])(a, b), m0(2 * a + 1, 2 * b + 1));
      EXPECT_EQ((*out.cameraOrientations[0])(a, b), m0(2 * a, 2 * b));
    }
  // Image 3 is camera 2; image 1 (disabled) gives nothing; image 4 lacks Gamma.
  ASSERT_TRUE(out.cameraPositions[2]);
  EXPECT_EQ((*out.cameraPositions[2])(0, 0), data.externalsCovariances[3](1, 1));
  // Camera 1 is image 2, for which no covariance was given. A slot filled here would mean that
  // image numbers were used without the index, because image 1 does have data.
  EXPECT_FALSE(out.cameraPositions[1] || out.cameraOrientations[1]);
  EXPECT_FALSE(out.cameraPositions[3] || out.cameraOrientations[3]);
  EXPECT_FALSE(out.cameraPositions[4]);
  ASSERT_EQ(out.points.size(), 1u);
  EXPECT_EQ(out.points.at(7), Eigen::Matrix3d::Identity() * 2.0);
  ASSERT_EQ(out.controlPoints.size(), 1u);
  EXPECT_EQ(out.controlPoints.at("gcp 1"), Eigen::Matrix3d::Identity() * 3.0);

  // A sensor no camera has, a sensor without its parameter list, a pose parameter in a sensor.
  CovarianceData unknown;
  unknown.internalsCovariances[99] = Eigen::MatrixXd::Identity(1, 1);
  // The parameter list is valid, so the unknown sensor id is what the error must be about.
  unknown.internalsParameterIds[99] = {static_cast<int>(O::F)};
  try {
    makeUncertainties(unknown, result.cameras, controls, index);
    ADD_FAILURE() << "sensor 99";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unable to make uncertainties, sensor id 99 not found.");
  }
  CovarianceData noIds;
  noIds.internalsCovariances[1] = Eigen::MatrixXd::Identity(1, 1);
  // std::out_of_range derives from std::logic_error, and asking for the derived type tells the
  // missing list apart from the other two failures, which are caught as the base type.
  EXPECT_THROW(makeUncertainties(noIds, result.cameras, controls, index), std::out_of_range);
  CovarianceData pose = noIds;
  // F converts, so the error has to come from the second entry, and its message must name that
  // entry.
  pose.internalsParameterIds[1] = {static_cast<int>(O::F), static_cast<int>(O::RS_y)};
  try {
    makeUncertainties(pose, result.cameras, controls, index);
    ADD_FAILURE() << "RS_y";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "RS_y cannot be converted to Uncertainties::SensorCovariance::Parameter.");
  }
}

TEST(OutputConversion, UncertaintiesOnlyFromAnAbsoluteSet) {
  struct Case {
    bool relative, absolute;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    InitialProcessingResult result = resultOf({3});
    result.tracks.push_back(trackIn({0, 1}));
    std::optional<CovarianceData> relative, absolute;
    // The two sets hold different multiples of the identity, so the value 4 found below proves
    // which of them was used when both are present.
    if (c.relative) relative.emplace().trackCovariances[0] = Eigen::Matrix3d::Identity();
    if (c.absolute) absolute.emplace().trackCovariances[0] = Eigen::Matrix3d::Identity() * 4.0;
    if (c.relative || c.absolute) result.covariance = CovarianceDataContainer(std::move(relative), std::move(absolute));
    Lines lines;
    const ReconstructedScene scene = convertOutput(result, lines.logger);
    std::vector<std::string> expected{
        std::string("Converting output results to reconstructed scene: 6 cameras, 1 tracks, 0 ITPs, 0 control "
                    "points, 0 scale constraints, 0 orientation constraints; has global uncertainties: ") +
            (c.absolute ? "yes" : "no"),
        "Cameras converted.", "Tracks converted.", "ITPs converted.", "Control points converted.",
        "Global bias converted."};
    if (c.absolute) expected.push_back("Uncertainties converted.");
    expected.push_back("Results conversion done.");
    // Compares the complete list, which fixes the order of the steps and rules out extra lines.
    // The track lies in images 0 and 1, both enabled, so no message about left-out observations is
    // due.
    EXPECT_EQ(lines.debug, expected);
    EXPECT_EQ(noUncertainties(scene.uncertainties), !c.absolute);
    if (c.absolute) {
      EXPECT_EQ(scene.uncertainties.points.at(0), Eigen::Matrix3d::Identity() * 4.0);
      // Six cameras less the disabled one. The slots exist although the set contains a track
      // covariance and nothing for cameras.
      EXPECT_EQ(scene.uncertainties.cameraPositions.size(), 5u);
    }
  }
}

// The covariance of a synthetic block with one measured control point, as the calibration computes
// it: every output camera gets a positive-definite position and orientation covariance, and the
// control point's covariance comes back under its label.
TEST(OutputConversion, UncertaintiesOfAComputedBlock) {
  synthetic::Block block = synthetic::makeBlock(6, 2, 600, 0.0);
  synthetic::placeAtTruth(block);
  for (std::size_t i = 0; i < block.cameras.size(); ++i) {
    const Eigen::Vector3d& c = block.centres[i];
    // Image observations alone leave the position, rotation and scale of a block undetermined.
    // These geolocations and the measured control point below are what tie it to the world frame,
    // as absolute covariances require.
    block.cameras[i].setGeolocation(c.x(), c.y(), c.z());
  }
  PointTrackVector tracks;
  // Points and tracks of the block are parallel lists: track p names the images that see point p.
  // The same pairing lets the control point below find its position from the index of its track.
  for (std::size_t p = 0; p < block.points.size(); ++p) {
    std::vector<int32_t> images;
    for (const auto& o : block.tracks[p].observations) images.push_back(o.imageIndex);
    tracks.push_back(synthetic::trackOf(block, block.points[p], images, 0.2));
  }
  PointTrackControlVector controls;
  const auto longest = std::max_element(block.tracks.begin(), block.tracks.end(), [](const auto& a, const auto& b) {
    return a.observations.size() < b.observations.size();
  });
  const auto p = static_cast<std::size_t>(longest - block.tracks.begin());
  std::vector<int32_t> images;
  for (const auto& o : longest->observations) images.push_back(o.imageIndex);
  PointTrackControl gcp;
  // Assigns the PointTrack part alone. The fields below are filled afterwards, so that this
  // assignment cannot overwrite any of them that belong to that part.
  static_cast<PointTrack&>(gcp) = synthetic::trackOf(block, block.points[p], images, 0.3);
  gcp.id = 0;
  gcp.label = "gcp 1";
  gcp.type = GCP3D;
  gcp.measured = true;
  gcp.active = true;
  gcp.referencePosition = gcp.measuredPosition = block.points[p];
  controls.points.push_back(gcp);

  const std::map<uint64_t, OptimIntType> internals{{block.cameras[0].sensorId(), OptimIntType::All}};
  const SensorModels sensors{block.cameras[0].camera->internalsHandle()};
  IntersectionTrackVector itps;
  LoggerCallbacks quiet;
  const CovarianceDataContainer computed = filterTracksAndComputeUncertainties(
      2, 0, OptimizerType::Ceres, internals, OptimExtType::All, LeverArmType::None, {}, {}, sensors, block.cameras,
      controls, {}, {}, tracks, itps, quiet);
  ASSERT_TRUE(computed.absoluteUncertainties().has_value());
  OutputCameraIndex index(block.cameras.size());
  // No camera is switched off in this block, so the output numbering is the identity.
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int64_t>(i);
  const Uncertainties out = makeUncertainties(*computed.absoluteUncertainties(), block.cameras, controls, index);
  ASSERT_EQ(out.cameraPositions.size(), block.cameras.size());
  for (std::size_t i = 0; i < out.cameraPositions.size(); ++i) {
    ASSERT_TRUE(out.cameraPositions[i] && out.cameraOrientations[i]) << i;
    EXPECT_TRUE(positiveDefinite(*out.cameraPositions[i])) << i;
    EXPECT_TRUE(positiveDefinite(*out.cameraOrientations[i])) << i;
  }
  ASSERT_EQ(out.sensors.size(), 1u);
  const Uncertainties::SensorCovariance& sensor = out.sensors.begin()->second;
  // Row i of the covariance belongs to parameter i, so the two sizes must agree for the matrix to
  // be readable at all.
  EXPECT_EQ(sensor.covariance.rows(), static_cast<Eigen::Index>(sensor.parameters.size()));
  EXPECT_NE(std::find(sensor.parameters.begin(), sensor.parameters.end(),
                      Uncertainties::SensorCovariance::Parameter::FocalLength),
            sensor.parameters.end());
  EXPECT_TRUE(positiveDefinite(sensor.covariance));
  EXPECT_FALSE(out.points.empty());
  ASSERT_EQ(out.controlPoints.count("gcp 1"), 1u);
  EXPECT_TRUE(positiveDefinite(out.controlPoints.at("gcp 1")));
}
