#pragma once

#include <ceres/loss_function.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace corv::bundle {

// Robust losses a residual group can switch to between solves.
enum class LossType : int32_t { Trivial = 0, Huber = 1, Cauchy = 2, Tukey = 3 };

// "huber", "cauchy" or "tukey" (exact text); false for any other text.
bool lossTypeFromName(std::string_view name, LossType& type);

// A loss whose kind can be changed after every residual block of its group was added with it.
// Problems that receive it must not take ownership of losses. Movable only; a moved-from wrapper
// holds nothing and may only be destroyed.
class SwitchableLossFunction : public ceres::LossFunction {
public:
    SwitchableLossFunction();
    SwitchableLossFunction(SwitchableLossFunction&&) noexcept = default;
    SwitchableLossFunction& operator=(SwitchableLossFunction&&) noexcept = default;
    ~SwitchableLossFunction() override;

    void Evaluate(double s, double rho[3]) const override;
    // Installs the loss of the code with parameter scale (ignored by the trivial loss); a code
    // outside the enumeration leaves the loss in place.
    void setLoss(LossType type, double scale);

private:
    std::unique_ptr<ceres::LossFunction> loss_;
};

// A switchable loss whose value and derivatives are multiplied by a weight.
class ScaledSwitchableLossFunction : public ceres::LossFunction {
public:
    ScaledSwitchableLossFunction() = default;
    ScaledSwitchableLossFunction(ScaledSwitchableLossFunction&&) noexcept = default;
    ScaledSwitchableLossFunction& operator=(ScaledSwitchableLossFunction&&) noexcept = default;

    void Evaluate(double s, double rho[3]) const override;
    // As SwitchableLossFunction::setLoss; the weight is taken whatever the code.
    void setLoss(LossType type, double scale, double weight);

    SwitchableLossFunction inner;
    double weight = 1.0;
};

} // namespace corv::bundle
