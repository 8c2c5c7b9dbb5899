#pragma once

#include "common/interfaces/DomainModuleInterface.h"

namespace plant_counting {

// The plant-counting domain among the application's modules: two hidden options, no operation.
class PlantCountingModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override;
};

} // namespace plant_counting
