/*
 * Keeps one Ceres loss behind an object with a fixed address, so a problem that points at it can
 * get another robust kernel between solves without being rebuilt. The scaled variant evaluates its
 * inner loss, then multiplies the value and both derivatives by one weight, which keeps the three
 * consistent.
 */
#include "bundle/SwitchableLoss.h"

namespace corv::bundle {

bool lossTypeFromName(std::string_view name, LossType& type)
{
    // Trivial has no text name: "trivial" returns false like an unknown word, and type keeps its
    // old value.
    if (name == "huber") type = LossType::Huber;
    else if (name == "cauchy") type = LossType::Cauchy;
    else if (name == "tukey") type = LossType::Tukey;
    else return false;
    return true;
}

SwitchableLossFunction::SwitchableLossFunction() : loss_(std::make_unique<ceres::TrivialLoss>()) {}

SwitchableLossFunction::~SwitchableLossFunction() = default;

void SwitchableLossFunction::Evaluate(double s, double rho[3]) const { loss_->Evaluate(s, rho); }

void SwitchableLossFunction::setLoss(LossType type, double scale)
{
    std::unique_ptr<ceres::LossFunction> next;
    switch (type) {
    case LossType::Trivial: next = std::make_unique<ceres::TrivialLoss>(); break;
    case LossType::Huber: next = std::make_unique<ceres::HuberLoss>(scale); break;
    case LossType::Cauchy: next = std::make_unique<ceres::CauchyLoss>(scale); break;
    case LossType::Tukey: next = std::make_unique<ceres::TukeyLoss>(scale); break;
    // A value outside the enum keeps the current loss.
    default: return;
    }
    // The new loss is in place before the old one goes.
    loss_.swap(next);
}

void ScaledSwitchableLossFunction::Evaluate(double s, double rho[3]) const
{
    inner.Evaluate(s, rho);
    rho[0] *= weight;
    rho[1] *= weight;
    rho[2] *= weight;
}

void ScaledSwitchableLossFunction::setLoss(LossType type, double scale, double weight_)
{
    inner.setLoss(type, scale);
    weight = weight_;
}

} // namespace corv::bundle
