// The homography between two overlapping nadir photos of the brighton_beach flight (our SIFT
// features and matcher, OpenCV's RANSAC homography on normalised points) decomposed by us and by
// OpenCV.

#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/imgproc.hpp>

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeaturesController.h"
#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/SharedData.h"

namespace kwarel::calibration {
namespace {

// Photos are shrunk to a quarter before extraction, yet the tests read keypoint coordinates as
// full-size pixels, so the focal length and centre below stay unscaled.
constexpr double kScale = 0.25;
constexpr double kFocal = 2344.0;  // 3.61 mm on the FC300S sensor, in pixels of 4000 × 2250
constexpr double kCx = 2000.0, kCy = 1125.0;

struct Features {
  KeypointList keypoints;
  DescMat descriptors;
};

// Turns a photo into keypoints and descriptors by way of a shrunken grey image with values from 0
// to 1.
Features extract(const std::filesystem::path& file) {
  const auto full = ioimage::converters::readLuminance8(file.string());
  // This header only wraps the buffer of full, which must therefore outlive it. The cast is needed
  // because the constructor takes a mutable pointer; resize merely reads from it.
  const cv::Mat m(static_cast<int>(full.rows()), static_cast<int>(full.cols()), CV_8UC1,
                  const_cast<std::uint8_t*>(full.data()));
  cv::Mat gray;
  // Area interpolation averages the source pixels under each target pixel, which limits aliasing
  // in the reduced image.
  cv::resize(m, gray, cv::Size(), kScale, kScale, cv::INTER_AREA);
  FloatImage image(gray.rows, gray.cols);
  for (int r = 0; r < gray.rows; ++r)
    for (int c = 0; c < gray.cols; ++c) image(r, c) = gray.at<std::uint8_t>(r, c) / 255.0f;
  FeaturesController controller(KeypointDetectorType::SIFT, DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri,
                                FeaturesTransformationType::Default, false, FeatureLogger{});
  controller.setParameters(kScale, 4000, 2250, 3000, 0);
  Features f;
  controller.run(image, f.keypoints, f.descriptors);
  return f;
}

// The angle of a rotation lies between 0 and 180 degrees, so the result carries no sign and can be
// compared with an upper limit directly.
double angleDegrees(const Eigen::Matrix3d& R) { return Eigen::AngleAxisd(R).angle() * 180.0 / M_PI; }

TEST(BrightonBeach, HomographyOfTwoNadirPhotosDecomposesLikeOpenCv) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  ioimage::initialize();
  const Features a = extract(folder / "DJI_0019.JPG");
  const Features b = extract(folder / "DJI_0020.JPG");
  auto matcher = createDescriptorMatcher("DistFrac");
  setDistFracParameters(*matcher, 1000000.0f, 0.66f, false);
  const auto matches = matcher->match(a.descriptors, b.descriptors);
  std::vector<cv::Point2d> pa, pb;
  for (const auto& m : matches) {
    const auto& ka = a.keypoints[m.first];
    const auto& kb = b.keypoints[m.second];
    // Pixels become coordinates on the plane at depth 1: x = 3172 gives (3172 - 2000) / 2344 =
    // 0.5.
    pa.emplace_back((ka.x - kCx) / kFocal, (ka.y - kCy) / kFocal);
    pb.emplace_back((kb.x - kCx) / kFocal, (kb.y - kCy) / kFocal);
  }
  // A fatal check, because the homography fit below needs enough matches to be meaningful.
  ASSERT_GE(pa.size(), 50u);
  cv::Mat inliers;
  // The tolerance is 3 pixels expressed in normalised units, about 0.00128.
  const cv::Mat cvH = cv::findHomography(pa, pb, cv::RANSAC, 3.0 / kFocal, inliers);
  ASSERT_FALSE(cvH.empty());
  EXPECT_GE(cv::countNonZero(inliers), 40);
  Eigen::Matrix3d H;
  cv::cv2eigen(cvH, H);

  HomographyDecomposer decomposer;
  decomposer.setHomography(H);
  decomposer.compute(true);
  const auto& ours = decomposer.solutions;
  ASSERT_EQ(ours.size(), 4u);

