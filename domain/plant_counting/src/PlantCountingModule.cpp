/*
 * Hands out the command line options that the one shared CommandLineOptionsHelper instance
 * supplies, unchanged.
 */
#include "plant_counting/PlantCountingModule.h"

#include "plant_counting/helpers/CommandLineOptionsHelper.h"

namespace plant_counting {

PlantCountingModule::CommandLineOptions PlantCountingModule::commandLineOptions()
{
    return helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions();
}

} // namespace plant_counting
