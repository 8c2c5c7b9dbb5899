#pragma once

// The test programs' way to register their domain module ahead of the product's own.
#include "ApplicationInitializationService.h"

#include <utility>

namespace application::services {

struct ApplicationInitializationServiceTestAccess {
    static void addLeadingDomainModule(ApplicationInitializationService::ModuleFactory factory)
    {
        ApplicationInitializationService::addLeadingDomainModule(std::move(factory));
    }
    static void configureProjSearchPaths(const QString& projDataFolder)
    {
        ApplicationInitializationService::configureProjSearchPaths(projDataFolder);
    }
};

} // namespace application::services