  std::vector<cv::Mat> Rs, ts, ns;
  // The points were normalised before the fit, so the camera matrix here is the identity; passing
  // the real one would apply the focal length twice.
  const int count = cv::decomposeHomographyMat(cvH, cv::Mat::eye(3, 3, CV_64F), Rs, ts, ns);
  ASSERT_EQ(count, 4);
  for (int k = 0; k < count; ++k) {
    Eigen::Matrix3d R;
    Eigen::Vector3d t, n;
    cv::cv2eigen(Rs[k], R);
    cv::cv2eigen(ts[k], t);
    cv::cv2eigen(ns[k], n);
    // The order of candidates may differ between the two decompositions, so each one from OpenCV
    // is searched for among all of ours. Translation and normal are compared with their signs, so
    // a flipped pair does not match.
    bool matched = false;
    for (const auto& c : ours)
      matched = matched || ((c.rotation.matrix() - R).norm() < 1e-6 && (c.translation - t).norm() < 1e-6 &&
                            (c.normal - n).norm() < 1e-6);
    EXPECT_TRUE(matched) << "OpenCV candidate " << k;
  }
  int nadir = 0;
  for (const auto& c : ours) {
    // The absolute value accepts a normal pointing either way along the optical axis, and the cap
    // at 1 keeps rounding from handing acos a value outside its domain.
    const double normalAngle = std::acos(std::min(1.0, std::abs(c.normal.z()) / c.normal.norm())) * 180.0 / M_PI;
    if (angleDegrees(c.rotation.matrix()) < 3.0 && normalAngle < 5.0) ++nadir;
  }
  EXPECT_GE(nadir, 1);
}

// Consecutive photos of the strip: every pair that OpenCV verifies with 100 or more inliers
// gets a valid essential-matrix relation close to OpenCV's relative pose, the same on two runs.
// Local optimisation is on: the nadir strip is close to a plane, and without it the rotation of
// one pair lands 1.2° from OpenCV's.
TEST(BrightonBeach, EssentialRelationsAgreeWithOpenCv) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  ioimage::initialize();
  const char* names[] = {"DJI_0019.JPG", "DJI_0020.JPG", "DJI_0021.JPG", "DJI_0022.JPG"};
  std::vector<Features> features;
  for (const char* name : names) features.push_back(extract(folder / name));
  const auto camera = std::make_shared<PerspectiveCamera3>(kFocal, kCx, kCy, 0, 0, 0, 4000, 2250);
  auto matcher = createDescriptorMatcher("DistFrac");
  setDistFracParameters(*matcher, 1000000.0f, 0.66f, false);
  int verified = 0;
  // Four photos give three consecutive pairs.
  for (std::size_t i = 0; i + 1 < features.size(); ++i) {
    const Features& a = features[i];
    const Features& b = features[i + 1];
    const auto matches = matcher->match(a.descriptors, b.descriptors);
    std::vector<cv::Point2d> pa, pb;
    // The matching record of the pair, one keypoint per match on either side. Equal scores and a
    // grid of 4-pixel cells leave nearly every match its full weight, so that both programs fit
    // the same correspondences.
    MatchedImagePair pair;
    pair.images[0].imageId = static_cast<std::int32_t>(i);
    pair.images[1].imageId = static_cast<std::int32_t>(i + 1);
    pair.images[0].camera = camera;
    pair.images[1].camera = camera;
    for (const auto& m : matches) {
      const auto& ka = a.keypoints[m.first];
      const auto& kb = b.keypoints[m.second];
      pa.emplace_back((ka.x - kCx) / kFocal, (ka.y - kCy) / kFocal);
      pb.emplace_back((kb.x - kCx) / kFocal, (kb.y - kCy) / kFocal);
      // Taken before the match is appended, so k is also the index of the keypoint about to be
      // added on both sides. Keypoints and bearings each grow by three numbers per match and must
      // stay in step.
      const auto k = static_cast<std::uint32_t>(pair.matches.size());
      for (int side = 0; side < 2; ++side) {
        const auto& key = side == 0 ? ka : kb;
        const cv::Point2d& n = side == 0 ? pa.back() : pb.back();
        const Eigen::Vector3d bearing = Eigen::Vector3d(n.x, n.y, 1).normalized();
        pair.images[side].keypoints.insert(pair.images[side].keypoints.end(), {float(key.x), float(key.y), 1.0f});
        pair.images[side].bearings.insert(pair.images[side].bearings.end(), {bearing.x(), bearing.y(), bearing.z()});
      }
      pair.matches.push_back({k, k, 1.0f});
    }
    // A weak pair is skipped rather than failed; the count of verified pairs at the end keeps the
    // test from passing with nothing compared.
    if (pa.size() < 100) continue;
    cv::Mat mask;
    const cv::Mat E = cv::findEssentialMat(pa, pb, cv::Mat::eye(3, 3, CV_64F), cv::RANSAC, 0.999, 2.0 / kFocal, mask);
    if (E.empty() || cv::countNonZero(mask) < 100) continue;
    cv::Mat R, t;
    // OpenCV can stack several 3 × 3 solutions, of which the first is taken. The mask enters with
    // the inliers of the estimate and is overwritten with the points that pass the depth check.
    cv::recoverPose(E.rowRange(0, 3), pa, pb, cv::Mat::eye(3, 3, CV_64F), R, t, mask);
    Eigen::Matrix3d cvR;
    Eigen::Vector3d cvT;
    cv::cv2eigen(R, cvR);
    cv::cv2eigen(t, cvT);
    ++verified;
    TwoImageRelationEssentialMatrix first, second;
    // Two fresh objects get identical settings and input, so the exact comparisons below demand
    // bit-identical results from repeated runs.
    for (TwoImageRelationEssentialMatrix* relation : {&first, &second}) {
      relation->maxIterations = 500;
      relation->refinement = 3;
      ASSERT_EQ(relation->estimate(pair, 2.0, 1000, true), 4) << names[i];
    }
    EXPECT_EQ(first.essentialMatrix, second.essentialMatrix);
    EXPECT_EQ(first.inliers, second.inliers);
    // Our rotation runs opposite to OpenCV's and is transposed first; the product with the
    // transposed cvR is then the identity when both agree.
    const Eigen::Matrix3d ours = first.rotationMatrix.transpose();
    EXPECT_LT(angleDegrees(ours * cvR.transpose()), 1.0) << names[i];
    // Two views leave the length of the translation undetermined, so only directions are compared.
    // Clamping protects acos from a dot product slightly above 1.
    const double direction =
        std::acos(std::clamp(first.translation(0).normalized().dot(cvT.normalized()), -1.0, 1.0)) * 180.0 / M_PI;
    EXPECT_LT(direction, 5.0) << names[i];
  }
  EXPECT_GE(verified, 1);
}

}  // namespace
}  // namespace kwarel::calibration
