#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QString>

namespace didar_adar::helpers {

// The magic tool's model option of the command line and what it gave for the run: "onnxmodel" /
// "o" names an ONNX model file that replaces the shipped one (hidden from the help text).
class CommandLineOptionsHelper {
public:
    static CommandLineOptionsHelper* instance();

    common::interfaces::DomainModuleInterface::CommandLineOptions getCommandLineOptions();
    // The model path given on the command line; empty when none.
    QString onnxModelPath() const;

private:
    CommandLineOptionsHelper() = default;
    void setOnnxModelPath(const QString& path);
    common::interfaces::CommandLineValue m_onnxModelPath;
};

} // namespace didar_adar::helpers
