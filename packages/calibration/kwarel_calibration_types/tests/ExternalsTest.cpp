/*
 * Checks camera pose models for global and rolling shutter, with and without inertial rotation
 * samples, against hand-computed values and numeric derivatives. Two shared helpers do the
 * derivative work: one perturbs the camera's own parameters and the world point, the other a
 * relative pose inside a rig. The tests load a packed parameter vector of three angles, three
 * position values and, for the rolling shutter models, three half-displacement values, then hand
 * the pose to a helper or query it directly. Time during readout runs from -1 at the first row to
 * 1 at the last, with 0 in the middle. Loading with a false rebuild flag leaves the cached pose
 * stale until a later rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>

#include "kwarel_calibration_types/CameraExternals.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/RollingShutter.h"

using namespace kwarel;

namespace kwarel {
// The capture-fraction search inside one interval, which only the capture-time search calls.
struct RollingShutterLinearIMUTestAccess {
  // Forwards its arguments unchanged, so a test sees the raw fraction, which can lie outside lo to
  // hi. A row well before the interval gives -0.2 further down, for instance.
  static double solveCaptureFraction(const AbstractCamera& internals, const RollingShutterLinearIMU& model,
                                     const Eigen::Vector3d& P, uint64_t k, double lo, double hi, int depth) {
    return RollingShutterLinearIMU::solveCaptureFraction(internals, model, P, k, lo, hi, depth);
  }
};
}  // namespace kwarel

namespace {

// None is part of the list on purpose: it drives the path with a null override block and a
// derivative matrix of zero columns.
constexpr OptimExtType kSelections[] = {OptimExtType::None, OptimExtType::Orientation, OptimExtType::Position,
                                        OptimExtType::PositionAndOrientation, OptimExtType::All};

// Packed override block for a selection, taken from a full parameter vector.
std::vector<double> packed(const double* p, int n, OptimExtType which) {
  // Angles sit at 0 to 2 and position at 3 to 5, so the combined block is simply the first six
  // values. With All, the block has n values, which adds the displacement for a nine-parameter
  // model. None falls to the default and gives an empty vector, which callers turn into a null
  // pointer.
  switch (which) {
    case OptimExtType::Orientation: return {p[0], p[1], p[2]};
    case OptimExtType::Position: return {p[3], p[4], p[5]};
    case OptimExtType::PositionAndOrientation: return std::vector<double>(p, p + 6);
    case OptimExtType::All: return std::vector<double>(p, p + n);
    default: return {};
  }
}

// Compares the analytic derivatives of the camera point with central differences, once for each
// parameter selection. The time t is passed through unchanged, so a rolling shutter pose should be
// tested at a nonzero t, or its displacement columns vanish.
void checkWorldToCamera(const CameraExternals& ext, const Eigen::Vector3d& X, double t) {
  const int n = ext.numberOfParameters();
  for (OptimExtType which : kSelections) {
    SCOPED_TRACE(toString(which));
    // The block repeats the stored parameters, so all selections describe the same pose and differ
    // in which columns the derivative must have.
    std::vector<double> block = packed(ext.parameters(), n, which);
    Jacobian3xN d;
    Eigen::Matrix3d a;
    Eigen::Vector3d cam;
    ext.worldToCamera(block.empty() ? nullptr : block.data(), which, X, t, &d, &a, cam);
    // Stops this helper before the loop below indexes columns that do not exist. An ASSERT leaves
    // only the current function, so the calling test goes on.
    ASSERT_EQ(d.cols(), static_cast<Eigen::Index>(block.size()));
    // Evaluates the point alone, with null derivative outputs, so the numeric side does not depend
    // on the derivative code under test.
    const auto at = [&](const std::vector<double>& b, const Eigen::Vector3d& x) {
      Eigen::Vector3d c;
      ext.worldToCamera(b.empty() ? nullptr : b.data(), which, x, t, nullptr, nullptr, c);
      return c;
    };
    for (std::size_t i = 0; i < block.size(); ++i) {
      auto plus = block, minus = block;
      plus[i] += 1e-6;
      minus[i] -= 1e-6;
      // The two samples lie 2e-6 apart, hence the divisor. The error of a central difference
      // shrinks with the square of the step, which leaves mostly rounding noise, and the 1e-6
      // bound has room for that.
      const Eigen::Vector3d numeric = (at(plus, X) - at(minus, X)) / 2e-6;
      EXPECT_LT((d.col(static_cast<Eigen::Index>(i)) - numeric).norm(), 1e-6) << "column " << i;
    }
    // The point derivative is checked under each selection too, since the choice of override block
    // must not affect it.
    for (int k = 0; k < 3; ++k) {
      Eigen::Vector3d plus = X, minus = X;
      plus[k] += 1e-6;
      minus[k] -= 1e-6;
      EXPECT_LT((a.col(k) - (at(block, plus) - at(block, minus)) / 2e-6).norm(), 1e-7);
    }
  }
}

// Checks the derivative with respect to the relative pose in a rig, then the case without a
// relative pose. The model must have at least six parameters and at most nine, the size of the
// local copy.
void checkRig(const CameraExternals& ext, const Eigen::Vector3d& X, double t) {
  // Three angles followed by a translation, the same order as in the camera's own first six
  // parameters. All are nonzero so that no column is trivially right.
  const double rig[6] = {0.05, -0.1, 0.2, 0.3, -0.1, 0.05};
  const int n = ext.numberOfParameters();
  double derived[9];
  std::copy(ext.parameters(), ext.parameters() + n, derived);
  for (int kind : {0, 1, 2}) {
    Jacobian3xN dParams, dRig;
    Eigen::Matrix3d dPoint;
    Eigen::Vector3d cam;
    ext.worldToCameraInRig(nullptr, OptimExtType::None, rig, kind, X, t, &dParams, &dRig, &dPoint, cam);
    // The kind sets how much of the relative pose is differentiated: 0 gives no columns, 1 the
    // three angles, 2 the angles and the translation.
    ASSERT_EQ(dRig.cols(), kind == 0 ? 0 : kind == 1 ? 3 : 6);
    for (Eigen::Index i = 0; i < dRig.cols(); ++i) {
      double plus[6], minus[6];
      std::copy(rig, rig + 6, plus);
      std::copy(rig, rig + 6, minus);
      plus[i] += 1e-6;
      minus[i] -= 1e-6;
      // Moving the relative pose with the rig pose held fixed: rebuild the camera's own pose so
      // that its derived rig pose stays the same.
      const auto camAt = [&](const double* r) {
        Eigen::Vector3d base;
        ext.worldToCameraInRig(nullptr, OptimExtType::None, rig, 0, X, t, nullptr, nullptr, nullptr, base);
        // Rig pose from the own parameters with the unperturbed relative pose, then override it
        // exactly so that only the relative pose changes.
        const Eigen::Matrix3d a = Rotation::worldToCameraMatrix(derived[0], derived[1], derived[2]);
        const Eigen::Matrix3d aRel = Rotation::worldToCameraMatrix(rig[0], rig[1], rig[2]);
        // The camera rotation is the relative rotation times the rig rotation, a = aRel * aRig. A
        // rotation's inverse is its transpose, so multiplying by the transposed aRel from the left
        // isolates aRig.
        const Eigen::Matrix3d aRig = aRel.transpose() * a;
        // The angles are extracted from the camera-to-world matrix, so the world-to-camera matrix
        // aRig has to be transposed first.
        const Eigen::Vector3d angles = Rotation::anglesFromMatrix(aRig.transpose());
        // The camera centre is the rig centre plus the relative translation turned into world
        // axes, so subtracting that turned translation gives back the rig centre. It uses the
        // unperturbed rig values, not r, which keeps the rig pose the same for plus and minus.
        const Eigen::Vector3d centre = Eigen::Vector3d(derived[3], derived[4], derived[5]) -
                                       aRig.transpose() * Eigen::Vector3d(rig[3], rig[4], rig[5]);
        // Starting from the full vector keeps the displacement at 6 to 8 for a rolling shutter
        // model. Only the six pose values are replaced.
        std::vector<double> all(derived, derived + n);
        all[0] = angles[0];
        all[1] = angles[1];
        all[2] = angles[2];
        all[3] = centre[0];
        all[4] = centre[1];
        all[5] = centre[2];
        Eigen::Vector3d c;
        // The block now holds the rig pose and r is composed on top of it, so the result varies
        // with r alone. Kind 0 suffices because no derivative is requested.
        ext.worldToCameraInRig(all.data(), OptimExtType::All, r, 0, X, t, nullptr, nullptr, nullptr, c);
        return c;
      };
      const Eigen::Vector3d numeric = (camAt(plus) - camAt(minus)) / 2e-6;
      EXPECT_LT((dRig.col(i) - numeric).norm(), 1e-6) << "kind " << kind << " column " << i;
    }
  }
  // A null relative pose gives the plain camera point and point derivative.
  Eigen::Vector3d inRig, plain;
  Eigen::Matrix3d dRigPoint, dPlain;
  Jacobian3xN pRig, pPlain;
  // Kind 2 is passed although there is no relative pose and no output for its derivative. The null
  // pose must win, and the parameter derivative must match the plain call as well.
  ext.worldToCameraInRig(nullptr, OptimExtType::All, nullptr, 2, X, t, &pRig, nullptr, &dRigPoint, inRig);
  ext.worldToCamera(nullptr, OptimExtType::All, X, t, &pPlain, &dPlain, plain);
  EXPECT_LT((inRig - plain).norm(), 1e-10);
  EXPECT_LT((dRigPoint - dPlain).norm(), 1e-12);
  EXPECT_LT((pRig - pPlain).norm(), 1e-9);
}

TEST(CameraExternals, SetRotationAndPositionRebuildOnRequest) {
  GlobalShutter externals;
  const Rotation rotation(0.1, -0.2, 0.3);
  externals.setRotation(rotation, false);
  externals.setPosition(Eigen::Vector3d(1, 2, 3), false);
  // The parameters change at once even without a rebuild, while position() still reads the cached
  // pose.
  EXPECT_EQ(externals.parameters()[1], -0.2);
  EXPECT_EQ(externals.parameters()[5], 3.0);
  EXPECT_TRUE(externals.position().isZero());  // not rebuilt yet
  // One rebuild picks up both pending changes: the rotation was also stored with false, and it is
  // correct afterwards.
  externals.setPosition(Eigen::Vector3d(1, 2, 3), true);
  EXPECT_EQ(externals.position(), Eigen::Vector3d(1, 2, 3));
  EXPECT_TRUE(externals.rotation().matrix().isApprox(rotation.matrix()));
}

}  // namespace

// A default pose must be exactly the identity, without tolerance, so the camera point equals the
// world point bit for bit.
TEST(GlobalShutter, FreshPoseIsTheIdentity) {
  GlobalShutter pose;
  EXPECT_FALSE(pose.hasMotion());
  EXPECT_EQ(pose.rotation().matrix(), Eigen::Matrix3d::Identity());
  Eigen::Vector3d cam;
  pose.worldToCamera(nullptr, OptimExtType::None, {1, 2, 3}, 0.0, nullptr, nullptr, cam);
  EXPECT_EQ(cam, Eigen::Vector3d(1, 2, 3));
  std::ostringstream s;
  pose.print(s);
  // Each printed row holds one row of the rotation matrix, one angle and one position component,
  // with nine decimals. The last row has no line break, which lets a derived model start its own
  // text with one.
  EXPECT_EQ(s.str(),
            "R [1.000000000 0.000000000 0.000000000] alpha [0.000000000] t [0.000000000]\n"
            "R [0.000000000 1.000000000 0.000000000] alpha [0.000000000] t [0.000000000]\n"
            "R [0.000000000 0.000000000 1.000000000] alpha [0.000000000] t [0.000000000]");
}

// With zero angles the camera point is X minus the position: (1, 2, 13) - (1, 2, 3) = (0, 0, 10).
// That makes the derivative columns simple enough to state exactly.
TEST(GlobalShutter, TranslationOnlyPose) {
  GlobalShutter pose;
  const double p[6] = {0, 0, 0, 1, 2, 3};
  pose.setParameters(p, OptimExtType::All, true);
  Jacobian3xN d;
  Eigen::Vector3d cam;
  pose.worldToCamera(nullptr, OptimExtType::All, {1, 2, 13}, 0.0, &d, nullptr, cam);
  EXPECT_EQ(cam, Eigen::Vector3d(0, 0, 10));
  // Moving the camera along an axis moves the point the other way in camera coordinates, hence the
  // minus signs. Position columns start at 3, after the angles.
  EXPECT_EQ(d.col(3), Eigen::Vector3d(-1, 0, 0));
  EXPECT_EQ(d.col(5), Eigen::Vector3d(0, 0, -1));
  // A small turn about x shifts a point at depth 10 by -10 per radian in y. A turn about z leaves
  // a point on the z axis where it is, so column 2 is zero.
  EXPECT_EQ(d.col(0), Eigen::Vector3d(0, -10, 0));
  EXPECT_EQ(d.col(2), Eigen::Vector3d(0, 0, 0));
}

TEST(GlobalShutter, ParametersAndPoseCache) {
  GlobalShutter pose;
  const double position[3] = {4, 5, 6};
  // A position block has three values but lands in slots 3 to 5, so the 5 is found at index 4. The
  // false flag leaves the cached pose at zero until updatePoseFromParameters runs.
  pose.setParameters(position, OptimExtType::Position, false);
  EXPECT_EQ(pose.parameters()[4], 5);
  EXPECT_EQ(pose.position(), Eigen::Vector3d::Zero());
  pose.updatePoseFromParameters();
  EXPECT_EQ(pose.position(), Eigen::Vector3d(4, 5, 6));
  double out[6] = {};
  pose.getParameters(out, OptimExtType::Position);
  EXPECT_EQ(out[2], 6);
  // The identifiers follow the packed order, angles before position, and so are not ascending.
  // Code that pairs identifiers with derivative columns must rely on this order and not sort them.
  EXPECT_EQ(pose.parameterIds(OptimExtType::All), (std::vector<int>{20, 21, 22, 17, 18, 19}));
}

TEST(GlobalShutter, ApplyTransform) {
  GlobalShutter pose;
  const double p[6] = {0.1, 0.2, 0.3, 1, 2, 3};
  pose.setParameters(p, OptimExtType::All, true);
  GlobalShutter moved(pose);
  // A pure translation moves the centre and must leave the angles alone.
  moved.applyTransform(RigidTransform(Eigen::Vector3d(10, 0, 0)));
  EXPECT_LT((moved.position() - Eigen::Vector3d(11, 2, 3)).norm(), 1e-15);
  EXPECT_NEAR(moved.parameters()[0], 0.1, 1e-15);
  GlobalShutter scaled(pose);
  // Scaling acts on the position about the world origin, so (1, 2, 3) becomes (2, 4, 6).
  scaled.applyTransform(RigidTransform(Rotation(), Eigen::Vector3d::Zero(), 2.0));
  EXPECT_LT((scaled.position() - Eigen::Vector3d(2, 4, 6)).norm(), 1e-15);
  // The world point keeps its camera coordinates up to the scale after a similarity.
  const RigidTransform t(Rotation(0.3, -0.4, 0.5), {1, -2, 3}, 1.5);
  GlobalShutter general(pose);
  general.applyTransform(t);
  const Eigen::Vector3d X(5, 6, 20);
  Eigen::Vector3d before, after;
  pose.worldToCamera(nullptr, OptimExtType::None, X, 0, nullptr, nullptr, before);
  // The world point is transformed together with the pose. Rotation and translation then cancel in
  // camera coordinates, and the scale factor 1.5 remains.
  general.worldToCamera(nullptr, OptimExtType::None, t.apply(X), 0, nullptr, nullptr, after);
  EXPECT_LT((after - 1.5 * before).norm(), 1e-12);
}

// Equality looks at the pose and not at the raw angles: pi and -pi are different numbers for the
// same rotation. Their sines differ by about 2.4e-16, which has to be tolerated, whereas a
// position change of 1e-10 must already count as different. A pose of another model is not equal
// either.
TEST(GlobalShutter, Equality) {
  GlobalShutter a, b;
  const double p[6] = {3.141592653589793, 0.2, 0.3, 1, 2, 3};
  const double q[6] = {-3.141592653589793, 0.2, 0.3, 1, 2, 3};
  a.setParameters(p, OptimExtType::All, true);
  b.setParameters(q, OptimExtType::All, true);
  EXPECT_TRUE(a.isEqual(b));
  const double r[6] = {3.141592653589793, 0.2, 0.3, 1 + 1e-10, 2, 3};
  b.setParameters(r, OptimExtType::All, true);
  EXPECT_FALSE(a.isEqual(b));
  EXPECT_FALSE(a.isEqual(RollingShutterLinear()));
}

TEST(GlobalShutter, JacobiansMatchNumericDifferentiation) {
  GlobalShutter pose;
  const double p[6] = {0.2, -0.3, 0.7, 1, -2, 0.5};
  pose.setParameters(p, OptimExtType::All, true);
  checkWorldToCamera(pose, {3, 4, 25}, 0.0);
  checkRig(pose, {3, 4, 25}, 0.0);
}

// A camera outside a rig takes a shorter road (no relative pose, rotations remembered per
// thread): it must give exactly what the general road gives with a zero relative pose, for many
// poses asked for in turn and again, whichever pose came before.
TEST(CameraExternals, PoseOutsideARigMatchesTheGeneralRoadExactly) {
  // The fixed seed repeats the same engine output on every run, so a failing pose can be
  // reproduced with the same standard library.
  std::mt19937 generator(5489u);
  std::uniform_real_distribution<double> angle(-3.1, 3.1), offset(-50.0, 50.0);
  const double noRig[6] = {0, 0, 0, 0, 0, 0};
  const Eigen::Vector3d X(3, 4, 25);
  for (const int n : {6, 9}) {
    std::vector<std::vector<double>> poses(40);
    for (auto& pose : poses) {
      // The first three values are angles within almost a full half turn either way. The rest,
      // positions and for nine parameters also the displacement, share one range.
      for (int i = 0; i < n; ++i) pose.push_back(i < 3 ? angle(generator) : offset(generator));
    }
    poses.push_back(poses.front());  // the same angles again, now from the remembered rotation
    poses[5][0] = -0.0;              // signed zeros are other angles
    poses[6][0] = 0.0;
    std::unique_ptr<CameraExternals> ext;
    if (n == 6) ext = std::make_unique<GlobalShutter>();
    else ext = std::make_unique<RollingShutterLinear>();
    // The second round asks for all poses again after the others have passed through the
    // remembered rotations. A stale entry would show up as a difference from the general road.
    for (int round = 0; round < 2; ++round) {
      for (std::size_t k = 0; k < poses.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "n " << n << " pose " << k << " round " << round);
        // The time cycles through -0.5, -0.25, 0, 0.25 and 0.5, so the rolling shutter model is
        // tried on both sides of the readout centre and at it.
        const double t = 0.25 * static_cast<double>(k % 5) - 0.5;
        Jacobian3xN dPlain, dGeneral, rigPlain, rigGeneral;
        Eigen::Matrix3d pointPlain, pointGeneral;
        Eigen::Vector3d plain, general, alone;
        ext->worldToCameraInRig(poses[k].data(), OptimExtType::All, nullptr, 0, X, t, &dPlain, &rigPlain,
                                &pointPlain, plain);
        ext->worldToCameraInRig(poses[k].data(), OptimExtType::All, noRig, 0, X, t, &dGeneral, &rigGeneral,
                                &pointGeneral, general);
        // The same pose without derivative outputs, since skipping the derivatives must not change
        // the point in its last bit.
        ext->worldToCameraInRig(poses[k].data(), OptimExtType::All, nullptr, 0, X, t, nullptr, nullptr, nullptr,
                                alone);
        for (int r = 0; r < 3; ++r) {
          // Exact comparison is intended here: a tolerance would hide a different order of
          // operations between the two roads. Zeros of opposite sign still compare equal.
          EXPECT_EQ(plain[r], general[r]);
          EXPECT_EQ(alone[r], general[r]);
          for (int c = 0; c < 3; ++c) EXPECT_EQ(pointPlain(r, c), pointGeneral(r, c));
        }
        ASSERT_EQ(dPlain.cols(), n);
        ASSERT_EQ(dGeneral.cols(), n);
        EXPECT_EQ(rigPlain.cols(), 0);
        for (int c = 0; c < n; ++c)
          for (int r = 0; r < 3; ++r) EXPECT_EQ(dPlain(r, c), dGeneral(r, c)) << "column " << c;
      }
    }
  }
}

// Differentiates the projected point x/z, y/z, which is why the matrices have two rows. The
// returned vector is still the undivided camera point, so the numeric side divides by z itself.
TEST(GlobalShutter, ProjectNormalizedJacobians) {
  GlobalShutter pose;
  const double p[6] = {0.2, -0.3, 0.7, 1, -2, 0.5};
  pose.setParameters(p, OptimExtType::All, true);
  const Eigen::Vector3d X(3, 4, 25);
  Eigen::VectorXd v(6);
  v << 0.2, -0.3, 0.7, 1, -2, 0.5;
  Jacobian2xN d;
  Jacobian2x3 dPoint;
  Eigen::Vector3d cam;
  pose.projectNormalized(&v, OptimExtType::PositionAndOrientation, X, 0, &d, &dPoint, cam);
  ASSERT_EQ(d.cols(), 6);
  const auto at = [&](const Eigen::VectorXd& b, const Eigen::Vector3d& x) {
    Eigen::Vector3d c;
    pose.projectNormalized(&b, OptimExtType::PositionAndOrientation, x, 0, nullptr, nullptr, c);
    return Eigen::Vector2d(c.x() / c.z(), c.y() / c.z());
  };
  for (int i = 0; i < 6; ++i) {
    Eigen::VectorXd plus = v, minus = v;
    plus[i] += 1e-6;
    minus[i] -= 1e-6;
    EXPECT_LT((d.col(i) - (at(plus, X) - at(minus, X)) / 2e-6).norm(), 1e-8);
  }
  for (int k = 0; k < 3; ++k) {
    Eigen::Vector3d plus = X, minus = X;
    plus[k] += 1e-6;
    minus[k] -= 1e-6;
    EXPECT_LT((dPoint.col(k) - (at(v, plus) - at(v, minus)) / 2e-6).norm(), 1e-8);
  }
}

// With zero displacement the pose must act like a global shutter at any readout time: the position
// does not depend on t, and the transfers to the reference time change nothing beyond rounding.
TEST(RollingShutterLinear, ZeroDisplacementHasNoMotion) {
  RollingShutterLinear pose;
  const double p[9] = {0.1, 0.2, 0.3, 1, 2, 3, 0, 0, 0};
  pose.setParameters(p, OptimExtType::All, true);
  EXPECT_FALSE(pose.hasMotion());
  EXPECT_EQ(pose.positionAt(0.7), Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(pose.readoutDisplacement(), Eigen::Vector3d::Zero());
  Eigen::Vector3d ray(0.1, 0.2, 0.9);
  // The transfer returns a unit vector, so the input must have unit length for the two to be
  // comparable.
  ray.normalize();
  Eigen::Vector3d moved = ray;
  pose.rayToReference(moved, 0.8);
  EXPECT_LT((moved - ray).norm(), 1e-15);
  Eigen::Vector2d point(0.3, -0.2);
  pose.pointToReference(point, -0.5);
  EXPECT_LT((point - Eigen::Vector2d(0.3, -0.2)).norm(), 1e-15);
}

TEST(RollingShutterLinear, MotionDuringReadout) {
  RollingShutterLinear pose;
  const double p[9] = {0.1, 0.2, 0.3, 1, 2, 3, 0.5, -0.25, 0.1};
  pose.setParameters(p, OptimExtType::All, true);
  EXPECT_TRUE(pose.hasMotion());
  // The parameters hold half the displacement, from the centre of the readout to one end. The
  // whole readout spans twice that: 0.5 becomes 1.
  EXPECT_LT((pose.readoutDisplacement() - Eigen::Vector3d(1, -0.5, 0.2)).norm(), 1e-15);
  EXPECT_LT(((pose.positionAt(1) - pose.positionAt(-1)) - pose.readoutDisplacement()).norm(), 1e-15);
  Eigen::Vector3d c;
  Rotation r;
  // With the flag set, the motion is ignored and the centre at t = 0 comes back. Without it the
  // position is the centre plus t times the half displacement: 1 + 0.5 * 0.5 = 1.25 in x and 2 -
  // 0.5 * 0.25 = 1.875 in y.
  pose.poseAt(0.5, c, r, true);
  EXPECT_EQ(c, Eigen::Vector3d(1, 2, 3));
  pose.poseAt(0.5, c, r, false);
  EXPECT_LT((c - Eigen::Vector3d(1.25, 1.875, 3.05)).norm(), 1e-15);
  EXPECT_EQ(pose.parameterIds(OptimExtType::All).back(), 25);
  EXPECT_TRUE(pose.parameterIds(OptimExtType::None).empty());
  const double nan[3] = {0, std::nan(""), 0};
  RollingShutterLinear other;
  // A NaN compares unequal to zero, so a displacement containing one counts as motion and is not
  // silently treated as still.
  double q[9] = {0, 0, 0, 0, 0, 0, nan[0], nan[1], nan[2]};
  other.setParameters(q, OptimExtType::All, true);
  EXPECT_TRUE(other.hasMotion());
  // Transfers at the depth of 80 units; back and forth agree while the motion is small against it.
  Eigen::Vector3d ray = Eigen::Vector3d(0.1, -0.3, 1).normalized();
  Eigen::Vector3d moved = ray;
  pose.rayToReference(moved, 0.6);
  // The camera shift at t = 0.6 is turned from world into camera axes by the transposed rotation,
  // because the ray is given in camera axes.
  const Eigen::Vector3d shift = pose.rotation().matrix().transpose() * (0.6 * (0.5 * pose.readoutDisplacement()));
  EXPECT_LT((moved - (80.0 * ray + shift).normalized()).norm(), 1e-15);
  // The way back assumes the depth of 80 along the moved ray, not along the original one. The
  // round trip is therefore only approximate, hence 1e-5 here against 1e-15 for the single
  // transfer.
  pose.rayFromReference(moved, 0.6);
  EXPECT_LT((moved - ray).norm(), 1e-5);
  Eigen::Vector2d point(0.2, 0.1);
  pose.pointToReference(point, -0.4);
  pose.pointFromReference(point, -0.4);
  EXPECT_LT((point - Eigen::Vector2d(0.2, 0.1)).norm(), 1e-5);
  EXPECT_THROW(
      {
        Eigen::Vector3d cam;
        pose.projectNormalized(nullptr, OptimExtType::None, {0, 0, 10}, 0, nullptr, nullptr, cam);
      },
      std::runtime_error);
}

TEST(RollingShutterLinear, JacobiansMatchNumericDifferentiation) {
  RollingShutterLinear pose;
  const double p[9] = {0.2, -0.3, 0.7, 1, -2, 0.5, 0.3, 0.1, -0.2};
  pose.setParameters(p, OptimExtType::All, true);
  checkWorldToCamera(pose, {3, 4, 25}, 0.6);
  checkRig(pose, {3, 4, 25}, -0.3);
  // The displacement enters the position multiplied by t, so its three columns are exactly zero at
  // the centre of the readout.
  Jacobian3xN d;
  Eigen::Vector3d cam;
  pose.worldToCamera(nullptr, OptimExtType::All, {3, 4, 25}, 0.0, &d, nullptr, cam);
  EXPECT_EQ(d.rightCols<3>().norm(), 0.0);
}

TEST(RollingShutterLinear, ApplyTransformMovesTheDisplacement) {
  RollingShutterLinear pose;
  const double p[9] = {0.2, -0.3, 0.7, 1, -2, 0.5, 0.3, 0.1, -0.2};
  pose.setParameters(p, OptimExtType::All, true);
  const RigidTransform t(Rotation(0.1, 0.2, 0.3), {5, 5, 5}, 2.0);
  pose.applyTransform(t);
  EXPECT_TRUE(pose.hasMotion());
  // The displacement is a direction and not a point: it is rotated and scaled, but the translation
  // (5, 5, 5) does not enter.
  const Eigen::Vector3d expected = 2.0 * t.rotation.matrix() * Eigen::Vector3d(0.3, 0.1, -0.2);
  EXPECT_LT((0.5 * pose.readoutDisplacement() - expected).norm(), 1e-12);
  // A displacement of zero must stay exactly zero through rotation and scaling, or a still camera
  // would begin to report motion.
  RollingShutterLinear still;
  still.applyTransform(t);
  EXPECT_FALSE(still.hasMotion());
}

TEST(RollingShutterLinear, CaptureTime) {
  // A height of 1001 gives rows 0 to 1000, so a row maps to time as 2 * row / 1000 - 1.
  PerspectiveCamera0 internals(1000, 0, 0, 2000, 1001);
  // Internals with the principal point at the origin put the row of a point straight under it.
  RollingShutterLinear pose;
  const double p[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  pose.setParameters(p, OptimExtType::All, true);
  // The start value lies outside -1 to 1, so a solver that reports success without writing its
  // result would be noticed.
  double t = 99;
  ASSERT_TRUE(pose.solveCaptureTime(internals, {0, 0.5, 1}, t));
  // The point projects to row 1000 * 0.5 / 1 = 500, the middle of the image, which is t = 0.
  EXPECT_NEAR(t, 2.0 * 500 / 1000 - 1, 1e-12);
  // With motion along y the solution is a fixed point: the row of the pose at t is the row of t.
  const double q[9] = {0, 0, 0, 0, 0, 0, 0, 0.01, 0};
  pose.setParameters(q, OptimExtType::All, true);
  ASSERT_TRUE(pose.solveCaptureTime(internals, {0, 0.5, 1}, t));
  const double row = 1000.0 * (0.5 - 0.01 * t);
  EXPECT_NEAR(2.0 * row / 1000 - 1, t, 1e-6);
  // A point behind the camera has no capture time and the call reports false.
  EXPECT_FALSE(pose.solveCaptureTime(internals, {0, 0.5, -1}, t));
  std::ostringstream s;
  pose.print(s);
  EXPECT_NE(s.str().find("\nrolling shutter half displacement: 0 0.01 0"), std::string::npos);
}

TEST(ImuRotationModel, Increments) {
  ImuRotationModel imu;
  // Without rates the model has nothing to integrate and returns the identity.
  EXPECT_EQ(imu.rotationAt(0.3).matrix(), Eigen::Matrix3d::Identity());
  imu.sampleTime = 0.01;
  imu.readoutTime = 0.03;
  imu.rates.assign(3, Eigen::Vector3d(0.5, -0.2, 1.0));
  EXPECT_LT(imu.rotationAtSample(0, 0.5).matrix().isIdentity(1e-15), 2);
  EXPECT_TRUE(imu.rotationAtSample(0, 0.5).matrix().isIdentity(1e-15));
  // By default the reference is the middle of sample 0, where the rotation is the identity. From
  // there to the end of the sample is half a sample, hence increment(0, 0.5).
  EXPECT_LT((imu.rotationAtSample(0, 1).matrix() - imu.increment(0, 0.5).matrix()).norm(), 1e-15);
  // Beyond the last sample: the increment at the end of the last sample.
  EXPECT_LT((imu.rotationAtSample(7, 0.3).matrix() - imu.rotationAtSample(2, 1.0).matrix()).norm(), 1e-12);
  // Large rotations use the exact form: a rotation by |theta| about theta.
  imu.rates.assign(3, Eigen::Vector3d(0, 0, 100.0));
  // The angle is rate times sample time times fraction: 100 * 0.01 * 1 = 1 radian about z, far too
  // large for a first-order form.
  const Rotation big = imu.increment(0, 1.0);
  EXPECT_LT((big.matrix() - Rotation(0, 0, 1.0).matrix().transpose()).norm(), 1e-12);
  // samplePosition splits a readout time into a sample index and a fraction, and timeOfSample must
  // undo it, also for times before the reference.
  for (double t : {-0.8, 0.0, 0.45}) {
    const auto [k, f] = imu.samplePosition(t);
    EXPECT_NEAR(imu.timeOfSample(k, f), t, 1e-12);
  }
}

TEST(RollingShutterLinearIMU, EmptyRatesBehaveLikeTheLinearModel) {
  RollingShutterLinear linear;
  RollingShutterLinearIMU imu;
  const double p[9] = {0.2, -0.3, 0.7, 1, -2, 0.5, 0.3, 0.1, -0.2};
  linear.setParameters(p, OptimExtType::All, true);
  imu.setParameters(p, OptimExtType::All, true);
  Eigen::Vector3d a, b;
  Jacobian3xN da, db;
  linear.worldToCamera(nullptr, OptimExtType::All, {3, 4, 25}, 0.4, &da, nullptr, a);
  imu.worldToCamera(nullptr, OptimExtType::All, {3, 4, 25}, 0.4, &db, nullptr, b);
  // Without rates the rotation increment is the identity, so point and derivatives must agree
  // exactly with the linear model.
  EXPECT_EQ(a, b);
  EXPECT_EQ(da, db);
  // Identical parameters and identical results do not make the two models equal, and the answer
  // must be the same from both sides.
  EXPECT_FALSE(imu.isEqual(linear));
  EXPECT_FALSE(linear.isEqual(imu));
  RollingShutterLinearIMU copy(imu);
  EXPECT_TRUE(copy.isEqual(imu));
  PerspectiveCamera0 internals(1000, 500, 500, 1000, 1000);
  double t = 0;
  // Without samples there are no intervals to search, so the solver reports failure although the
  // point lies in front of the camera.
  EXPECT_FALSE(imu.solveCaptureTime(internals, {1, 2, 30}, t));
  std::ostringstream s;
  imu.print(s);
  EXPECT_NE(s.str().find("\n0 imu samples, offset 0, sample time 0, readout time 0"), std::string::npos);
}

TEST(RollingShutterLinearIMU, JacobiansWithRotationIncrements) {
  RollingShutterLinearIMU pose;
  const double p[9] = {0.2, -0.3, 0.7, 1, -2, 0.5, 0.3, 0.1, -0.2};
  pose.setParameters(p, OptimExtType::All, true);
  pose.imu.sampleTime = 0.01;
  pose.imu.readoutTime = 0.04;
  pose.imu.referenceSample = 2;
  // Four samples of 0.01 fill the readout of 0.04. The rates point in different directions, so the
  // increments do not commute and a wrong multiplication order would show in the comparison.
  pose.imu.rates = {{0.5, 0.1, 0}, {0.4, 0.2, -0.1}, {0.3, 0.3, 0.2}, {0.2, -0.1, 0.3}};
  checkWorldToCamera(pose, {3, 4, 25}, 0.6);
  checkRig(pose, {3, 4, 25}, -0.3);
}

TEST(RollingShutterLinearIMU, CaptureTimeOfAStationaryPoint) {
  PerspectiveCamera0 internals(1000, 500, 500, 1000, 1001);
  RollingShutterLinearIMU pose;
  const double p[9] = {0, 0, 0, 0, 0, 0, 0, 0.001, 0};
  pose.setParameters(p, OptimExtType::All, true);
  pose.imu.sampleTime = 0.01;
  pose.imu.readoutTime = 0.04;
  pose.imu.referenceSample = 2;
  // Sample 2 at fraction 0 begins 2 * 0.01 = 0.02 into the readout, exactly its middle, so the
  // reference rotation coincides with t = 0.
  pose.imu.referenceFraction = 0.0;
  pose.imu.rates.assign(4, Eigen::Vector3d(0.01, 0, 0));
  double t = 99;
  ASSERT_TRUE(pose.solveCaptureTime(internals, {0.1, 0.2, 10}, t));
  // The row of the point seen from the pose at t is the row of t itself.
  Eigen::Vector3d centre;
  Rotation rotation;
  pose.poseAt(t, centre, rotation, false);
  const Eigen::Vector3d cam = rotation.matrix().transpose() * (Eigen::Vector3d(0.1, 0.2, 10) - centre);
  const double row = 1000 * cam.y() / cam.z() + 500;
  // Ignoring the small motion, the point falls on row 1000 * 0.2 / 10 + 500 = 520, so t is near
  // 0.04. One row is 2 / 1000 in time, which makes the tolerance one row.
  EXPECT_NEAR(2.0 * row / 1000 - 1, t, 2e-3);
}

// Stored rotations at the interval boundaries are a shortcut for summing increments from the
// reference. Both ways must give the same rotation inside the samples and beyond them.
TEST(ImuRotationModel, BoundaryRotationsMatchTheIntegratedIncrements) {
  ImuRotationModel integrated;
  integrated.sampleTime = 0.01;
  integrated.readoutTime = 0.05;
  integrated.referenceSample = 2;
  integrated.referenceFraction = 0.3;
  integrated.rates = {{0.5, 0.1, 0}, {0.4, 0.2, -0.1}, {0.3, 0.3, 0.2}, {0.2, -0.1, 0.3}, {0.1, 0.0, 0.4}};
  ImuRotationModel tabled = integrated;
  const uint64_t n = integrated.rates.size();
  // Increment at the start of interval j (j < r) and at the end of interval j (j > r).
  tabled.boundaryRotations.resize(n);
  for (uint64_t j = 0; j < n; ++j) {
    tabled.boundaryRotations[j] =
        j < integrated.referenceSample ? integrated.rotationAtSample(j, 0.0) : integrated.rotationAtSample(j, 1.0);
  }
  // The reference interval needs both of its ends. The list entry for sample 2 holds the end, and
  // this separate field holds the start.
  tabled.referenceBoundaryRotation = integrated.rotationAtSample(integrated.referenceSample, 0.0);
  // The loop runs two past the last of the five samples, so the clamping beyond the end is
  // compared too.
  for (uint64_t k = 0; k < n + 2; ++k) {
    for (double f : {0.0, 0.25, 0.9}) {
      EXPECT_LT((tabled.rotationAtSample(k, f).matrix() - integrated.rotationAtSample(k, f).matrix()).norm(), 1e-12)
          << k << " " << f;
    }
  }
  // A list shorter than the rates gives the identity instead of reading past its end.
  tabled.boundaryRotations.resize(1);
  EXPECT_TRUE(tabled.rotationAtSample(4, 0.5).matrix().allFinite());
}

TEST(ImuRotationModel, SmallAndLargeIncrements) {
  ImuRotationModel imu;
  imu.sampleTime = 1.0;
  // The two angles, 0.0199 and 0.0201, lie on either side of the switch from the first-order to
  // the exact form. The diagonal tells them apart: it stays 1 in the first form and is cos(0.0201)
  // in the second.
  imu.rates = {Eigen::Vector3d(0.0199, 0, 0), Eigen::Vector3d(0.0201, 0, 0)};
  const Eigen::Matrix3d firstOrder = imu.increment(0, 1.0).matrix();
  EXPECT_DOUBLE_EQ(firstOrder(1, 1), 1.0);  // I + [theta]x, not re-orthogonalised
  const Eigen::Matrix3d exact = imu.increment(1, 1.0).matrix();
  EXPECT_DOUBLE_EQ(exact(1, 1), std::cos(0.0201));
  // A sample index past the rates yields the identity; there is no clamping to the last sample in
  // increment itself.
  EXPECT_EQ(imu.increment(5, 1.0).matrix(), Eigen::Matrix3d::Identity());
  // A negative fraction gives the inverse increment.
  EXPECT_LT((imu.increment(1, -1.0).matrix() * exact - Eigen::Matrix3d::Identity()).norm(), 1e-15);
}

TEST(RollingShutterLinearIMU, CaptureFractionClampsNearTheInterval) {
  // Rows 0..100 over four samples of 0.25 readout each; a point whose row does not move with t.
  PerspectiveCamera0 internals(1000, 500, 0, 1000, 101);
  RollingShutterLinearIMU pose;
  pose.imu.sampleTime = 0.25;
  pose.imu.readoutTime = 1.0;
  pose.imu.rates.assign(4, Eigen::Vector3d::Zero());
  // Interval 1 spans rows 25..50; row 23.75 is a candidate of -0.05, 51.25 one of 1.05.
  EXPECT_EQ(RollingShutterLinearIMUTestAccess::solveCaptureFraction(internals, pose, {0, 23.75 / 1000, 1}, 1, 0, 1, 0), 0.0);
  EXPECT_EQ(RollingShutterLinearIMUTestAccess::solveCaptureFraction(internals, pose, {0, 51.25 / 1000, 1}, 1, 0, 1, 0), 1.0);
  EXPECT_NEAR(RollingShutterLinearIMUTestAccess::solveCaptureFraction(internals, pose, {0, 20.0 / 1000, 1}, 1, 0, 1, 0), -0.2, 1e-12);
  double t = 9;
  // Row 60 lies in interval 2, which spans rows 50 to 75, and maps to t = 2 * 60 / 100 - 1 = 0.2.
  ASSERT_TRUE(pose.solveCaptureTime(internals, {0, 60.0 / 1000, 1}, t));
  EXPECT_NEAR(t, 2.0 * 60 / 100 - 1, 1e-12);
}

TEST(RollingShutterLinear, PositionColumnsComeFirstForPositionAlone) {
  RollingShutterLinear pose;
  const double p[9] = {0.2, -0.3, 0.7, 1, -2, 0.5, 0.3, 0.1, -0.2};
  pose.setParameters(p, OptimExtType::All, true);
  Jacobian3xN d;
  Eigen::Matrix3d a;
  Eigen::Vector3d cam;
  const double position[3] = {1, -2, 0.5};
  pose.worldToCamera(position, OptimExtType::Position, {3, 4, 25}, 0.3, &d, &a, cam);
  ASSERT_EQ(d.cols(), 3);
  // The camera point is the rotation applied to X minus the centre, so the position derivative is
  // the negated point derivative.
  EXPECT_LT((d.leftCols<3>() + a).norm(), 1e-15);
  // The matrix still has three columns from the previous call and must be shrunk to none, not left
  // as it was.
  pose.worldToCamera(nullptr, OptimExtType::None, {3, 4, 25}, 0.3, &d, nullptr, cam);
  EXPECT_EQ(d.cols(), 0);
}
