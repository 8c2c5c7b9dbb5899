#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QString>

namespace didar_adar {

// The magic tool's domain on the command line: "onnxmodel" / "o" names the classifier model file
// to use instead of the shipped one.
class DiruvoVodaModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override;
};

} // namespace didar_adar
