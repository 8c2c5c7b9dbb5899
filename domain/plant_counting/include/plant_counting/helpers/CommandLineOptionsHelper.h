#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QString>

namespace plant_counting::helpers {

// The plant-counting options of the command line and what they gave for the run: "p" switches the
// feature on for this run (never stored); "onnxmodel" / "o" names a model file, kept here.
class CommandLineOptionsHelper {
public:
    static CommandLineOptionsHelper* instance();

    common::interfaces::DomainModuleInterface::CommandLineOptions getCommandLineOptions();

private:
    friend struct CommandLineOptionsHelperProbe;
    // The first model path given on the command line; empty when none.
    QString modelPath() const;
    void setModelPath(const QString& path);

    CommandLineOptionsHelper() = default;
    common::interfaces::CommandLineValue m_modelPath;
};

} // namespace plant_counting::helpers
