/*
 * Constructing the module installs the satellite layer factory in the shared LayerService
 * instance.
 */
#include "kwsatellite/SatelliteModule.h"

#include "kwsatellite/SatelliteLayer.h"

namespace kwsatellite {

SatelliteModule::SatelliteModule()
{
    LayerService::instance().setupImageLayerFactory(std::make_shared<SatelliteLayerFactory>());
}

SatelliteModule::~SatelliteModule() = default;

} // namespace kwsatellite
