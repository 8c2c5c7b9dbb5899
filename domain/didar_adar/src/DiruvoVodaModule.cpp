#include "didar_adar/DiruvoVodaModule.h"

#include "didar_adar/helpers/CommandLineOptionsHelper.h"

namespace didar_adar {

DiruvoVodaModule::CommandLineOptions DiruvoVodaModule::commandLineOptions()
{
    return helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions();
}

} // namespace didar_adar
