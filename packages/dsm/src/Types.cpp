#include "kwarel_dsm/Types.h"

#include "InternalParameters.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "kwarel_dsm/Grid.h"

namespace kwarel::dsm {

namespace {
// A value that must be positive: NaN and infinities fail like zero does. A NaN or infinite radius
// would reach the fixed-point conversion of the search disc (llround of a non-finite value, whose
// result is unspecified) and give a disc of arbitrary size, so it is refused here with the same
// message as a radius of 0.
bool notPositive(double v) { return !std::isfinite(v) || v <= 0.0; }
}  // namespace

std::string formatNumber(double value) {
  std::ostringstream out;
  out.precision(16);
  out << value;
  return out.str();
}

BBox::BBox(double xmin_, double xmax_, double ymin_, double ymax_, std::array<double, 2> origin_)
    : xmin(xmin_), xmax(xmax_), ymin(ymin_), ymax(ymax_), origin(origin_) {
  // Infinite bounds are refused too: their fixed-point values would overflow 64 bits.
  if (!(xmax > xmin) || !(ymax > ymin) || !std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) ||
      !std::isfinite(ymax))
    throw std::runtime_error("Invalid bounding box");
  xminFp = toFixedPoint(xmin, origin[0]);
  xmaxFp = toFixedPoint(xmax, origin[0]);
  yminFp = toFixedPoint(ymin, origin[1]);
  ymaxFp = toFixedPoint(ymax, origin[1]);
}

bool BBox::contains(float x, float y) const {
  return x >= static_cast<float>(xmin) && x < static_cast<float>(xmax) && y >= static_cast<float>(ymin) &&
         y < static_cast<float>(ymax);
}

std::string BBox::toJson() const {
  return "{\"xminmax\":[" + formatNumber(xmin) + ", " + formatNumber(xmax) + "],\"yminmax\":[" + formatNumber(ymin) +
         ", " + formatNumber(ymax) + "]}";
}

IDWParameters::IDWParameters(double scale) {
  if (notPositive(scale)) throw std::invalid_argument("scale must be positive");
  internal = InternalIDWParameters{static_cast<float>(2.5 * scale), static_cast<float>(scale),
                                   static_cast<float>(2.5 * scale)};
}

const InternalIDWParameters& internalParametersOf(const IDWParameters& parameters) {
  const auto* held = std::any_cast<InternalIDWParameters>(&parameters.internal);
  if (!held) throw std::bad_any_cast();
  return *held;
}

double computeBorderSize(IDWParameters parameters, double resolution) {
  double border = static_cast<double>(internalParametersOf(parameters).cylinderSearchRadius);
  if (parameters.medianRadius) border += (3.0 * static_cast<double>(*parameters.medianRadius) + 2.0) * resolution;
  return border;
}

DsmResult validateIDWParameters(const IDWParameters& parameters) {
  const auto invalid = [](std::string message) {
    return DsmResult{static_cast<int32_t>(DsmStatus::InvalidInput), std::move(message)};
  };
  if (parameters.medianRadius && *parameters.medianRadius == 0)
    return invalid("DSM failed with invalid median radius value");
  if (parameters.nnCount && *parameters.nnCount == 0) return invalid("DSM failed with invalid nearest neighbors value");
  const auto* internal = std::any_cast<InternalIDWParameters>(&parameters.internal);
  if (!internal) return invalid("DSM failed with invalid internal parameters");
  std::string error;
  if (notPositive(internal->cylinderSearchRadius)) error = "search radius must be positive";
  if (notPositive(internal->minWeighingDistance)) error = "minimum weighing distance must be positive";
  if (notPositive(internal->heightClusterRadius)) error = "height cluster radius must be positive";
  if (!error.empty()) return invalid("DSM failed with some invalid internal parameter:  " + error);
  return {static_cast<int32_t>(DsmStatus::Success), "Valid parameters"};
}

}  // namespace kwarel::dsm
