/*
 * Checks how covariances are obtained from a normal matrix, from single inversion strategies up to
 * a whole bundle. The strategies share one call: matrix, number of null directions, pattern of
 * wanted positions, and a result that is written in place. They are compared with inverses known
 * by hand or computed densely. The Schur tests then invert a matrix made of 3x3 point blocks
 * followed by camera parameters, and the bundle tests compare the final covariances with those of
 * Ceres. Stored entries matter throughout, since a stored zero and an absent entry are treated
 * differently.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include <ceres/covariance.h>

#include <Eigen/Dense>

#include <omp.h>

#include <mutex>
#include <random>

#include "BundleAdjusterCeresImplProbe.h"
#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "InversionBlockWidth.h"
#include "kwarel_calibration_bundle/IMatrixInversion.h"
#include "kwarel_calibration_bundle/SchurStructureCameraMatrixInverse.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration {
namespace {

// With reference and epsilon both 0, exact zeros are left out and even tiny values are kept. Tests
// that need a stored zero therefore add it afterwards with coeffRef.
SparseMatrixD sparse(const Eigen::MatrixXd& m) { return m.sparseView(0.0, 0.0); }

// Pattern that asks for all n² positions, stored as true. Storage and value are separate facts: a
// position can also be stored as false, and the strategies differ in how they take that.
SparsePattern fullPattern(int n) {
  SparsePattern p(n, n);
  std::vector<Eigen::Triplet<bool>> t;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t.emplace_back(i, j, true);
  p.setFromTriplets(t.begin(), t.end());
  return p;
}

TEST(MatrixInversion, ChooserAndFactory) {
  // Without null directions the density plays no part, not even NaN. With them, 0.05 is the first
  // density that goes to the dense strategy, and NaN goes there too.
  EXPECT_EQ(IMatrixInversion::chooseType(0, 0.01), "Takahashi");
  EXPECT_EQ(IMatrixInversion::chooseType(0, std::nan("")), "Takahashi");
  EXPECT_EQ(IMatrixInversion::chooseType(7, 0.5), "DenseCOD");
  EXPECT_EQ(IMatrixInversion::chooseType(7, 0.05), "DenseCOD");
  EXPECT_EQ(IMatrixInversion::chooseType(7, 0.049), "SparseCOD");
  EXPECT_EQ(IMatrixInversion::chooseType(7, std::nan("")), "DenseCOD");
  EXPECT_NE(dynamic_cast<DiagonalOnlyInversion*>(IMatrixInversion::create("DiagonalOnly").get()), nullptr);
  // Names have to match exactly: a change of case or a trailing space is refused, and the message
  // repeats the name as it was given.
  for (const std::string bad : {"densecod", "DenseCOD "}) {
    try {
      IMatrixInversion::create(bad);
      FAIL() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Unknown type " + bad + " for class IMatrixInversion");
    }
  }
  // These widths agree with 30000 / n rounded down and held at 4 or more: 5000 gives 6, 7000 gives
  // 4 from 4.28, and 10000 gives 4 where the quotient is 3.
  EXPECT_EQ(inversionBlockWidth(100), 300);
  EXPECT_EQ(inversionBlockWidth(10000), 4);
  EXPECT_EQ(inversionBlockWidth(7000), 4);
  EXPECT_EQ(inversionBlockWidth(5000), 6);
}

TEST(MatrixInversion, SmallCases) {
  // The all-ones matrix has the eigenvalue 2 along (1, 1) / √2 and 0 across it. Its pseudo-inverse
  // is therefore 1/2 times the projection with entries 1/2, which is 0.25 in all four places.
  const SparseMatrixD singular = sparse((Eigen::Matrix2d() << 1, 1, 1, 1).finished());
  const SparseMatrixD regular = sparse((Eigen::Matrix2d() << 2, 1, 1, 2).finished());
  SparseMatrixD r(2, 2);
  ASSERT_TRUE(DenseCODInversion().invert(singular, 1, fullPattern(2), r));
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox(Eigen::MatrixXd::Constant(2, 2, 0.25), 1e-12));
  ASSERT_TRUE(DenseCODInversion().invert(regular, 0, fullPattern(2), r));
  const Eigen::Matrix2d inverse = (Eigen::Matrix2d() << 2, -1, -1, 2).finished() / 3.0;
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox(inverse, 1e-12));
  SparsePattern partial = fullPattern(2);
  // The position stays stored but now holds false. The dense strategy leaves it out of the result,
  // hence three entries; TakahashiInversion computes such a position all the same.
  partial.coeffRef(0, 1) = false;
  ASSERT_TRUE(DenseCODInversion().invert(regular, 0, partial, r));
  EXPECT_EQ(r.nonZeros(), 3);

  // Even a full pattern yields just the diagonal here. The determinant is 2 * 2 - 1 * 1 = 3, so
  // both entries are 2 / 3.
  ASSERT_TRUE(DiagonalOnlyInversion().invert(regular, 0, fullPattern(2), r));
  EXPECT_EQ(r.nonZeros(), 2);
  EXPECT_NEAR(r.coeff(0, 0), 2.0 / 3, 1e-12);
  EXPECT_NEAR(r.coeff(1, 1), 2.0 / 3, 1e-12);
  // A diagonal position the pattern leaves out is still stored, holding 0.
  SparsePattern firstOnly(2, 2);
  firstOnly.insert(0, 0) = true;
  ASSERT_TRUE(DiagonalOnlyInversion().invert(regular, 0, firstOnly, r));
  EXPECT_EQ(r.nonZeros(), 2);
  EXPECT_NEAR(r.coeff(0, 0), 2.0 / 3, 1e-12);
  EXPECT_EQ(r.coeff(1, 1), 0.0);
  // Announcing 0 null directions for a singular matrix does not stop the dense strategy: the
  // outcome is the same pseudo-inverse as with the right count.
  ASSERT_TRUE(DenseCODInversion().invert(sparse((Eigen::Matrix2d() << 1, 1, 1, 1).finished()), 0, fullPattern(2), r));
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox(Eigen::MatrixXd::Constant(2, 2, 0.25), 1e-12));
  SparseMatrixD untouched = regular;
  // The diagonal strategy refuses a nonzero count of null directions, even for a regular matrix,
  // and leaves the result as it was.
  EXPECT_FALSE(DiagonalOnlyInversion().invert(regular, 7, fullPattern(2), untouched));
  EXPECT_TRUE(untouched.isApprox(regular));
  // With a count of 0 the singular matrix is still refused: elimination gives the pivots 1 and 1 -
  // 1 * 1 = 0. A caller has to check the returned flag before reading the result.
  EXPECT_FALSE(DiagonalOnlyInversion().invert(singular, 0, fullPattern(2), r));
  EXPECT_FALSE(TakahashiInversion().invert(singular, 0, fullPattern(2), r));
  EXPECT_FALSE(TakahashiInversion().invert(regular, 7, fullPattern(2), r));
}

TEST(MatrixInversion, SparseCODGivesThePseudoInverse) {
  const SparseMatrixD singular = sparse((Eigen::Matrix2d() << 1, 1, 1, 1).finished());
  SparseMatrixD r(2, 2);
  ASSERT_TRUE(SparseCODInversion().invert(singular, 1, fullPattern(2), r));
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox(Eigen::MatrixXd::Constant(2, 2, 0.25), 1e-12));
  // A sparse symmetric matrix of rank n − 3 (a Gram matrix of sparse columns).
  std::mt19937 random(8);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  for (const int n : {6, 30}) {
    // The column index c ends at n - 4, so row c + 3 stays within the n rows. With n - 3 columns
    // the product f * fᵀ cannot have a rank above n - 3.
    Eigen::MatrixXd f = Eigen::MatrixXd::Zero(n, n - 3);
    for (int c = 0; c < n - 3; ++c)
      for (const int row : {c, c + 1, c + 3, (c * 7) % n}) f(row, c) = uniform(random);
    const Eigen::MatrixXd a = f * f.transpose();
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, Eigen::ComputeFullU | Eigen::ComputeFullV);
    // Singular values come sorted in descending order, so the last three belong to the null
    // directions. They are set to 0 and not inverted, since rounding leaves them tiny and their
    // reciprocals would swamp the reference.
    Eigen::VectorXd inverted = svd.singularValues();
    for (int i = 0; i < n; ++i) inverted[i] = i < n - 3 ? 1.0 / inverted[i] : 0.0;
    const Eigen::MatrixXd pseudo = svd.matrixV() * inverted.asDiagonal() * svd.matrixU().transpose();
    const SparseMatrixD s = sparse(a);
    for (const char* name : {"SparseCOD", "DenseCOD"}) {
      // The caller sizes the result; the strategies only replace its column blocks.
      r = SparseMatrixD(n, n);
      ASSERT_TRUE(IMatrixInversion::create(name)->invert(s, 3, fullPattern(n), r)) << name;
      EXPECT_TRUE(Eigen::MatrixXd(r).isApprox(pseudo, 1e-8)) << name << " " << n;
    }
  }
  const SparseMatrixD regular = sparse((Eigen::Matrix2d() << 2, 1, 1, 2).finished());
  // The loop leaves r at 30x30, so it has to be sized again for the 2x2 matrix.
  r = SparseMatrixD(2, 2);
  ASSERT_TRUE(SparseCODInversion().invert(regular, 0, fullPattern(2), r));
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox((Eigen::Matrix2d() << 2, -1, -1, 2).finished() / 3.0, 1e-12));
}

// Blocks of 4 columns (n = 10000): a block that the pattern reaches replaces its columns of the
// result, a stored false entry included; a block it does not reach keeps them.
TEST(MatrixInversion, ColumnBlocksOutsideThePatternKeepTheResult) {
  const int n = 10000;
  SparseMatrixD identity(n, n);
  identity.setIdentity();
  identity *= 2.0;
  SparsePattern pattern(n, n);
  // Position (0, 0) reaches the block of columns 0 to 3, and the false entry at (4, 4) reaches
  // columns 4 to 7. Nothing reaches the last block, columns 9996 to 9999.
  std::vector<Eigen::Triplet<bool>> wanted = {{0, 0, true}, {4, 4, false}};
  pattern.setFromTriplets(wanted.begin(), wanted.end());
  SparseMatrixD result(n, n);
  // One old value per situation: 9 sits in a replaced column at a position that is not wanted, 5
  // sits on the false entry, and 7 lies in a block that is not reached. Only the 7 survives, next
  // to the new 1 / 2 at (0, 0).
  std::vector<Eigen::Triplet<double>> before = {{1, 0, 9.0}, {4, 4, 5.0}, {n - 1, n - 1, 7.0}};
  result.setFromTriplets(before.begin(), before.end());
  ASSERT_TRUE(SparseCODInversion().invert(identity, 0, pattern, result));
  EXPECT_EQ(result.rows(), n);
  EXPECT_EQ(result.nonZeros(), 2);
  EXPECT_DOUBLE_EQ(result.coeff(0, 0), 0.5);
  EXPECT_EQ(result.coeff(1, 0), 0.0);
  EXPECT_EQ(result.coeff(4, 4), 0.0);
  EXPECT_EQ(result.coeff(n - 1, n - 1), 7.0);
}

TEST(MatrixInversion, TakahashiSmallCases) {
  const SparseMatrixD regular = sparse((Eigen::Matrix2d() << 2, 1, 1, 2).finished());
  SparseMatrixD r(2, 2);
  ASSERT_TRUE(TakahashiInversion().invert(regular, 0, fullPattern(2), r));
  EXPECT_EQ(r.nonZeros(), 4);
  EXPECT_TRUE(Eigen::MatrixXd(r).isApprox((Eigen::Matrix2d() << 2, -1, -1, 2).finished() / 3.0, 1e-12));
  // A stored false position is computed like any other.
  SparsePattern withFalse = fullPattern(2);
  withFalse.coeffRef(0, 1) = false;
  ASSERT_TRUE(TakahashiInversion().invert(regular, 0, withFalse, r));
  EXPECT_EQ(r.nonZeros(), 4);
  EXPECT_NEAR(r.coeff(0, 1), -1.0 / 3, 1e-12);

  SparseMatrixD one(1, 1);
  one.insert(0, 0) = 4.0;
  // r still has its 2x2 size from the call above; the check reads just the one coefficient that
  // belongs to the 1x1 matrix.
  ASSERT_TRUE(TakahashiInversion().invert(one, 0, fullPattern(1), r));
  EXPECT_DOUBLE_EQ(r.coeff(0, 0), 0.25);

  // Regular, but its first pivot is zero.
  SparseMatrixD before = regular;
  // Reordering rows and columns together cannot help, because both diagonal entries are 0. The
  // matrix has an inverse, but this strategy reports failure and keeps the result.
  EXPECT_FALSE(TakahashiInversion().invert(sparse((Eigen::Matrix2d() << 0, 1, 1, 0).finished()), 0, fullPattern(2), before));
  EXPECT_TRUE(before.isApprox(regular));
  EXPECT_FALSE(TakahashiInversion().invert(regular, 1, fullPattern(2), before));
  EXPECT_TRUE(before.isApprox(regular));

  // Off-diagonal positions outside the factor's structure come out as stored zeros.
  const SparseMatrixD diagonal = sparse((Eigen::Matrix3d() << 2, 0, 0, 0, 4, 0, 0, 0, 5).finished());
  SparseMatrixD d3(3, 3);
  ASSERT_TRUE(TakahashiInversion().invert(diagonal, 0, fullPattern(3), d3));
  EXPECT_EQ(d3.nonZeros(), 9);
  EXPECT_DOUBLE_EQ(d3.coeff(1, 1), 0.25);
  EXPECT_EQ(d3.coeff(0, 2), 0.0);
}

TEST(MatrixInversion, TakahashiMatchesTheDenseInverseOnItsPattern) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  for (const int n : {1, 5, 40, 120}) {
    // A sparse, well-conditioned symmetric matrix with an arrow-and-band structure.
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
    // A row gets at most six off-diagonal entries of size up to 1: two from each band and two from
    // the 13-step links. The diagonal is at least 9, so the matrix is strictly diagonally dominant
    // and no pivot becomes zero. Writing a(i, j) and a(j, i) together keeps it symmetric when a
    // link hits a pair that is already set.
    for (int i = 0; i < n; ++i) {
      a(i, i) = 10.0 + uniform(random);
      for (const int j : {i + 1, i + 7, (i * 13) % n})
        if (j < n && j != i) a(i, j) = a(j, i) = uniform(random);
    }
    const SparseMatrixD s = sparse(a);
    // The pattern is the matrix's own structure. Those positions lie within the structure of the
    // factor, so this test covers the recurrence itself and not the positions added after it.
    SparsePattern pattern(n, n);
    std::vector<Eigen::Triplet<bool>> marks;
    for (int c = 0; c < n; ++c)
      for (SparseMatrixD::InnerIterator it(s, c); it; ++it) marks.emplace_back(it.row(), c, true);
    pattern.setFromTriplets(marks.begin(), marks.end());
    SparseMatrixD r(n, n);
    ASSERT_TRUE(TakahashiInversion().invert(s, 0, pattern, r)) << n;
    const Eigen::MatrixXd dense = a.inverse();
    for (int c = 0; c < n; ++c)
      for (SparsePattern::InnerIterator it(pattern, c); it; ++it)
        EXPECT_NEAR(r.coeff(it.row(), c), dense(it.row(), c), 1e-12) << n << " " << it.row() << "," << c;
    EXPECT_EQ(r.nonZeros(), pattern.nonZeros());
  }
}

// Positions outside the filled structure of the factor are worked off after the recurrence, in
// parallel for a large matrix with many of them; the values do not depend on the thread count.
TEST(MatrixInversion, TakahashiPendingPositionsAreTheSameOnAnyThreadCount) {
  const int n = 1200;
  std::vector<Eigen::Triplet<double>> values;
  for (int i = 0; i < n; ++i) {
    // The neighbours add up to at most 2 against a diagonal of 4 or more, which keeps the pivots
    // away from zero. The small slope makes the inverse vary along a diagonal, so values put at
    // wrong positions would show.
    values.emplace_back(i, i, 4.0 + 0.001 * i);
    if (i + 1 < n) {
      values.emplace_back(i + 1, i, -1.0);
      values.emplace_back(i, i + 1, -1.0);
    }
  }
  SparseMatrixD s(n, n);
  s.setFromTriplets(values.begin(), values.end());
  // A band matrix has no fill: every position ten or more off the diagonal is outside it.
  SparsePattern pattern(n, n);
  std::vector<Eigen::Triplet<bool>> marks;
  // c takes the 595 even values from 0 to 1188, which gives 1190 positions off the band, plus 1200
  // on the diagonal.
  for (int c = 0; c + 10 < n; c += 2) {
    marks.emplace_back(c + 10, c, true);
    marks.emplace_back(c, c + 10, true);
  }
  for (int i = 0; i < n; ++i) marks.emplace_back(i, i, true);
  pattern.setFromTriplets(marks.begin(), marks.end());
  ASSERT_GT(marks.size(), 1000u);
  // The thread count outlives this test, so the old value is kept and put back for the tests that
  // run later in the process.
  const int before = omp_get_max_threads();
  SparseMatrixD one(n, n), four(n, n);
  omp_set_num_threads(1);
  ASSERT_TRUE(TakahashiInversion().invert(s, 0, pattern, one));
  omp_set_num_threads(4);
  ASSERT_TRUE(TakahashiInversion().invert(s, 0, pattern, four));
  omp_set_num_threads(before);
  ASSERT_EQ(one.nonZeros(), pattern.nonZeros());
  ASSERT_EQ(four.nonZeros(), pattern.nonZeros());
  // The comparison is exact and has no tolerance: a sum taken in another order on four threads
  // could differ in its last bits and would fail here.
  for (int c = 0; c < n; ++c)
    for (SparsePattern::InnerIterator it(pattern, c); it; ++it)
      EXPECT_EQ(one.coeff(it.row(), c), four.coeff(it.row(), c)) << it.row() << "," << c;
}

TEST(SchurStructure, OnePointOneCameraParameterMatchesTheDenseInverse) {
  // Three point parameters come first and one camera parameter last. The matrix is diagonally
  // dominant, so the inverse exists and the reduced camera matrix is a positive number.
  Eigen::MatrixXd a(4, 4);
  a << 4, 1, 0.5, 0.3,  //
      1, 5, 0.2, -0.4,  //
      0.5, 0.2, 6, 0.1, //
      0.3, -0.4, 0.1, 2;
  const SparseMatrixD s = sparse(a);
  const double point[3] = {0, 0, 0};
  // Blocks are found by the address of their parameters; the pair gives the first index in the
  // matrix and the size.
  BlockPositions positions{{point, {0, 3}}};
  // A count of 0 and a count of 7 have to lead to the same covariance, because the reduced camera
  // matrix is regular and its pseudo-inverse equals its inverse.
  for (const std::uint64_t nullDirections : {0u, 7u}) {
    const auto cov = schurStructureCameraMatrixInverse(s, 3, nullDirections, false, {point}, {}, positions);
    ASSERT_TRUE(cov);
    const Eigen::MatrixXd dense = a.inverse();
    EXPECT_NEAR(cov->coeff(3, 3), dense(3, 3), 1e-12);
    EXPECT_TRUE(Eigen::MatrixXd(cov->topLeftCorner(3, 3)).isApprox(dense.topLeftCorner(3, 3), 1e-12));
    // The covariance between point and camera is not part of the result. The coefficient reads 0
    // although the dense inverse holds a nonzero value there.
    EXPECT_EQ(cov->coeff(0, 3), 0.0);
  }
  // With the fourth argument true the point blocks are left out, and a single camera parameter
  // leaves a single stored entry.
  const auto camerasOnly = schurStructureCameraMatrixInverse(s, 3, 0, true, {point}, {}, positions);
  ASSERT_TRUE(camerasOnly);
  EXPECT_EQ(camerasOnly->nonZeros(), 1);
}

TEST(SchurStructure, WithoutCameraParametersEachPointKeepsItsOwnInverse) {
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(6, 6);
  a.topLeftCorner(3, 3) << 4, 1, 0.2, 1, 3, 0.5, 0.2, 0.5, 2;
  a.bottomRightCorner(3, 3) = Eigen::Matrix3d::Zero();  // a point that nothing determines
  SparseMatrixD s = sparse(a);
  // The singular block must be stored for the structure test: fill its structure with zeros.
  for (int c = 3; c < 6; ++c)
    for (int r = 3; r < 6; ++r) s.coeffRef(r, c) = 0.0;
  // Both points hold the same values and are told apart by address alone, so they must be two
  // separate arrays.
  const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0};
  const BlockPositions positions{{p1, {0, 3}}, {p2, {3, 3}}};
  const auto cov = schurStructureCameraMatrixInverse(s, 6, 0, false, {p1, p2}, {}, positions);
  ASSERT_TRUE(cov);
  EXPECT_TRUE(Eigen::MatrixXd(cov->topLeftCorner(3, 3)).isApprox(a.topLeftCorner(3, 3).inverse(), 1e-12));
  // The undetermined point is marked with NaN while the call still succeeds, so one such point
  // does not cost the others their covariances. A caller has to expect NaN in a point block.
  EXPECT_TRUE(std::isnan(cov->coeff(4, 4)));
}

// Log sink that keeps a copy of the records it receives. The mutex covers consume in case records
// arrive from several threads; the test reads the list without it, after the sink has been
// removed.
class RecordingSink : public LogSink {
 public:
  void consume(const LogRecord& record) override {
    std::lock_guard lock(mutex);
    records.push_back(record);
  }
  std::mutex mutex;
  std::vector<LogRecord> records;
};

TEST(SchurStructure, FailedCameraInversionWarnsUnderThisSourceFile) {
  // V = 2 I (its off-diagonal zeros stored), B = (1 0 0), U = 0.5: the reduced camera matrix is
  // exactly 0, so the LDLT of the Takahashi strategy meets a zero pivot.
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(4, 4);
  a.topLeftCorner(3, 3) = 2 * Eigen::Matrix3d::Identity();
  a(3, 0) = a(0, 3) = 1.0;
  a(3, 3) = 0.5;
  SparseMatrixD s = sparse(a);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) s.coeffRef(r, c) = a(r, c);
  const double point[3] = {0, 0, 0};
  const BlockPositions positions{{point, {0, 3}}};
  RecordingSink sink;
  ASSERT_TRUE(kwarel::calibration::LogSourceTestAccess::addSink(logSource(), &sink));
  const auto cov = schurStructureCameraMatrixInverse(s, 3, 0, false, {point}, {}, positions);
  // The sink lives on the stack, so it has to be taken off the log source before the test ends,
  // and before the checks that can return early.
  kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), &sink);
  EXPECT_FALSE(cov);
  ASSERT_EQ(sink.records.size(), 1u);
  EXPECT_EQ(sink.records[0].level, LevelWarning);
  EXPECT_EQ(sink.records[0].text, "Camera uncertainty calculation failed");
  EXPECT_EQ(sink.records[0].file, "SchurStructureCameraMatrixInverse.cpp");
}

TEST(SchurStructure, PointBlocksMustBeFullThreeByThree) {
  Eigen::MatrixXd a = Eigen::MatrixXd::Identity(4, 4) * 2;
  SparseMatrixD gap = sparse(a);  // column 0 stores row 0 only
  const BlockPositions none;
  try {
    schurStructureCameraMatrixInverse(gap, 3, 0, false, {}, {}, none);
    FAIL();
  } catch (const std::runtime_error& e) {
    // The check is on stored entries and names the column. A stored zero counts as an element, an
    // absent one does not, which is why the tests above fill point blocks through coeffRef.
    EXPECT_NE(std::string(e.what()).find("The 3x3 block diagonal doesn't have 3 elements in column 0"),
              std::string::npos);
    EXPECT_EQ(e.what()[0], '[');
  }
  a(0, 2) = a(2, 0) = 0.5;
  SparseMatrixD skip = sparse(a);  // column 0 stores rows 0 and 2 but not 1
  EXPECT_THROW(schurStructureCameraMatrixInverse(skip, 3, 0, false, {}, {}, none), std::runtime_error);
}

}  // namespace

namespace bundle {
namespace {

TEST(BundleCovariance, AbsoluteCovariancesAreTheVarianceFactorTimesCeres) {
  testing::SceneOptions options;
  options.pointsPerSide = 7;
  // With all errors and outliers at zero the start values equal the truth, and the covariance is
  // taken at the true geometry without a solve before it.
  options.outlierShare = 0.0;
  options.positionError = 0.0;
  options.angleError = 0.0;
  options.pointError = 0.0;
  const testing::Scene scene = testing::makeBrightonScene(options);
  testing::FakePriors priors;
  priors.outlier = 0.0;
  for (const auto& [id, camera] : scene.truthCameras) priors.positions[id] = camera.externals().position();
  testing::FakeConstraints constraints;
  for (const auto& [id, track] : scene.truthTracks)
    if (constraints.points.size() < 3 && track.observations.size() >= 4) constraints.points[id] = track.point;
  // A control point that is also the end of a scale constraint stands twice in the list.
  const std::uint64_t first = constraints.points.begin()->first, last = constraints.points.rbegin()->first;
  constraints.scales = {{(scene.truthTracks.at(last).point - scene.truthTracks.at(first).point).norm(), 0.01, 1.0,
                         first, last}};

  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters parameters;
  parameters.internalsTypes = {{7, OptimIntType::None}};
  BundleSolverSettings settings;
  settings.gpsWeight = 1.0;
  settings.controlWeight = 1.0;
  SensorGrouping grouping;
  for (const auto& [id, camera] : scene.cameras) grouping[7].push_back(id);
  BundleAdjusterCeresImpl impl(scene.cameras, scene.tracks, grouping, control, parameters, settings);
  impl.setProviders(nullptr, nullptr, &constraints, nullptr, &priors, nullptr);
  impl.setCallbacks(nullptr, LoggerCallbacks());
  CovarianceDataContainer container;
  std::vector<std::uint64_t> freePoints, constrainedPoints;
  ASSERT_TRUE(impl.computeCovariance(true, 2, container, freePoints, constrainedPoints));
  // Control points and GPS make the uncertainties absolute: only that record is filled.
  ASSERT_TRUE(container.absoluteUncertainties().has_value());
  EXPECT_FALSE(container.relativeUncertainties().has_value());
  const CovarianceData& data = *container.absoluteUncertainties();
  ASSERT_EQ(data.externalsCovariances.size(), 18u);
  // Five entries: the three control points, then the two ends of the distance. Ends that are also
  // control points are listed again and not merged, so entries 3 and 4 repeat earlier points and
  // carry equal covariances.
  ASSERT_EQ(constrainedPoints.size(), 5u);
  EXPECT_EQ(constrainedPoints[3], first);
  EXPECT_EQ(constrainedPoints[4], last);
  ASSERT_EQ(data.constrainedPointCovariances.size(), 5u);
  EXPECT_TRUE(data.constrainedPointCovariances[3].covariance.isApprox(data.constrainedPointCovariances[0].covariance));

  // The same problem through Ceres.
  ceres::Problem& problem = BundleAdjusterCeresImplProbe::problem(impl).problem;
  double cost = 0;
  ceres::Problem::EvaluateOptions evaluate;
  std::vector<double> residuals;
  problem.Evaluate(evaluate, &cost, &residuals, nullptr, nullptr);
  const double parameterCount = static_cast<double>(problem.NumParameters());
  std::vector<double*> all;
  problem.GetParameterBlocks(&all);
  // Counts the parameters that can really move: constant blocks are left out, and the tangent size
  // leaves out directions held by a manifold.
  double free = 0;
  for (double* b : all)
    if (!problem.IsParameterBlockConstant(b)) free += problem.ParameterBlockTangentSize(b);
  (void)parameterCount;
  // Variance factor: the cost is half the sum of squares, so 2 * cost divided by residuals minus
  // free parameters. A cost of 25 with 130 residuals and 30 free parameters would give 50 / 100 =
  // 0.5.
  const double s2 = 2.0 * cost / (static_cast<double>(residuals.size()) - free);
  // Two algorithms give two independent references. SPARSE_QR needs a Jacobian of full rank, which
  // the control points and camera positions provide by fixing the datum.
  for (const auto algorithm : {ceres::DENSE_SVD, ceres::SPARSE_QR}) {
    ceres::Covariance::Options covarianceOptions;
    covarianceOptions.algorithm_type = algorithm;
    ceres::Covariance covariance(covarianceOptions);
    std::vector<std::pair<const double*, const double*>> pairs;
    // Ceres computes only the block pairs asked for here; GetCovarianceBlock can serve no others
    // later.
    for (const auto& [id, entry] : BundleAdjusterCeresImplProbe::entries(impl)) pairs.emplace_back(entry.externalsBlock, entry.externalsBlock);
    const double* somePoint = BundleAdjusterCeresImplProbe::tracks(impl).at(freePoints[5]).parameters();
    pairs.emplace_back(somePoint, somePoint);
    ASSERT_TRUE(covariance.Compute(pairs, &problem));
    for (const auto& [id, entry] : BundleAdjusterCeresImplProbe::entries(impl)) {
      // Ceres writes the block row by row, hence the row-major type; copying it into a MatrixXd
      // for the comparison changes the storage order and not the values.
      Eigen::Matrix<double, 6, 6, Eigen::RowMajor> c;
      covariance.GetCovarianceBlock(entry.externalsBlock, entry.externalsBlock, c.data());
      const Eigen::MatrixXd ours = data.externalsCovariances.at(id);
      EXPECT_TRUE(ours.isApprox(s2 * Eigen::MatrixXd(c), 1e-6)) << id << "\n" << ours << "\n" << s2 * c;
    }
    Eigen::Matrix<double, 3, 3, Eigen::RowMajor> p;
    covariance.GetCovarianceBlock(somePoint, somePoint, p.data());
    // The free-point records refer to an index in freePoints, so record 5 belongs to
    // freePoints[5]. The flag makes the test fail when no record matches and the comparison would
    // not run at all.
    bool found = false;
    for (const auto& record : data.freePointCovariances)
      if (record.position == 5) {
        found = true;
        EXPECT_TRUE(record.covariance.isApprox(s2 * Eigen::Matrix3d(p), 1e-6));
      }
    EXPECT_TRUE(found);
  }
}

TEST(BundleCovariance, RelativeBlockUsesThePseudoInverse) {
  testing::SceneOptions options;
  options.pointsPerSide = 6;
  options.outlierShare = 0.0;
  options.positionError = 0.0;
  options.angleError = 0.0;
  options.pointError = 0.0;
  const testing::Scene scene = testing::makeBrightonScene(options);
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  AdjustmentControl control;
  for (std::uint64_t i = 0; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters parameters;
  // No provider is set, so nothing fixes position, rotation or scale in space. The normal matrix
  // then has null directions, and the result is filed as relative instead of absolute.
  parameters.internalsTypes = {{7, OptimIntType::None}};
  CovarianceDataContainer container;
  std::vector<std::uint64_t> freePoints, constrainedPoints;
  testing::Messages messages;
  ASSERT_TRUE(adjuster.computeUncertainties(control, parameters, BundleSolverSettings(), nullptr,
                                            messages.callbacks(), container, freePoints, constrainedPoints));
  ASSERT_TRUE(container.relativeUncertainties());
  EXPECT_FALSE(container.absoluteUncertainties());
  const CovarianceData& data = *container.relativeUncertainties();
  EXPECT_EQ(data.externalsCovariances.size(), 18u);
  EXPECT_FALSE(data.freePointCovariances.empty());
  // Without constraints all tracks count as free points.
  EXPECT_EQ(freePoints.size(), scene.tracks.size());
}

}  // namespace
}  // namespace bundle
}  // namespace kwarel::calibration
