#pragma once

#include <string>

namespace tillora::testing {

// The npm isoxml package: a reader of ISO 11783 TaskData archives that we did not write. Installed
// once into `installFolder` (a folder of the build; test programs running side by side share it),
// with a script that, run as `node SCRIPT archive.zip`, prints one JSON object:
// {warnings, problems, elements, version, gridCells, zones: [{code, rates: [...]}]}.
// The path of that script, or "" when node or npm is missing or the install failed.
std::string isoxmlCheckScript(const std::string& installFolder);

} // namespace tillora::testing
