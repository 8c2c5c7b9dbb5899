/*
 * Holds the software's name and version in two process-wide strings, which keep their defaults
 * until a setter replaces them; the getters return copies.
 */
#include "utils/SoftwareInfo.h"

namespace corv::utils {
namespace {
std::string gSoftwareName = "Tillora";
std::string gSoftwareVersion = "00.00.00+0 (0000000)";
} // namespace

std::string softwareName() { return gSoftwareName; }
std::string softwareVersion() { return gSoftwareVersion; }
void setSoftwareName(const std::string& name) { gSoftwareName = name; }
void setSoftwareVersion(const std::string& version) { gSoftwareVersion = version; }

} // namespace corv::utils
