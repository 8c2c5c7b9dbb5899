#pragma once

#include "cameracreation/CaptureAssembly.h"
#include "cameracreation/CaptureFinalisation.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kwarel::cameracreation {

struct JsonUserDatabasePath {
    std::string path;
};
struct XmlUserDatabasePath {
    std::string path;
};
using UserDatabaseSource =
    std::variant<std::monostate, std::unique_ptr<InternalsDatabase>, JsonUserDatabasePath, XmlUserDatabasePath>;

struct CaptureCreatorConfig {
    std::string cameraModelsDatabasePath;
    std::string legacyInternalsDatabasePath;  // may be empty
    UserDatabaseSource userDatabase;
    std::string additionalInternalsDatabasePath;  // may be empty
};

// Holds the camera databases and the per-file cache; turns image files into captures.
class CaptureCreator {
public:
    // What one call gives. Declared inside the creator: the capture assembly's own record of the
    // same name (what createCaptures returns) lives in this namespace.
    struct CaptureCreationResult {
        std::vector<Capture> captures;
        std::unordered_map<uint64_t, int> firstCameraTable;                    // internals optimisation by sensor
        std::unordered_map<uint64_t, RigRelativeSettings> secondCameraTable;  // rig relative settings by sensor
        std::vector<CaptureWarning> importFailures;
        std::vector<CaptureWarning> importWarnings;
    };

    CaptureCreator();
    explicit CaptureCreator(CaptureCreatorConfig config);
    CaptureCreator(CaptureCreator&&) noexcept;
    CaptureCreator& operator=(CaptureCreator&&) noexcept;
    ~CaptureCreator();

    CaptureCreationResult operator()(const std::vector<ioimage::ImagePath>& images, const Feedback& feedback,
                                    const MetadataCallback& metadataCallback = {},
                                    const CameraUidCallback& cameraUidCallback = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Warnings of `extra` whose code and image list are not yet in `base` are appended.
void appendMissingReportEntries(std::vector<CaptureWarning>& base, const std::vector<CaptureWarning>& extra);
// One entry per (code, message), in order of first appearance, with the image lists concatenated.
std::vector<CaptureWarning> groupReportEntries(const std::vector<CaptureWarning>& entries);

} // namespace kwarel::cameracreation
