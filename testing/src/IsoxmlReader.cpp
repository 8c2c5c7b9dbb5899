/*
 * Installs a Node package and its check script into a folder and returns the script's path, or an
 * empty string when a tool or the installed package is missing.
 */
#include "testing/IsoxmlReader.h"

#include "testing/Command.h"

#include <filesystem>

namespace tillora::testing {

std::string isoxmlCheckScript(const std::string& installFolder)
{
    namespace fs = std::filesystem;
    if (!hasCommand("node") || !hasCommand("npm") || !hasCommand("flock"))
        return {};
    std::error_code error;
    fs::create_directories(installFolder, error);
    // The three files are copied on each call, so they follow the source tree, while the slow npm
    // step runs only when the package is not there yet.
    const std::string source = TILLORA_SOURCE_DIR "/testing/isoxml";
    // Under a lock: several test programs may ask at once.
    runCommand("cd '" + installFolder + "' && flock .install.lock sh -c \"cp '" + source + "/package.json' '" + source
               + "/package-lock.json' '" + source + "/check.js' . && { [ -f node_modules/isoxml/package.json ] || "
               + "npm ci --no-audit --no-fund --loglevel=error; }\" 2>&1");
    if (!fs::exists(fs::path(installFolder) / "node_modules/isoxml/package.json"))
        return {};
    return (fs::path(installFolder) / "check.js").string();
}

} // namespace tillora::testing
