#pragma once

#include "common/interfaces/DomainModuleInterface.h"

namespace kwsatellite {

// The satellite domain module: registers the image-layer factory of satellite layers, so every
// stored layer of creation type SATELLITE loads as a SatelliteLayer. No command-line options.
class SatelliteModule : public common::interfaces::DomainModuleInterface {
public:
    SatelliteModule();
    ~SatelliteModule() override;
};

} // namespace kwsatellite
