#pragma once

#include <optional>
#include <string>

namespace tillora::testing {

// Runs a shell command line and returns what it wrote to standard output ("" when it cannot
// be started). Tests use it to ask outside tools (gdalinfo, cs2cs, exiftool...) about our output.
std::string runCommand(const std::string& command);

// The output only when the command ran and exited with status 0.
std::optional<std::string> runCommandChecked(const std::string& command);

// True when the named program is on the PATH.
bool hasCommand(const std::string& program);

} // namespace tillora::testing
