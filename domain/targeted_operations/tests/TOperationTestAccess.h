#pragma once

#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"

#include <utility>

namespace tops::services {

// The operation service's stand-in for the wizard's back end, and a back end's statistics.
struct TOperationTestAccess {
    using CreationBackendFactory = TOperationService::CreationBackendFactory;
    static void setCreationBackendFactory(CreationBackendFactory factory)
    {
        TOperationService::setCreationBackendFactory(std::move(factory));
    }
    static helpers::ZonesStatisticsCalculator* statisticsCalculator(const TOperationBackend& backend)
    {
        return backend.statisticsCalculator();
    }
    static OperationLayer* layer(const TOperationBackend& backend) { return backend.layer(); }
};

} // namespace tops::services
