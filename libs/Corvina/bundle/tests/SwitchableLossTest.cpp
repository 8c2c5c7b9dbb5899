/*
 * Checks loss functions whose kind can be changed after a Ceres problem already points at them.
 * They are compared with Ceres' own losses value by value, then kept through refused codes and
 * through moves inside a growing vector. The last test switches the loss between two solves of one
 * problem, which shows that the problem need not be rebuilt.
 */
#include "bundle/SwitchableLoss.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>
#include <gtest/gtest.h>

#include <vector>

using namespace corv::bundle;

namespace {

// Ceres passes the squared residual as s and expects three numbers back: the loss value and its
// first and second derivative. The trivial loss gives {4, 1, 0} for s = 4.
std::array<double, 3> evaluate(const ceres::LossFunction& loss, double s)
{
    std::array<double, 3> rho{};
    loss.Evaluate(s, rho.data());
    return rho;
}

} // namespace

TEST(SwitchableLoss, StartsTrivial)
{
    EXPECT_EQ(evaluate(SwitchableLossFunction{}, 4.0), (std::array<double, 3>{4, 1, 0}));
    EXPECT_EQ(evaluate(ScaledSwitchableLossFunction{}, 4.0), (std::array<double, 3>{4, 1, 0}));
}

TEST(SwitchableLoss, MatchesCeresLosses)
{
    const ceres::HuberLoss huber(2.5);
    const ceres::CauchyLoss cauchy(2.5);
    const ceres::TukeyLoss tukey(2.5);
    const ceres::TrivialLoss trivial;
    const std::pair<LossType, const ceres::LossFunction*> table[] = {
        {LossType::Huber, &huber}, {LossType::Cauchy, &cauchy}, {LossType::Tukey, &tukey}, {LossType::Trivial, &trivial}};
    for (const auto& [type, reference] : table) {
        SwitchableLossFunction loss;
        // The trivial loss gets a width of 123, which must have no influence.
        loss.setLoss(type, type == LossType::Trivial ? 123.0 : 2.5);
        ScaledSwitchableLossFunction scaled;
        scaled.setLoss(type, 2.5, 0.5);
        // Zero, a small value, exactly 2.5 squared where Huber and Tukey change branch, and one
        // far beyond.
        for (const double s : {0.0, 0.3, 6.25, 40.0}) {
            const auto expected = evaluate(*reference, s);
            EXPECT_EQ(evaluate(loss, s), expected);
            const auto half = evaluate(scaled, s);
            // Halving is exact in binary floating point, so the comparison needs no tolerance.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(half[i], 0.5 * expected[i]);
        }
    }
}

TEST(SwitchableLoss, UnknownCodesKeepTheLoss)
{
    const ceres::HuberLoss huber(3.0);
    for (const int code : {4, -1}) {
        SwitchableLossFunction loss;
        loss.setLoss(LossType::Huber, 3.0);
        loss.setLoss(static_cast<LossType>(code), 1.0);
        // Huber of width 3 at s = 25 gives 2 * 3 * 5 - 9 = 21; had the refused call changed the
        // width to 1, it would be 9.
        EXPECT_EQ(evaluate(loss, 25.0), evaluate(huber, 25.0));
        ScaledSwitchableLossFunction scaled;
        scaled.setLoss(LossType::Huber, 3.0, 1.0);
        // The code is refused but the weight is still taken, so the loss evaluates to zero
        // throughout.
        scaled.setLoss(static_cast<LossType>(code), 1.0, 0.0);
        EXPECT_EQ(scaled.weight, 0.0);
        EXPECT_EQ(evaluate(scaled, 25.0), (std::array<double, 3>{0, 0, 0}));
    }
    LossType type = LossType::Trivial;
    EXPECT_TRUE(lossTypeFromName("cauchy", type));
    EXPECT_EQ(type, LossType::Cauchy);
    // Names are case-sensitive, and a failed lookup leaves the output argument as it was.
    EXPECT_FALSE(lossTypeFromName("Huber", type));
    EXPECT_EQ(type, LossType::Cauchy);
}

TEST(SwitchableLoss, MovesKeepTheLoss)
{
    std::vector<SwitchableLossFunction> group;
    SwitchableLossFunction loss;
    loss.setLoss(LossType::Tukey, 1.0);
    group.push_back(std::move(loss));
    for (int i = 0; i < 20; ++i) group.emplace_back();  // grows, moving the first element
    EXPECT_EQ(evaluate(group.front(), 4.0), evaluate(ceres::TukeyLoss(1.0), 4.0));
}

namespace {

struct Offset {
    double target;
    template <typename T>
    bool operator()(const T* x, T* residual) const
    {
        residual[0] = x[0] - target;
        return true;
    }
};

} // namespace

TEST(SwitchableLoss, SwitchingChangesTheNextSolve)
{
    // Nine inliers at 0 and one outlier at 100: a Huber mean is pulled off zero, Tukey ignores it.
    SwitchableLossFunction loss;
    loss.setLoss(LossType::Huber, 1.0);
    ceres::Problem::Options options;
    // Costs and loss are locals declared before the problem, so they outlive it and it must not
    // delete them.
    options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    options.manifold_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    std::vector<ceres::AutoDiffCostFunction<Offset, 1, 1>> costs;
    costs.reserve(10);
    for (int i = 0; i < 10; ++i) costs.emplace_back(new Offset{i == 9 ? 100.0 : 0.0});
    double x = 0.5;
    ceres::Problem problem(options);
    for (auto& cost : costs) problem.AddResidualBlock(&cost, &loss, &x);
    ceres::Solver::Options solver;
    solver.function_tolerance = solver.gradient_tolerance = solver.parameter_tolerance = 1e-14;
    ceres::Solver::Summary summary;
    ceres::Solve(solver, &problem, &summary);
    // Inliers pull with 9 x in total, while Huber caps the outlier's pull at its width 1. Balance
    // lies at x = 1/9.
    EXPECT_NEAR(x, 1.0 / 9.0, 1e-5);
    // The problem holds a pointer to this object, so the change takes effect without adding the
    // blocks again. From x = 1/9 the outlier's residual of about 99.9 exceeds 3, where Tukey's
    // derivative is zero.
    loss.setLoss(LossType::Tukey, 3.0);
    ceres::Solve(solver, &problem, &summary);
    EXPECT_NEAR(x, 0.0, 1e-5);
}
