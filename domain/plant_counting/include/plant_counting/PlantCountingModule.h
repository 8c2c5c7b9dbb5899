#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QString>

namespace plant_counting {

// The plant-counting domain on the command line: "p" switches the feature on for this run (never
// stored), "onnxmodel" / "o" names the model file to use instead of the shipped one.
class PlantCountingModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override;

    // The model path given on the command line; empty when none.
    static QString onnxModelPath();
    static void setCommandLineModelPath(const QString& path);
};

} // namespace plant_counting
