/*
 * Keeps optional relative and absolute covariances behind a pointer, so the header need not know
 * the Impl layout. The constructors allocate an Impl, and the accessors dereference it without a
 * test. Moving hands the Impl over and leaves the source without one, so a moved-from container
 * may only be assigned to or destroyed.
 */
#include "kwarel_calibration_types/CovarianceData.h"

namespace kwarel::calibration {

struct CovarianceDataContainer::Impl {
  std::optional<CovarianceData> relative;
  std::optional<CovarianceData> absolute;
};

CovarianceDataContainer::CovarianceDataContainer() : impl_(std::make_unique<Impl>()) {}

CovarianceDataContainer::CovarianceDataContainer(std::optional<CovarianceData>&& relative,
                                                 std::optional<CovarianceData>&& absolute)
    : impl_(std::make_unique<Impl>()) {
  // Moving out of an optional leaves it engaged with a moved-from value; the reset makes the
  // caller's optional visibly empty.
  if (relative) {
    impl_->relative.emplace(std::move(*relative));
    relative.reset();
  }
  if (absolute) {
    impl_->absolute.emplace(std::move(*absolute));
    absolute.reset();
  }
}

CovarianceDataContainer::CovarianceDataContainer(CovarianceDataContainer&&) noexcept = default;

CovarianceDataContainer& CovarianceDataContainer::operator=(CovarianceDataContainer&& other) noexcept {
  if (this != &other) impl_ = std::move(other.impl_);
  return *this;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
CovarianceDataContainer::~CovarianceDataContainer() = default;

const std::optional<CovarianceData>& CovarianceDataContainer::absoluteUncertainties() const {
  return impl_->absolute;
}

const std::optional<CovarianceData>& CovarianceDataContainer::relativeUncertainties() const {
  return impl_->relative;
}

std::optional<CovarianceData>& CovarianceDataContainer::absoluteUncertainties() { return impl_->absolute; }

std::optional<CovarianceData>& CovarianceDataContainer::relativeUncertainties() { return impl_->relative; }

}  // namespace kwarel::calibration
