/*
 * Builds the message of a user configuration error from two optional sections, first the models
 * that could not be read, then the remaining problems grouped by camera.
 */
#include "cameracreation/DatabaseErrors.h"

#include <sstream>

namespace kwarel::cameracreation {

UserConfigError::UserConfigError(const std::string& path, const std::vector<std::string>& failedCameras,
                                 const CameraProblems& problems)
    : FileAccessError(report(failedCameras, problems), path)
{
}

// Runs while the base class is being initialised, so it must work from its arguments alone. An
// empty list drops its whole section, heading included, and two empty lists give an empty text.
std::string UserConfigError::report(const std::vector<std::string>& failedCameras, const CameraProblems& problems)
{
    std::ostringstream out;
    if (!failedCameras.empty()) {
        out << "\n\nCould not read the following models from the user-provided config:\n"
            << std::string(56, '-') << "\n";
        for (const auto& failure : failedCameras) out << failure << "\n";
    }
    if (!problems.empty()) {
        out << "\n\nFurther parsing errors grouped by camera:\n" << std::string(41, '-') << "\n";
        for (const auto& [camera, texts] : problems) {
            out << camera << "\n";
            for (const auto& text : texts) out << text << "\n";
            out << "\n";
        }
    }
    return out.str();
}

} // namespace kwarel::cameracreation
